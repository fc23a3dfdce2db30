#pragma once

#include "store/record_rows.h"
#include "widgets/read_only_table_model.h"

// A table of stored records (items, bills): the number, the text and the stored real shown
// unformatted. The whole content is replaced in one reset, which keeps a million rows fast.
class RecordTableModel : public ReadOnlyTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordTableModel)

public:
    RecordTableModel(QStringList headings, QObject* parent);

    void replace_rows(RecordRows rows);
    void clear() { replace_rows({}); }
    const RecordRows& rows() const { return rows_; }

protected:
    std::size_t row_count() const override { return rows_.size(); }
    QString cell_text(std::size_t row, int column) const override;

private:
    RecordRows rows_;
};
