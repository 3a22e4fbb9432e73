#include "calc/sheet.h"

#include <stdexcept>

namespace vantimo {
namespace {

Extended R1Value(std::uint8_t entry, float decade) { return Extended(entry) * decade; }

}  // namespace

std::string R1Text(std::uint8_t entry, float decade, const DecimalSeparator& separator)
{
    // An integer below 10^15 (a whole decade such as 1 or 10) has all its
    // digits in the general text, which then is its decimal text.
    if (decade >= 1.0F && decade < 1e15F) {
        const auto whole = static_cast<long long>(decade);
        if (static_cast<float>(whole) == decade && entry * whole < 1'000'000'000'000'000LL)
            return IntegerText(entry * whole);
    }
    const Extended d = decade;
    if (kR1Bounds[3] < d && d < 0.5F) {
        const std::string dd = IntegerText(entry);
        if (kR1Bounds[0] < d)
            return dd.substr(0, 1) + ',' + dd.substr(1);
        if (kR1Bounds[1] < d && d < kR1Bounds[0])
            return "0," + dd;
        if (kR1Bounds[2] < d && d < kR1Bounds[1])
            return "0,0" + dd;
        if (kR1Bounds[3] < d && d < kR1Bounds[2])
            return "0,00" + dd;
    }
    return GeneralText(R1Value(entry, decade), separator);
}

std::string R1ScientificText(std::uint8_t entry, float decade, const DecimalSeparator& separator)
{
    return GeneralText(R1Value(entry, decade), separator, Notation::Scientific);
}

std::string ResultSheet::Text(int column, int row) const
{
    if (row == 0)
        return header_.at(column);
    if (!written_.at(row - 1))
        return {};
    const PairRow& pair = rows_.at(row - 1);
    switch (column) {
    case 0: return R1Text(pair.r1Entry, pair.decade, pair.separator);
    case 1: return IntegerText(pair.r2);
    case 2: return ShortText(pair.uout, pair.separator);
    case 3: return ShortText(pair.error, pair.separator);
    }
    throw std::out_of_range("no such column");
}

}  // namespace vantimo
