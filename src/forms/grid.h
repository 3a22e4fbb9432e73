// The grid "tabulka": a view of the calculation's result sheet.
//
// Sheet row 0 is the grid's fixed row, drawn above the scrolled area, so it
// stays in view while the 24 pair rows scroll under it. The grid is a fixed
// 4 x 25 sheet of texts with one selected row; it draws and drives itself
// instead of being an item view over a model, which costs the window a few
// milliseconds of its start-up for nothing it shows.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include "calc/sheet.h"
#include "common/reporttext.h"

class QAction;
class QMenu;

namespace vantimo {

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Cells are 64 x 18 pixels inside the one-pixel lines between them.
    static constexpr int kCellWidth = 64;
    static constexpr int kCellHeight = 18;
    static constexpr int kLineWidth = 1;
    static constexpr int kColumnPitch = kCellWidth + kLineWidth;
    static constexpr int kRowPitch = kCellHeight + kLineWidth;
    // Texts stand this far in from a cell's left and top edges.
    static constexpr int kTextInset = 2;
    static constexpr int kColumns = ResultSheet::kColumns;
    // The pair rows, numbered 1 to kPairRows as the sheet numbers them.
    static constexpr int kPairRows = ResultSheet::kRows - 1;

    StringGrid(const ResultSheet& sheet, QWidget* parent);

    // Every cell may have changed; the selection and scroll position stay.
    // The texts are read here, all at once, and kept until the next refresh.
    void Refresh();

    // A cell's full text; row 0 is the fixed row.
    const QString& Text(int column, int row) const { return texts_.at(row).at(column); }
    // A pair cell's text as the cell draws it: whole when it fits, otherwise
    // the scientific text of the R1 elided in the middle, so that its first
    // digit and its exponent both stay in view.
    QString ShownText(int column, int row) const;
    // The whole text of an elided cell, then the row's tolerance band; empty
    // for a cell that needs no tip.
    QString ToolTipText(int column, int row) const;

    // The row the arrow keys move from, and whether it is also selected: a
    // Ctrl+click or a click beside the cells leaves no row selected.
    int CurrentRow() const { return current_; }
    int SelectedRow() const { return selected_ ? current_ : 0; }
    // Makes a pair row current and selected and scrolls it into view.
    void SelectRow(int row);
    void ClearSelection();

    // The first pair row in view, whole or in part.
    int FirstShownRow() const;
    // Where a pair cell is drawn, in the viewport's coordinates, in view or
    // not; and the pair row of a point of the viewport that lies on a cell or
    // its lines, 0 for none, with the cell's column.
    QRect CellRect(int column, int row) const;
    int CellAt(QPoint at, int* column) const;
    // Where the fixed row's cell is drawn, in the grid's coordinates.
    QRect FixedCellRect(int column) const;

    // Tab-separated full texts, one line for the selected row or for the
    // header and all 24 rows, for a spreadsheet to paste as four columns.
    // Empty when there is nothing to copy.
    QString SelectedRowText() const;
    QString TableText() const;

    // The context menu, also what Ctrl+C runs; the entries are disabled while
    // they would copy nothing.
    QAction* copyRowAction() const { return copyRow_; }
    QAction* copyTableAction() const { return copyTable_; }
    QMenu* NewContextMenu();

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool IsWritten(int row) const { return row >= 1 && row <= kPairRows && sheet_.Pair(row) != nullptr; }
    bool HasPairs() const;
    int RowAt(int y) const;
    int RowsInView() const;
    int Offset() const;
    void LayOut();
    void MakeCurrent(int row, bool select);
    void ScrollIntoView(int row);
    void UpdateActions();

    const ResultSheet& sheet_;
    SheetTexts texts_;
    QWidget* fixedRow_;
    int current_ = 1;
    bool selected_ = true;
    QAction* copyRow_;
    QAction* copyTable_;
    // A row every so often while a drag holds the pointer above or below the view.
    static constexpr int kDragScrollMilliseconds = 50;
    QBasicTimer dragScroll_;
    int dragStep_ = 0;
};

}  // namespace vantimo
