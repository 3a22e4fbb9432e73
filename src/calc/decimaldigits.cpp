#include "calc/decimaldigits.h"

#include "calc/digitwords.h"
#include "calc/powers.h"
#include "calc/rounding.h"

namespace vantimo {
namespace rounding {
namespace {

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
constexpr std::int64_t kLog10Of2Times2To32 = 1'292'913'986;  // floor(log10(2) * 2^32)
constexpr Extended kTwoTo62 = Extended::FromBits({0x8000000000000000ULL, 16383 + 62});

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
    // floor(log10(2^e)) + 1: the scaled value then lies in [10^17, 2 * 10^18),
    // so at most one step up follows.
    int exponent = static_cast<int>((static_cast<std::int64_t>(value.Ilogb()) * kLog10Of2Times2To32) >> 32)
                   + 1;
    std::uint64_t n = kTen17;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Extended scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
        if (!(scaled < kTwoTo62)) {  // beyond RoundToInt64
            ++exponent;  // not reached: the estimate is never that far off
            continue;
        }
        n = static_cast<std::uint64_t>(scaled.RoundToInt64());
        if (n >= kTen18)
            ++exponent;
        else if (n < kTen17)
            --exponent;
        else
            break;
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
    if (d.kind == DecimalDigits::Kind::Zero || d.kind == DecimalDigits::Kind::NotANumber)
        return d;
    d.negative = rounded.negative;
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
