#include "cli/commandline.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include "calc/calculation.h"
#include "calc/series.h"
#include "cli/tableoutput.h"
#include "common/locale.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

constexpr int kMaxSteps = 10000;

const char kHelp[] = R"(Použitie: Vantimo [VOĽBY] [--] UIN UOUT
          Vantimo [-f F] [-o C] [-r RAD] --davka SÚBOR
          Vantimo          (bez argumentov otvorí okno)

Vypočíta tú istú tabuľku dvojíc odporov, ktorú okno ukáže po stlačení
„Spočítať“, a vypíše ju na štandardný výstup, bez okna a bez displeja: z radu
E24 24 dvojíc, z iného radu (--rada) toľko dvojíc, koľko hodnôt má rad v dekáde.

Argumenty:
  UIN    vstupné napätie, pri spätnoväzbovom deliči referenčné napätie
  UOUT   výstupné napätie
         Obe sa čítajú ako v poli okna: desatinná čiarka alebo bodka, 1e3 je 1000.

Voľby:
  -s, --spatnovazbovy   spätnoväzbový delič (bez tejto voľby odporový)
  -k, --krok N          potom N stlačení „Nadol“; záporné N je |N| stlačení
                        „Nahor“ (N od -10000 do 10000, predvolené 0)
  -f, --format F        text (predvolený: zarovnané stĺpce), csv alebo json
  -o, --oddelovac C     desatinný oddeľovač výstupu, jeden znak; bez voľby
                        podľa miestnych nastavení, ako v okne
  -r, --rada RAD        rad odporov: E3, E6, E12, E24 (predvolený), E48, E96
                        alebo E192 (aj malým písmenom, e96); pri --davka platí
                        pre každý riadok
  -d, --davka SÚBOR     požiadavky zo súboru (- je štandardný vstup), jedna
                        na riadok: OBVOD UIN UOUT [N], polia oddelené medzerou
                        alebo tabulátorom; OBVOD je o (odporový) alebo
                        s (spätnoväzbový), N počet stlačení ako pri --krok
  -h, --help            tento návod
  -v, --version         verzia programu
  --                    koniec volieb: všetko ďalej sú napätia

Záporné napätie: napätie, ktoré začína „-“ a za ním číslicou, bodkou alebo
čiarkou (-5, -.5, -,5), sa berie ako napätie aj pred „--“; iný text so znakom
„-“ na začiatku (napríklad -e5) treba napísať za „--“:
  Vantimo -- -5 -5

Chyby idú na štandardný chybový výstup v znení okna; štandardný výstup vtedy
ostane prázdny. Chyba pri stlačení (--krok) sa vypíše s číslom stlačenia a
ďalšie stlačenia idú ďalej ako v okne; tabuľka sa vypíše, ak posledné
stlačenie skončilo bez chyby, a návratový kód je potom 0, inak kód chyby
posledného stlačenia. Po chybe v prvom prechode hľadania pomeru okno stláčať
nedovolí, tak sa ani stlačenia nevykonajú; po chybe v neskoršom prechode idú
stlačenia ďalej ako po chybe stlačenia. Po hlásení, že sa nedá nájsť vhodný
pomer odporov, okno stláčať dovolí: stlačenia idú ďalej a tabuľka sa vypíše,
ak posledné stlačenie skončilo bez chyby.

Dávka: každá požiadavka dá jeden výsledok pod svojím riadkom (text), riadky
tabuľky so stĺpcami požiadavky pred bunkami (csv) alebo jeden objekt JSON na
riadok (json). Odmietnutý riadok dostane svoju správu vo svojom výsledku a
ďalšie riadky idú ďalej; prázdne riadky sa preskočia.

Návratové kódy:
   0  tabuľka je vypísaná (alebo návod, verzia; pri dávke každá tabuľka)
   1  bez argumentov: nie je grafický displej, na ktorom by sa otvorilo okno,
      alebo sa nedá otvoriť
   2  nesprávny príkazový riadok
   3  nesprávna hodnota vstupného napätia
   4  nesprávna hodnota výstupného napätia
   5  pri odporovom deliči je vstupné napätie menšie ako výstupné
   6  pri spätnoväzbovom deliči je referenčné napätie väčšie ako výstupné
   7  pre zadané napätia sa nedá nájsť vhodný pomer odporov
   8  Floating point division by zero.
   9  Invalid floating point operation.
  10  Floating point overflow.
  11  výstup sa nedá zapísať
  12  dávka: niektorá požiadavka nedala tabuľku
  13  vstup dávky sa nedá čítať

