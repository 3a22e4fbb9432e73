// The decimal digits of a value: rounded to 15 significant digits, half up
// on the 16th of 18 that the extended-precision scaling by a power of ten
// gives.
#pragma once

#include <cstdint>
#include <string>

#include "calc/extended.h"

namespace vantimo {

// Fixed notation covers rounded magnitudes from 0.0001 to below 10^15: the
// exponent of 0.d1d2d3... x 10^exponent from -3 to 15.
constexpr bool FixedNotation(int exponent) { return exponent >= -3 && exponent <= 15; }

// A value rounded to 15 significant digits: 0.d1d2d3... x 10^exponent.
struct DecimalDigits {
    enum class Kind { Zero, Infinite, NotANumber, Finite };
    Kind kind = Kind::Zero;
    bool negative = false;
    std::string digits;  // no trailing zeros; empty unless Finite
    int exponent = 0;
};

DecimalDigits Decompose(Extended value);
// The 18 digits before the half-up step to 15, digit for digit; all zero for
// a value without digits.
struct ScaledDigits {
    std::uint64_t n = 0;  // 10^17 <= n < 10^18: 0.n x 10^exponent
    int exponent = 0;
    friend bool operator==(const ScaledDigits&, const ScaledDigits&) = default;
};
ScaledDigits EighteenDigits(Extended value);

}  // namespace vantimo
