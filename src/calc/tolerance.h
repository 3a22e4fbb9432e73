// The spread of a pair's output voltage when real resistors are off their
// values by up to a tolerance. Worked in double precision from the row's own
// numbers, apart from the table's arithmetic: it is advice next to a row, not
// a value the table shows.
#pragma once

#include <string>

#include "calc/numbertext.h"
#include "calc/sheet.h"

namespace vantimo {

struct Range {
    double low = 0;
    double high = 0;
};

// Output voltage and deviation in percent from the wanted voltage, taken over
// the four corners of R1 and R2 each at (1 - tolerance) or (1 + tolerance)
// times its value, for the row's circuit and stored voltages.
struct ToleranceBand {
    Range uout;
    Range error;
};

ToleranceBand PairBand(const PairRow& pair, double tolerance);

// The ends of a band: a voltage with five significant digits, in fixed
// notation from 0.001 to below 100000 and with an exponent ("1,2346E-7")
// elsewhere; a percentage with two decimals, with an exponent from 10^6 up.
// Neither ever loses digits before the decimal sign.
std::string BandVoltText(double volts, const DecimalSeparator& separator);
std::string BandPercentText(double percent, const DecimalSeparator& separator);

}  // namespace vantimo
