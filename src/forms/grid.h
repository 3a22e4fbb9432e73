// The grid "tabulka": a view of the calculation's result sheet.
//
// Sheet row 0 is the grid's fixed row and is shown as the horizontal header,
// so it stays in view while the 24 pair rows scroll under it.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "calc/sheet.h"
#include "common/reporttext.h"

class QAction;
class QMenu;

namespace vantimo {

class SheetModel : public QAbstractTableModel {
public:
    SheetModel(const ResultSheet& sheet, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // An R1 cell's scientific text (R1ScientificText), which the cell draws
    // when its text does not fit.
    static constexpr int kScientificRole = Qt::UserRole;

    // The display role is a cell's full text; the tooltip role of a pair
    // row's cells is its tolerance band.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every cell may have changed; the selection and scroll position stay.
    // The texts are read here, all at once, and kept until the next refresh.
    void Refresh();

    bool IsWritten(int row) const { return row >= 0 && row < rowCount() && sheet_.Pair(row + 1) != nullptr; }
    bool HasPairs() const;

private:
    const ResultSheet& sheet_;
    SheetTexts texts_;
};

class StringGrid : public QTableView {
public:
    // Cells are 64 x 18 pixels inside the one-pixel lines between them.
    static constexpr int kCellWidth = 64;
    static constexpr int kCellHeight = 18;
    static constexpr int kLineWidth = 1;
    // Texts stand this far in from a cell's left and top edges.
    static constexpr int kTextInset = 2;

    StringGrid(const ResultSheet& sheet, QWidget* parent);

    void Refresh();

    // A pair cell's text as the cell draws it: whole when it fits, otherwise
    // the scientific text of the R1 elided in the middle, so that its first
    // digit and its exponent both stay in view.
    QString ShownText(const QModelIndex& index) const;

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
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void UpdateActions();

    SheetModel* model_;
    QAction* copyRow_;
    QAction* copyTable_;
};

}  // namespace vantimo