Príklad:
  Vantimo 12 5
  Vantimo --spatnovazbovy --format csv 1,25 5
  Vantimo --rada E96 12 5
  printf 'o 12 5\ns 1,25 5 -2\n' | Vantimo --format json --davka -
)";

// Nothing when the bytes are written (and flushed, unless told not to),
// otherwise why not.
std::optional<QString> WriteAll(std::FILE* stream, std::string_view bytes, bool flush = true)
{
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    if (written && (!flush || std::fflush(stream) == 0))
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}

int Report(const QString& text, int code)
{
    WriteAll(stderr, (text + u'\n').toStdString());
    return code;
}

// Standard output, or the reason it failed on standard error.
std::optional<int> WriteOut(std::string_view bytes, bool flush = true)
{
    if (const std::optional<QString> why = WriteAll(stdout, bytes, flush))
        return Report(QStringLiteral("Vantimo: výstup sa nedá zapísať: %1.").arg(*why), kExitOutputFailed);
    return std::nullopt;
}

int UsageError(const QString& what)
{
    return Report(QStringLiteral("Vantimo: %1 Návod ukáže Vantimo --help.").arg(what), kExitUsage);
}

// What a run writes to standard error, with the exit code it ends with.
struct Said {
    int code;
    QString text;
};

Said MessageSaid(Message message)
{
    int code = kExitInputVoltage;
    switch (message) {
    case Message::InputVoltage: code = kExitInputVoltage; break;
    case Message::OutputVoltage: code = kExitOutputVoltage; break;
    case Message::ResistiveRelation: code = kExitResistiveRelation; break;
    case Message::FeedbackRelation: code = kExitFeedbackRelation; break;
    case Message::NoSuitableRatio: code = kExitNoSuitableRatio; break;
    }
    return {code, MessageBoxText(MessageText(message))};
}

int FaultCode(Fault fault)
{
    switch (fault) {
    case Fault::DivisionByZero: return kExitDivisionByZero;
    case Fault::InvalidOperation: return kExitInvalidOperation;
    case Fault::Overflow: return kExitOverflow;
    }
    return kExitOverflow;
}

// The same fault in presses one after another, said once.
struct FaultRun {
    Fault fault;
    int first, last;  // the presses, counted from 1
};

QString PressFaultText(const FaultRun& run)
{
    const QString presses = run.first == run.last
                                ? QStringLiteral("stlačenie %1").arg(run.first)
                                : QStringLiteral("stlačenia %1 až %2").arg(run.first).arg(run.last);
    return QStringLiteral("%1 (%2)").arg(ErrorBoxText(FaultText(run.fault)), presses);
}

// What a request gave: a whole table or not, and what was said on the way.
struct Answer {
    bool table = false;
    std::vector<Said> said;
    int ExitCode() const { return table ? kExitTable : said.back().code; }
};

#if defined(__x86_64__)
[[gnu::target("avx")]] void ZeroUpperHalves() { _mm256_zeroupper(); }
#endif

// The library code that reads and writes the texts can leave the upper
// halves of the AVX registers in use, and the calculation's SSE code then
// runs at half its speed (a batch of long searches took twice as long):
// they are cleared before a request.
void ClearVectorUpperHalves()
{
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx"))
        ZeroUpperHalves();
#endif
}

// The request and then its presses, as the window runs them; the faults of
// the presses said in runs.
Answer Run(Calculation& calc, const Request& request)
{
    ClearVectorUpperHalves();
    const Session session = calc.Run(request.uinText.toStdString(), request.uoutText.toStdString(),
                                     request.circuit, request.steps);
    Answer answer;
    answer.table = session.wholeTable;
    if (session.request.fault)
        answer.said.push_back(
            {FaultCode(*session.request.fault), ErrorBoxText(FaultText(*session.request.fault))});
    if (session.request.message)
        answer.said.push_back(MessageSaid(*session.request.message));
    std::vector<FaultRun> runs;
    for (int press = 1; press <= static_cast<int>(session.presses.size()); ++press) {
        const std::optional<Fault> fault = session.presses[static_cast<std::size_t>(press - 1)].fault;
        if (!fault)
            continue;
        if (!runs.empty() && runs.back().fault == *fault && runs.back().last == press - 1)
            runs.back().last = press;
        else
            runs.push_back({*fault, press, press});
    }
    for (const FaultRun& run : runs)
        answer.said.push_back({FaultCode(run.fault), PressFaultText(run)});
    return answer;
}

Calculation NewCalculation(const DecimalSeparator& separator, Series series)
{
    Calculation calc;
    calc.LoadE24();
    calc.SetDecimalSeparator(separator);
    calc.SetSeries(series);
    return calc;
}

