#pragma once

#include "store/bill_line.h"

#include <QAbstractTableModel>

#include <array>
#include <vector>

// The rows of the bill table: name, unit price and subtotal with two decimals, quantity.
// Rows are formatted once, when their line is added.
class BillLinesModel : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BillLinesModel)

public:
    explicit BillLinesModel(QObject* parent);

    void append_line(const BillLine& line);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::array<QString, 4>> rows_;
};
