#include "calc/calculation.h"

#include "calc/conversion.h"

namespace vantimo {
namespace {

constexpr std::array<std::uint8_t, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                               33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

constexpr const char* kHeader[ResultSheet::kColumns] = {"  R1", "  R2", "  Uout", " Chyba %"};

float TimesTen(float decade) { return checked::Store(checked::Mul(decade, 10)); }
float TenthOf(float decade) { return checked::Store(checked::Div(decade, 10)); }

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
    case Message::NoSuitableRatio:
        return "Pre zadané napätia sa nedá nájsť\n\rvhodný pomer odporov !";
    }
    return "";
}

Field MessageFocus(Message message)
{
    return message == Message::OutputVoltage ? Field::Uout : Field::Uin;
}

void Calculation::LoadE24() { state.E24 = kE24; }

std::uint8_t ReduceShift(CalculationState& s)
{
    s.NormShift = s.RatioShift;
    s.Decade = 1.0F;
    while (s.NormShift >= 24) {
        s.NormShift -= 24;
        s.Decade = TimesTen(s.Decade);
    }
    while (s.NormShift < 0) {
        s.NormShift += 24;
        s.Decade = TenthOf(s.Decade);
    }
    return static_cast<std::uint8_t>(s.NormShift);
}

PairRow ComputePair(const CalculationState& s, int row, std::uint8_t r1Index)
{
    const long double r2 = s.E24[row];
    const long double r1 = checked::Mul(s.E24[r1Index], s.Decade);
    const float uoutCalc = s.DividerKind == 1
                               ? checked::Store(checked::Div(checked::Mul(r2, s.Uin), checked::Add(r1, r2)))
                               : checked::Store(checked::Div(checked::Mul(checked::Add(r1, r2), s.Uin), r2));
    const float errorPct = checked::Store(checked::Sub(checked::Mul(checked::Div(uoutCalc, s.Uout), 100), 100));
    return {s.E24[row], s.E24[r1Index], s.Decade, uoutCalc, errorPct, {}, s.DividerKind, s.Uin, s.Uout};
}

void FinishPair(CalculationState& s, float errorPct, std::uint8_t& r1Index)
{
    if (errorPct > s.MaxError)
        s.MaxError = errorPct;
    if (errorPct < s.MinError)
        s.MinError = errorPct;
    if (++r1Index == 24) {
        r1Index = 0;
        s.Decade = TimesTen(s.Decade);
    }
}

bool FinishSearchPass(CalculationState& s)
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

void Calculation::FillTable()
{
    std::uint8_t r1Index = ReduceShift(state);
    for (int row = 0; row < 24; ++row) {
        PairRow pair = ComputePair(state, row, r1Index);
        pair.separator = separator_;
        sheet_.SetPairRow(row + 1, pair);
        FinishPair(state, pair.error, r1Index);
    }
}

Outcome Calculation::Compute(std::string_view uinText, std::string_view uoutText, bool resistive)
{
    Outcome outcome;
    try {
        outcome.message = ReadVoltages(uinText, uoutText, resistive);
        if (!outcome.message)
            RatioSearch(outcome);
    } catch (const ArithmeticFault& fault) {
        outcome.fault = fault.fault();
    }
    return outcome;
}

Outcome Calculation::StepRatio(int step)
{
    Outcome outcome;
    state.RatioShift += step;
    try {
        FillTable();
        outcome.focusGrid = true;
    } catch (const ArithmeticFault& fault) {
        outcome.fault = fault.fault();
    }
    return outcome;
}

std::optional<Message> Calculation::ReadVoltages(std::string_view uinText, std::string_view uoutText,
                                                 bool resistive)
{
    // Each value is stored before its test: a refused text is stored too.
    const Conversion in = ConvertNumber(WithFirstCommaAsPoint(uinText));
    state.Uin = checked::Store(in.value);
    if (!in.accepted)
        return Message::InputVoltage;
    const Conversion out = ConvertNumber(WithFirstCommaAsPoint(uoutText));
    state.Uout = checked::Store(out.value);
    if (!out.accepted)
        return Message::OutputVoltage;

    state.RatioShift = state.LastShift = state.EarlierShift = 1;
    state.Searching = 1;
    state.DividerKind = resistive ? 1 : 2;
    if (state.DividerKind == 1 && !(state.Uin >= state.Uout))
        return Message::ResistiveRelation;
    if (state.DividerKind == 2 && state.Uin > state.Uout)
        return Message::FeedbackRelation;
    return std::nullopt;
}

void Calculation::RatioSearch(Outcome& outcome)
{
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        sheet_.SetHeader(column, kHeader[column]);
    while (state.Searching != 0) {
        state.MaxError = -100;
        state.MinError = 100;
        FillTable();
        const bool unending = FinishSearchPass(state);
        outcome.enableStepping = true;
        outcome.focusGrid = true;
        if (unending)
            outcome.message = Message::NoSuitableRatio;
    }
}

}  // namespace vantimo
