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

#include <malloc.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <QCoreApplication>
#include <QStringList>

#include "cli/commandline.h"
#include "cli/options.h"
#include "cli/request.h"
#include "cli/streams.h"

namespace vantimo {
namespace {

// A batch line's setting field, "key=value": which setting, nothing for a
// key of none. The keys in Slovak, with and without its accent, and in
// English, in every language.
std::optional<Setting> SettingKeyed(QStringView key)
{
    if (key == u"dekada" || key == u"decade")
        return Setting::Decade;
    if (key == u"prud" || key == u"prúd" || key == u"current")
        return Setting::Current;
    if (key == u"tolerancia" || key == u"tolerance")
        return Setting::Tolerance;
    return std::nullopt;
}

// A batch line's fields: OBVOD UIN UOUT [N] [KEY=VALUE ...], the settings
// over the run's own (`run`); the request, or why not.
std::variant<Request, QString> BatchRequest(const QStringList& fields, const Request& run)
{
    // The settings after the presses, each field holding its "=".
    qsizetype settingsAt = 3;
    while (settingsAt < fields.size() && !fields[settingsAt].contains(u'='))
        ++settingsAt;
    if (fields.size() < 3 || settingsAt > 4)
        return QCoreApplication::translate("CommandLine",
                                           "riadok chce OBVOD UIN UOUT a nanajvýš počet stlačení.");
    Request request = run;
    request.uinText = fields[1];
    request.uoutText = fields[2];
    request.steps = 0;
    // In Slovak with and without its accents, and in English, in every language.
    static const QStringList resistive{QStringLiteral("o"), QStringLiteral("odporovy"),
                                       QStringLiteral("odporový"), QStringLiteral("r"),
                                       QStringLiteral("resistive")};
    static const QStringList feedback{QStringLiteral("s"), QStringLiteral("spatnovazbovy"),
                                      QStringLiteral("spätnoväzbový"), QStringLiteral("f"),
                                      QStringLiteral("feedback")};
    const QString& circuit = fields[0];
    request.circuit = Circuit::Resistive;
    if (feedback.contains(circuit))
        request.circuit = Circuit::Feedback;
    else if (!resistive.contains(circuit))
        return QCoreApplication::translate("CommandLine", "obvod je o (odporový) alebo s (spätnoväzbový).");
    if (settingsAt == 4) {
        const std::optional<int> steps = StepCount(fields[3]);
        if (!steps)
            return QCoreApplication::translate("CommandLine", "počet stlačení chce celé číslo od -%1 do %1.")
                .arg(kMaxSteps);
        request.steps = *steps;
    }
    bool given[3] = {false, false, false};
    for (qsizetype at = settingsAt; at < fields.size(); ++at) {
        const qsizetype equals = fields[at].indexOf(u'=');
        if (equals < 0)
            return QCoreApplication::translate("CommandLine", "počet stlačení patrí pred nastavenia.");
        const std::optional<Setting> setting = SettingKeyed(QStringView(fields[at]).first(equals));
        if (!setting)
            return QCoreApplication::translate("CommandLine",
                                               "nastavenie je dekada=, prud= alebo tolerancia= "
                                               "(po anglicky decade=, current=, tolerance=).");
        bool& once = given[static_cast<int>(*setting)];
        if (once)
            return QCoreApplication::translate("CommandLine", "%1 je v riadku dvakrát.")
                .arg(SettingFieldName(*setting));
        once = true;
        if (const std::optional<QString> refusal = ReadSetting(*setting, fields[at].sliced(equals + 1),
                                                               SettingFieldName(*setting), request))
            return *refusal;
    }
    if (const std::optional<QString> refusal = SettingsRefusal(request, SettingFieldName))
        return *refusal;
    return request;
}

// A file name as a message shows it: its UTF-8 as it is, every other byte
// and every control character escaped ("\xff"), so that it stays one line.
QString ShownFileName(const QByteArray& name)
{
    QString shown;
    for (qsizetype at = 0; at < name.size();) {
        const auto byte = static_cast<unsigned char>(name[at]);
        const qsizetype length = Utf8SequenceLength(name, at);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QChar(u'0'));
            ++at;
            continue;
        }
        shown += QString::fromUtf8(name.sliced(at, length));
        at += length;
    }
    return shown;
}

QStringList Texts(const std::vector<Said>& said)
{
    QStringList texts;
    for (const Said& one : said)
        texts << one.text;
    return texts;
}

