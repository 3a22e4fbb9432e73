// The command line, run as a program: its tables hold the cells that the
// window's grid would show for the same request, its failures the texts and
// exit codes that "Vantimo --help" lists, and it never needs a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "calc/calculation.h"
#include "calc/series.h"
#include "calc/tolerance.h"
#include "common/circuittext.h"
#include "common/language.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

// Short names that keep the columns of the tables below narrow; the JSON test also compares with
// this one to choose between the words "resistive" and "feedback".
constexpr Circuit kResistive = Circuit::Resistive;
constexpr Circuit kFeedback = Circuit::Feedback;

// Where the run's standard input and output go besides their files.
enum Streams { kFiles, kOutputFull, kOutputClosed, kInputClosed };

// What one run leaves behind. The exit code stays -1 when the child did not end by itself, a value
// that no program can return, since exit codes are 0 to 255. A default Finished also stands for a
// batch line that has no run of its own, with both outputs empty.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A run of the program with arguments as bytes (an argument need not be
// UTF-8), what it reads on standard input, and where its output goes.
struct Invocation {
    // Without the program's name, which RunInvocation puts in front as argv[0].
    std::vector<std::string> arguments;
    // Setting this replaces the whole list, the Slovak LANG included. A test that wants English
    // messages with Slovak numbers must therefore give LANG again beside LANGUAGE.
    QStringList env = {QStringLiteral("LANG=sk_SK.UTF-8")};
    // Reaches the program through a file on descriptor 0, not through a pipe, and may hold zero
    // bytes because its size travels with it. The tests that need a pipe start a QProcess instead.
    std::string input;
    Streams streams = kFiles;  // standard output on /dev/full, or one of them closed
    // Only a pointer, so a path built at run time has to outlive the call to RunInvocation.
    const char* program = VANTIMO_PROGRAM;
};

// A file that cannot be opened reads as empty, without a failure of its own. RunInvocation relies
// on that when standard output went to /dev/full: its "out" file was then never made. The overload
// for a const char* further down does fail the test.
QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// No display, no platform and no locale of the caller's: only what `env` sets.
Finished RunInvocation(const Invocation& run)
{
    // The rest of the caller's environment is kept, such as PATH and the library paths that the
    // program may need to start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    // Split at the first equals sign only, so a value may hold further ones. These come after the
    // removals above, so that a test can set again what was just taken away, as the DISPLAY=:97
    // cases do.
    for (const QString& setting : run.env)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    // The strings own the bytes that argv and envp point to. They are complete before the first
    // pointer is taken; adding to either list afterwards could move the strings and leave the
    // pointers dangling.
    std::vector<std::string> envStrings, args{run.program};
    for (const QString& setting : environment.toStringList())
        envStrings.push_back(setting.toStdString());
    args.insert(args.end(), run.arguments.begin(), run.arguments.end());
    // execve wants arrays of char* that are not const, hence data() on strings that may be
    // changed. They are built before the fork, so that the child has little left to do but open
    // files, move descriptors and start the program.
    std::vector<char*> argv, envp;
    for (std::string& a : args)
        argv.push_back(a.data());
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    // execve finds the end of both arrays by a null pointer, not by a count.
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // Removed with its files when this function returns. The return statement reads the outputs
    // first, as the result is built before the locals are destroyed.
    QTemporaryDir dir;
    const QByteArray in = QFile::encodeName(dir.filePath(QStringLiteral("in")));
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("out")));
    const QByteArray err = QFile::encodeName(dir.filePath(QStringLiteral("err")));
    QFile input(QString::fromUtf8(in));
    EXPECT_TRUE(input.open(QIODevice::WriteOnly));
    input.write(run.input.data(), static_cast<qint64>(run.input.size()));
    input.close();
    // The child is a copy of the test process and must never return into the test framework, or
    // the remaining tests would run twice; it leaves by execve or by _exit.
    const pid_t child = fork();
    if (child == 0) {
        // The numbers 0, 1 and 2 are replaced before the program starts, so it finds its standard
        // streams already in place and needs no option for the files.
        dup2(open(in.constData(), O_RDONLY), 0);
        // /dev/full lets itself be opened and then refuses each write with "No space left on
        // device", which gives a full disk without filling one. An ordinary output file is made
        // here with rights for the owner only.
        dup2(open(run.streams == kOutputFull ? "/dev/full" : out.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                  0600),
             1);
        dup2(open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        // Closed after the redirections, because dup2 would open the number again. The program
        // then starts with that descriptor missing, and reading or writing it fails with "Bad file
        // descriptor".
        if (run.streams == kInputClosed)
            close(0);
        if (run.streams == kOutputClosed)
            close(1);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve failed, for it does not return otherwise. _exit skips the exit
        // handlers and the buffered output that the child copied from the test process; 127 is
        // what shells give for a command that could not be found.
        _exit(127);
    }
    // A run that hangs is ended after 50 s and fails the test.
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs and its pid once it has ended. The
    // rounds are 10 ms apart, so 5000 of them make the limit.
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        if (waited == 5000) {
            kill(child, SIGKILL);
            // Waits for the killed child, so that no zombie is left. The status then names the
            // signal, and the run is reported with -1 as well as by the failure above.
            waitpid(child, &status, 0);
            ADD_FAILURE() << "did not end";
            break;
        }
        usleep(10000);
    }
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    // Both files are complete at this point, since the child has ended before they are read.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWhole(QString::fromUtf8(out)),
            ReadWhole(QString::fromUtf8(err))};
}

// The short way for arguments that are valid text: they go out as UTF-8 and standard input is
// empty. A test with raw bytes, input or a changed stream fills in an Invocation itself.
Finished RunProgram(const QStringList& arguments,
                    const QStringList& env = {QStringLiteral("LANG=sk_SK.UTF-8")})
{
    Invocation run;
    for (const QString& argument : arguments)
        run.arguments.push_back(argument.toStdString());
    run.env = env;
    return RunInvocation(run);
}

using Cells = std::vector<std::vector<QString>>;

// ---- tables ------------------------------------------------------------------

struct TableCase {
    // Becomes part of the test's name through INSTANTIATE_TEST_SUITE_P, so it must be unique in
    // the table and made of letters, digits and underscores.
    const char* name;
    // What follows "--format F" on the command line. The fields after it repeat the same request
    // in the terms of the calculation, and the two have to be kept in step by hand.
    std::vector<const char*> arguments;
    Circuit resistive;
    // The voltages as typed, not as numbers: a leading space or a missing zero must come back
    // unchanged in the JSON key "typed".
    const char *uin, *uout;
    int steps;  // presses after the request, "  Nahor" when negative
    // The defaults from here on let a row stop early, as most rows with the plain E24 series do.
    Series series = Series::E24;
    // Texts the JSON holds as they are written: numbers in the form of the
    // shortest text that reads back as the same double.
    std::vector<const char*> jsonTexts = {};
    // In the order decade exponent, current, tolerance: 100 ohms is 2 and 1k is 3. An empty {} is
    // a setting not given, which differs from one of zero, such as the exponent 0 for a decade of
    // 1 ohm.
    CircuitSettings settings = {};  // as the arguments give them
};
// GoogleTest finds this by the type of its argument when it describes a parameter; without it a
// failure would show the bytes of the struct instead of the row's name.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

// A setting as the calculation reads it from its text.
float Current(const char* text) { return *ReadCurrent(text).value; }
// The text must be one that the reader accepts, since the value is taken without a check, and this
// runs while the tables are being built, before any test starts. The result is in per cent, not a
// fraction.
float Tolerance(const char* text) { return *ReadTolerancePercent(text).value; }

// clang-format off
const TableCase kTableCases[] = {
    {"resistive_12_to_5",        {"12", "5"},                           kResistive, "12",   "5",   0, Series::E24,
     {"\"stored\": 12,", "\"r1\": 15,", "\"uout\": 4.800000190734863, \"error\": -3.9999961853027344}"}},
    {"feedback_1_25_to_5",       {"--spatnovazbovy", "1,25", "5"},      kFeedback,  "1,25", "5",   0},
    {"resistive_5_to_5",         {"5", "5"},                            kResistive, "5",    "5",   0},
    {"feedback_5_to_5",          {"-s", "5", "5"},                      kFeedback,  "5",    "5",   0},
    {"r1_below_ten_ohms",        {"5", "3,3"},                          kResistive, "5",    "3,3", 0},
    {"full_stop_typed",          {"12.5", "3.3"},                       kResistive, "12.5", "3.3", 0},
    {"leading_space_typed",      {" 12", "5"},                          kResistive, " 12",  "5",   0},
    {"two_presses_down",         {"12", "5", "--krok", "2"},            kResistive, "12",   "5",   2},
    {"one_press_up",             {"12", "5", "-k", "-1"},               kResistive, "12",   "5",   -1},
    {"presses_written_joined",   {"--krok=-3", "-s", "1,25", "3,3"},    kFeedback,  "1,25", "3,3", -3},
    {"presses_with_line_break",  {"12", "5", "--krok", "+2\n"},         kResistive, "12",   "5",   2},
    {"presses_six_digits",       {"12", "5", "--krok", "000009"},       kResistive, "12",   "5",   9},
    {"negative_after_dashes",    {"--", "-5", "-5"},                    kResistive, "-5",   "-5",  0},
    {"negative_without_dashes",  {"-5", "-5", "-k", "-2"},              kResistive, "-5",   "-5",  -2},
    {"negative_decimal_comma",   {"-s", "-,5", "-,5"},                  kFeedback,  "-,5",  "-,5", 0},
    {"r1_decade_a_denormal",     {"12", "5", "-k", "-1060"},            kResistive, "12",   "5",   -1060, Series::E24,
     {"\"r1\": 9.1e-44,"}},
    {"r1_below_exact_powers",    {"12", "5", "-k", "-600"},             kResistive, "12",   "5",   -600, Series::E24,
     {"\"r1\": 9.1e-24,"}},
    {"r1_far_below_one_ohm",     {"-s", "5", "5,00005"},                kFeedback,  "5",    "5,00005", 0, Series::E24,
     {"\"r1\": 3e-04,", "\"error\": 0}"}},
    {"r1_a_whole_power_of_ten",  {"10", "0,001"},                       kResistive, "10",   "0,001", 0, Series::E24,
     {"\"r1\": 1e+05,"}},
    {"uin_ten_to_the_tenth",     {"1e10", "5"},                         kResistive, "1e10", "5",   0, Series::E24,
     {"\"stored\": 1e+10,", "\"r1\": 2.2e+10,"}},
    {"uin_past_two_to_the_53",   {"1e18", "5"},                         kResistive, "1e18", "5",   0, Series::E24,
     {"\"stored\": 999999984306749440,", "\"r1\": 2e+18,"}},
    {"uout_ten_to_the_minus_4",  {"5", "1e-4"},                         kResistive, "5",    "1e-4", 0, Series::E24,
     {"\"stored\": 9.999999747378752e-05,", "\"r1\": 510000,"}},
    {"negative_point_anywhere",  {"-s", "-.5", "-.5"},                  kFeedback,  "-.5",  "-.5", 0},
    // Searches that stop by return after a table too high (12 5 after one too low).
    {"return_after_too_high",    {"12", "7"},                           kResistive, "12",   "7",   0},
    {"feedback_return",          {"-s", "5", "12"},                     kFeedback,  "5",    "12",  0},
    // The decade runs out to zero on the way, and every press still fills a
    // table; R1 is still the nominal value, which a double holds down to
    // about 5e-324.
    {"r1_decade_run_out_to_zero", {"-o", ".", "-k", "-1085", "--", "12", "5"}, kResistive, "12", "5", -1085, Series::E24,
     {"\"cells\": [\"0\", \"10\", \"12\", \"140\"], \"r1\": 8.2e-45,"}},
    {"presses_at_the_limit",     {"12", "5", "-k", "-10000"},           kResistive, "12",   "5",   -10000, Series::E24,
     {"\"r1\": 0, \"r2\": 10,"}},
    // The other series: N rows each, the name in either case.
    {"series_e24_named",         {"-r", "E24", "12", "5"},              kResistive, "12",   "5",   0, Series::E24},
    {"series_e96",               {"-r", "E96", "12", "5"},              kResistive, "12",   "5",   0, Series::E96},
    {"series_e3_small_letter",   {"--rada", "e3", "12", "5"},           kResistive, "12",   "5",   0, Series::E3},
    {"series_e48_r1_below_ten",  {"-r", "E48", "5", "3,3"},             kResistive, "5",    "3,3", 0, Series::E48},
    {"series_e192_with_presses", {"--rada=E192", "-s", "1,25", "5", "-k", "-2"}, kFeedback, "1,25", "5", -2, Series::E192},
    // The 912th pass overflows; the passes before it enabled the stepping
    // buttons, so the presses go on and fill tables, the fault said first.
    {"presses_after_a_later_pass_faults", {"-s", "-k", "-2", "0", "5"}, kFeedback,  "0",    "5",   -2, Series::E24,
     {"\"stored\": 0,", "\"r1\": 7.5e+39,", "\"uout\": 0,"}},
    {"presses_after_a_fault_of_minus_zero", {"-s", "-k", "-2", "--", "-0", "5"}, kFeedback, "-0", "5", -2, Series::E24,
     {"\"stored\": -0,", "\"uout\": -0,"}},
    // The search ends by its message after passes that enabled the buttons:
    // the presses go on, the message said first.
    {"presses_after_the_message", {"-s", "-k", "-1", "--", "-3.3", "-1.2"}, kFeedback, "-3.3", "-1.2", -1},
    // The circuit's settings: its columns after the grid's, its numbers in JSON.
    {"regulator_adjust_pin",     {"-s", "--dekada", "100", "--prud", "50u", "--tolerancia", "1", "1,25", "5"},
     kFeedback, "1,25", "5", 0, Series::E24, {"\"settings\": {\"decade\": {\"typed\": \"100\", \"ohms\": 100}, "
     "\"current\": {\"typed\": \"50u\", \"stored\": 4.999999873689376e-05}, \"tolerance\": {\"typed\": \"1\", \"stored\": 1}},",
     "\"r1Ohms\": 300, \"r2Ohms\": 100,"}, {2, Current("50u"), Tolerance("1")}},
    {"loaded_divider_e12",       {"-r", "E12", "--decade", "1k", "--current", "1m", "12", "5"},
     kResistive, "12", "5", 0, Series::E12, {"\"r1Ohms\": 1000, \"r2Ohms\": 1000,"}, {3, Current("1m"), {}}},
    {"load_pushing_in_presses",  {"--dekada=10k", "--prud=-0,1m", "12", "5", "-k", "-2"},
     kResistive, "12", "5", -2, Series::E24, {}, {4, Current("-0,1m"), {}}},
    {"decade_of_an_ohm_e192",    {"-r", "E192", "--dekada", "1", "5", "3,3"},
     kResistive, "5", "3,3", 0, Series::E192, {"\"r2Ohms\": 1,"}, {0, {}, {}}},
    {"tolerance_without_decade", {"--tolerance", "0,5", "-s", "1,25", "3,3", "-k", "2"},
     kFeedback, "1,25", "3,3", 2, Series::E24, {}, {{}, {}, Tolerance("0,5")}},
};
// clang-format on

