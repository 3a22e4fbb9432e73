// The timed cases of the calculation benchmark for one copy of the
// calculation. calc_bench_cases.cpp is compiled once for each copy that the
// benchmark links (the x87 type, and the software type when it is built), so
// that the same cases run side by side in one process.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <utility>

#include "calc/series.h"
#include "stack_offsets.h"

namespace vantimo::bench {

struct RequestCase {
    const char* name;
    const char* uin;
    const char* uout;
    bool resistive;
    int passes;
    bool targeted;  // the target against the arithmetic alone holds for this one
    Series series = Series::E24;
};

// E192's longest searches: the one that walks down to the endless search's
// bound (8643 passes of 192 rows), the longest of all, and the one that
// walks up to the decade's overflow.
// clang-format off
inline constexpr RequestCase kRequests[] = {
    {"resistive_12_5",      "12", "5",  true,     4, false},  // stops by return
    {"resistive_5_5",       "5",  "5",  true,   178, true},
    {"feedback_0_5",        "0",  "5",  false,  912, true},   // ends in the overflow fault
    {"e192_unending",       "5",  "-1", true,  8643, true, Series::E192},
    {"e192_feedback_0_5",   "0",  "5",  false, 7296, true, Series::E192},
};
// clang-format on

inline constexpr const char* kOffsetTag = "/stack:";

// Registers name/stack:N for each of the stack offsets N; body(state) runs the timed loop.
template<class Body>
void RegisterAtStackOffsets(const std::string& name, Body body)
{
    for (const std::size_t offset : kStackOffsets) {
        benchmark::RegisterBenchmark((name + kOffsetTag + std::to_string(offset)).c_str(),
                                     [offset, body](benchmark::State& state) {
                                         AtStackOffset(offset, [&] { body(state); });
                                     });
    }
}

// The typical fill's shift: 4 in E24, the same ratio in another series.
inline int TypicalShift(Series series) { return 4 * Describe(series).size / 24; }

// backend/request/<case>, backend/fill, backend/step and the same two for
// E192 (fill_e192, step_e192) for this copy.
void RegisterCases(const std::string& backend);

}  // namespace vantimo::bench
