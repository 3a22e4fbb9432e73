// What the calculation keeps between requests, apart from the result sheet.
#pragma once

#include <array>
#include <cstdint>

namespace vantimo {

// Everything the calculation keeps between requests; all zero at start.
struct CalculationState {
    std::array<std::uint8_t, 24> E24{};  // E24 mantissas times ten
    std::int32_t DividerKind = 0;  // 1 resistive, 2 feedback
    std::int32_t RatioShift = 0;  // R1 lies this many E24 places past R2
    std::int32_t LastShift = 0;  // RatioShift at the end of the previous pass
    std::int32_t EarlierShift = 0;  // ... and of the pass before that
    std::int32_t NormShift = 0;  // RatioShift reduced into 0..23
    float MaxError = 0;
    float MinError = 0;
    float Uin = 0;  // input voltage, or the reference voltage of a feedback divider
    float Uout = 0;
    std::uint8_t Searching = 0;
    float Decade = 0;  // power of ten applied to the R1 mantissa
};

}  // namespace vantimo
