// The general number text, the short form of the output columns, integers.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/conversion.h"
#include "calc/numbertext.h"
#include "calc/powers.h"
#include "calc/sheet.h"

namespace vantimo {
namespace {

// Made through FromSetting because a default DecimalSeparator is a point.
const DecimalSeparator kComma = DecimalSeparator::FromSetting(",");

// The values are made from integers and singles by one correctly rounded
// operation each, so they are the same in every build.
TEST(NumberTextTest, GeneralTextAtItsBoundaries)
{
    const Extended inf = Extended::Infinity();
    // The exponent field is all ones with the sign bit set, so this NaN is negative and its
    // negation positive; the text is NAN for both.
    const Extended nan = Extended::FromBits({0xC000000000000000ULL, 0xFFFF});
    const Extended large = Extended::FromBits({0x8F596B3002C1A5E2ULL, 0x43E4});  // 1.5E300
    // Scientific notation gives numbers an exponent even where the fixed form would do, as in
    // 4,7E2 for 470. Zero and infinity keep their plain texts.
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
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GeneralText(c.value, kComma, c.notation), c.text);
    }
}

// The digits stand behind an imagined point and lose their trailing zeros: 470 is 0.47 * 10^3, so
// "47" and 3; -0.0625 is "625" and -1 with the sign apart. Zero, infinity and NaN have no digits
// and exponent 0. Infinity keeps its sign, while a NaN counts as not negative even with its sign
// bit set.
TEST(NumberTextTest, DecomposeGivesKindSignDigitsAndExponent)
{
    using Kind = DecimalDigits::Kind;
    struct Case {
        const char* name;
        Extended value;
        Kind kind;
        bool negative;
        const char* digits;
        int exponent;
    };
    // clang-format off
    const Case cases[] = {
        {"single_widened",    Extended(4.8F),                                    Kind::Finite,     false, "480000019073486", 1},
        {"negative_fraction", Extended(-0.0625F),                                Kind::Finite,     true,  "625",             -1},
        {"integer",           Extended(470),                                     Kind::Finite,     false, "47",              3},
        {"subnormal_single",  Extended(FLT_TRUE_MIN),                            Kind::Finite,     false, "140129846432482", -44},
        {"carry_to_one",      Extended(99999999999999999LL) / 100000000000000000LL, Kind::Finite,  false, "1",               1},
        {"above_the_shortcut", Extended(1e20F),                                  Kind::Finite,     false, "100000002004088", 21},
        {"zero",              Extended(),                                        Kind::Zero,       false, "",                0},
        {"negative_infinity", -Extended::Infinity(),                             Kind::Infinite,   true,  "",                0},
        {"nan",               Extended::FromBits({0xC000000000000000ULL, 0xFFFF}), Kind::NotANumber, false, "",             0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ways of getting the digits must agree. The value 1E20 is above the shortcut's
        // range, so there Decompose has to fall back on the scaling.
        for (const DecimalDigits& d : {Decompose(c.value), DecomposeByScaling(c.value)}) {
            EXPECT_EQ(d.kind, c.kind);
            EXPECT_EQ(d.negative, c.negative);
            EXPECT_EQ(d.digits, c.digits);
            EXPECT_EQ(d.exponent, c.exponent);
            // Formatting finished digits must give the same text as formatting the value, so
            // callers may hold on to the digits.
            EXPECT_EQ(GeneralText(d, kComma), GeneralText(c.value, kComma));
        }
    }
}

// A fixed text is cut, not rounded, to six characters with sign and separator counted, so
// 4,80000019073486 becomes 4,8000. If sign and integer digits alone need more than six, the text
// turns scientific: 123456 stays, -123456 becomes -1,234E5. Scientific texts have at most eight
// characters and keep the whole exponent, so the mantissa gives way: six characters before E7,
// five before E38, four before E-10. Zeros at the end of a cut mantissa go, but those of a cut
// fixed text stay, as in 0,0010.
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
        EXPECT_EQ(ShortText(c.value, kComma), c.text);
    }
}

