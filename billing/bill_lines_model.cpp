#include "billing/bill_lines_model.h"

#include "billing/billing_tr.h"
#include "text/amount_text.h"
#include "text/shown_text.h"

BillLinesModel::BillLinesModel(QObject* parent)
    : ReadOnlyTableModel(
          {
              //: A column of the bill: the item's name.
              billing::Tr::tr("Name"),
              //: A column of the bill: the price of one.
              billing::Tr::tr("Price"),
              //: A column of the bill: how many; short, the column is narrow.
              billing::Tr::tr("Qty"),
              //: A column of the bill: price times quantity.
              billing::Tr::tr("Subtotal"),
          },
          0, parent)
{
}

void BillLinesModel::append_line(const BillLine& line)
{
    const int row = rowCount();
    // First and last are inclusive: with two lines held, both are 2.
    beginInsertRows({}, row, row);
    lines_.push_back(line);
    endInsertRows();
}

void BillLinesModel::clear()
{
    beginResetModel();
    lines_.clear();
    endResetModel();
}

QString BillLinesModel::cell_text(std::size_t row, int column) const
{
    // `row` is not checked here, so it must be below lines_.size().
    const BillLine& line = lines_[row];
    switch (column) {
    case 0:
        // A name from the file is shown, never obeyed: no line break or control in it acts.
        return with_visible_controls(line.name);
    case 1:
        return format_amount(line.price);
    case 2:
        return QString::number(line.qty);
    default:
        return format_amount(line.subtotal);
    }
}
