#pragma once

#include "store/bill_line.h"
#include "widgets/read_only_table_model.h"

// The bill being composed, and the rows of the bill table that show it: name, unit price and
// subtotal with two decimals, quantity.
class BillLinesModel : public ReadOnlyTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BillLinesModel)

public:
    explicit BillLinesModel(QObject* parent);

    const BillLines& lines() const { return lines_; }
    void append_line(const BillLine& line);
    void clear();

protected:
    std::size_t row_count() const override { return lines_.size(); }
    QString cell_text(std::size_t row, int column) const override;

private:
    BillLines lines_;
};
