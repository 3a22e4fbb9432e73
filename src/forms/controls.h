// The small pieces that make Qt's widgets behave like the controls the main
// window was laid out with.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantimo {

// A lowered frame: a one-pixel rectangle in the shadow colour along the edge
// and one in the highlight colour a pixel down and to the right.
class Bevel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that sizes itself to its caption; its left and top edges stay.
void SetAutoSizedCaption(QLabel* label, const QString& caption);

// Qt selects an edit field's text when the field is tabbed into, not when a
// handler moves the focus there; this does both.
void FocusAndSelectAll(QLineEdit* field);

// Outside a dialog, Qt's push button ignores Enter; this one reacts to it
// while it has the focus, as to Space.
void PressedByEnter(QPushButton* button);

}  // namespace vantimo
