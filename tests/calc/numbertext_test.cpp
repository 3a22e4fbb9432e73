// The general number text, the short form of the output columns, integers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>

#include "calc/numbertext.h"

namespace vantimo {
namespace {

const DecimalSeparator kComma = DecimalSeparator::FromSetting(",");

// The extended value nearest n / d: the quotient of two exact integers is
// rounded once, as a decimal literal of the same value would be.
Extended Quotient(std::int64_t n, std::int64_t d) { return Extended(n) / Extended(d); }

TEST(NumberTextTest, GeneralTextAtItsBoundaries)
{
    const Extended kInf = Extended::Infinity();
    const Extended kNan = Extended::FromBits({0xC000'0000'0000'0000ULL, 0x7FFF});
    const Extended k1p5e300 = Extended::FromBits({0x8F59'6B30'02C1'A5E2ULL, 0x43E4});  // nearest 1.5e300
    const Extended k1p5em300 = Extended::FromBits({0x8094'BE91'D5B4'1518ULL, 0x3C1B});  // nearest 1.5e-300
    constexpr Notation kGen = Notation::General, kSci = Notation::Scientific;
    struct Case {
        const char* name;
        Extended value;
        Notation notation;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"zero",                      0,                                   kGen, "0"},
        {"negative_zero",             -Extended(0),                        kGen, "0"},
        {"infinity",                  kInf,                                kGen, "INF"},
        {"negative_infinity_unsigned",-kInf,                               kGen, "INF"},
        {"nan",                       kNan,                                kGen, "NAN"},
        {"negative_nan",              -kNan,                               kGen, "NAN"},
        {"integer",                   470,                                 kGen, "470"},
        {"negative_fraction",         Quotient(-5, 2),                     kGen, "-2,5"},
        {"fifteen_digits",            Quotient(1, 3),                      kGen, "0,333333333333333"},
        {"rounded_half_up",           Quotient(2, 3),                      kGen, "0,666666666666667"},
        {"smallest_fixed",            Quotient(1, 10'000),                 kGen, "0,0001"},
        {"below_fixed_is_scientific", Quotient(9'999, 100'000'000),        kGen, "9,999E-5"},
        {"largest_fixed",             999'999'999'999'999LL,               kGen, "999999999999999"},
        {"ten_to_the_fifteen",        1'000'000'000'000'000LL,             kGen, "1E15"},
        {"carry_out_of_first_digit",  Quotient(99'999'999'999'999'999LL, 100'000'000'000'000'000LL), kGen, "1"},
        {"carry_into_scientific",     Quotient(9'999'999'999'999'999LL, 10), kGen, "1E15"},
        {"large_scientific",          k1p5e300,                            kGen, "1,5E300"},
        {"small_negative_scientific", Quotient(-1, 10'000'000'000LL),      kGen, "-1E-10"},
        {"single_widened_exactly",    4.8F,                                kGen, "4,80000019073486"},
        {"scientific_integer",        10'000'000'000LL,                    kSci, "1E10"},
        {"scientific_small_fixed",    Quotient(909'999'894'247'449LL, 1'000'000'000'000'000'000LL), kSci, "9,09999894247449E-4"},
        {"scientific_fixed_integer",  470,                                 kSci, "4,7E2"},
        {"scientific_fraction",       Quotient(1, 3),                      kSci, "3,33333333333333E-1"},
        {"scientific_negative",       Quotient(-5, 2),                     kSci, "-2,5E0"},
        {"scientific_carry_to_one",   Quotient(99'999'999'999'999'999LL, 100'000'000'000'000'000LL), kSci, "1E0"},
        {"scientific_already",        k1p5em300,                           kSci, "1,5E-300"},
        {"scientific_zero_stays",     0,                                   kSci, "0"},
        {"scientific_infinity_stays", -kInf,                               kSci, "INF"},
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
    EXPECT_EQ(DecimalSeparator().view(), ".");
    EXPECT_EQ(GeneralText(Quotient(5, 2), DecimalSeparator()), "2.5");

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
