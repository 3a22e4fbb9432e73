#include "forms/grid.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "forms/sheetmodel.h"

namespace vantimo {

namespace {

constexpr int kColumns = StringGrid::kColumns;
// The width a text has in a cell, right of the inset.
constexpr int kTextRoom = StringGrid::kCellWidth - StringGrid::kTextInset;

// The text stands in from the cell's left and top edges; Qt clips it to the
// rest of the cell.
void DrawCellText(QPainter* painter, const QRect& cell, const QString& text)
{
    QRect area = cell;
    area.setTopLeft(cell.topLeft() + QPoint(StringGrid::kTextInset, StringGrid::kTextInset));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// The fixed row: flat, with the grid's lines, in the button-face colour and
// ink that a header's painter starts with. Its columns keep their width; a
// click on it selects nothing, as the table selects whole rows only.
class FixedRow : public QHeaderView {
public:
    explicit FixedRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setObjectName(QStringLiteral("fixedRow"));
        setDefaultSectionSize(StringGrid::kColumnPitch);
        setSectionResizeMode(QHeaderView::Fixed);
    }

protected:
    // Every section has the fixed pitch, also in the header's size hint: the
    // fixed row is as tall as a pair row, whatever its texts.
    QSize sectionSizeFromContents(int) const override
    {
        return {StringGrid::kColumnPitch, StringGrid::kRowPitch};
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const QRect cell = rect.adjusted(0, 0, -StringGrid::kLineWidth, -StringGrid::kLineWidth);
        QStyleOption option;
        option.initFrom(parentWidget());
        const QColor line = QColor::fromRgba(
            static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, parentWidget())));
        painter->fillRect(rect.right(), rect.top(), 1, rect.height(), line);
        painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, line);
        DrawCellText(painter, cell, model()->headerData(logicalIndex, orientation()).toString());
    }
};

// A pair cell: the window colour, or the highlight of the selected row
// whether or not the grid has the focus; the text as the model gives it. Its
// tooltip is Qt's own, from the model's ToolTipRole: an empty one hides an
// older tip.
class PairCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->fillRect(option.rect,
                          palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(
            palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        DrawCellText(painter, option.rect, ShownText(index, option.fontMetrics));
    }
};

void Copy(const QString& text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

}  // namespace

StringGrid::StringGrid(const ResultSheet& sheet, QWidget* parent)
    : QTableView(parent),
      sheet_(sheet),
      model_(new SheetModel(sheet, this)),
      copyRow_(new QAction(tr("Kopírovať riadok"), this)),
      copyTable_(new QAction(tr("Kopírovať tabuľku"), this)),
      series_(new QActionGroup(this)),
      circuitParameters_(new QAction(tr("Parametre obvodu…"), this))
{
    model_->SetTextRoom(font(), kTextRoom);
    setHorizontalHeader(new FixedRow(this));
    verticalHeader()->hide();  // the pair rows have no numbers in front
    setModel(model_);
    setItemDelegate(new PairCell(this));
    verticalHeader()->setDefaultSectionSize(kRowPitch);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first pair row starts out current and highlighted, so that the
    // grid shows from the start where the arrow keys move from.
    SelectRow(1);

    copyRow_->setObjectName(QStringLiteral("copyRow"));
    copyRow_->setShortcut(QKeySequence::Copy);  // shown in the menu; keyPressEvent runs it
    copyTable_->setObjectName(QStringLiteral("copyTable"));
    connect(copyRow_, &QAction::triggered, this, [this] { Copy(SelectedRowText()); });
    connect(copyTable_, &QAction::triggered, this, [this] { Copy(TableText()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
    UpdateActions();

    for (const Series series : kAllSeries) {
        QAction* choice = series_->addAction(tr("Rad %1").arg(QLatin1String(Describe(series).name)));
        choice->setCheckable(true);
        connect(choice, &QAction::triggered, this, [this, series] { emit SeriesChosen(series); });
    }
    circuitParameters_->setObjectName(QStringLiteral("circuitParameters"));
    connect(circuitParameters_, &QAction::triggered, this, &StringGrid::CircuitParametersChosen);
}

void StringGrid::SetCircuitSource(std::function<const CircuitRow*(int row)> source)
{
    model_->SetCircuitSource(std::move(source));
}

void StringGrid::Refresh()
{
    if (model_->Refresh())  // a table of another length: the reset has put the view at the top
        SelectRow(1);
    UpdateActions();
}

QAction* StringGrid::seriesAction(Series series) const
{
    return series_->actions().at(
        static_cast<qsizetype>(std::find(kAllSeries.begin(), kAllSeries.end(), series) - kAllSeries.begin()));
}

void StringGrid::ShowSeries(Series series) { seriesAction(series)->setChecked(true); }

QString ShownText(const QModelIndex& index, const QFontMetrics& metrics)
{
    const QVariant narrow = index.data(SheetModel::NarrowTextRole);
    if (!narrow.isValid())
        return index.data().toString();
    return metrics.elidedText(narrow.toString(), Qt::ElideMiddle, kTextRoom);
}

int StringGrid::CurrentRow() const { return currentIndex().row() + 1; }

int StringGrid::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.front().row() + 1;
}

void StringGrid::SelectRow(int row)
{
    const int column = std::max(currentIndex().column(), 0);
    setCurrentIndex(model_->index(row - 1, column));
}

QRect StringGrid::CellRect(int column, int row) const { return visualRect(model_->index(row - 1, column)); }

QRect StringGrid::FixedCellRect(int column) const
{
    const QHeaderView* header = horizontalHeader();
    return {header->pos() + QPoint(header->sectionViewportPosition(column), 0),
            QSize(kCellWidth, kCellHeight)};
}

// The header texts stand indented by leading spaces, which a spreadsheet
// would keep; no cell has spaces of its own.
QString StringGrid::RowLine(int row) const
{
    QStringList cells;
    for (int column = 0; column < kColumns; ++column)
        cells << (row == 0 ? model_->headerData(column, Qt::Horizontal)
                           : model_->index(row - 1, column).data())
                     .toString()
                     .trimmed();
    return cells.join(u'\t');
}

QString StringGrid::SelectedRowText() const
{
    const int row = SelectedRow();
    return IsWritten(row) ? RowLine(row) : QString();
}

QString StringGrid::TableText() const
{
    QStringList lines;
    for (int row = 0; row <= PairRows(); ++row)
        lines << RowLine(row);
    return lines.join(u'\n');
}

QMenu* StringGrid::NewContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(copyRow_);
    menu->addAction(copyTable_);
    menu->addSeparator();
    menu->addActions(series_->actions());
    menu->addSeparator();
    menu->addAction(circuitParameters_);
    return menu;
}

void StringGrid::ShowCurrentToolTip()
{
    const QRect cell = visualRect(currentIndex());
    // An empty text hides an older tip.
    QToolTip::showText(viewport()->mapToGlobal(cell.bottomLeft()),
                       currentIndex().data(Qt::ToolTipRole).toString(), viewport(), cell);
}

// The model measures in the cells' font whether a text fits.
void StringGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        model_->SetTextRoom(font(), kTextRoom);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // Qt's own copy would put the current cell alone on the clipboard, or
    // an empty text from an empty grid.
    if (event->matches(QKeySequence::Copy)) {
        Copy(SelectedRowText());
        return;
    }
    if (event->matches(QKeySequence::WhatsThis)) {
        ShowCurrentToolTip();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && QToolTip::isVisible()) {
        QToolTip::hideText();
        return;
    }
    // The menu key and Shift+F10 open the context menu. (On X11 the platform
    // opens it for the menu key itself, and the key then goes to the menu.)
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    if (menuKey || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        const QPoint middle = viewport()->rect().center();
        QContextMenuEvent fromKeys(QContextMenuEvent::Keyboard, middle, viewport()->mapToGlobal(middle));
        contextMenuEvent(&fromKeys);
        return;
    }
    QTableView::keyPressEvent(event);
}

