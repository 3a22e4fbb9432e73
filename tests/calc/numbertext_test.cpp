// The general number text, the short form of the output columns, integers.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "calc/conversion.h"
#include "calc/numbertext.h"

namespace vantimo {
namespace {

// Both table tests below write with a comma. SeparatorGoesIntoTheTextsWhole covers the default
// separator and separators of several bytes.
const DecimalSeparator kComma = DecimalSeparator::FromSetting(",");

// The values are made from integers and singles by one correctly rounded
// operation each, so they are the same in every build.
TEST(NumberTextTest, GeneralTextAtItsBoundaries)
{
    const Extended inf = Extended::Infinity();
    // The sign bit is set here, so the case "nan" is the negative one and "negative_nan" flips it
    // to positive. Both must read NAN, without a sign.
    const Extended nan = Extended::FromBits({0xC000000000000000ULL, 0xFFFF});
    // The exponent field 0x43E4 is 17380, which is 997 above the bias 16383, and 2^997 is about
    // 1.34E300. Dividing 1 by this value also gives the small number of the case
    // "scientific_already".
    const Extended large = Extended::FromBits({0x8F596B3002C1A5E2ULL, 0x43E4});  // 1.5E300
    constexpr Notation kGen = Notation::General, kSci = Notation::Scientific;
    struct Case {
        // Reported through SCOPED_TRACE when the row fails, so it should stay unique within the
        // table.
        const char* name;
        Extended value;
        // Scientific forces one digit before the separator and an exponent even where the general
        // form is fixed: 470 becomes 4,7E2 and -2.5 becomes -2,5E0. Zero and infinity read the
        // same in both notations.
        Notation notation;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"half_up_on_the_16th_digit",   Extended(1000000000000005LL) / 1000000000000000LL,       kGen, "1,00000000000001"},
        {"just_below_half_on_the_16th", Extended(100000000000000499LL) / 100000000000000000LL,   kGen, "1"},
        {"zero",                        Extended(),                                              kGen, "0"},
        {"negative_zero",               -Extended(),                                             kGen, "0"},
        {"infinity",                    inf,                                                     kGen, "INF"},
        {"negative_infinity_unsigned",  -inf,                                                    kGen, "INF"},
        {"nan",                         nan,                                                     kGen, "NAN"},
        {"negative_nan",                -nan,                                                    kGen, "NAN"},
        {"integer",                     Extended(470),                                           kGen, "470"},
        {"negative_fraction",           Extended(-2.5F),                                         kGen, "-2,5"},
        {"fifteen_digits",              Extended(1) / 3,                                         kGen, "0,333333333333333"},
        {"rounded_half_up",             Extended(2) / 3,                                         kGen, "0,666666666666667"},
        {"negative_half_up",            Extended(-1000000000000005LL) / 1000000000000000LL,      kGen, "-1,00000000000001"},
        {"eighteenth_digit_to_nearest", Extended(1000000000000004999LL) / 1000000000000000000LL, kGen, "1,00000000000001"},
        {"smallest_fixed",              Extended(1) / 10000,                                     kGen, "0,0001"},
        {"below_fixed_is_scientific",   Extended(9999) / 100000000,                              kGen, "9,999E-5"},
        {"largest_fixed",               Extended(999999999999999LL),                             kGen, "999999999999999"},
        {"ten_to_the_fifteen",          Extended(1000000000000000LL),                            kGen, "1E15"},
        {"fourteen_zeros",              Extended(100000000000000LL),                             kGen, "100000000000000"},
        {"carry_out_of_first_digit",    Extended(99999999999999999LL) / 100000000000000000LL,    kGen, "1"},
        {"eighteen_digits_carry",       Extended(1) - Extended(1) / 1000000000000000000LL / 10,  kGen, "1"},
        {"carry_into_scientific",       Extended(9999999999999999LL) / 10,                       kGen, "1E15"},
        {"large_scientific",            large,                                                   kGen, "1,5E300"},
        {"small_negative_scientific",   Extended(-1) / 10000000000LL,                            kGen, "-1E-10"},
        {"single_widened_exactly",      Extended(4.8F),                                          kGen, "4,80000019073486"},
        {"scientific_integer",          Extended(10000000000LL),                                 kSci, "1E10"},
        {"scientific_fixed_integer",    Extended(470),                                           kSci, "4,7E2"},
        {"scientific_fraction",         Extended(1) / 3,                                         kSci, "3,33333333333333E-1"},
        {"scientific_negative",         Extended(-2.5F),                                         kSci, "-2,5E0"},
        {"scientific_already",          Extended(1) / large,                                     kSci, "6,66666666666667E-301"},
        {"scientific_zero_stays",       Extended(),                                              kSci, "0"},
        {"scientific_infinity_stays",   -inf,                                                    kSci, "INF"},
        {"scientific_small_fixed",      Extended(9099999) / 10000000000LL,                       kSci, "9,099999E-4"},
        {"scientific_carry_to_one",     Extended(99999999999999999LL) / 100000000000000000LL,    kSci, "1E0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The rows share one EXPECT_EQ, so without the trace a failure would not say which row it
        // came from.
        SCOPED_TRACE(c.name);
        // The expected texts follow from two roundings: to 18 digits to nearest, then to 15 digits
        // half up. 1.000000000000004999 first becomes 1.00000000000000500, whose last three digits
        // 500 round up to 1,00000000000001. 1.00000000000000499 already has 18 digits, ends in 499
        // and falls to 1.
        EXPECT_EQ(GeneralText(c.value, kComma, c.notation), c.text);
    }
}

// Checks that the short text is cut and not rounded: a fixed form keeps six characters with sign
// and separator, a form with an exponent keeps eight. The digits are those of the exact single, so
// 5e-10F, which lies just below its decimal spelling, reads 4,99E-10.
TEST(NumberTextTest, ShortTextKeepsWhatTheValueReadsAs)
{
    // Infinity keeps its sign in the short text, -INF, while the general text above drops it.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        // A single widened exactly, so its error against the decimal spelling shows: -0.099F lies
        // slightly nearer to zero and is cut to -0,098.
        float value;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"cut_to_six",                4.8F,          "4,8000"},
        {"short_stays_whole",         5.0F,          "5"},
        {"negative_cut",              -3.9999F,      "-3,999"},
        {"six_integer_digits",        123456.0F,     "123456"},
        {"negative_five_digits",      -12345.0F,     "-12345"},
        {"small_keeps_exponent",      -9.934e-6F,    "-9,93E-6"},
        {"seven_digits_scientific",   1250001.25F,   "1,25E6"},
        {"eight_digits_scientific",   24999924.0F,   "2,4999E7"},
        {"negative_six_digits",       -123456.0F,    "-1,234E5"},
        {"largest_single",            FLT_MAX,       "3,402E38"},
        {"smallest_denormal",         FLT_TRUE_MIN,  "1,4E-45"},
        {"negative_denormal",         -FLT_TRUE_MIN, "-1,4E-45"},
        {"exact_power_drops_zeros",   1e20F,         "1E20"},
        {"leading_zeros_kept",        0.0649F,       "0,0649"},
        {"leading_zeros_negative",    -0.099F,       "-0,098"},
        {"exact_fraction_negative",   -0.0625F,      "-0,062"},
        {"zeros_inside_the_cut",      0.001F,        "0,0010"},
        {"negative_below_one",        -0.5F,         "-0,5"},
        {"exact_fraction_whole",      12.125F,       "12,125"},
        {"exact_fraction_short",      1.5F,          "1,5"},
        {"cut_just_after_separator",  12345.67F,     "12345,"},
        {"negative_cut_at_separator", -1234.5F,      "-1234,"},
        {"integer_without_separator", 100.0F,        "100"},
        {"six_digits_and_a_fraction", 123456.7F,     "123456"},
        {"negative_five_and_fraction", -12345.67F,   "-12345"},
        {"two_digit_exponent",        5e-10F,        "4,99E-10"},
        {"two_digit_exponent_alone",  1e-10F,        "1E-10"},
        {"negative_positive_exponent", -1e10F,       "-1E10"},
        {"subnormal_single",          3e-39F,        "3E-39"},
        {"below_fixed_negative",      -0.0001F,      "-9,99E-5"},
        {"zero",                      0.0F,          "0"},
        {"infinity",                  kInf,          "INF"},
        {"negative_infinity_signed",  -kInf,         "-INF"},
        {"nan",                       std::numeric_limits<float>::quiet_NaN(), "NAN"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For 24999924 the integer part is wider than six characters, so the text turns
        // scientific. E7 takes two of the eight characters and leaves six for 2,4999. For
        // 1250001.25 the same six are 1,2500, and the trailing zeros go, giving 1,25E6.
        EXPECT_EQ(ShortText(c.value, kComma), c.text);
    }
}

// A separator of several bytes still counts as one character in the cut.
TEST(NumberTextTest, SeparatorGoesIntoTheTextsWhole)
{
    // A default-constructed separator is a point.
    EXPECT_EQ(GeneralText(Extended(2.5F), DecimalSeparator()), "2.5");

    // U+066B takes two bytes in UTF-8, so a cut that counted bytes would lose a digit in the texts
    // below.
    const DecimalSeparator arabic = DecimalSeparator::FromSetting("\u066B");
    EXPECT_EQ(ShortText(4.8F, arabic), "4\u066B8000");
    // E-6 takes three of the eight characters. The five left hold the sign, a digit, the separator
    // and two digits.
    EXPECT_EQ(ShortText(-9.934e-6F, arabic), "-9\u066B93E-6");
    EXPECT_EQ(ShortText(0.0649F, arabic), "0\u066B0649");
    EXPECT_EQ(ShortText(-0.0625F, arabic), "-0\u066B062");
    // The separator is the sixth character and stays, although no digit follows it.
    EXPECT_EQ(ShortText(12345.67F, arabic), "12345\u066B");
    EXPECT_EQ(ShortText(123456.7F, arabic), "123456");  // no room for the separator
    EXPECT_EQ(ShortText(-12345.67F, arabic), "-12345");
    // U+10330 takes four bytes, the longest a UTF-8 character can be.
    const DecimalSeparator gothic = DecimalSeparator::FromSetting("\U00010330");
    EXPECT_EQ(ShortText(0.0649F, gothic), "0\U000103300649");
    EXPECT_EQ(ShortText(4.8F, gothic), "4\U000103308000");
    EXPECT_EQ(ShortText(-12.125F, gothic), "-12\U0001033012");
    // E-10 takes four characters, which leaves four for the mantissa: 4, the separator and 99.
    EXPECT_EQ(ShortText(4.99999986e-10F, gothic), "4\U0001033099E-10");
}

// Steps over the borders where the number of digits changes, such as 9999 to 10000, and ends with
// both limits of long long. The smallest value is written as a subtraction because
// 9223372036854775808 alone does not fit the type. No grouping and no exponent appear at any of
// these lengths.
TEST(NumberTextTest, IntegerText)
{
    // clang-format off
    const struct { const char* name; long long value; const char* text; } cases[] = {
        {"zero",             0,                     "0"},
        {"one_digit",        7,                     "7"},
        {"two_digits",       91,                    "91"},
        {"three_digits",     910,                   "910"},
        {"four_digits",      9999,                  "9999"},
        {"five_digits",      10000,                 "10000"},
        {"five_nines",       99999,                 "99999"},
        {"six_digits",       100000,                "100000"},
        {"six_nines",        999999,                "999999"},
        {"seven_digits",     1000000,               "1000000"},
        {"ten_to_the_three", 1000,                  "1000"},
        {"hundred",          100,                   "100"},
        {"ten",              10,                    "10"},
        {"nine",             9,                     "9"},
        {"ninety_nine",      99,                    "99"},
        {"nine_ninety_nine", 999,                   "999"},
        {"negative",         -1081,                 "-1081"},
        {"negative_one",     -1,                    "-1"},
        {"fifteen_digits",   999999999999999LL,     "999999999999999"},
        {"sixteen_digits",   1000000000000000LL,    "1000000000000000"},
        {"negative_fifteen", -99999999999999LL,     "-99999999999999"},
        {"negative_sixteen", -100000000000000LL,    "-100000000000000"},
        {"largest",          9223372036854775807LL, "9223372036854775807"},
        {"smallest",         -9223372036854775807LL - 1, "-9223372036854775808"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IntegerText(c.value), c.text);
    }
}

// The longest texts fill a cell text almost to the brim.
TEST(NumberTextTest, LongestTextsFitACellText)
{
    // The four-byte separator makes these texts as long in bytes as a separator of one character
    // can.
    const DecimalSeparator gothic = DecimalSeparator::FromSetting("\U00010330");
    // Only the lowest mantissa bit is set and the exponent field is zero: the smallest subnormal,
    // 2^-16445. It combines a sign, fifteen digits and a four-digit negative exponent.
    const Extended smallestNegative = -Extended::FromBits({1, 0});
    // In bytes: the sign, one digit, four for the separator, fourteen digits and six for E-4951,
    // which makes 26.
    EXPECT_EQ(GeneralText(smallestNegative, gothic), "-3\U0001033064519953188247E-4951");
    // The longest fixed form: three zeros stand between the separator and the fifteen digits, so
    // the text takes 2 + 4 + 18 = 24 bytes.
    EXPECT_EQ(GeneralText(-ConvertNumber("0.000123456789012345").value, gothic),
              "-0\U00010330000123456789012345");
    // Twenty characters with the sign, the longest text an integer of this type can have.
    EXPECT_EQ(IntegerText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace vantimo