class TableTest : public ::testing::TestWithParam<TableCase> {
protected:
    // The request as the window would run it, on a Slovak system.
    void SetUp() override
    {
        // SetUp does the row's request in this process with the calculation library, and the three
        // tests then compare the program's three formats with it. The series, separator and
        // circuit settings are in place before Run, so that the search and the texts already use
        // them.
        const TableCase& c = GetParam();
        calc.LoadE24();
        // Fits the Slovak LANG that RunProgram sets by default. The one row that passes "-o ."
        // still matches because its cells, such as 0, 10, 12 and 140, hold no decimal separator.
        calc.SetDecimalSeparator(DecimalSeparator::FromSetting(","));
        calc.SetSeries(c.series);
        ASSERT_FALSE(calc.SetCircuitParameters(c.settings));
        const Session session = calc.Run(c.uin, c.uout, c.resistive, c.steps);
        // A search that ends with NoSuitableRatio can still lead to a table, as the row
        // "presses_after_the_message" shows. A row that brings another message has no place here
        // and belongs to kFailureCases.
        ASSERT_TRUE(!session.request.message || session.request.message == Message::NoSuitableRatio);
        if (session.request.message)
            expectedErr = (MessageBoxText(MessageText(*session.request.message)) + u'\n').toUtf8();
        // The program must say a fault of the search on standard error even though the presses go
        // on and fill a table. The text is the window's own, with one line break added.
        if (session.request.fault)
            expectedErr = (ErrorBoxText(FaultText(*session.request.fault)) + u'\n').toUtf8();
        // One entry for each press asked for, whichever direction: -3 wants three. A session that
        // gave up halfway would have fewer.
        ASSERT_EQ(session.presses.size(), static_cast<std::size_t>(std::abs(c.steps)));
        ASSERT_TRUE(session.WholeTable());
        // The header is row 0, so E24 has 25 rows. That is why loops over pairs start at 1 and why
        // the JSON rows are found at row - 1.
        ASSERT_EQ(calc.sheet().RowCount(), Describe(c.series).size + 1);
        for (int row = 0; row < calc.sheet().RowCount(); ++row) {
            expected.emplace_back();
            for (const CellText& text : calc.sheet().Row(row))
                expected.back().push_back(FromUtf8(text));
        }
        // The spaces around the grid's header texts are dropped before comparing. Only row 0 is
        // treated so; the cells below are expected exactly as the grid holds them.
        for (QString& header : expected[0])
            header = header.trimmed();
        if (c.settings.Any())
            AddCircuitColumns();
    }

    // After the grid's cells, the shared texts of the circuit: the parts in
    // ohms, Uout and its deviation with the current, the divider's current
    // and the bands, each line's name as the column's.
    void AddCircuitColumns()
    {
        // The lines below are texts of this process, not of the program, so the language has to be
        // chosen here too; the column names are cut out of them.
        UseLanguage(Language::Slovak);
        // Takes "name: value" apart at the first colon followed by a space. The name becomes a
        // column's header and the value its cell, so a name that held ": " itself would be cut too
        // early.
        const auto split = [](const QString& line, bool name) {
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            return name ? line.left(colon) : line.mid(colon + 2);
        };
        for (int row = 1; row < calc.sheet().RowCount(); ++row) {
            const PairRow& pair = *calc.sheet().Pair(row);
            const CircuitRow* circuit = calc.CircuitNumbers(row);
            // Stops this helper before the pointer is used. The row's number goes into the
            // message, as the assertion would not tell which row lacked its numbers.
            ASSERT_TRUE(circuit) << row;
            // The divider's current comes first and the bands after it; header names and cells are
            // both taken from this one list, so they cannot get out of step with each other.
            const QStringList lines = QStringList{DividerCurrentLine(pair, *circuit)}
                                      + CircuitBandLines(pair, *circuit);
            // The names are taken once, from the first pair, on the footing that the other rows
            // have the same lines in the same order.
            if (row == 1) {
                // These four names stand for the texts that CircuitCellTexts gives, in its order,
                // and have to change together with it. They hold no colon form to cut a name from,
                // so they are written out.
                expected[0].insert(expected[0].end(),
                                   {"R1 (Ω)", "R2 (Ω)", "Uout s prúdom", "Chyba s prúdom %"});
                for (const QString& line : lines)
                    expected[0].push_back(split(line, true));
            }
            for (const QString& cell : CircuitCellTexts(pair, *circuit))
                expected[row].push_back(cell);
            for (const QString& line : lines)
                expected[row].push_back(split(line, false));
        }
    }

    // The format goes before the row's own arguments because some rows contain "--", after which
    // "--format" would be read as a voltage.
    Finished RunWith(const char* format) const
    {
        QStringList arguments{QStringLiteral("--format"), QString::fromLatin1(format)};
        for (const char* argument : GetParam().arguments)
            arguments << QString::fromUtf8(argument);
        return RunProgram(arguments);
    }

    // Kept as SetUp left it, after the last press; the JSON test reads the stored voltages, the
    // shift and the pairs from it.
    Calculation calc;
    // The table as texts, row 0 being the header. With circuit settings the rows are longer than
    // the grid's own columns, which is why the JSON test compares only the first kColumns of them
    // with "cells".
    Cells expected;
    QByteArray expectedErr;  // a fault of the search, with the presses going on
};

// Columns start where the header's texts start; every row keeps to them.
Cells ReadAligned(const QByteArray& out)
{
    // The last line break leaves an empty string at the end of this list, which the loop below
    // passes over.
    const QStringList lines = QString::fromUtf8(out).split(u'\n');
    std::vector<qsizetype> starts{0};
    // A column starts after two or more spaces, so a header such as "Chyba %" with a single space
    // stays one column. Only the header decides; the other rows are cut at the same places
    // whatever they contain.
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
            // The last column takes the rest of the line and is not trimmed below, so spaces left
            // at the end of a line show up as a difference. The other cells lose the padding that
            // filled their column.
            const QString cell = line.mid(starts[column], end - starts[column]);
            // The character before a column must be a space in every row. A cell too wide for its
            // column would fill that place and run into its neighbour.
            EXPECT_TRUE(column == 0 || line.at(starts[column] - 1) == u' ') << line.toStdString();
            cells.back().push_back(column + 1 < starts.size() ? cell.trimmed() : cell);
        }
    }
    // Two spaces after the widest cell of a column, counted in characters.
    for (std::size_t column = 0; column + 1 < starts.size(); ++column) {
        // With a widest cell of five characters the next column has to start seven further on.
        // Wider gaps fail as well as narrower ones, so the columns are also as tight as they
        // should be.
        qsizetype widest = 0;
        for (const std::vector<QString>& row : cells)
            widest = std::max(widest, row[column].size());
        EXPECT_EQ(starts[column + 1] - starts[column], widest + 2) << "column " << column;
    }
    return cells;
}

// RFC 4180 fields: quoted ones may hold the comma, line breaks and doubled
// quotes; every record ends with a line break.
Cells ReadCsv(const QByteArray& out)
{
    // Goes through the text once with two pieces of state, the field being read and whether a
    // quote is open. An empty text gives no records, which the batch tests use for a request that
    // printed no table.
    Cells cells;
    const QString text = QString::fromUtf8(out);
    std::vector<QString> record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Asked before the branch for a single quote, which would otherwise take the pair as an
        // end and a new start and lose the character. The index moves past the second quote:
        // "a""b" in quotes reads as a"b.
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
            field += text[++i];
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            record.push_back(std::exchange(field, QString()));
        else if (c == u'\n' && !quoted) {
            // Ends the field and the record together; exchange hands both over and leaves empty
            // ones for what follows. A line break inside quotes does not come here and stays part
            // of its field.
            record.push_back(std::exchange(field, QString()));
            cells.push_back(std::exchange(record, {}));
        } else
            field += c;
    }
    EXPECT_FALSE(quoted);
    // After the final line break nothing may be left over. A last record without one would remain
    // in field or record and would be missing from the result.
    EXPECT_TRUE(field.isEmpty() && record.empty()) << "no line break at the end";
    return cells;
}

// Reads the columns back by position, so this one comparison covers the cells, their order and the
// number of rows; ReadAligned adds its own checks of the spacing.
TEST_P(TableTest, TextHoldsTheGridsCellsInAlignedColumns)
{
    const Finished run = RunWith("text");
    EXPECT_EQ(run.exitCode, 0);
    // The whole of standard error is compared: it is empty unless the search itself met a fault or
    // ended with a message.
    EXPECT_EQ(run.err, expectedErr);
    EXPECT_EQ(ReadAligned(run.out), expected);
}

// Nothing is trimmed on the way here, so padding that slipped into a CSV cell or a header would
// fail.
TEST_P(TableTest, CsvHoldsTheGridsCells)
{
    const Finished run = RunWith("csv");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, expectedErr);
    EXPECT_EQ(ReadCsv(run.out), expected);
}

// Three things are compared for each row: the cell texts with the grid, the plain numbers with the
// values behind it, and the resistors with values worked out anew from the series entry and the
// shift.
TEST_P(TableTest, JsonHoldsTheCellsAndTheNumbersBehindThem)
{
    const Finished run = RunWith("json");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, expectedErr);
    QJsonParseError error;
    // A document that does not parse gives an empty object, so the assertion on the parser's error
    // comes before the first key is read.
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    const TableCase& c = GetParam();
    // Searched in the raw bytes, since a parser would read "1e+05" and "100000" as the same number
    // and the spelling would go unchecked.
    for (const char* text : c.jsonTexts)
        EXPECT_TRUE(run.out.contains(text)) << text;
    EXPECT_EQ(json[u"circuit"].toString(), c.resistive == kResistive ? u"resistive" : u"feedback");
    EXPECT_EQ(json[u"series"].toString(), QString::fromLatin1(Describe(c.series).name));
    EXPECT_EQ(json[u"uin"][u"typed"].toString(), QString::fromUtf8(c.uin));
    EXPECT_EQ(json[u"uout"][u"typed"].toString(), QString::fromUtf8(c.uout));
    // The stored voltages are singles widened to double: "1e-4" is held as 9.999999747378752e-05,
    // not as the number typed. Because 0 and -0 compare equal here, the sign of a negative zero is
    // checked by the row's jsonTexts instead.
    EXPECT_EQ(json[u"uin"][u"stored"].toDouble(), calc.StoredUin());
    EXPECT_EQ(json[u"uout"][u"stored"].toDouble(), calc.StoredUout());
    // The text is that of the stored number, formed with the separator that the first pair keeps,
    // while "typed" above gives back the input.
    EXPECT_EQ(json[u"uin"][u"text"].toString().toStdString(),
              GeneralText(calc.StoredUin(), calc.sheet().Pair(1)->separator));
    // The kept shift and the shown one are separate keys, as they can differ once a press has
    // faulted or the search has moved on; the refill below uses the distance between them.
    EXPECT_EQ(json[u"ratioShift"].toInt(), calc.KeptShift());
    // The shown shift is the one whose fill gives the rows shown.
    // Pressed on to the step past it and back, so that the last fill is the shown shift's.
    Calculation refill = calc;
    // The presses from the kept shift to one past the shown one. With both at 4 this is 1: one
    // press down to 5, then the last press up to 4. With 4 kept and 2 shown it is -1: up to 3,
    // then up to 2.
    const int pastShown = json[u"shownShift"].toInt() + 1 - refill.KeptShift();
    for (int press = 0; press < std::abs(pastShown); ++press)
        refill.Press(pastShown < 0 ? Step::Up : Step::Down);
    // Always pressed, even when the distance above is 0, so that the table is filled at least once
    // for the shown shift. Without it the copy could still hold the rows it was copied with, and
    // the comparison would prove nothing.
    refill.Press(Step::Up);
    for (int row = 0; row < calc.sheet().RowCount(); ++row)
        EXPECT_TRUE(RowTextsOf(refill.sheet(), row) == RowTextsOf(calc.sheet(), row))
            << "shownShift " << json[u"shownShift"].toInt() << ", row " << row;
    EXPECT_EQ(json[u"steps"].toInt(), c.steps);

    // The key must be absent, not empty, when no setting was given.
    EXPECT_EQ(json.contains(u"settings"), c.settings.Any());
    const QJsonArray header = json[u"header"].toArray();
    ASSERT_EQ(header.size(), ResultSheet::kColumns);
    // The JSON header names the grid's columns only. The circuit's columns, which "expected" also
    // has when settings were given, appear in JSON as keys of each row.
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        EXPECT_EQ(header[column].toString(), expected[0][column]);
    const QJsonArray rows = json[u"rows"].toArray();
    ASSERT_EQ(rows.size(), calc.sheet().RowCount() - 1);
    for (int row = 1; row < calc.sheet().RowCount(); ++row) {
        SCOPED_TRACE(row);
        // The JSON array has no header in it, hence the offset of one against the sheet.
        const QJsonObject got = rows[row - 1].toObject();
        const PairRow& pair = *calc.sheet().Pair(row);
        const QJsonArray cells = got[u"cells"].toArray();
        ASSERT_EQ(cells.size(), ResultSheet::kColumns);
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            EXPECT_EQ(cells[column].toString(), expected[row][column]);
        // R1 in ohms as the series holds it: the entry times the power of ten
        // of its place in the series, the text's where it shows one, not the
        // text's own digits; the same where the decade has run out to zero.
        QString r1Text = expected[row][0];
        const double shown = r1Text.replace(u',', u'.').toDouble();
        // How many series entries this row's R1 lies above the first R2, negative when below. For
        // 12 V to 5 V in E24 the first row is 15 over 10, four entries up in 10, 11, 12, 13, 15.
        const int entries = json[u"shownShift"].toInt() + row - 1;  // from the first R2's
        const int size = Describe(c.series).size;
        // Division rounded down, which C++ does not do for negative numbers. In E24, 30 entries
        // give power 1, -1 gives -(24 / 24) = -1, -24 gives -(47 / 24) = -1 and -25 gives -(48 /
        // 24) = -2.
        const int power = entries >= 0 ? entries / size : -((size - 1 - entries) / size);
        if (shown != 0) {
            // A second way to the same power, from the digits shown: 9,1 with entry 91 gives
            // log10(0,1) = -1. It is rounded because the shown text has few digits, and left out
            // for 0, which has no logarithm.
            EXPECT_EQ(power, static_cast<int>(std::lround(std::log10(shown / pair.r1Entry))));
        }
        // strtod, not stod: a value below the doubles is 0, not an exception.
        const std::string nominal = std::to_string(pair.r1Entry) + "e" + std::to_string(power);
        // The entry and the power are joined as text, "91e-1" for 9,1, and read once. That gives
        // the double nearest to the nominal value, where multiplying by powers of ten could round
        // more than once.
        EXPECT_EQ(got[u"r1"].toDouble(), std::strtod(nominal.c_str(), nullptr));
        // Numbers, not null: 0 is a number too (null would read back as 0).
        for (const char16_t* number : {u"r1", u"r2", u"uout", u"error"})
            EXPECT_TRUE(got[QStringView(number)].isDouble()) << QStringView(number).toString().toStdString();
        // R2 is the series entry as an integer, without a decade; the value in ohms is a key of
        // its own further down.
        EXPECT_EQ(got[u"r2"].toInt(), pair.r2);
        // Compared exactly: the single behind the cell has to survive being written as a decimal
        // text and read back.
        EXPECT_EQ(got[u"uout"].toDouble(), pair.uout);
        EXPECT_EQ(got[u"error"].toDouble(), pair.error);
        // With the settings, the circuit's numbers: the parts nominal, R2 the
        // series' value at its decade, R1 as many entries further as "r1"
        // says; the others as stored, each band's ends over its corners.
        const CircuitRow* circuit = calc.CircuitNumbers(row);
        // Tied to the settings both ways: the key must be there with them and must not be there
        // without them.
        EXPECT_EQ(got.contains(u"r1Ohms"), c.settings.Any());
        // Without settings the calculation has no circuit numbers for the row, and the checks
        // below have nothing to compare with.
        if (!circuit)
            continue;
        const int digits = Describe(c.series).digits;
        // From the size of an entry to the wanted decade. E24 entries have two digits, so 100 ohms
        // gives 2 - 1 = 1 and the entry 10 becomes 10e1. E192 entries have three: at 1 ohm it is 0
        // - 2 = -2, and 100e-2 is 1. With only a tolerance the shift is 0.
        const int shift = c.settings.r2DecadeExponent.value_or(digits - 1) - (digits - 1);
        const std::string r2Nominal = std::to_string(pair.r2) + "e" + std::to_string(shift);
        EXPECT_EQ(got[u"r2Ohms"].toDouble(), std::strtod(r2Nominal.c_str(), nullptr));
        // R1 carries its own power on top of the common shift. Both go into one exponent before
        // the text is read, so 30 at a decade of 100 ohms is "30e1", or 300.
        const std::string r1Nominal = std::to_string(pair.r1Entry) + "e" + std::to_string(power + shift);
        EXPECT_EQ(got[u"r1Ohms"].toDouble(), std::strtod(r1Nominal.c_str(), nullptr));
        EXPECT_EQ(got[u"uoutWithCurrent"].toDouble(), circuit->uout);
        EXPECT_EQ(got[u"errorWithCurrent"].toDouble(), circuit->error);
        EXPECT_EQ(got[u"dividerCurrent"].toDouble(), circuit->dividerCurrent);
        // The list of part tolerances depends on the series, and "bands" has to follow it in
        // length and in order.
        const std::vector<double> percents = BandPercents(c.series);
        const QJsonArray bands = got[u"bands"].toArray();
        ASSERT_EQ(bands.size(), static_cast<qsizetype>(percents.size()));
        for (std::size_t band = 0; band < percents.size(); ++band) {
            // The library gives the ends from the pair and its circuit numbers; the per cent goes
            // in as a single. WorkedTest checks corners of this kind against numbers that do not
            // come from the library.
            const UoutSpread spread = CornerSpread(pair, *circuit, static_cast<float>(percents[band]));
            // From here to the end of this inner loop, "got" is the band's object and hides the
            // row's object of the same name.
            const QJsonValue got = bands[static_cast<qsizetype>(band)];
            EXPECT_EQ(got[u"percent"].toDouble(), percents[band]);
            EXPECT_EQ(got[u"uoutMin"].toDouble(), spread.low);
            EXPECT_EQ(got[u"uoutMax"].toDouble(), spread.high);
        }
    }
}

