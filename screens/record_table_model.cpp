#include "screens/record_table_model.h"

#include "text/amount_text.h"
#include "widgets/tables.h"

RecordTableModel::RecordTableModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent)
    , headings_(std::move(headings))
{
}

void RecordTableModel::replace_rows(RecordRows rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

namespace {

// The number and the real are numbers; the middle column is text.
bool is_number_column(int column)
{
    return column != 1;
}

} // namespace

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return cell_alignment(is_number_column(index.column()));
    if (role != Qt::DisplayRole)
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (index.column()) {
    case 0:
        return QString::number(rows_[row].id);
    case 1:
        return rows_.text(row);
    default:
        return format_real(rows_[row].value);
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return cell_alignment(is_number_column(section));
    if (role != Qt::DisplayRole)
        return {};
    return headings_.at(section);
}
