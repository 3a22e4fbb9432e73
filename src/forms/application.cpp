#include "forms/application.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSettings>

#include "common/reporttext.h"

namespace vantimo {

QString ApplicationTitle() { return QStringLiteral("Vantimo"); }

namespace {

const QString kSeriesKey = QStringLiteral("rada");

const QString kDesignedFamily = QStringLiteral("MS Sans Serif");
const QString kWiderFamily = QStringLiteral("Liberation Sans");

}  // namespace

QFont FormFont()
{
    const bool designed = QFontDatabase::hasFamily(kDesignedFamily);
    QFont font(designed ? kDesignedFamily : kWiderFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kLayoutPoints);
    return font;
}

bool IsLayoutFamily(const QFont& font)
{
    const QString family = QFontInfo(font).family();
    return family == kDesignedFamily || family == kWiderFamily;
}

namespace {

// A line Qt wrote while the guard held it back, with copies of its context.
struct HeldLine {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};
// Qt's handler is a plain function, so what it needs lives here, for the
// one guard of the main block.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldLine> heldLines;

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray line = (DisplayNotOpenedText() + u'\n').toUtf8();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::_Exit(1);  // the exit code of "no display"
    }
    const auto copy = [](const char* text) { return std::string(text ? text : ""); };
    heldLines.push_back(
        {type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

}  // namespace

WindowStartGuard::WindowStartGuard() { previousHandler = qInstallMessageHandler(HoldOrGiveUp); }

void WindowStartGuard::Started()
{
    if (!std::exchange(active_, false))
        return;
    qInstallMessageHandler(previousHandler);
    for (const HeldLine& held : std::exchange(heldLines, {})) {
        const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(),
                                         held.category.c_str());
        qt_message_output(held.type, context, held.text);
    }
}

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

void SetUpApplication(QApplication& app)
{
    // The name, not the display name: Qt appends a display name to every
    // window title, and the main window's caption must read as it is.
    QApplication::setApplicationName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("vantimo"));
    app.setFont(FormFont());
}

}  // namespace vantimo