// The function makes the test's name from the row's, so that a failure and a filter name the case
// instead of its index.
INSTANTIATE_TEST_SUITE_P(Requests, TableTest, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the circuit's numbers, worked by hand -----------------------------------

struct WorkedCase {
    // Several rows repeat one request and look at different keys, so the name tells what is
    // checked, not what is asked.
    const char* name;
    std::vector<const char*> arguments;
    // The two texts as the grid shows them, which pick out one row: "11" and "10" are 1100 and
    // 1000 ohms at a decade of 1k.
    const char *r1, *r2;  // the row's cells
    const char* key;  // of the row's object, "bands" with the band's index and key
    double value;  // worked from the formulas, exact to the digits written
};
// Keeps the output of a failure to the row's name, as for the other tables.
void PrintTo(const WorkedCase& c, std::ostream* out) { *out << c.name; }

// Resistive, a load drawing I: Uout = (Uin R2 - I R1 R2) / (R1 + R2), the
// current through R1 (Uin + I R2) / (R1 + R2). Feedback, the pin's I through
// R1: Uout = Uref (R1 + R2) / R2 + I R1, through R2 Uref / R2. A corner
// takes each part at 100 -+ its per cent.
// clang-format off
const WorkedCase kWorkedCases[] = {
    // 1,1 k and 1 k loaded by 1 mA: (12 * 1000 - 0,001 * 1100 * 1000) / 2100 = 10900 / 2100.
    {"load_pulls_uout_down",      {"--dekada", "1k", "--prud", "1m", "12", "5"},        "11", "10", "uoutWithCurrent", 10900.0 / 2100},
    // 10900 / 2100 / 5 = 1,038095...: +3,8095 %.
    {"load_deviation",            {"--dekada", "1k", "--prud", "1m", "12", "5"},        "11", "10", "errorWithCurrent", 100 * (10900.0 / 10500 - 1)},
    // (12 + 0,001 * 1000) / 2100 = 13 / 2100 A through R1.
    {"load_current_through_r1",   {"--dekada", "1k", "--prud", "1m", "12", "5"},        "11", "10", "dividerCurrent", 13.0 / 2100},
    // The nominal parts: 11 and 10 at 100 ohm per unit.
    {"load_r1_in_ohms",           {"--dekada", "1k", "--prud", "1m", "12", "5"},        "11", "10", "r1Ohms", 1100},
    {"load_r2_in_ohms",           {"--dekada", "1k", "--prud", "1m", "12", "5"},        "11", "10", "r2Ohms", 1000},
    // The regulator, 300 and 100 ohms, 50 uA from the adjust pin:
    // 1,25 * 400 / 100 + 50e-6 * 300 = 5 + 0,015.
    {"adjust_pin_raises_uout",    {"-s", "--dekada", "100", "--prud", "50u", "1,25", "5"}, "30", "10", "uoutWithCurrent", 5.015},
    // 1,25 / 100 = 12,5 mA through R2, what a minimum load asks for.
    {"adjust_pin_current_in_r2",  {"-s", "--dekada", "100", "--prud", "50u", "1,25", "5"}, "30", "10", "dividerCurrent", 0.0125},
    // A feedback pin whose 2 uA flow out: 1,25 * 82 / 20 - 2e-6 * 62000 = 5,125 - 0,124.
    {"pin_current_lowers_uout",   {"-s", "--dekada", "10k", "--prud", "-2u", "1,25", "5"}, "62", "20", "uoutWithCurrent", 5.001},
    {"pin_current_deviation",     {"-s", "--dekada", "10k", "--prud", "-2u", "1,25", "5"}, "62", "20", "errorWithCurrent", 0.02},
    {"pin_current_in_r2_ohms",    {"-s", "--dekada", "10k", "--prud", "-2u", "1,25", "5"}, "62", "20", "r2Ohms", 20000},
    // The reference at 1,25 +- 1 %, the parts +- 1 %: highest with R1 high
    // and R2 low, 1,2625 * (303 + 99) / 99 + 50e-6 * 303 = 507,525 / 99 + 0,01515.
    {"regulator_corner_high",     {"-s", "--dekada", "100", "--prud", "50u", "--tolerancia", "1", "1,25", "5"}, "30", "10",
     "bands 0 uoutMax", 507.525 / 99 + 0.01515},
    // Lowest: 1,2375 * (297 + 101) / 101 + 50e-6 * 297 = 492,525 / 101 + 0,01485.
    {"regulator_corner_low",      {"-s", "--dekada", "100", "--prud", "50u", "--tolerancia", "1", "1,25", "5"}, "30", "10",
     "bands 0 uoutMin", 492.525 / 101 + 0.01485},
    // The loaded divider with Uin +- 1 % and the parts +- 5 %: lowest with
    // Uin and R2 low, R1 high, (11,88 * 950 - 0,001 * 1155 * 950) / 2105.
    {"loaded_corner_low",         {"--dekada", "1k", "--prud", "1m", "--tolerancia", "1", "12", "5"}, "11", "10",
     "bands 1 uoutMin", 10188.75 / 2105},
    // Highest: (12,12 * 1050 - 0,001 * 1045 * 1050) / 2095.
    {"loaded_corner_high",        {"--dekada", "1k", "--prud", "1m", "--tolerancia", "1", "12", "5"}, "11", "10",
     "bands 1 uoutMax", 11628.75 / 2095},
};
// clang-format on

class WorkedTest : public ::testing::TestWithParam<WorkedCase> {};

// Here the expected values do not come from the calculation library, unlike in TableTest. An error
// in a formula that the program and the library share would pass there and fail here.
TEST_P(WorkedTest, JsonHoldsTheNumberWorkedByHand)
{
    const WorkedCase& c = GetParam();
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("json")};
    for (const char* argument : c.arguments)
        arguments << QString::fromUtf8(argument);
    const Finished run = RunProgram(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    std::optional<QJsonObject> found;
    // Looks through the rows by the texts of R1 and R2, so a case does not depend on where its
    // pair stands in the table.
    for (const QJsonValue& row : QJsonDocument::fromJson(run.out).object()[u"rows"].toArray()) {
        const QJsonArray cells = row[u"cells"].toArray();
        if (cells[0].toString() == QString::fromLatin1(c.r1)
            && cells[1].toString() == QString::fromLatin1(c.r2))
            found = row.toObject();
    }
    // A pair that the table does not hold stops the test here, before the empty optional is used.
    ASSERT_TRUE(found) << c.r1 << " " << c.r2;
    // One word is a key of the row itself. "bands 0 uoutMax" has three parts: the array, the index
    // 0 in it, and the key of the band found there.
    const QStringList key = QString::fromLatin1(c.key).split(u' ');
    const QJsonValue value = key.size() == 1 ? (*found)[key[0]]
                                             : (*found)[key[0]].toArray()[key[1].toInt()][key[2]];
    ASSERT_TRUE(value.isDouble()) << c.key;
    // Worked in extended precision and stored as a single: within its
    // rounding; a deviation within what Uout's rounding moves it, a step of
    // a single near 5 V (2^-21 V) being 1e-5 per cent of it.
    const double within = key[0] == u"errorWithCurrent" ? 1e-5 : std::abs(c.value) * 1e-6;
    // For 5,015 V the allowance is about 5e-6 V. The deviation has a fixed one instead, as a
    // relative one would shrink with a small deviation such as 0,02 per cent while the rounding of
    // Uout stays the same.
    EXPECT_NEAR(value.toDouble(), c.value, within) << c.key;
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedTest, ::testing::ValuesIn(kWorkedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- failures ----------------------------------------------------------------

struct FailureCase {
    // One request that must end without a table. Exactly one of message and fault is filled in,
    // and the test takes the fault without a check when there is no message.
    const char* name;
    std::vector<const char*> arguments;
    // Kept as a number in each row rather than worked out from the message or the fault, so that a
    // changed mapping is noticed.
    int exitCode;
    std::optional<Message> message;  // else the fault
    std::optional<Fault> fault;
    // Appended to the window's text before the final line break. It may begin with a line break of
    // its own, when a fault of the search is followed by one of a press.
    const char* presses = "";  // after the fault's text: the presses that faulted, or the next line
    const char* pressesEnglish = "";  // the same in English
};
// Without this the optional fields and pointers of the row would be printed as bytes.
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
    // The presses go on after the first that faults; the last one faulted too.
    {"fault_while_stepping",      {"12", "5", "--krok", "10000"},   10, {}, Fault::Overflow, " (stlačenia 909 až 10000)",
     " (presses 909 to 10000)"},
    // Voltages keep their order, a negative one first too.
    {"negative_input_before_output", {"-5", "12"},                  5,  Message::ResistiveRelation, {}},
    // A lone minus is a voltage, in its place among the voltages.
    {"dash_as_output_voltage",    {"12", "-"},                      4,  Message::OutputVoltage,     {}},
    // A fault in the first pass leaves the window without stepping buttons.
    {"fault_in_first_pass_no_presses", {"-k", "2", "12", "0"},      8,  {}, Fault::DivisionByZero},
    // A fault in a later pass: the one press goes on, and faults too.
    {"press_faults_after_a_later_pass", {"-s", "-k", "1", "0", "5"}, 10, {}, Fault::Overflow,
     "\nFloating point overflow. (stlačenie 1)", "\nFloating point overflow. (press 1)"},
};
// clang-format on

class FailureTest : public ::testing::TestWithParam<FailureCase> {};

// Nothing may reach standard output, even when earlier presses of the same request had filled
// tables: with 10000 presses the first 908 went well and still no table is printed.
TEST_P(FailureTest, WritesTheWindowsTextToStandardErrorAndNoTable)
{
    const FailureCase& c = GetParam();
    QStringList arguments;
    for (const char* argument : c.arguments)
        arguments << QString::fromUtf8(argument);
    // In Slovak and in English, the window's text as the window shows it then.
    for (const Language language : {Language::Slovak, Language::English}) {
        const bool english = language == Language::English;
        SCOPED_TRACE(english ? "English" : "Slovak");
        // LANG stays Slovak in both rounds and only LANGUAGE is added, so it is the language of
        // the messages that changes and not the regional settings.
        QStringList env{QStringLiteral("LANG=sk_SK.UTF-8")};
        if (english)
            env << QStringLiteral("LANGUAGE=en");
        const Finished run = RunProgram(arguments, env);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, QByteArray());
        // Chooses the language of this process too, as the expected text is built here by the same
        // functions that the window uses.
        UseLanguage(language);
        const QString shown = c.message ? MessageBoxText(MessageText(*c.message))
                                        : ErrorBoxText(FaultText(*c.fault));
        // Set back at once. TableTest::SetUp builds its message texts without choosing a language
        // first, and would expect English ones if this were left as it was.
        UseLanguage(Language::Slovak);
        // Compared as a whole, so an extra line or a second message fails too.
        EXPECT_EQ(QString::fromUtf8(run.err),
                  shown + QString::fromUtf8(english ? c.pressesEnglish : c.presses) + u'\n');
        EXPECT_FALSE(run.err.contains('\r'));
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, FailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- batches -----------------------------------------------------------------

struct BatchCase {
    // One line of a batch, together with the command line that must give the same result. The
    // position in the table matters: index + 1 is the line's number in the results, so a row put
    // in the middle renumbers those after it.
    const char* name;
    const char* line;
    std::vector<const char*> alone;  // the same request as a command line; empty for a refused line
    // -1 marks a blank line, which gets no result at all; 2 is a line refused before any
    // calculation; the others are the codes of the request run alone.
    int exitCode;
    const char* refusal;  // the message of a refused line, after "Vantimo: riadok N: "
    const char* refusalEnglish = "";  // the same in English, after "Vantimo: line N: "
};

// clang-format off
const BatchCase kBatchCases[] = {
    {"resistive",               "o 12 5",                     {"12", "5"},                           0, ""},
    {"feedback_with_presses",   "s 1,25 5 -2",                {"-s", "1,25", "5", "-k", "-2"},       0, ""},
    {"long_names_and_tabs",     "  odporovy\t5   3,3 ",       {"5", "3,3"},                          0, ""},
    {"feedback_long_plus_sign", "spatnovazbovy 1,25 3,3 +3",  {"-s", "1,25", "3,3", "-k", "3"},      0, ""},
    {"negative_voltages",       "o -5 -5 -2",                 {"-k", "-2", "--", "-5", "-5"},        0, ""},
    {"line_ended_by_cr",        "o 12.5 3.3\r",               {"12.5", "3.3"},                       0, ""},
    {"blank_line_skipped",      " \t ",                       {},                                    -1, ""},
    {"refused_voltage",         "o 12x 5",                    {"12x", "5"},                          3, ""},
    {"relation_refused",        "o 3 5",                      {"3", "5"},                            5, ""},
    {"search_fault",            "o 12 0",                     {"12", "0"},                           8, ""},
    {"presses_that_fault",      "o 12 5 10000",               {"12", "5", "-k", "10000"},            10, ""},
    // The search faults in a later pass; the presses go on, one that faults too.
    {"one_press_after_a_fault", "s 0 5 -1",                   {"-s", "-k", "-1", "0", "5"},          0, ""},
    {"two_faults_said",         "s 0 5 1",                    {"-s", "-k", "1", "0", "5"},           10, ""},
    {"quote_in_a_voltage",      "o 1\"2 5",                   {"1\"2", "5"},                         3, ""},
    {"quotes_in_a_voltage",     "o 1\"2\" 5",                 {"1\"2\"", "5"},                       3, ""},
    {"backslash_in_a_voltage",  "o 1\\2 5",                   {"1\\2", "5"},                         3, ""},
    {"control_in_a_voltage",    "o 12\x1f 5",                 {"12\x1f", "5"},                        3, ""},
    {"control_bytes_only",      "\x01\x02\x1b\x1f",             {},  2, "riadok chce OBVOD UIN UOUT a nanajvýš počet stlačení.",
     "a line wants CIRCUIT UIN UOUT and at most a number of presses."},
    {"unknown_circuit",         "x 12 5",                     {},  2, "obvod je o (odporový) alebo s (spätnoväzbový).",
     "the circuit is r (resistive) or f (feedback)."},
    {"circuit_as_option",       "-s 1,25 5",                  {},  2, "obvod je o (odporový) alebo s (spätnoväzbový).",
     "the circuit is r (resistive) or f (feedback)."},
    {"one_voltage",             "o 12",                       {},  2, "riadok chce OBVOD UIN UOUT a nanajvýš počet stlačení.",
     "a line wants CIRCUIT UIN UOUT and at most a number of presses."},
    {"five_fields",             "o 12 5 1 2",                 {},  2, "riadok chce OBVOD UIN UOUT a nanajvýš počet stlačení.",
     "a line wants CIRCUIT UIN UOUT and at most a number of presses."},
    {"presses_not_a_number",    "s 1,25 5 dva",               {},  2, "počet stlačení chce celé číslo od -10000 do 10000.",
     "the number of presses wants a whole number from -10000 to 10000."},
    {"presses_too_many",        "o 12 5 -10001",              {},  2, "počet stlačení chce celé číslo od -10000 do 10000.",
     "the number of presses wants a whole number from -10000 to 10000."},
    // Good lines after refused ones: the batch still ends with 12. The
    // circuit's words with their accents and in English.
    {"resistive_accented",      "odporový 12 5 1",            {"12", "5", "-k", "1"},                0, ""},
    {"feedback_accented",       "spätnoväzbový 1,25 5",       {"-s", "1,25", "5"},                   0, ""},
    {"resistive_english_letter", "r 5 3,3",                   {"5", "3,3"},                          0, ""},
    {"resistive_english",       "resistive 12 5 -1",          {"12", "5", "-k", "-1"},               0, ""},
    {"feedback_english_letter", "f 1,25 3,3",                 {"-s", "1,25", "3,3"},                 0, ""},
    {"feedback_english",        "feedback 1,25 5 2",          {"-s", "1,25", "5", "-k", "2"},        0, ""},
    {"circuit_in_capitals",     "O 12 5",                     {},  2, "obvod je o (odporový) alebo s (spätnoväzbový).",
     "the circuit is r (resistive) or f (feedback)."},
    // The circuit's settings after the presses, the keys in English or Slovak.
    {"settings_after_presses",  "o 12 5 0 decade=1k current=50u", {"--dekada", "1k", "--prud", "50u", "12", "5"}, 0, ""},
    {"slovak_settings_no_presses", "s 1,25 5 dekada=100 prud=50u tolerancia=1",
     {"-s", "--decade", "100", "--current", "50u", "--tolerance", "1", "1,25", "5"},                     0, ""},
    {"accented_key_any_order",  "o 12 5 -1 prúd=-1m dekada=10",   {"-k", "-1", "--prud", "-1m", "--dekada", "10", "12", "5"}, 0, ""},
    {"tolerance_alone",         "f 1,25 3,3 tolerance=0,5",   {"-s", "--tolerancia", "0,5", "1,25", "3,3"}, 0, ""},
    {"settings_and_a_fault",    "o 12 0 decade=1k",           {"--dekada", "1k", "12", "0"},         8, ""},
    {"setting_before_presses",  "o 12 5 decade=1k 2",         {},  2, "počet stlačení patrí pred nastavenia.",
     "the number of presses goes before the settings."},
    {"unknown_setting",         "o 12 5 ohms=1k",             {},  2,
     "nastavenie je dekada=, prud= alebo tolerancia= (po anglicky decade=, current=, tolerance=).",
     "a setting is decade=, current= or tolerance= (in Slovak dekada=, prud=, tolerancia=)."},
    {"setting_given_twice",     "o 12 5 decade=1k dekada=10k", {}, 2, "dekada= je v riadku dvakrát.",
     "decade= is given twice in the line."},
    {"current_without_decade",  "o 12 5 current=1m",          {},  2,
     "prud= sa dá zadať len spolu s dekada=: prúd potrebuje odpory v ohmoch.",
     "current= needs decade= as well: a current needs the resistors in ohms."},
    {"decade_not_a_power",      "o 12 5 decade=3k",           {},  2, "dekada= chce 1, 10, 100, 1k, 10k, 100k alebo 1M (ohmov).",
     "decade= wants 1, 10, 100, 1k, 10k, 100k or 1M (ohms)."},
    {"decade_empty",            "o 12 5 dekada=",             {},  2, "dekada= chce 1, 10, 100, 1k, 10k, 100k alebo 1M (ohmov).",
     "decade= wants 1, 10, 100, 1k, 10k, 100k or 1M (ohms)."},
    {"current_not_a_number",    "o 12 5 decade=1k current=5mA", {}, 2,
     "prud= chce prúd v ampéroch, napríklad 50u, -10n alebo 0,1m (predpony p, n, u, µ a m).",
     "current= wants a current in amperes, such as 50u, -10n or 0.1m (prefixes p, n, u, µ and m)."},
    {"current_too_large",       "o 12 5 decade=1 current=1e39", {}, 2,
     "prud= chce prúd, ktorý sa zmestí do čísla s jednoduchou presnosťou.",
     "current= wants a current that fits a single-precision number."},
    {"tolerance_not_a_number",  "f 1,25 5 tolerance=1%",      {},  2, "tolerancia= chce percentá ako číslo, napríklad 1 alebo 0,5.",
     "tolerance= wants per cent as a number, such as 1 or 0.5."},
    {"tolerance_a_hundred",     "f 1,25 5 tolerancia=100",    {},  2, "tolerancia= chce aspoň 0 a menej ako 100 percent.",
     "tolerance= wants at least 0 and less than 100 per cent."},
};
// clang-format on

QString LineText(const BatchCase& c) { return QString::fromUtf8(c.line).remove(u'\r'); }

// Each case gives one line, the blank one too, so that the numbering follows the table. With
// tablesOnly the lines that fail and the blank one are left out, and a line's number no longer
// tells its case.
std::string BatchInput(bool tablesOnly)
{
    std::string input;
    for (const BatchCase& c : kBatchCases)
        if (!tablesOnly || c.exitCode == 0)
            input += std::string(c.line) + "\n";
    return input;
}

Finished RunAlone(const BatchCase& c, const char* format,
                  const QStringList& env = {QStringLiteral("LANG=sk_SK.UTF-8")})
{
    // The format goes first, because some requests hold "--" and everything after that is a
    // voltage. The case must have a command line of its own; the callers deal with blank and
    // refused lines before they come here.
    QStringList arguments{QStringLiteral("-f"), QString::fromLatin1(format)};
    for (const char* argument : c.alone)
        arguments << QString::fromUtf8(argument);
    return RunProgram(arguments, env);
}

// A batch result's messages as a run alone writes them to standard error.
QByteArray AsWritten(const QStringList& messages)
{
    // An empty list is no output at all, not an empty line. Several messages stand one per line,
    // as when a fault of the search is followed by one of a press.
    return messages.isEmpty() ? QByteArray() : (messages.join(u'\n') + u'\n').toUtf8();
}

// In Slovak and in English: the messages in the language, the keys the same.
class BatchLanguageTest : public ::testing::TestWithParam<Language> {};

// The lines are given to the program once as a batch and then one by one as command lines, and the
// two must agree in exit code, messages and table. Both sides run in the same language, so English
// messages are compared with English ones.
TEST_P(BatchLanguageTest, EveryLineGivesWhatItsRequestGivesAloneInJsonLines)
{
    const bool english = GetParam() == Language::English;
    QStringList env{QStringLiteral("LANG=sk_SK.UTF-8")};
    if (english)
        env << QStringLiteral("LANGUAGE=en");
    const Finished run = RunInvocation({{"--format", "json", "--davka", "-"}, env, BatchInput(false)});
    // 12 says that at least one line failed; which one and why stands in the results, so standard
    // error stays empty.
    EXPECT_EQ(run.exitCode, 12);
    EXPECT_EQ(run.err, QByteArray());
    const QList<QByteArray> lines = run.out.split('\n');
    // Counts results, while index counts lines of the input. They part at the blank line, which
    // has a number but no result.
    qsizetype result = 0;
    for (std::size_t index = 0; index < std::size(kBatchCases); ++index) {
        const BatchCase& c = kBatchCases[index];
        SCOPED_TRACE(c.name);
        if (c.exitCode < 0)
            continue;
        // Checked before the list is indexed: a missing result ends the test here instead of
        // reading past the end.
        ASSERT_LT(result, lines.size());
        QJsonParseError error;
        const QJsonObject got = QJsonDocument::fromJson(lines[result++], &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        // The number of the line in the input, counting the blank ones.
        EXPECT_EQ(got[u"line"].toInt(), static_cast<int>(index) + 1);
        EXPECT_EQ(got[u"request"].toString(), LineText(c));
        // Escaped where JSON wants it and nowhere else: no control byte in
        // the line, and the request as the escapes write it.
        const QByteArray& raw = lines[result - 1];
        EXPECT_TRUE(std::none_of(raw.begin(), raw.end(),
                                 [](char b) { return static_cast<unsigned char>(b) < 0x20; }));
        QByteArray escaped;
        // Goes over the UTF-8 bytes. The cast to unsigned matters where char is signed: a byte of
        // an accented letter would count as negative, below 0x20, and be expected as an escape.
        for (const char b : LineText(c).toUtf8()) {
            if (b == '"' || b == '\\')
                escaped += '\\';
            if (static_cast<unsigned char>(b) < 0x20)
                escaped += QStringLiteral("\\u%1").arg(static_cast<int>(b), 4, 16, QChar(u'0')).toLatin1();
            else
                escaped += b;
        }
        // Looked for in the raw line, because the parsed text above would be the same however the
        // characters had been escaped.
        EXPECT_TRUE(raw.contains("\"request\": \"" + escaped + '"')) << raw.left(80).toStdString();
        EXPECT_EQ(got[u"exitCode"].toInt(), c.exitCode);
        QStringList messages;
        for (const QJsonValue& message : got[u"messages"].toArray())
            messages << message.toString();
        // A refused line has no command line to compare with. Its one message carries the line's
        // number, and there must be no table.
        if (c.alone.empty()) {
            EXPECT_EQ(messages,
                      QStringList{(english ? QStringLiteral("Vantimo: line %1: %2")
                                           : QStringLiteral("Vantimo: riadok %1: %2"))
                                      .arg(index + 1)
                                      .arg(QString::fromUtf8(english ? c.refusalEnglish : c.refusal))});
            EXPECT_FALSE(got.contains(u"rows"));
            continue;
        }
        // Run in the same environment as the batch, so the texts can be compared byte for byte.
        const Finished alone = RunAlone(c, "json", env);
        EXPECT_EQ(alone.exitCode, c.exitCode);
        EXPECT_EQ(AsWritten(messages).toStdString(), alone.err.toStdString());
        const QJsonObject table = QJsonDocument::fromJson(alone.out).object();
        // A failed request prints nothing on standard output, which parses to an empty object; the
        // batch result must then lack the table as well.
        EXPECT_EQ(got.contains(u"rows"), !table.isEmpty());
        // Goes through the keys of the run alone, so the batch result may have more of them, such
        // as "line", "request", "exitCode" and "messages", but none missing or different.
        for (auto field = table.begin(); field != table.end(); ++field)
            EXPECT_EQ(got[field.key()], field.value()) << field.key().toStdString();
    }
    // The part after the final line break is empty and is the one taken off here. A result too
    // many would make the list longer.
    EXPECT_EQ(result, lines.size() - 1);  // and the last line break
    EXPECT_TRUE(run.out.endsWith('\n'));
}

INSTANTIATE_TEST_SUITE_P(Languages, BatchLanguageTest, ::testing::Values(Language::Slovak, Language::English),
                         [](const auto& info) {
                             // The parameter is an enum without a name to show, so the test's name
                             // is written out for each of the two.
                             return std::string(info.param == Language::English ? "English" : "Slovak");
                         });

TEST(Batch, TextPutsEachResultUnderItsRequestAndReadsAFile)
{
    // A file name is bytes on Unix, UTF-8 or not.
    QTemporaryDir dir;
    // Held as bytes in a std::string and opened with fopen, since a QString cannot carry bytes
    // that are not valid UTF-8 unchanged. 0xff never occurs in UTF-8, and 0xc3 at the end lacks
    // the byte that should follow it.
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/requests \xff\xc3";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(file);
    const std::string input = BatchInput(false);
    std::fwrite(input.data(), 1, input.size(), file);
    std::fclose(file);
    // Standard input is left empty, so the results can only have come from the named file.
    const Finished run = RunInvocation({{"-d", path}, {QStringLiteral("LANG=sk_SK.UTF-8")}, ""});
    EXPECT_EQ(run.exitCode, 12);
    // The expected output is put together from the runs alone and compared in one piece, so the
    // order of the results and the lines between them count too.
    QByteArray expected;
    for (std::size_t index = 0; index < std::size(kBatchCases); ++index) {
        const BatchCase& c = kBatchCases[index];
        if (c.exitCode < 0)
            continue;
        // The heading repeats the number and the request in front of whatever the request gives, a
        // table or a message.
        expected += QStringLiteral("riadok %1: %2\n").arg(index + 1).arg(LineText(c)).toUtf8();
        if (c.alone.empty()) {
            expected += QStringLiteral("Vantimo: riadok %1: %2\n")
                            .arg(index + 1)
                            .arg(QString::fromUtf8(c.refusal))
                            .toUtf8();
        } else {
            const Finished alone = RunAlone(c, "text");
            // The messages come before the table, although a run alone writes them to different
            // streams; in the batch both go to standard output.
            expected += alone.err + alone.out;
        }
        // An empty line closes each result, the last one too.
        expected += '\n';
    }
    EXPECT_EQ(run.out.toStdString(), expected.toStdString());
}

// Each record has five columns for the request, four for the cells and two for the result. A table
// of 24 pairs therefore repeats its request and its exit code 24 times.
TEST(Batch, CsvPutsTheRequestsColumnsBeforeTheCells)
{
    const Finished run = RunInvocation(
        {{"-f", "csv", "-d", "-"}, {QStringLiteral("LANG=sk_SK.UTF-8")}, BatchInput(false)});
    EXPECT_EQ(run.exitCode, 12);
    const Cells rows = ReadCsv(run.out);
    ASSERT_FALSE(rows.empty());
    // The names added for the batch are English in both languages, while the cells keep the names
    // that the grid has.
    EXPECT_EQ(rows[0], (std::vector<QString>{"line", "circuit", "uin", "uout", "steps", "R1", "R2", "Uout",
                                             "Chyba %", "exitCode", "messages"}));
    // The next record to compare; it runs on over the whole output while the loops go from request
    // to request. Record 0 is the header.
    std::size_t at = 1;
    for (std::size_t index = 0; index < std::size(kBatchCases); ++index) {
        const BatchCase& c = kBatchCases[index];
        SCOPED_TRACE(c.name);
        if (c.exitCode < 0)
            continue;
        // Takes the line apart by the rule that the batch follows: blanks and tabs separate, and
        // several in a row count as one.
        QStringList fields = LineText(c).replace(u'\t', u' ').split(u' ', Qt::SkipEmptyParts);
        std::vector<QString> request{QString::number(index + 1)};
        // The first four fields as they were typed; value() gives an empty text where the line has
        // fewer. The fourth goes under "steps" even when it is a setting, so the line with
        // dekada=100 right after its voltages expects that text there, and further fields are not
        // shown.
        for (int field = 0; field < 4; ++field)
            request.push_back(fields.value(field));
        // A refused line has no run of its own. The empty Finished leads to an empty table and so
        // to the one record below.
        const Finished alone = c.alone.empty() ? Finished{} : RunAlone(c, "csv");
        const Cells table = ReadCsv(alone.out);
        // The line break that ends standard error is not part of the field, but those between two
        // messages are; the CSV field is then a quoted one.
        const QString messages =
            c.alone.empty()
                ? QStringLiteral("Vantimo: riadok %1: %2").arg(index + 1).arg(QString::fromUtf8(c.refusal))
                : QString::fromUtf8(alone.err).chopped(alone.err.isEmpty() ? 0 : 1);
        // A request without a table still takes one record, so that its exit code and messages
        // have a place. Otherwise there is one for each pair, without the header.
        const std::size_t count = table.empty() ? 1 : table.size() - 1;
        for (std::size_t row = 0; row < count; ++row, ++at) {
            ASSERT_LT(at, rows.size());
            std::vector<QString> expected = request;
            // Only the grid's columns are taken, although a line with settings of its own has more
            // of them when run alone. The circuit's columns appear in a batch when the run itself
            // sets them, as the test further down expects.
            for (int column = 0; column < ResultSheet::kColumns; ++column)
                expected.push_back(table.empty() ? QString() : table[row + 1][column]);
            expected.push_back(QString::number(c.exitCode));
            expected.push_back(messages);
            EXPECT_EQ(rows[at], expected) << "row " << row;
        }
    }
    // Nothing may follow the last request's records.
    EXPECT_EQ(at, rows.size());
}

// A script that writes a request into a pipe and waits for its answer before
// the next one must get it then, not when the pipe closes.
TEST(Batch, AnswersEachLineOfAPipeAtOnce)
{
    // JSON and CSV only: in these the beginning of an answer tells which line it belongs to.
    for (const QString& format : {QStringLiteral("json"), QStringLiteral("csv")}) {
        SCOPED_TRACE(format.toStdString());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        // QProcess gives the program pipes for input and output. RunInvocation could not be used
        // here, since its input is a file that is complete before the program starts.
        process.start(QStringLiteral(VANTIMO_PROGRAM),
                      {QStringLiteral("-f"), format, QStringLiteral("-d"), QStringLiteral("-")});
        ASSERT_TRUE(process.waitForStarted(10000));
        // Collects output until it ends with a line break, or until 10 seconds pass without any.
        // An answer held back until the pipe closes would come out empty and fail the comparison.
        const auto answer = [&process] {
            QByteArray bytes;
            while (!bytes.endsWith('\n') && process.waitForReadyRead(10000))
                bytes += process.readAllStandardOutput();
            return bytes;
        };
        if (format == u"csv") {  // the header before any request
            EXPECT_TRUE(answer().startsWith("line,circuit,"));
        }
        // The second line has a single field and is refused; it needs its answer as promptly as a
        // good one. It is also the reason for exit code 12 at the end.
        for (const char* line : {"o 12 5\n", "x\n"}) {
            process.write(line);
            const QByteArray got = answer();
            if (format == u"json")
                EXPECT_TRUE(got.startsWith("{\"line\": ") && got.endsWith("}\n")) << line;
            else
                EXPECT_TRUE(got.startsWith(line[0] == 'o' ? "1,o,12,5," : "2,x,")) << line;
        }
        // Closing the pipe is the end of the input, and the program has to end by itself after it.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 12);
    }
}

// A long line's memory is given back: a run that goes on after one keeps no
// more than it kept before it.
TEST(Batch, GivesTheMemoryOfALongLineBack)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds freed memory in quarantine";
#endif
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTIMO_PROGRAM),
                  {QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("-d"), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForStarted(10000));
    // Counts the line breaks that arrive, one for each JSON result, and gives up after 30 seconds
    // of silence. The count returned is then too small, which the caller's assertion shows.
    const auto answers = [&process](int count) {
        int lines = 0;
        while (lines < count && process.waitForReadyRead(30000))
            lines += static_cast<int>(process.readAllStandardOutput().count('\n'));
        return lines;
    };
    // Reads the resident size that Linux gives for the process, so it covers memory actually held
    // and not just reserved. Where the line cannot be read the result is 0, which the check on
    // "before" turns into a failure.
    const auto resident = [&process] {  // in kB
        const QByteArray status = ReadWhole(QStringLiteral("/proc/%1/status").arg(process.processId()));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB")).match(QString::fromLatin1(status));
        return m.captured(1).toLongLong();
    };
    // An ordinary request first, so that what the program sets up once and keeps is already part
    // of the first measurement.
    process.write("o 12 5\n");
    ASSERT_EQ(answers(1), 1);
    const qint64 before = resident();
    constexpr qint64 kLineBytes = 64 << 20;
    // The output voltage is 64 MiB of the digit 5 in one line. The ordinary request after it makes
    // sure that the long line has been dealt with and left behind when the second size is taken.
    process.write("o 12 " + QByteArray(kLineBytes, '5') + "\no 12 5\n");
    ASSERT_EQ(answers(2), 2);
    const qint64 after = resident();
    EXPECT_GT(before, 0);
    // The growth allowed is an eighth of the long line: 67108864 / 1024 / 8 = 8192 kB. That leaves
    // room for the allocator's own habits, but not for a buffer that stayed as large as the line.
    EXPECT_LT(after, before + kLineBytes / 1024 / 8) << before << " kB before, " << after << " kB after";
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    // The long line gave no table, so the batch as a whole reports 12.
    EXPECT_EQ(process.exitCode(), 12);
}

// From a file the results leave in blocks: each once, in order, however many.
TEST(Batch, AFileOfManyRequestsGivesEachResultOnce)
{
    // A hundred tables come to some 300 KB, enough to need several blocks, so a result cut in two
    // or written twice at a block's edge would show.
    std::string input;
    for (int line = 0; line < 100; ++line)
        input += "o 12 5\n";  // some 3 KB of JSON each
    const Finished run = RunInvocation(
        {{"-f", "json", "-d", "-"}, {QStringLiteral("LANG=sk_SK.UTF-8")}, input});
    EXPECT_EQ(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    // A hundred results and the empty part after the last line break.
    ASSERT_EQ(lines.size(), 101);
    // The numbers have to run from 1 without a gap, which shows a result that is missing, doubled
    // or out of its order.
    for (int line = 0; line < 100; ++line)
        EXPECT_TRUE(lines[line].startsWith("{\"line\": " + QByteArray::number(line + 1) + ",")) << line;
}

// A zero byte in a line is a control character like any other: escaped.
TEST(Batch, AZeroByteInALineIsEscaped)
{
    // The length is given because a plain literal would end at the zero byte: o, blank, 1, zero,
    // blank, 5 and the line break make 7.
    const Finished run = RunInvocation(
        {{"-f", "json", "-d", "-"}, {QStringLiteral("LANG=sk_SK.UTF-8")}, std::string("o 1\0 5\n", 7)});
    EXPECT_EQ(run.exitCode, 12);
    // The zero stays inside its field: the request comes back whole, and the voltage that contains
    // it is refused, so the batch ends with 12.
    EXPECT_TRUE(run.out.contains("\"request\": \"o 1\\u0000 5\"")) << run.out.left(80).toStdString();
    EXPECT_FALSE(run.out.contains('\0'));
}

// Includes "one_press_after_a_fault", whose search faults while its press still fills a table:
// such a line counts as a success for the batch.
TEST(Batch, EndsWithZeroWhenEveryRequestGaveATable)
{
    const Finished run = RunInvocation({{"-d", "-"}, {QStringLiteral("LANG=sk_SK.UTF-8")}, BatchInput(true)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    // One heading for each request is enough here, since the tables themselves are compared
    // elsewhere. The expected count comes from the table of cases and follows it when rows are
    // added.
    EXPECT_EQ(run.out.count("riadok "), std::count_if(std::begin(kBatchCases), std::end(kBatchCases),
                                                      [](const BatchCase& c) { return c.exitCode == 0; }));
}

// A batch line has no field for the series: the run's --rada holds for every line.
TEST(Batch, EveryLineTakesTheRunsSeries)
{
    // The series is given in small letters, while the runs alone below name it in capitals; both
    // have to report "E96".
    const Finished run = RunInvocation({{"-f", "json", "-r", "e96", "-d", "-"},
                                        {QStringLiteral("LANG=sk_SK.UTF-8")},
                                        "o 12 5\ns 1,25 5 -2\n"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 3);
    // The same two requests as command lines, in the order of the lines above.
    const QStringList alone[] = {{"12", "5"}, {"-s", "1,25", "5", "-k", "-2"}};
    for (int line = 0; line < 2; ++line) {
        SCOPED_TRACE(line);
        const QJsonObject got = QJsonDocument::fromJson(lines[line]).object();
        const Finished single = RunProgram(QStringList{"-f", "json", "--rada", "E96"} + alone[line]);
        const QJsonObject table = QJsonDocument::fromJson(single.out).object();
        // These two checks look at the run alone. Without them an empty object on that side would
        // make the loop below pass without comparing anything.
        EXPECT_EQ(table[u"series"].toString(), u"E96");
        EXPECT_EQ(table[u"rows"].toArray().size(), 96);
        for (auto field = table.begin(); field != table.end(); ++field)
            EXPECT_EQ(got[field.key()], field.value()) << field.key().toStdString();
    }
}

// The run's settings hold for each line that does not set its own; in CSV
// every record then has the circuit's columns, empty for a line without a
// table, and each line's cells are those of its request run alone.
TEST(Batch, TheRunsSettingsHoldForEveryLineAndGiveCsvTheCircuitsColumns)
{
    // Four kinds of line: one that takes the run's settings as they are, one that is refused, one
    // with a decade and a current of its own, and one that adds a current, which is allowed
    // because the run already gives the decade.
    const Finished run = RunInvocation(
        {{"-f", "csv", "--dekada", "1k", "--tolerancia", "1", "-d", "-"},
         {QStringLiteral("LANG=sk_SK.UTF-8")},
         "o 12 5\nx 12 5\ns 1,25 5 -1 prud=50u decade=100\no 12 5 current=-1m\n"});
    EXPECT_EQ(run.exitCode, 12);
    const Cells rows = ReadCsv(run.out);
    // What each line comes to once the run's settings and its own are put together: the third
    // keeps the run's tolerance and replaces its decade. The empty list is the refused line.
    const std::vector<std::vector<const char*>> alone = {{"--dekada", "1k", "--tolerancia", "1", "12", "5"},
                                                         {},
                                                         {"--dekada", "100", "--tolerancia", "1", "--prud",
                                                          "50u", "-s", "1,25", "5", "-k", "-1"},
                                                         {"--dekada", "1k", "--tolerancia", "1", "--prud",
                                                          "-1m", "12", "5"}};
    std::size_t at = 1;
    for (std::size_t line = 0; line < alone.size(); ++line) {
        SCOPED_TRACE(line);
        QStringList arguments{QStringLiteral("-f"), QStringLiteral("csv")};
        for (const char* argument : alone[line])
            arguments << QString::fromUtf8(argument);
        // Two empty rows for the refused line, one in place of the header and one in place of a
        // pair, so that the loop below still compares its single record.
        const Cells table = alone[line].empty() ? Cells(2) : ReadCsv(RunProgram(arguments).out);
        if (line == 0) {
            // The request's columns, the cells' names as a run alone names them, the result's.
            std::vector<QString> header{"line", "circuit", "uin", "uout", "steps"};
            // The first line has the run's settings and nothing else, so its table alone has just
            // the columns that the whole batch must have.
            header.insert(header.end(), table[0].begin(), table[0].end());
            header.insert(header.end(), {"exitCode", "messages"});
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows[0], header);
        }
        for (std::size_t row = 1; row < table.size(); ++row, ++at) {
            ASSERT_LT(at, rows.size());
            // Checked before the iterators below are formed: a record shorter than the seven
            // columns cut off would give a range that runs backwards.
            ASSERT_EQ(rows[at].size(), rows[0].size());
            // Leaves out the five columns of the request in front and the exit code and messages
            // at the end.
            const std::vector<QString> cells(rows[at].begin() + 5, rows[at].end() - 2);
            // The refused line has as many empty cells as the header has columns without those 5 +
            // 2 = 7.
            EXPECT_EQ(cells, table[row].empty() ? std::vector<QString>(rows[0].size() - 7) : table[row]);
        }
    }
    EXPECT_EQ(at, rows.size());
}

// ---- the command line itself -------------------------------------------------

struct UsageCase {
    // A command line that is refused as such, before any voltage is read. The exact message is
    // checked for the cases of kSaidCases; here only its form is.
    const char* name;
    std::vector<const char*> arguments;
};
// Prints the row's name alone when a test fails.
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const UsageCase kUsageCases[] = {
    {"letter_minus_needs_dashes", {"-e5", "5"}},
    {"one_voltage",               {"12"}},
    {"three_voltages",            {"12", "5", "1"}},
    {"presses_not_a_number",      {"12", "5", "--krok", "dva"}},
    {"presses_not_whole",         {"12", "5", "--krok", "1,5"}},
    {"presses_too_many",          {"12", "5", "--krok", "10001"}},
    {"presses_seven_digits",      {"12", "5", "--krok", "0000002"}},
    {"presses_a_sign_alone",      {"12", "5", "--krok", "+"}},
    {"presses_without_value",     {"12", "5", "--krok"}},
    {"flag_with_a_value",         {"--spatnovazbovy=1", "12", "5"}},
    {"unknown_format",            {"12", "5", "--format", "xml"}},
    {"separator_of_two",          {"12", "5", "--oddelovac", ",,"}},
    {"separator_a_digit",         {"12", "5", "--oddelovac", "1"}},
    {"separator_an_exponent",     {"12", "5", "--oddelovac", "E"}},
    {"separator_a_tab",           {"12", "5", "--oddelovac", "\t"}},
    {"separator_with_an_accent",  {"12", "5", "--oddelovac", "a\u0301"}},
    {"series_unknown",            {"12", "5", "--rada", "E25"}},
    {"series_without_letter",     {"12", "5", "-r", "96"}},
    {"series_without_value",      {"12", "5", "-r"}},
};
// clang-format on

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

// Checks what these refusals have in common: the code 2, nothing on standard output, and one line
// that begins with the program's name and ends by pointing to --help.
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
    // Together with the line break at the end checked above, a count of one means that there is no
    // second line.
    EXPECT_EQ(run.err.count('\n'), 1);
}

INSTANTIATE_TEST_SUITE_P(Arguments, UsageTest, ::testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One language of the help text: how it is chosen, how the text begins, and the entries whose
// placeholders are translated. The option names are the same in both, the Slovak one first and the
// English one after it.
struct HelpLanguage {
    const char* setting;  // LANGUAGE, besides a Slovak LANG
    const char* start;
    // Most entries end with a line break, so that they also pin down the end of their line. The
    // one for --format does not, as more may follow it.
    std::vector<const char*> names;
};

TEST(CommandLine, HelpInEitherLanguageListsTheOptionsAndEveryExitCode)
{
    // clang-format off
    const HelpLanguage languages[] = {
        {"", "Použitie: Vantimo",
         {"-s, --spatnovazbovy, --feedback\n", "-k, --krok N, --steps N\n", "-f, --format F",
          "-o, --oddelovac C, --separator C\n", "-d, --davka SÚBOR, --batch SÚBOR\n", "-r, --rada RAD, --series RAD\n",
          "  --dekada OHMY, --decade OHMY\n", "  --prud A, --current A\n",
          "  --tolerancia PERCENTÁ, --tolerance PERCENTÁ\n"}},
        {"en", "Usage: Vantimo",
         {"-s, --spatnovazbovy, --feedback\n", "-k, --krok N, --steps N\n", "-f, --format F",
          "-o, --oddelovac C, --separator C\n", "-d, --davka FILE, --batch FILE\n",
          "-r, --rada SERIES, --series SERIES\n", "  --dekada OHMS, --decade OHMS\n", "  --prud A, --current A\n",
          "  --tolerancia PERCENT, --tolerance PERCENT\n"}},
    };
    // clang-format on
    for (const HelpLanguage& language : languages) {
        SCOPED_TRACE(language.setting);
        QStringList env{QStringLiteral("LANG=sk_SK.UTF-8")};
        // An empty setting leaves LANGUAGE out of the environment altogether instead of setting it
        // to nothing.
        if (*language.setting)
            env << QStringLiteral("LANGUAGE=") + QString::fromLatin1(language.setting);
        // The long and the short option must give the same help, on standard output and with code
        // 0, since it was asked for.
        for (const char* option : {"--help", "-h"}) {
            const Finished run = RunProgram({QString::fromLatin1(option)}, env);
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.err, QByteArray());
            const QString help = QString::fromUtf8(run.out);
            EXPECT_TRUE(help.startsWith(QString::fromUtf8(language.start))) << option;
            std::vector<const char*> names = language.names;
            // The entries that do not depend on the language, added to a copy so that the table
            // stays as it is for the other option.
            names.insert(names.end(), {"-h, --help", "-v, --version", "--   ", "Vantimo -- -5 -5"});
            for (const char* name : names)
                EXPECT_TRUE(help.contains(QString::fromUtf8(name))) << name;
            // A code has to stand first in its line and be followed by two blanks and a text. Thus
            // 1 is not found in the line of 11, nor in a number within a sentence.
            for (int code = 0; code <= 13; ++code)
                EXPECT_TRUE(help.contains(QRegularExpression(QStringLiteral("\n *%1  \\S").arg(code))))
                    << code;
        }
    }
}

// The exit codes as --help lists them, the one list that the manual pages and
// the README must follow.
std::vector<std::string> HelpExitCodes(const QString& help)
{
    // Takes the indented numbers that are followed by exactly two blanks and a text, in the order
    // in which they stand. The multiline option lets ^ match at the start of each line instead of
    // the start of the text only.
    std::vector<std::string> codes;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("^ +(\\d+)  \\S"), QRegularExpression::MultilineOption)
             .globalMatch(help))
        codes.push_back(m.captured(1).toStdString());
    return codes;
}

std::vector<std::string> CodesIn(const QString& text, const char* pattern)
{
    // The same walk with a pattern from the caller, whose first group must be the code. The order
    // is kept, so that comparing two lists also compares their order.
    std::vector<std::string> codes;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::MultilineOption)
             .globalMatch(text))
        codes.push_back(m.captured(1).toStdString());
    return codes;
}

