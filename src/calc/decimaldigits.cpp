#include "calc/decimaldigits.h"

#include <optional>

#include "calc/digitwords.h"
#include "calc/rounding.h"

namespace vantimo {
namespace rounding {
namespace {

constexpr Extended kTwoTo62 = Extended::FromBits({0x8000000000000000ULL, 16383 + 62});

// ScaleByPowerOfTen and RoundToInt64 themselves.
class ExtendedScaling {
public:
    explicit ExtendedScaling(Extended magnitude) : magnitude_(magnitude) {}
    Scaled operator()(int power) const
    {
        const Extended scaled = ScaleByPowerOfTen(magnitude_, power);
        if (!(scaled < kTwoTo62))
            return {Scaled::TooLarge, 0};
        return {Scaled::Integer, static_cast<std::uint64_t>(scaled.RoundToInt64())};
    }

private:
    Extended magnitude_;
};

}  // namespace

[[gnu::noinline]] void RoundByScaling(Extended magnitude, int binaryExponent, Rounded& rounded)
{
    RoundMagnitude(ExtendedScaling(magnitude), binaryExponent, rounded);
}

DecimalDigits::Kind Round(Extended value, Way way, Rounded& rounded)
{
    if (value.IsNan())
        return DecimalDigits::Kind::NotANumber;
    if (value == 0)
        return DecimalDigits::Kind::Zero;
    rounded.negative = value < 0;
    if (value.IsInf())
        return DecimalDigits::Kind::Infinite;
    const soft80::Bits bits = value.ToBits();
    const int biased = bits.signExponent & 0x7FFF;
    // Subnormal (and unnormal) extended values take the extended way.
    const bool normal = biased != 0 && (bits.mantissa & kHalf) != 0;
    return RoundFinite(
        normal, IntegerScaling({bits.mantissa, biased - 16383}), value.Ilogb(), way,
        [&] { return value.Abs(); }, rounded);
}

}  // namespace rounding

namespace {

using rounding::Rounded;
using rounding::Way;

template<class Value>
std::optional<DecimalDigits> DecomposeWith(Value value, Way way)
{
    DecimalDigits d;
    Rounded rounded;
    d.kind = rounding::Round(value, way, rounded);
    if (rounded.missed)
        return std::nullopt;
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

template<class Value>
std::optional<ScaledDigits> ScaleWith(Value value, Way way)
{
    Rounded rounded;
    const DecimalDigits::Kind kind = rounding::Round(value, way, rounded);
    if (rounded.missed)
        return std::nullopt;
    if (kind != DecimalDigits::Kind::Finite)
        return ScaledDigits{};
    return ScaledDigits{rounded.n, rounded.exponent};
}

}  // namespace

DecimalDigits Decompose(Extended value) { return *DecomposeWith(value, Way::Shortcut); }

DecimalDigits DecomposeByScaling(Extended value) { return *DecomposeWith(value, Way::Scaling); }

ScaledDigits ScaleByScaling(Extended value) { return *ScaleWith(value, Way::Scaling); }

std::optional<ScaledDigits> ScaleByShortcut(Extended value) { return ScaleWith(value, Way::ShortcutOnly); }

std::optional<ScaledDigits> ScaleByShortcut(float value) { return ScaleWith(value, Way::ShortcutOnly); }

}  // namespace vantimo
