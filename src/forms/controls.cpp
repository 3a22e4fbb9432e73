#include "forms/controls.h"

#include <vector>

#include <QFile>
#include <QImage>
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

QPixmap XpmBitmap(const QString& resource)
{
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    std::vector<QByteArray> lines;
    for (qsizetype quote = text.indexOf('"', text.indexOf('{')); quote >= 0;) {
        const qsizetype end = text.indexOf('"', quote + 1);
        lines.push_back(text.mid(quote + 1, end - quote - 1));
        quote = text.indexOf('"', end + 1);
    }
    std::vector<const char*> rows;
    for (const QByteArray& line : lines)
        rows.push_back(line.constData());
    return QPixmap::fromImage(QImage(rows.data()));
}

Drawing::Drawing(const QString& resource, QWidget* parent) : QLabel(parent), resource_(resource)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Drawing::showEvent(QShowEvent* event)
{
    if (pixmap().isNull())
        setPixmap(XpmBitmap(resource_));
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