// For files that the build names and that must exist: failing to open one fails the test. It is
// chosen over the first ReadWhole by the type of the path, and gives decoded text instead of
// bytes.
QString ReadWhole(const char* path)
{
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The manual pages, English and Slovak, and the README are written by hand;
// none may drift from --help: every option it lists and every exit code, in
// its order.
TEST(CommandLine, ManualPagesAndReadmeListWhatHelpLists)
{
    const QString readme = ReadWhole(VANTIMO_README);
    const QString help = QString::fromUtf8(RunProgram({QStringLiteral("--help")}).out);
    // An option's line in the help is indented by two blanks, may have a letter and a comma, and
    // then has a long name. The first group is empty for the options without a letter, such as
    // --dekada.
    const QRegularExpression option(QStringLiteral("^  (?:-(\\w), )?--([\\w-]+)"),
                                    QRegularExpression::MultilineOption);
    const std::vector<std::string> helpCodes = HelpExitCodes(help);
    // 0 to 13. Without this check two empty lists would count as equal, should the layout of the
    // help change and the pattern no longer match.
    EXPECT_EQ(helpCodes.size(), std::size_t{14});
    EXPECT_EQ(CodesIn(readme, "^\\| (\\d+) +\\|"), helpCodes);

    // Each option's line: its letter and its long names, Slovak and English.
    const QRegularExpression longName(QStringLiteral("--([\\w-]+)"));
    // Counted for the same reason: a pattern that finds no option would let the loop pass without
    // a single check.
    int options = 0;
    for (const QRegularExpressionMatch& m : option.globalMatch(help)) {
        ++options;
        // From the start of the match to the end of that line, so that the names of the next
        // option are not mixed in.
        const QString line = help.mid(m.capturedStart()).section(u'\n', 0, 0);
        for (const QRegularExpressionMatch& name : longName.globalMatch(line)) {
            // Only the opening backquote is part of the text looked for, since in the README a
            // placeholder may follow the name inside the quotes. --help and --version need no
            // entry there.
            const QString markdown = QStringLiteral("`--%1").arg(name.captured(1));
            EXPECT_TRUE(readme.contains(markdown) || name.captured(1) == u"help"
                        || name.captured(1) == u"version")
                << markdown.toStdString();
        }
        // The letters are looked for in the same way, apart from h and v, which belong to the two
        // options left out above.
        if (!m.captured(1).isEmpty()) {
            EXPECT_TRUE(readme.contains(QStringLiteral("`-%1").arg(m.captured(1))) || m.captured(1) == u"h"
                        || m.captured(1) == u"v")
                << m.captured(1).toStdString();
        }
    }
    EXPECT_GE(options, 7);

    // The help used for both pages is the Slovak one. This works for the English page as well
    // because only names are compared, and each line of the help has the names of both languages.
    for (const char* path : {VANTIMO_MANUAL_PAGE, VANTIMO_MANUAL_PAGE_EN}) {
        SCOPED_TRACE(path);
        const QString manual = ReadWhole(path);
        for (const QRegularExpressionMatch& m : option.globalMatch(help)) {
            // The page's entry: its minus signs escaped, a short option before its long ones.
            const QString line = help.mid(m.capturedStart()).section(u'\n', 0, 0);
            // Rebuilds the heading as the page's source writes it. "-k, --krok N, --steps N"
            // becomes \-k ", " \-\-krok ", " \-\-steps, where the quoted comma is an argument of
            // its own, so that it can be set in another font.
            QStringList names;
            for (const QRegularExpressionMatch& name : longName.globalMatch(line))
                names << QStringLiteral("\\-\\-")
                             + QString(name.captured(1)).replace(QStringLiteral("-"), QStringLiteral("\\-"));
            QString entry = names.join(QStringLiteral(" \", \" "));
            // The letter goes in front of the long names already joined; an option without one
            // starts with its first long name.
            if (!m.captured(1).isEmpty())
                entry = QStringLiteral("\\-%1 \", \" ").arg(m.captured(1)) + entry;
            // The entry is escaped because its backslashes would mean something else in a pattern.
            // The macro is .B for one name or .BR for several, and a placeholder may follow after
            // a blank.
            const QRegularExpression roff(
                QStringLiteral("^\\.BR? %1( |$)").arg(QRegularExpression::escape(entry)),
                QRegularExpression::MultilineOption);
            EXPECT_TRUE(roff.match(manual).hasMatch()) << entry.toStdString();
        }
        // In the pages each exit code is a .TP item with the number alone in bold on the next
        // line.
        EXPECT_EQ(CodesIn(manual, "^\\.TP\n\\.B (\\d+)$"), helpCodes);
    }
}

// The README's examples show what the program prints for them, on a Slovak
// system: each "$ command" block, run by the shell, up to a "..." line.
TEST(CommandLine, ReadmeExamplesShowWhatTheProgramPrints)
{
    // The README's commands call "Vantimo" by name. The link gives the program under test that
    // name in a folder of its own, whatever it is called where it was built.
    QTemporaryDir bin;
    ASSERT_TRUE(QFile::link(QStringLiteral(VANTIMO_PROGRAM), bin.filePath(QStringLiteral("Vantimo"))));
    const QStringList lines = ReadWhole(VANTIMO_README).split(u'\n');
    int examples = 0;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        // An example is a block indented by four blanks whose first line starts with a prompt.
        if (!lines[at].startsWith(u"    $ "))
            continue;
        ++examples;
        // Cuts off the four blanks and the prompt with its blank, six characters in all.
        const QString command = lines[at].mid(6);
        SCOPED_TRACE(command.toStdString());
        QString shown;
        // Collects the indented lines after the command as the output that the README promises.
        // The index is left at the line that ended the block, which the comparison below looks at
        // to see whether it was the dots.
        while (++at < lines.size() && lines[at].startsWith(u"    ") && lines[at] != u"    ...")
            shown += lines[at].mid(4) + u'\n';
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The same names as RunInvocation removes except LANG, which is set just below.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("sk_SK.UTF-8"));
        // The folder with the link comes first in PATH, so that an installed Vantimo is not run
        // instead; the rest is kept for the other tools that a command may use.
        environment.insert(QStringLiteral("PATH"),
                           bin.path() + u':' + environment.value(QStringLiteral("PATH")));
        shell.setProcessEnvironment(environment);
        // Run by a shell, since an example may contain a pipe, quotes or more than one command.
        shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), command});
        ASSERT_TRUE(shell.waitForFinished(30000));
        const QString printed = QString::fromUtf8(shell.readAllStandardOutput());
        // With the dots only the beginning is promised, and the output is cut to the length shown.
        // Without them it has to match to the last line break.
        EXPECT_EQ(lines[at] == u"    ..." ? printed.left(shown.size()) : printed, shown);
    }
    // Keeps the test from passing with nothing compared, should the README's blocks be laid out
    // differently.
    EXPECT_GE(examples, 4);
}

