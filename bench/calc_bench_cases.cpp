#include "calc_bench_cases.h"

#include "calc/calculation.h"
#include "calc/state_access.h"

namespace vantimo::bench {
namespace {

Calculation LoadedCalculation(Series series = Series::E24)
{
    Calculation calc;
    calc.LoadE24();
    calc.SetSeries(series);
    calc.SetDecimalSeparator(DecimalSeparator::FromSetting(","));
    return calc;
}

// Every one of the cells once (100 of E24), row by row, as the window reads
// the sheet after a request or a step.
std::size_t ReadRows(const Calculation& calc, int rows)
{
    std::size_t characters = 0;
    for (int row = 0; row < rows; ++row)
        for (const CellText& text : calc.sheet().Row(row))
            characters += text.size();
    return characters;
}

std::size_t ReadWholeSheet(const Calculation& calc) { return ReadRows(calc, calc.sheet().RowCount()); }

// The typical table (resistive 12/5 at shift 4, in E192 at 32, the same
// ratio), extremes reset as a search pass does.
void PrepareTypicalFill(CalculationState& s, Series series)
{
    s.DividerKind = 1;
    s.Uin = 12;
    s.Uout = 5;
    s.RatioShift = TypicalShift(series);
    s.MaxError = -100;
    s.MinError = 100;
}

}  // namespace

void RegisterCases(const std::string& backend)
{
    // Compute with the two texts, then the whole sheet read.
    for (const RequestCase& c : kRequests) {
        RegisterAtStackOffsets(backend + "/request/" + c.name, [c](benchmark::State& state) {
            Calculation calc = LoadedCalculation(c.series);
            for (auto _ : state) {
                benchmark::DoNotOptimize(
                    calc.Compute(c.uin, c.uout, c.resistive ? Circuit::Resistive : Circuit::Feedback));
                benchmark::DoNotOptimize(ReadWholeSheet(calc));
            }
        });
    }
    for (const auto& [suffix, series] : {std::pair{"", Series::E24}, std::pair{"_e192", Series::E192}}) {
        // One FillTable: numbers only, no texts.
        RegisterAtStackOffsets(backend + "/fill" + suffix, [series](benchmark::State& state) {
            Calculation calc = LoadedCalculation(series);
            for (auto _ : state) {
                PrepareTypicalFill(StateOf(calc), series);
                FillTable(calc);
                benchmark::ClobberMemory();
            }
        });
        // A stepping press after the typical request, then the sheet read;
        // presses alternate so that the shift stays put.
        RegisterAtStackOffsets(backend + "/step" + suffix, [series](benchmark::State& state) {
            Calculation calc = LoadedCalculation(series);
            calc.Compute("12", "5", Circuit::Resistive);
            int step = 1;
            for (auto _ : state) {
                benchmark::DoNotOptimize(calc.Press(step < 0 ? Step::Up : Step::Down));
                benchmark::DoNotOptimize(ReadWholeSheet(calc));
                step = -step;
            }
        });
    }
}

}  // namespace vantimo::bench
