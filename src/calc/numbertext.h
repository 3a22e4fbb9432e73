// Number texts: the general text of a real number (15 significant digits,
// fixed or scientific notation), the short text of the output columns and
// the decimal text of an integer.
//
// Nothing here reads the C locale: the window calls setlocale, which would
// change what printf and strtod do. The decimal separator is handed in.
#pragma once

#include "calc/celltext.h"
#include "calc/decimaldigits.h"
#include "calc/extended.h"

namespace vantimo {

// General: fixed where DecimalDigits::fixed() holds, else scientific.
// Scientific: the scientific form at every magnitude, for a narrow place
// where a long fixed text would lose its magnitude.
enum class Notation { General, Scientific };

// "0" for both zeros, "INF" for both infinities, "NAN" for every NaN,
// otherwise the 15-digit text.
CellText GeneralText(Extended value, const DecimalSeparator& separator,
                     Notation notation = Notation::General);
CellText GeneralText(const DecimalDigits& digits, const DecimalSeparator& separator,
                     Notation notation = Notation::General);

// The text of the output and deviation columns: at most six characters where
// the general text is fixed and its integer part fits, otherwise a cut
// scientific form of at most eight characters that keeps sign and exponent.
CellText ShortText(float value, const DecimalSeparator& separator);

CellText IntegerText(long long value);

// The exponent as the texts write it: "E", a minus sign when negative, no
// plus sign and no leading zeros ("E15", "E-4951").
CellText ExponentText(int exponent);

}  // namespace vantimo
