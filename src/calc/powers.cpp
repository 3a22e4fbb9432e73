/*
 * Scales by a decimal power in up to three rounded table steps.
 */
#include "calc/powers.h"

#include <cstdlib>

namespace vantimo {

Extended ScaleByPowerOfTen(Extended x, int power)
{
    if (power == 0)
        return x;
    const unsigned n = static_cast<unsigned>(std::abs(power));
    const auto apply = [&](Extended factor) { x = power > 0 ? x * factor : x / factor; };
    // Power 1000 gives indexes 8, 15 and 1: 10^8, 10^480, 10^512.
    apply(kSmallPowers[n % 32]);
    if ((n / 32) % 16 != 0)
        apply(kMediumPowers[(n / 32) % 16]);
    // n below kPowerLimit keeps this index within 9.
    if (n >= 512)
        apply(kLargePowers[n / 512]);
    return x;
}

}  // namespace vantimo
