#include "forms/sheetmodel.h"

#include <QCoreApplication>
#include <QStringList>

#include "calc/tolerance.h"

namespace vantimo {
namespace {

QString BandText(const PairRow& pair)
{
    QStringList lines;
    for (const double percent : BandPercents(pair.series)) {
        const ToleranceBand band = PairBand(pair, percent / 100);
        lines << QCoreApplication::translate("vantimo::SheetModel",
                                             "Odpory ±%1 %: Uout %2 … %3 V (%4 … %5 %)")
                     .arg(FromUtf8(TolerancePercentText(percent, pair.separator)),
                          FromUtf8(BandVoltText(band.uout.low, pair.separator)),
                          FromUtf8(BandVoltText(band.uout.high, pair.separator)),
                          FromUtf8(BandPercentText(band.error.low, pair.separator)),
                          FromUtf8(BandPercentText(band.error.high, pair.separator)));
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
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, NarrowTextRole});
}

bool SheetModel::Refresh()
{
    if (static_cast<int>(texts_.size()) != sheet_.RowCount()) {
        beginResetModel();
        ReadTexts();
        endResetModel();
        return true;
    }
    ReadTexts();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // The whole range in one signal: Qt's view then also tells assistive
    // technology that the table's contents changed.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return false;
}

void SheetModel::ReadTexts()
{
    texts_.clear();
    for (int row = 0; row < sheet_.RowCount(); ++row)
        texts_.push_back(RowTextsOf(sheet_, row));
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

QString SheetModel::ToolTip(int row, const QString& text) const
{
    QStringList lines;
    if (!Fits(text))
        lines << text;
    if (const PairRow* pair = sheet_.Pair(row))
        lines << BandText(*pair);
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
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: return ToolTip(row, text);
    case NarrowTextRole: {
        if (Fits(text))
            return {};
        const PairRow* pair = index.column() == 0 ? sheet_.Pair(row) : nullptr;
        return pair ? FromUtf8(R1ScientificText(pair->r1Entry, pair->decade, pair->separator)) : text;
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
