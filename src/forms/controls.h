// The small pieces both windows are built from: a named control in its fixed
// place, the etched frame, the circuit drawings, and the few behaviours the
// program adds to Qt's widgets (self-sizing labels, fields that select their
// text when a handler focuses them, buttons that Enter presses).
#pragma once

#include <initializer_list>

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantimo {

// Names a control (its objectName, by which the tests find it) and puts it
// at its fixed place: the windows have no layout managers.
template<class Control>
Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A lowered frame: a one-pixel rectangle in the shadow colour along the edge
// and one in the highlight colour a pixel down and to the right. Not QFrame's
// sunken box: that one runs its light lines out to the top-right and
// bottom-left corners and keeps the shadow at the inner ones.
class Bevel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A circuit drawing, unscaled at the top-left corner (the blank right-most
// bitmap columns fall outside the control), white drawn transparent; the
// file is an XPM among the program's resources. Its black lines are drawn
// in another colour where they would not stand out from the window's colour
// at a contrast of 4.5:1 (a dark palette).
QLabel* NewDrawing(const QString& file, QWidget* parent);

// A label that sizes itself to its caption; its left and top edges stay.
void SetAutoSizedCaption(QLabel* label, const QString& caption);

// Whether the caption shows whole in the control with that font: a push
// button's beside its glyph inside the button's margins, a radio button's
// right of its indicator, a self-sizing label's before the field it names
// (its buddy), any other label's inside its fixed size, wrapped if it wraps.
bool CaptionFits(const QWidget& control, const QString& caption, const QFont& font);

// Qt selects an edit field's text when the field is tabbed into, not when a
// handler moves the focus there; this does both.
void FocusAndSelectAll(QLineEdit* field);

// Qt makes a radio button of a group the group's one tab stop when it gets
// the focus, and leaves all of them tab stops until one has had it (Shift+Tab
// would reach the last one, checked or not). This keeps the checked one the
// tab stop, whichever way the focus comes and goes.
void TabStopOnChecked(std::initializer_list<QRadioButton*> group);

// Outside a dialog, Qt's push button ignores Enter; this one reacts to it
// while it has the focus, as to Space.
void PressedByEnter(QPushButton* button);

}  // namespace vantimo
