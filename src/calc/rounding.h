// The rounding of a value to 18 significant digits by the extended-precision
// scaling, and its first 15 digits, which the decimal digits and the number
// texts share; only the calculation's number files include it.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

#include "calc/decimaldigits.h"
#include "calc/extended.h"

namespace vantimo::rounding {

// A finite non-zero magnitude rounded to 18 significant digits by scaling:
// n x 10^(exponent - 18), 10^17 <= n < 10^18. Its 15 digits, half up on the
// 16th, are the first 15 of n + 500.
struct Rounded {
    bool negative = false;
    int exponent = 0;
    std::uint64_t n = 0;
};

inline constexpr std::uint64_t kHalfUp = 500;  // on the 16th of the 18 digits

// Zero, Infinite, NotANumber, or Finite with `rounded` filled.
DecimalDigits::Kind Round(Extended value, Rounded& rounded);

// 0.d1...d15 x 10^exponent: d1...d15 written at out, without the zeros at
// their end; a carry out of the first digit leaves "1".
struct Fifteen {
    std::string_view digits;
    int exponent;
};

inline Fifteen FifteenOf(const Rounded& rounded, char (&out)[15])
{
    std::uint64_t q = (rounded.n + kHalfUp) / 1000;  // 10^14 <= q <= 10^15
    int exponent = rounded.exponent;
    if (q == 1'000'000'000'000'000ULL) {
        q /= 10;
        ++exponent;
    }
    std::to_chars(out, out + sizeof out, q);
    const std::string_view digits(out, sizeof out);
    return {digits.substr(0, digits.find_last_not_of('0') + 1), exponent};
}

}  // namespace vantimo::rounding
