#include "forms/grid.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "calc/tolerance.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

constexpr int kPairRows = ResultSheet::kRows - 1;
constexpr int kColumnPitch = StringGrid::kCellWidth + StringGrid::kLineWidth;
constexpr int kRowPitch = StringGrid::kCellHeight + StringGrid::kLineWidth;

void DrawCellText(QPainter* painter, const QRect& cell, const QString& text)
{
    if (text.isEmpty())  // every cell of the grid before the first request
        return;
    painter->save();
    painter->setClipRect(cell);
    const QRect area = cell.adjusted(StringGrid::kTextInset, StringGrid::kTextInset, 0, 0);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

// Qt gives back a text that fits unchanged.
QString Elided(const QString& text, const QStyleOptionViewItem& option)
{
    return option.fontMetrics.elidedText(text, option.textElideMode,
                                         option.rect.width() - StringGrid::kTextInset);
}

bool Fits(const QString& text, const QStyleOptionViewItem& option) { return Elided(text, option) == text; }

// A long fixed R1 elided in the middle keeps neither its first digit nor its
// magnitude ("1000...0000" for 10^10 and 10^11 alike); its scientific text
// keeps both.
QString DrawnText(const QModelIndex& index, const QString& text, const QStyleOptionViewItem& option)
{
    if (Fits(text, option))
        return text;
    const QVariant scientific = index.data(SheetModel::kScientificRole);
    return Elided(scientific.isValid() ? scientific.toString() : text, option);
}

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

// The fixed row: flat, in the button-face colour, with the grid's lines.
class FixedRow : public QHeaderView {
public:
    explicit FixedRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    // Every section has the fixed pitch: measuring the texts would load a
    // bold face that is never drawn.
    QSize sizeHint() const override { return {count() * kColumnPitch, kRowPitch}; }

protected:
    QSize sectionSizeFromContents(int) const override { return {kColumnPitch, kRowPitch}; }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const QRect cell = rect.adjusted(0, 0, -StringGrid::kLineWidth, -StringGrid::kLineWidth);
        painter->fillRect(cell, palette().color(QPalette::Button));
        // The lines at the right and bottom edges, filled: cheaper than stroked.
        const QColor line = GridLineColor(parentWidget());
        painter->fillRect(rect.right(), rect.top(), 1, rect.height(), line);
        painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, line);
        painter->setPen(palette().color(QPalette::ButtonText));
        DrawCellText(painter, cell, model()->headerData(logicalIndex, orientation()).toString());
    }
};

// A pair cell: the window colour, or the highlight of the selected row
// whether or not the grid has the focus.
class PairCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        const auto paper = selected ? QPalette::Highlight : QPalette::Base;
        const auto ink = selected ? QPalette::HighlightedText : QPalette::Text;
        painter->fillRect(option.rect, palette.color(QPalette::Active, paper));
        const QString text = index.data().toString();
        if (text.isEmpty())
            return;
        painter->setPen(palette.color(QPalette::Active, ink));
        DrawCellText(painter, option.rect, DrawnText(index, text, option));
    }

    // The whole text of an elided cell, then the row's tolerance band.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data().toString();
        QStringList lines;
        if (!Fits(text, option))
            lines << text;
        if (const QString band = index.data(Qt::ToolTipRole).toString(); !band.isEmpty())
            lines << band;
        if (lines.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return false;
        }
        QToolTip::showText(event->globalPos(), lines.join(u'\n'), view->viewport(), option.rect);
        return true;
    }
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
QString LineOf(const QStringList& cells)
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

void FixSections(QHeaderView* header, int pitch)
{
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(pitch);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
}

}  // namespace

SheetModel::SheetModel(const ResultSheet& sheet, QObject* parent)
    : QAbstractTableModel(parent),
      sheet_(sheet),
      texts_(TextsOf(sheet))
{
}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kPairRows; }

int SheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ResultSheet::kColumns;
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return texts_.at(index.row() + 1).at(index.column());
    const PairRow* pair = sheet_.Pair(index.row() + 1);
    if (role == Qt::ToolTipRole && pair)
        return BandText(*pair);
    if (role == kScientificRole && pair && index.column() == 0)
        return FromUtf8(R1ScientificText(pair->r1Entry, pair->decade, pair->separator));
    return {};
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= ResultSheet::kColumns)
        return {};
    return texts_[0][section];
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool SheetModel::HasPairs() const
{
    for (int row = 0; row < kPairRows; ++row)
        if (IsWritten(row))
            return true;
    return false;
}

