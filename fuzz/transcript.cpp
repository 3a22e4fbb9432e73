/*
 * Replays one request on a fresh calculation and writes down what can be observed after each
 * action as plain text. Run sets up the series, separator and settings, then computes and presses
 * in order, and Record turns the state after each step into one line. Numbers go in as integers or
 * raw bits, so two backends agree exactly when their transcripts compare equal as strings.
 */
#include "transcript.h"

#include <bit>
#include <cstdint>

#include "calc/calculation.h"
#include "calc/state_access.h"

namespace vantimo::fuzz {
namespace {

void Append(std::string& line, long long v)
{
    line += std::to_string(v);
    line += ' ';
}
// A single by its bits: -0 and the payload of a NaN count too.
void AppendBits(std::string& line, float v) { Append(line, std::bit_cast<std::uint32_t>(v)); }

void Record(calc_fuzz::Transcript& transcript, const Calculation& calc, const Outcome& outcome)
{
    std::string line;
    Append(line, outcome.enableStepping ? 1 : 0);
    Append(line, outcome.focusGrid ? 1 : 0);
    // -1 stands for no message, and likewise for no fault below.
    Append(line, outcome.message ? static_cast<int>(*outcome.message) : -1);
    Append(line, outcome.fault ? static_cast<int>(*outcome.fault) : -1);
    const CalculationState& s = StateOf(calc);
    for (const std::int32_t v : {s.DividerKind, s.RatioShift, s.LastShift, s.EarlierShift, s.NormShift})
        Append(line, v);
    Append(line, s.Searching);
    for (const float v : {s.MaxError, s.MinError, s.Uin, s.Uout, s.Decade})
        AppendBits(line, v);
    // The bar closes each cell, so "1","23" and "12","3" give different lines.
    for (int row = 0; row < calc.sheet().RowCount(); ++row)
        for (const CellText& text : calc.sheet().Row(row))
            line.append(text).append("|");
    // Rows for which CircuitNumbers returns null add nothing.
    for (int row = 1; row < calc.sheet().RowCount(); ++row)
        if (const CircuitRow* c = calc.CircuitNumbers(row)) {
            for (const Extended v : {c->r1Ohms, c->r2Ohms}) {
                const auto bits = v.ToBits();
                Append(line, bits.signExponent);
                // The cast may print a large mantissa as negative, but distinct bits still give
                // distinct text.
                Append(line, static_cast<long long>(bits.mantissa));
            }
            for (const float v : {c->r1Decade, c->uout, c->error, c->dividerCurrent})
                AppendBits(line, v);
        }
    transcript.push_back(std::move(line));
}

}  // namespace

calc_fuzz::Transcript Run(const calc_fuzz::Request& request)
{
    Calculation calc;
    calc.LoadE24();
    calc.SetSeries(kAllSeries.at(static_cast<std::size_t>(request.series)));
    calc.SetDecimalSeparator(DecimalSeparator::FromSetting(request.separator));
    CircuitSettings settings;
    if (request.decade)
        settings.r2DecadeExponent = ReadR2Decade(*request.decade).value;
    if (request.current)
        settings.current = ReadCurrent(*request.current).value;
    if (request.tolerance)
        settings.sourceTolerancePercent = ReadTolerancePercent(*request.tolerance).value;
    calc_fuzz::Transcript transcript;
    // A refusal is recorded, not returned early, so the request still runs. Presses {1, -1} thus
    // give four entries: settings, request, Down, Up.
    const std::optional<SettingRefusal> refused = calc.SetCircuitParameters(settings);
    transcript.push_back(refused ? SettingRefusalText(*refused) : "settings");
    Record(transcript, calc,
           calc.Compute(request.uin, request.uout,
                        request.resistive ? Circuit::Resistive : Circuit::Feedback));
    for (const int press : request.presses)
        Record(transcript, calc, calc.Press(press < 0 ? Step::Up : Step::Down));
    return transcript;
}

}  // namespace vantimo::fuzz
