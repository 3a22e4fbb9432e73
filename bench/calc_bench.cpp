// Speed of the calculation, each request beside the floor it is measured against.
//
// "whole/X"      Calculation::Compute with the two texts, then every one of the
//                100 cells of the sheet read once, as the window does after it.
// "arithmetic/X" the same conversions, checks and search passes through the
//                calculation's own fill and pass steps, keeping only the
//                numbers that steer the search: no sheet writes, no texts. Nothing a request
//                does can be cheaper, so request / arithmetic is the cost of
//                the sheet and its texts.
// The same pair exists for one FillTable and for a stepping press. The ratios
// of the medians are printed at the end; on shared machines only they mean
// anything, absolute times are noise. The process fails when a target is
// missed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/conversion.h"
#include "calc/fill_steps.h"

namespace {

using vantimo::ArithmeticFault;
using vantimo::Calculation;
using vantimo::CalculationState;


struct RequestCase {
    const char* name;
    const char* uin;
    const char* uout;
    bool resistive;
    int passes;
    bool targeted;  // the 2x target holds for this one
};

// clang-format off
const RequestCase kRequests[] = {
    {"resistive_12_5",  "12", "5", true,    4, false},  // stops by return
    {"resistive_5_5",   "5",  "5", true,  178, true},
    {"feedback_0_5",    "0",  "5", false, 912, true},   // ends in the overflow fault
};
// clang-format on

Calculation LoadedCalculation()
{
    Calculation calc;
    calc.LoadE24();
    calc.SetDecimalSeparator(vantimo::DecimalSeparator::FromSetting(","));
    return calc;
}

std::size_t ReadWholeSheet(const Calculation& calc)
{
    std::size_t characters = 0;
    for (int row = 0; row < vantimo::ResultSheet::kRows; ++row)
        for (int column = 0; column < vantimo::ResultSheet::kColumns; ++column)
            characters += calc.sheet().Text(column, row).size();
    return characters;
}

// The floor: FillTable's own steps in its order, keeping the extremes and
// dropping each row's numbers instead of writing them to the sheet.
void FillNumbers(CalculationState& s)
{
    std::uint8_t r1Index = vantimo::fill_steps::ReduceShift(s);
    for (int row = 0; row < 24; ++row)
        vantimo::fill_steps::FinishPair(s, vantimo::fill_steps::ComputePair(s, row, r1Index, {}).error, r1Index);
}

struct FloorResult {
    int passes = 0;
    bool faulted = false;
};

// The floor of a whole request whose texts pass the checks, as every one
// measured here does: conversions, stores and the search's own passes.
FloorResult RequestNumbers(CalculationState& s, const RequestCase& c)
{
    FloorResult result;
    try {
        const auto in = vantimo::ConvertNumber(vantimo::WithFirstCommaAsPoint(c.uin));
        s.Uin = in.value.ToSingle();
        const auto out = vantimo::ConvertNumber(vantimo::WithFirstCommaAsPoint(c.uout));
        s.Uout = out.value.ToSingle();
        s.RatioShift = s.LastShift = s.EarlierShift = 1;
        s.Searching = 1;
        s.DividerKind = c.resistive ? 1 : 2;
        while (s.Searching != 0) {
            ++result.passes;
            s.MaxError = -100;
            s.MinError = 100;
            FillNumbers(s);
            vantimo::fill_steps::FinishSearchPass(s);
        }
    } catch (const ArithmeticFault&) {
        result.faulted = true;
    }
    return result;
}

// A floor that drifts from the real search would flatter or punish the ratio:
// refuse to measure unless both end on the same shift, the same way.
void CheckFloorMatches(const RequestCase& c)
{
    Calculation calc = LoadedCalculation();
    const vantimo::Outcome outcome = calc.Compute(c.uin, c.uout, c.resistive);
    CalculationState floor = LoadedCalculation().state;
    const FloorResult result = RequestNumbers(floor, c);
    if (floor.RatioShift != calc.state.RatioShift || result.faulted != outcome.fault.has_value() ||
        result.passes != c.passes) {
        std::fprintf(stderr, "floor of %s differs from the request: %d passes, shift %d against %d\n", c.name,
                     result.passes, floor.RatioShift, calc.state.RatioShift);
        std::exit(1);
    }
}

void BM_Request(benchmark::State& st, const RequestCase& c)
{
    Calculation calc = LoadedCalculation();
    for (auto _ : st) {
        benchmark::DoNotOptimize(calc.Compute(c.uin, c.uout, c.resistive));
        benchmark::DoNotOptimize(ReadWholeSheet(calc));
    }
}

void BM_RequestArithmetic(benchmark::State& st, const RequestCase& c)
{
    CalculationState s = LoadedCalculation().state;
    for (auto _ : st) {
        benchmark::DoNotOptimize(RequestNumbers(s, c));
        benchmark::DoNotOptimize(s);
    }
}

// One fill of the typical table (resistive 12/5 at shift 4), extremes reset
// as a search pass does. FillTable stores numbers only, so no texts here.
void PrepareTypicalFill(CalculationState& s)
{
    s.DividerKind = 1;
    s.Uin = 12;
    s.Uout = 5;
    s.RatioShift = 4;
    s.MaxError = -100;
    s.MinError = 100;
}

void BM_FillTable(benchmark::State& st)
{
    Calculation calc = LoadedCalculation();
    for (auto _ : st) {
        PrepareTypicalFill(calc.state);
        calc.FillTable();
        benchmark::ClobberMemory();
    }
}

void BM_FillTableArithmetic(benchmark::State& st)
{
    CalculationState s = LoadedCalculation().state;
    for (auto _ : st) {
        PrepareTypicalFill(s);
        FillNumbers(s);
        benchmark::DoNotOptimize(s);
    }
}

// A stepping press after the typical request, then the sheet read as the window
// does; presses alternate so that the shift stays put.
void BM_Step(benchmark::State& st)
{
    Calculation calc = LoadedCalculation();
    calc.Compute("12", "5", true);
    int step = 1;
    for (auto _ : st) {
        benchmark::DoNotOptimize(calc.StepRatio(step));
        benchmark::DoNotOptimize(ReadWholeSheet(calc));
        step = -step;
    }
}

void BM_StepArithmetic(benchmark::State& st)
{
    Calculation calc = LoadedCalculation();
    calc.Compute("12", "5", true);
    CalculationState s = calc.state;
    int step = 1;
    for (auto _ : st) {
        s.RatioShift += step;
        FillNumbers(s);
        benchmark::DoNotOptimize(s);
        step = -step;
    }
}

struct Pair {
    std::string name;
    bool targeted;
};

// Prints and notes each benchmark's median CPU time in microseconds (its only
// time when it ran once) and the spread of its repetitions.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (single || run.aggregate_name == "median")
                medians_[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (single || run.aggregate_name == "median" || run.aggregate_name == "cv")
                shown.push_back(run);
        }
        ConsoleReporter::ReportRuns(shown);
    }

    std::optional<double> Median(const std::string& name) const
    {
        const auto found = medians_.find(name);
        return found == medians_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, double> medians_;
};

