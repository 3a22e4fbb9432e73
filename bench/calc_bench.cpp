// Speed of the calculation, each request and step beside its limit.
//
// "x87/request/X"  Calculation::Compute with the two texts, then every one of
//                  the 100 cells of the sheet read once, as the window does.
// "x87/fill"       one FillTable of the typical table (numbers only).
// "x87/step"       a stepping press, then the 100 cells read.
// ".../fill_e192", ".../step_e192"  the same for E192 (193 rows, 772 cells).
// "limit/..."      the per-row arithmetic alone of the same passes: the 24
//                  rows' multiplies, adds, divides and single stores of every
//                  pass in a tight loop, in plain long double with no fault
//                  checks, no sheet and no texts. The calculation does all of
//                  this and more, so x87 / limit says what the checks, the
//                  search and the texts cost on top.
// "soft/..."       the x87 cases once more with the software extended type,
//                  when the benchmark is built with it (see CMakeLists.txt).
//
// Every case runs at several stack offsets; the figures are the medians over
// all offsets and repetitions, and the ratios compare medians of one run.
// Absolute times on a shared machine are noise. The targets: a request at
// most 5 times its per-row arithmetic, the software type at most 10 times the
// x87 for the longest request; the process fails when one is missed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "calc/calculation.h"
#include "calc/conversion.h"
#include "calc/fill_steps.h"
#include "calc/state_access.h"
#include "calc_bench_cases.h"

#if VANTIMO_BENCH_SOFT
namespace vantimo_soft::bench {
void RegisterCases(const std::string& backend);
}
#endif

