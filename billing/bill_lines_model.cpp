#include "billing/bill_lines_model.h"

#include "billing/amount_text.h"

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

QVariant BillLinesModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
}

QVariant BillLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const std::array<QString, 4> headings{QStringLiteral("Name"), QStringLiteral("Price"),
                                                 QStringLiteral("Qty"), QStringLiteral("Subtotal")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3)
        return {};
    return headings[static_cast<std::size_t>(section)];
}