// lexgrog reads the NAME line as mandb indexes it for apropos and whatis:
// from the built page's source, in the encoding that its first line names.
TEST(CommandLine, ManualPagesNameLinesReadAsWritten)
{
    if (QStandardPaths::findExecutable(QStringLiteral("lexgrog")).isEmpty())
        GTEST_SKIP() << "no lexgrog (man-db)";
    // The source gives the text expected and the built page is what lexgrog reads, so a conversion
    // between the two that damaged an accented letter would be found.
    const std::pair<const char*, const char*> pages[] = {{VANTIMO_MANUAL_PAGE, VANTIMO_BUILT_MANUAL_PAGE},
                                                         {VANTIMO_MANUAL_PAGE_EN,
                                                          VANTIMO_BUILT_MANUAL_PAGE_EN}};
    for (const auto& [source, built] : pages) {
        SCOPED_TRACE(built);
        // The line right after the page's first section heading, whatever the heading is called,
        // as its name is translated in the Slovak page.
        const QRegularExpressionMatch name =
            QRegularExpression(QStringLiteral("\n\\.SH [^\n]+\n([^\n]+)\n")).match(ReadWhole(source));
        ASSERT_TRUE(name.hasMatch());
        QProcess lexgrog;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // lexgrog writes its answer in the encoding of the locale, and the test decodes it as
        // UTF-8.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        lexgrog.setProcessEnvironment(environment);
        lexgrog.start(QStringLiteral("lexgrog"), {QString::fromUtf8(built)});
        ASSERT_TRUE(lexgrog.waitForFinished(10000));
        // The answer repeats the path and gives the entry in quotes. The source writes the dash
        // between name and description as \-, which lexgrog turns into a plain one.
        EXPECT_EQ(QString::fromUtf8(lexgrog.readAllStandardOutput()),
                  QStringLiteral("%1: \"%2\"\n")
                      .arg(QString::fromUtf8(built),
                           QString(name.captured(1)).replace(QStringLiteral("\\-"), QStringLiteral("-"))));
    }
}

