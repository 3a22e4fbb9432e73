#include "forms/controls.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace vantimo {
namespace {

// Contrast as WCAG 2 defines it, from the relative luminances of sRGB colours.
double Luminance(const QColor& colour)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a) + 0.05, lb = Luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// What WCAG asks of text; a line one pixel wide is no easier to see.
constexpr double kReadableContrast = 4.5;

// The drawing's own black where it reads on the window's colour, as in a
// light palette; else the palette's text colour where that reads; else
// white, which reads on any colour that black does not.
QColor DrawingInk(const QColor& paper, const QColor& text)
{
    if (Contrast(Qt::black, paper) >= kReadableContrast)
        return Qt::black;
    return Contrast(text, paper) >= kReadableContrast ? text : QColor(Qt::white);
}

// Drawn again in each new palette, as a dark desktop theme gives it.
class CircuitDrawing : public QLabel {
public:
    CircuitDrawing(const QString& file, QWidget* parent) : QLabel(parent), lines_(file)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Ink();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            Ink();
    }

private:
    // In the active colours, as the grid's cells: the window's own colour
    // seldom changes with its activation.
    void Ink()
    {
        const QColor ink = DrawingInk(palette().color(QPalette::Active, backgroundRole()),
                                      palette().color(QPalette::Active, foregroundRole()));
        if (ink == Qt::black) {
            setPixmap(lines_);
            return;
        }
        QPixmap inked(lines_.size());
        inked.fill(Qt::transparent);
        QPainter painter(&inked);
        painter.drawPixmap(0, 0, lines_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(inked.rect(), ink);
        painter.end();
        setPixmap(inked);
    }

    const QPixmap lines_;  // black, and transparent where the file has no colour
};

// Set again after each change of the check and each focus out: Qt resets it
// on every focus in.
class CheckedTabStop : public QObject {
public:
    CheckedTabStop(std::initializer_list<QRadioButton*> group, QObject* parent)
        : QObject(parent),
          group_(group)
    {
        for (QRadioButton* button : group_) {
            button->installEventFilter(this);
            connect(button, &QRadioButton::toggled, this, &CheckedTabStop::Apply);
        }
        Apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            Apply();
        return false;
    }

private:
    void Apply()
    {
        for (QRadioButton* button : group_) {
            const int policy = button->focusPolicy();
            button->setFocusPolicy(
                Qt::FocusPolicy(button->isChecked() ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
        }
    }

    QList<QRadioButton*> group_;
};

}  // namespace

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect edge = rect().adjusted(0, 0, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(edge);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.translated(1, 1));
}

QLabel* NewDrawing(const QString& file, QWidget* parent) { return new CircuitDrawing(file, parent); }

void SetAutoSizedCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

bool CaptionFits(const QWidget& control, const QString& caption, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(caption);
    const QStyle* style = control.style();
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int margins = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;  // as Qt spaces it
        return margins + glyph + width <= control.width();
    }
    if (qobject_cast<const QRadioButton*>(&control)) {
        const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control)
                              + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
        return indicator + width <= control.width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (const QWidget* field = label->buddy())
            return label->x() + width < field->x();
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect wrapped(0, 0, room.width(), QWIDGETSIZE_MAX);
            return metrics.boundingRect(wrapped, Qt::TextWordWrap, caption).height() <= room.height();
        }
        return width <= room.width() && metrics.height() <= room.height();
    }
    return true;
}

void FocusAndSelectAll(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    // Selected also while the window is inactive (behind a box that just
    // closed): the selection survives until the window gets the focus back.
    field->selectAll();
}

void TabStopOnChecked(std::initializer_list<QRadioButton*> group)
{
    new CheckedTabStop(group, *group.begin());
}

void PressedByEnter(QPushButton* button) { button->setAutoDefault(true); }

}  // namespace vantimo
