#include "calc/sheet.h"

#include <stdexcept>

namespace vantimo {
namespace {

Extended R1Value(std::uint8_t entry, float decade) { return Extended(entry) * decade; }

}  // namespace

CellText R1Text(std::uint8_t entry, float decade, const DecimalSeparator& separator)
{
    // An integer below 10^15 (a whole decade such as 1 or 10) has all its
    // digits in the general text, which then is its decimal text.
    if (decade >= 1.0F && decade < 1e15F) {
        const auto whole = static_cast<long long>(decade);
        if (static_cast<float>(whole) == decade && entry * whole < 1'000'000'000'000'000LL)
            return IntegerText(entry * whole);
    }
    const Extended d = decade;
    if (d < 0.5F) {
        const CellText dd = IntegerText(entry);
        if (kR1Bounds[0] < d)
            return CellText(dd.view().substr(0, 1)).Append(",").Append(dd.view().substr(1));
        if (kR1Bounds[1] < d && d < kR1Bounds[0])
            return CellText("0,").Append(dd);
        if (kR1Bounds[2] < d && d < kR1Bounds[1])
            return CellText("0,0").Append(dd);
        if (kR1Bounds[3] < d && d < kR1Bounds[2])
            return CellText("0,00").Append(dd);
    }
    return GeneralText(R1Value(entry, decade), separator);
}

CellText R1ScientificText(std::uint8_t entry, float decade, const DecimalSeparator& separator)
{
    return GeneralText(R1Value(entry, decade), separator, Notation::Scientific);
}

void ResultSheet::SetHeader(int column, std::string_view text) { header_.at(column) = CellText(text); }

ResultSheet::RowTexts ResultSheet::Row(int row) const
{
    if (row == 0)
        return header_;
    if (!written_.at(row - 1))
        return {};
    const PairRow& pair = rows_[row - 1];
    return {R1Text(pair.r1Entry, pair.decade, pair.separator), IntegerText(pair.r2),
            ShortText(pair.uout, pair.separator), ShortText(pair.error, pair.separator)};
}

}  // namespace vantimo
