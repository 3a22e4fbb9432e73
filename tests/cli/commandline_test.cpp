// The command line, run as a program: its tables hold the cells that the
// window's grid would show for the same request, its failures the texts and
// exit codes that "Vantimo --help" lists, and it never needs a display.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include "calc/calculation.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

constexpr bool kResistive = true;
constexpr bool kFeedback = false;

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No display, no platform and no locale of the caller's: only what `env` sets.
Finished RunProgram(const QStringList& arguments,
                    const QStringList& env = {QStringLiteral("LANG=sk_SK.UTF-8")})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& setting : env)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTIMO_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(50000)) << "did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

using Cells = std::vector<std::vector<QString>>;

// ---- tables ------------------------------------------------------------------

struct TableCase {
    const char* name;
    std::vector<const char*> arguments;
    bool resistive;
    const char *uin, *uout;
    int steps;  // presses after the request, "  Nahor" when negative
};
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const TableCase kTableCases[] = {
    {"resistive_12_to_5",        {"12", "5"},                           kResistive, "12",   "5",   0},
    {"feedback_1_25_to_5",       {"--spatnovazbovy", "1,25", "5"},      kFeedback,  "1,25", "5",   0},
    {"resistive_5_to_5",         {"5", "5"},                            kResistive, "5",    "5",   0},
    {"feedback_5_to_5",          {"-s", "5", "5"},                      kFeedback,  "5",    "5",   0},
    {"full_stop_typed",          {"12.5", "3.3"},                       kResistive, "12.5", "3.3", 0},
    {"leading_space_typed",      {" 12", "5"},                          kResistive, " 12",  "5",   0},
    {"two_presses_down",         {"12", "5", "--krok", "2"},            kResistive, "12",   "5",   2},
    {"one_press_up",             {"12", "5", "-k", "-1"},               kResistive, "12",   "5",   -1},
    {"presses_written_joined",   {"--krok=-3", "-s", "1,25", "3,3"},    kFeedback,  "1,25", "3,3", -3},
    {"negative_after_dashes",    {"--", "-5", "-5"},                    kResistive, "-5",   "-5",  0},
    {"negative_without_dashes",  {"-5", "-5", "-k", "-2"},              kResistive, "-5",   "-5",  -2},
    {"negative_decimal_comma",   {"-s", "-,5", "-,5"},                  kFeedback,  "-,5",  "-,5", 0},
};
// clang-format on

class TableTest : public ::testing::TestWithParam<TableCase> {
protected:
    // The request as the window would run it, on a Slovak system.
    void SetUp() override
    {
        const TableCase& c = GetParam();
        calc.LoadE24();
        calc.SetDecimalSeparator(DecimalSeparator::FromSetting(","));
        ASSERT_FALSE(calc.Compute(c.uin, c.uout, c.resistive).message);
        for (int step = 0; step < std::abs(c.steps); ++step)
            ASSERT_FALSE(calc.StepRatio(c.steps < 0 ? -1 : 1).fault);
        for (int row = 0; row < ResultSheet::kRows; ++row) {
            expected.emplace_back();
            for (const CellText& text : calc.sheet().Row(row))
                expected.back().push_back(FromUtf8(text));
        }
        for (QString& header : expected[0])
            header = header.trimmed();
    }

    Finished RunWith(const char* format) const
    {
        QStringList arguments{QStringLiteral("--format"), QString::fromLatin1(format)};
        for (const char* argument : GetParam().arguments)
            arguments << QString::fromUtf8(argument);
        return RunProgram(arguments);
    }

    Calculation calc;
    Cells expected;
};

// Columns start where the header's texts start; every row keeps to them.
Cells ReadAligned(const QByteArray& out)
{
    const QStringList lines = QString::fromUtf8(out).split(u'\n');
    std::vector<qsizetype> starts{0};
    for (const QRegularExpressionMatch& gap :
         QRegularExpression(QStringLiteral("  +(?=\\S)")).globalMatch(lines[0]))
        starts.push_back(gap.capturedEnd());
    Cells cells;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        cells.emplace_back();
        for (std::size_t column = 0; column < starts.size(); ++column) {
            const qsizetype end = column + 1 < starts.size() ? starts[column + 1] : line.size();
            const QString cell = line.mid(starts[column], end - starts[column]);
            EXPECT_TRUE(column == 0 || line.at(starts[column] - 1) == u' ') << line.toStdString();
            cells.back().push_back(column + 1 < starts.size() ? cell.trimmed() : cell);
        }
    }
    return cells;
}