bool LooksLikeNegativeVoltage(const QString& argument)
{
    return argument.size() >= 2 && argument[0] == u'-'
           && (argument[1].isDigit() || argument[1] == u'.' || argument[1] == u',');
}

// QCommandLineParser reads "-5" as options; a voltage that starts with a
// minus and a digit, point or comma is moved behind "--" instead, with the
// other voltages in their order. An option's value stays after its option.
// Nothing when the last option lacks its value: the parser would take "--".
std::optional<QStringList> WithVoltagesLast(const QStringList& arguments, const QString& valueOptions)
{
    QStringList options{arguments.value(0)};
    QStringList voltages;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            voltages += arguments.mid(i + 1);
            break;
        }
        if (argument == u'-' || !argument.startsWith(u'-') || LooksLikeNegativeVoltage(argument)) {
            voltages << argument;
            continue;
        }
        options << argument;
        bool takesNext = false;
        if (argument.startsWith(QStringLiteral("--"))) {
            takesNext = !argument.contains(u'=') && valueOptions.contains(u'|' + argument.mid(2) + u'|');
        } else {
            // Compacted short options: one that takes a value takes the rest.
            for (qsizetype letter = 1; letter < argument.size(); ++letter) {
                if (valueOptions.contains(u'|' + argument.mid(letter, 1) + u'|')) {
                    takesNext = letter + 1 == argument.size();
                    break;
                }
            }
        }
        if (takesNext && i + 1 == arguments.size())
            return std::nullopt;
        if (takesNext)
            options << arguments[++i];
    }
    return options + QStringList{QStringLiteral("--")} + voltages;
}

std::optional<Format> FormatNamed(const QString& name)
{
    if (name == QStringLiteral("text"))
        return Format::Text;
    if (name == QStringLiteral("csv"))
        return Format::Csv;
    if (name == QStringLiteral("json"))
        return Format::Json;
    return std::nullopt;
}

// An argument's bytes as UTF-8. Qt reads an invalid byte as U+FFFD, a
// character like any other; in an argument that is not UTF-8 it becomes
// U+0000 here, which no argument can hold otherwise, so that the checks can
// tell it.
QString ArgumentText(const char* bytes)
{
    const QByteArrayView view(bytes);
    QString text = QString::fromUtf8(view);
    if (!view.isValidUtf8())
        text.replace(QChar::ReplacementCharacter, QChar(u'\0'));
    return text;
}

bool WasUtf8(const QString& argument) { return !argument.contains(QChar(u'\0')); }

// Nothing when the text is one character that cannot be read as part of a
// number (no digit, sign, E, space or control character of any script),
// otherwise what is wrong with it.
std::optional<QString> SeparatorRefusal(const QString& text)
{
    if (!WasUtf8(text))
        return QStringLiteral("--oddelovac nie je platný text UTF-8.");
    const QList<uint> characters = text.toUcs4();
    const auto numberPart = [](uint c) {
        return QChar::isDigit(c) || QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control
               || c == u'+' || c == u'-' || c == u'e' || c == u'E';
    };
    if (characters.size() != 1 || numberPart(characters[0]))
        return QStringLiteral("--oddelovac chce jeden znak, ktorý nie je číslica, znamienko, E ani medzera.");
    return std::nullopt;
}

// The presses of --krok or of a batch line: up to six digits 0-9 after an
// optional sign. A final line break is taken, as a shell's "$(...)" would
// have dropped it.
std::optional<int> StepCount(QStringView text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int count = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        count = 10 * count + (c.unicode() - u'0');
    }
    if (count > kMaxSteps)
        return std::nullopt;
    return negative ? -count : count;
}

QString StepsRefusal(const QString& what)
{
    return QStringLiteral("%1 chce celé číslo od -%2 do %2.").arg(what).arg(kMaxSteps);
}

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
    // From a file, the results go out in blocks: a write each would cost
    // as much as a small request's formatting.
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

int RunBatchFrom(const QString& name, Format format, const DecimalSeparator& separator, Series series)
{
    if (name == u'-')
        return RunBatch(stdin, QStringLiteral("(štandardný vstup)"), format, separator, series);
    if (!WasUtf8(name))
        return UsageError(QStringLiteral("--davka: meno súboru nie je platný text UTF-8."));
    std::FILE* input = std::fopen(QFile::encodeName(name).constData(), "r");
    if (!input)
        return Report(QStringLiteral("Vantimo: vstup dávky %1 sa nedá čítať: %2.")
                          .arg(name, QString::fromLocal8Bit(std::strerror(errno))),
                      kExitInputFailed);
    const int code = RunBatch(input, name, format, separator, series);
    std::fclose(input);
    return code;
}

}  // namespace

