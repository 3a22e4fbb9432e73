// The font both windows are laid out for, and how a substitute family is
// fitted to their captions where fontconfig has neither of its families.
#pragma once

class QFont;

namespace vantimo {

class TForm1;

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

// With a substitute family, sets the largest size up to 8 points at which
// every caption of both windows fits in its control, in the language in use;
// with a layout family it changes nothing. Run once the main window, which
// holds both windows, exists.
void FitFontToCaptions(TForm1& mainWindow);

}  // namespace vantimo
