// The divider calculation: state, table fill, compute request and stepping.
//
// A compute request reads the two typed voltages, checks them, and runs search
// passes, each of which fills the N rows of the result sheet (N the size of
// the chosen series, E24 unless another is chosen) for one ratio step until
// the deviations straddle zero. The caller gets an Outcome that
// says what the window must do; the sheet is read back cell by cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/extended.h"
#include "calc/numbertext.h"
#include "calc/series.h"
#include "calc/sheet.h"
#include "calc/state.h"

namespace vantimo {

enum class Message { InputVoltage, OutputVoltage, ResistiveRelation, FeedbackRelation, NoSuitableRatio };
enum class Field { Uin, Uout };

// UTF-8; the line break is a line feed followed by a carriage return.
const char* MessageText(Message message);
Field MessageFocus(Message message);

// What the window does after a request or a step, in this order: enable the
// stepping buttons and focus the grid (when a fill completed), then show the
// message and focus its field, or report the fault.
struct Outcome {
    bool enableStepping = false;
    bool focusGrid = false;
    std::optional<Message> message;
    std::optional<Fault> fault;
};

class Calculation {
public:
    CalculationState state;

    const ResultSheet& sheet() const { return sheet_; }
    void SetDecimalSeparator(DecimalSeparator separator) { separator_ = separator; }

    void LoadE24();

    // The series of the next fills; E24 at start. Another series empties the
    // sheet and gives it that series' N pair rows; the state stays as it is,
    // so a new request is what gives the new series' table. E24 fills from
    // the state's E24, every other series from its own table.
    void SetSeries(Series series);
    Series series() const { return series_; }

    // Writes rows 1..N for the current state. Throws ArithmeticFault; rows
    // written before the fault stay written.
    void FillTable();

    // The press of "Spočítať", with the typed texts and whether the resistive
    // divider is chosen.
    Outcome Compute(std::string_view uinText, std::string_view uoutText, bool resistive);

    // A stepping press: -1 for "  Nahor", +1 for "   Nadol".
    Outcome StepRatio(int step);

private:
    std::optional<Message> ReadVoltages(std::string_view uinText, std::string_view uoutText, bool resistive);
    void RatioSearch(Outcome& outcome);
    template<Series S, class Mantissa>
    void FillRows(const Mantissa* mantissas);

    // What every fill reads first, next to the state; the sheet, large
    // enough for E192, last.
    DecimalSeparator separator_;
    ReducedDecade lastReduction_;
    Series series_ = Series::E24;
    ResultSheet sheet_;
};

}  // namespace vantimo