// RFC 4180 fields: quoted ones may hold the comma and doubled quotes.
Cells ReadCsv(const QByteArray& out)
{
    Cells cells;
    for (const QString& line : QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts)) {
        cells.emplace_back();
        QString field;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
                field += line[++i];
            else if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted)
                cells.back().push_back(std::exchange(field, QString()));
            else
                field += c;
        }
        EXPECT_FALSE(quoted) << line.toStdString();
        cells.back().push_back(field);
    }
    return cells;
}

TEST_P(TableTest, TextHoldsTheGridsCellsInAlignedColumns)
{
    const Finished run = RunWith("text");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    EXPECT_EQ(ReadAligned(run.out), expected);
}

TEST_P(TableTest, CsvHoldsTheGridsCells)
{
    const Finished run = RunWith("csv");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    EXPECT_EQ(ReadCsv(run.out), expected);
}

TEST_P(TableTest, JsonHoldsTheCellsAndTheNumbersBehindThem)
{
    const Finished run = RunWith("json");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    const TableCase& c = GetParam();
    EXPECT_EQ(json[u"circuit"].toString(), c.resistive ? u"resistive" : u"feedback");
    EXPECT_EQ(json[u"uin"][u"typed"].toString(), QString::fromUtf8(c.uin));
    EXPECT_EQ(json[u"uout"][u"typed"].toString(), QString::fromUtf8(c.uout));
    EXPECT_EQ(json[u"uin"][u"stored"].toDouble(), calc.state.Uin);
    EXPECT_EQ(json[u"uout"][u"stored"].toDouble(), calc.state.Uout);
    EXPECT_EQ(json[u"uin"][u"text"].toString().toStdString(),
              GeneralText(calc.state.Uin, calc.sheet().Pair(1)->separator));
    EXPECT_EQ(json[u"ratioShift"].toInt(), calc.state.RatioShift);
    EXPECT_EQ(json[u"steps"].toInt(), c.steps);

    const QJsonArray header = json[u"header"].toArray();
    ASSERT_EQ(header.size(), ResultSheet::kColumns);
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        EXPECT_EQ(header[column].toString(), expected[0][column]);
    const QJsonArray rows = json[u"rows"].toArray();
    ASSERT_EQ(rows.size(), ResultSheet::kRows - 1);
    for (int row = 1; row < ResultSheet::kRows; ++row) {
        SCOPED_TRACE(row);
        const QJsonObject got = rows[row - 1].toObject();
        const PairRow& pair = *calc.sheet().Pair(row);
        const QJsonArray cells = got[u"cells"].toArray();
        ASSERT_EQ(cells.size(), ResultSheet::kColumns);
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            EXPECT_EQ(cells[column].toString(), expected[row][column]);
        // R1 in ohms as its text shows it, which is the entry times the decade.
        QString r1Text = expected[row][0];
        EXPECT_EQ(got[u"r1"].toDouble(), r1Text.replace(u',', u'.').toDouble());
        EXPECT_NEAR(got[u"r1"].toDouble() / (pair.r1Entry * static_cast<double>(pair.decade)), 1, 1e-7);
        EXPECT_EQ(got[u"r2"].toInt(), pair.r2);
        EXPECT_EQ(got[u"uout"].toDouble(), pair.uout);
        EXPECT_EQ(got[u"error"].toDouble(), pair.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, TableTest, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- failures ----------------------------------------------------------------

struct FailureCase {
    const char* name;
    std::vector<const char*> arguments;
    int exitCode;
    std::optional<Message> message;  // else the fault
    std::optional<Fault> fault;
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const FailureCase kFailureCases[] = {
    {"refused_input_text",        {"12x", "5"},                     3,  Message::InputVoltage,      {}},
    {"refused_second_comma",      {"1,5,0", "5"},                   3,  Message::InputVoltage,      {}},
    {"refused_output_text",       {"12", "5 "},                     4,  Message::OutputVoltage,     {}},
    {"empty_output_text",         {"12", ""},                       4,  Message::OutputVoltage,     {}},
    {"resistive_relation",        {"3", "5"},                       5,  Message::ResistiveRelation, {}},
    {"feedback_relation",         {"-s", "5", "1,25"},              6,  Message::FeedbackRelation,  {}},
    {"search_that_cannot_end",    {"12", "-5"},                     7,  Message::NoSuitableRatio,   {}},
    {"cannot_end_both_negative",  {"-s", "--", "-5", "-1"},         7,  Message::NoSuitableRatio,   {}},
    {"wanted_voltage_zero",       {"12", "0"},                      8,  {}, Fault::DivisionByZero},
    {"both_voltages_zero",        {"0", "0"},                       9,  {}, Fault::InvalidOperation},
    {"voltage_above_single",      {"1e39", "5"},                    10, {}, Fault::Overflow},
    {"refused_text_above_single", {"1000000000000000000000000000000000000000x", "5"}, 10, {}, Fault::Overflow},
    {"feedback_zero_reference",   {"-s", "0", "5"},                 10, {}, Fault::Overflow},
    {"fault_while_stepping",      {"12", "5", "--krok", "10000"},   10, {}, Fault::Overflow},
};
// clang-format on

class FailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, WritesTheWindowsTextToStandardErrorAndNoTable)
{
    const FailureCase& c = GetParam();
    QStringList arguments;
    for (const char* argument : c.arguments)
        arguments << QString::fromUtf8(argument);
    const Finished run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, QByteArray());
    const QString shown = c.message ? MessageBoxText(MessageText(*c.message))
                                    : ErrorBoxText(FaultText(*c.fault));
    EXPECT_EQ(QString::fromUtf8(run.err), shown + u'\n');
    EXPECT_FALSE(run.err.contains('\r'));
}

INSTANTIATE_TEST_SUITE_P(Requests, FailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the command line itself -------------------------------------------------

struct UsageCase {
    const char* name;
    std::vector<const char*> arguments;
};
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const UsageCase kUsageCases[] = {
    {"unknown_long_option",       {"--nahor", "12", "5"}},
    {"unknown_short_option",      {"-x", "12", "5"}},
    {"letter_minus_needs_dashes", {"-e5", "5"}},
    {"one_voltage",               {"12"}},
    {"three_voltages",            {"12", "5", "1"}},
    {"presses_not_a_number",      {"12", "5", "--krok", "dva"}},
    {"presses_not_whole",         {"12", "5", "--krok", "1,5"}},
    {"presses_too_many",          {"12", "5", "--krok", "10001"}},
    {"presses_without_value",     {"12", "5", "--krok"}},
    {"flag_with_a_value",         {"--spatnovazbovy=1", "12", "5"}},
    {"unknown_format",            {"12", "5", "--format", "xml"}},
    {"separator_of_two",          {"12", "5", "--oddelovac", ",,"}},
    {"separator_a_digit",         {"12", "5", "--oddelovac", "1"}},
    {"separator_an_exponent",     {"12", "5", "--oddelovac", "E"}},
    {"separator_a_tab",           {"12", "5", "--oddelovac", "\t"}},
    {"separator_with_an_accent",  {"12", "5", "--oddelovac", "a\u0301"}},
};
// clang-format on

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, SaysSoInOneSlovakLineWithItsOwnCode)
{
    QStringList arguments;
    for (const char* argument : GetParam().arguments)
        arguments << QString::fromUtf8(argument);
    const Finished run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_TRUE(run.err.startsWith("Vantimo: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("Návod ukáže Vantimo --help.\n")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
}

INSTANTIATE_TEST_SUITE_P(Arguments, UsageTest, ::testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpIsSlovakAndListsTheOptionsAndEveryExitCode)
{
    for (const char* option : {"--help", "-h"}) {
        const Finished run = RunProgram({QString::fromLatin1(option)});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QByteArray());
        const QString help = QString::fromUtf8(run.out);
        EXPECT_TRUE(help.startsWith(u"Použitie: Vantimo")) << option;
        for (const char* name : {"-s, --spatnovazbovy", "-k, --krok N", "-f, --format F", "-o, --oddelovac C",
                                 "-h, --help", "-v, --version", "--   ", "Vantimo -- -5 -5"})
            EXPECT_TRUE(help.contains(QString::fromUtf8(name))) << name;
        for (int code = 0; code <= 11; ++code)
            EXPECT_TRUE(help.contains(QRegularExpression(QStringLiteral("\n *%1  \\S").arg(code)))) << code;
    }
}

// The manual pages, English and Slovak, are written by hand; neither may drift
// from --help: every option it lists and every exit code, in its order.
TEST(CommandLine, ManualPagesListWhatHelpLists)
{
    const QString help = QString::fromUtf8(RunProgram({QStringLiteral("--help")}).out);
    const QRegularExpression option(QStringLiteral("^  (?:-(\\w), )?--([\\w-]+)"),
                                    QRegularExpression::MultilineOption);
    const QRegularExpression code(QStringLiteral("^ +(\\d+)  \\S"), QRegularExpression::MultilineOption);
    std::vector<std::string> helpCodes;
    for (const QRegularExpressionMatch& m : code.globalMatch(help))
        helpCodes.push_back(m.captured(1).toStdString());
    EXPECT_EQ(helpCodes.size(), std::size_t{12});

    for (const char* path : {VANTIMO_MANUAL_PAGE, VANTIMO_MANUAL_PAGE_EN}) {
        SCOPED_TRACE(path);
        QFile page(QString::fromUtf8(path));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString manual = QString::fromUtf8(page.readAll());

        int options = 0;
        for (const QRegularExpressionMatch& m : option.globalMatch(help)) {
            ++options;
            // The page's entry: its minus signs escaped, a short option before its long one.
            QString entry = QStringLiteral("\\-\\-")
                            + QString(m.captured(2)).replace(QStringLiteral("-"), QStringLiteral("\\-"));
            if (!m.captured(1).isEmpty())
                entry = QStringLiteral("\\-%1 \", \" ").arg(m.captured(1)) + entry;
            const QRegularExpression roff(
                QStringLiteral("^\\.BR? %1( |$)").arg(QRegularExpression::escape(entry)),
                QRegularExpression::MultilineOption);
            EXPECT_TRUE(roff.match(manual).hasMatch()) << entry.toStdString();
        }
        EXPECT_GE(options, 6);

        std::vector<std::string> manualCodes;
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("^\\.TP\n\\.B (\\d+)$"), QRegularExpression::MultilineOption)
                 .globalMatch(manual))
            manualCodes.push_back(m.captured(1).toStdString());
        EXPECT_EQ(manualCodes, helpCodes);
    }
}

TEST(CommandLine, VersionNamesTheProgram)
{
    const Finished run = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Vantimo \\d+\\.\\d+\\.\\d+\n$"))
                    .match(QString::fromUtf8(run.out))
                    .hasMatch())
        << run.out.toStdString();
}

