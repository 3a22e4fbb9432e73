// The result sheet as an item model: the one source of every text of a
// grid cell, answered by role. The pair rows are the model's rows from 0;
// the sheet's row 0 is the horizontal header.
#pragma once

#include <functional>
#include <vector>

#include <QAbstractTableModel>
#include <QFontMetrics>

#include "calc/circuitparts.h"
#include "calc/sheet.h"
#include "common/reporttext.h"

namespace vantimo {

class SheetModel : public QAbstractTableModel {
public:
    // The text a cell too narrow for its display text shows, elided in the
    // middle: the scientific text of an R1, whose first digit and exponent
    // then both stay in view, or else the display text itself. No value
    // where the display text fits.
    static constexpr int NarrowTextRole = Qt::UserRole;

    SheetModel(const ResultSheet& sheet, QObject* parent);

    // Where a pair row's circuit numbers are (row as the sheet counts
    // them; nullptr for a row filled without the circuit's settings): such a
    // row shows its parts in ohms and Uout with the current, and its tooltip
    // the divider current and the bands over every corner (circuittext.h).
    using CircuitSource = std::function<const CircuitRow*(int row)>;
    void SetCircuitSource(CircuitSource source) { circuit_ = std::move(source); }

    // The font the cells are drawn in and the width a text has in a cell:
    // whether a text fits, for the tooltip and the narrow text.
    void SetTextRoom(const QFont& font, int width);

    // Reads every row's texts anew. Whether the rows changed in number: the
    // model was then reset.
    bool Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // A cell's name for assistive technology is its display text and its
    // description is what its tooltip shows (the whole text of a cell too
    // narrow for it, then the row's tolerance bands), both with their
    // numbers as AccessibleNumberText.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The fixed row's texts stand indented by leading spaces; assistive
    // technology gets them without.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void ReadTexts();
    bool Fits(const QString& text) const;
    // Of a pair row's cell, row as the sheet counts them; spoken: for
    // assistive technology.
    QString ToolTip(int row, const QString& text, bool spoken) const;

    const CircuitRow* Circuit(int row) const { return circuit_ ? circuit_(row) : nullptr; }

    const ResultSheet& sheet_;
    CircuitSource circuit_;
    std::vector<RowTexts> texts_;  // the sheet's rows, the header first
    QFontMetrics metrics_{QFont()};
    int room_ = 0;
};

}  // namespace vantimo