bool PrintRatios(const MedianReporter& reporter, const std::vector<Pair>& pairs)
{
    bool allMet = true;
    std::printf("\n%-24s %14s %14s %7s  %s\n", "median CPU time (us)", "whole", "arithmetic", "ratio",
                "target <= 2x");
    for (const Pair& pair : pairs) {
        const auto whole = reporter.Median("whole/" + pair.name);
        const auto floor = reporter.Median("arithmetic/" + pair.name);
        if (!whole || !floor)
            continue;
        const double ratio = *whole / *floor;
        const char* verdict = !pair.targeted ? "-" : ratio <= 2.0 ? "met" : "MISSED";
        allMet = allMet && (!pair.targeted || ratio <= 2.0);
        std::printf("%-24s %14.3f %14.3f %7.3f  %s\n", pair.name.c_str(), *whole, *floor, ratio, verdict);
    }
    return allMet;
}

}  // namespace

int main(int argc, char** argv)
{
    // Defaults that the command line may override: medians over interleaved
    // repetitions, so that a slow moment of the machine hits both sides alike.
    std::vector<char*> args{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.1",
                              "--benchmark_time_unit=us"};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    std::vector<Pair> pairs;
    for (const RequestCase& c : kRequests) {
        CheckFloorMatches(c);
        benchmark::RegisterBenchmark(("whole/" + std::string(c.name)).c_str(), BM_Request, c);
        benchmark::RegisterBenchmark(("arithmetic/" + std::string(c.name)).c_str(), BM_RequestArithmetic, c);
        pairs.push_back({c.name, c.targeted});
    }
    benchmark::RegisterBenchmark("whole/fill_table", BM_FillTable);
    benchmark::RegisterBenchmark("arithmetic/fill_table", BM_FillTableArithmetic);
    benchmark::RegisterBenchmark("whole/step", BM_Step);
    benchmark::RegisterBenchmark("arithmetic/step", BM_StepArithmetic);
    pairs.push_back({"fill_table", false});
    pairs.push_back({"step", false});

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return PrintRatios(reporter, pairs) ? 0 : 1;
}