struct SeparatorCase {
    const char* name;
    QStringList env;
    std::vector<const char*> options;
    const char* separator;
};
void PrintTo(const SeparatorCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const SeparatorCase kSeparatorCases[] = {
    {"slovak_settings",            {"LANG=sk_SK.UTF-8"},                    {},                     ","},
    {"numeric_settings_win",       {"LANG=C.UTF-8", "LC_NUMERIC=de_DE.UTF-8"}, {},                  ","},
    {"english_settings",           {"LANG=en_US.UTF-8"},                    {},                     "."},
    {"no_settings",                {},                                      {},                     "."},
    {"option_over_slovak",         {"LANG=sk_SK.UTF-8"},                    {"--oddelovac", "."},   "."},
    {"option_over_english",        {"LANG=en_US.UTF-8"},                    {"-o", ","},            ","},
    {"option_of_two_bytes",        {"LANG=C.UTF-8"},                        {"-o", "·"},            "·"},
};
// clang-format on

class SeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorTest, FollowsTheRegionalSettingsUnlessAnOptionNamesOne)
{
    const SeparatorCase& c = GetParam();
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("csv"), QStringLiteral("12"),
                          QStringLiteral("5")};
    for (const char* option : c.options)
        arguments << QString::fromUtf8(option);
    const Finished run = RunProgram(arguments, c.env);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    Calculation calc;
    calc.LoadE24();
    calc.SetDecimalSeparator(DecimalSeparator::FromSetting(c.separator));
    calc.Compute("12", "5", kResistive);
    const Cells cells = ReadCsv(run.out);
    ASSERT_EQ(cells.size(), std::size_t{ResultSheet::kRows});
    EXPECT_EQ(cells[1][2].toStdString(), calc.sheet().Text(2, 1));
    EXPECT_EQ(cells[1][2], QString::fromUtf8(std::string("4") + c.separator + "8000"));
}

