// What the whole program shares: its title, its font and the decimal
// separator of the system's regional settings.
#pragma once

#include <QString>

#include "common/locale.h"

class QApplication;
class QFont;

namespace vantimo {

// The title names the program and is the caption of every box.
QString ApplicationTitle();

// The family the layout was drawn for, at 8 points, or a sans of its width.
QFont FormFont();

// Run by the main block before it creates the windows, and by the tests, so
// that both see the same program.
void SetUpApplication(QApplication& app);

}  // namespace vantimo
