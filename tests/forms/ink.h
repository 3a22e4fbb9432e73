// Where a picture of a control has ink: the pixels that differ from the
// background, so that a text's placement can be compared with a reference.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace vantimo::test {

// Relative to area's top-left corner; empty when there is none.
inline QRect InkBox(const QImage& picture, const QRect& area, QColor background)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb paper = background.rgba();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != paper)
                box |= QRect(x - area.left(), y - area.top(), 1, 1);
    return box;
}

// The ink of a text drawn left- and top-aligned at an inset into a cell.
inline QRect ReferenceInk(const QString& text, const QFont& font, QSize cell, int inset, QColor background,
                          QColor pen)
{
    QImage image(cell, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(pen);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.drawText(QRect(QPoint(inset, inset), cell), flags, text);
    painter.end();
    return InkBox(image, image.rect(), background);
}

}  // namespace vantimo::test
