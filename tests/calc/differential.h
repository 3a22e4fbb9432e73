// The calculation against the exact reference, one routine per operation under
// test. Each returns an empty text when the two agree bit for bit, and else
// one line per difference. The differential test and the fuzz target share them.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "calc/circuitparts.h"
#include "calc/conversion.h"
#include "calc/reference/reference.h"
#include "calc/series.h"
#include "calc/state_access.h"
#include "calc/tolerance.h"

namespace vantimo::differential {

namespace ref = vantimo::reference;

// The only place that knows how the calculation holds an extended value: its
// bit pattern, the same in the x87 and the software format.
using Extended = decltype(Conversion::value);
// The bits are carried over unchanged, so a NaN pattern or the sign of a zero survives. The two
// sides list the fields in opposite order, mantissa first here and sign with exponent first in the
// reference, so keep each brace list in its own order.
inline Extended ToCalculation(ref::ExtendedBits bits)
{
    return Extended::FromBits({bits.mantissa, bits.signExponent});
}
inline ref::ExtendedBits FromCalculation(Extended value)
{
    const auto bits = value.ToBits();
    return {bits.signExponent, bits.mantissa};
}

// The reference does the rounding to single precision; the cast just reinterprets the resulting
// bits, so the host's own rounding has no part in it.
inline float ToFloat(const ref::Value& single) { return std::bit_cast<float>(ref::ToSingleBits(single)); }

// How many values every Mismatches has compared, and how many pair rows
// with the circuit's numbers, for the tests' reports.
inline long long comparedValues = 0;
// Raised in CompareCircuitRow when both sides have circuit numbers, so a run that never reached
// such a row shows as zero. As inline variables, both counts are shared by all sources that
// include this header, and nothing here resets them.
inline long long comparedCircuitRows = 0;

// Gathers differences instead of stopping at the first, so one run shows how far a fault spreads.
// An empty str() means agreement, which is why a comparison writes nothing on success.
class Mismatches {
public:
    // For values that == settles and a stream can print. Floating values go through Single or Ext
    // instead, because == takes 0 and -0 as equal and a NaN as different from itself.
    template<class A, class B>
    void Same(std::string_view what, const A& calculation, const B& reference)
    {
        ++comparedValues;
        if (!(calculation == reference))
            out_ << what << ": calculation " << calculation << ", reference " << reference << '\n';
    }
    // Compares the patterns, not the numbers: 0x00000000 and 0x80000000 differ although both are
    // zero, and two NaNs agree when their bits do.
    void Single(std::string_view what, float calculation, const ref::Value& reference)
    {
        ++comparedValues;
        const std::uint32_t c = std::bit_cast<std::uint32_t>(calculation);
        const std::uint32_t r = ref::ToSingleBits(reference);
        // The stream keeps its number base, hence the return to decimal: without it a later row
        // count of 24 would be printed as 18.
        if (c != r)
            out_ << what << ": calculation 0x" << std::hex << c << ", reference 0x" << r << std::dec << " ("
                 << ref::GeneralText(ref::FromSingleBits(c), ".") << " against "
                 << ref::GeneralText(reference, ".") << ")\n";
    }
    // The reference value is first rounded to the extended format, then sign, exponent and
    // mantissa must all match.
    void Ext(std::string_view what, Extended calculation, const ref::Value& reference)
    {
        ++comparedValues;
        const ref::ExtendedBits c = FromCalculation(calculation);
        const ref::ExtendedBits r = ref::ToExtendedBits(reference);
        if (!(c == r))
            out_ << what << ": calculation " << ref::GeneralText(ref::FromExtendedBits(c), ".")
                 << ", reference " << ref::GeneralText(reference, ".") << '\n';
    }
    void Note(std::string_view text) { out_ << text << '\n'; }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// The two sides have separate fault types, so both overloads turn them into text that Same can
// compare. That needs the same wording on both sides, including "no fault" for an empty one.
inline std::string FaultName(const std::optional<Fault>& fault)
{
    return fault ? FaultText(*fault) : "no fault";
}
inline std::string FaultName(const std::optional<ref::FaultKind>& fault)
{
    return fault ? ref::FaultText(*fault) : "no fault";
}

// CompareFill starts its replay from this copy. A field of the state that takes part in the fill
// must be copied here, or the replay starts from the default, and it belongs in CompareState as
// well.
inline CalculationState ToCalculation(const ref::State& r)
{
    CalculationState s;
    s.E24 = r.E24;
    s.DividerKind = r.DividerKind;
    s.RatioShift = r.RatioShift;
    s.LastShift = r.LastShift;
    s.EarlierShift = r.EarlierShift;
    s.NormShift = r.NormShift;
    s.MaxError = ToFloat(r.MaxError);
    s.MinError = ToFloat(r.MinError);
    s.Uin = ToFloat(r.Uin);
    s.Uout = ToFloat(r.Uout);
    s.Searching = r.Searching;
    s.Decade = ToFloat(r.Decade);
    return s;
}

inline void CompareState(Mismatches& m, const CalculationState& c, const ref::State& r)
{
    // The equality is worked out first and compared with true, so a difference is reported as 0
    // against 1 and not as the two settings.
    m.Same("E24", c.E24 == r.E24, true);
    m.Same("DividerKind", c.DividerKind, r.DividerKind);
    m.Same("RatioShift", c.RatioShift, r.RatioShift);
    m.Same("LastShift", c.LastShift, r.LastShift);
    m.Same("EarlierShift", c.EarlierShift, r.EarlierShift);
    m.Same("NormShift", c.NormShift, r.NormShift);
    // Widened to int so that a byte-sized type would print as a number and not as a character; the
    // braces refuse a type that does not fit.
    m.Same("Searching", int{c.Searching}, int{r.Searching});
    m.Single("MaxError", c.MaxError, r.MaxError);
    m.Single("MinError", c.MinError, r.MinError);
    m.Single("Uin", c.Uin, r.Uin);
    m.Single("Uout", c.Uout, r.Uout);
    m.Single("Decade", c.Decade, r.Decade);
}

inline void CompareSpread(Mismatches& m, const std::string& at, const PairRow& pair, const CircuitRow& c,
                          const ref::CircuitRow& r)
{
    // The percentage is narrowed to single precision once and both sides get that same float, so
    // its rounding cannot cause a difference.
    for (const double percent : BandPercents(pair.series)) {
        const float p = static_cast<float>(percent);
        std::optional<Fault> cFault;
        std::optional<ref::FaultKind> rFault;
        UoutSpread cs{};
        ref::Spread rs;
        try {
            cs = CornerSpread(pair, c, p);
        } catch (const ArithmeticFault& f) {
            cFault = f.fault();
        }
        try {
            // Each side has its own try block, so a fault in one still lets the other run. The
            // divider kind and the wanted voltage come from the calculation's row for both; the
            // circuit row is the reference's own.
            rs = ref::CornerSpread(r, pair.dividerKind,
                                   ref::FromSingleBits(std::bit_cast<std::uint32_t>(pair.wantedUin)),
                                   ref::FromSingleBits(std::bit_cast<std::uint32_t>(p)));
        } catch (const ref::Fault& f) {
            rFault = f.kind;
        }
        const std::string band = at + "band at " + std::to_string(percent) + " % ";
        m.Same(band + "fault", FaultName(cFault), FaultName(rFault));
        // After a fault the spread holds nothing but its starting values, so the numbers are
        // compared when both sides finished. A fault on one side has already been reported above.
        if (!cFault && !rFault) {
            m.Single(band + "low", cs.low, rs.low);
            m.Single(band + "high", cs.high, rs.high);
        }
    }
}

// A row's circuit numbers, there or not, and (bands) its spreads.
inline void CompareCircuitRow(Mismatches& m, const std::string& at, const PairRow& pair, const CircuitRow* c,
                              const std::optional<ref::CircuitRow>& r, bool bands)
{
    m.Same(at + "circuit numbers", c != nullptr, r.has_value());
    // A row that just one side has is reported by the line above; returning here keeps the missing
    // one from being dereferenced.
    if (!c || !r)
        return;
    ++comparedCircuitRows;
    m.Single(at + "R1 decade", c->r1Decade, r->r1Decade);
    m.Ext(at + "R1 ohms", c->r1Ohms, r->r1Ohms);
    m.Ext(at + "R2 ohms", c->r2Ohms, r->r2Ohms);
    m.Single(at + "Uout with current", c->uout, r->uout);
    m.Single(at + "deviation with current", c->error, r->error);
    m.Single(at + "divider current", c->dividerCurrent, r->dividerCurrent);
    m.Single(at + "current", c->current, r->current);
    m.Single(at + "source tolerance", c->sourceTolerancePercent, r->tolerance);
    if (bands)
        CompareSpread(m, at, pair, *c, *r);
}

// The numbers of every pair row: written or not, and what with; the
// circuit's numbers too, with their bands where `bands`.
inline void CompareRows(Mismatches& m, const Calculation& calc, const ref::Rows& rows, bool bands = false)
{
    const ResultSheet& sheet = calc.sheet();
    // Sheet row 0 is not a pair row, so the pair rows number one less than RowCount() and sheet
    // row n stands at rows[n - 1].
    m.Same("pair rows", sheet.RowCount() - 1, static_cast<int>(rows.size()));
    // When the counts differ, that is reported once and the rows that both sides have are still
    // compared.
    const int count = std::min(sheet.RowCount() - 1, static_cast<int>(rows.size()));
    for (int row = 1; row <= count; ++row) {
        const PairRow* c = sheet.Pair(row);
        const std::optional<ref::Row>& r = rows[static_cast<std::size_t>(row - 1)];
        const std::string at = "row " + std::to_string(row) + " ";
        m.Same(at + "written", c != nullptr, r.has_value());
        // A row can be unwritten on both sides, which counts as agreement; there is then nothing
        // more to compare.
        if (!c || !r)
            continue;
        m.Same(at + "R2", int{c->r2}, int{r->r2});
        m.Same(at + "R1 entry", int{c->r1Entry}, int{r->r1Entry});
        m.Single(at + "Decade", c->decade, r->decade);
        m.Single(at + "UoutCalc", c->uout, r->uout);
        m.Single(at + "ErrorPct", c->error, r->error);
        m.Same(at + "digits", Describe(c->series).digits, r->digits);
        // The bands of as many rows as E24 has, evenly spread, and the last.
        const int bandStride = std::max(1, count / 24);
        // With 96 rows the stride is 4, so the bands are compared in rows 1, 5, 9 and so on to 93,
        // and in row 96. With fewer than 24 rows the division gives 0, and the lower limit of 1
        // keeps the remainder defined and takes every row.
        CompareCircuitRow(m, at, *c, calc.CircuitNumbers(row), r->circuit,
                          bands && ((row - 1) % bandStride == 0 || row == count));
    }
}

// Every row's numbers and texts, the circuit's numbers and their bands.
inline void CompareSheet(Mismatches& m, const Calculation& calc, const ref::Sheet& reference)
{
    const ResultSheet& sheet = calc.sheet();
    CompareRows(m, calc, reference.rows, true);
    // Starts at row 0, so the heading texts are compared too; the + 1 makes up for the reference's
    // rows having no entry for it.
    for (int row = 0; row < std::min(sheet.RowCount(), static_cast<int>(reference.rows.size()) + 1); ++row) {
        const ResultSheet::RowTexts texts = sheet.Row(row);
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            m.Same("cell (" + std::to_string(column) + ", " + std::to_string(row) + ")", texts[column],
                   reference.Text(column, row));
    }
}

// The calculation's series of the reference's name.
inline Series SeriesOf(const ref::SeriesTable& table) { return *SeriesNamed(table.name); }

// Runs the fill of one record again on a fresh calculation, from the state the
// reference started it with.
inline void CompareFill(Mismatches& m, const ref::FillRecord& record, std::string_view separator,
                        Series series, const CircuitSettings& settings)
{
    Calculation probe;
    probe.SetSeries(series);
    probe.SetCircuitParameters(settings);
    probe.SetDecimalSeparator(DecimalSeparator::FromSetting(separator));
    // Set after the series, settings and separator, so the fill starts from exactly the recorded
    // state whatever the setters did to it.
    StateOf(probe) = ToCalculation(record.before);
    std::optional<Fault> fault;
    try {
        FillTable(probe);
    } catch (const ArithmeticFault& f) {
        fault = f.fault();
    }
    // Collected apart from m, so that the heading naming the fill is written just when something
    // in it differs.
    Mismatches here;
    here.Same("fault", FaultName(fault), FaultName(record.fault));
    // State and rows are compared after a fault too: what the fill wrote before it stopped, and
    // the state it left, must match the reference. The bands are left out here; CompareSheet asks
    // for them on the finished sheet.
    CompareState(here, StateOf(probe), record.after);
    CompareRows(here, probe, record.written);
    if (const std::string diff = here.str(); !diff.empty()) {
        m.Note("fill of RatioShift " + std::to_string(record.before.RatioShift)
               + (record.fault ? " (reference fault in row " + std::to_string(record.faultRow) + ")" : "")
               + ":");
        m.Note(diff);
    }
}

inline void CompareOutcome(Mismatches& m, const Outcome& c, const ref::Outcome& r)
{
    m.Same("enableStepping", c.enableStepping, r.enableStepping);
    m.Same("focusGrid", c.focusGrid, r.focusGrid);
    // "none" stands for a missing message on both sides, so a message on one side alone shows up
    // here. The focus below then needs a message on both.
    m.Same("message", c.message ? std::string(MessageText(*c.message)) : "none", r.message.value_or("none"));
    if (c.message && r.message)
        m.Same("message focus in Uin", MessageFocus(*c.message) == Field::Uin, r.messageFocusUin);
    m.Same("fault", FaultName(c.fault), FaultName(r.fault));
}

// A request or a step on both, then every fill the reference ran, the state,
// and every cell of the sheet.
inline void CompareAfter(Mismatches& m, const Calculation& calc, const Outcome& c, const ref::Model& model,
                         const ref::Outcome& r, bool everyFill)
{
    CompareOutcome(m, c, r);
    m.Same("series", std::string(Describe(calc.series()).name), model.series().name);
    CompareState(m, StateOf(calc), model.state);
    CompareSheet(m, calc, model.sheet);
    // A difference in the sheet does not tell which fill began it; replaying each one from its
    // recorded state does. The replays use the series, separator and settings as they stand after
    // the call.
    if (everyFill)
        for (const ref::FillRecord& record : r.fills)
            CompareFill(m, record, model.separator, SeriesOf(model.series()), calc.circuitParameters());
}

// Changes both objects, so they must have been set up alike and given the same calls before;
// otherwise the differences reported stem from the earlier steps. Passing false for everyFill
// skips the replays and leaves the comparison of the final result.
inline std::string CompareRequest(Calculation& calc, ref::Model& model, std::string_view uin,
                                  std::string_view uout, bool resistive, bool everyFill = true)
{
    const Outcome c = calc.Compute(uin, uout, resistive ? Circuit::Resistive : Circuit::Feedback);
    const ref::Outcome r = model.Compute(uin, uout, resistive);
    Mismatches m;
    CompareAfter(m, calc, c, model, r, everyFill);
    return m.str();
}

inline std::string CompareStep(Calculation& calc, ref::Model& model, int step)
{
    // The calculation takes a direction and the reference a signed number: -1 is Step::Up here and
    // goes to the model as it is.
    const Outcome c = calc.Press(step < 0 ? Step::Up : Step::Down);
    const ref::Outcome r = model.StepRatio(step);
    Mismatches m;
    CompareAfter(m, calc, c, model, r, true);
    return m.str();
}

inline std::string CompareConversion(std::string_view text)
{
    Mismatches m;
    std::optional<Fault> cFault;
    std::optional<ref::FaultKind> rFault;
    Conversion c;
    ref::Conversion r;
    // Both conversions get the calculation's prepared text, so a difference in the comma step is
    // reported on its own and does not carry over into the value.
    const std::string prepared = WithFirstCommaAsPoint(text);
    m.Same("first comma as point", prepared, ref::FirstCommaAsPoint(text));
    try {
        c = ConvertNumber(prepared);
    } catch (const ArithmeticFault& f) {
        cFault = f.fault();
    }
    try {
        r = ref::Convert(prepared);
    } catch (const ref::Fault& f) {
        rFault = f.kind;
    }
    m.Same("fault", FaultName(cFault), FaultName(rFault));
    if (!cFault && !rFault) {
        m.Same("accepted", c.accepted, r.accepted);
        // Compared for refused texts as well, because a refused text still leaves a value: "12x"
        // is refused and gives 12.
        const ref::ExtendedBits cb = FromCalculation(c.value);
        const ref::ExtendedBits rb = ref::ToExtendedBits(r.value);
        if (!(cb == rb))
            m.Note("value: calculation " + ref::GeneralText(ref::FromExtendedBits(cb), ".") + ", reference "
                   + ref::GeneralText(r.value, "."));
        // The note shows rounded decimal digits, in which two neighbouring values can look the
        // same; sign with exponent and mantissa are therefore compared separately, which also
        // shows where they part.
        m.Same("value's sign and exponent", cb.signExponent, rb.signExponent);
        m.Same("value's mantissa", cb.mantissa, rb.mantissa);
    }
    return m.str();
}

// Takes a bit pattern and not a number, so a caller can try NaNs, infinities and subnormal values
// directly; both sides build their value from the same bits.
inline std::string CompareGeneralText(ref::ExtendedBits bits, std::string_view separator)
{
    Mismatches m;
    m.Same("general text", GeneralText(ToCalculation(bits), DecimalSeparator::FromSetting(separator)),
           ref::GeneralText(ref::FromExtendedBits(bits), separator));
    return m.str();
}

// The single precision counterpart of CompareGeneralText: the 32 bits are reinterpreted on both
// sides, never converted.
inline std::string CompareShortText(std::uint32_t bits, std::string_view separator)
{
    Mismatches m;
    m.Same("short text", ShortText(std::bit_cast<float>(bits), DecimalSeparator::FromSetting(separator)),
           ref::ShortText(ref::FromSingleBits(bits), separator));
    return m.str();
}

// An empty refusal means that the reference accepted the text. The calculation must then hold a
// value, and with a refusal it must hold none.
template<class T>
void CompareRead(Mismatches& m, std::string_view what, const SettingRead<T>& c, std::string_view refusal)
{
    m.Same(std::string(what) + " refusal", c.refusal ? SettingRefusalText(*c.refusal) : "", refusal);
    m.Same(std::string(what) + " accepted", c.value.has_value(), refusal.empty());
}

// The texts of the three settings (nullptr: off) read by both, then the
// settings set on both; the settings that the calculation keeps are
// compared with the reference's.
inline std::string CompareSettings(Calculation& calc, ref::Model& model, const char* decade,
                                   const char* current, const char* tolerance)
{
    Mismatches m;
    CircuitSettings c;
    ref::CircuitSettings r;
    if (decade) {
        const SettingRead<int> cd = ReadR2Decade(decade);
        const ref::DecadeRead rd = ref::ReadR2Decade(decade);
        CompareRead(m, "decade", cd, rd.refusal);
        // -1 stands for a missing exponent, so two refused texts agree and a refusal on one side
        // shows against the other's number.
        m.Same("decade exponent", cd.value.value_or(-1), rd.exponent.value_or(-1));
        c.r2DecadeExponent = cd.value;
        r.decadeExponent = rd.exponent;
    }
    const auto number = [&](const char* what, const char* text, const SettingRead<float>& cr,
                            const ref::SettingRead& rr, std::optional<float>& cTo,
                            std::optional<ref::Value>& rTo) {
        CompareRead(m, what, cr, rr.refusal);
        if (cr.value && rr.value)
            m.Single(std::string(what) + " \"" + text + "\"", *cr.value, *rr.value);
        // Assigned after a refusal too: the optional is then empty, and the setting counts as off,
        // just as with a null text.
        cTo = cr.value;
        rTo = rr.value;
    };
    if (current)
        number("current", current, ReadCurrent(current), ref::ReadCurrent(current), c.current, r.current);
    if (tolerance)
        number("tolerance", tolerance, ReadTolerancePercent(tolerance), ref::ReadTolerancePercent(tolerance),
               c.sourceTolerancePercent, r.tolerance);
    // The three settings go in together after all have been read, so texts that were accepted
    // singly can still be refused as a set.
    const std::optional<SettingRefusal> refused = calc.SetCircuitParameters(c);
    const std::string rRefused = ref::CheckSettings(r);
    m.Same("settings refusal", refused ? SettingRefusalText(*refused) : "", rRefused);
    // Refused settings leave the model with its earlier ones. The check below asks the same of the
    // calculation: its settings equal the new ones exactly when it did not refuse them.
    if (rRefused.empty())
        model.SetCircuit(r);
    m.Same("settings kept", calc.circuitParameters() == c, !refused.has_value());
    return m.str();
}

inline std::string CompareR1Text(std::uint16_t entry, std::uint32_t decadeBits, std::string_view separator,
                                 Series series = Series::E24)
{
    ref::Sheet sheet;
    // A single row is filled in by hand, so no request has to lead to this entry and decade. The
    // 10 and the empty places are filler; entry, decade, separator and digits are what the caller
    // varies.
    sheet.rows[0] = ref::Row{
        10, entry, ref::FromSingleBits(decadeBits), {}, {}, std::string(separator), Describe(series).digits,
        {}};
    const float decade = std::bit_cast<float>(decadeBits);
    const DecimalSeparator calcSeparator = DecimalSeparator::FromSetting(separator);
    Mismatches m;
    // R1 is column 0, and the hand-made row is sheet row 1 because the texts count the heading as
    // row 0.
    m.Same("R1 text", R1Text(entry, decade, calcSeparator, series), sheet.Text(0, 1));
    return m.str();
}

}  // namespace vantimo::differential
