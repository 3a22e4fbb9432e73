#include "calc/sheet.h"

#include <algorithm>
#include <stdexcept>

#include "calc/numbertext.h"

namespace vantimo {
namespace {

Extended R1Value(std::uint16_t entry, float decade) { return Extended(entry) * decade; }

// The three-digit fixed form of entry x 10^-places: the comma `places` digits
// from the right.
CellText ThreeDigitForm(std::uint16_t entry, std::size_t places)
{
    const CellText digits = IntegerText(entry);
    const std::string_view d = digits.view();
    if (places < d.size())
        return CellText(d.substr(0, d.size() - places)).Append(",").Append(d.substr(d.size() - places));
    CellText text("0,");
    for (std::size_t zeros = places - d.size(); zeros > 0; --zeros)
        text.Append("0");
    return text.Append(d);
}

// The E24 forms, for the two-digit series.
CellText TwoDigitForm(std::uint16_t entry, std::size_t places)
{
    const CellText dd = IntegerText(entry);
    if (places == 1)
        return CellText(dd.view().substr(0, 1)).Append(",").Append(dd.view().substr(1));
    return CellText(std::string_view("0,00", places)).Append(dd);
}

}  // namespace

CellText R1Text(std::uint16_t entry, float decade, const DecimalSeparator& separator, Series series)
{
    // An integer below 10^15 (a whole decade such as 1 or 10) has all its
    // digits in the general text, which then is its decimal text.
    if (decade >= 1.0F && decade < 1e15F) {
        const auto whole = static_cast<long long>(decade);
        // A 16-bit entry times a decade near 10^15 passes 2^63.
        long long value = 0;
        if (static_cast<float>(whole) == decade && !__builtin_mul_overflow(entry, whole, &value)
            && value < 1'000'000'000'000'000LL)
            return IntegerText(value);
    }
    const Extended d = decade;
    if (d < 0.5F) {
        // places: of the comma from the right, for the decades 0.1 ... 0.0001.
        // No single equals a bound (each has more than 24 significant bits),
        // so each form's upper bound is the lower one of the form before.
        std::size_t places = 0;
        if (kR1Bounds[0] < d)
            places = 1;
        else if (kR1Bounds[1] < d)
            places = 2;
        else if (kR1Bounds[2] < d)
            places = 3;
        else if (kR1Bounds[3] < d)
            places = 4;
        if (places != 0)
            return Describe(series).digits == 3 ? ThreeDigitForm(entry, places) : TwoDigitForm(entry, places);
    }
    return GeneralText(R1Value(entry, decade), separator);
}

CellText R1ScientificText(std::uint16_t entry, float decade, const DecimalSeparator& separator)
{
    return GeneralText(R1Value(entry, decade), separator, Notation::Scientific);
}

void ResultSheet::SetHeader(int column, std::string_view text) { header_.at(column) = CellText(text); }

void ResultSheet::SetPairRowCount(int pairRows)
{
    if (pairRows < 1 || pairRows > kMostRows - 1)
        throw std::out_of_range("a sheet of 1 to 192 pair rows");
    pairRows_ = pairRows;
    written_.fill(false);
}

bool ResultSheet::AnyPairWritten() const
{
    const auto end = written_.begin() + pairRows_;
    return std::find(written_.begin(), end, true) != end;
}

std::size_t ResultSheet::PairIndex(int row) const
{
    if (row < 1 || row > pairRows_)
        throw std::out_of_range("no such pair row");
    return static_cast<std::size_t>(row - 1);
}

ResultSheet::RowTexts ResultSheet::Row(int row) const
{
    if (row == 0)
        return header_;
    const std::size_t index = PairIndex(row);
    if (!written_[index])
        return {};
    const PairRow& pair = rows_[index];
    return {R1Text(pair.r1Entry, pair.decade, pair.separator, pair.series), IntegerText(pair.r2),
            ShortText(pair.uout, pair.separator), ShortText(pair.error, pair.separator)};
}

}  // namespace vantimo
