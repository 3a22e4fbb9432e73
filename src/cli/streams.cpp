/*
 * Writes to the standard streams and turns a failure into a message or an exit code. WriteOut and
 * UsageError speak through Report, which writes to standard error with WriteAll.
 * HoldClosedStandardStreams has to run before other files are opened, or one of them could take a
 * closed stream's number and receive its output.
 */
#include "cli/streams.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>

#include <QCoreApplication>

#include "cli/commandline.h"

namespace vantimo {
namespace {

bool closedAtStart[3] = {false, false, false};

}  // namespace

void HoldClosedStandardStreams()
{
    // Opened in the order of their numbers, each takes the lowest one free.
    for (int descriptor = 0; descriptor < 3; ++descriptor)
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            closedAtStart[descriptor] = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY)
                                        == descriptor;
}

bool StandardStreamClosed(int descriptor)
{
    return descriptor >= 0 && descriptor < 3 && closedAtStart[descriptor];
}

std::optional<QString> WriteAll(std::FILE* stream, std::string_view bytes, bool flush)
{
    // The descriptor now leads to /dev/null, where a write would succeed and the output vanish
    // unnoticed.
    if (StandardStreamClosed(fileno(stream)))
        return QString::fromLocal8Bit(std::strerror(EBADF));
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // Without a flush, success may only mean that the bytes reached the stream's buffer.
    if (written && (!flush || std::fflush(stream) == 0))
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}

int Report(const QString& text, int code)
{
    // The result is dropped, so `code` is returned even when standard error cannot be written.
    WriteAll(stderr, (text + u'\n').toStdString());
    return code;
}

std::optional<int> WriteOut(std::string_view bytes, bool flush)
{
    if (const std::optional<QString> why = WriteAll(stdout, bytes, flush))
        return Report(
            QCoreApplication::translate("CommandLine", "Vantimo: výstup sa nedá zapísať: %1.").arg(*why),
            kExitOutputFailed);
    return std::nullopt;
}

int UsageError(const QString& what)
{
    return Report(
        QCoreApplication::translate("CommandLine", "Vantimo: %1 Návod ukáže Vantimo --help.").arg(what),
        kExitUsage);
}

}  // namespace vantimo
