// What both windows and the main block share: the program's title, the font
// the windows are laid out for, the sizes a substitute family may take, and
// the application's set-up. Fitting a substitute to the captions is the main
// window's (FitFontToCaptions in Unit1.h), which holds both windows.
#pragma once

#include <memory>

#include <QString>

#include "calc/series.h"
#include "common/locale.h"

class QApplication;
class QFont;
class QSettings;

namespace vantimo {

// The title names the program and is the caption of every box.
QString ApplicationTitle();

// The family whose metrics the fixed places of both windows are drawn for, at
// 8 points, or Liberation Sans, which is a little wider.
QFont FormFont();

// True when fontconfig gave one of those two families, not a substitute.
bool IsLayoutFamily(const QFont& font);

// The size the fixed places are drawn for. Without either family, the sizes
// tried go down from it in steps, to the smallest that is still readable,
// which is taken even if a caption still does not fit.
constexpr double kLayoutPoints = 8;
constexpr double kSubstituteSizeStep = 0.25;
constexpr double kSmallestPoints = 5;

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

// The user's settings of the program, in the platform's standard place for
// them (on Linux ~/.config/Vantimo/Vantimo.conf).
std::unique_ptr<QSettings> UserSettings();

// The series the window was last left with; E24 at the first start and for
// a setting it cannot read.
Series SavedSeries();
void SaveSeries(Series series);

// Run by the main block before it creates the windows, and by the tests, so
// that both see the same program.
void SetUpApplication(QApplication& app);

}  // namespace vantimo
