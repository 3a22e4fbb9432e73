#include "forms/startguard.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "common/reporttext.h"

namespace vantimo {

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

}  // namespace vantimo
