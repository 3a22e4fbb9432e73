// The bit pattern of an 80-bit extended value, the same in every build.
//
// Constants and tests name extended values by their bits, so that they mean
// the same value whether the arithmetic runs on the x87 or in software.
#pragma once

#include <cstdint>

namespace vantimo::soft80 {

// The x87 extended layout: explicit integer bit in bit 63 of the mantissa.
struct Bits {
    std::uint64_t mantissa = 0;
    std::uint16_t signExponent = 0;  // bit 15 sign, bits 0..14 biased exponent (bias 16383)
    friend constexpr bool operator==(const Bits&, const Bits&) = default;
};

}  // namespace vantimo::soft80
