// The two boxes the program reports with: the plain message box of the
// entry checks and the error box of an arithmetic fault.
#pragma once

#include <QString>

#include "common/reporttext.h"

class QDialog;
class QWidget;

namespace vantimo {

// Shows a dialog modally. Once it closes, its owner is made the active window
// again, so that the keyboard goes on where it was before the dialog; on X11
// that is otherwise left to a window manager, and without one the keys would
// reach no window.
int RunModal(QDialog& dialog);

// Modal, centred on the screen, captioned with the application title, the
// text wrapped at half the screen's width, one "OK" that Enter and Esc press.
// Returns when the box is closed.
void ShowMessage(QWidget* owner, const QString& text);

// The same box with the stop icon.
void ShowError(QWidget* owner, const QString& text);

}  // namespace vantimo
