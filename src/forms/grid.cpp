#include "forms/grid.h"

#include <algorithm>
#include <vector>

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "calc/tolerance.h"
#include "common/reporttext.h"

namespace vantimo {

// The sheet's texts for the view: the pair rows as the model's rows from 0,
// the fixed row as the horizontal header.
class SheetModel : public QAbstractTableModel {
public:
    SheetModel(const ResultSheet& sheet, StringGrid* grid)
        : QAbstractTableModel(grid),
          sheet_(sheet),
          grid_(*grid)
    {
        Forget();
    }

    // A row's texts are made when first asked for: a view asks for the rows
    // it shows, so that a press in E192 writes 25 rows' texts, not 193.
    const RowTexts& Row(int row) const
    {
        if (!made_.at(static_cast<std::size_t>(row))) {
            texts_[static_cast<std::size_t>(row)] = RowTextsOf(sheet_, row);
            made_[static_cast<std::size_t>(row)] = true;
        }
        return texts_[static_cast<std::size_t>(row)];
    }
    int SheetRows() const { return static_cast<int>(texts_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : SheetRows() - 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : StringGrid::kColumns;
    }

    // A pair cell's accessible description is what its tooltip shows.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return Row(index.row() + 1).at(static_cast<std::size_t>(index.column()));
        if (role == Qt::AccessibleDescriptionRole)
            return grid_.ToolTipText(index.column(), index.row() + 1);
        return {};
    }

    // The fixed row's texts stand indented by leading spaces; assistive
    // technology gets them without.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= StringGrid::kColumns)
            return {};
        if (role == Qt::DisplayRole)
            return Row(0)[static_cast<std::size_t>(section)];
        if (role == Qt::AccessibleTextRole)
            return Row(0)[static_cast<std::size_t>(section)].trimmed();
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Whether the rows changed in number: the view then starts afresh.
    bool Refresh()
    {
        if (SheetRows() != sheet_.RowCount()) {
            beginResetModel();
            Forget();
            endResetModel();
            return true;
        }
        Forget();
        emit headerDataChanged(Qt::Horizontal, 0, StringGrid::kColumns - 1);
        // The whole range in one signal: Qt's view then also tells assistive
        // technology that the table's contents changed.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return false;
    }

private:
    void Forget()
    {
        const auto rows = static_cast<std::size_t>(sheet_.RowCount());
        texts_.assign(rows, {});
        made_.assign(rows, false);
    }

    const ResultSheet& sheet_;
    const StringGrid& grid_;
    mutable std::vector<RowTexts> texts_;
    mutable std::vector<bool> made_;
};

namespace {

constexpr int kColumns = StringGrid::kColumns;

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
QString Elided(const QString& text, const QFontMetrics& metrics)
{
    return metrics.elidedText(text, Qt::ElideMiddle, StringGrid::kCellWidth - StringGrid::kTextInset);
}

bool Fits(const QString& text, const QFontMetrics& metrics) { return Elided(text, metrics) == text; }

QString BandText(const PairRow& pair)
{
    QStringList lines;
    for (const double percent : BandPercents(pair.series)) {
        const ToleranceBand band = PairBand(pair, percent / 100);
        lines << QStringLiteral("Odpory ±%1 %: Uout %2 … %3 V (%4 … %5 %)")
                     .arg(FromUtf8(TolerancePercentText(percent, pair.separator)),
                          FromUtf8(BandVoltText(band.uout.low, pair.separator)),
                          FromUtf8(BandVoltText(band.uout.high, pair.separator)),
                          FromUtf8(BandPercentText(band.error.low, pair.separator)),
                          FromUtf8(BandPercentText(band.error.high, pair.separator)));
    }
    return lines.join(u'\n');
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
    // Every section has the fixed pitch, also in the header's size hint:
    // measuring the texts would load a bold face that is never drawn.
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
// whether or not the grid has the focus; the text as the grid shows it.
class PairCell : public QStyledItemDelegate {
public:
    explicit PairCell(StringGrid* grid) : QStyledItemDelegate(grid), grid_(*grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->fillRect(option.rect,
                          palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(
            palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        DrawCellText(painter, option.rect, grid_.ShownText(index.column(), index.row() + 1));
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString tip = grid_.ToolTipText(index.column(), index.row() + 1);
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return false;
        }
        QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
        return true;
    }

private:
    const StringGrid& grid_;
};

// The header texts stand indented by leading spaces, which a spreadsheet
// would keep; no cell has spaces of its own.
QString LineOf(const std::array<QString, kColumns>& cells)
{
    QStringList trimmed;
    for (const QString& cell : cells)
        trimmed << cell.trimmed();
    return trimmed.join(u'\t');
}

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
      copyRow_(new QAction(QStringLiteral("Kopírovať riadok"), this)),
      copyTable_(new QAction(QStringLiteral("Kopírovať tabuľku"), this)),
      series_(new QActionGroup(this))
{
    setHorizontalHeader(new FixedRow(this));
    verticalHeader()->hide();  // before the model: sizing it would load a bold face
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
        QAction* choice = series_->addAction(
            QStringLiteral("Rad %1").arg(QLatin1String(Describe(series).name)));
        choice->setCheckable(true);
        connect(choice, &QAction::triggered, this, [this, series] { emit SeriesChosen(series); });
    }
    ShowSeries(Series::E24);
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

const QString& StringGrid::Text(int column, int row) const
{
    return model_->Row(row).at(static_cast<std::size_t>(column));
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

QString StringGrid::SelectedRowText() const
{
    const int row = SelectedRow();
    return IsWritten(row) ? LineOf(model_->Row(row)) : QString();
}

QString StringGrid::TableText() const
{
    if (!HasPairs())
        return {};
    QStringList lines;
    for (int row = 0; row < model_->SheetRows(); ++row)
        lines << LineOf(model_->Row(row));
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
    return menu;
}

void StringGrid::ShowCurrentToolTip()
{
    const QRect cell = visualRect(currentIndex());
    // An empty text hides an older tip.
    QToolTip::showText(viewport()->mapToGlobal(cell.bottomLeft()),
                       ToolTipText(currentIndex().column(), CurrentRow()), viewport(), cell);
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

bool StringGrid::HasPairs() const
{
    for (int row = 1; row <= PairRows(); ++row)
        if (IsWritten(row))
            return true;
    return false;
}

void StringGrid::UpdateActions()
{
    copyRow_->setEnabled(!SelectedRowText().isEmpty());
    copyTable_->setEnabled(HasPairs());
}

}  // namespace vantimo
