#pragma once

#include "store/bill_line.h"
#include "widgets/read_only_table_model.h"

#include <array>
#include <vector>

// The rows of the bill table: name, unit price and subtotal with two decimals, quantity.
// Rows are formatted once, when their line is added.
class BillLinesModel : public ReadOnlyTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BillLinesModel)

public:
    explicit BillLinesModel(QObject* parent);

    void append_line(const BillLine& line);
    void clear();

protected:
    std::size_t row_count() const override { return rows_.size(); }
    QString cell_text(std::size_t row, int column) const override;

private:
    std::vector<std::array<QString, 4>> rows_;
};
