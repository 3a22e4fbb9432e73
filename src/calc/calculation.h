// The divider calculation: state, table fill, compute request and stepping.
//
// A compute request reads the two typed voltages, checks them, and runs search
// passes, each of which fills the 24 rows of the result sheet for one ratio
// step until the deviations straddle zero. The caller gets an Outcome that
// says what the window must do; the sheet is read back cell by cell.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/extended.h"
#include "calc/numbertext.h"
#include "calc/sheet.h"

namespace vantimo {

// Everything the calculation keeps between requests; all zero at start.
struct CalculationState {
    std::array<std::uint8_t, 24> E24{};  // E24 mantissas times ten
    std::int32_t DividerKind = 0;  // 1 resistive, 2 feedback
    std::int32_t RatioShift = 0;  // R1 lies this many E24 places past R2
    std::int32_t LastShift = 0;  // RatioShift at the end of the previous pass
    std::int32_t EarlierShift = 0;  // ... and of the pass before that
    std::int32_t NormShift = 0;  // RatioShift reduced into 0..23
    float MaxError = 0;
    float MinError = 0;
    float Uin = 0;  // input voltage, or the reference voltage of a feedback divider
    float Uout = 0;
    std::uint8_t Searching = 0;
    float Decade = 0;  // power of ten applied to the R1 mantissa
};

enum class Message { InputVoltage, OutputVoltage, ResistiveRelation, FeedbackRelation, NoSuitableRatio };
enum class Field { Uin, Uout };

// UTF-8; the line break is a line feed followed by a carriage return.
const char* MessageText(Message message);
Field MessageFocus(Message message);

// The last reduction of the shift that the table fill ran: its number of
// decade steps (up positive, down negative) and the Decade they made.
struct ReducedDecade {
    std::int64_t steps = 0;
    float decade = 1.0F;
};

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

    // Writes rows 1..24 for the current state. Throws ArithmeticFault; rows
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

    ResultSheet sheet_;
    DecimalSeparator separator_;
    ReducedDecade lastReduction_;
};

}  // namespace vantimo