// The 18 digits themselves, not only the two ways against each other.
TEST(NumberTextTest, ScalingGivesTheEighteenDigits)
{
    // The integer n has 18 digits and stands for 0.n, so 5 is 500000000000000000 with exponent 1.
    const ScaledDigits five{500'000'000'000'000'000ULL, 1};  // 0.5 x 10^1
    EXPECT_EQ(ScaleByScaling(Extended(5)), five);
    EXPECT_EQ(ScaleByShortcut(Extended(5)), five);
    EXPECT_EQ(ScaleByShortcut(0.125F), (ScaledDigits{125'000'000'000'000'000ULL, 0}));
    // Zero has no leading digit to scale to, so it gives the default ScaledDigits.
    EXPECT_EQ(ScaleByScaling(Extended(0)), ScaledDigits{});
}

// A setting counts if it is a single character of up to four bytes and not a digit. Anything else,
// the empty text included, falls back to a point and does not fail.
TEST(NumberTextTest, SeparatorIsOneCharacterOrAPoint)
{
    EXPECT_EQ(DecimalSeparator::FromSetting(",").view(), ",");
    EXPECT_EQ(DecimalSeparator::FromSetting("").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting(",,").view(), ".");
    // A continuation byte with no lead byte before it is not a character.
    EXPECT_EQ(DecimalSeparator::FromSetting("\x80").view(), ".");
    // Built from separate characters, because in a literal the a would be read as a further hex
    // digit of \x80.
    EXPECT_EQ(DecimalSeparator::FromSetting(std::string{'\x80', 'a'}).view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("\U00010330").view(), "\U00010330");  // four bytes
    // One lead byte and four continuation bytes: one "character", longer than any.
    EXPECT_EQ(DecimalSeparator::FromSetting("\xF8\x80\x80\x80\x80").view(), ".");
    EXPECT_EQ(DecimalSeparator().view(), ".");
    EXPECT_EQ(GeneralText(Extended(2.5F), DecimalSeparator()), "2.5");

    // A separator of several bytes still counts as one character in the cut.
    const DecimalSeparator arabic = DecimalSeparator::FromSetting("\u066B");
    EXPECT_EQ(arabic.view(), "\u066B");
    // U+066B takes two bytes in UTF-8. A cut by bytes would leave one digit fewer than the comma
    // does.
    EXPECT_EQ(ShortText(4.8F, arabic), "4\u066B8000");
    EXPECT_EQ(ShortText(-9.934e-6F, arabic), "-9\u066B93E-6");
    EXPECT_EQ(ShortText(0.0649F, arabic), "0\u066B0649");
    EXPECT_EQ(ShortText(-0.0625F, arabic), "-0\u066B062");
    EXPECT_EQ(ShortText(12345.67F, arabic), "12345\u066B");
    EXPECT_EQ(ShortText(123456.7F, arabic), "123456");  // no room for the separator
    EXPECT_EQ(ShortText(-12345.67F, arabic), "-12345");
    const DecimalSeparator gothic = DecimalSeparator::FromSetting("\U00010330");
    EXPECT_EQ(ShortText(0.0649F, gothic), "0\U000103300649");
    EXPECT_EQ(ShortText(4.8F, gothic), "4\U000103308000");
    EXPECT_EQ(ShortText(-12.125F, gothic), "-12\U0001033012");
    // The same holds in scientific form: the mantissa keeps four characters, though with this sign
    // they take seven bytes.
    EXPECT_EQ(ShortText(4.99999986e-10F, gothic), "4\U0001033099E-10");

    // A digit would read as part of the number.
    EXPECT_EQ(DecimalSeparator::FromSetting("0").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("5").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("9").view(), ".");
    // The characters / and : stand directly before 0 and after 9 in ASCII, so they pin both ends
    // of the refused range.
    EXPECT_EQ(DecimalSeparator::FromSetting("/").view(), "/");
    EXPECT_EQ(DecimalSeparator::FromSetting(":").view(), ":");
}

// The lengths step through each digit count up to seven, then the longer ones up to both ends of
// long long. The smallest value is written as -9223372036854775807LL - 1 because
// 9223372036854775808 does not fit a long long literal.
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

// The digits come from a shortcut in integer arithmetic wherever it rounds as
// the extended scaling does; the scaling alone defines them. The shortcut
// must give the same 18 digits, and must apply where it is meant to (otherwise
// the texts quietly take the slow way): every single below 10^18, every
// normal extended value from about 10^-494 to below 10^18. Singles of every
// exponent and the values where roundings turn: ties of the 64-bit product
// and of the integer, neighbours of powers of ten and of the cut
// boundaries, subnormals; then R1 products and extended values of every
// magnitude.
TEST(NumberTextTest, ShortcutGivesTheDigitsOfTheScaling)
{
    // Bit patterns, not floats, so that exponent and mantissa can be set directly and a failure
    // can name the exact value.
    std::vector<std::uint32_t> singles;
    // A fixed seed gives the same sequence on each run, so a reported value can be found again.
    std::mt19937_64 random(20261223);
    // Biased exponent 255 is left out as it holds infinities and NaNs; exponent 0 brings in zero
    // and the subnormals.
    for (std::uint32_t biased = 0; biased < 255; ++biased) {
        const std::uint32_t mantissas[] = {0,        1,        2,        3,        0x400000, 0x200000,
                                           0x600000, 0x7FFFFF, 0x7FFFFE, 0x000001, 0x555555, 0x2AAAAA};
        for (std::uint32_t m : mantissas)
            singles.push_back(biased << 23 | m);
        // Each count of trailing zero bits: the exact product m * 5^p of a
        // power below 28 ends in a tie at 64 bits for one of them.
        for (int zeros = 0; zeros < 23; ++zeros)
            for (int i = 0; i < 8; ++i) {
                const auto m = static_cast<std::uint32_t>(random()) & 0x7FFFFFU;
                // Clears the low bits and sets the bit above them, so the mantissa ends in exactly
                // the wanted number of zeros. With zeros = 4, 0x12345 becomes 0x1234, then 0x1235,
                // then 0x12350.
                singles.push_back(biased << 23 | (((m >> zeros) | 1) << zeros & 0x7FFFFFU));
            }
        for (int i = 0; i < 64; ++i)  // odd ones among them: ties of the integer
            singles.push_back(biased << 23 | (static_cast<std::uint32_t>(random()) & 0x7FFFFFU));
    }
    // Neighbouring positive singles have neighbouring bit patterns, so adding to the pattern steps
    // by one unit in the last place. Around FLT_MAX the steps run on into infinity and NaN, and
    // below the smallest subnormal they pass zero and wrap to NaN patterns; the checks below allow
    // for both.
    auto near = [&](float f, int ulps) {
        for (int u = -ulps; u <= ulps; ++u)
            singles.push_back(std::bit_cast<std::uint32_t>(f) + static_cast<std::uint32_t>(u));
    };
    for (int k = -45; k <= 38; ++k)
        near(std::strtof(("1e" + std::to_string(k)).c_str(), nullptr), 4);  // subnormal ones too
    for (float f : {0.5F, 0.05F, 0.0001F, 0.00099999F, 9.99995F, 99999.95F, 999999.5F, 123456.5F, 4.8F,
                    1250001.25F, 24999924.0F, 16777216.0F, 8388608.5F, 1e18F, FLT_MAX, FLT_MIN, FLT_TRUE_MIN})
        near(f, 3);

    int mismatches = 0;
    auto fail = [&](const char* what, std::uint64_t bits, const std::string& how) {
        // Prints the first five mismatches and only counts the rest, so a broken shortcut does not
        // flood the log; the count is asserted at the end.
        if (++mismatches <= 5)
            ADD_FAILURE() << what << " 0x" << std::hex << bits << std::dec << ": " << how;
    };
    auto text = [](const DecimalDigits& d) {
        return std::to_string(static_cast<int>(d.kind)) + (d.negative ? " -" : " ") + d.digits + "E"
               + std::to_string(d.exponent);
    };
    auto scaledText = [](const ScaledDigits& d) {
        return "0." + std::to_string(d.n) + "E" + std::to_string(d.exponent);
    };
    // applies: 1 the shortcut must apply, 0 it must not, -1 either.
    auto check = [&](Extended value, const std::optional<ScaledDigits>& shortcut, int applies,
                     const char* what, std::uint64_t bits) {
        // The scaling is the reference for both comparisons that follow, whether or not the
        // shortcut gives a result.
        const ScaledDigits scaled = ScaleByScaling(value);
        if (shortcut && !(*shortcut == scaled))
            fail(what, bits, "shortcut " + scaledText(*shortcut) + " against " + scaledText(scaled));
        // A shortcut that gives up too often would still yield right texts by the slow way, so its
        // presence is checked apart from its digits.
        if (applies >= 0 && shortcut.has_value() != (applies == 1))
            fail(what, bits, applies == 1 ? "the shortcut does not apply" : "the shortcut applies");
        // Goes on to the final digits, with the rounding to 15 and the kind and sign, which the
        // scaled form does not carry.
        if (text(Decompose(value)) != text(DecomposeByScaling(value)))
            fail(what, bits, text(Decompose(value)) + " against " + text(DecomposeByScaling(value)));
    };
    for (std::uint32_t bits : singles) {
        const float f = std::bit_cast<float>(bits);
        // 1e18F is really 999999984306749440, and the next single is already above 10^18. So at
        // most 1e18F is the same set of singles as below 10^18.
        const int applies = !std::isfinite(f) || std::fabs(f) <= 1e18F ? 1 : 0;  // kinds without digits too
        // The shortcut takes a single or an extended value. Both calls get the same number here,
        // so that both ways in are held to the same digits.
        check(Extended(f), ScaleByShortcut(f), applies, "single", bits);
        check(Extended(f), ScaleByShortcut(Extended(f)), applies, "single widened", bits);
        check(Extended(-f), ScaleByShortcut(-f), applies, "negative single", bits);
    }
    // R1 values: an entry times a single decade, exact in extended.
    for (int entry = 0; entry < 256; entry += 3)
        for (int i = 0; i < 200; ++i) {
            // Draws from the list above, which brings the awkward mantissas into the products; it
            // may also draw an infinity or a NaN, skipped below.
            const std::uint32_t bits = singles[random() % singles.size()];
            const float decade = std::bit_cast<float>(bits);
            if (!std::isfinite(decade))
                continue;
            // An entry has at most 8 bits and a single's mantissa 24, so the product needs at most
            // 32 of the 64 bits and is not rounded.
            const Extended value = Extended(entry) * decade;
            // A product can land on either side of 10^18, so whether the shortcut applies is left
            // open and the digits alone are compared.
            check(value, ScaleByShortcut(value), -1, "entry times", bits);
        }
    // Products whose rounding to 64 bits carries into a new top bit: mantissas
    // just below 2^127 / factor, at the exponents that scale by that factor.
    __extension__ typedef unsigned __int128 U128;
    for (int power = 1; power < 32; ++power) {
        const std::uint64_t factor = kSmallPowers[power].ToBits().mantissa;
        // A product just below 2^127 has 127 bits, and keeping 64 of them drops 63. Half a unit of
        // what is kept is 2^62, so from 2^127 - 2^62 upward the product rounds to 2^127.
        const U128 low = (U128{1} << 127) - (U128{1} << 62);
        // Division rounded up: the smallest mantissa whose product with the factor reaches the
        // lower bound.
        const U128 mantissa = low / factor + (low % factor != 0 ? 1 : 0);
        if (mantissa * factor >= U128{1} << 127)
            continue;  // no multiple of this factor rounds up to 2^127
        // 16383 is the exponent bias, so the values run from about 2^-200 to below 2^50. That is
        // under 10^18, and the shortcut must apply throughout.
        for (int exponent = 16383 - 200; exponent < 16383 + 50; ++exponent) {
            const Extended value = Extended::FromBits(
                {static_cast<std::uint64_t>(mantissa), static_cast<std::uint16_t>(exponent)});
            check(value, ScaleByShortcut(value), 1, "carrying product", static_cast<std::uint64_t>(mantissa));
        }
    }
    // Where the shortcut's powers end: 10^0 and 10^511 take it, 10^-1 and 10^512 do not.
    // clang-format off
    const struct { const char* name; Extended value; int applies; } ends[] = {
        {"five_e17",         ScaleByPowerOfTen(5, 17),   1},
        {"five_e18",         ScaleByPowerOfTen(5, 18),   0},
        {"three_e_minus494", ScaleByPowerOfTen(3, -494), 1},
        {"three_e_minus495", ScaleByPowerOfTen(3, -495), 0},
    };
    // clang-format on
    for (const auto& end : ends)
        check(end.value, ScaleByShortcut(end.value), end.applies, end.name, 0);
    // Extended values of every magnitude, subnormal ones (the extended way) included.
    for (int i = 0; i < 20000; ++i) {
        // The top bit of an extended mantissa is stored, not implied. It is forced on except for
        // each seventh value, where chance decides.
        const std::uint64_t mantissa = random() | (i % 7 != 0 ? 0x8000000000000000ULL : 0);
        // The remainder stops at 0x7FFE, so the exponent of infinities and NaNs does not occur. A
        // subnormal needs exponent 0 and a clear top bit, and apart from a rare random 0 both meet
        // only where i is divisible by 7 and by 11.
        const auto exponent = static_cast<std::uint16_t>(i % 11 == 0 ? 0 : random() % 0x7FFF);
        if (exponent == 0 && (mantissa >> 63) != 0)
            continue;  // pseudo-denormal: not made by any operation
        if (exponent != 0 && (mantissa >> 63) == 0)
            continue;  // unnormal: not a number to the x87
        const int e = exponent - 16383;
        // 10^18 lies between 2^59 and 2^60, so up to e = 58 the shortcut must apply and from 60 on
        // it must not. 10^-494 is about 2^-1641, which gives the lower limits -1635 and -1646. In
        // the gaps the mantissa decides, so either answer is allowed. Subnormals must go the
        // extended way.
        const int applies = exponent == 0 ? 0 : e >= -1635 && e <= 58 ? 1 : e <= -1646 || e >= 60 ? 0 : -1;
        const Extended value = Extended::FromBits({mantissa, exponent});
        check(value, ScaleByShortcut(value), applies, "extended", mantissa);
    }
    // Catches the mismatches past the fifth as well, which were counted without a message.
    EXPECT_EQ(mismatches, 0) << "of " << singles.size() << " singles";
}

// Outside the tests' run: VANTIMO_SHORTCUT_STRIDE=1 holds the shortcut to the
// scaling for every single (each n-th bit pattern for another n), as the
// test above does for its choice.
TEST(NumberTextTest, ShortcutOverAllSingles)
{
    // Without the variable the test reports itself as skipped, since a run over all patterns takes
    // over four billion steps.
    const char* stride = std::getenv("VANTIMO_SHORTCUT_STRIDE");
    if (!stride)
        GTEST_SKIP() << "set VANTIMO_SHORTCUT_STRIDE to run";
    // Base 0 also accepts hexadecimal. A text that is no number reads as 0, and the lower limit of
    // 1 keeps the loop from standing still.
    const std::uint64_t step = std::max<std::uint64_t>(1, std::strtoull(stride, nullptr, 0));
    std::uint64_t checked = 0, mismatches = 0;
    // The counter has 64 bits because a 32-bit one would wrap to 0 before reaching 2^32 and the
    // loop would not end.
    for (std::uint64_t b = 0; b < (std::uint64_t{1} << 32); b += step) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(b));
        if (!std::isfinite(f))
            continue;
        ++checked;
        const std::optional<ScaledDigits> shortcut = ScaleByShortcut(f);
        const bool applies = std::fabs(f) <= 1e18F;
        // The presence is compared first and the digits only if there are any, so an empty result
        // is not dereferenced. Absent where it should be absent counts as a match.
        if (shortcut.has_value() == applies && (!shortcut || *shortcut == ScaleByScaling(Extended(f))))
            continue;
        if (++mismatches <= 5)
            ADD_FAILURE() << "single 0x" << std::hex << b;
    }
    // Shows how many singles the chosen stride covered, so a coarse run is not taken for a full
    // one.
    std::printf("%llu singles, %llu mismatched\n", static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(mismatches));
    EXPECT_EQ(mismatches, 0U);
}

// The longest texts fill a cell text almost to the brim; a longer one is
// refused, not cut.
TEST(NumberTextTest, LongestTextsFitACellText)
{
    const DecimalSeparator gothic = DecimalSeparator::FromSetting("\U00010330");
    // Mantissa 1 with exponent 0 is the smallest extended value, about 3.6E-4951, which has the
    // longest exponent a text can need.
    const Extended smallestNegative = -Extended::FromBits({1, 0});
    // The limit counts bytes, not characters: two for the sign and first digit, four for the
    // separator, 14 digits and six for the exponent make 26 of the 31 that fit.
    EXPECT_EQ(GeneralText(smallestNegative, gothic), "-3\U0001033064519953188247E-4951");
    // The longest fixed form: three zeros after the separator and then the full 15 digits, 24
    // bytes in all.
    EXPECT_EQ(GeneralText(-ConvertNumber("0.000123456789012345").value, gothic),
              "-0\U00010330000123456789012345");
    EXPECT_EQ(IntegerText(std::numeric_limits<long long>::min()), "-9223372036854775808");

    // 31 bytes fit and 32 throw.
    EXPECT_EQ(CellText(std::string(31, 'x')), std::string(31, 'x'));
    EXPECT_THROW(CellText(std::string(32, 'x')), std::length_error);
    // Append is held to the total, not to the part added: 2 + 29 is accepted, 2 + 30 is refused.
    EXPECT_EQ(CellText("0,").Append(std::string(29, 'x')).size(), 31U);
    EXPECT_THROW(CellText("0,").Append(std::string(30, 'x')), std::length_error);
    ResultSheet sheet;
    // A header goes by the same limit, and a text that is too long reaches the caller as an
    // exception.
    EXPECT_THROW(sheet.SetHeader(0, std::string(32, 'x')), std::length_error);
}

}  // namespace
}  // namespace vantimo
