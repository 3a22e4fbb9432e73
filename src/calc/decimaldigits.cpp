#include "calc/decimaldigits.h"

#include "calc/digitwords.h"
#include "calc/powers.h"
#include "calc/rounding.h"

namespace vantimo {
namespace rounding {
namespace {

constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
constexpr std::int64_t kLog10Of2Times2To32 = 1'292'913'986;  // floor(log10(2) * 2^32)

}  // namespace

DecimalDigits::Kind Round(Extended value, Rounded& rounded)
{
    if (value.IsNan())
        return DecimalDigits::Kind::NotANumber;
    if (value == 0)
        return DecimalDigits::Kind::Zero;
    rounded.negative = value < 0;
    if (value.IsInf())
        return DecimalDigits::Kind::Infinite;
    const Extended magnitude = value.Abs();
    const auto scaled = [&](int power) {
        return static_cast<std::uint64_t>(ScaleByPowerOfTen(magnitude, power).RoundToInt64());
    };
    // floor(log10(2^e)) + 1 for every binary exponent e of the format: the
    // product's error stays far below the 2.7 x 10^-5 by which e x log10(2)
    // misses an integer at the least (e = -13301; e = 0 hits one). The scaled
    // value then lies in [10^17, 2 x 10^18), and one step up brings one of
    // 10^18 or more below.
    int exponent = static_cast<int>((static_cast<std::int64_t>(value.Ilogb()) * kLog10Of2Times2To32) >> 32)
                   + 1;
    std::uint64_t n = scaled(18 - exponent);
    if (n >= kTen18) {
        ++exponent;
        n = scaled(18 - exponent);
    }
    rounded.exponent = exponent;
    rounded.n = n;
    return DecimalDigits::Kind::Finite;
}

}  // namespace rounding

DecimalDigits Decompose(Extended value)
{
    DecimalDigits d;
    rounding::Rounded rounded;
    d.kind = rounding::Round(value, rounded);
    d.negative = rounded.negative;  // left false for zero and NaN
    if (d.kind == DecimalDigits::Kind::Finite) {
        const rounding::Fifteen fifteen = rounding::FifteenOf(rounded);
        char digits[16];
        d.digits.assign(digits, FifteenDigits(digits, fifteen.q));
        d.exponent = fifteen.exponent;
    }
    return d;
}

ScaledDigits EighteenDigits(Extended value)
{
    rounding::Rounded rounded;
    if (rounding::Round(value, rounded) != DecimalDigits::Kind::Finite)
        return ScaledDigits{};
    return ScaledDigits{rounded.n, rounded.exponent};
}

}  // namespace vantimo
