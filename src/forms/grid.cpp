#include "forms/grid.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include "calc/tolerance.h"
#include "forms/grid_accessible.h"

namespace vantimo {
namespace {

constexpr int kPairRows = StringGrid::kPairRows;
constexpr int kColumns = StringGrid::kColumns;
constexpr int kColumnPitch = StringGrid::kColumnPitch;
constexpr int kRowPitch = StringGrid::kRowPitch;
constexpr int kLineWidth = StringGrid::kLineWidth;
// The columns end with the last one's line.
constexpr int kColumnsWidth = kColumns * kColumnPitch;

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text)
{
    if (text.isEmpty())  // every cell of the grid before the first request
        return;
    painter.save();
    painter.setClipRect(cell);
    const QRect area = cell.adjusted(StringGrid::kTextInset, StringGrid::kTextInset, 0, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

// Qt gives back a text that fits unchanged.
QString Elided(const QString& text, const QFontMetrics& metrics)
{
    return metrics.elidedText(text, Qt::ElideMiddle, StringGrid::kCellWidth - StringGrid::kTextInset);
}

bool Fits(const QString& text, const QFontMetrics& metrics) { return Elided(text, metrics) == text; }

QString BandText(const PairRow& pair)
{
    QStringList lines;
    for (const int percent : {1, 5}) {
        const ToleranceBand band = PairBand(pair, percent / 100.0);
        lines << QStringLiteral("Odpory ±%1 %: Uout %2 … %3 V (%4 … %5 %)")
                     .arg(QString::number(percent), FromUtf8(BandVoltText(band.uout.low, pair.separator)),
                          FromUtf8(BandVoltText(band.uout.high, pair.separator)),
                          FromUtf8(BandPercentText(band.error.low, pair.separator)),
                          FromUtf8(BandPercentText(band.error.high, pair.separator)));
    }
    return lines.join(u'\n');
}

QColor GridLineColor(const QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    return QColor::fromRgba(
        static_cast<QRgb>(widget->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
}

// The fixed row: flat, in the button-face colour, with the grid's lines. It
// takes no clicks: they go to the grid, which selects nothing for them.
class FixedRow : public QWidget {
public:
    explicit FixedRow(StringGrid* grid) : QWidget(grid), grid_(*grid)
    {
        setObjectName(QStringLiteral("fixedRow"));
        setBackgroundRole(QPalette::Button);
        setAutoFillBackground(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor line = GridLineColor(&grid_);
        for (int column = 0; column < kColumns; ++column) {
            const QRect rect(column * kColumnPitch, 0, kColumnPitch, kRowPitch);
            const QRect cell = rect.adjusted(0, 0, -kLineWidth, -kLineWidth);
            painter.fillRect(cell, palette().color(QPalette::Button));
            // The lines at the right and bottom edges, filled: cheaper than stroked.
            painter.fillRect(rect.right(), rect.top(), 1, rect.height(), line);
            painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, line);
            painter.setPen(palette().color(QPalette::ButtonText));
            DrawCellText(painter, cell, grid_.Text(column, 0));
        }
    }

private:
    const StringGrid& grid_;
};

// Qt's raster engine hands every fill of 96 rows or more to its thread pool
// and waits for it, and the first such fill also starts the pool's threads:
// about half a millisecond of the first frame. The vertical scroll bar's
// gradients and outlines are the only fills that tall in the window, so this
// style draws the scroll bar in bands short enough to stay on the calling
// thread, each into an image of its own that is then copied in place. The
// groove's opaque gradient covers each band first, so the pixels are those
// of a direct drawing. A clip on the scroll bar's own painter would not do:
// Qt then draws the slider's outline a pixel off.
class BandedScrollBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_ScrollBar || painter->device()->devicePixelRatio() != 1) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        constexpr int kBandRows = 40;  // an outline has two spans a row
        const QRect area = option->rect;
        for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
            QImage band(area.width(), std::min(kBandRows, area.bottom() + 1 - top),
                        QImage::Format_ARGB32_Premultiplied);
            band.fill(Qt::transparent);
            QPainter bandPainter(&band);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.setFont(painter->font());
            bandPainter.setPen(painter->pen());
            bandPainter.setBrush(painter->brush());
            bandPainter.translate(-area.left(), -top);
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
            bandPainter.end();
            painter->drawImage(QPoint(area.left(), top), band);
        }
    }
};

// The header texts stand indented by leading spaces, which a spreadsheet
// would keep.
QString LineOf(const std::array<QString, kColumns>& cells)
{
    QStringList trimmed;
    for (const QString& cell : cells) {
        qsizetype spaces = 0;
        while (spaces < cell.size() && cell[spaces] == u' ')
            ++spaces;
        trimmed << cell.mid(spaces);
    }
    return trimmed.join(u'\t');
}

void Copy(const QString& text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

}  // namespace

StringGrid::StringGrid(const ResultSheet& sheet, QWidget* parent)
    : QAbstractScrollArea(parent),
      sheet_(sheet),
      texts_(TextsOf(sheet)),
      fixedRow_(new FixedRow(this)),
      copyRow_(new QAction(QStringLiteral("Kopírovať riadok"), this)),
      copyTable_(new QAction(QStringLiteral("Kopírovať tabuľku"), this))
{
    InstallGridAccessibility();
    setFocusPolicy(Qt::WheelFocus);
    setViewportMargins(0, kRowPitch, 0, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);  // a row
    // Only over Fusion, whose scroll bar is known to start with an opaque
    // groove; owned by the grid, whose children go after the scroll bar.
    if (style()->name() == QLatin1String("fusion")) {
        auto* banded = new BandedScrollBarStyle(QStyleFactory::create(style()->name()));
        banded->setParent(this);
        verticalScrollBar()->setStyle(banded);
    }

    copyRow_->setObjectName(QStringLiteral("copyRow"));
    copyRow_->setShortcut(QKeySequence::Copy);  // shown in the menu; keyPressEvent runs it
    copyTable_->setObjectName(QStringLiteral("copyTable"));
    connect(copyRow_, &QAction::triggered, this, [this] { Copy(SelectedRowText()); });
    connect(copyTable_, &QAction::triggered, this, [this] { Copy(TableText()); });
    UpdateActions();
}

void StringGrid::Refresh()
{
    texts_ = TextsOf(sheet_);
    fixedRow_->update();
    viewport()->update();
    UpdateActions();
}

QString StringGrid::ShownText(int column, int row) const
{
    const QString& text = Text(column, row);
    const QFontMetrics metrics = fontMetrics();
    if (Fits(text, metrics))
        return text;
    const PairRow* pair = column == 0 ? sheet_.Pair(row) : nullptr;
    return Elided(pair ? FromUtf8(R1ScientificText(pair->r1Entry, pair->decade, pair->separator)) : text,
                  metrics);
}

QString StringGrid::ToolTipText(int column, int row) const
{
    QStringList lines;
    if (!Fits(Text(column, row), fontMetrics()))
        lines << Text(column, row);
    if (const PairRow* pair = sheet_.Pair(row))
        lines << BandText(*pair);
    return lines.join(u'\n');
}

void StringGrid::SelectRow(int row)
{
    MakeCurrent(row, true);
    ScrollIntoView(row);
}

void StringGrid::ClearSelection() { MakeCurrent(current_, false); }

int StringGrid::FirstShownRow() const { return 1 + Offset() / kRowPitch; }

QRect StringGrid::CellRect(int column, int row) const
{
    return {column * kColumnPitch, (row - 1) * kRowPitch - Offset(), kCellWidth, kCellHeight};
}

int StringGrid::RowAt(int y) const
{
    if (y < 0)
        return 0;
    const int row = 1 + (y + Offset()) / kRowPitch;
    return row <= kPairRows ? row : 0;
}

QRect StringGrid::FixedCellRect(int column) const
{
    return QRect(fixedRow_->pos() + QPoint(column * kColumnPitch, 0), QSize(kCellWidth, kCellHeight));
}

QString StringGrid::SelectedRowText() const
{
    if (!selected_ || !IsWritten(current_))
        return {};
    return LineOf(texts_[current_]);
}

QString StringGrid::TableText() const
{
    if (!HasPairs())
        return {};
    QStringList lines;
    for (const auto& row : texts_)
        lines << LineOf(row);
    return lines.join(u'\n');
}

QMenu* StringGrid::NewContextMenu()
{
    UpdateActions();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(copyRow_);
    menu->addAction(copyTable_);
    return menu;
}

bool StringGrid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    int column = 0;
    const int row = CellAt(help->pos(), &column);
    const QString tip = row ? ToolTipText(column, row) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), tip, viewport(), CellRect(column, row));
    return true;
}

