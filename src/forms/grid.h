// The grid "tabulka": a view of the calculation's result sheet.
//
// Sheet row 0 is the grid's fixed row and is shown as the horizontal header,
// so it stays in view while the 24 pair rows scroll under it.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "calc/sheet.h"

namespace vantimo {

class SheetModel : public QAbstractTableModel {
public:
    SheetModel(const ResultSheet& sheet, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every cell may have changed; the selection and scroll position stay.
    void Refresh();

private:
    const ResultSheet& sheet_;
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

    void Refresh() { model_->Refresh(); }

private:
    SheetModel* model_;
};

}  // namespace vantimo
