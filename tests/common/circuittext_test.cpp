// The circuit's texts of a row, worked from real fills, and the current's
// text; both languages' sentences are in the language test's table.
#include <gtest/gtest.h>

#include <QStringList>

#include "calc/calculation.h"
#include "common/circuittext.h"

namespace vantimo {
namespace {

// Two parameterized tests compare rendered texts with literal expectations. For a table row, a
// case's separator, series, settings and voltages go into a new Calculation, Run fills its table,
// and the pair and circuit numbers of one row become four cells and the tooltip's lines. For a
// current, the amperes go straight to CurrentText without a table. The tooltip's lines are
// expected in Slovak and nothing here chooses a language, so Slovak must be the one in use when
// these tests run.
struct RowCase {
    const char* name;
    CircuitSettings settings;
    Series series;
    Circuit circuit;
    const char* uin;
    const char* uout;
    int row;
    const char* separator;
    const char* cells;  // the four, joined by " | "
    const char* details;  // the tooltip's lines, joined by " / "
};

// clang-format off
const RowCase kRowCases[] = {
    {"feedback_pin_current_and_reference", {2, 50e-6F, 1.0F},  Series::E24,  Circuit::Feedback,  "1,25", "5",  1, ",",
        "300 | 100 | 5,0149 | 0,2999",
        "Prúd deličom: 12,5 mA / Prúd vývodu regulátora: 50 µA / "
        "Odpory ±1 %, referencia ±1 %: Uout 4,8913 … 5,1417 V (-2,17 … 2,83 %) / "
        "Odpory ±5 %, referencia ±1 %: Uout 4,6107 … 5,4644 V (-7,79 … 9,29 %)"},
    {"resistive_loaded_at_1k",             {3, 1e-3F, {}},     Series::E24,  Circuit::Resistive, "12",   "5",  1, ".",
        "1100 | 1000 | 5.1904 | 3.8095",
        "Prúd deličom: 6.19 mA / Prúd záťaže: 1 mA / "
        "Odpory ±1 %: Uout 5.1309 … 5.2502 V (2.62 … 5.00 %) / "
        "Odpory ±5 %: Uout 4.8944 … 5.4906 V (-2.11 … 9.81 %)"},
    {"resistive_fed_by_the_load",          {3, -1e-3F, {}},    Series::E24,  Circuit::Resistive, "12",   "5",  1, ".",
        "1800 | 1000 | 4.9285 | -1.428",
        "Prúd deličom: 3.929 mA / Prúd záťaže: -1 mA / "
        "Odpory ±1 %: Uout 4.8717 … 4.9856 V (-2.57 … -0.29 %) / "
        "Odpory ±5 %: Uout 4.6463 … 5.2158 V (-7.07 … 4.32 %)"},
    {"decade_1_ohm_two_digits",            {0, {}, {}},        Series::E24,  Circuit::Resistive, "12",   "5",  24, ",",
        "13 | 9,1 | 4,9411 | -1,176",
        "Prúd deličom: 543 mA / "
        "Odpory ±1 %: Uout 4,8831 … 4,9994 V (-2,34 … -0,01 %) / "
        "Odpory ±5 %: Uout 4,6531 … 5,2344 V (-6,94 … 4,69 %)"},
    // R2's fixed forms are R1's, whose comma is the table's on every system.
    {"decade_1_ohm_point_system",          {0, {}, {}},        Series::E24,  Circuit::Resistive, "12",   "5",  24, ".",
        "13 | 9,1 | 4.9411 | -1.176",
        "Prúd deličom: 543 mA / "
        "Odpory ±1 %: Uout 4.8831 … 4.9994 V (-2.34 … -0.01 %) / "
        "Odpory ±5 %: Uout 4.6531 … 5.2344 V (-6.94 … 4.69 %)"},
    {"decade_1_ohm_three_digits",          {0, {}, {}},        Series::E192, Circuit::Resistive, "12",   "5",  192, ",",
        "13,8 | 9,88 | 5,0067 | 0,1351",
        "Prúd deličom: 506,8 mA / "
        "Odpory ±0,5 %: Uout 4,9776 … 5,0360 V (-0,45 … 0,72 %) / "
        "Odpory ±1 %: Uout 4,9485 … 5,0652 V (-1,03 … 1,30 %) / "
        "Odpory ±5 %: Uout 4,7174 … 5,3010 V (-5,65 … 6,02 %)"},
    {"decade_1_megohm",                    {6, {}, {}},        Series::E24,  Circuit::Feedback,  "1,25", "5",  24, ",",
        "27000000 | 9100000 | 4,9587 | -0,824",
        "Prúd deličom: 137,4 nA / "
        "Odpory ±1 %: Uout 4,8853 … 5,0337 V (-2,29 … 0,67 %) / "
        "Odpory ±5 %: Uout 4,6056 … 5,3492 V (-7,89 … 6,98 %)"},
    {"tolerance_alone_as_the_table",       {{}, {}, 0.5F},     Series::E12,  Circuit::Resistive, "12",   "5",  1, ",",
        "15 | 10 | 4,8000 | -3,999",
        "Prúd deličom: 480 mA / "
        "Odpory ±1 %, zdroj ±0,5 %: Uout 4,7188 … 4,8820 V (-5,62 … -2,36 %) / "
        "Odpory ±5 %, zdroj ±0,5 %: Uout 4,4923 … 5,1164 V (-10,15 … 2,33 %) / "
        "Odpory ±10 %, zdroj ±0,5 %: Uout 4,2141 … 5,4147 V (-15,72 … 8,29 %)"},
    // The ±5 % corners lie beyond the single range: that band is left out.
    {"band_beyond_the_numbers_left_out",   {0, {}, 1.0F},      Series::E24,  Circuit::Feedback,  "1e37", "3e38", 1, ",",
        "30 | 1,0 | 3,099E38 | 3,3333",
        "Prúd deličom: 1,0000E37 A / "
        "Odpory ±1 %, referencia ±1 %: Uout 3,0102E38 … 3,1922E38 V (0,34 … 6,41 %)"},
};
// clang-format on

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

// Holds no state, as each case builds its own Calculation in the test body. It ties RowCase to the
// suite name that TEST_P and the instantiation below must share.
class CircuitRowTextTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(CircuitRowTextTest, ShowsThePartsInOhmsAndTheOutputWithTheCurrent)
{
    const RowCase& c = GetParam();
    Calculation calc;
    // The separator reaches the output, error, current and band texts. The parts of a case with
    // R2's decade keep their comma even with a point set: decade_1_ohm_point_system expects 9,1
    // beside 4.9411.
    calc.SetDecimalSeparator(DecimalSeparator::FromSetting(c.separator));
    calc.LoadE24();
    calc.SetSeries(c.series);
    // The settings are R2's decade as a power of ten, a current in amperes and a tolerance in
    // percent, so {2, 50e-6F, 1.0F} means 100 Ω, 50 µA and ±1 %. An empty one is not set. A true
    // result here ends the case before anything is computed.
    ASSERT_FALSE(calc.SetCircuitParameters(c.settings));
    ASSERT_TRUE(calc.Run(c.uin, c.uout, c.circuit, 0).WholeTable());
    // Rows count from 1. Row 24 of E24 and row 192 of E192 are the last of their series, where R2
    // is 9,1 and 9,88.
    const PairRow* pair = calc.sheet().Pair(c.row);
    const CircuitRow* circuit = calc.CircuitNumbers(c.row);
    // Both pointers are dereferenced below, so a row without numbers has to end the case here.
    ASSERT_TRUE(pair && circuit);
    const RowTexts cells = CircuitCellTexts(*pair, *circuit);
    // Without R2's decade the parts are the table's own.
    if (!c.settings.r2DecadeExponent) {
        // Only R1 and R2 are compared with the table. Output and error are left to the literal
        // below. Of the cases above only tolerance_alone_as_the_table has no decade and gets here.
        for (int column : {0, 1})
            EXPECT_EQ(cells[column], RowTextsOf(calc.sheet(), c.row)[column]);
    }
    // The expected cells are cut, not rounded. For resistive_loaded_at_1k the output is (12 · 1000
    // - 0.001 · 1100 · 1000) / 2100 = 5.19047…, and the cell reads 5.1904.
    EXPECT_EQ(QStringList(cells.begin(), cells.end()).join(QStringLiteral(" | ")).toStdString(), c.cells);
    // A current's line stands second and only when a current is set, and each resistor tolerance
    // adds a band. These numbers are rounded, and the divider's current is the one through R1: in
    // resistive_fed_by_the_load (12 - 4.9286) / 1800 gives 3.929 mA.
    EXPECT_EQ(CircuitDetailLines(*pair, *circuit).join(QStringLiteral(" / ")).toStdString(), c.details);
    // Spoken, the same with every minus a minus sign.
    EXPECT_EQ(CircuitDetailLines(*pair, *circuit, true).join(QStringLiteral(" / ")),
              QString::fromUtf8(c.details).replace(u'-', QChar(0x2212)));
}

// The case's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CircuitRowTextTest, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases go round the edges of the prefixes: zero, the sign, the smallest and largest prefix,
// and values beyond both, which fall back to an exponent with four decimals.
struct CurrentCase {
    const char* name;
    double amperes;
    const char* separator;
    const char* text;
};

// clang-format off
const CurrentCase kCurrentCases[] = {
    {"zero",                   0,          ",", "0 A"},
    {"micro",                  50e-6,      ",", "50 µA"},
    {"negative_nano",          -10e-9,     ",", "-10 nA"},
    {"four_digits_milli",      1.2346e-3,  ",", "1,235 mA"},
    {"trailing_zeros_dropped", 1.5e-3,     ".", "1.5 mA"},
    {"amperes",                2,          ",", "2 A"},
    {"rounds_up_a_prefix",     999.96e-6,  ",", "1 mA"},
    {"kilo",                   12345,      ",", "12,35 kA"},
    {"femto",                  3e-15,      ",", "3 fA"},
    {"below_femto",            1e-20,      ",", "1,0000E-20 A"},
    {"above_tera",             1.5e16,     ",", "1,5000E16 A"},
};
// clang-format on

void PrintTo(const CurrentCase& c, std::ostream* out) { *out << c.name; }

class CurrentTextTest : public ::testing::TestWithParam<CurrentCase> {};

// Four significant digits are kept and trailing zeros dropped, so 1.2346e-3 reads 1,235 mA but
// 1.5e-3 reads 1.5 mA. The prefix has to fit the rounded number: 999.96e-6 rounds to 1000 µA at
// four digits and must read 1 mA.
TEST_P(CurrentTextTest, WritesThePrefixAndFourDigits)
{
    const CurrentCase& c = GetParam();
    EXPECT_EQ(CurrentText(c.amperes, DecimalSeparator::FromSetting(c.separator)).toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Currents, CurrentTextTest, ::testing::ValuesIn(kCurrentCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantimo
