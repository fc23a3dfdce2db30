#include "billing/bill_lines_model.h"

#include "text/amount_text.h"
#include "text/shown_text.h"

BillLinesModel::BillLinesModel(QObject* parent)
    : ReadOnlyTableModel({QStringLiteral("Name"), QStringLiteral("Price"), QStringLiteral("Qty"),
                          QStringLiteral("Subtotal")},
                         0, parent)
{
}

void BillLinesModel::append_line(const BillLine& line)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    // A name from the file is shown, never obeyed: no line break or control in it acts.
    rows_.push_back({with_visible_controls(line.name), format_amount(line.price),
                     QString::number(line.qty), format_amount(line.subtotal)});
    endInsertRows();
}

void BillLinesModel::clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QString BillLinesModel::cell_text(std::size_t row, int column) const
{
    return rows_[row][static_cast<std::size_t>(column)];
}
