#pragma once

#include "store/record_rows.h"
#include "widgets/read_only_table_model.h"

#include <vector>

// A table of stored records (items, bills): the number, the text and the stored real shown
// unformatted. The whole content is replaced in one reset, which keeps a million rows fast.
class RecordTableModel : public ReadOnlyTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordTableModel)

public:
    RecordTableModel(QStringList headings, QObject* parent);

    // `replaced` marks the rows that a later one has replaced, shown as such.
    void replace_rows(RecordRows rows, std::vector<bool> replaced = {});
    void clear() { replace_rows({}); }
    const RecordRows& rows() const { return rows_; }

    // Over every row; of the numbers, only the smallest and largest where the digits are alike.
    std::optional<std::vector<int>> widest_rows(int column,
                                                const TextWidths& widths) const override;

protected:
    std::size_t row_count() const override { return rows_.size(); }
    QString cell_text(std::size_t row, int column) const override;

private:
    RecordRows rows_;
    std::vector<bool> replaced_;
};
