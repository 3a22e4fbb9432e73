// A calculation as the window sets it up: the E24 series loaded and the
// decimal sign of a Slovak system, a comma.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/calculation.h"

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
        calc.state.DividerKind = kind;
        calc.state.Uin = uin;
        calc.state.Uout = uout;
        calc.state.RatioShift = shift;
        calc.state.MaxError = -100;
        calc.state.MinError = 100;
    }

    std::string Cell(int column, int row) const { return calc.sheet().Text(column, row); }
    static std::string Row(const Calculation& of, int row)
    {
        const ResultSheet& sheet = of.sheet();
        return sheet.Text(0, row) + " / " + sheet.Text(1, row) + " / " + sheet.Text(2, row) + " / "
               + sheet.Text(3, row);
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
