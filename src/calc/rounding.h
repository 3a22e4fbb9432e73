// The rounding of a value to 18 significant digits, which the decimal
// digits and the number texts share: by the extended-precision scaling, or
// by an integer shortcut where that gives the same roundings. Inline here
// so that each text that uses it compiles it into its own path; only the
// calculation's number files include it.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "calc/decimaldigits.h"
#include "calc/extended.h"
#include "calc/powers.h"
#include "calc/uint128.h"

namespace vantimo::rounding {

inline constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
inline constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
inline constexpr std::uint64_t kTen15 = 1'000'000'000'000'000ULL;
inline constexpr std::int64_t kLog10Of2Times2To32 = 1'292'913'986;  // floor(log10(2) * 2^32)

// A finite non-zero magnitude rounded to 18 significant digits by scaling:
// n x 10^(exponent - 18), 10^17 <= n < 10^18. Its 15 digits, half up on the
// 16th, are the first 15 of n + 500.
struct Rounded {
    bool negative = false;
    bool missed = false;  // the shortcut alone was asked for and does not apply
    int exponent = 0;
    std::uint64_t n = 0;
};

inline constexpr std::uint64_t kHalfUp = 500;

// 0.d1...d15 x 10^exponent: d1...d15 as the integer q, 10^14 <= q < 10^15;
// a carry out of the first digit leaves 1.
struct Fifteen {
    int exponent;
    std::uint64_t q;
};

inline Fifteen FifteenOf(const Rounded& rounded)
{
    const std::uint64_t q = (rounded.n + kHalfUp) / 1000;
    if (q == kTen15)
        return {rounded.exponent + 1, q / 10};
    return {rounded.exponent, q};
}

// A normal extended value without its sign: mantissa x 2^(exponent - 63),
// bit 63 of the mantissa set.
struct Normal {
    std::uint64_t mantissa;
    int exponent;
};

inline constexpr std::uint64_t kHalf = 0x8000000000000000ULL;

constexpr Normal NormalOf(Extended factor)
{
    const soft80::Bits bits = factor.ToBits();
    return {bits.mantissa, (bits.signExponent & 0x7FFF) - 16383};
}

// The factors of ScaleByPowerOfTen taken apart.
template<std::size_t N>
constexpr std::array<Normal, N> NormalsOf(const Extended (&factors)[N])
{
    std::array<Normal, N> normals{};
    for (std::size_t i = 0; i < N; ++i)
        normals[i] = NormalOf(factors[i]);
    return normals;
}
inline constexpr auto kSmallFactors = NormalsOf(kSmallPowers);
inline constexpr auto kMediumFactors = NormalsOf(kMediumPowers);

// x * factor as the extended multiply gives it where the product is normal:
// the exact 128-bit product of the mantissas rounded once to 64 bits, ties to
// even.
[[gnu::always_inline]] inline Normal Multiply(Normal x, Normal factor)
{
    const U128 product = static_cast<U128>(x.mantissa) * factor.mantissa;
    auto high = static_cast<std::uint64_t>(product >> 64);
    auto low = static_cast<std::uint64_t>(product);
    const auto shift = static_cast<unsigned>(~high >> 63);  // 1 where bit 126 leads
    high = high << shift | (low >> 63 & shift);
    low <<= shift;
    int exponent = x.exponent + factor.exponent + 1 - static_cast<int>(shift);
    high += low > kHalf - (high & 1) ? 1 : 0;  // above half, or half and odd
    if (high == 0) {  // the carry made 2^64
        high = kHalf;
        ++exponent;
    }
    return {high, exponent};
}

// value / 2^shift (shift 1..63) rounded to the nearest integer, ties to even.
inline std::uint64_t RoundedShift(std::uint64_t value, unsigned shift)
{
    const std::uint64_t whole = value >> shift;
    const std::uint64_t rest = value & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return whole + (rest > half - (whole & 1) ? 1 : 0);
}

// What RoundToInt64 gives for 1 <= x < 2^62.
inline std::uint64_t NearestInteger(Normal x)
{
    return RoundedShift(x.mantissa, static_cast<unsigned>(63 - x.exponent));
}

// The magnitude scaled by a power of ten and rounded to an integer.
struct Scaled {
    enum Outcome { Integer, TooLarge, Unhandled };  // TooLarge: 2^62 or more, beyond RoundToInt64
    Outcome outcome;
    std::uint64_t n;
};

// The same roundings in integer arithmetic, far cheaper than the extended
// format's on the x87 or in software, for a normal magnitude where
// ScaleByPowerOfTen multiplies (power 0..511).
class IntegerScaling {
public:
    explicit IntegerScaling(Normal magnitude) : magnitude_(magnitude) {}
    [[gnu::always_inline]] Scaled operator()(int power) const
    {
        if (static_cast<unsigned>(power) >= 512)
            return {Scaled::Unhandled, 0};
        Normal x = Multiply(magnitude_, kSmallFactors[static_cast<unsigned>(power) % 32]);
        if (power >= 32)  // at(): a power past the table faults instead of reading on
            x = Multiply(x, kMediumFactors.at(static_cast<unsigned>(power) / 32));
        if (x.exponent >= 62)
            return {Scaled::TooLarge, 0};
        if (x.exponent < 0)
            return {Scaled::Unhandled, 0};
        return {Scaled::Integer, NearestInteger(x)};
    }

private:
    Normal magnitude_;
};

// 5^p for p = 0..17, each below 2^40.
inline constexpr auto kFivePowers = [] {
    std::array<std::uint64_t, 18> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

// The same for a single's magnitude, significand x 2^scale with
// significand < 2^24: up to 10^17 its product with the power has at most 64
// bits, so the extended multiply is exact and the one rounding left is to the
// nearest integer. Larger powers take the integer scaling of its normal form.
class SingleScaling {
public:
    SingleScaling(std::uint64_t significand, int scale, Normal normal)
        : significand_(significand),
          scale_(scale),
          normal_(normal)
    {
    }
    [[gnu::always_inline]] Scaled operator()(int power) const
    {
        if (static_cast<unsigned>(power) >= kFivePowers.size())
            return IntegerScaling(normal_)(power);
        const std::uint64_t product = significand_ * kFivePowers[static_cast<unsigned>(power)];
        const int shift = scale_ + power;  // the scaled value is product x 2^shift
        const int top = 63 - std::countl_zero(product) + shift;
        if (top >= 62)
            return {Scaled::TooLarge, 0};
        if (top < 0)
            return {Scaled::Unhandled, 0};
        if (shift >= 0)
            return {Scaled::Integer, product << shift};
        return {Scaled::Integer, RoundedShift(product, static_cast<unsigned>(-shift))};  // 1..63, as top >= 0
    }

private:
    std::uint64_t significand_;
    int scale_;
    Normal normal_;
};

// The magnitude, whose binary exponent is binaryExponent, rounded to 18
// digits by extended-precision scaling, ties to even. False where the scaling
// could not take a power.
template<class Scaling>
[[gnu::always_inline]] inline bool RoundMagnitude(const Scaling& scale, int binaryExponent, Rounded& rounded)
{
    // floor(log10(2^e)) + 1: the scaled value then lies in [10^17, 2 * 10^18),
    // so at most one step up follows.
    int exponent = static_cast<int>((static_cast<std::int64_t>(binaryExponent) * kLog10Of2Times2To32) >> 32)
                   + 1;
    std::uint64_t n = kTen17;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Scaled scaled = scale(18 - exponent);
        if (scaled.outcome == Scaled::Unhandled)
            return false;
        if (scaled.outcome == Scaled::TooLarge) {
            ++exponent;  // not reached: the estimate is never that far off
            continue;
        }
        n = scaled.n;
        if (n >= kTen18)
            ++exponent;
        else if (n < kTen17)
            --exponent;
        else
            break;
    }
    rounded.exponent = exponent;
    rounded.n = n;
    return true;
}

// By ScaleByPowerOfTen and RoundToInt64 themselves.
void RoundByScaling(Extended magnitude, int binaryExponent, Rounded& rounded);

// How Round reaches the 18 digits: the shortcut where it applies and the
// scaling elsewhere, or one of them alone (for the tests that compare them).
enum class Way { Shortcut, ShortcutOnly, Scaling };

// A finite non-zero value: the shortcut where `way` allows it and the value
// is a normal one, the scaling of its magnitude (made only then) elsewhere.
template<class Shortcut, class Magnitude>
[[gnu::always_inline]] inline DecimalDigits::Kind RoundFinite(bool normal, const Shortcut& shortcut,
                                                              int binaryExponent, Way way,
                                                              Magnitude magnitude, Rounded& rounded)
{
    if (way != Way::Scaling && normal && RoundMagnitude(shortcut, binaryExponent, rounded))
        return DecimalDigits::Kind::Finite;
    if (way == Way::ShortcutOnly)
        rounded.missed = true;
    else
        RoundByScaling(magnitude(), binaryExponent, rounded);
    return DecimalDigits::Kind::Finite;
}

// Zero, Infinite, NotANumber, or Finite with `rounded` filled, or missed set.
// (Filled in place, not returned in an optional, so that it stays in
// registers where it is inlined.)
DecimalDigits::Kind Round(Extended value, Way way, Rounded& rounded);

// The same for a single, whose binary exponent its own bits give; every
// single is a normal extended value.
[[gnu::always_inline]] inline DecimalDigits::Kind Round(float value, Way way, Rounded& rounded)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto biased = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t mantissa = bits & 0x7FFFFF;
    rounded.negative = (bits >> 31) != 0;
    if (biased == 0xFF)
        return mantissa != 0 ? DecimalDigits::Kind::NotANumber : DecimalDigits::Kind::Infinite;
    if (biased == 0 && mantissa == 0)
        return DecimalDigits::Kind::Zero;
    const int binaryExponent = biased != 0 ? biased - 127 : (31 - std::countl_zero(mantissa)) - 149;
    const std::uint64_t significand = biased != 0 ? mantissa | 0x800000U : mantissa;
    const Normal normal{significand << std::countl_zero(significand), binaryExponent};
    const SingleScaling shortcut(significand, biased != 0 ? biased - 150 : -149, normal);
    return RoundFinite(
        true, shortcut, binaryExponent, way, [&] { return Extended(value < 0 ? -value : value); }, rounded);
}

}  // namespace vantimo::rounding