// Qt's tip stays for its time whatever the keys do.
void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    QToolTip::hideText();
}

// Qt tells assistive technology that the grid has the focus, and of the
// current cell only once it moves: a screen reader would not speak it. The
// cell's event goes after the grid's, which Qt sends once this returns.
void StringGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (!QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus())
                return;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
            const QModelIndex current = currentIndex();
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(
                table->indexOfChild(table->tableInterface()->cellAt(current.row(), current.column())));
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

// A click beside the cells leaves no row selected.
void StringGrid::mousePressEvent(QMouseEvent* event)
{
    if (!indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        return;
    }
    QTableView::mousePressEvent(event);
}

// Qt scrolls a drag only near the view's edges inside it; above or below the
// view the selection moves on a row at a time, scrolling, until the pointer
// comes back or the button is let go. The viewport gets a move from outside
// only while a button holds the pointer, and then gets its release too.
void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    const int y = event->position().toPoint().y();
    dragStep_ = y < 0 ? -1 : y >= viewport()->height() ? 1 : 0;  // without a button, always 0
    if (dragStep_ == 0) {
        dragScroll_.stop();
        QTableView::mouseMoveEvent(event);
    } else if (!dragScroll_.isActive()) {
        dragScroll_.start(kDragScrollMilliseconds, this);
    }
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    dragScroll_.stop();
    QTableView::mouseReleaseEvent(event);
}

void StringGrid::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != dragScroll_.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    SelectRow(std::clamp(CurrentRow() + dragStep_, 1, PairRows()));
}

// While no row is selected, the current row is framed as Qt frames a
// focused item, so that it shows where the arrow keys move from.
void StringGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!hasFocus() || SelectedRow() != 0 || !currentIndex().isValid())
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_KeyboardFocusChange;  // Fusion frames only then, also after a click
    frame.rect = CellRect(0, CurrentRow()).united(CellRect(kColumns - 1, CurrentRow()));
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

// From the keyboard the menu opens under the current cell, where the user looks.
void StringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const QRect cell = visualRect(currentIndex());
    const bool underCell = event->reason() == QContextMenuEvent::Keyboard
                           && viewport()->rect().intersects(cell);
    NewContextMenu()->popup(underCell ? viewport()->mapToGlobal(cell.bottomLeft()) : event->globalPos());
}

void StringGrid::UpdateActions()
{
    copyRow_->setEnabled(IsWritten(SelectedRow()));
    copyTable_->setEnabled(sheet_.AnyPairWritten());
}

}  // namespace vantimo
