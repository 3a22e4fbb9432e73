// The general number text, the short form of the output columns, integers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "calc/numbertext.h"

namespace vantimo {
namespace {

const DecimalSeparator kComma = DecimalSeparator::FromSetting(",");

// The values are made from integers and singles by one correctly rounded
// operation each, so they are the same in every build.
TEST(NumberTextTest, GeneralTextAtItsBoundaries)
{
    const Extended inf = Extended::Infinity();
    const Extended nan = Extended::FromBits({0xC000000000000000ULL, 0xFFFF});
    const Extended large = Extended::FromBits({0x8F596B3002C1A5E2ULL, 0x43E4});  // 1.5E300
    constexpr Notation kGen = Notation::General, kSci = Notation::Scientific;
    struct Case {
        const char* name;
        Extended value;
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
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GeneralText(c.value, kComma, c.notation), c.text);
    }
}

TEST(NumberTextTest, ShortTextKeepsWhatTheValueReadsAs)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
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
        {"zero",                      0.0F,          "0"},
        {"infinity",                  kInf,          "INF"},
        {"negative_infinity_signed",  -kInf,         "-INF"},
        {"nan",                       std::numeric_limits<float>::quiet_NaN(), "NAN"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortText(c.value, kComma), c.text);
    }
}

TEST(NumberTextTest, SeparatorIsOneCharacterOrAPoint)
{
    EXPECT_EQ(DecimalSeparator::FromSetting(",").view(), ",");
    EXPECT_EQ(DecimalSeparator::FromSetting("").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting(",,").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("\x80").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting(std::string{'\x80', 'a'}).view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("\U00010330").view(), "\U00010330");  // four bytes
    EXPECT_EQ(DecimalSeparator().view(), ".");
    EXPECT_EQ(GeneralText(Extended(2.5F), DecimalSeparator()), "2.5");

    // A separator of several bytes still counts as one character in the cut.
    const DecimalSeparator arabic = DecimalSeparator::FromSetting("\u066B");
    EXPECT_EQ(arabic.view(), "\u066B");
    EXPECT_EQ(ShortText(4.8F, arabic), "4\u066B8000");
    EXPECT_EQ(ShortText(-9.934e-6F, arabic), "-9\u066B93E-6");
}

TEST(NumberTextTest, IntegerText)
{
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(91), "91");
    EXPECT_EQ(IntegerText(-1081), "-1081");
}

}  // namespace
}  // namespace vantimo
