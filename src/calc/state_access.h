// The specified state of a calculation and its table fill, for the
// calculation's own tests, its fuzz target and its benchmarks, which set up
// and check fills directly. The window and the command line use the
// calculation's face alone.
#pragma once

#include "calc/calculation.h"

namespace vantimo {

struct StateAccess {
    static CalculationState& Of(Calculation& calc) { return calc.state_; }
    static const CalculationState& Of(const Calculation& calc) { return calc.state_; }
    static void FillTable(Calculation& calc) { calc.FillTable(); }
};

inline CalculationState& StateOf(Calculation& calc) { return StateAccess::Of(calc); }
inline const CalculationState& StateOf(const Calculation& calc) { return StateAccess::Of(calc); }
inline void FillTable(Calculation& calc) { StateAccess::FillTable(calc); }

}  // namespace vantimo
