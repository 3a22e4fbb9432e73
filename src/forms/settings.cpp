/*
 * Keeps the chosen series and the three circuit entries between runs as text in the user's
 * QSettings. Each load or save opens its own QSettings object, whose destructor writes pending
 * changes out, so no state is shared between calls.
 */
#include "forms/settings.h"

#include <QSettings>

#include "forms/application.h"

namespace vantimo {
namespace {

const QString kSeriesKey = QStringLiteral("rada");
const QString kDecadeKey = QStringLiteral("obvod/dekada");
const QString kCurrentKey = QStringLiteral("obvod/prud");
const QString kToleranceKey = QStringLiteral("obvod/tolerancia");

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
    // A stored name that SeriesNamed does not recognise falls back to E24.
    return SeriesNamed(name.toStdString()).value_or(Series::E24);
}

void SaveSeries(Series series)
{
    // The name is stored, not the enum's number, so reordering Series leaves saved choices valid.
    UserSettings()->setValue(kSeriesKey, QString::fromLatin1(Describe(series).name));
}

CircuitEntries SavedCircuitEntries()
{
    const std::unique_ptr<QSettings> settings = UserSettings();
    // An absent key reads as an empty string; the texts are not checked here.
    return {settings->value(kDecadeKey).toString(), settings->value(kCurrentKey).toString(),
            settings->value(kToleranceKey).toString()};
}

void SaveCircuitEntries(const CircuitEntries& entries)
{
    const std::unique_ptr<QSettings> settings = UserSettings();
    const auto keep = [&settings](const QString& key, const QString& text) {
        // Clearing an entry removes its key, so it loads again as empty, like one never saved.
        if (text.isEmpty())
            settings->remove(key);
        else
            settings->setValue(key, text);
    };
    keep(kDecadeKey, entries.decade);
    keep(kCurrentKey, entries.current);
    keep(kToleranceKey, entries.tolerance);
}

}  // namespace vantimo