namespace {

using vantimo::ArithmeticFault;
using vantimo::Calculation;
using vantimo::CalculationState;
using vantimo::Series;
using vantimo::bench::RequestCase;
namespace fill_steps = vantimo::fill_steps;

constexpr double kRequestTarget = 5.0;  // request with texts against its row arithmetic
constexpr double kSoftTarget = 10.0;  // software type against the x87, for the longest request

Calculation LoadedCalculation(Series series = Series::E24)
{
    Calculation calc;
    calc.LoadE24();
    calc.SetSeries(series);
    calc.SetDecimalSeparator(vantimo::DecimalSeparator::FromSetting(","));
    return calc;
}

// Where a pass starts: Decade after the reduction, and the first R1 index.
struct PassStart {
    float decade;
    std::uint8_t r1Index;
};

// The series' mantissas, E24's as the state holds them.
template<Series S>
auto MantissasOf(const CalculationState& s)
{
    if constexpr (S == Series::E24)
        return s.E24;
    else {
        std::array<std::uint16_t, vantimo::Describe(S).size> mantissas{};
        std::copy_n(vantimo::Describe(S).mantissas.begin(), mantissas.size(), mantissas.begin());
        return mantissas;
    }
}

template<Series S>
struct RowArithmetic {
    decltype(MantissasOf<S>({})) mantissas{};
    std::int32_t kind = 0;
    float uin = 0, uout = 0;
    std::vector<PassStart> passes;
};

// The passes that a request fills, found with the calculation's own steps;
// refuses to measure unless they end where the real request ends.
template<Series S>
RowArithmetic<S> PassesOf(const RequestCase& c)
{
    constexpr int kSize = vantimo::Describe(S).size;
    Calculation calc = LoadedCalculation(S);
    CalculationState& s = StateOf(calc);
    const auto mantissas = MantissasOf<S>(s);
    RowArithmetic<S> rows;
    bool faulted = false;
    try {
        s.Uin = vantimo::ConvertNumber(vantimo::WithFirstCommaAsPoint(c.uin)).value.ToSingle();
        s.Uout = vantimo::ConvertNumber(vantimo::WithFirstCommaAsPoint(c.uout)).value.ToSingle();
        s.RatioShift = s.LastShift = s.EarlierShift = 1;
        s.Searching = 1;
        s.DividerKind = c.resistive ? 1 : 2;
        rows = {mantissas, s.DividerKind, s.Uin, s.Uout, {}};
        while (s.Searching != 0) {
            s.MaxError = -100;
            s.MinError = 100;
            std::uint8_t r1Index = fill_steps::ReduceShift<kSize>(s);
            rows.passes.push_back({s.Decade, r1Index});
            for (int row = 0; row < kSize; ++row)
                fill_steps::FinishPair<kSize>(
                    s, fill_steps::ComputePair(s, mantissas.data(), row, r1Index, S, {}).error, r1Index);
            fill_steps::FinishSearchPass(s);
        }
    } catch (const ArithmeticFault&) {
        faulted = true;
    }
    Calculation real = LoadedCalculation(S);
    const vantimo::Outcome outcome = real.Compute(c.uin, c.uout,
                                                  c.resistive ? vantimo::Circuit::Resistive
                                                              : vantimo::Circuit::Feedback);
    if (s.RatioShift != StateOf(real).RatioShift || faulted != outcome.fault.has_value()
        || static_cast<int>(rows.passes.size()) != c.passes) {
        std::fprintf(stderr, "the passes of %s differ from the request: %zu passes, shift %d against %d\n",
                     c.name, rows.passes.size(), s.RatioShift, StateOf(real).RatioShift);
        std::exit(1);
    }
    return rows;
}

// The typical fill's one pass (resistive 12/5 at shift 4, or its ratio).
template<Series S>
RowArithmetic<S> TypicalFillPass()
{
    CalculationState s = StateOf(LoadedCalculation());
    s.DividerKind = 1;
    s.Uin = 12;
    s.Uout = 5;
    s.RatioShift = vantimo::bench::TypicalShift(S);
    const std::uint8_t r1Index = fill_steps::ReduceShift<vantimo::Describe(S).size>(s);
    return {MantissasOf<S>(s), s.DividerKind, s.Uin, s.Uout, {{s.Decade, r1Index}}};
}

// The limit: each pass's N rows in plain long double, stores to float, the
// extremes kept so that no row's result is dead; nothing checked.
template<Series S>
[[gnu::noinline]] float PlainRows(const RowArithmetic<S>& a)
{
    constexpr int kSize = vantimo::Describe(S).size;
    const long double uin = a.uin, uout = a.uout;
    float spread = 0;
    for (const PassStart& pass : a.passes) {
        float decade = pass.decade;
        unsigned r1Index = pass.r1Index;
        float maxError = -100, minError = 100;
        for (int row = 0; row < kSize; ++row) {
            const long double r2 = a.mantissas[row];
            const long double r1 = a.mantissas[r1Index] * static_cast<long double>(decade);
            const float uoutCalc = a.kind == 1 ? static_cast<float>(r2 * uin / (r1 + r2))
                                               : static_cast<float>((r1 + r2) * uin / r2);
            const float errorPct = static_cast<float>(uoutCalc / uout * 100 - 100);
            maxError = errorPct > maxError ? errorPct : maxError;
            minError = errorPct < minError ? errorPct : minError;
            if (++r1Index == kSize) {
                r1Index = 0;
                decade = static_cast<float>(decade * 10.0L);
            }
        }
        spread += maxError - minError;
    }
    return spread;
}

template<Series S>
void RegisterLimit(const std::string& name, const RowArithmetic<S>& rows)
{
    vantimo::bench::RegisterAtStackOffsets(name, [rows](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(PlainRows(rows));
    });
}

// Keeps every repetition's time per iteration (microseconds) under the case's
// name and its stack offset; prints nothing per run.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            const std::size_t tag = name.find(vantimo::bench::kOffsetTag);
            const double us = run.GetAdjustedCPUTime() * 1e6
                              / benchmark::GetTimeUnitMultiplier(run.time_unit);
            samples_[name.substr(0, tag)][name.substr(tag)].push_back(us);
        }
    }

    // Over every offset and repetition.
    std::optional<double> Median(const std::string& name) const
    {
        const auto found = samples_.find(name);
        if (found == samples_.end())
            return std::nullopt;
        std::vector<double> all;
        for (const auto& [offset, values] : found->second)
            all.insert(all.end(), values.begin(), values.end());
        return MedianOf(all);
    }

    // The slowest over the fastest of the per-offset medians.
    double OffsetSpread(const std::string& name) const
    {
        const auto found = samples_.find(name);
        if (found == samples_.end())
            return 0;
        std::vector<double> medians;
        for (const auto& [offset, values] : found->second)
            medians.push_back(MedianOf(values));
        return *std::max_element(medians.begin(), medians.end())
               / *std::min_element(medians.begin(), medians.end());
    }

private:
    static double MedianOf(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    std::map<std::string, std::map<std::string, std::vector<double>>> samples_;
};

