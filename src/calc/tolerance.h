// The spread of a pair's output voltage when real resistors are off their
// values by up to a tolerance. Worked in double precision from the row's own
// numbers, apart from the table's arithmetic: it is advice next to a row, not
// a value the table shows.
#pragma once

#include <string>
#include <vector>

#include "calc/celltext.h"
#include "calc/series.h"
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

// A band end's deviation from the wanted output, in per cent.
double DeviationPercent(double uout, double wantedUout);

// The tolerances in percent whose bands a row of the series shows, one line
// each, ascending: 1 and 5, and the series' own where it is neither (E192
// 0.5; E48 2; E12 10; E6 20). E3 has none of its own, E24's and E96's are
// among the two: those show 1 and 5 alone.
std::vector<double> BandPercents(Series series);
// A tolerance as a band line names it: "0,5", "1", "20".
std::string TolerancePercentText(double percent, const DecimalSeparator& separator);

// The ends of a band: a voltage with five significant digits, in fixed
// notation from 0.001 to below 100000 and with an exponent ("1,2346E-7")
// elsewhere; a percentage with two decimals, with an exponent from 10^6 up.
// Neither ever loses digits before the decimal sign.
std::string BandVoltText(double volts, const DecimalSeparator& separator);
std::string BandPercentText(double percent, const DecimalSeparator& separator);

}  // namespace vantimo
