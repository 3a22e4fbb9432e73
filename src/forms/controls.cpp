#include "forms/controls.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace vantimo {

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect edge = rect().adjusted(0, 0, -2, -2);  // drawRect covers one pixel more
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(edge);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.translated(1, 1));
}

Drawing::Drawing(const char* const* xpm, QWidget* parent) : QLabel(parent), xpm_(xpm)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Drawing::showEvent(QShowEvent* event)
{
    if (pixmap().isNull())
        setPixmap(QPixmap(xpm_));
    QLabel::showEvent(event);
}

void SetAutoSizedCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->resize(label->sizeHint());
}

void FocusAndSelectAll(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    // Selected also while the window is inactive (behind a box that just
    // closed): the selection survives until the window gets the focus back.
    field->selectAll();
}

void PressedByEnter(QPushButton* button) { button->setAutoDefault(true); }

}  // namespace vantimo
