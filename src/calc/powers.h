// Scaling by powers of ten in three table steps, shared by the reading of a
// typed number and by the number text so that both round the same way.
#pragma once

namespace vantimo {

// Largest power that ScaleByPowerOfTen accepts in magnitude, plus one.
inline constexpr int kPowerLimit = 5120;

// Multiplies x by 10^power (divides for a negative power) through the factors
// 10^(n mod 32), 10^(32 * ((n div 32) mod 16)) and 10^(512 * (n div 512)),
// n = |power| < kPowerLimit, each step rounded to extended precision.
// Throws ArithmeticFault on overflow.
long double ScaleByPowerOfTen(long double x, int power);

}  // namespace vantimo
