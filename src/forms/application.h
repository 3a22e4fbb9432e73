// What the whole program shares: its title, its font and the decimal
// separator of the system's regional settings.
#pragma once

#include <QString>

#include "common/locale.h"

class QApplication;
class QFont;

namespace vantimo {

class TForm1;

// The title names the program and is the caption of every box.
QString ApplicationTitle();

// The family whose metrics the fixed places of both windows are drawn for, at
// 8 points, or Liberation Sans, which is a little wider.
QFont FormFont();

// True when fontconfig gave one of those two families, not a substitute.
bool IsLayoutFamily(const QFont& font);

// Without either family, the sizes tried go down from 8 points in this step.
constexpr double kSubstituteSizeStep = 0.25;

// With a substitute family, sets the largest size up to 8 points at which
// every caption of both windows fits in its control, and builds the About
// dialog to measure it; with a layout family it changes nothing. Run once the
// main window exists.
void FitFontToCaptions(TForm1& mainWindow);

// Qt ends the program with abort() when its platform cannot open the display
// (a display that does not exist, a platform it does not know). From its
// making until Started(), this guard turns that into one Slovak line on
// standard error and exit code 1, and holds Qt's own lines back; Started()
// lets them through after all, when the display did open.
class WindowStartGuard {
public:
    WindowStartGuard();
    ~WindowStartGuard() { Started(); }
    WindowStartGuard(const WindowStartGuard&) = delete;
    WindowStartGuard& operator=(const WindowStartGuard&) = delete;
    void Started();

private:
    bool active_ = true;
};

// Run by the main block before it creates the windows, and by the tests, so
// that both see the same program.
void SetUpApplication(QApplication& app);

}  // namespace vantimo