INSTANTIATE_TEST_SUITE_P(Settings, SeparatorTest, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(VANTIMO_PROGRAM), {QStringLiteral("12"), QStringLiteral("5")});
    ASSERT_TRUE(process.waitForFinished(50000));
    EXPECT_EQ(process.exitCode(), 11);
    EXPECT_EQ(process.readAllStandardError(), QByteArray("Vantimo: výstup sa nedá zapísať.\n"));
}

// ---- without a display -------------------------------------------------------

TEST(WithoutDisplay, TheCommandLineLoadsNoPlatformPlugin)
{
    // Qt names every plugin folder it looks into; a GUI application would
    // look into "platforms" before anything else.
    const Finished run = RunProgram({QStringLiteral("12"), QStringLiteral("5")},
                                    {QStringLiteral("LANG=C.UTF-8"), QStringLiteral("QT_DEBUG_PLUGINS=1")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.err.contains("platforms")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("libqxcb")) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("R1")) << run.out.toStdString();
}

TEST(WithoutDisplay, TheWindowSaysItNeedsADisplayInsteadOfAborting)
{
    const Finished run = RunProgram({}, {QStringLiteral("LANG=sk_SK.UTF-8")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QByteArray());
    const QString said = QString::fromUtf8(run.err);
    EXPECT_EQ(said.count(u'\n'), 1);
    EXPECT_TRUE(said.endsWith(u'\n'));
    EXPECT_TRUE(said.contains(u"grafický displej")) << said.toStdString();
    EXPECT_TRUE(said.contains(u"Vantimo --help")) << said.toStdString();
}

}  // namespace
}  // namespace vantimo
