// The small pieces that make Qt's widgets behave like the controls the main
// window was laid out with.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vantimo {

// Names a control as the layout does (its objectName) and puts it in place.
template<class Control>
Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A lowered frame: a one-pixel rectangle in the shadow colour along the edge
// and one in the highlight colour a pixel down and to the right.
class Bevel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An embedded XPM, handed straight to Qt's XPM reader: going through
// QImageReader would load every image-format plugin at start-up.
QPixmap XpmBitmap(const QString& resource);

// A circuit drawing, unscaled at the top-left corner (the blank right-most
// bitmap columns fall outside the control), white drawn transparent. It is
// decoded when first shown: start-up shows only one of the two.
class Drawing : public QLabel {
    Q_OBJECT

public:
    Drawing(const QString& resource, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString resource_;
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
