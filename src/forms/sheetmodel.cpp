/*
 * Answers a Qt view's questions about the result sheet from a copy of its texts. ReadTexts fills
 * texts_ with one entry per sheet row, the header first, and data and headerData read display
 * texts from there, while tooltips and narrow texts are worked out on request from the sheet's
 * pairs, the circuit source and the font metrics. A change in the sheet or in the circuit's
 * numbers therefore reaches the cells only through Refresh, and a change of font or width through
 * SetTextRoom. The model's row r is the sheet's row r + 1 throughout.
 */
#include "forms/sheetmodel.h"

#include <QCoreApplication>
#include <QStringList>

#include "calc/tolerance.h"
#include "common/circuittext.h"

namespace vantimo {
namespace {

// The screen keeps the calculation's ASCII; assistive technology (spoken) is
// given every number as AccessibleNumberText.
QString BandText(const PairRow& pair, bool spoken)
{
    const auto number = [spoken](std::string_view utf8) {
        const QString text = FromUtf8(utf8);
        return spoken ? AccessibleNumberText(text) : text;
    };
    QStringList lines;
    for (const double percent : BandPercents(pair.series)) {
        // PairBand takes the tolerance as a fraction: 5 % goes in as 0.05, while the text below
        // shows the per cent itself.
        const ToleranceBand band = PairBand(pair, percent / 100);
        // The five texts go into one arg call, which replaces all the markers in a single pass, so
        // nothing inside an inserted text can be taken for a marker. The context is written out
        // because a free function has no tr() of the class.
        lines << QCoreApplication::translate("vantimo::SheetModel",
                                             "Odpory ±%1 %: Uout %2 … %3 V (%4 … %5 %)")
                     .arg(number(TolerancePercentText(percent, pair.separator)),
                          number(BandVoltText(band.uout.low, pair.separator)),
                          number(BandVoltText(band.uout.high, pair.separator)),
                          number(BandPercentText(band.error.low, pair.separator)),
                          number(BandPercentText(band.error.high, pair.separator)));
    }
    return lines.join(u'\n');
}

}  // namespace

SheetModel::SheetModel(const ResultSheet& sheet, QObject* parent) : QAbstractTableModel(parent), sheet_(sheet)
{
    ReadTexts();
}

void SheetModel::SetTextRoom(const QFont& font, int width)
{
    metrics_ = QFontMetrics(font);
    room_ = width;
    // Only these three roles depend on whether a text fits; the display texts stay as they are, so
    // they are not announced.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, NarrowTextRole});
}

bool SheetModel::Refresh()
{
    // texts_ still holds the rows of the last reading here, and both counts include the header. A
    // changed number resets the model, which makes the view drop its selection and current cell;
    // the result tells the caller so.
    if (static_cast<int>(texts_.size()) != sheet_.RowCount()) {
        beginResetModel();
        ReadTexts();
        endResetModel();
        return true;
    }
    ReadTexts();
    // dataChanged covers cells only, so the header's texts need a signal of their own.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // The whole range in one signal: Qt's view then also tells assistive
    // technology that the table's contents changed.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return false;
}

void SheetModel::ReadTexts()
{
    texts_.clear();
    for (int row = 0; row < sheet_.RowCount(); ++row) {
        // Row 0 is the header and has no pair, so the circuit source is not asked for it. For the
        // other rows, circuit numbers imply a pair, which is dereferenced unchecked.
        const CircuitRow* circuit = row == 0 ? nullptr : Circuit(row);
        texts_.push_back(circuit ? CircuitCellTexts(*sheet_.Pair(row), *circuit) : RowTextsOf(sheet_, row));
    }
}

int SheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(texts_.size()) - 1;
}

int SheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ResultSheet::kColumns;
}

// Qt gives back a text that fits unchanged.
bool SheetModel::Fits(const QString& text) const
{
    return metrics_.elidedText(text, Qt::ElideMiddle, room_) == text;
}

QString SheetModel::ToolTip(int row, const QString& text, bool spoken) const
{
    QStringList lines;
    if (!Fits(text))
        lines << (spoken ? AccessibleNumberText(text) : text);
    // A row without a pair adds nothing, so a text that fits there gives an empty tooltip.
    if (const PairRow* pair = sheet_.Pair(row)) {
        if (const CircuitRow* circuit = Circuit(row))
            lines << CircuitDetailLines(*pair, *circuit, spoken);
        else
            lines << BandText(*pair, spoken);
    }
    return lines.join(u'\n');
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const QString& text = texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole: return text;
    case Qt::AccessibleTextRole: return AccessibleNumberText(text);
    case Qt::ToolTipRole: return ToolTip(row, text, false);
    case Qt::AccessibleDescriptionRole: return ToolTip(row, text, true);
    case NarrowTextRole: {
        if (Fits(text))
            return {};
        // Only column 0 has a scientific form; other columns, and rows without a pair, fall back
        // to the display text and leave the eliding to the drawing.
        const PairRow* pair = index.column() == 0 ? sheet_.Pair(row) : nullptr;
        if (!pair)
            return text;
        // With the circuit's settings the cell shows R1 in ohms, so the exponent must come from
        // the circuit's decade and not from the pair's.
        const CircuitRow* circuit = Circuit(row);
        return FromUtf8(
            R1ScientificText(pair->r1Entry, circuit ? circuit->r1Decade : pair->decade, pair->separator));
    }
    default: return {};
    }
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const QString& text = texts_.front()[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::AccessibleTextRole)
        return text.trimmed();
    return {};
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace vantimo
