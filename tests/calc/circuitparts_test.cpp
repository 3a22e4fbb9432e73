// The circuit's settings and a row's numbers with them: the texts as typed,
// rows and corners against worked examples, and the search with them.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "calc/circuitparts.h"
#include "calculation_fixture.h"

namespace vantimo {
namespace {

enum class Reader { Decade, Current, Tolerance };

// One typed text and what its reader must make of it. A case with a refusal leaves value at 0,
// which is then not compared.
struct TextCase {
    const char* name;
    Reader reader;
    const char* text;
    double value;  // the decade's exponent, amperes or per cent, where accepted
    std::optional<SettingRefusal> refusal;
};

constexpr auto kDecade = Reader::Decade;
constexpr auto kCurrent = Reader::Current;
constexpr auto kTolerance = Reader::Tolerance;
constexpr auto kNotPowerOfTen = SettingRefusal::DecadeNotPowerOfTen;
constexpr auto kCurrentSyntax = SettingRefusal::CurrentSyntax;
constexpr auto kCurrentRange = SettingRefusal::CurrentOutOfRange;
constexpr auto kToleranceSyntax = SettingRefusal::ToleranceSyntax;
constexpr auto kToleranceRange = SettingRefusal::ToleranceOutOfRange;

// Runs each text through its own reader and checks that it gives either a value or a refusal,
// never both. A decade comes back as an exponent from 0 to 6: "1000k" is 10^3 x 10^3 and gives 6,
// while "10000k" would be 7 and is refused. A current takes a prefix or an exponent, not both. Its
// range is judged after the prefix: 4 x 10^38 is beyond a single, but with "u" it becomes 4 x
// 10^32 and passes. "1e39" is well formed, so it is refused for its range and not its syntax.
TEST(CircuitSettingTest, TextsReadAsTyped)
{
    // clang-format off
    const TextCase cases[] = {
        {"decade_1",                     kDecade,    "1",        0,        {}},
        {"decade_100",                   kDecade,    "100",      2,        {}},
        {"decade_1k",                    kDecade,    "1k",       3,        {}},
        {"decade_10k",                   kDecade,    "10k",      4,        {}},
        {"decade_100k",                  kDecade,    "100k",     5,        {}},
        {"decade_1M",                    kDecade,    "1M",       6,        {}},
        {"decade_written_1000",          kDecade,    "1000",     3,        {}},
        {"decade_written_1000000",       kDecade,    "1000000",  6,        {}},
        {"decade_1000k_is_1M",           kDecade,    "1000k",    6,        {}},
        {"decade_empty",                 kDecade,    "",         0,        kNotPowerOfTen},
        {"decade_not_a_power",           kDecade,    "2k",       0,        kNotPowerOfTen},
        {"decade_capital_k",             kDecade,    "1K",       0,        kNotPowerOfTen},
        {"decade_milliohm",              kDecade,    "1m",       0,        kNotPowerOfTen},
        {"decade_above_1M",              kDecade,    "10M",      0,        kNotPowerOfTen},
        {"decade_written_above_1M",      kDecade,    "10000000", 0,        kNotPowerOfTen},
        {"decade_10000k",                kDecade,    "10000k",   0,        kNotPowerOfTen},
        {"decade_exponent",              kDecade,    "1e3",      0,        kNotPowerOfTen},
        {"decade_leading_zero",          kDecade,    "01",       0,        kNotPowerOfTen},
        {"decade_prefix_alone",          kDecade,    "k",        0,        kNotPowerOfTen},
        {"decade_space",                 kDecade,    "1 k",      0,        kNotPowerOfTen},
        {"current_micro_u",              kCurrent,   "50u",      50e-6,    {}},
        {"current_micro_sign",           kCurrent,   "50\u00B5", 50e-6,    {}},
        {"current_greek_mu",             kCurrent,   "50\u03BC", 50e-6,    {}},
        {"current_nano_negative",        kCurrent,   "-10n",     -10e-9,   {}},
        {"current_milli_comma",          kCurrent,   "0,1m",     1e-4,     {}},
        {"current_pico",                 kCurrent,   "3p",       3e-12,    {}},
        {"current_amperes",              kCurrent,   "1,5",      1.5,      {}},
        {"current_exponent_no_prefix",   kCurrent,   "1e-3",     1e-3,     {}},
        {"current_zero",                 kCurrent,   "0",        0,        {}},
        {"current_prefix_then_number",   kCurrent,   "u5",       0,        kCurrentSyntax},
        {"current_prefix_alone",         kCurrent,   "u",        0,        kCurrentSyntax},
        {"current_sign_and_prefix",      kCurrent,   "-m",       0,        kCurrentSyntax},
        {"current_space_before_prefix",  kCurrent,   "5 m",      0,        kCurrentSyntax},
        {"current_unit_written",         kCurrent,   "5uA",      0,        kCurrentSyntax},
        {"current_mega",                 kCurrent,   "5M",       0,        kCurrentSyntax},
        {"current_exponent_and_prefix",  kCurrent,   "5e3m",     0,        kCurrentSyntax},
        {"current_two_prefixes",         kCurrent,   "5mu",      0,        kCurrentSyntax},
        {"current_beyond_single",        kCurrent,   "1e39",     0,        kCurrentRange},
        {"current_infinite",             kCurrent,   "1e5120",   0,        kCurrentRange},
        {"current_large_by_prefix",      kCurrent,   "400000000000000000000000000000000000000u", 4e32, {}},
        {"tolerance_one",                kTolerance, "1",        1,        {}},
        {"tolerance_comma",              kTolerance, "0,5",      0.5,      {}},
        {"tolerance_zero",               kTolerance, "0",        0,        {}},
        {"tolerance_just_below_100",     kTolerance, "99,99",    99.99,    {}},
        {"tolerance_100",                kTolerance, "100",      0,        kToleranceRange},
        {"tolerance_negative",           kTolerance, "-1",       0,        kToleranceRange},
        {"tolerance_infinite",           kTolerance, "1e5120",   0,        kToleranceRange},
        {"tolerance_per_cent_sign",      kTolerance, "1%",       0,        kToleranceSyntax},
        {"tolerance_empty",              kTolerance, "",         0,        kToleranceSyntax},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A double holds both an int exponent and a single exactly, so the three readers can share
        // the checks below.
        std::optional<double> value;
        std::optional<SettingRefusal> refusal;
        // The decade needs its own branch because its reader gives an int, while the other two
        // share the type SettingRead<float> and fit one conditional expression.
        if (c.reader == kDecade) {
            const SettingRead<int> read = ReadR2Decade(c.text);
            refusal = read.refusal;
            if (read.value)
                value = *read.value;
        } else {
            const SettingRead<float> read = c.reader == kCurrent ? ReadCurrent(c.text)
                                                                 : ReadTolerancePercent(c.text);
            refusal = read.refusal;
            if (read.value)
                value = *read.value;
        }
        // Comparing the optionals whole also checks that an accepted text carries no refusal.
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(value.has_value(), !c.refusal);
        if (value) {
            // The margin is relative because the readers give singles: rounding to a single moves
            // a value by at most about 6e-8 of itself, within 1e-7. For an expected 0 the margin
            // is 0 as well, so zero must come back exactly.
            EXPECT_NEAR(*value, c.value, std::abs(c.value) * 1e-7);
        }
    }
}

// Hands settings to the calculation as numbers, past the text readers, so that values such as NaN
// or a decade exponent of -1 are judged by SetCircuitParameters itself. The tolerance cases sit
// right at the bounds: 0 passes, the smallest single below 0 does not, and neither does 100. A
// decade or a tolerance may stand alone, but a current needs R2's decade beside it.
TEST(CircuitSettingTest, RefusalsSayWhatIsWrong)
{
    // clang-format off
    const struct {
        const char* name;
        CircuitSettings settings;
        std::optional<SettingRefusal> refusal;
        const char* text;
    } cases[] = {
        {"none",                      {},                              {},                                 ""},
        {"all_three",                 {3, 50e-6F, 1.0F},               {},                                 ""},
        {"decade_alone",              {6, {}, {}},                     {},                                 ""},
        {"tolerance_alone",           {{}, {}, 0.0F},                  {},                                 ""},
        {"current_without_decade",    {{}, 1e-3F, {}},                 SettingRefusal::CurrentWithoutDecade, "Prúd sa dá zadať len spolu s dekádou R2 !"},
        {"decade_above_1M",           {7, {}, {}},                     kNotPowerOfTen,                     "Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !"},
        {"decade_below_1",            {-1, {}, {}},                    kNotPowerOfTen,                     "Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !"},
        {"current_infinite",          {3, INFINITY, {}},               kCurrentRange,                      "Hodnota prúdu je príliš veľká !"},
        {"current_nan",               {3, NAN, {}},                    kCurrentRange,                      "Hodnota prúdu je príliš veľká !"},
        {"tolerance_100",             {{}, {}, 100.0F},                kToleranceRange,                    "Tolerancia musí byť aspoň 0 % a menej ako 100 % !"},
        {"tolerance_below_0",         {{}, {}, -FLT_TRUE_MIN},         kToleranceRange,                    "Tolerancia musí byť aspoň 0 % a menej ako 100 % !"},
        {"tolerance_nan",             {{}, {}, NAN},                   kToleranceRange,                    "Tolerancia musí byť aspoň 0 % a menej ako 100 % !"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        // Differs from the settings of every case, so the comparison at the end of the loop can
        // tell a set that was taken from one that was refused. A refused NaN is never the expected
        // side there, which matters because NaN is unequal even to itself.
        const CircuitSettings before{2, {}, 5.0F};
        // The return value is the refusal, so an empty one means that the settings were taken.
        ASSERT_FALSE(calc.SetCircuitParameters(before));
        const std::optional<SettingRefusal> refusal = calc.SetCircuitParameters(c.settings);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_STREQ(refusal ? SettingRefusalText(*refusal) : "", c.text);
        // A refused set leaves the one before in force.
        EXPECT_TRUE(calc.circuitParameters() == (c.refusal ? before : c.settings));
    }
    // No case above ends in a syntax refusal, since those come from reading typed texts, so their
    // two messages are checked directly.
    EXPECT_STREQ(SettingRefusalText(kCurrentSyntax), "Nesprávna hodnota prúdu !");
    EXPECT_STREQ(SettingRefusalText(kToleranceSyntax), "Nesprávna hodnota tolerancie !");
}

// One table pair, the settings applied to it, and the numbers expected of ComputeCircuitRow and
// CornerSpread. A positive current lowers the output of kind 1 and raises that of kind 2. In
// bias_10nA_at_1M, 0,8 x 5,7 / 1 = 4,56 V, and -10 nA through 4,7 MΩ takes off 47 mV: 4,513 V.
struct RowCase {
    const char* name;
    std::int32_t kind;
    Series series;
    // R1 is this entry times decade on the same scale as r2. R2's decade setting then scales both:
    // 475 against 100 at 1 kΩ becomes 4750 Ω against 1000 Ω. Without that setting the numbers are
    // taken as ohms directly, 15 and 10.
    std::uint16_t r1Entry;
    float decade;
    std::uint16_t r2;
    float uin, uout;
    CircuitSettings settings;
    double r1Ohms, r2Ohms, uoutWithCurrent, error, dividerCurrent;
    // The tolerance of both resistors, handed to CornerSpread on its own; the source's tolerance
    // is part of settings.
    float resistorPercent;
    // The ends of the output in volts over the corners. With R1 at 0 the resistors' tolerance
    // drops out, and only the source's 5 % is left: 12 x 0,95 = 11,4 and 12 x 1,05 = 12,6.
    double low, high;
};

// Worked by hand from the formulas in circuitparts.h.
// resistive_load_1mA: R1 = 15 x 10 = 150 Ω, R2 = 10 x 10 = 100 Ω at R2's
// decade 100 Ω; 12 x 100 / 250 = 4,8 V unloaded, R1 || R2 = 15000 / 250 =
// 60 Ω, 1 mA x 60 Ω = 0,06 V: 4,74 V, -5,2 %; through R1 (12 + 0,001 x 100)
// / 250 = 48,4 mA. At 1 %: lowest with R1 151,5 and R2 99, (12 x 99 - 0,001
// x 151,5 x 99) / 250,5 = 1173,0015 / 250,5; highest with R1 148,5 and R2
// 101, (1212 - 14,9985) / 249,5 = 1197,0015 / 249,5.
// regulator_adjust_pin_50uA: 1,25 x 400 / 100 = 5 V and 50 µA x 300 Ω =
// 15 mV: 5,015 V, +0,3 %; through R2 1,25 / 100 = 12,5 mA. At 1 % with the
// reference at 1 %: highest 1,2625 x 402 / 99 + 50 µA x 303 = 5,126515... +
// 0,01515; lowest 1,2375 x 398 / 101 + 50 µA x 297 = 4,876485... + 0,01485.
// Drawn from the pin instead, both terms subtract: 4,985 V, -0,3 %.
// source_and_resistor_corner: 12 V ± 2 % over 15 and 10 ± 5 %: lowest
// 11,76 x 9,5 / (15,75 + 9,5) = 111,72 / 25,25, highest 12,24 x 10,5 /
// (14,25 + 10,5) = 128,52 / 24,75.
// clang-format off
const RowCase kRows[] = {
    {"resistive_load_1mA",          1, Series::E24, 15,  1, 10,  12,   5,   {2, 1e-3F, {}},   150,     100,     4.74,        -5.2,         0.0484,        1, 1173.0015 / 250.5,   1197.0015 / 249.5},
    {"resistive_load_feeds_1mA",    1, Series::E24, 15,  1, 10,  12,   5,   {2, -1e-3F, {}},  150,     100,     4.86,        -2.8,         0.0476,        1, 4.802389222,         4.917829659},
    {"resistive_load_1mA_at_10",    1, Series::E24, 15,  1, 10,  12,   5,   {1, 1e-3F, {}},   15,      10,      4.794,       -4.12,        0.4804,        5, 4.508925743,         5.084863636},
    {"regulator_adjust_pin_50uA",   2, Series::E24, 30,  1, 10,  1.25, 5,   {2, 50e-6F, 1.0F}, 300,    100,     5.015,       0.3,          0.0125,        1, 4.891335149,         5.141665152},
    {"regulator_pin_draws_50uA",    2, Series::E24, 30,  1, 10,  1.25, 5,   {2, -50e-6F, 1.0F},300,    100,     4.985,       -0.3,         0.0125,        1, 4.861635149,         5.111365152},
    {"source_and_resistor_corner",  1, Series::E24, 15,  1, 10,  12,   5,   {{}, {}, 2.0F},   15,      10,      4.8,         -4,           0.48,          5, 111.72 / 25.25,      128.52 / 24.75},
    {"tolerance_alone_feedback",    2, Series::E24, 30,  1, 10,  1.25, 5,   {{}, {}, 0.5F},   30,      10,      5,           0,            0.125,         1, 4.901113861,         5.101136364},
    {"three_digit_at_1k",           1, Series::E96, 475, 1, 100, 12,   3.3F,{3, {}, {}},      4750,    1000,    2.086956522, -36.75889328, 0.002086956522,1, 2.052699784,         2.12166302},
    {"bias_10nA_at_1M",             2, Series::E24, 47,  1, 10,  0.8F, 3.3F,{6, -10e-9F, {}}, 4700000, 1000000, 4.513,       36.75757576,  8e-07,         1, 4.439014554,         4.588489596},
    {"decade_1_ohm_tenths",         1, Series::E24, 47,  1, 33,  12,   5,   {0, {}, {}},      4.7,     3.3,     4.95,        -1,           1.5,           5, 4.661710037,         5.243379571},
    {"r1_zero_gives_uin",           1, Series::E24, 15,  0, 10,  12,   5,   {3, 1e-3F, 5.0F}, 0,       1000,    12,          140,          0.013,         5, 11.4,                12.6},
};
// clang-format on

TEST(CircuitRowTest, RowsAndCornersMatchWorkedExamples)
{
    // The relative part leaves room for the rounding of singles, and the fixed part keeps a small
    // margin where 0 is expected, as for the R1 of r1_zero_gives_uin.
    const auto near = [](double expected) { return std::abs(expected) * 2e-7 + 1e-12; };
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.name);
        // The pair is put together by hand, without a search, so the fields set below are the only
        // input a case gives. Both functions are thus tested apart from how a pair is found.
        PairRow pair;
        pair.r1Entry = c.r1Entry;
        pair.decade = c.decade;
        pair.r2 = c.r2;
        pair.series = c.series;
        pair.dividerKind = c.kind;
        pair.wantedUin = c.uin;
        pair.wantedUout = c.uout;
        const CircuitRow row = ComputeCircuitRow(pair, c.settings);
        EXPECT_NEAR(row.r1Ohms.ToSingle(), c.r1Ohms, near(c.r1Ohms));
        EXPECT_NEAR(row.r2Ohms.ToSingle(), c.r2Ohms, near(c.r2Ohms));
        EXPECT_NEAR(row.uout, c.uoutWithCurrent, near(c.uoutWithCurrent));
        // The deviation is a difference from 1 turned into per cent, so its rounding error goes
        // with 100 % and not with its own size. For 0,3 % a relative margin would be about 6e-8,
        // yet rounding Uout to a single can already move the deviation by about 6e-6; near(100)
        // allows 2e-5.
        EXPECT_NEAR(row.error, c.error, near(100));
        EXPECT_NEAR(row.dividerCurrent, c.dividerCurrent, near(c.dividerCurrent));
        // The row keeps the settings it was worked out with, and one that was not given counts as
        // 0.
        EXPECT_EQ(row.current, c.settings.current.value_or(0));
        EXPECT_EQ(row.sourceTolerancePercent, c.settings.sourceTolerancePercent.value_or(0));
        // CornerSpread does not get the settings: the current and the source's tolerance reach it
        // only through row, so row has to come from ComputeCircuitRow for the same pair.
        const UoutSpread spread = CornerSpread(pair, row, c.resistorPercent);
        EXPECT_NEAR(spread.low, c.low, near(c.low));
        EXPECT_NEAR(spread.high, c.high, near(c.high));
    }
}

// Corners that give zeros of both signs: the ends are the first corner's, a
// plus zero, as the order of the corners says. Resistive 10 d over 10 and 10
// Ω with a load of d (d the least single): the output is 10 (10 d - d R1) /
// (R1 + 10), about +0,05 d with R1 1 % low and -0,05 d with R1 1 % high,
// both stored as zeros.
TEST(CircuitRowTest, CornerTiesKeepTheFirstCorner)
{
    PairRow pair;
    pair.r1Entry = 10;
    pair.decade = 1;
    pair.r2 = 10;
    pair.dividerKind = 1;
    // At the nominal values the output is exactly zero: 10 d x 10 / 20 = 5 d, less d through 5 Ω,
    // which is 5 d again. The corners then lie a fraction of d to either side, too small for a
    // single to hold.
    pair.wantedUin = 10 * FLT_TRUE_MIN;
    pair.wantedUout = 1;
    // Exponent 1 gives R2 = 10 Ω for the entry 10, so both resistors keep the ohms the example is
    // worked with.
    const CircuitRow row = ComputeCircuitRow(pair, {1, FLT_TRUE_MIN, {}});
    // The two terms cancel only with R1 at 10 Ω, so any other value would leave the checks below
    // without meaning.
    ASSERT_EQ(row.r1Ohms.ToSingle(), 10);
    const UoutSpread spread = CornerSpread(pair, row, 1);
    EXPECT_EQ(spread.low, 0);
    EXPECT_EQ(spread.high, 0);
    // Minus zero compares equal to 0, so the comparisons above cannot tell the two apart and the
    // sign bit is checked on its own.
    EXPECT_FALSE(std::signbit(spread.low));
    EXPECT_FALSE(std::signbit(spread.high));
}

// Without R2's decade the numbers are the table's own: with a tolerance
// alone, the output and its deviation are the table's, bit for bit.
TEST(CircuitRowTest, NoCurrentGivesTheTablesOutput)
{
    Calculation calc;
    calc.LoadE24();
    // A tolerance makes the calculation keep circuit numbers for its rows, yet with neither a
    // decade nor a current there is nothing that could change the output.
    ASSERT_FALSE(calc.SetCircuitParameters({{}, {}, 1.0F}));
    ASSERT_FALSE(calc.Compute("12", "5", Circuit::Resistive).fault);
    // Row 0 is the header and has no pair, so the rows start from 1.
    for (int row = 1; row < ResultSheet::kRows; ++row) {
        SCOPED_TRACE(row);
        const PairRow& pair = *calc.sheet().Pair(row);
        const CircuitRow& numbers = *calc.CircuitNumbers(row);
        // Compared exactly and not with a margin: a margin would let through an output worked out
        // a second time with a different rounding.
        EXPECT_EQ(numbers.uout, pair.uout);
        EXPECT_EQ(numbers.error, pair.error);
        EXPECT_EQ(numbers.r1Decade, pair.decade);
    }
}

using CircuitRequestTest = CalculationTest;

// Runs whole calculations and checks where the search stops and what row 1 then holds. Shift n
// pairs the n-th E24 value after 10 with 10, so shift 4 gives 15 and shift 11 gives 30. The same 1
// mA weighs more as the resistors grow, and the search stops lower. At 1 kΩ shift 1 gives 12 x
// 1000 / 2100 = 5,714 V less 1 mA x 523,8 Ω = 0,524 V: 5,190 V, or +3,81 %.
TEST_F(CircuitRequestTest, SearchGoesByTheDeviationWithTheCurrent)
{
    // Worked with the same rule on the deviations with the current.
    // clang-format off
    const struct {
        const char* name;
        CircuitSettings settings;
        Circuit circuit;
        const char *uin, *uout;
        // The two shifts are checked apart because they can differ: in the first case 3 is kept
        // while the table on screen is that of shift 4.
        int kept, shown;
        double r1Ohms, r2Ohms, uout1, error1;  // row 1 of the table on screen
    } cases[] = {
        {"no_settings_return_stop",     {},                   Circuit::Resistive, "12",   "5", 3,  4,  15,   10,   4.8,         -4},
        {"load_at_10_ohm_same_stop",    {1, 1e-3F, {}},       Circuit::Resistive, "12",   "5", 3,  4,  15,   10,   4.794,       -4.12},
        {"load_at_100_ohm_stops_lower", {2, 1e-3F, {}},       Circuit::Resistive, "12",   "5", 2,  2,  120,  100,  5.4,         8},
        {"load_at_1k_stops_at_first",   {3, 1e-3F, {}},       Circuit::Resistive, "12",   "5", 1,  1,  1100, 1000, 5.190476190, 3.809523810},
        {"adjust_pin_50uA_same_shift",  {2, 50e-6F, 1.0F},    Circuit::Feedback,  "1,25", "5", 11, 11, 300,  100,  5.015,       0.3},
        {"pin_draws_50uA_one_higher",   {2, -50e-6F, {}},     Circuit::Feedback,  "1,25", "5", 12, 12, 330,  100,  5.3585,      7.17},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a new calculation, so that neither settings nor shifts of the case
        // before can steer its search.
        Reset();
        // The settings have to be in force before Compute, since the search itself goes by them.
        ASSERT_FALSE(calc.SetCircuitParameters(c.settings));
        const Outcome outcome = calc.Compute(c.uin, c.uout, c.circuit);
        EXPECT_FALSE(outcome.message || outcome.fault);
        EXPECT_EQ(calc.KeptShift(), c.kept);
        EXPECT_EQ(calc.ShownShift(), c.shown);
        const CircuitRow* row = calc.CircuitNumbers(1);
        // Circuit numbers must exist exactly when at least one setting was made. The assertion
        // stops the test on a mismatch, before the checks of the row's numbers.
        ASSERT_EQ(row != nullptr, c.settings.Any());
        // The case without settings ends here: its shifts are checked, while its expected ohms,
        // output and deviation are not compared.
        if (!row)
            continue;
        EXPECT_FLOAT_EQ(row->r1Ohms.ToSingle(), static_cast<float>(c.r1Ohms));
        EXPECT_FLOAT_EQ(row->r2Ohms.ToSingle(), static_cast<float>(c.r2Ohms));
        // Neighbouring singles near 5 V lie about 5e-7 apart, so this margin allows roughly two
        // steps of rounding.
        EXPECT_NEAR(row->uout, c.uout1, 1e-6);
        EXPECT_NEAR(row->error, c.error1, 1e-5);
    }
}

// Follows one calculation through a step, a change of series and the clearing of its settings. The
// order matters: each part starts from the state that the one before it left.
TEST_F(CircuitRequestTest, SteppingAndSeriesFollowTheSettings)
{
    ASSERT_FALSE(calc.SetCircuitParameters({3, 1e-3F, {}}));
    calc.Compute("12", "5", Circuit::Resistive);
    // The step below is expected to lead to shift 2, which holds only if the search stopped at 1.
    ASSERT_EQ(calc.ShownShift(), 1);
    // A press works out the circuit's numbers of its table too: shift 2 pairs
    // 12 with 10, 1,2 kΩ with 1 kΩ.
    EXPECT_TRUE(calc.Press(Step::Down).focusGrid);
    // Asserted first because the next check reads through the pointer.
    ASSERT_NE(calc.CircuitNumbers(1), nullptr);
    EXPECT_FLOAT_EQ(calc.CircuitNumbers(1)->r1Ohms.ToSingle(), 1200);
    // The sheet keeps the series' own number, 12, although the circuit's R1 is 1200 Ω; the ohms
    // are found only in the circuit's numbers.
    EXPECT_EQ(Cell(0, 1), "12");

    // Another series empties the sheet and its numbers.
    calc.SetSeries(Series::E12);
    // For a row of the sheet without circuit numbers the answer is a null pointer and not an
    // exception.
    EXPECT_EQ(calc.CircuitNumbers(1), nullptr);
    // Back to E24, the series that the calculation compared with below is loaded with.
    calc.SetSeries(Series::E24);

    // Cleared settings: the table of a calculation that never had any, and no
    // circuit's numbers once a fill has run without them.
    const std::string withSettings = Table(calc);
    // An empty set of settings is accepted like any other and takes the earlier ones out of force.
    ASSERT_FALSE(calc.SetCircuitParameters({}));
    calc.Compute("12", "5", Circuit::Resistive);
    // The reference is set up with the same series and decimal sign as the fixture, so the tables
    // can be compared as text, character by character.
    Calculation plain;
    plain.LoadE24();
    plain.SetDecimalSeparator(kComma);
    plain.Compute("12", "5", Circuit::Resistive);
    EXPECT_EQ(Table(calc), Table(plain));
    EXPECT_NE(Table(calc), withSettings);
    // The kept shift is no part of the table's text, so a search still led by the old settings
    // could only be seen here if both tables came out alike.
    EXPECT_EQ(calc.KeptShift(), plain.KeptShift());
    for (int row = 1; row < ResultSheet::kRows; ++row)
        EXPECT_EQ(calc.CircuitNumbers(row), nullptr);
    // kRows counts the header, so the last row is kRows - 1 and this is the first number past the
    // end. It throws, unlike a row that merely has no circuit numbers.
    EXPECT_THROW(calc.CircuitNumbers(ResultSheet::kRows), std::out_of_range);
}

}  // namespace
}  // namespace vantimo
