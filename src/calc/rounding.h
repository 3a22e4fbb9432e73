// The rounding of a value to 18 significant digits by the extended-precision
// scaling, which the decimal digits and the number texts share; only the
// calculation's number files include it.
#pragma once

#include <cstdint>

#include "calc/decimaldigits.h"
#include "calc/extended.h"

namespace vantimo::rounding {

inline constexpr std::uint64_t kTen15 = 1'000'000'000'000'000ULL;

// A finite non-zero magnitude rounded to 18 significant digits by scaling:
// n x 10^(exponent - 18), 10^17 <= n < 10^18. Its 15 digits, half up on the
// 16th, are the first 15 of n + 500.
struct Rounded {
    bool negative = false;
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

// Zero, Infinite, NotANumber, or Finite with `rounded` filled.
DecimalDigits::Kind Round(Extended value, Rounded& rounded);

}  // namespace vantimo::rounding