// A pair cell: the window colour, or the highlight of the selected row
// whether or not the grid has the focus; the lines between the cells end
// with the last row and column.
void StringGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPalette& colours = palette();
    const int width = viewport()->width();
    const int height = viewport()->height();
    const QColor line = GridLineColor(this);
    int bottom = 0;  // below the last line drawn
    for (int row = FirstShownRow(); row <= kPairRows; ++row) {
        const QRect first = CellRect(0, row);
        if (first.top() >= height)
            break;
        const bool selected = selected_ && row == current_;
        const QColor paper = colours.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base);
        painter.setPen(
            colours.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        for (int column = 0; column < kColumns; ++column) {
            const QRect cell = CellRect(column, row);
            painter.fillRect(cell, paper);
            if (!Text(column, row).isEmpty())
                DrawCellText(painter, cell, ShownText(column, row));
        }
        painter.fillRect(0, first.bottom() + 1, std::min(kColumnsWidth, width), kLineWidth, line);
        bottom = first.bottom() + 1 + kLineWidth;
    }
    bottom = std::min(bottom, height);
    for (int column = 0; column < kColumns; ++column)
        painter.fillRect(column * kColumnPitch + kCellWidth, 0, kLineWidth, bottom, line);
}

// Both the grid's and the viewport's: the scroll bar comes and goes.
void StringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    LayOut();
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C copies the selected row, and nothing from an empty grid.
    if (event->matches(QKeySequence::Copy)) {
        Copy(SelectedRowText());
        event->accept();
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int top = (current_ - 1) * kRowPitch;  // of the current row, in the whole sheet
    const int page = viewport()->height();
    int row = 0;
    switch (event->key()) {
    case Qt::Key_Up: row = std::max(current_ - 1, 1); break;
    case Qt::Key_Down: row = std::min(current_ + 1, kPairRows); break;
    case Qt::Key_PageUp: row = 1 + std::max(top + kCellHeight - 1 - page, 0) / kRowPitch; break;
    case Qt::Key_PageDown: row = std::min(1 + (top + page) / kRowPitch, kPairRows); break;
    case Qt::Key_Home: row = control ? 1 : current_; break;
    case Qt::Key_End: row = control ? kPairRows : current_; break;
    case Qt::Key_Left:
    case Qt::Key_Right: row = current_; break;  // the whole row is selected
    case Qt::Key_Space:
    case Qt::Key_Select: MakeCurrent(current_, control ? !selected_ : true); return;
    default:
        event->ignore();  // Enter and the rest are the window's
        return;
    }
    SelectRow(row);
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    int column = 0;
    const int row = CellAt(event->position().toPoint(), &column);
    if (!row) {
        ClearSelection();  // a click beside the cells
        return;
    }
    const bool toggle = event->button() == Qt::LeftButton && event->modifiers() & Qt::ControlModifier;
    MakeCurrent(row, toggle && row == current_ ? !selected_ : true);
}

