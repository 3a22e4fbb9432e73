#include "forms/settings.h"

#include <QSettings>

#include "forms/application.h"

namespace vantimo {
namespace {

const QString kSeriesKey = QStringLiteral("rada");

}  // namespace

// Named here rather than through the application's names: the organisation
// name would also go into other paths of Qt's.
std::unique_ptr<QSettings> UserSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, ApplicationTitle(),
                                       ApplicationTitle());
}

Series SavedSeries()
{
    const QString name = UserSettings()->value(kSeriesKey).toString();
    return SeriesNamed(name.toStdString()).value_or(Series::E24);
}

void SaveSeries(Series series)
{
    UserSettings()->setValue(kSeriesKey, QString::fromLatin1(Describe(series).name));
}

}  // namespace vantimo
