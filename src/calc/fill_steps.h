// The steps of a table fill and of a search pass, in the order that FillTable
// and the search run them; internal to the calculation (the benchmark finds a
// request's passes with them).
#pragma once

#include <cstdint>

#include "calc/extended.h"
#include "calc/series.h"
#include "calc/sheet.h"
#include "calc/state.h"

namespace vantimo::fill_steps {

// Each step of Decade is rounded to single at once.
inline float TimesTen(float decade) { return (Extended(decade) * 10).ToSingle(); }
inline float TenthOf(float decade) { return (Extended(decade) / 10).ToSingle(); }

// NormShift (0..N-1) and Decade for RatioShift, N the series' size; returns
// the first row's R1 index.
template<int N>
inline std::uint8_t ReduceShift(CalculationState& s)
{
    s.NormShift = s.RatioShift;
    s.Decade = 1.0F;
    while (s.NormShift >= N) {
        s.NormShift -= N;
        s.Decade = TimesTen(s.Decade);
    }
    while (s.NormShift < 0) {
        s.NormShift += N;
        s.Decade = TenthOf(s.Decade);
    }
    return static_cast<std::uint8_t>(s.NormShift);
}

// One pair row as the sheet keeps it, from the series' mantissas (E24: the
// state's); `series` is a constant where it is inlined. The operations run
// in the written order, so that the first of them to fault is the one
// reported.
template<class Mantissa>
inline PairRow ComputePair(const CalculationState& s, const Mantissa* mantissas, int row,
                           std::uint8_t r1Index, Series series, const DecimalSeparator& separator)
{
    const Extended r2 = mantissas[row];
    const Extended r1 = Extended(mantissas[r1Index]) * s.Decade;
    float uoutCalc;
    if (s.DividerKind == 1) {
        const Extended top = r2 * s.Uin;
        const Extended sum = r1 + r2;
        uoutCalc = (top / sum).ToSingle();
    } else {
        const Extended top = (r1 + r2) * s.Uin;
        uoutCalc = (top / r2).ToSingle();
    }
    const float errorPct = (Extended(uoutCalc) / s.Uout * 100 - 100).ToSingle();
    return {mantissas[row], mantissas[r1Index], s.Decade, uoutCalc, errorPct, separator,
            series,         s.DividerKind,      s.Uin,    s.Uout};
}

// After a row is written: the extremes, then the next R1 index with the carry
// at the end of the series.
template<int N>
inline void FinishPair(CalculationState& s, float errorPct, std::uint8_t& r1Index)
{
    if (errorPct > s.MaxError)
        s.MaxError = errorPct;
    if (errorPct < s.MinError)
        s.MinError = errorPct;
    if (++r1Index == N) {
        r1Index = 0;
        s.Decade = TimesTen(s.Decade);
    }
}

// After a pass's fill: the shift's move, the stop tests and the shift history.
// True when the pass ends a search that could never stop by itself.
inline bool FinishSearchPass(CalculationState& s)
{
    const std::int32_t filled = s.RatioShift;
    const std::int32_t d = 2 * s.DividerKind - 3;
    if (s.MaxError < 0)
        s.RatioShift += d;
    if (s.MinError > 0)
        s.RatioShift -= d;
    if (s.EarlierShift == s.RatioShift)
        s.Searching = 0;
    else if (s.MaxError >= 0 && s.MinError <= 0)
        s.Searching = 0;
    s.EarlierShift = s.LastShift;
    s.LastShift = s.RatioShift;

    // With Decade at zero every lower table is this one again, so a search
    // that keeps going down can never stop by itself.
    if (s.Searching != 0 && s.Decade == 0 && s.RatioShift < filled) {
        s.Searching = 0;
        return true;
    }
    return false;
}

}  // namespace vantimo::fill_steps