struct Verdicts {
    bool allMet = true;
    const char* Judge(double ratio, double target)
    {
        allMet = allMet && ratio <= target;
        return ratio <= target ? "met" : "MISSED";
    }
};

std::string Figure(std::optional<double> value, const char* format = "%.3f")
{
    if (!value)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

bool PrintTable(const CollectingReporter& r)
{
    Verdicts verdicts;
    std::printf("\nmedian CPU time (us) over %zu stack offsets; spread = slowest / fastest offset median\n",
                std::size(vantimo::bench::kStackOffsets));
    std::printf("%-24s %10s %7s %10s %10s  %-15s %10s %9s  %s\n", "case", "x87", "spread", "limit",
                "x87/limit", "target", "soft", "soft/x87", "target");
    const auto row = [&](const std::string& label, const std::string& name, const std::string& limitName,
                         std::optional<double> target, bool softTargeted) {
        const auto x87 = r.Median("x87/" + name), limit = r.Median("limit/" + limitName);
        const auto soft = r.Median("soft/" + name);
        if (!x87 || !limit)
            return;
        const double ratio = *x87 / *limit;
        std::string verdict = "-";
        if (target)
            verdict = "<= " + Figure(*target, "%.0f") + "x " + verdicts.Judge(ratio, *target);
        std::string softVerdict = "-";
        std::optional<double> softRatio;
        if (soft) {
            softRatio = *soft / *x87;
            if (softTargeted)
                softVerdict = "<= " + Figure(kSoftTarget, "%.0f") + "x "
                              + verdicts.Judge(*softRatio, kSoftTarget);
        }
        std::printf("%-24s %10.3f %7.3f %10.3f %10.3f  %-15s %10s %9s  %s\n", label.c_str(), *x87,
                    r.OffsetSpread("x87/" + name), *limit, ratio, verdict.c_str(), Figure(soft).c_str(),
                    Figure(softRatio).c_str(), softVerdict.c_str());
    };
    for (const RequestCase& c : vantimo::bench::kRequests) {
        const bool longest = std::string(c.name) == "feedback_0_5";
        row(std::string("request ") + c.name, std::string("request/") + c.name,
            std::string("request/") + c.name, c.targeted ? std::optional(kRequestTarget) : std::nullopt,
            longest);
    }
    row("fill", "fill", "fill", std::nullopt, false);
    row("step", "step", "fill", std::nullopt, false);
    row("fill e192", "fill_e192", "fill_e192", std::nullopt, false);
    row("step e192", "step_e192", "fill_e192", std::nullopt, false);

    // Shown, not judged: a press is judged in the window, with its repaint (press_bench).
    for (const auto& [suffix, cells] : {std::tuple{"", 100}, std::tuple{"_e192", 772}}) {
        const std::string fillName = std::string("x87/fill") + (std::string(suffix).empty() ? "" : "_e192");
        const auto step = r.Median(std::string("x87/step") + suffix), fill = r.Median(fillName);
        if (!step || !fill)
            continue;
        const double ratio = *step / *fill;
        std::printf("\nstep%s / %s (a stepping press with %d cell texts against one fill): %.3f\n", suffix,
                    fillName.c_str() + 4, cells, ratio);
    }
    if (const auto soft = r.Median("soft/step"), softFill = r.Median("soft/fill"); soft && softFill)
        std::printf("soft step / soft fill: %.3f\n", *soft / *softFill);
    return verdicts.allMet;
}

}  // namespace

int main(int argc, char** argv)
{
    // Defaults that the command line may override: repetitions interleaved at
    // random, so that a slow moment of the machine hits every case alike.
    std::vector<char*> args{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_min_time=0.05", "--benchmark_time_unit=us"};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    for (const RequestCase& c : vantimo::bench::kRequests)
        if (c.series == Series::E192)
            RegisterLimit(std::string("limit/request/") + c.name, PassesOf<Series::E192>(c));
        else
            RegisterLimit(std::string("limit/request/") + c.name, PassesOf<Series::E24>(c));
    RegisterLimit("limit/fill", TypicalFillPass<Series::E24>());
    RegisterLimit("limit/fill_e192", TypicalFillPass<Series::E192>());
    vantimo::bench::RegisterCases("x87");
#if VANTIMO_BENCH_SOFT
    vantimo_soft::bench::RegisterCases("soft");
#endif

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return PrintTable(reporter) ? 0 : 1;
}
