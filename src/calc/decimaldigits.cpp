#include "calc/decimaldigits.h"

#include <charconv>
#include <iterator>
#include <string_view>

#include "calc/powers.h"

namespace vantimo {
namespace {

constexpr std::uint64_t kTen15 = 1'000'000'000'000'000ULL;
constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
constexpr std::int64_t kLog10Of2Times2To32 = 1'292'913'986;  // floor(log10(2) * 2^32)
constexpr std::uint64_t kHalfUp = 500;  // on the 16th of the 18 digits
constexpr Extended kTwoTo62 = Extended::FromBits({0x8000000000000000ULL, 16383 + 62});

// A value rounded to 18 significant digits by scaling: for a finite non-zero
// one, n x 10^(exponent - 18), 10^17 <= n < 10^18.
struct Rounded {
    DecimalDigits::Kind kind = DecimalDigits::Kind::Zero;
    bool negative = false;
    int exponent = 0;
    std::uint64_t n = 0;
};

Rounded Round(Extended value)
{
    Rounded rounded;
    if (value.IsNan()) {
        rounded.kind = DecimalDigits::Kind::NotANumber;
        return rounded;
    }
    if (value == 0)
        return rounded;
    rounded.negative = value < 0;
    if (value.IsInf()) {
        rounded.kind = DecimalDigits::Kind::Infinite;
        return rounded;
    }
    rounded.kind = DecimalDigits::Kind::Finite;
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
    return rounded;
}

}  // namespace

DecimalDigits Decompose(Extended value)
{
    const Rounded rounded = Round(value);
    DecimalDigits d;
    d.kind = rounded.kind;
    d.negative = rounded.negative;
    if (rounded.kind != DecimalDigits::Kind::Finite)
        return d;
    // The first 15 of n + 500: half up on the 16th; a carry out of the first
    // digit leaves 1.
    std::uint64_t q = (rounded.n + kHalfUp) / 1000;
    d.exponent = rounded.exponent;
    if (q == kTen15) {
        q /= 10;
        ++d.exponent;
    }
    char digits[15];  // 10^14 <= q < 10^15
    std::to_chars(std::begin(digits), std::end(digits), q);
    const std::string_view fifteen(digits, sizeof digits);
    d.digits = fifteen.substr(0, fifteen.find_last_not_of('0') + 1);
    return d;
}

ScaledDigits EighteenDigits(Extended value)
{
    const Rounded rounded = Round(value);
    if (rounded.kind != DecimalDigits::Kind::Finite)
        return ScaledDigits{};
    return ScaledDigits{rounded.n, rounded.exponent};
}

}  // namespace vantimo
