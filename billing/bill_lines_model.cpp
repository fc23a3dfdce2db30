#include "billing/bill_lines_model.h"

#include "text/amount_text.h"
#include "widgets/tables.h"

BillLinesModel::BillLinesModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void BillLinesModel::append_line(const BillLine& line)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    rows_.push_back({line.name, format_amount(line.price), QString::number(line.qty),
                     format_amount(line.subtotal)});
    endInsertRows();
}

void BillLinesModel::clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int BillLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BillLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

namespace {

// Price, quantity and subtotal are numbers; the name is text.
bool is_number_column(int column)
{
    return column != 0;
}

} // namespace

QVariant BillLinesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return cell_alignment(is_number_column(index.column()));
    if (role != Qt::DisplayRole)
        return {};
    return rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
}

QVariant BillLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const std::array<QString, 4> headings{QStringLiteral("Name"), QStringLiteral("Price"),
                                                 QStringLiteral("Qty"), QStringLiteral("Subtotal")};
    if (orientation != Qt::Horizontal || section < 0 || section > 3)
        return {};
    if (role == Qt::TextAlignmentRole)
        return cell_alignment(is_number_column(section));
    if (role != Qt::DisplayRole)
        return {};
    return headings[static_cast<std::size_t>(section)];
}
