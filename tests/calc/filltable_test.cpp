// The table fill: rows, R1 forms, extremes and the faults with what they leave.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calculation_fixture.h"

namespace vantimo {
namespace {

// Fills the result sheet for chosen divider requests and compares cell texts, row numbers, state
// and faults with worked values. Prepare puts the divider kind, the two voltages and the shift
// into the state, FillTable turns them into sheet rows, and Cell, Pair and StateOf read the
// outcome back. The shared calc keeps its sheet and state between fills, so several tests depend
// on the order of calls. In the struct below, a null expected text means that cell is not checked.
struct FillCase {
    const char* name;
    int kind;
    float uin, uout;
    int shift;
    int row;
    const char *r1, *r2, *uoutText, *errorText;
};

using FillTableTest = CalculationTest;

TEST_F(FillTableTest, StateStartsAtZeroAndE24Loads)
{
    // A bare Calculation on which nothing has been called. Its series entries are still zero, so a
    // fill needs LoadE24 first, as the shift walk further down does for the calculations it
    // creates.
    Calculation fresh;
    const CalculationState& s = StateOf(fresh);
    EXPECT_EQ(s.E24, (std::array<std::uint8_t, 24>{}));
    for (std::int32_t value : {s.DividerKind, s.RatioShift, s.LastShift, s.EarlierShift, s.NormShift})
        EXPECT_EQ(value, 0);
    for (float value : {s.MaxError, s.MinError, s.Uin, s.Uout, s.Decade})
        EXPECT_EQ(value, 0.0F);
    EXPECT_EQ(s.Searching, 0);
    EXPECT_EQ(fresh.sheet().Text(0, 1), "");
}

// R2 comes from series index row - 1 and R1 from index row - 1 + shift. With shift 4, row 21
// reaches index 24, which wraps to entry 10 in the next decade and reads 100.
TEST_F(FillTableTest, R2RunsThroughTheSeriesAndR1ThatManyPlacesFurther)
{
    // Joins one column of rows 1 to 24 with single spaces, so a whole column compares against one
    // string and a failure shows it entire.
    const auto column = [&](int index) {
        std::string texts;
        for (int row = 1; row <= 24; ++row)
            texts += Cell(index, row) + (row < 24 ? " " : "");
        return texts;
    };
    const std::string series = "10 11 12 13 15 16 18 20 22 24 27 30 33 36 39 43 47 51 56 62 68 75 82 91";
    Prepare(1, 12, 5, 0);
    FillTable(calc);
    EXPECT_EQ(column(1), series);
    EXPECT_EQ(column(0), series);
    Prepare(1, 12, 5, 4);
    FillTable(calc);
    EXPECT_EQ(column(1), series);
    EXPECT_EQ(column(0), "15 16 18 20 22 24 27 30 33 36 39 43 47 51 56 62 68 75 82 91 100 110 120 130");
}

// Kind 1 gives Uin * R2 / (R1 + R2): 12 * 10 / (15 + 10) = 4.8. Kind 2 gives Uin * (1 + R1 / R2):
// 1.25 * (1 + 30 / 10) = 5. The deviation is a percentage of the wanted voltage, so 4.8 against 5
// is about -4. The texts cut digits off instead of rounding: 12 * 91 / 221 = 4.94117 reads 4,9411,
// and a float just short of -4 reads -3,999.
TEST_F(FillTableTest, RowsMatchTheWorkedExamples)
{
    // clang-format off
    const FillCase cases[] = {
        {"resistive_12_5_shift4_row1",    1, 12,   5,    4,    1,  "15",  "10", "4,8000", "-3,999"},
        {"resistive_12_5_shift4_row13",   1, 12,   5,    4,    13, "47",  "33", "4,9499", "-1,000"},
        {"resistive_12_5_shift4_row21",   1, 12,   5,    4,    21, "100", "68", "4,8571", "-2,857"},
        {"resistive_12_5_shift4_row24",   1, 12,   5,    4,    24, "130", "91", "4,9411", "-1,176"},
        {"resistive_12_5_shift0_row1",    1, 12,   5,    0,    1,  "10",  "10", "6",      "20"},
        {"resistive_12_5_shift0_row24",   1, 12,   5,    0,    24, "91",  "91", "6",      "20"},
        {"carry_between_rows_1_and_2",    1, 12,   5,    -1,   1,  "9,1", "10", nullptr,  nullptr},
        {"carry_lands_on_row_2",          1, 12,   5,    -1,   2,  "10",  "11", nullptr,  nullptr},
        {"carry_row24",                   1, 12,   5,    -1,   24, "82",  "91", nullptr,  nullptr},
        {"decade_0_1_fixed_form",         1, 12,   5,    -24,  1,  "1,0", "10", nullptr,  nullptr},
        {"decade_0_01_fixed_form",        1, 12,   5,    -48,  1,  "0,10", "10", nullptr, nullptr},
        {"decade_0_001_fixed_form",       1, 12,   5,    -72,  1,  "0,010", "10", nullptr, nullptr},
        {"decade_0_0001_fixed_form",      1, 12,   5,    -96,  1,  "0,0010", "10", nullptr, nullptr},
        {"decade_chain_below_bound_row1", 1, 12,   5,    -120, 1,  "9,99999883788405E-5", "10", nullptr, nullptr},
        {"decade_chain_below_bound_row2", 1, 12,   5,    -120, 2,  "0,000109999987216725", "11", nullptr, nullptr},
        {"feedback_exact_hit",            2, 1.25F, 5,   11,   1,  "30",  "10", "5",      "0"},
        {"resistive_5_3_3_shift_minus7",  1, 5,    3.3F, -7,   1,  "5,1", "10", "3,3112", "0,3411"},
        {"resistive_5_5_shift_minus176",  1, 5,    5,    -176, 1,  "4,69999955399203E-7", "10", "5", "0"},
        {"scientific_deviation_kept",     1, 3.3F, 0.3F, 24,   1,  "100", "10", nullptr,  "-9,93E-6"},
        {"large_output_keeps_magnitude",  2, 1.25F, 5,   144,  1,  "10000000", "10", "1,25E6", "2,4999E7"},
    };
    // clang-format on
    for (const FillCase& c : cases) {
        // Names the table entry in any failure message, since the expectations themselves show
        // only cell texts.
        SCOPED_TRACE(c.name);
        Prepare(c.kind, c.uin, c.uout, c.shift);
        FillTable(calc);
        EXPECT_EQ(Cell(0, c.row), c.r1);
        EXPECT_EQ(Cell(1, c.row), c.r2);
        // The rows that exist for the form of R1 leave the voltage and deviation texts null.
        if (c.uoutText) {
            EXPECT_EQ(Cell(2, c.row), c.uoutText);
        }
        if (c.errorText) {
            EXPECT_EQ(Cell(3, c.row), c.errorText);
        }
    }
}

// The decimal sign is fixed in a row when the row is written. Column 0 is special: R1's fixed
// form, as in 9,1 at decade 0.1, has a comma even under a point setting, while its general form
// follows the setting.
TEST_F(FillTableTest, RowsKeepTheSeparatorTheyWereWrittenWith)
{
    struct Case {
        const char* name;
        // Also takes a sign longer than one byte: U+066B needs two bytes in UTF-8, so code that
        // assumes a single char would break those rows.
        const char* setting;  // the decimal sign of the fill
        int kind;
        float uin, uout;
        int shift;
        int column;  // of row 1
        const char* text;
        const char* commaText;  // of the same cell filled again after a change to a comma
    };
    // clang-format off
    const Case cases[] = {
        {"point_in_output",            ".",      1, 12,    5, 4,    2, "4.8000",              "4,8000"},
        {"point_in_deviation",         ".",      1, 12,    5, 4,    3, "-3.999",              "-3,999"},
        {"point_in_general_r1",        ".",      1, 12,    5, -120, 0, "9.99999883788405E-5", "9,99999883788405E-5"},
        {"point_in_scientific_output", ".",      2, 1.25F, 5, 144,  2, "1.25E6",              "1,25E6"},
        {"fixed_r1_keeps_its_comma",   ".",      1, 12,    5, -1,   0, "9,1",                 "9,1"},
        {"two_byte_sign_in_output",    "\u066B", 1, 12,    5, 4,    2, "4\u066B8000",         "4,8000"},
        {"two_byte_sign_in_deviation", "\u066B", 1, 12,    5, 4,    3, "-3\u066B999",         "-3,999"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives every case a calculation with its own sign. Without it, the comma set at the end
        // of the previous case would carry over.
        Reset(DecimalSeparator::FromSetting(c.setting));
        Prepare(c.kind, c.uin, c.uout, c.shift);
        FillTable(calc);
        EXPECT_EQ(Cell(c.column, 1), c.text);
        // A new setting changes the rows of the next fill, not those on screen.
        calc.SetDecimalSeparator(kComma);
        EXPECT_EQ(Cell(c.column, 1), c.text);
        // Fills again without Prepare, so the request is unchanged and only the decimal sign can
        // alter the text.
        FillTable(calc);
        EXPECT_EQ(Cell(c.column, 1), c.commaText);
    }
}

// A row keeps its numbers and the request behind them, not just its texts. R1 is stored as a
// series entry and a decade: row 24 at shift 4 has index 27, giving entry 13 and decade 10, which
// is 130.
TEST_F(FillTableTest, ASheetHandsOutTheNumbersARowWasWrittenWith)
{
    // A valid row that has not been filled yields a null pointer, while a row number outside the
    // sheet throws. Callers have to handle both outcomes.
    EXPECT_EQ(calc.sheet().Pair(1), nullptr);
    EXPECT_EQ(calc.sheet().Pair(24), nullptr);
    Prepare(1, 12, 5, 4);
    FillTable(calc);
    StateOf(calc).Uin = 7;  // a later request's voltage does not reach the rows
    struct Case {
        int row;
        std::uint8_t r2, r1Entry;
        float decade;
        const char *uoutText, *errorText;
    };
    // clang-format off
    const Case cases[] = {
        {1,  10, 15, 1,  "4,8000", "-3,999"},
        {13, 33, 47, 1,  "4,9499", "-1,000"},
        {24, 91, 13, 10, "4,9411", "-1,176"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const PairRow* pair = calc.sheet().Pair(c.row);
        // An assertion rather than an expectation, because the lines after it dereference the
        // pointer.
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ(pair->r2, c.r2);
        EXPECT_EQ(pair->r1Entry, c.r1Entry);
        EXPECT_EQ(pair->decade, c.decade);
        EXPECT_EQ(ShortText(pair->uout, kComma), c.uoutText);
        EXPECT_EQ(ShortText(pair->error, kComma), c.errorText);
        EXPECT_EQ(pair->separator, kComma);
        EXPECT_EQ(pair->dividerKind, 1);
        EXPECT_EQ(pair->wantedUin, 12.0F);
        EXPECT_EQ(pair->wantedUout, 5.0F);
    }
}

TEST_F(FillTableTest, CellsOutsideTheSheetAreRefused)
{
    Prepare(1, 12, 5, 4);
    FillTable(calc);
    // Columns run from 0 to 3 and rows end at 24. The list steps just past each of those limits,
    // and includes -1 to catch a negative index being converted to a large unsigned one.
    for (const auto& [column, row] : {std::pair{4, 1}, {-1, 1}, {4, 0}, {0, 25}, {0, -1}})
        EXPECT_THROW(calc.sheet().Text(column, row), std::out_of_range) << column << ", " << row;
    EXPECT_THROW(calc.sheet().Pair(25), std::out_of_range);
}

// The extremes are signed, not absolute. At shift 4 each deviation is negative, so MaxError is the
// one closest to zero: 51 over 36 gives 4.9655 V, or -0.6897 %. MinError comes from 20 over 13,
// which gives 4.7273 V, or -5.4545 %.
TEST_F(FillTableTest, ExtremesAreTheLargestAndSmallestDeviation)
{
    Prepare(1, 12, 5, 4);
    FillTable(calc);
    EXPECT_NEAR(StateOf(calc).MaxError, -0.6897, 1e-4);
    EXPECT_NEAR(StateOf(calc).MinError, -5.4545, 1e-4);

    // Prepare has to reset the extremes here. The fill only lowers MinError, so the -5.4545 left
    // by the first table would otherwise survive a table whose rows are all at 20.
    Prepare(1, 12, 5, 0);
    FillTable(calc);
    EXPECT_EQ(StateOf(calc).MaxError, 20.0F);
    EXPECT_EQ(StateOf(calc).MinError, 20.0F);

    // The fill only raises MaxError and lowers MinError.
    Prepare(1, 12, 5, 0);
    // Set after Prepare, which would overwrite them. Both lie outside the 20 % of this table, so
    // neither may move.
    StateOf(calc).MaxError = 50;
    StateOf(calc).MinError = -50;
    FillTable(calc);
    EXPECT_EQ(StateOf(calc).MaxError, 50.0F);
    EXPECT_EQ(StateOf(calc).MinError, -50.0F);
}

// A request that must fault, with the number of rows finished before it does. Zero means not even
// row 1 was written, and 24 means the fault came after the last row.
struct FaultCase {
    const char* name;
    int kind;
    float uin, uout;
    int shift;
    Fault fault;
    int rowsWritten;  // rows 1..rowsWritten hold the new table
};

// Decades are floats, so 1E39 overflows. Shift 920 is 38 * 24 + 8: rows 1 to 16 use indexes 8 to
// 23 at 1E38, and the carry after row 16 faults. Shift 912 fills all 24 rows and faults on the
// carry that follows the last one. At shift 891 row 1 has a deviation of about 3.25E38, which
// still fits, but row 2 needs 1.25 * 1.5E38 / 11 * 20, about 3.41E38, above the float limit of
// about 3.403E38.
TEST_F(FillTableTest, FaultsEndTheFillAndKeepWhatWasWritten)
{
    // clang-format off
    const FaultCase cases[] = {
        {"zero_wanted_voltage",          1, 12,    0, 4,   Fault::DivisionByZero,   0},
        {"zero_output_and_wanted",       1, 0,     0, 4,   Fault::InvalidOperation, 0},
        {"decade_overflow_in_reduction", 2, 0,     5, 936, Fault::Overflow,         0},
        {"decade_overflow_at_last_carry",2, 0,     5, 912, Fault::Overflow,         24},
        {"decade_overflow_mid_table",    2, 0,     5, 920, Fault::Overflow,         16},
        {"deviation_overflow_in_row_2",  2, 1.25F, 5, 891, Fault::Overflow,         1},
        {"output_overflow_in_row_1",     2, 1e30F, 3e38F, 216, Fault::Overflow,     0},
        {"decade_overflow_after_row_1",  2, 0,     5, 935, Fault::Overflow,         1},
    };
    // clang-format on
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A table of shift 0 first, so that untouched rows can be told apart.
        Prepare(1, 12, 5, 0);
        // This table shows 20 in every deviation cell. No row written by the fault cases shows 20,
        // so that text marks a row the faulting fill did not reach.
        FillTable(calc);
        Prepare(c.kind, c.uin, c.uout, c.shift);
        try {
            FillTable(calc);
            // Reached only when FillTable returns normally. Without this line a missing fault
            // would skip the catch block and its check.
            ADD_FAILURE() << "no fault";
        } catch (const ArithmeticFault& fault) {
            EXPECT_EQ(fault.fault(), c.fault);
        }
        for (int row = 1; row <= 24; ++row) {
            const bool isNew = row <= c.rowsWritten;
            EXPECT_EQ(Cell(3, row) != "20", isNew) << "row " << row;
        }
    }
}

TEST_F(FillTableTest, FaultTextsAreTheErrorBoxTexts)
{
    EXPECT_STREQ(ArithmeticFault(Fault::DivisionByZero).what(), "Floating point division by zero");
    EXPECT_STREQ(ArithmeticFault(Fault::InvalidOperation).what(), "Invalid floating point operation");
    EXPECT_STREQ(ArithmeticFault(Fault::Overflow).what(), "Floating point overflow");
}

// A fill takes nothing from the fills before it: a walk over every shift, up
// and down, must fill each table, fault and leave the state exactly as a
// calculation that fills that shift first.
TEST_F(FillTableTest, EveryShiftFillsAsWhenFilledFirst)
{
    struct Fill {
        std::optional<Fault> fault;
        std::vector<std::string> newRows;  // the rows written by this fill
        int normShift;
        float decade, maxError, minError;
    };
    // Runs one fill on the given calculation and collects what can be compared, whether or not it
    // faults. The rows argument limits how many rows are read back, because a reused sheet still
    // holds rows from earlier fills.
    const auto fill = [](Calculation& c, int shift, std::size_t rows) {
        StateOf(c).DividerKind = 2;
        StateOf(c).Uin = 0.17F;  // faults at the decade, not at a deviation
        StateOf(c).Uout = 5;
        StateOf(c).RatioShift = shift;
        // The lowest deviation here is near -96.6 %, when R1 is negligible and the output stays at
        // 0.17 V against 5 V. Starting at -100 therefore lets the first written row raise
        // MaxError.
        StateOf(c).MaxError = -100;
        StateOf(c).MinError = 100;
        Fill result;
        try {
            FillTable(c);
        } catch (const ArithmeticFault& fault) {
            result.fault = fault.fault();
        }
        // Rows without a pair are skipped, so on a new calculation the list length equals the
        // number of rows written before any fault.
        for (int row = 1; row <= static_cast<int>(rows); ++row)
            if (c.sheet().Pair(row))
                result.newRows.push_back(std::string(c.sheet().Text(0, row)) + " / "
                                         + std::string(c.sheet().Text(3, row)));
        result.normShift = StateOf(c).NormShift;
        result.decade = StateOf(c).Decade;
        result.maxError = StateOf(c).MaxError;
        result.minError = StateOf(c).MinError;
        return result;
    };
    for (const int direction : {1, -1}) {
        // One loop serves both directions: the start depends on the sign, and the two bounds end
        // whichever walk is running. The range goes from decades that have sunk to zero up to
        // decades that overflow at once.
        for (int shift = direction > 0 ? -1130 : 960; shift >= -1130 && shift <= 960; shift += direction) {
            SCOPED_TRACE("shift " + std::to_string(shift));
            Calculation first;
            first.LoadE24();
            first.SetDecimalSeparator(DecimalSeparator::FromSetting(","));
            const Fill expected = fill(first, shift, 24);
            // Reads only as many rows as the new calculation wrote. Rows beyond that belong to
            // earlier shifts on the shared sheet and would make the lists differ.
            const Fill walked = fill(calc, shift, expected.newRows.size());
            EXPECT_EQ(walked.fault, expected.fault);
            EXPECT_EQ(walked.newRows, expected.newRows);
            EXPECT_EQ(walked.normShift, expected.normShift);
            EXPECT_EQ(walked.decade, expected.decade);
            EXPECT_EQ(walked.maxError, expected.maxError);
            EXPECT_EQ(walked.minError, expected.minError);
        }
    }
}

// Underflow is not a fault, unlike overflow. Shift -1081 is -46 * 24 + 23, and 1E-46 lies below
// the smallest subnormal float, about 1.4E-45, so the decade becomes 0. R1 is then 0 and the whole
// 12 V appears at the output.
TEST_F(FillTableTest, DecadeSinksToZeroQuietly)
{
    Prepare(1, 12, 5, -1081);
    FillTable(calc);
    EXPECT_EQ(StateOf(calc).Decade, 0.0F);
    EXPECT_EQ(Cell(0, 1), "0");
    EXPECT_EQ(Cell(2, 1), "12");
}

}  // namespace
}  // namespace vantimo

namespace vantimo {
namespace {

// The other series fill their N rows as E24 fills its 24: R2 through the
// series, R1 the shift's steps further with the carry where the index wraps,
// and R1's fixed forms with the series' digits.
TEST_F(FillTableTest, EverySeriesFillsItsRowsThroughTheDecades)
{
    struct Case {
        const char* name;
        Series series;
        int shift, row;
        const char *r1, *r2;
    };
    // clang-format off
    const Case cases[] = {
        {"e3_first_row",              Series::E3,   4,    1,   "220",     "10"},
        {"e3_carry_before_last_row",  Series::E3,   4,    3,   "1000",    "47"},
        {"e12_one_step_below",        Series::E12,  -1,   1,   "8,2",     "10"},
        {"e12_carry_after_row_1",     Series::E12,  -1,   2,   "10",      "12"},
        {"e48_tenth",                 Series::E48,  -43,  1,   "12,7",    "100"},
        {"e96_hundredth",             Series::E96,  -191, 1,   "1,02",    "100"},
        {"e96_thousandth",            Series::E96,  -288, 96,  "0,976",   "976"},
        {"e192_ten_thousandth",       Series::E192, -768, 1,   "0,0100",  "100"},
        {"e192_tenth_with_920",       Series::E192, -192, 186, "92,0",    "920"},
        {"e192_last_row_wraps",       Series::E192, 193,  192, "10000",   "988"},
        {"e192_row_before_the_wrap",  Series::E192, 193,  191, "9880",    "976"},
        {"e192_general_below_1e-4",   Series::E192, -960, 1,   "0,000999999883788405", "100"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case anew, before the series is chosen and the request prepared.
        Reset();
        calc.SetSeries(c.series);
        const int n = Describe(c.series).size;
        // RowCount includes row 0, so a series of n values gives n + 1 rows and n is the last
        // valid row number. An assertion, because the cell checks below rely on that size.
        ASSERT_EQ(calc.sheet().RowCount(), n + 1);
        Prepare(1, 12, 5, c.shift);
        FillTable(calc);
        EXPECT_EQ(Cell(0, c.row), c.r1);
        EXPECT_EQ(Cell(1, c.row), c.r2);
        EXPECT_NE(calc.sheet().Pair(n), nullptr);
        EXPECT_THROW(calc.sheet().Pair(n + 1), std::out_of_range);
        EXPECT_THROW(calc.sheet().Row(n + 1), std::out_of_range);
    }
}

// Changing to a different series discards the rows, and changing back does not restore them.
// Selecting the series already in use leaves the table alone.
TEST_F(FillTableTest, AnotherSeriesStartsAnEmptySheet)
{
    Prepare(1, 12, 5, 4);
    FillTable(calc);
    calc.SetSeries(Series::E24);  // the same series keeps the table
    EXPECT_EQ(Cell(0, 1), "15");
    calc.SetSeries(Series::E192);
    EXPECT_EQ(calc.sheet().Pair(1), nullptr);
    FillTable(calc);
    calc.SetSeries(Series::E24);
    EXPECT_EQ(calc.sheet().RowCount(), ResultSheet::kRows);
    EXPECT_EQ(calc.sheet().Pair(24), nullptr);
    EXPECT_EQ(StateOf(calc).E24[6], 18);  // the state's E24 stays what E24 fills from

    ResultSheet sheet;
    // A sheet takes 1 to 192 pair rows, the upper limit being the size of E192. The values tried
    // are the nearest ones outside that range, plus a negative one.
    for (const int refused : {0, -1, 193})
        EXPECT_THROW(sheet.SetPairRowCount(refused), std::out_of_range) << refused;
    for (const int rows : {1, 192}) {
        // The same sheet goes from 1 row to 192, so the added rows must come up empty and the
        // bound must move with the size.
        sheet.SetPairRowCount(rows);
        EXPECT_EQ(sheet.RowCount(), rows + 1);
        EXPECT_EQ(sheet.Pair(rows), nullptr);
        EXPECT_THROW(sheet.Pair(rows + 1), std::out_of_range);
    }
}

}  // namespace
}  // namespace vantimo
