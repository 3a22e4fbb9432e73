/*
 * Turns two typed voltages and a circuit into a filled result sheet and an Outcome for the window.
 * Compute converts and checks the voltages, then RatioSearch fills the table pass after pass until
 * state_.Searching is zero. Press moves the ratio step by one and fills once more from the state
 * that search left. Both go through FillTable, which turns the run-time series into a template
 * argument. An ArithmeticFault from below is caught in Compute and Press and handed on in the
 * Outcome.
 */
#include "calc/calculation.h"

#include <cstdlib>

#include "calc/conversion.h"
#include "calc/fill_steps.h"

namespace vantimo {
namespace {

constexpr const char* kHeader[ResultSheet::kColumns] = {"  R1", "  R2", "  Uout", " Chyba %"};

}  // namespace

const char* MessageText(Message message)
{
    switch (message) {
    case Message::InputVoltage:
        return "Nesprávna hodnota vstupného napätia\n\r                  Zadajte znovu !";
    case Message::OutputVoltage:
        return "Nesprávna hodnota výstupného napätia\n\r                   Zadajte znovu !";
    case Message::ResistiveRelation:
        return "Pri odporovom deliči musí byť \n\rvstupné napätie väčšie ako výstupné !";
    case Message::FeedbackRelation:
        return "Pri spätnoväzbovom deliči musí byť \n\rreferenčné napätie menšie ako výstupné !";
    case Message::NoSuitableRatio: return "Pre zadané napätia sa nedá nájsť\n\rvhodný pomer odporov !";
    }
    return "";
}

// The relation messages and the missing ratio concern both voltages; they send the focus to Uin.
Field MessageFocus(Message message) { return message == Message::OutputVoltage ? Field::Uout : Field::Uin; }

void Calculation::LoadE24()
{
    // FillTable reads the E24 mantissas from the state, not from the constant table, so an E24
    // fill uses what was copied here. The values, 10 ... 91, fit a byte.
    const auto& e24 = series_tables::kE24;
    for (std::size_t i = 0; i < e24.size(); ++i)
        state_.E24[i] = static_cast<std::uint8_t>(e24[i]);
}

void Calculation::SetSeries(Series series)
{
    // Choosing the current series again must not empty a filled sheet.
    if (series == series_)
        return;
    series_ = series;
    sheet_.SetPairRowCount(Describe(series).size);
}

std::optional<SettingRefusal> Calculation::SetCircuitParameters(const CircuitSettings& settings)
{
    // Checked before anything is stored, so a refused set leaves both the old settings and the
    // rows' numbers in place.
    if (const std::optional<SettingRefusal> refusal = CheckSettings(settings))
        return refusal;
    circuitSettings_ = settings;
    // Only a fill with settings writes a row's numbers.
    if (!settings.Any())
        circuitRows_.fill(std::nullopt);
    return std::nullopt;
}

const CircuitRow* Calculation::CircuitNumbers(int row) const
{
    // Asked first because the sheet knows which rows are written: numbers left from before a
    // change of series stay hidden behind its emptied rows.
    if (!sheet_.Pair(row))
        return nullptr;
    const std::optional<CircuitRow>& numbers = circuitRows_[static_cast<std::size_t>(row - 1)];
    return numbers ? &*numbers : nullptr;
}

template<Series S, class Mantissa>
void Calculation::FillRows(const Mantissa* mantissas)
{
    constexpr int kSize = Describe(S).size;
    // Noted at the start of each fill, since the search can change RatioShift after its last pass;
    // this stays the step the rows were made for.
    shownShift_ = state_.RatioShift;
    std::uint8_t r1Index = fill_steps::ReduceShift<kSize>(state_);
    for (int row = 0; row < kSize; ++row) {
        const PairRow pair = fill_steps::ComputePair(state_, mantissas, row, r1Index, S, separator_);
        sheet_.SetPairRow(row + 1, pair);
        fill_steps::FinishPair<kSize>(state_, pair.error, r1Index);
    }
}

// The same steps, and after the table's own numbers of a row its circuit's,
// whose deviation then decides the extremes.
template<Series S, class Mantissa>
void Calculation::FillRowsWithCircuit(const Mantissa* mantissas)
{
    constexpr int kSize = Describe(S).size;
    shownShift_ = state_.RatioShift;
    std::uint8_t r1Index = fill_steps::ReduceShift<kSize>(state_);
    for (int row = 0; row < kSize; ++row) {
        const PairRow pair = fill_steps::ComputePair(state_, mantissas, row, r1Index, S, separator_);
        // ComputeCircuitRow runs before emplace touches the slot and before the sheet gets the
        // row, so a fault in it leaves the old row together with its old numbers.
        const CircuitRow& numbers = circuitRows_[static_cast<std::size_t>(row)].emplace(
            ComputeCircuitRow(pair, circuitSettings_));
        sheet_.SetPairRow(row + 1, pair);
        fill_steps::FinishPair<kSize>(state_, numbers.error, r1Index);
    }
}

template<Series S, class Mantissa>
void Calculation::FillSeries(const Mantissa* mantissas)
{
    // Decided once for the whole fill. The plain branch need not clear circuitRows_, because
    // SetCircuitParameters emptied it when the settings went.
    if (circuitSettings_.Any())
        FillRowsWithCircuit<S>(mantissas);
    else
        FillRows<S>(mantissas);
}

void Calculation::FillTable()
{
    namespace t = series_tables;
    // Series and table must match in each case: the pointer carries no length, and FillRows takes
    // the row count from the series alone.
    switch (series_) {
    case Series::E3: FillSeries<Series::E3>(t::kE3.data()); return;
    case Series::E6: FillSeries<Series::E6>(t::kE6.data()); return;
    case Series::E12: FillSeries<Series::E12>(t::kE12.data()); return;
    case Series::E24: FillSeries<Series::E24>(state_.E24.data()); return;
    case Series::E48: FillSeries<Series::E48>(t::kE48.data()); return;
    case Series::E96: FillSeries<Series::E96>(t::kE96.data()); return;
    case Series::E192: FillSeries<Series::E192>(t::kE192.data()); return;
    }
}

Outcome Calculation::Compute(std::string_view uinText, std::string_view uoutText, Circuit circuit)
{
    Outcome outcome;
    try {
        outcome.message = ReadVoltages(uinText, uoutText, circuit);
        if (!outcome.message)
            RatioSearch(outcome);
    } catch (const ArithmeticFault& fault) {
        // What earlier passes put into the outcome stays, so a fault in the second pass still
        // reports the buttons enabled by the first.
        outcome.fault = fault.fault();
    }
    return outcome;
}

Outcome Calculation::Press(Step step)
{
    Outcome outcome;
    if (!steppingEnabled_)
        return outcome;
    // The enumerator is the increment, -1 or +1. The step stays moved even when the fill faults,
    // and the next press counts from there.
    state_.RatioShift += static_cast<std::int32_t>(step);
    try {
        FillTable();
        outcome.focusGrid = true;
    } catch (const ArithmeticFault& fault) {
        outcome.fault = fault.fault();
    }
    return outcome;
}

Session Calculation::Run(std::string_view uinText, std::string_view uoutText, Circuit circuit, int presses)
{
    Session session;
    session.request = Compute(uinText, uoutText, circuit);
    // The sign gives the direction and the magnitude the count: -3 is three presses of Up.
    const Step step = presses < 0 ? Step::Up : Step::Down;
    for (int press = 0; press < std::abs(presses) && steppingEnabled_; ++press)
        session.presses.push_back(Press(step));
    return session;
}

std::optional<Circuit> Calculation::circuit() const
{
    switch (state_.DividerKind) {
    case 1: return Circuit::Resistive;
    case 2: return Circuit::Feedback;
    }
    return std::nullopt;
}

std::optional<Message> Calculation::ReadVoltages(std::string_view uinText, std::string_view uoutText,
                                                 Circuit circuit)
{
    // Each value is stored before its test: a refused text is stored too.
    const Conversion in = ConvertNumber(WithFirstCommaAsPoint(uinText));
    state_.Uin = in.value.ToSingle();
    if (!in.accepted)
        return Message::InputVoltage;
    // Not reached when the input voltage is refused; state_.Uout then keeps the value of an
    // earlier request.
    const Conversion out = ConvertNumber(WithFirstCommaAsPoint(uoutText));
    state_.Uout = out.value.ToSingle();
    if (!out.accepted)
        return Message::OutputVoltage;

    // The search restarts from step 1 only once both texts are accepted. A refused text therefore
    // leaves the steps alone, while a refused relation below has already reset them.
    state_.RatioShift = state_.LastShift = state_.EarlierShift = 1;
    state_.Searching = 1;
    state_.DividerKind = circuit == Circuit::Resistive ? 1 : 2;
    // The stored singles are compared, and equal voltages pass in both circuits. With 5 and 12 the
    // resistive divider is refused and the feedback divider accepted.
    if (state_.DividerKind == 1 && !(state_.Uin >= state_.Uout))
        return Message::ResistiveRelation;
    if (state_.DividerKind == 2 && state_.Uin > state_.Uout)
        return Message::FeedbackRelation;
    return std::nullopt;
}

void Calculation::RatioSearch(Outcome& outcome)
{
    // Written here and not in FillTable, so a refused request leaves the headers untouched.
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        sheet_.SetHeader(column, kHeader[column]);
    while (state_.Searching != 0) {
        // Reset for every pass, the maximum at the low end and the minimum at the high one, so
        // that the extremes belong to this pass alone.
        state_.MaxError = -100;
        state_.MinError = 100;
        FillTable();
        const bool unending = fill_steps::FinishSearchPass(state_);
        // Reached only when the whole table was filled; a fault in the first pass of all leaves
        // the buttons disabled.
        steppingEnabled_ = outcome.enableStepping = true;
        outcome.focusGrid = true;
        if (unending)
            outcome.message = Message::NoSuitableRatio;
    }
}

}  // namespace vantimo
