#include "calc/tolerance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "calc/numbertext.h"

namespace vantimo {
namespace {

double Output(std::int32_t dividerKind, double r1, double r2, double uin)
{
    return dividerKind == 1 ? uin * r2 / (r1 + r2) : uin * (r1 + r2) / r2;
}

Range Spread(std::initializer_list<double> values)
{
    const auto [low, high] = std::minmax(values);
    return {low, high};
}

std::string WithSeparator(const char* begin, const char* end, const DecimalSeparator& separator)
{
    std::string text;
    bool nonzero = false;
    for (const char* c = begin; c != end; ++c) {
        if (*c == '.')
            text += separator.view();
        else
            text += *c;
        nonzero = nonzero || (*c >= '1' && *c <= '9');
    }
    if (!nonzero && !text.empty() && text.front() == '-')
        text.erase(0, 1);  // a negative value rounded to zero
    return text;
}

struct Scientific {
    std::string mantissa;  // with its sign and its decimal sign
    int exponent = 0;
};

// Rounded to 1 + decimals significant digits.
Scientific ToScientific(double value, int decimals, const DecimalSeparator& separator)
{
    char buffer[64];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific,
                                   decimals)
                         .ptr;
    const char* e = std::find(buffer, end, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    return {WithSeparator(buffer, e, separator), exponent};
}

// With the exponent as the table's number texts write it.
std::string WithExponent(const Scientific& s)
{
    return s.mantissa + std::string(ExponentText(s.exponent).view());
}

// Only for magnitudes below 10^7: the buffer holds the text whole.
std::string FixedText(double value, int places, const DecimalSeparator& separator)
{
    char buffer[64];
    const auto end =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, places).ptr;
    return WithSeparator(buffer, end, separator);
}

}  // namespace

double DeviationPercent(double uout, double wantedUout) { return uout / wantedUout * 100 - 100; }

ToleranceBand PairBand(const PairRow& pair, double tolerance)
{
    // Exact: a 16-bit entry times a single-precision decade has 40 bits.
    const double r1 = static_cast<double>(pair.r1Entry) * static_cast<double>(pair.decade);
    const double r2 = pair.r2;
    const double below = 1 - tolerance, above = 1 + tolerance;
    const double uin = pair.wantedUin, uout = pair.wantedUout;
    const auto at = [&](double f1, double f2) { return Output(pair.dividerKind, r1 * f1, r2 * f2, uin); };
    // Which corner gives which end depends on the circuit and on the signs of
    // the voltages: take all four.
    const double corners[] = {at(below, below), at(below, above), at(above, below), at(above, above)};
    const auto error = [&](double u) { return DeviationPercent(u, uout); };
    return {Spread({corners[0], corners[1], corners[2], corners[3]}),
            Spread({error(corners[0]), error(corners[1]), error(corners[2]), error(corners[3])})};
}

std::vector<double> BandPercents(Series series)
{
    std::vector<double> percents = {1, 5};
    const std::optional<double> own = Describe(series).tolerancePercent;
    if (own && std::find(percents.begin(), percents.end(), *own) == percents.end()) {
        percents.push_back(*own);
        std::sort(percents.begin(), percents.end());
    }
    return percents;
}

std::string TolerancePercentText(double percent, const DecimalSeparator& separator)
{
    char buffer[32];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), percent).ptr;  // shortest
    return WithSeparator(buffer, end, separator);
}

std::string BandVoltText(double volts, const DecimalSeparator& separator)
{
    constexpr int kDecimals = 4;
    const Scientific s = ToScientific(volts, kDecimals, separator);
    if (volts == 0)
        return FixedText(0, kDecimals, separator);
    if (s.exponent >= -3 && s.exponent <= 4)
        return FixedText(volts, kDecimals - s.exponent, separator);
    return WithExponent(s);
}

std::string BandPercentText(double percent, const DecimalSeparator& separator)
{
    // Two decimals as long as the rounded value stays below 10^6; the double
    // written 999999.995 is a little below that and still rounds down.
    if (std::abs(percent) <= 999999.995)
        return FixedText(percent, 2, separator);
    return WithExponent(ToScientific(percent, 2, separator));
}

}  // namespace vantimo
