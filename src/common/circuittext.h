// The texts of the circuit's settings (circuitparts.h) that the window and
// the command line both show: a row's parts in ohms and its output with the
// current, the lines of its divider current and spread, the settings in
// force, and the refusals of a setting. In the language in use; numbers with
// the row's decimal separator, minus as a hyphen-minus unless spoken.
#pragma once

#include <QString>
#include <QStringList>

#include "calc/celltext.h"
#include "calc/circuitparts.h"
#include "calc/sheet.h"
#include "common/reporttext.h"

namespace vantimo {

// The grid's four cells of a pair row that was filled with the settings:
// R1 and R2 in ohms, both in R1Text's rule (R1 at the row's R1 decade; R2
// the series' value at R2's decade, "1000" ... "9100" at 1 kΩ, "1,0" ...
// "9,1" at 1 Ω, "1,00" ... "9,88" for E192 at 1 Ω; the fixed forms' comma
// is R1's on every system), then Uout with the current and its deviation as
// the table writes them, with the row's separator.
RowTexts CircuitCellTexts(const PairRow& pair, const CircuitRow& circuit);

// A current with an SI prefix and up to four significant digits, trailing
// zeros dropped: "50 µA", "-10 nA", "1,25 mA", "0 A"; outside 1 fA ... 1000 TA
// as the bands write a voltage ("1,5000E-16 A").
QString CurrentText(double amperes, const DecimalSeparator& separator);

// "Prúd deličom: 12,5 mA": through R1 of the resistive divider, through R2
// of the feedback divider.
QString DividerCurrentLine(const PairRow& pair, const CircuitRow& circuit, bool spoken = false);
// "Prúd záťaže: 1 mA" (resistive) or "Prúd vývodu regulátora: 50 µA"
// (feedback); empty where the row's current is zero.
QString CurrentLine(const PairRow& pair, const CircuitRow& circuit, bool spoken = false);
// One line for each of the series' band tolerances (BandPercents): Uout's
// spread over every corner of the resistors, of the source's or reference's
// tolerance where it is set, with the current, and its deviation:
// "Odpory ±1 %, zdroj ±1 %: Uout 4,9012 … 5,1002 V (-1,98 … 2,00 %)";
// an empty line for a band whose corner lies beyond the numbers.
QStringList CircuitBandLines(const PairRow& pair, const CircuitRow& circuit, bool spoken = false);
// The divider current, the current and the bands that can be shown, one
// line each: a row's tooltip.
QStringList CircuitDetailLines(const PairRow& pair, const CircuitRow& circuit, bool spoken = false);

// "1 Ω", "10 Ω" ... "1 kΩ" ... "1 MΩ" for the exponent 0 ... 6.
QString R2DecadeText(int exponent);
// A per cent value in its shortest text: "1", "0,5".
QString PercentText(float percent, const DecimalSeparator& separator);
// The settings in force, briefly, for a caption: "R2 100 Ω, I 50 µA,
// ±1 %"; empty when none is.
QString CircuitSettingsSummary(const CircuitSettings& settings, const DecimalSeparator& separator);

// A refusal of the calculation in the language in use.
QString SettingRefusalMessage(SettingRefusal refusal);

}  // namespace vantimo
