/*
 * Answers a view's calls for the table's shape, headings and alignment from the two values set at
 * construction, and asks the subclass for the row count and cell texts at each call, so no row is
 * kept here.
 */
#include "widgets/read_only_table_model.h"

#include "widgets/model_rows.h"

namespace {

// Numbers stand right-aligned, as on an accounting screen, and texts read from the left.
QVariant cell_alignment(bool is_number)
{
    const Qt::Alignment alignment = (is_number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    return QVariant::fromValue(alignment.toInt());
}

} // namespace

ReadOnlyTableModel::ReadOnlyTableModel(QStringList headings, int text_column, QObject* parent)
    : QAbstractTableModel(parent)
    , headings_(std::move(headings))
    , text_column_(text_column)
{
}

int ReadOnlyTableModel::rowCount(const QModelIndex& parent) const
{
    return view_row_count(parent, row_count());
}

int ReadOnlyTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ReadOnlyTableModel::data(const QModelIndex& index, int role) const
{
    // Past this check the row lies below rowCount and the column below columnCount, so the cast to
    // size_t never meets a -1.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // With text_column_ at 0, column 0 reads from the left and columns 1 onwards stand right.
    if (role == Qt::TextAlignmentRole)
        return cell_alignment(index.column() != text_column_);
    if (role != Qt::DisplayRole)
        return {};
    return cell_text(static_cast<std::size_t>(index.row()), index.column());
}

QVariant ReadOnlyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return cell_alignment(section != text_column_);
    if (role != Qt::DisplayRole)
        return {};
    return headings_.at(section);
}

// No value sends RowTable back to Qt's own measuring; an empty vector would count as measured, at
// width 0.
std::optional<std::vector<int>> ReadOnlyTableModel::widest_rows(int /*column*/,
                                                                const TextWidths& /*widths*/) const
{
    return std::nullopt;
}
