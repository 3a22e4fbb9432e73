// The decimal digits: 15 of them, half up on the 16th of the 18 that the
// scaling gives.
#include <gtest/gtest.h>

#include <cfloat>

#include "calc/decimaldigits.h"
#include "calc/numbertext.h"

namespace vantimo {
namespace {

// Both calls of GeneralText below get this same separator, so a difference between them comes from
// the digits and not from the setting.
const DecimalSeparator kComma = DecimalSeparator::FromSetting(",");

TEST(DecimalDigitsTest, DecomposeGivesKindSignDigitsAndExponent)
{
    using Kind = DecimalDigits::Kind;
    // The digits come without trailing zeros, so 470 gives "47". The carry case has seventeen
    // nines after the point: the sixteenth digit rounds the first fifteen up, they run over to
    // "1", and the exponent moves from 0 to 1.
    struct Case {
        const char* name;
        Extended value;
        Kind kind;
        bool negative;
        const char* digits;
        // The value reads as 0.digits times ten to this power: 470 is 0.47 x 10^3, and -0.0625 is
        // 0.625 x 10^-1 with the sign kept apart. Zero, infinity and NaN expect no digits and an
        // exponent of 0.
        int exponent;
    };
    // clang-format off
    const Case cases[] = {
        {"single_widened",    Extended(4.8F),                                    Kind::Finite,     false, "480000019073486", 1},
        {"negative_fraction", Extended(-0.0625F),                                Kind::Finite,     true,  "625",             -1},
        {"integer",           Extended(470),                                     Kind::Finite,     false, "47",              3},
        {"subnormal_single",  Extended(FLT_TRUE_MIN),                            Kind::Finite,     false, "140129846432482", -44},
        {"carry_to_one",      Extended(99999999999999999LL) / 100000000000000000LL, Kind::Finite,  false, "1",               1},
        {"above_ten_to_18",   Extended(1e20F),                                  Kind::Finite,     false, "100000002004088", 21},
        {"zero",              Extended(),                                        Kind::Zero,       false, "",                0},
        {"negative_infinity", -Extended::Infinity(),                             Kind::Infinite,   true,  "",                0},
        {"nan",               Extended::FromBits({0xC000000000000000ULL, 0xFFFF}), Kind::NotANumber, false, "",             0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecimalDigits d = Decompose(c.value);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.negative, c.negative);
        EXPECT_EQ(d.digits, c.digits);
        EXPECT_EQ(d.exponent, c.exponent);
        // The text made from the digits must equal the text made straight from the value, for the
        // kinds without digits too.
        EXPECT_EQ(GeneralText(d, kComma), GeneralText(c.value, kComma));
    }
}

// The 18 digits before the step to 15.
TEST(DecimalDigitsTest, ScalingGivesTheEighteenDigits)
{
    EXPECT_EQ(EighteenDigits(Extended(5)), (ScaledDigits{500'000'000'000'000'000ULL, 1}));  // 0.5 x 10^1
    EXPECT_EQ(EighteenDigits(Extended(0.125F)), (ScaledDigits{125'000'000'000'000'000ULL, 0}));
    EXPECT_EQ(EighteenDigits(Extended(0)), (ScaledDigits{0, 0}));
    // The ends of the 18 digits: eighteen nines stay, 10^18 takes the next exponent.
    EXPECT_EQ(EighteenDigits(Extended(999'999'999'999'999'999LL)),
              (ScaledDigits{999'999'999'999'999'999ULL, 18}));
    // 10^18 has nineteen digits, so it is held as 0.1 x 10^19: the eighteen digits start with 1
    // again and the exponent goes from 18 to 19.
    EXPECT_EQ(EighteenDigits(Extended(1'000'000'000'000'000'000LL)),
              (ScaledDigits{100'000'000'000'000'000ULL, 19}));
}

}  // namespace
}  // namespace vantimo
