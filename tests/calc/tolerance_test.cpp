// The tolerance band of a pair row: its corners against worked examples and
// the texts of its ends.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/tolerance.h"

namespace vantimo {
namespace {

// One row of kBands: the inputs of a PairRow, the tolerance, and the four ends that PairBand must
// give for them. R1 is r1Entry times decade in the units of r2, so 47 with decade 10 stands for
// 470 over 10.
struct BandCase {
    const char* name;
    // Goes into PairRow::dividerKind as it stands: the resistive rows carry 1, the feedback rows
    // 2.
    std::int32_t kind;
    std::uint8_t r1Entry;
    float decade;
    std::uint8_t r2;
    float uin, uout;
    // A fraction, not per cent: 0.01 lets a part of 15 range from 14,85 to 15,15.
    double tolerance;
    // Low and high go by value, not by magnitude. With -12 V the two voltages change sign and swap
    // places, while the deviations stay those of the positive case because U / Uout loses the
    // sign; in that row uLow therefore belongs to errorHigh. The errors are in per cent.
    double uLow, uHigh, errorLow, errorHigh;
};

// Worked by hand. Resistive 12 V over 15 and 10 at 1 %: lowest with R1 high
// and R2 low, 12 x 9,9 / (15,15 + 9,9) = 118,8 / 25,05; highest the other way,
// 12 x 10,1 / (14,85 + 10,1) = 121,2 / 24,95. Feedback 1,25 V over 30 and 10
// at 1 %: lowest with R1 low and R2 high, 1,25 x (29,7 + 10,1) / 10,1 =
// 49,75 / 10,1; highest 1,25 x (30,3 + 9,9) / 9,9 = 50,25 / 9,9. The
// deviation is U / Uout x 100 - 100.
// clang-format off
const BandCase kBands[] = {
    {"resistive_15_10_at_1pct",        1, 15, 1,  10, 12,   5,  0.01,  4.742514970059880,  4.857715430861723,  -5.149700598802395, -2.845691382765531},
    {"resistive_15_10_at_5pct",        1, 15, 1,  10, 12,   5,  0.05,  4.514851485148515,  5.090909090909091,  -9.702970297029703,  1.818181818181818},
    {"resistive_47_33_at_1pct",        1, 47, 1,  33, 12,   5,  0.01,  4.891939106563514,  5.008264462809917,  -2.161217868729723,  0.1652892561983471},
    {"resistive_negative_voltages",    1, 15, 1,  10, -12,  -5, 0.01,  -4.857715430861723, -4.742514970059880, -5.149700598802395, -2.845691382765531},
    {"resistive_r1_zero_gives_uin",    1, 15, 0,  10, 12,   5,  0.05,  12,                 12,                 140,                140},
    {"feedback_30_10_at_1pct",         2, 30, 1,  10, 1.25, 5,  0.01,  4.925742574257426,  5.075757575757576,  -1.485148514851485,  1.515151515151515},
    {"feedback_30_10_at_5pct",         2, 30, 1,  10, 1.25, 5,  0.05,  4.642857142857143,  5.394736842105263,  -7.142857142857143,  7.894736842105263},
    {"feedback_470_10_at_1pct",        2, 47, 10, 10, 1.25, 5,  0.01,  58.83663366336634,  61.18686868686869,  1076.732673267327,   1123.737373737374},
    {"feedback_reference_zero",        2, 30, 1,  10, 0,    5,  0.05,  0,                  0,                  -100,               -100},
};
// clang-format on

TEST(ToleranceBandTest, CornersMatchWorkedExamples)
{
    for (const BandCase& c : kBands) {
        SCOPED_TRACE(c.name);
        PairRow pair;
        pair.r1Entry = c.r1Entry;
        pair.decade = c.decade;
        pair.r2 = c.r2;
        pair.dividerKind = c.kind;
        pair.wantedUin = c.uin;
        pair.wantedUout = c.uout;
        // Only the six fields above are filled in, so the band has to follow from them and the
        // tolerance.
        const ToleranceBand band = PairBand(pair, c.tolerance);
        // The allowance is relative with a small absolute part: about 6e-13 for 4,74, and still
        // 1e-13 where the expected end is 0, as with the zero reference. A purely relative one
        // would demand exact equality there.
        const auto near = [](double expected) { return std::abs(expected) * 1e-13 + 1e-13; };
        EXPECT_NEAR(band.uout.low, c.uLow, near(c.uLow));
        EXPECT_NEAR(band.uout.high, c.uHigh, near(c.uHigh));
        EXPECT_NEAR(band.error.low, c.errorLow, near(c.errorLow));
        EXPECT_NEAR(band.error.high, c.errorHigh, near(c.errorHigh));
    }
}

// Rounded step by step as written, U / Uout first, so that an end's number is
// the same double in every build and through every interface.
TEST(ToleranceBandTest, DeviationRoundsInTheOrderOfItsFormula)
{
    // Compared with EXPECT_EQ rather than EXPECT_NEAR because the last digit is the point: 1 / 3
    // is rounded before it is multiplied by 100, and that product before 100 is taken off.
    EXPECT_EQ(DeviationPercent(1, 3), -66.66666666666667);  // 100 / 3 first gives ...666
    EXPECT_EQ(DeviationPercent(2, 3), -33.33333333333334);  // and ...333
    EXPECT_EQ(DeviationPercent(4.8, 5), -4.0);
}

// One row of kEnds: a value and the text of it. The volt rows show five significant digits, with
// an exponent below 0,001 and from a rounded 100000 on; the percent rows show two decimals, with
// an exponent from a rounded 1000000 on.
struct EndCase {
    const char* name;
    bool percent;
    double value;
    const char* separator;
    const char* text;
};

// clang-format off
const EndCase kEnds[] = {
    {"volts_five_digits",               false, 4.742514970059880, ",", "4,7425"},
    {"volts_full_stop",                 false, 4.857715430861723, ".", "4.8577"},
    {"volts_negative",                  false, -4.74,             ",", "-4,7400"},
    {"volts_tens_keep_five_digits",     false, 12,                ",", "12,000"},
    {"volts_rounding_up_a_decade",      false, 9.99996,           ",", "10,000"},
    {"volts_thousandths_fixed",         false, 0.00123456,        ",", "0,0012346"},
    {"volts_below_thousandth_exponent", false, 0.00099999,        ",", "9,9999E-4"},
    {"volts_ten_thousands_fixed",       false, 12345.6,           ",", "12346"},
    {"volts_rounding_to_100000",        false, 99999.6,           ",", "1,0000E5"},
    {"volts_1e30",                      false, 1e30,              ",", "1,0000E30"},
    {"volts_1e-30",                     false, 1.23456e-30,       ",", "1,2346E-30"},
    {"volts_negative_tiny",             false, -1e-30,            ",", "-1,0000E-30"},
    {"volts_zero",                      false, 0,                 ",", "0,0000"},
    {"volts_one",                       false, 1,                 ",", "1,0000"},
    {"volts_minus_one",                 false, -1,                ",", "-1,0000"},
    {"percent_two_decimals",            true,  -5.149700598802395, ",", "-5,15"},
    {"percent_rounded_up",              true,  0.1652892561983471, ",", "0,17"},
    {"percent_negative_rounds_to_zero", true,  -0.001,            ",", "0,00"},
    {"percent_negative_only_nines",     true,  -99.99,            ",", "-99,99"},
    {"percent_tiny_is_zero",            true,  1e-30,             ",", "0,00"},
    {"percent_thousands",               true,  1123.737373737374, ".", "1123.74"},
    {"percent_just_below_1e6",          true,  999999.99,         ",", "999999,99"},
    {"percent_rounding_to_1e6",         true,  999999.996,        ",", "1,00E6"},
    // The double nearest 999999,995 lies just below it, the next one above.
    {"percent_midpoint_rounds_down",    true,  999999.995,        ",", "999999,99"},
    {"percent_next_double_rounds_up",   true,  999999.9950000001, ",", "1,00E6"},
    {"percent_large_exponent",          true,  24999924,          ",", "2,50E7"},
    {"percent_1e30",                    true,  -1e30,             ",", "-1,00E30"},
};
// clang-format on

TEST(ToleranceBandTest, EndTextsKeepTheirMagnitude)
{
    // The form is chosen by the rounded value: 999999,99 keeps its decimals while 999999,996
    // becomes 1,00E6. A per cent that rounds to zero loses its minus, so -0,001 gives 0,00.
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE(c.name);
        const DecimalSeparator separator = DecimalSeparator::FromSetting(c.separator);
        EXPECT_EQ(c.percent ? BandPercentText(c.value, separator) : BandVoltText(c.value, separator), c.text);
    }
}

}  // namespace
}  // namespace vantimo
