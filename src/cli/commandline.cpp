#include "cli/commandline.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include "calc/calculation.h"
#include "cli/tableoutput.h"
#include "common/locale.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

constexpr int kMaxSteps = 10000;

const char kHelp[] = R"(Použitie: Vantimo [VOĽBY] [--] UIN UOUT
          Vantimo          (bez argumentov otvorí okno)

Vypočíta tú istú tabuľku 24 dvojíc odporov z radu E24, ktorú okno ukáže po
stlačení „Spočítať“, a vypíše ju na štandardný výstup, bez okna a bez displeja.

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
  -h, --help            tento návod
  -v, --version         verzia programu
  --                    koniec volieb: všetko ďalej sú napätia

Záporné napätie: napätie, ktoré začína „-“ a za ním číslicou, bodkou alebo
čiarkou (-5, -.5, -,5), sa berie ako napätie aj pred „--“; iný text so znakom
„-“ na začiatku (napríklad -e5) treba napísať za „--“:
  Vantimo -- -5 -5

Chyby idú na štandardný chybový výstup v znení okna; štandardný výstup vtedy
ostane prázdny.

Návratové kódy:
   0  tabuľka je vypísaná (alebo návod, verzia)
   1  bez argumentov: nie je grafický displej, na ktorom by sa otvorilo okno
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

Príklad:
  Vantimo 12 5
  Vantimo --spatnovazbovy --format csv 1,25 5
)";

bool WriteAll(std::FILE* stream, const QByteArray& bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream)
                         == static_cast<std::size_t>(bytes.size());
    return std::fflush(stream) == 0 && written;
}

int Report(const QString& text, int code)
{
    WriteAll(stderr, (text + u'\n').toUtf8());
    return code;
}

int UsageError(const QString& what)
{
    return Report(QStringLiteral("Vantimo: %1 Návod ukáže Vantimo --help.").arg(what), kExitUsage);
}

int ReportMessage(Message message)
{
    int code = kExitInputVoltage;
    switch (message) {
    case Message::InputVoltage: code = kExitInputVoltage; break;
    case Message::OutputVoltage: code = kExitOutputVoltage; break;
    case Message::ResistiveRelation: code = kExitResistiveRelation; break;
    case Message::FeedbackRelation: code = kExitFeedbackRelation; break;
    case Message::NoSuitableRatio: code = kExitNoSuitableRatio; break;
    }
    return Report(MessageBoxText(MessageText(message)), code);
}

int ReportFault(Fault fault)
{
    int code = kExitOverflow;
    switch (fault) {
    case Fault::DivisionByZero: code = kExitDivisionByZero; break;
    case Fault::InvalidOperation: code = kExitInvalidOperation; break;
    case Fault::Overflow: code = kExitOverflow; break;
    }
    return Report(ErrorBoxText(FaultText(fault)), code);
}

// A message or a fault of the outcome, as its exit code.
std::optional<int> Failure(const Outcome& outcome)
{
    if (outcome.fault)
        return ReportFault(*outcome.fault);
    if (outcome.message)
        return ReportMessage(*outcome.message);
    return std::nullopt;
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

// One character that cannot be read as part of a number.
bool UsableSeparator(const QString& text)
{
    static const QRegularExpression kNumberPart(QStringLiteral("[0-9eE+\\-\\s\\p{Cc}]"));
    return text.isValidUtf16() && text.toUcs4().size() == 1 && !kNumberPart.match(text).hasMatch();
}

}  // namespace

int RunCommandLine(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantimo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTIMO_VERSION));

    const QCommandLineOption feedback({QStringLiteral("s"), QStringLiteral("spatnovazbovy")}, {});
    const QCommandLineOption steps({QStringLiteral("k"), QStringLiteral("krok")}, {}, QStringLiteral("N"));
    const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")}, {}, QStringLiteral("F"));
    const QCommandLineOption separator({QStringLiteral("o"), QStringLiteral("oddelovac")}, {},
                                       QStringLiteral("C"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    const QList<QCommandLineOption> options{feedback, steps, format, separator, help, version};
    QCommandLineParser parser;
    parser.addOptions(options);
    QString valueOptions = QStringLiteral("|");  // the names of those that take a value, "|k|krok|..."
    for (const QCommandLineOption& option : options)
        if (!option.valueName().isEmpty())
            valueOptions += option.names().join(u'|') + u'|';

    const std::optional<QStringList> arguments = WithVoltagesLast(QCoreApplication::arguments(),
                                                                  valueOptions);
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
        return WriteAll(stdout, QByteArray(kHelp)) ? kExitTable : kExitOutputFailed;
    if (parser.isSet(version))
        return WriteAll(stdout, QByteArrayLiteral("Vantimo " VANTIMO_VERSION "\n")) ? kExitTable
                                                                                    : kExitOutputFailed;

    const QStringList voltages = parser.positionalArguments();
    if (voltages.size() != 2)
        return UsageError(QStringLiteral("treba zadať práve dve napätia, UIN a UOUT."));
    int stepCount = 0;
    if (parser.isSet(steps)) {
        static const QRegularExpression kInteger(QStringLiteral("^[+-]?[0-9]{1,6}$"));
        const QString text = parser.value(steps);
        stepCount = kInteger.match(text).hasMatch() ? text.toInt() : kMaxSteps + 1;
        if (stepCount < -kMaxSteps || stepCount > kMaxSteps)
            return UsageError(QStringLiteral("--krok chce celé číslo od -%1 do %1.").arg(kMaxSteps));
    }
    const std::optional<Format> chosenFormat = FormatNamed(parser.isSet(format) ? parser.value(format)
                                                                                : "text");
    if (!chosenFormat)
        return UsageError(QStringLiteral("--format chce text, csv alebo json."));
    DecimalSeparator decimal = SystemDecimalSeparator();
    if (parser.isSet(separator)) {
        const QString text = parser.value(separator);
        if (!UsableSeparator(text))
            return UsageError(
                QStringLiteral("--oddelovac chce jeden znak, ktorý nie je číslica, znamienko, "
                               "E ani medzera."));
        decimal = DecimalSeparator::FromSetting(text.toStdString());
    }

    const Request request{!parser.isSet(feedback), voltages[0], voltages[1], stepCount};
    Calculation calc;
    calc.LoadE24();
    calc.SetDecimalSeparator(decimal);
    if (const auto failed = Failure(
            calc.Compute(request.uinText.toStdString(), request.uoutText.toStdString(), request.resistive)))
        return *failed;
    for (int step = 0; step < std::abs(stepCount); ++step)
        if (const auto failed = Failure(calc.StepRatio(stepCount < 0 ? -1 : +1)))
            return *failed;

    if (!WriteAll(stdout, FormatTable(calc, request, *chosenFormat)))
        return Report(QStringLiteral("Vantimo: výstup sa nedá zapísať."), kExitOutputFailed);
    return kExitTable;
}

bool CanOpenWindow()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int ReportNoDisplay()
{
    return Report(QStringLiteral(
                      "Vantimo potrebuje grafický displej; príkazový riadok popíše Vantimo --help."),
                  kExitNoDisplay);
}

}  // namespace vantimo