void SheetModel::Refresh()
{
    texts_ = TextsOf(sheet_);
    emit headerDataChanged(Qt::Horizontal, 0, ResultSheet::kColumns - 1);
    emit dataChanged(index(0, 0), index(kPairRows - 1, ResultSheet::kColumns - 1), {Qt::DisplayRole});
}

StringGrid::StringGrid(const ResultSheet& sheet, QWidget* parent)
    : QTableView(parent),
      model_(new SheetModel(sheet, this)),
      copyRow_(new QAction(QStringLiteral("Kopírovať riadok"), this)),
      copyTable_(new QAction(QStringLiteral("Kopírovať tabuľku"), this))
{
    setHorizontalHeader(new FixedRow(this));
    verticalHeader()->hide();  // before the model: sizing it would load a bold face
    setModel(model_);
    setItemDelegate(new PairCell(this));
    FixSections(horizontalHeader(), kColumnPitch);
    FixSections(verticalHeader(), kRowPitch);
    setCornerButtonEnabled(false);
    setShowGrid(true);  // the cells leave room for the lines, which paintEvent fills
    setGridStyle(Qt::NoPen);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only over Fusion, whose scroll bar is known to start with an opaque
    // groove; owned by the grid, whose children go after the scroll bar.
    if (style()->name() == QLatin1String("fusion")) {
        auto* banded = new BandedScrollBarStyle(QStyleFactory::create(style()->name()));
        banded->setParent(this);
        verticalScrollBar()->setStyle(banded);
    }
    // The first pair row starts out current and highlighted, so that the
    // grid shows from the start where the arrow keys move from.
    selectionModel()->setCurrentIndex(model_->index(0, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    copyRow_->setObjectName(QStringLiteral("copyRow"));
    copyRow_->setShortcut(QKeySequence::Copy);  // shown in the menu; keyPressEvent runs it
    copyTable_->setObjectName(QStringLiteral("copyTable"));
    connect(copyRow_, &QAction::triggered, this, [this] { Copy(SelectedRowText()); });
    connect(copyTable_, &QAction::triggered, this, [this] { Copy(TableText()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
    UpdateActions();
}

void StringGrid::Refresh()
{
    model_->Refresh();
    UpdateActions();
}

QString StringGrid::ShownText(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return DrawnText(index, index.data().toString(), option);
}

QString StringGrid::SelectedRowText() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty() || !model_->IsWritten(rows.front().row()))
        return {};
    QStringList cells;
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        cells << model_->index(rows.front().row(), column).data().toString();
    return LineOf(cells);
}

QString StringGrid::TableText() const
{
    if (!model_->HasPairs())
        return {};
    QStringList lines;
    for (int row = -1; row < kPairRows; ++row) {
        QStringList cells;
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            cells << (row < 0 ? model_->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                              : model_->index(row, column).data())
                         .toString();
        lines << LineOf(cells);
    }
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

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // Qt's own copy would put the current cell alone on the clipboard, or
    // an empty text from an empty grid.
    if (event->matches(QKeySequence::Copy)) {
        Copy(SelectedRowText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// The lines Qt's table would stroke, one pen line at a time, filled instead:
// the same pixels for a fraction of the cost. As there, they end with the
// last row and column.
void StringGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (gridStyle() != Qt::NoPen)
        return;  // Qt strokes the lines itself
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    if (rows->count() == 0 || columns->count() == 0)
        return;
    const int width = viewport()->width();
    const int right = columns->length() - columns->offset() - (isRightToLeft() ? 0 : 1);
    const int bottom = rows->length() - rows->offset() - 1;
    const int left = isRightToLeft() ? std::max(0, width - right) : 0;
    const int last = isRightToLeft() ? width - 1 : std::min(right, width - 1);
    const int height = std::min(bottom, viewport()->height() - 1) + 1;
    if (last < left || height <= 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor line = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    QPainter painter(viewport());
    for (int row = std::max(rowAt(0), 0); row < model_->rowCount(); ++row) {
        const int y = rowViewportPosition(row) + rowHeight(row) - kLineWidth;
        if (y >= height)
            break;
        painter.fillRect(left, y, last - left + 1, 1, line);
    }
    for (int column = 0; column < model_->columnCount(); ++column) {
        int x = columnViewportPosition(column);
        if (!isRightToLeft())
            x += columnWidth(column) - kLineWidth;
        painter.fillRect(x, 0, 1, height, line);
    }
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    NewContextMenu()->popup(event->globalPos());
    event->accept();
}

void StringGrid::UpdateActions()
{
    copyRow_->setEnabled(!SelectedRowText().isEmpty());
    copyTable_->setEnabled(model_->HasPairs());
}

}  // namespace vantimo
