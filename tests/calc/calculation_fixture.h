// A calculation as the window sets it up: the E24 series loaded and the
// decimal sign of a Slovak system, a comma.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/calculation.h"
#include "calc/state_access.h"

namespace vantimo {

inline const DecimalSeparator kComma = DecimalSeparator::FromSetting(",");

class CalculationTest : public ::testing::Test {
protected:
    CalculationTest() { Reset(); }

    // A calculation as at start-up, for a table row that must not see what
    // the rows before it left in the state.
    void Reset(DecimalSeparator separator = kComma)
    {
        calc = Calculation();
        calc.LoadE24();
        calc.SetDecimalSeparator(separator);
    }

    // The state a table fill starts from in a search pass.
    void Prepare(int kind, float uin, float uout, int shift)
    {
        StateOf(calc).DividerKind = kind;
        StateOf(calc).Uin = uin;
        StateOf(calc).Uout = uout;
        StateOf(calc).RatioShift = shift;
        StateOf(calc).MaxError = -100;
        StateOf(calc).MinError = 100;
    }

    std::string Cell(int column, int row) const { return std::string(calc.sheet().Text(column, row)); }
    static std::string Row(const Calculation& of, int row)
    {
        const ResultSheet::RowTexts texts = of.sheet().Row(row);
        std::string line(texts[0]);
        for (int column = 1; column < ResultSheet::kColumns; ++column)
            line.append(" / ").append(texts[column]);
        return line;
    }
    std::string Row(int row) const { return Row(calc, row); }
    // Every pair row, for comparing whole tables.
    static std::string Table(const Calculation& of)
    {
        std::string text;
        for (int row = 1; row < ResultSheet::kRows; ++row)
            text += Row(of, row) + "\n";
        return text;
    }

    Calculation calc;
};

}  // namespace vantimo