int RunCommandLine(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);  // also the C locale of the system, for strerror

    const QCommandLineOption feedback({QStringLiteral("s"), QStringLiteral("spatnovazbovy")}, {});
    const QCommandLineOption steps({QStringLiteral("k"), QStringLiteral("krok")}, {}, QStringLiteral("N"));
    const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")}, {}, QStringLiteral("F"));
    const QCommandLineOption separator({QStringLiteral("o"), QStringLiteral("oddelovac")}, {},
                                       QStringLiteral("C"));
    const QCommandLineOption batch({QStringLiteral("d"), QStringLiteral("davka")}, {},
                                   QStringLiteral("SÚBOR"));
    const QCommandLineOption series({QStringLiteral("r"), QStringLiteral("rada")}, {}, QStringLiteral("RAD"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    const QList<QCommandLineOption> options{feedback, steps, format, separator, batch, series, help, version};
    QCommandLineParser parser;
    parser.addOptions(options);
    QString valueOptions = QStringLiteral("|");  // the names of those that take a value, "|k|krok|..."
    for (const QCommandLineOption& option : options)
        if (!option.valueName().isEmpty())
            valueOptions += option.names().join(u'|') + u'|';

    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << ArgumentText(argv[i]);
    const std::optional<QStringList> arguments = WithVoltagesLast(given, valueOptions);
    if (!arguments)
        return UsageError(QStringLiteral("chýba hodnota poslednej voľby."));
    if (!parser.parse(*arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return UsageError(
                QStringLiteral("neznáma voľba %1%2.")
                    .arg(unknown[0].size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown[0]));
        return UsageError(QStringLiteral("voľba bez hodnoty alebo s hodnotou navyše."));
    }
    if (parser.isSet(help))
        return WriteOut(kHelp).value_or(kExitTable);
    if (parser.isSet(version))
        return WriteOut("Vantimo " VANTIMO_VERSION "\n").value_or(kExitTable);

    const QStringList voltages = parser.positionalArguments();
    const bool batchRun = parser.isSet(batch);
    if (batchRun && (!voltages.isEmpty() || parser.isSet(feedback) || parser.isSet(steps)))
        return UsageError(QStringLiteral("pri --davka sú obvod, napätia a stlačenia v riadkoch súboru."));
    if (!batchRun && voltages.size() != 2)
        return UsageError(QStringLiteral("treba zadať práve dve napätia, UIN a UOUT."));
    int stepCount = 0;
    if (parser.isSet(steps)) {
        const std::optional<int> count = StepCount(parser.value(steps));
        if (!count)
            return UsageError(StepsRefusal(QStringLiteral("--krok")));
        stepCount = *count;
    }
    const std::optional<Format> chosenFormat = FormatNamed(parser.isSet(format) ? parser.value(format)
                                                                                : "text");
    if (!chosenFormat)
        return UsageError(QStringLiteral("--format chce text, csv alebo json."));
    DecimalSeparator decimal = SystemDecimalSeparator();
    if (parser.isSet(separator)) {
        const QString text = parser.value(separator);
        if (const std::optional<QString> refusal = SeparatorRefusal(text))
            return UsageError(*refusal);
        decimal = DecimalSeparator::FromSetting(text.toStdString());
    }
    const std::optional<Series> chosenSeries = parser.isSet(series)
                                                   ? SeriesNamed(parser.value(series).toStdString())
                                                   : Series::E24;
    if (!chosenSeries)
        return UsageError(QStringLiteral("--rada chce E3, E6, E12, E24, E48, E96 alebo E192."));
    if (batchRun)
        return RunBatchFrom(parser.value(batch), *chosenFormat, decimal, *chosenSeries);

    const Request request{parser.isSet(feedback) ? Circuit::Feedback : Circuit::Resistive, voltages[0],
                          voltages[1], stepCount};
    Calculation calc = NewCalculation(decimal, *chosenSeries);
    const Answer answer = Run(calc, request);
    for (const Said& said : answer.said)
        Report(said.text, said.code);
    if (!answer.table)
        return answer.ExitCode();
    return WriteOut(FormatTable(calc, request, *chosenFormat)).value_or(kExitTable);
}

bool CanOpenWindow()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int ReportNoDisplay() { return Report(NoDisplayText(), kExitNoDisplay); }

}  // namespace vantimo
