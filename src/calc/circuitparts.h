// The parts an engineer buys for a row of the table: R1 and R2 in ohms at a
// chosen decade of R2, the output voltage with a current at the divider's
// middle, the current through the divider, and the spread of the output over
// the tolerances of the resistors and of the source.
//
// Three optional settings of a request say what is wanted; with none of them
// the table is computed as without this module. The numbers are worked in the
// same arithmetic as the table (extended precision, stores to single), so
// they are the same bits on every processor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/extended.h"
#include "calc/sheet.h"

namespace vantimo {

// Why a setting's text or a set of settings is refused.
enum class SettingRefusal {
    DecadeNotPowerOfTen,  // not 1, 10, ... 1M, or outside 1 ohm ... 1 megohm
    CurrentSyntax,
    CurrentOutOfRange,  // beyond the single range
    CurrentWithoutDecade,  // a current means nothing without resistors in ohms
    ToleranceSyntax,
    ToleranceOutOfRange,  // below 0 or from 100 per cent up
};

// The Slovak text of a refusal, UTF-8.
const char* SettingRefusalText(SettingRefusal refusal);

// A setting read from its text: the value, or why it is refused.
template<class T>
struct SettingRead {
    std::optional<T> value;
    std::optional<SettingRefusal> refusal;
};

// R2's decade, as the exponent n of 10^n ohms (0 ... 6), from "1", "10",
// "100", "1k", "10k", "100k", "1M" or the same written out ("1000",
// "1000000"; "10k" and "10000" alike).
SettingRead<int> ReadR2Decade(std::string_view text);
// A current in amperes: a number of the voltages' syntax (the first comma a
// decimal sign), optionally followed by one SI prefix, p n u µ μ m. A prefix
// counts as the exponent it stands for ("1,5u" is "1,5e-6"), so a number with
// a prefix has no exponent of its own. Stored as a single.
SettingRead<float> ReadCurrent(std::string_view text);
// A tolerance in per cent, 0 up to below 100, of the voltages' syntax.
// Stored as a single.
SettingRead<float> ReadTolerancePercent(std::string_view text);

inline constexpr int kMostR2DecadeExponent = 6;  // 1 megohm

// The settings of a request; each is off while empty.
struct CircuitSettings {
    std::optional<int> r2DecadeExponent;  // R2's decade is 10^this ohms
    std::optional<float> current;  // amperes: the load's at the middle, or the regulator pin's
    std::optional<float> sourceTolerancePercent;  // of Uin, or of the reference

    bool Any() const { return r2DecadeExponent || current || sourceTolerancePercent; }
    friend bool operator==(const CircuitSettings&, const CircuitSettings&) = default;
};

// Refuses a value out of its range and a current without R2's decade.
std::optional<SettingRefusal> CheckSettings(const CircuitSettings& settings);

// A row's numbers with the settings. The resistive divider's current is the
// one its load draws from the middle (negative where the load feeds the
// node): Uout = Uin R2 / (R1 + R2) - I R1 R2 / (R1 + R2). The feedback
// divider's is the regulator pin's, which flows through R1 beside the
// divider's own (positive where it raises the output):
// Uout = Uref (R1 + R2) / R2 + I R1. Only ComputeCircuitRow makes one, and
// it sets every member.
struct CircuitRow {
    // R1's decade in ohms: the table's decade at R2's (R2's decade over the
    // place of the mantissas' first digit, 10 for 10 ... 91, 100 for 100 ...
    // 988), stored as a single like the table's, so that R1's text follows
    // the table's rules. Without R2's decade, the table's decade itself.
    float r1Decade;
    Extended r1Ohms;  // the R1 entry times r1Decade, exact
    // The R2 entry at R2's decade: 1 ... 9,1 Ω at 1 Ω, 1 k ... 9,1 kΩ at
    // 1 kΩ; without R2's decade, the entry itself.
    Extended r2Ohms;
    float uout;  // with the current
    float error;  // in per cent of the wanted Uout, as the table's
    // Through R1 for the resistive divider, through R2 for the feedback
    // divider: the one a load budget or a regulator's minimum load asks for.
    float dividerCurrent;
    // The settings' values the row was worked with (0 where off), for its band.
    float current;
    float sourceTolerancePercent;
};

// Throws ArithmeticFault; the operations run in the order of the formulas
// above, after the table's own for the row.
CircuitRow ComputeCircuitRow(const PairRow& pair, const CircuitSettings& settings);

// The lowest and highest output voltage with the row's current over every
// corner of R1 and R2 each at (100 -+ resistorPercent) / 100 of its value and
// the source at (100 -+ its tolerance) / 100 of its value: the output moves
// one way in each of them, so the corners hold its ends. Each corner's
// output is stored as a single; where corners tie, the first of them in the
// order source, R1, R2, each low before high, gives the end (so that a zero
// end keeps one sign). Throws ArithmeticFault.
struct UoutSpread {
    float low;
    float high;
};
UoutSpread CornerSpread(const PairRow& pair, const CircuitRow& circuit, float resistorPercent);

}  // namespace vantimo
