// The decimal digits: 15 of them, half up on the 16th of the 18 that the
// scaling gives, and the integer shortcut held to the scaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/decimaldigits.h"
#include "calc/numbertext.h"
#include "calc/powers.h"
#include "calc/uint128.h"

namespace vantimo {
namespace {

const DecimalSeparator kComma = DecimalSeparator::FromSetting(",");

TEST(DecimalDigitsTest, DecomposeGivesKindSignDigitsAndExponent)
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
        for (const DecimalDigits& d : {Decompose(c.value), DecomposeByScaling(c.value)}) {
            EXPECT_EQ(d.kind, c.kind);
            EXPECT_EQ(d.negative, c.negative);
            EXPECT_EQ(d.digits, c.digits);
            EXPECT_EQ(d.exponent, c.exponent);
            EXPECT_EQ(GeneralText(d, kComma), GeneralText(c.value, kComma));
        }
    }
}

// The 18 digits themselves, not only the two ways against each other.
TEST(DecimalDigitsTest, ScalingGivesTheEighteenDigits)
{
    const ScaledDigits five{500'000'000'000'000'000ULL, 1};  // 0.5 x 10^1
    EXPECT_EQ(ScaleByScaling(Extended(5)), five);
    EXPECT_EQ(ScaleByShortcut(Extended(5)), five);
    EXPECT_EQ(ScaleByShortcut(0.125F), (ScaledDigits{125'000'000'000'000'000ULL, 0}));
    EXPECT_EQ(ScaleByScaling(Extended(0)), (ScaledDigits{0, 0}));
    // The ends of the 18 digits: eighteen nines stay, 10^18 takes the next exponent.
    const ScaledDigits nines{999'999'999'999'999'999ULL, 18};
    EXPECT_EQ(ScaleByScaling(Extended(999'999'999'999'999'999LL)), nines);
    EXPECT_EQ(ScaleByShortcut(Extended(999'999'999'999'999'999LL)), nines);
    EXPECT_EQ(ScaleByScaling(Extended(1'000'000'000'000'000'000LL)),
              (ScaledDigits{100'000'000'000'000'000ULL, 19}));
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
TEST(DecimalDigitsTest, ShortcutGivesTheDigitsOfTheScaling)
{
    std::vector<std::uint32_t> singles;
    std::mt19937_64 random(20261223);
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
                singles.push_back(biased << 23 | (((m >> zeros) | 1) << zeros & 0x7FFFFFU));
            }
        for (int i = 0; i < 64; ++i)  // odd ones among them: ties of the integer
            singles.push_back(biased << 23 | (static_cast<std::uint32_t>(random()) & 0x7FFFFFU));
    }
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
        const ScaledDigits scaled = ScaleByScaling(value);
        if (shortcut && !(*shortcut == scaled))
            fail(what, bits, "shortcut " + scaledText(*shortcut) + " against " + scaledText(scaled));
        if (applies >= 0 && shortcut.has_value() != (applies == 1))
            fail(what, bits, applies == 1 ? "the shortcut does not apply" : "the shortcut applies");
        if (text(Decompose(value)) != text(DecomposeByScaling(value)))
            fail(what, bits, text(Decompose(value)) + " against " + text(DecomposeByScaling(value)));
    };
    for (std::uint32_t bits : singles) {
        const float f = std::bit_cast<float>(bits);
        const int applies = !std::isfinite(f) || std::fabs(f) <= 1e18F ? 1 : 0;  // kinds without digits too
        check(Extended(f), ScaleByShortcut(f), applies, "single", bits);
        check(Extended(f), ScaleByShortcut(Extended(f)), applies, "single widened", bits);
        check(Extended(-f), ScaleByShortcut(-f), applies, "negative single", bits);
    }
    // R1 values: an entry times a single decade, exact in extended.
    for (int entry = 0; entry < 256; entry += 3)
        for (int i = 0; i < 200; ++i) {
            const std::uint32_t bits = singles[random() % singles.size()];
            const float decade = std::bit_cast<float>(bits);
            if (!std::isfinite(decade))
                continue;
            const Extended value = Extended(entry) * decade;
            check(value, ScaleByShortcut(value), -1, "entry times", bits);
        }
    // Products whose rounding to 64 bits carries into a new top bit: mantissas
    // just below 2^127 / factor, at the exponents that scale by that factor.
    for (int power = 1; power < 32; ++power) {
        const std::uint64_t factor = kSmallPowers[power].ToBits().mantissa;
        const U128 low = (U128{1} << 127) - (U128{1} << 62);
        const U128 mantissa = low / factor + (low % factor != 0 ? 1 : 0);
        if (mantissa * factor >= U128{1} << 127)
            continue;  // no multiple of this factor rounds up to 2^127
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
        const std::uint64_t mantissa = random() | (i % 7 != 0 ? 0x8000000000000000ULL : 0);
        const auto exponent = static_cast<std::uint16_t>(i % 11 == 0 ? 0 : random() % 0x7FFF);
        if (exponent == 0 && (mantissa >> 63) != 0)
            continue;  // pseudo-denormal: not made by any operation
        if (exponent != 0 && (mantissa >> 63) == 0)
            continue;  // unnormal: not a number to the x87
        const int e = exponent - 16383;
        const int applies = exponent == 0 ? 0 : e >= -1635 && e <= 58 ? 1 : e <= -1646 || e >= 60 ? 0 : -1;
        const Extended value = Extended::FromBits({mantissa, exponent});
        check(value, ScaleByShortcut(value), applies, "extended", mantissa);
    }
    EXPECT_EQ(mismatches, 0) << "of " << singles.size() << " singles";
}

// Outside the tests' run: VANTIMO_SHORTCUT_STRIDE=1 holds the shortcut to the
// scaling for every single (each n-th bit pattern for another n), as the
// test above does for its choice.
TEST(DecimalDigitsTest, ShortcutOverAllSingles)
{
    const char* stride = std::getenv("VANTIMO_SHORTCUT_STRIDE");
    if (!stride)
        GTEST_SKIP() << "set VANTIMO_SHORTCUT_STRIDE to run";
    const std::uint64_t step = std::max<std::uint64_t>(1, std::strtoull(stride, nullptr, 0));
    std::uint64_t checked = 0, mismatches = 0;
    for (std::uint64_t b = 0; b < (std::uint64_t{1} << 32); b += step) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(b));
        if (!std::isfinite(f))
            continue;
        ++checked;
        const std::optional<ScaledDigits> shortcut = ScaleByShortcut(f);
        const bool applies = std::fabs(f) <= 1e18F;
        if (shortcut.has_value() == applies && (!shortcut || *shortcut == ScaleByScaling(Extended(f))))
            continue;
        if (++mismatches <= 5)
            ADD_FAILURE() << "single 0x" << std::hex << b;
    }
    std::printf("%llu singles, %llu mismatched\n", static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(mismatches));
    EXPECT_EQ(mismatches, 0U);
}

}  // namespace
}  // namespace vantimo