// Three numbers with dots after the name and nothing else, without fixing the version itself.
TEST(CommandLine, VersionNamesTheProgram)
{
    const Finished run = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Vantimo \\d+\\.\\d+\\.\\d+\n$"))
                    .match(QString::fromUtf8(run.out))
                    .hasMatch())
        << run.out.toStdString();
}

// How the decimal separator is chosen: by the environment, or by an option that outranks it.
struct SeparatorCase {
    const char* name;
    // The whole environment for the run apart from what RunInvocation keeps of the caller's. The
    // row without settings therefore has no LANG at all and must get the full stop.
    QStringList env;
    std::vector<const char*> options;
    const char* separator;
};
// Prints the name only, as the separators themselves include characters that are hard to tell
// apart in a log.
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
    // Punctuation and symbols of each UTF-8 length, the first and last there are.
    {"option_first_punctuation",   {"LANG=C.UTF-8"},                        {"-o", "!"},           "!"},
    {"option_last_of_two_bytes",   {"LANG=C.UTF-8"},                        {"-o", "\u07ff"},      "\u07ff"},
    {"option_first_of_three",      {"LANG=C.UTF-8"},                        {"-o", "\u0830"},      "\u0830"},
    {"option_last_of_three",       {"LANG=C.UTF-8"},                        {"-o", "\uffed"},      "\uffed"},
    {"option_first_of_four",       {"LANG=C.UTF-8"},                        {"-o", "\U00010100"},  "\U00010100"},
    {"option_a_symbol_of_four",    {"LANG=C.UTF-8"},                        {"-o", "\U0001f600"},  "\U0001f600"},
    // Signs of other kinds than plus and minus.
    {"option_multiplication_sign", {"LANG=C.UTF-8"},                        {"-o", "\u00d7"},      "\u00d7"},
    {"option_a_currency_sign",     {"LANG=C.UTF-8"},                        {"-o", "\u20ac"},      "\u20ac"},
    // A character beside an option's letter, written joined to -o: a value, which takes no next argument.
    {"option_joined_to_its_letter", {"LANG=C.UTF-8"},                       {"-o:", "-k", "0"},     ":"},
    // A quote, doubled in the quoted CSV field, as any other character would not be.
    {"option_a_quote",             {"LANG=C.UTF-8"},                        {"-o", "\""},          "\""},
    // Typed as UTF-8, the replacement character is a character like any other.
    {"option_replacement_sign",    {"LANG=C.UTF-8"},                        {"-o", "\ufffd"},      "\ufffd"},
};
// clang-format on

class SeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

// Looks at the separator through a table that is already known, 12 V to 5 V, so that a difference
// can only lie in the separator.
TEST_P(SeparatorTest, FollowsTheRegionalSettingsUnlessAnOptionNamesOne)
{
    const SeparatorCase& c = GetParam();
    // The format and the voltages come first and the options after them, which also shows that
    // options may follow the voltages. The format's value is kept at index 1, where it is changed
    // further down.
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
    // Text takes the column first and the row second, while the cells read from CSV are indexed by
    // row and then column; both mean Uout of the first pair.
    EXPECT_EQ(cells[1][2].toStdString(), calc.sheet().Text(2, 1));
    // The first pair is 15 over 10, so Uout is 12 x 10 / 25 = 4,8 with four decimals. Writing it
    // out by hand checks the separator without the library, which the line above relies on.
    EXPECT_EQ(cells[1][2], QString::fromUtf8(std::string("4") + c.separator + "8000"));

    // Aligned by characters, whatever the separator's bytes (read here in
    // UTF-16 units, which are the characters below U+10000).
    if (QString::fromUtf8(c.separator).size() == 1) {
        // The same arguments with the other format, so that the aligned table can be compared with
        // the cells already read from CSV.
        arguments[1] = QStringLiteral("text");
        const Finished text = RunProgram(arguments, c.env);
        EXPECT_EQ(text.exitCode, 0);
        EXPECT_EQ(ReadAligned(text.out), cells);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SeparatorTest, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- without a display -------------------------------------------------------

TEST(WithoutDisplay, TheCommandLineLoadsNoPlatformPlugin)
{
    // Qt names every plugin folder it looks into; a GUI application would
    // look into "platforms" before anything else.
    const Finished run = RunProgram({QStringLiteral("12"), QStringLiteral("5")},
                                    {QStringLiteral("LANG=C.UTF-8"), QStringLiteral("QT_DEBUG_PLUGINS=1")});
    EXPECT_EQ(run.exitCode, 0);
    // With the variable set above Qt reports its search on standard error, so a name that is
    // absent there means that no such plugin was looked for.
    EXPECT_FALSE(run.err.contains("platforms")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("libqxcb")) << run.err.toStdString();
    // The table is there as well, so the missing names are not the result of a program that
    // stopped early.
    EXPECT_TRUE(run.out.startsWith("R1")) << run.out.toStdString();
}

TEST(WithoutDisplay, ACommandLineRunMapsNoWindowLibrary)
{
    // The loader names every library it maps; the window's start maps them
    // all, so the same check would see them there.
    const Finished run = RunProgram({QStringLiteral("12"), QStringLiteral("5")},
                                    {QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LD_DEBUG=files")});
    EXPECT_EQ(run.exitCode, 0);
    // Shows that the loader's report was written at all. Without it the checks for absent
    // libraries would also pass with an empty standard error.
    EXPECT_TRUE(run.err.contains("libQt6Core.so")) << run.err.toStdString();
    for (const char* library :
         {"libQt6Gui", "libQt6Widgets", "libQt6DBus", "libEGL", "libGLX", "libxcb", "libX11"})
        EXPECT_FALSE(run.err.contains(library)) << library;
}

TEST(WithoutDisplay, AWindowProgramNotInstalledBesideIsSaid)
{
    QTemporaryDir dir;
    // A copy of the program in a folder of its own, with no window program in the place where it
    // is expected relative to "bin".
    const QString program = dir.filePath(QStringLiteral("bin/Vantimo"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTIMO_PROGRAM), program));
    const QByteArray path = QFile::encodeName(program);
    // The path that the message must name: beside "bin", under libexec, worked out from where the
    // program lies and not from where it was built.
    const std::string missing = dir.path().toStdString() + "/libexec/vantimo/vantimo-okno";
    const std::pair<const char*, std::string> languages[] = {
        {"", "Vantimo: okno sa nedá spustiť (" + missing + "): No such file or directory.\n"},
        {"LANGUAGE=en",
         "Vantimo: the window cannot be started (" + missing + "): No such file or directory.\n"}};
    for (const auto& [language, said] : languages) {
        SCOPED_TRACE(language);
        Invocation run;
        // A display is named because without one the program stops earlier, with the message that
        // it needs one. LANG=C.UTF-8 keeps the system's reason at the end of the line in English.
        run.env = {QStringLiteral("LANG=C.UTF-8"), QStringLiteral("DISPLAY=:97")};
        if (*language)
            run.env << QString::fromLatin1(language);
        // Points into "path", which lives until the end of the test.
        run.program = path.constData();
        const Finished got = RunInvocation(run);
        EXPECT_EQ(got.exitCode, 1);
        EXPECT_EQ(got.err.toStdString(), said);
    }
}

// ---- failures that must be said ----------------------------------------------

struct SaidCase {
    // A failure with its complete text in both languages. The arguments are std::string here, so
    // that a row can hold bytes that are no valid UTF-8.
    const char* name;
    std::vector<std::string> arguments;
    QStringList env;  // besides LANG=C.UTF-8, so that the system's reasons are in English
    const char* input;
    // Which of the standard streams is unusable in the run; the rows that fail for another reason
    // use kFiles.
    Streams streams;
    int exitCode;
    const char* said;  // all of standard error
    const char* english;  // the same in English
};
// Prints the name only; the arguments may be bytes that a log cannot show.
void PrintTo(const SaidCase& c, std::ostream* out) { *out << c.name; }

// The messages that several rows share are macros and not constants so that they stay literals,
// like the texts written out in the other rows. They hold the complete line with its line break,
// as standard error is compared as a whole.
#define VANTIMO_NOT_UTF8 "Vantimo: --oddelovac nie je platný text UTF-8. Návod ukáže Vantimo --help.\n"
// The adjoining literals are joined by the compiler into one line of output; the only line break
// is the one at the end.
#define VANTIMO_NUMBER_PART                                                                                 \
    "Vantimo: --oddelovac chce jeden znak, ktorý je v Unicode interpunkcia alebo symbol, no nie pomlčka " \
    "ani "                                                                                                  \
    "znamienko. Návod ukáže Vantimo --help.\n"
#define VANTIMO_SERIES \
    "Vantimo: --rada chce E3, E6, E12, E24, E48, E96 alebo E192. Návod ukáže Vantimo --help.\n"
// The part after the last colon is the system's own text for the error, which is why the runs use
// a locale that leaves it in English.
#define VANTIMO_FULL "Vantimo: výstup sa nedá zapísať: No space left on device.\n"
#define VANTIMO_OUT_CLOSED "Vantimo: výstup sa nedá zapísať: Bad file descriptor.\n"
// A batch read from standard input has no file name to show, so the message names the stream
// instead.
#define VANTIMO_IN_CLOSED "Vantimo: vstup dávky (štandardný vstup) sa nedá čítať: Bad file descriptor.\n"
#define VANTIMO_NOT_OPENED \
    "Vantimo: grafický displej sa nedá otvoriť; príkazový riadok popíše Vantimo --help.\n"
// In English the message names the option as --separator even where the row wrote -o or
// --oddelovac: the name follows the language and not what was typed.
#define VANTIMO_NOT_UTF8_EN "Vantimo: --separator is not valid UTF-8 text. Vantimo --help shows how.\n"
#define VANTIMO_NUMBER_PART_EN                                                                         \
    "Vantimo: --separator wants one character that Unicode counts as punctuation or a symbol, but no " \
    "dash and no sign. Vantimo --help shows how.\n"
#define VANTIMO_SERIES_EN \
    "Vantimo: --series wants E3, E6, E12, E24, E48, E96 or E192. Vantimo --help shows how.\n"
#define VANTIMO_FULL_EN "Vantimo: the output cannot be written: No space left on device.\n"
#define VANTIMO_OUT_CLOSED_EN "Vantimo: the output cannot be written: Bad file descriptor.\n"
#define VANTIMO_IN_CLOSED_EN \
    "Vantimo: the batch input (standard input) cannot be read: Bad file descriptor.\n"
// Only the English text is shared by name; the three rows that use it write the Slovak one out.
#define VANTIMO_BATCH_FIELDS_EN                                                                         \
    "Vantimo: with --batch the circuit, the voltages and the presses are in the file's lines. Vantimo " \
    "--help shows how.\n"
#define VANTIMO_DECADE \
    "Vantimo: --dekada chce 1, 10, 100, 1k, 10k, 100k alebo 1M (ohmov). Návod ukáže Vantimo --help.\n"
#define VANTIMO_DECADE_EN \
    "Vantimo: --decade wants 1, 10, 100, 1k, 10k, 100k or 1M (ohms). Vantimo --help shows how.\n"
// The first of two refusals for a current. This one is for a text that is no current at all, such
// as 50uA with its unit; a number too large for a single has a message of its own.
#define VANTIMO_CURRENT                                                                                           \
    "Vantimo: --prud chce prúd v ampéroch, napríklad 50u, -10n alebo 0,1m (predpony p, n, u, µ a m). Návod " \
    "ukáže Vantimo --help.\n"
#define VANTIMO_CURRENT_EN                                                                                    \
    "Vantimo: --current wants a current in amperes, such as 50u, -10n or 0.1m (prefixes p, n, u, µ and m). " \
    "Vantimo --help shows how.\n"
// For a number outside the range, at either end: 100 and -0,1 both lead here, while a text that is
// no number has another message.
#define VANTIMO_TOLERANCE \
    "Vantimo: --tolerancia chce aspoň 0 a menej ako 100 percent. Návod ukáže Vantimo --help.\n"
#define VANTIMO_TOLERANCE_EN \
    "Vantimo: --tolerance wants at least 0 and less than 100 per cent. Vantimo --help shows how.\n"
// For a display that was named but could not be used. When none is named at all the program says
// instead that it needs one.
#define VANTIMO_NOT_OPENED_EN \
    "Vantimo: the graphical display cannot be opened; Vantimo --help describes the command line.\n"

// clang-format off
const SaidCase kSaidCases[] = {
    {"separator_invalid_byte",      {"-o", "\xff", "12", "5"},               {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_invalid_joined",    {"--oddelovac=\xff", "12", "5"},         {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_overlong_stop",     {"-o", "\xc0\xae", "12", "5"},           {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_overlong_3_bytes",  {"-o", "\xe0\x80\xae", "12", "5"},       {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_surrogate_encoded", {"-o", "\xed\xa0\x80", "12", "5"},       {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_cut_short",         {"-o", "\xe2\x82", "12", "5"},           {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_lead_without_rest", {"-o", "\xc3.", "12", "5"},              {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_beyond_unicode",    {"-o", "\xf4\x90\x80\x80", "12", "5"},   {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_lead_beyond_f4",    {"-o", "\xf5\x80\x80\x80", "12", "5"},   {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_continuation_alone", {"-o", "\x80", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_last_continuation", {"-o", "\xbf", "12", "5"},              {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_overlong_del",      {"-o", "\xc1\xbf", "12", "5"},           {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_overlong_07ff",     {"-o", "\xe0\x9f\xbf", "12", "5"},       {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_overlong_ffff",     {"-o", "\xf0\x8f\xbf\xbf", "12", "5"},   {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_last_surrogate",    {"-o", "\xed\xbf\xbf", "12", "5"},       {}, "", kFiles, 2, VANTIMO_NOT_UTF8,
        VANTIMO_NOT_UTF8_EN},
    {"separator_first_c1_control",  {"-o", "\xc2\x80", "12", "5"},           {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_delete",            {"-o", "\x7f", "12", "5"},               {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_no_break_space",    {"-o", "\u00a0", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_ideographic_space", {"-o", "\u3000", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_arabic_digit",      {"-o", "\u0663", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_plus",              {"-o", "+", "12", "5"},                  {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_minus",             {"-o", "-", "12", "5"},                  {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_small_e",           {"-o", "e", "12", "5"},                  {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_two_characters",    {"-o", "\u00b7\u00b7", "12", "5"},       {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    // Letters of any script, numbers, dashes and signs of every form, and what cannot be seen or is no character.
    {"separator_greek_capital_e",   {"-o", "\u0395", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_small_letter",      {"-o", "k", "12", "5"},                  {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_letter_joined",     {"-ok", "-k", "0", "12", "5"},           {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_samaritan_letter",  {"-o", "\u0800", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_linear_b_syllable", {"-o", "\U00010000", "12", "5"},         {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_roman_numeral",     {"-o", "\u2162", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_superscript_two",   {"-o", "\u00b2", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_minus_sign",        {"-o", "\u2212", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_fullwidth_minus",   {"-o", "\uff0d", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_plus_minus",        {"-o", "\u00b1", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_superscript_minus", {"-o", "\u207b", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_en_dash",           {"-o", "\u2013", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_heavy_minus",       {"-o", "\u2796", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_zero_width_joiner", {"-o", "\u200d", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_soft_hyphen",       {"-o", "\u00ad", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_combining_acute",   {"-o", "\u0301", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_private_use",       {"-o", "\ue000", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_unassigned",        {"-o", "\ud7ff", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_non_character",     {"-o", "\ufffe", "12", "5"},             {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"separator_last_of_unicode",   {"-o", "\U0010ffff", "12", "5"},         {}, "", kFiles, 2, VANTIMO_NUMBER_PART,
        VANTIMO_NUMBER_PART_EN},
    {"help_to_a_full_disk",         {"--help"},                              {}, "", kOutputFull, 11, VANTIMO_FULL,
        VANTIMO_FULL_EN},
    {"version_to_a_full_disk",      {"--version"},                           {}, "", kOutputFull, 11, VANTIMO_FULL,
        VANTIMO_FULL_EN},
    {"table_to_a_full_disk",        {"12", "5"},                             {}, "", kOutputFull, 11, VANTIMO_FULL,
        VANTIMO_FULL_EN},
    {"batch_to_a_full_disk",        {"-d", "-"},                             {}, "o 12 5\n", kOutputFull, 11, VANTIMO_FULL,
        VANTIMO_FULL_EN},
    {"csv_batch_to_a_full_disk",    {"-f", "csv", "-d", "-"},                {}, "o 12 5\n", kOutputFull, 11, VANTIMO_FULL,
        VANTIMO_FULL_EN},
    // A closed descriptor is said as such, and nothing is written before.
    {"help_output_closed",          {"--help"},                              {}, "", kOutputClosed, 11, VANTIMO_OUT_CLOSED,
        VANTIMO_OUT_CLOSED_EN},
    {"table_output_closed",         {"12", "5"},                             {}, "", kOutputClosed, 11, VANTIMO_OUT_CLOSED,
        VANTIMO_OUT_CLOSED_EN},
    {"csv_batch_output_closed",     {"-f", "csv", "-d", "-"},                {}, "o 12 5\n", kOutputClosed, 11, VANTIMO_OUT_CLOSED,
        VANTIMO_OUT_CLOSED_EN},
    {"batch_input_closed",          {"-d", "-"},                             {}, "", kInputClosed, 13, VANTIMO_IN_CLOSED,
        VANTIMO_IN_CLOSED_EN},
    {"csv_batch_input_closed",      {"-f", "csv", "-d", "-"},                {}, "", kInputClosed, 13, VANTIMO_IN_CLOSED,
        VANTIMO_IN_CLOSED_EN},
    {"csv_batch_from_a_folder",     {"-f", "csv", "-d", "/etc"},             {}, "", kFiles, 13,
        "Vantimo: vstup dávky /etc sa nedá čítať: Is a directory.\n",
        "Vantimo: the batch input /etc cannot be read: Is a directory.\n"},
    {"batch_file_missing",          {"-d", "/nonexistent/requests"},         {}, "", kFiles, 13,
        "Vantimo: vstup dávky /nonexistent/requests sa nedá čítať: No such file or directory.\n",
        "Vantimo: the batch input /nonexistent/requests cannot be read: No such file or directory.\n"},
    {"batch_file_a_folder",         {"--davka", "/"},                        {}, "", kFiles, 13,
        "Vantimo: vstup dávky / sa nedá čítať: Is a directory.\n",
        "Vantimo: the batch input / cannot be read: Is a directory.\n"},
    // A file name is bytes: one that is not UTF-8 is looked for, and shown escaped.
    {"batch_name_not_utf8",         {"--davka", "/nonexistent/\xff\x01"},      {}, "", kFiles, 13,
        "Vantimo: vstup dávky /nonexistent/\\xff\\x01 sa nedá čítať: No such file or directory.\n",
        "Vantimo: the batch input /nonexistent/\\xff\\x01 cannot be read: No such file or directory.\n"},
    {"batch_and_voltages",          {"-d", "-", "12", "5"},                  {}, "", kFiles, 2,
        "Vantimo: pri --davka sú obvod, napätia a stlačenia v riadkoch súboru. Návod ukáže Vantimo --help.\n",
        VANTIMO_BATCH_FIELDS_EN},
    {"batch_and_presses",           {"-d", "-", "-k", "1"},                  {}, "", kFiles, 2,
        "Vantimo: pri --davka sú obvod, napätia a stlačenia v riadkoch súboru. Návod ukáže Vantimo --help.\n",
        VANTIMO_BATCH_FIELDS_EN},
    {"batch_and_feedback",          {"-s", "-d", "-"},                       {}, "", kFiles, 2,
        "Vantimo: pri --davka sú obvod, napätia a stlačenia v riadkoch súboru. Návod ukáže Vantimo --help.\n",
        VANTIMO_BATCH_FIELDS_EN},
    {"series_unknown",              {"-r", "E100", "12", "5"},               {}, "", kFiles, 2, VANTIMO_SERIES,
        VANTIMO_SERIES_EN},
    {"series_unknown_in_batch",     {"--rada", "E", "-d", "-"},              {}, "o 12 5\n", kFiles, 2, VANTIMO_SERIES,
        VANTIMO_SERIES_EN},
    {"series_not_utf8",             {"-r", "E9\xff", "12", "5"},             {}, "", kFiles, 2, VANTIMO_SERIES,
        VANTIMO_SERIES_EN},
    {"presses_below_the_range",     {"12", "5", "-k", "-10001"},             {}, "", kFiles, 2,
        "Vantimo: --krok chce celé číslo od -10000 do 10000. Návod ukáže Vantimo --help.\n",
        "Vantimo: --steps wants a whole number from -10000 to 10000. Vantimo --help shows how.\n"},
    {"unknown_long_option_dashes",  {"--nahor", "12", "5"},                  {}, "", kFiles, 2,
        "Vantimo: neznáma voľba --nahor. Návod ukáže Vantimo --help.\n",
        "Vantimo: unknown option --nahor. Vantimo --help shows how.\n"},
    {"unknown_short_option_dash",   {"-x", "12", "5"},                       {}, "", kFiles, 2,
        "Vantimo: neznáma voľba -x. Návod ukáže Vantimo --help.\n",
        "Vantimo: unknown option -x. Vantimo --help shows how.\n"},
    {"window_without_display",      {},                                      {}, "", kFiles, 1,
        "Vantimo potrebuje grafický displej; príkazový riadok popíše Vantimo --help.\n",
        "Vantimo needs a graphical display; Vantimo --help describes the command line.\n"},
    {"window_display_missing",      {},  {"DISPLAY=:97"},                        "", kFiles, 1, VANTIMO_NOT_OPENED,
        VANTIMO_NOT_OPENED_EN},
    {"window_wayland_dead",         {},  {"WAYLAND_DISPLAY=vantimo-none"},       "", kFiles, 1, VANTIMO_NOT_OPENED,
        VANTIMO_NOT_OPENED_EN},
    {"window_platform_unknown",     {},  {"QT_QPA_PLATFORM=bogus"},              "", kFiles, 1, VANTIMO_NOT_OPENED,
        VANTIMO_NOT_OPENED_EN},
    // Every message of the command line, English beside Slovak.
    {"last_option_without_value",   {"12", "5", "--rada"},                   {}, "", kFiles, 2,
        "Vantimo: chýba hodnota poslednej voľby. Návod ukáže Vantimo --help.\n",
        "Vantimo: the last option lacks its value. Vantimo --help shows how.\n"},
    {"flag_given_a_value",          {"--feedback=1", "12", "5"},             {}, "", kFiles, 2,
        "Vantimo: voľba bez hodnoty alebo s hodnotou navyše. Návod ukáže Vantimo --help.\n",
        "Vantimo: an option without its value, or with a value it does not take. Vantimo --help shows how.\n"},
    {"one_voltage_only",            {"12"},                                  {}, "", kFiles, 2,
        "Vantimo: treba zadať práve dve napätia, UIN a UOUT. Návod ukáže Vantimo --help.\n",
        "Vantimo: exactly two voltages are wanted, UIN and UOUT. Vantimo --help shows how.\n"},
    {"format_unknown",              {"--format", "xml", "12", "5"},          {}, "", kFiles, 2,
        "Vantimo: --format chce text, csv alebo json. Návod ukáže Vantimo --help.\n",
        "Vantimo: --format wants text, csv or json. Vantimo --help shows how.\n"},
    // The circuit's settings, each refused value, the option named in the language.
    {"decade_not_a_power_of_ten",   {"--dekada", "2k", "12", "5"},           {}, "", kFiles, 2, VANTIMO_DECADE,
        VANTIMO_DECADE_EN},
    {"decade_above_a_megohm",       {"--decade", "10M", "12", "5"},          {}, "", kFiles, 2, VANTIMO_DECADE,
        VANTIMO_DECADE_EN},
    {"decade_below_an_ohm",         {"--dekada=0,1", "-s", "1,25", "5"},     {}, "", kFiles, 2, VANTIMO_DECADE,
        VANTIMO_DECADE_EN},
    {"decade_in_a_batch",           {"--dekada", "1K", "-d", "-"},           {}, "o 12 5\n", kFiles, 2, VANTIMO_DECADE,
        VANTIMO_DECADE_EN},
    {"current_without_decade",      {"--prud", "50u", "12", "5"},            {}, "", kFiles, 2,
        "Vantimo: --prud sa dá zadať len spolu s --dekada: prúd potrebuje odpory v ohmoch. Návod ukáže Vantimo --help.\n",
        "Vantimo: --current needs --decade as well: a current needs the resistors in ohms. Vantimo --help shows how.\n"},
    {"current_with_a_unit",         {"--dekada", "1k", "--prud", "50uA", "12", "5"}, {}, "", kFiles, 2, VANTIMO_CURRENT,
        VANTIMO_CURRENT_EN},
    {"current_prefix_and_exponent", {"--dekada", "1k", "--current", "1e3u", "12", "5"}, {}, "", kFiles, 2, VANTIMO_CURRENT,
        VANTIMO_CURRENT_EN},
    {"current_not_utf8",            {"--dekada", "1k", "--prud", "5\xb5", "12", "5"}, {}, "", kFiles, 2, VANTIMO_CURRENT,
        VANTIMO_CURRENT_EN},
    {"current_beyond_a_single",     {"--dekada", "1k", "--prud", "-1e39", "12", "5"}, {}, "", kFiles, 2,
        "Vantimo: --prud chce prúd, ktorý sa zmestí do čísla s jednoduchou presnosťou. Návod ukáže Vantimo --help.\n",
        "Vantimo: --current wants a current that fits a single-precision number. Vantimo --help shows how.\n"},
    {"tolerance_with_a_sign",       {"--tolerancia", "1%", "12", "5"},       {}, "", kFiles, 2,
        "Vantimo: --tolerancia chce percentá ako číslo, napríklad 1 alebo 0,5. Návod ukáže Vantimo --help.\n",
        "Vantimo: --tolerance wants per cent as a number, such as 1 or 0.5. Vantimo --help shows how.\n"},
    {"tolerance_a_hundred",         {"--tolerancia", "100", "12", "5"},      {}, "", kFiles, 2, VANTIMO_TOLERANCE,
        VANTIMO_TOLERANCE_EN},
    {"tolerance_negative",          {"--tolerance=-0,1", "12", "5"},         {}, "", kFiles, 2, VANTIMO_TOLERANCE,
        VANTIMO_TOLERANCE_EN},
};
// clang-format on

class SaidTest : public ::testing::TestWithParam<SaidCase> {};

// Runs each row twice and compares the exit code and the whole of standard error. Standard output
// has to stay empty, so a failure found late, as in reading a batch, must not leave a CSV header
// behind.
TEST_P(SaidTest, SaysWhatWentWrongInOneLineWithItsExitCode)
{
    const SaidCase& c = GetParam();
    // No language set (the C locale) is Slovak; the system's reasons stay English.
    for (const auto& [language, said] : {std::pair{"", c.said}, std::pair{"LANGUAGE=en", c.english}}) {
        SCOPED_TRACE(language);
        // LANG comes first and the row's settings after it; a row that named LANG again would
        // replace it, as later entries win.
        Invocation invocation{c.arguments, QStringList{QStringLiteral("LANG=C.UTF-8")} + c.env, c.input,
                              c.streams};
        if (*language)
            invocation.env << QString::fromLatin1(language);
        QTemporaryDir runtime;  // where Qt wants its run-time folder, so that only the display fails
        // A fresh folder for each run, removed at the end of the round. Without one Qt could add a
        // warning about it to standard error, and the comparison with the single expected line
        // would fail.
        invocation.env << QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path();
        const Finished run = RunInvocation(invocation);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // For a full disk this holds by itself, as the output never went to the file. For the rows
        // with a file it shows that nothing was written before the failure.
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_EQ(run.err.toStdString(), said);
    }
}

// The rows' names serve as the tests' names here too, so they have to stay unique within
// kSaidCases.
INSTANTIATE_TEST_SUITE_P(Failures, SaidTest, ::testing::ValuesIn(kSaidCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantimo
