#include "forms/controls.h"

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

QLabel* NewDrawing(const QString& file, QWidget* parent)
{
    auto* drawing = new QLabel(parent);
    drawing->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    drawing->setPixmap(QPixmap(file));
    return drawing;
}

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
