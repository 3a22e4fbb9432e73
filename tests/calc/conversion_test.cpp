// Reading a typed voltage: syntax, value, the value of a refused text, limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/conversion.h"
#include "calc/numbertext.h"

namespace vantimo {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct SyntaxCase {
    const char* name;
    std::string typed;
    bool accepted;
    float stored;  // the single value stored, for a refused text too
};

TEST(ConversionTest, SyntaxAndStoredValue)
{
    // clang-format off
    const SyntaxCase cases[] = {
        {"plain",                  "5",        true,  5},
        {"leading_space",          " 5",       true,  5},
        {"many_leading_spaces",    "   5",     true,  5},
        {"plus",                   "+5",       true,  5},
        {"minus",                  "-5",       true,  -5},
        {"trailing_point",         "5.",       true,  5},
        {"leading_point",          ".5",       true,  0.5F},
        {"exponent",               "1e3",      true,  1000},
        {"capital_exponent",       "25E-1",    true,  2.5F},
        {"comma_as_point",         "1,5",      true,  1.5F},
        {"twelve_and_a_half",      "12,5",     true,  12.5F},
        {"point_alone",            ".",        true,  0},
        {"exponent_alone",         "E5",       true,  0},
        {"fraction_and_exponent",  "1.5e-3",   true,  0.0015F},
        {"plus_in_exponent",       "1e+3",     true,  1000},
        {"empty",                  "",         false, 0},
        {"minus_alone",            "-",        false, 0},
        {"spaces_alone",           "  ",       false, 0},
        {"tab_is_not_a_space",     "\t5",      false, 0},
        {"trailing_space",         "5 ",       false, 5},
        {"unit_after_number",      "5V",       false, 5},
        {"second_comma",           "1,5,0",    false, 15},
        {"letter_after_digits",    "12x",      false, 12},
        {"exponent_without_digit", "1e",       false, 1},
        {"exponent_sign_only",     "1e+",      false, 1},
        {"two_exponent_signs",     "1e-+3",    false, 1},
        {"two_signs",              "+-5",      false, 0},
        {"refused_ignores_sign",   "-1.25x",   false, 125},
    };
    // clang-format on
    for (const SyntaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Conversion result = ConvertNumber(WithFirstCommaAsPoint(c.typed));
        EXPECT_EQ(result.accepted, c.accepted);
        EXPECT_EQ(result.value.ToSingle(), c.stored);
    }
}

TEST(ConversionTest, OnlyTheFirstCommaBecomesAPoint)
{
    EXPECT_EQ(WithFirstCommaAsPoint("1,5,0"), "1.5,0");
    EXPECT_EQ(WithFirstCommaAsPoint("12.5"), "12.5");
}

TEST(ConversionTest, PowersAtAndBeyondTheLimits)
{
    struct Case {
        const char* name;
        std::string typed;
        float stored;
    };
    // clang-format off
    const Case cases[] = {
        {"power_5120_is_infinite",       "1e5120",                  kInf},
        {"even_zero_digits",             "0e5120",                  kInf},
        {"negative_infinity",            "-1e5120",                 -kInf},
        {"power_minus_5120_is_zero",     "1e-5120",                 0},
        {"fraction_digits_count",        "1.5e5121",                kInf},
        {"exponent_beyond_32_bits",      "1e99999999999999999999",  kInf},
        {"negative_beyond_32_bits",      "1e-99999999999999999999", 0},
        {"exponent_of_2_to_the_64",      "1e18446744073709551616",  kInf},
        {"largest_power_below_limit",    "1e-5119",                 0},
        {"zero_digits_below_the_limit",  "0e5119",                  0},
        {"big_digits_big_negative_power","100000e-5",               1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConvertNumber(c.typed).value.ToSingle(), c.stored);
    }
}

// Every power of ten in the normal extended range reads as that power, to 15
// digits: a wrong table factor would be off by a power of ten.
TEST(ConversionTest, EveryPowerOfTenIsReadAsItself)
{
    for (int power = -4931; power <= 4932; ++power) {
        const std::string exponent = std::to_string(power);
        EXPECT_EQ(GeneralText(ConvertNumber("1e" + exponent).value, DecimalSeparator(), Notation::Scientific),
                  "1E" + exponent);
    }
}

TEST(ConversionTest, LongDigitStringsRoundAsGatheredNotCorrectly)
{
    // The exact value lies just above the midpoint between 1 and the next
    // single; gathered in extended precision it lands on the midpoint, which
    // rounds to even. A correctly rounding library gives 1 + 2^-23.
    const Conversion result = ConvertNumber("1.000000059604644775390625000001");
    EXPECT_EQ(result.value.ToSingle(), 1.0F);
}

TEST(ConversionTest, ValuesBeyondTheExtendedRangeFault)
{
    for (const std::string& typed :
         {std::string("1e4933"), std::string("1e5119"), std::string("1") + std::string(5000, '0'),
          std::string(5000, '9') + "x"}) {
        SCOPED_TRACE(typed.substr(0, 12));
        EXPECT_THROW(ConvertNumber(typed), ArithmeticFault);
    }
    // Within the extended range the conversion itself does not fault.
    EXPECT_NO_THROW(ConvertNumber("1e4900"));
    EXPECT_NO_THROW(ConvertNumber(std::string(4000, '9') + "e-4000"));
}

}  // namespace
}  // namespace vantimo
