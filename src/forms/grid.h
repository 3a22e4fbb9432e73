// The grid "tabulka": Qt's table view over a model of the calculation's
// result sheet.
//
// Sheet row 0 is the grid's fixed row and is shown as the horizontal header,
// so it stays in view while the pair rows (24 of E24, N of a series of N)
// scroll under it. Whole rows are
// selected, one at a time; the current cell is the one the keys move from
// and the one assistive technology is told has the focus.
#pragma once

#include <QBasicTimer>
#include <QTableView>

#include "calc/series.h"
#include "calc/sheet.h"

class QAction;
class QActionGroup;
class QMenu;

namespace vantimo {

class SheetModel;

class StringGrid : public QTableView {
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

    StringGrid(const ResultSheet& sheet, QWidget* parent);

    // Every cell may have changed; the selection and scroll position stay,
    // unless the sheet has another number of rows (another series): then the
    // first row is selected and in view, as at the start. The texts are read
    // here, all at once, and kept until the next refresh.
    void Refresh();

    // The pair rows, numbered 1 to PairRows() as the sheet numbers them.
    int PairRows() const { return sheet_.RowCount() - 1; }
    // A cell's full text; row 0 is the fixed row.
    const QString& Text(int column, int row) const;
    // A pair cell's text as the cell draws it: whole when it fits, otherwise
    // the scientific text of the R1 elided in the middle, so that its first
    // digit and its exponent both stay in view.
    QString ShownText(int column, int row) const;
    // The whole text of an elided cell, then the row's tolerance band; empty
    // for a cell that needs no tip. A pair cell's accessible description too.
    QString ToolTipText(int column, int row) const;

    // The row the arrow keys move from, and whether it is also selected: a
    // Ctrl+click or a click beside the cells leaves no row selected.
    int CurrentRow() const;
    int SelectedRow() const;
    // Makes a pair row current and selected and scrolls it into view.
    void SelectRow(int row);
    void ClearSelection();

    // Where a pair cell is drawn, in the viewport's coordinates, in view or
    // not; and where the fixed row's cell is drawn, in the grid's.
    QRect CellRect(int column, int row) const;
    QRect FixedCellRect(int column) const;

    // Tab-separated full texts, one line for the selected row or for the
    // header and all the pair rows, for a spreadsheet to paste as four columns.
    // Empty when there is nothing to copy.
    QString SelectedRowText() const;
    QString TableText() const;

    // The context menu, also what Ctrl+C runs; the entries are disabled while
    // they would copy nothing.
    QAction* copyRowAction() const { return copyRow_; }
    QAction* copyTableAction() const { return copyTable_; }
    // The series, one checkable entry each ("Rad E3" ... "Rad E192") after
    // the copying entries; choosing one emits SeriesChosen, and ShowSeries
    // checks the one in use.
    QAction* seriesAction(Series series) const;
    void ShowSeries(Series series);
    QMenu* NewContextMenu();

    // Shows the current cell's tooltip, for the keyboard; also Shift+F1.
    void ShowCurrentToolTip();

signals:
    void SeriesChosen(vantimo::Series series);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool IsWritten(int row) const { return row >= 1 && row <= PairRows() && sheet_.Pair(row) != nullptr; }
    bool HasPairs() const;
    void UpdateActions();

    const ResultSheet& sheet_;
    SheetModel* model_;
    QAction* copyRow_;
    QAction* copyTable_;
    QActionGroup* series_;
    // A row every so often while a drag holds the pointer above or below the view.
    static constexpr int kDragScrollMilliseconds = 50;
    QBasicTimer dragScroll_;
    int dragStep_ = 0;
};

}  // namespace vantimo
