/*
 * Presents a StringGrid to assistive technology as a table with one child for each cell. Once the
 * factory is installed, Qt asks it for the grid's interface and gets a table, which makes its cell
 * objects on first request and keeps their ids until it is destroyed. A cell stores only its
 * position and reads text, place and selection from the grid at each query. Rows count from 0 here
 * but from 1 in the grid, where 0 means no row, so each crossing between the two shifts by one.
 * Selection changes made in the grid are reported separately, as events that name a cell by its
 * child index.
 */
#include "forms/grid_accessible.h"

#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include "forms/grid.h"

namespace vantimo {
namespace {

constexpr int kColumns = StringGrid::kColumns;
constexpr int kRows = StringGrid::kPairRows;

// Rows as assistive technology counts them, from 0 for the first pair row.
int SheetRow(int row) { return row + 1; }

// A cell has no QObject of its own, so it finds its window and parent through the grid. The
// guarded pointer turns null when the grid is destroyed; the cell then reports itself invalid and
// gives empty answers.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(StringGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return grid_ && t == QAccessible::Name ? grid_->Text(column_, SheetRow(row_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!grid_)
            return {};
        const QRect cell = grid_->CellRect(column_, SheetRow(row_));
        // The grid gives the cell's place in viewport coordinates, while accessibility clients
        // expect screen coordinates.
        return {grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isSelected();
        // A cell scrolled wholly out of the viewport still exists as a child, but is reported
        // invisible.
        state.invisible = !grid_
                          || !grid_->viewport()->rect().intersects(grid_->CellRect(column_, SheetRow(row_)));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast has to come before the conversion to void*: the table-cell base lies at another
        // address within the object than the first base.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return grid_ && grid_->SelectedRow() == SheetRow(row_); }
    // None handed out: the columns' names are the table's column descriptions.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<StringGrid> grid_;
    int row_, column_;
};

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override
    {
        // The cells are registered with Qt, not held by pointer, so they are deleted through their
        // ids. An id of 0 marks a cell that was never asked for.
        for (const QAccessible::Id id : cells_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }
    // A copy would hold the same ids and delete the same cells a second time.
    GridTable(const GridTable&) = delete;
    GridTable& operator=(const GridTable&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The cells are the children, row by row.
    int childCount() const override { return kRows * kColumns; }
    QAccessibleInterface* child(int index) const override
    {
        // Undoes the row-by-row numbering: with four columns, index 9 is row 2, column 1.
        return index >= 0 && index < childCount() ? cellAt(index / kColumns, index % kColumns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // tableCellInterface() is not a const member, hence the cast; the child is only read.
        const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // The parent test turns away cells of another table, whose row and column would otherwise
        // give a plausible index here.
        return cell && child->parent() == this ? cell->rowIndex() * kColumns + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = Grid().viewport()->mapFromGlobal(QPoint(x, y));
        if (!Grid().viewport()->rect().contains(at))
            return nullptr;
        int column = 0;
        const int row = Grid().CellAt(at, &column);
        return row ? cellAt(row - 1, column) : nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
            return nullptr;
        // A reference, so that the id registered below is stored in the array and later requests
        // get the same cell object.
        QAccessible::Id& id = cells_[row * kColumns + column];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new GridCell(&Grid(), row, column));
        return QAccessible::accessibleInterface(id);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < kColumns ? Grid().Text(column, 0) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows; }

    int selectedCellCount() const override { return Grid().SelectedRow() ? kColumns : 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return Grid().SelectedRow() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        // The grid selects whole rows, one at a time, so the selected cells are the columns of
        // that one row.
        if (const int row = Grid().SelectedRow())
            for (int column = 0; column < kColumns; ++column)
                cells << cellAt(row - 1, column);
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        const int row = Grid().SelectedRow();
        return row ? QList<int>{row - 1} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    // Without the test for a negative row, -1 would become sheet row 0 and match the 0 that
    // SelectedRow returns when nothing is selected.
    bool isRowSelected(int row) const override { return row >= 0 && Grid().SelectedRow() == SheetRow(row); }
    bool selectRow(int row) override
    {
        if (row < 0 || row >= kRows)
            return false;
        Grid().SelectRow(SheetRow(row));
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override
    {
        if (!isRowSelected(row))
            return false;
        // At most one row is selected, so clearing the whole selection unselects just this row.
        Grid().ClearSelection();
        return true;
    }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The constructor accepts nothing but a StringGrid, which makes the downcast valid.
    StringGrid& Grid() const { return *static_cast<StringGrid*>(widget()); }

    mutable std::array<QAccessible::Id, kRows * kColumns> cells_{};
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object)
{
    // Null leaves the object to Qt's other factories. The name test also justifies the downcast
    // below.
    if (className != QLatin1String("vantimo::StringGrid") || !object || !object->isWidgetType())
        return nullptr;
    return new GridTable(static_cast<StringGrid*>(object));
}

}  // namespace

void InstallGridAccessibility()
{
    // A local static is initialised once, so calling this again installs nothing more.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&GridFactory);
        return true;
    }();
}

void AnnounceSelection(StringGrid& grid)
{
    if (!QAccessible::isActive())
        return;
    // The child index of the current row's first cell, numbered as GridTable::child expects: with
    // four columns, sheet row 3 gives (3 - 1) * 4 = 8.
    const int child = (grid.CurrentRow() - 1) * kColumns;
    QAccessibleEvent selection(&grid, QAccessible::Selection);
    selection.setChild(child);
    QAccessible::updateAccessibility(&selection);
    // A focus event sent while another control has the focus would draw a screen reader away from
    // that control.
    if (grid.hasFocus()) {
        QAccessibleEvent focus(&grid, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace vantimo
