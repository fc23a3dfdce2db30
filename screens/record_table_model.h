#pragma once

#include "store/record_rows.h"

#include <QAbstractTableModel>
#include <QStringList>

// A read-only table of stored records (items, bills): the number, the text and the stored real
// shown unformatted. The whole content is replaced in one reset, which keeps a million rows fast.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordTableModel)

public:
    RecordTableModel(QStringList headings, QObject* parent);

    void replace_rows(RecordRows rows);
    void clear() { replace_rows({}); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headings_;
    RecordRows rows_;
};