// Dragging with a button held moves the selection with the pointer; above
// or below the rows in view it moves on a row at a time, scrolling, until
// the pointer comes back or the button is let go.
void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint at = event->position().toPoint();
    dragStep_ = at.y() < 0 ? -1 : at.y() >= viewport()->height() ? 1 : 0;
    if (dragStep_ == 0) {
        dragScroll_.stop();
        int column = 0;
        if (const int row = CellAt(at, &column); row && row != current_)
            MakeCurrent(row, true);
    } else if (!dragScroll_.isActive()) {
        dragScroll_.start(kDragScrollMilliseconds, this);
    }
}

void StringGrid::mouseReleaseEvent(QMouseEvent*) { dragScroll_.stop(); }

void StringGrid::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != dragScroll_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        dragScroll_.stop();
        return;
    }
    SelectRow(std::clamp(current_ + dragStep_, 1, kPairRows));
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    NewContextMenu()->popup(event->globalPos());
    event->accept();
}

void StringGrid::scrollContentsBy(int, int) { viewport()->update(); }

bool StringGrid::HasPairs() const
{
    for (int row = 1; row <= kPairRows; ++row)
        if (IsWritten(row))
            return true;
    return false;
}

int StringGrid::CellAt(QPoint at, int* column) const
{
    if (at.x() < 0 || at.x() >= std::min(kColumnsWidth, viewport()->width()))
        return 0;
    *column = at.x() / kColumnPitch;
    return RowAt(at.y());
}

// Only whole rows count: the scroll bar's range ends where the last row shows whole.
int StringGrid::RowsInView() const { return std::max(1, viewport()->height() / kRowPitch); }

void StringGrid::LayOut()
{
    QScrollBar* bar = verticalScrollBar();
    const int inView = RowsInView();
    bar->setPageStep(inView);
    bar->setRange(0, std::max(0, kPairRows - inView));
    const QRect area = viewport()->geometry();
    fixedRow_->setGeometry(area.left(), area.top() - kRowPitch, area.width(), kRowPitch);
}

void StringGrid::MakeCurrent(int row, bool select)
{
    if (row == current_ && select == selected_)
        return;
    current_ = row;
    selected_ = select;
    viewport()->update();
    UpdateActions();
    AnnounceSelection(*this);
}

// A row above the view comes in at the top, one below it at the bottom.
void StringGrid::ScrollIntoView(int row)
{
    const int top = CellRect(0, row).top();
    if (top < 0)
        verticalScrollBar()->setValue(row - 1);
    else if (top + kRowPitch > viewport()->height())
        verticalScrollBar()->setValue(row - RowsInView());
}

// The scroll bar counts whole rows, except at its end: there the last row
// stands at the bottom of the view, and the row at the top shows in part.
int StringGrid::Offset() const
{
    const QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() > 0 && bar->value() == bar->maximum())
        return kPairRows * kRowPitch - viewport()->height();
    return bar->value() * kRowPitch;
}

void StringGrid::UpdateActions()
{
    copyRow_->setEnabled(!SelectedRowText().isEmpty());
    copyTable_->setEnabled(HasPairs());
}

}  // namespace vantimo
