// The texts the program reports with, as the boxes of the window show them
// and as the command line writes them to standard error.
#pragma once

#include <array>
#include <string_view>

#include <QString>

#include "calc/sheet.h"

namespace vantimo {

// A text of the calculation, which writes UTF-8, as Qt holds it.
QString FromUtf8(std::string_view utf8);

// The cells of one row of the result sheet (0 the header, 1 … N the pairs),
// as the grid shows them: the header in the language in use.
using RowTexts = std::array<QString, ResultSheet::kColumns>;
RowTexts RowTextsOf(const ResultSheet& sheet, int row);

// A number's text as assistive technology is given it: every hyphen-minus a
// minus sign (U+2212), which speech reads as "minus" where it drops the
// hyphen (a lost sign, or "E-16" heard as "E 16").
QString AccessibleNumberText(QString shown);

// A message of the calculation in the language in use. The messages break
// their lines with a line feed and a carriage return, which Qt would draw as
// two breaks; the spaces after the break stay.
QString MessageBoxText(std::string_view utf8);

// A fault's text with the full stop that the error box appends.
QString ErrorBoxText(std::string_view utf8);

// The one line on standard error when the window cannot be shown: no display
// is named at all, or the one named cannot be opened. In the language in
// use, also before the application exists.
QString NoDisplayText();
QString DisplayNotOpenedText();

}  // namespace vantimo
