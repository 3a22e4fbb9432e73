// The divider calculation: state, table fill, compute request and stepping.
//
// A compute request reads the two typed voltages, checks them, and runs search
// passes, each of which fills the N rows of the result sheet (N the size of
// the chosen series, E24 unless another is chosen) for one ratio step until
// the deviations straddle zero. Each action returns an Outcome that says
// what the window must do; the named queries tell the rest, and the sheet
// is read back cell by cell. The state itself stays inside. Optional
// settings of the circuit (circuitparts.h) add each row's parts in ohms, its
// output with a current and their spread; without them nothing changes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/circuitparts.h"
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

enum class Circuit { Resistive, Feedback };

// The two stepping buttons: "  Nahor" lowers the ratio step, "   Nadol"
// raises it.
enum class Step { Up = -1, Down = +1 };

// What the window does after a request or a step, in this order: enable the
// stepping buttons and focus the grid (when a fill completed), then show the
// message and focus its field, or report the fault.
struct Outcome {
    bool enableStepping = false;
    bool focusGrid = false;
    std::optional<Message> message;
    std::optional<Fault> fault;
};

// A request and the presses that followed it.
struct Session {
    Outcome request;
    std::vector<Outcome> presses;  // the first press first; none where the buttons stayed disabled

    // Whether the last of these actions ended with its table whole: without
    // a message and without a fault.
    bool WholeTable() const
    {
        const Outcome& last = presses.empty() ? request : presses.back();
        return !last.message && !last.fault;
    }
};

class Calculation {
public:
    const ResultSheet& sheet() const { return sheet_; }
    void SetDecimalSeparator(DecimalSeparator separator) { separator_ = separator; }

    void LoadE24();

    // The series of the next fills; E24 at start. Another series empties the
    // sheet and gives it that series' N pair rows; the state stays as it is,
    // so a new request is what gives the new series' table. E24 fills from
    // the state's E24, every other series from its own table.
    void SetSeries(Series series);
    Series series() const { return series_; }

    // The circuit's settings of the next fills; none at start. Refused as
    // CheckSettings says, the settings staying as they were. With any of
    // them each fill also works out every row's CircuitRow, and the search
    // goes by the deviation with the current; with none, the table is
    // filled as it always is.
    std::optional<SettingRefusal> SetCircuitParameters(const CircuitSettings& settings);
    const CircuitSettings& circuitParameters() const { return circuitSettings_; }
    // The numbers of pair row 1..N that the fill writing the row worked out
    // with the settings; nullptr for a row not written or written without
    // settings, and for every row once the settings are cleared.
    // std::out_of_range past RowCount(), as for the sheet's rows.
    const CircuitRow* CircuitNumbers(int row) const;

    // The press of "Spočítať", with the typed texts and the chosen circuit.
    Outcome Compute(std::string_view uinText, std::string_view uoutText, Circuit circuit);

    // A press of a stepping button. While the buttons are disabled it does
    // nothing and says so by an empty Outcome.
    Outcome Press(Step step);

    // "Spočítať" and then |presses| presses of "   Nadol" (of "  Nahor" where
    // negative), each as far as the buttons allow it.
    Session Run(std::string_view uinText, std::string_view uoutText, Circuit circuit, int presses);

    // Whether the stepping buttons are enabled: from the first search pass
    // that completes, for good.
    bool SteppingEnabled() const { return steppingEnabled_; }
    // Whether a table is on the sheet.
    bool TableShown() const { return sheet_.AnyPairWritten(); }
    // The ratio step a press moves on from.
    std::int32_t KeptShift() const { return state_.RatioShift; }
    // The ratio step of the table on the sheet; after a search that stopped
    // by returning to the step before, one step past the kept one.
    std::int32_t ShownShift() const { return shownShift_; }
    // The circuit of the last request that got past both conversions.
    std::optional<Circuit> circuit() const;
    // The voltages as the last request stored them, refused texts too.
    float StoredUin() const { return state_.Uin; }
    float StoredUout() const { return state_.Uout; }

private:
    friend struct StateAccess;

    // Writes rows 1..N for the current state. Throws ArithmeticFault; rows
    // written before the fault stay written.
    void FillTable();
    std::optional<Message> ReadVoltages(std::string_view uinText, std::string_view uoutText, Circuit circuit);
    void RatioSearch(Outcome& outcome);
    template<Series S, class Mantissa>
    void FillRows(const Mantissa* mantissas);
    template<Series S, class Mantissa>
    void FillRowsWithCircuit(const Mantissa* mantissas);
    template<Series S, class Mantissa>
    void FillSeries(const Mantissa* mantissas);

    CalculationState state_;
    DecimalSeparator separator_;
    Series series_ = Series::E24;
    bool steppingEnabled_ = false;
    std::int32_t shownShift_ = 0;
    ResultSheet sheet_;
    CircuitSettings circuitSettings_;
    std::array<std::optional<CircuitRow>, ResultSheet::kMostRows - 1> circuitRows_{};
};

}  // namespace vantimo
