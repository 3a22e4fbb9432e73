// The grid "tabulka": Qt's table view over the result sheet's model
// (SheetModel), which answers every text of a cell by its role; the cells'
// delegate paints what the model gives, and Qt's view shows the tooltips from
// it. The view itself keeps the behaviour: keys, drag, context menu, focus
// frame and copying.
//
// Sheet row 0 is the grid's fixed row and is shown as the horizontal header,
// so it stays in view while the pair rows (24 of E24, N of a series of N)
// scroll under it. Whole rows are
// selected, one at a time; the current cell is the one the keys move from
// and the one assistive technology is told has the focus.
#pragma once

#include <functional>

#include <QBasicTimer>
#include <QTableView>

#include "calc/circuitparts.h"
#include "calc/series.h"
#include "calc/sheet.h"

class QAction;
class QActionGroup;
class QFontMetrics;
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

    // Pair rows are numbered here from 1, as the sheet numbers them (the
    // model's rows from 0). The row the arrow keys move from, and whether it
    // is also selected (0: none): a Ctrl+click or a click beside the cells
    // leaves no row selected.
    int CurrentRow() const;
    int SelectedRow() const;
    // Makes a pair row current and selected and scrolls it into view.
    void SelectRow(int row);

    // Where a pair cell is drawn, in the viewport's coordinates, in view or
    // not; and where the fixed row's cell is drawn, in the grid's.
    QRect CellRect(int column, int row) const;
    QRect FixedCellRect(int column) const;

    // The context menu: the actions "copyRow", also what Ctrl+C runs, and
    // "copyTable", disabled while they would copy nothing; then the series,
    // one checkable entry each ("Rad E3" ... "Rad E192"): choosing one emits
    // SeriesChosen, and ShowSeries checks the one in use (none until told).
    // Last "circuitParameters" ("Parametre obvodu…"), which emits
    // CircuitParametersChosen.
    QAction* seriesAction(Series series) const;
    void ShowSeries(Series series);

    // As SheetModel::SetCircuitSource.
    void SetCircuitSource(std::function<const CircuitRow*(int row)> source);

signals:
    void SeriesChosen(vantimo::Series series);
    void CircuitParametersChosen();

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int PairRows() const { return sheet_.RowCount() - 1; }
    bool IsWritten(int row) const { return row >= 1 && row <= PairRows() && sheet_.Pair(row) != nullptr; }
    // Tab-separated full texts, one line for a row, for the selected row
    // (empty while none is written and selected) or for the header and all
    // the pair rows, for a spreadsheet to paste as four columns.
    QString RowLine(int row) const;
    QString SelectedRowText() const;
    QString TableText() const;
    void UpdateActions();
    QMenu* NewContextMenu();
    // The current cell's tooltip, for the keyboard: Shift+F1. A tip goes
    // when the current cell moves, or on Escape, as it would tell of
    // another cell's row.
    void ShowCurrentToolTip();

    const ResultSheet& sheet_;
    SheetModel* model_;
    QAction* copyRow_;
    QAction* copyTable_;
    QActionGroup* series_;
    QAction* circuitParameters_;
    // A row every so often while a drag holds the pointer above or below the view.
    static constexpr int kDragScrollMilliseconds = 50;
    QBasicTimer dragScroll_;
    int dragStep_ = 0;
};

// What a pair cell draws of its model index, in the grid's font: the display
// text where it fits, else the narrow text elided in the middle.
QString ShownText(const QModelIndex& index, const QFontMetrics& metrics);

}  // namespace vantimo
