#include "cli/batch.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

#include <QFile>
#include <QStringList>

#include "cli/commandline.h"
#include "cli/options.h"
#include "cli/request.h"
#include "cli/streams.h"

namespace vantimo {
namespace {

// A batch line's fields: OBVOD UIN UOUT [N]; the request, or why not.
std::variant<Request, QString> BatchRequest(const QStringList& fields)
{
    if (fields.size() < 3 || fields.size() > 4)
        return QStringLiteral("riadok chce OBVOD UIN UOUT a nanajvýš počet stlačení.");
    Request request{Circuit::Resistive, fields[1], fields[2], 0};
    const QString& circuit = fields[0];
    if (circuit == QStringLiteral("s") || circuit == QStringLiteral("spatnovazbovy"))
        request.circuit = Circuit::Feedback;
    else if (circuit != QStringLiteral("o") && circuit != QStringLiteral("odporovy"))
        return QStringLiteral("obvod je o (odporový) alebo s (spätnoväzbový).");
    if (fields.size() == 4) {
        const std::optional<int> steps = StepCount(fields[3]);
        if (!steps)
            return StepsRefusal(QStringLiteral("počet stlačení"));
        request.steps = *steps;
    }
    return request;
}

QStringList Texts(const std::vector<Said>& said)
{
    QStringList texts;
    for (const Said& one : said)
        texts << one.text;
    return texts;
}

// The batch from an open stream: one result per line that is not blank.
int RunBatch(std::FILE* input, const QString& name, Format format, const DecimalSeparator& separator,
             Series series)
{
    // A script that writes a line into a pipe may wait for its answer before
    // it writes the next one: each result goes out at once, unless the
    // requests come from a file, which never waits.
    struct stat status {};
    const bool answerEachLine = fstat(fileno(input), &status) != 0 || !S_ISREG(status.st_mode);
    constexpr std::size_t kBlock = 1 << 16;
    std::string pending = FormatBatchHead(format);  // results not yet written
    const auto send = [&](bool flush) {
        const std::optional<int> failed = WriteOut(pending, flush);
        pending.clear();
        return failed;
    };
    if (answerEachLine)
        if (const auto failed = send(true))
            return *failed;
    bool everyTable = true;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    int line = 0;
    for (ssize_t length; (length = getline(&buffer, &capacity, input)) >= 0;) {
        ++line;
        QString text = QString::fromUtf8(buffer, length);
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        BatchResult result;
        result.line = line;
        result.fields = QString(text).replace(u'\t', u' ').split(u' ', Qt::SkipEmptyParts);
        result.text = std::move(text);
        if (result.fields.isEmpty())
            continue;
        Calculation calc = NewCalculation(separator, series);
        std::visit(
            [&](const auto& read) {
                if constexpr (std::is_same_v<std::decay_t<decltype(read)>, QString>) {
                    result.exitCode = kExitUsage;
                    result.messages << QStringLiteral("Vantimo: riadok %1: %2").arg(line).arg(read);
                } else {
                    result.request = read;
                    const Answer answer = Run(calc, read);
                    result.table = answer.table ? &calc : nullptr;
                    result.exitCode = answer.ExitCode();
                    result.messages = Texts(answer.said);
                }
            },
            BatchRequest(result.fields));
        everyTable = everyTable && result.table;
        AppendBatchResult(pending, result, format);
        if (answerEachLine || pending.size() >= kBlock) {
            if (const auto failed = send(answerEachLine)) {
                std::free(buffer);
                return *failed;
            }
        }
    }
    const int readError = std::ferror(input) ? errno : 0;
    std::free(buffer);
    if (const auto failed = send(true))
        return *failed;
    if (readError)
        return Report(QStringLiteral("Vantimo: vstup dávky %1 sa nedá čítať: %2.")
                          .arg(name, QString::fromLocal8Bit(std::strerror(readError))),
                      kExitInputFailed);
    return everyTable ? kExitTable : kExitBatchWithoutTable;
}

}  // namespace

int RunBatchFrom(const QString& name, Format format, const DecimalSeparator& separator, Series series)
{
    if (name == u'-')
        return RunBatch(stdin, QStringLiteral("(štandardný vstup)"), format, separator, series);
    std::FILE* input = std::fopen(QFile::encodeName(name).constData(), "r");
    if (!input)
        return Report(QStringLiteral("Vantimo: vstup dávky %1 sa nedá čítať: %2.")
                          .arg(name, QString::fromLocal8Bit(std::strerror(errno))),
                      kExitInputFailed);
    const int code = RunBatch(input, name, format, separator, series);
    std::fclose(input);
    return code;
}

}  // namespace vantimo
