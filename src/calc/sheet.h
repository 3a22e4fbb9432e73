// The result sheet: 4 columns x (N + 1) rows of cell texts, addressed
// (column, row), N the size of the calculation's series (24 for E24).
//
// Row 0 holds the header texts. A pair row keeps the numbers it was written
// with, and its texts are made when they are read: a search writes hundreds
// of tables that nobody sees, and only the last one is ever shown.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/celltext.h"
#include "calc/extended.h"
#include "calc/series.h"

namespace vantimo {

// The bounds between the R1 forms below 0.5, as extended values: 0.05, 0.005,
// 0.0005 and 0.00005, each the value nearest the decimal.
// clang-format off
inline constexpr Extended kR1Bounds[4] = {
    Extended::FromBits({0xCCCCCCCCCCCCCCCDULL, 0x3FFA}),
    Extended::FromBits({0xA3D70A3D70A3D70AULL, 0x3FF7}),
    Extended::FromBits({0x83126E978D4FDF3BULL, 0x3FF4}),
    Extended::FromBits({0xD1B71758E219652CULL, 0x3FF0}),
};
// clang-format on

// The R1 text: the integer text for a whole decade; fixed forms with a comma
// for the decades 0.1 to 0.0001; else the general text of the value.
//
// A fixed form is the exact decimal text of entry x decade written with the
// series' digits, whatever zeros they end in. Two-digit series (E3 ... E24):
// "d1,d2", "0,dd", "0,0dd", "0,00dd" (47: 4,7 0,47 0,047 0,0047); the first
// is the first digit, a comma and the rest, for any entry. Three-digit series
// (E48 ... E192): the comma 1 to 4 places from the right, "0," and zeros in
// front where the digits run out (475: 47,5 4,75 0,475 0,0475; 100: 10,0
// 1,00 0,100 0,0100).
CellText R1Text(std::uint16_t entry, float decade, const DecimalSeparator& separator,
                Series series = Series::E24);
// The scientific text of the value that R1Text writes in the general text,
// for a cell too narrow for R1Text: a fixed text cut in the middle, such as
// "1000...0000", would read as another value. (The comma forms always fit.)
CellText R1ScientificText(std::uint16_t entry, float decade, const DecimalSeparator& separator);

// A pair row as the table fill writes it, with the circuit and the stored
// voltages it was computed from: a later refused request changes the state
// but not the rows on screen.
struct PairRow {
    std::uint16_t r2 = 0;
    std::uint16_t r1Entry = 0;
    float decade = 0;
    float uout = 0;
    float error = 0;
    DecimalSeparator separator;
    Series series = Series::E24;  // whose digits R1's fixed forms show
    std::int32_t dividerKind = 0;
    float wantedUin = 0;
    float wantedUout = 0;
};

class ResultSheet {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 25;  // of the E24 sheet
    static constexpr int kMostRows = 193;  // of the E192 sheet

    // Header and pair rows of the sheet as it is now: N + 1.
    int RowCount() const { return pairRows_ + 1; }
    // N pair rows from now on, none of them written.
    void SetPairRowCount(int pairRows);

    using RowTexts = std::array<CellText, kColumns>;
    // A row's four texts in column order, empty for a row never written: the
    // window reads the sheet row by row after each press.
    // std::out_of_range past RowCount(), as for Text and Pair.
    RowTexts Row(int row) const;
    // One cell's text (of its row's four).
    CellText Text(int column, int row) const { return Row(row).at(column); }
    // Whether a table is on the sheet: any pair row written.
    bool AnyPairWritten() const;
    // The numbers of pair row 1..N; nullptr for a row never written.
    const PairRow* Pair(int row) const
    {
        return written_.at(PairIndex(row)) ? &rows_[static_cast<std::size_t>(row - 1)] : nullptr;
    }

    // std::length_error for a text longer than a cell text holds.
    void SetHeader(int column, std::string_view text);
    void SetPairRow(int row, const PairRow& pair)
    {
        rows_.at(row - 1) = pair;
        written_.at(row - 1) = true;
    }

private:
    // row - 1 for a pair row of this sheet; std::out_of_range otherwise.
    std::size_t PairIndex(int row) const;

    std::array<CellText, kColumns> header_;
    std::array<bool, kMostRows - 1> written_{};
    int pairRows_ = kRows - 1;
    std::array<PairRow, kMostRows - 1> rows_{};
};

}  // namespace vantimo