// One line's result after what `out` holds; whether it gave a table,
// nothing for a blank line.
std::optional<bool> AnswerLine(QString text, int line, Format format, const DecimalSeparator& separator,
                               Series series, const Request& run, std::size_t cellColumns, std::string& out)
{
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    BatchResult result;
    result.line = line;
    result.fields = QString(text).replace(u'\t', u' ').split(u' ', Qt::SkipEmptyParts);
    result.text = std::move(text);
    if (result.fields.isEmpty())
        return std::nullopt;
    Calculation calc = NewCalculation(separator, series);
    std::visit(
        [&](const auto& read) {
            if constexpr (std::is_same_v<std::decay_t<decltype(read)>, QString>) {
                result.exitCode = kExitUsage;
                result.messages << QCoreApplication::translate("CommandLine", "Vantimo: riadok %1: %2")
                                       .arg(line)
                                       .arg(read);
            } else {
                result.request = read;
                const Answer answer = Run(calc, read);
                result.table = answer.table ? &calc : nullptr;
                result.exitCode = answer.ExitCode();
                result.messages = Texts(answer.said);
            }
        },
        BatchRequest(result.fields, run));
    AppendBatchResult(out, result, format, cellColumns);
    return result.table != nullptr;
}

int ReadFailed(const QString& name, int error)
{
    return Report(QCoreApplication::translate("CommandLine", "Vantimo: vstup dávky %1 sa nedá čítať: %2.")
                      .arg(name, QString::fromLocal8Bit(std::strerror(error))),
                  kExitInputFailed);
}

// The batch from an open stream: one result per line that is not blank.
int RunBatch(std::FILE* input, const QString& name, Format format, const DecimalSeparator& separator,
             Series series, const Request& run)
{
    // What cannot be read is said before anything is written.
    struct stat status {};
    if (StandardStreamClosed(fileno(input)))
        return ReadFailed(name, EBADF);
    if (fstat(fileno(input), &status) == 0 && S_ISDIR(status.st_mode))
        return ReadFailed(name, EISDIR);
    // A script that writes a line into a pipe may wait for its answer before
    // it writes the next one: each result goes out at once, unless the
    // requests come from a file, which never waits.
    const bool answerEachLine = fstat(fileno(input), &status) != 0 || !S_ISREG(status.st_mode);
    constexpr std::size_t kBlock = 1 << 16;
    constexpr std::size_t kLongLine = 1 << 20;
    std::string pending;  // results not yet written
    std::size_t cellColumns = ResultSheet::kColumns;
    if (format == Format::Csv) {
        // The calculation writes the header with a table: CSV's header row
        // takes it from the window's own example, with the run's settings,
        // so that the circuit's columns are there when the run gives one.
        // Their names need no decade, which a line may give.
        Calculation example = NewCalculation(separator, series);
        CircuitSettings settings = run.settings;
        if (settings.current && !settings.r2DecadeExponent)
            settings.r2DecadeExponent = 0;
        example.SetCircuitParameters(settings);
        example.Run("12", "5", Circuit::Resistive, 0);
        pending = FormatBatchHead(format, example, run.settings.Any(), cellColumns);
    }
    const auto send = [&](bool flush) {
        const std::optional<int> failed = WriteOut(pending, flush);
        if (pending.capacity() > kLongLine)
            std::string().swap(pending);  // the room of a long line's result given back
        else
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
        const std::optional<bool> table = AnswerLine(QString::fromUtf8(buffer, length), ++line, format,
                                                     separator, series, run, cellColumns, pending);
        everyTable = everyTable && table.value_or(true);
        if (table && (answerEachLine || pending.size() >= kBlock)) {
            if (const auto failed = send(answerEachLine)) {
                std::free(buffer);
                return *failed;
            }
        }
        if (capacity > kLongLine) {
            // A long line's memory is given back, not kept for the rest of the run.
            std::free(std::exchange(buffer, nullptr));
            capacity = 0;
            malloc_trim(0);
        }
    }
    const int readError = std::ferror(input) ? errno : 0;
    std::free(buffer);
    if (readError && line == 0)
        return ReadFailed(name, readError);  // not even the header
    if (const auto failed = send(true))
        return *failed;
    if (readError)
        return ReadFailed(name, readError);
    return everyTable ? kExitTable : kExitBatchWithoutTable;
}

}  // namespace

int RunBatchFrom(const QByteArray& name, Format format, const DecimalSeparator& separator, Series series,
                 const Request& run)
{
    if (name == "-")
        return RunBatch(stdin, QCoreApplication::translate("CommandLine", "(štandardný vstup)"), format,
                        separator, series, run);
    std::FILE* input = std::fopen(name.constData(), "r");
    if (!input)
        return ReadFailed(ShownFileName(name), errno);
    const int code = RunBatch(input, ShownFileName(name), format, separator, series, run);
    std::fclose(input);
    return code;
}

}  // namespace vantimo
