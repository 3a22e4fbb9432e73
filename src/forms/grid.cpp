#include "forms/grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOption>
#include <QStyledItemDelegate>

namespace vantimo {
namespace {

constexpr int kPairRows = ResultSheet::kRows - 1;
constexpr int kColumnPitch = StringGrid::kCellWidth + StringGrid::kLineWidth;
constexpr int kRowPitch = StringGrid::kCellHeight + StringGrid::kLineWidth;

void DrawCellText(QPainter* painter, const QRect& cell, const QString& text)
{
    painter->save();
    painter->setClipRect(cell);
    const QRect area = cell.adjusted(StringGrid::kTextInset, StringGrid::kTextInset, 0, 0);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

QColor GridLineColor(const QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    return QColor::fromRgba(
        static_cast<QRgb>(widget->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
}

// The fixed row: flat, in the button-face colour, with the grid's lines.
class FixedRow : public QHeaderView {
public:
    explicit FixedRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    // Every section has the fixed pitch: measuring the texts would load a
    // bold face that is never drawn.
    QSize sizeHint() const override { return {count() * kColumnPitch, kRowPitch}; }

protected:
    QSize sectionSizeFromContents(int) const override { return {kColumnPitch, kRowPitch}; }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const QRect cell = rect.adjusted(0, 0, -StringGrid::kLineWidth, -StringGrid::kLineWidth);
        painter->fillRect(cell, palette().color(QPalette::Button));
        painter->setPen(GridLineColor(parentWidget()));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(palette().color(QPalette::ButtonText));
        DrawCellText(painter, cell, model()->headerData(logicalIndex, orientation()).toString());
    }
};

// A pair cell: the window colour, or the highlight of the selected row
// whether or not the grid has the focus.
class PairCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        const auto paper = selected ? QPalette::Highlight : QPalette::Base;
        const auto ink = selected ? QPalette::HighlightedText : QPalette::Text;
        painter->fillRect(option.rect, palette.color(QPalette::Active, paper));
        painter->setPen(palette.color(QPalette::Active, ink));
        DrawCellText(painter, option.rect, index.data().toString());
    }
};

void FixSections(QHeaderView* header, int pitch)
{
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(pitch);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
}

}  // namespace

SheetModel::SheetModel(const ResultSheet& sheet, QObject* parent)
    : QAbstractTableModel(parent), sheet_(sheet)
{
}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kPairRows; }

int SheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ResultSheet::kColumns;
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return QString::fromStdString(sheet_.Text(index.column(), index.row() + 1));
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return QString::fromStdString(sheet_.Text(section, 0));
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SheetModel::Refresh()
{
    emit headerDataChanged(Qt::Horizontal, 0, ResultSheet::kColumns - 1);
    emit dataChanged(index(0, 0), index(kPairRows - 1, ResultSheet::kColumns - 1), {Qt::DisplayRole});
}

StringGrid::StringGrid(const ResultSheet& sheet, QWidget* parent)
    : QTableView(parent), model_(new SheetModel(sheet, this))
{
    setHorizontalHeader(new FixedRow(this));
    verticalHeader()->hide();  // before the model: sizing it would load a bold face
    setModel(model_);
    setItemDelegate(new PairCell(this));
    FixSections(horizontalHeader(), kColumnPitch);
    FixSections(verticalHeader(), kRowPitch);
    setCornerButtonEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The first pair row starts out current and highlighted, so that the
    // grid shows from the start where the arrow keys move from.
    selectionModel()->setCurrentIndex(model_->index(0, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace vantimo
