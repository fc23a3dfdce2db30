#include "screens/record_table_model.h"

#include "screens/screens_tr.h"
#include "text/amount_text.h"
#include "text/shown_text.h"
#include "widgets/text_widths.h"

#include <algorithm>

namespace {

// The number and the real are numbers; the middle column is text.
constexpr int text_column = 1;

} // namespace

RecordTableModel::RecordTableModel(QStringList headings, QObject* parent)
    : ReadOnlyTableModel(std::move(headings), text_column, parent)
{
}

void RecordTableModel::replace_rows(RecordRows rows, std::vector<bool> replaced)
{
    beginResetModel();
    rows_ = std::move(rows);
    replaced_ = std::move(replaced);
    endResetModel();
}

QString RecordTableModel::cell_text(std::size_t row, int column) const
{
    switch (column) {
    case 0:
        return QString::number(rows_[row].id);
    case 1:
        // Stored text is shown, never obeyed: no line break or control in it acts.
        return with_visible_controls(rows_.text(row));
    default: {
        // A value another program stored as text, NULL or a BLOB is shown as it is.
        const QString value = rows_[row].stored == RecordRow::Stored::number
                                  ? format_real(rows_[row].value)
                                  : with_visible_controls(rows_.shown_value(row));
        if (row >= replaced_.size() || !replaced_[row])
            return value;
        //: An item replaced by a newer one of the same name: %1 its name.
        return screens::Tr::tr("%1 (replaced)").arg(value);
    }
    }
}

std::optional<std::vector<int>> RecordTableModel::widest_rows(int column,
                                                              const TextWidths& widths) const
{
    if (column == text_column)
        return std::nullopt;
    // A view shows at most as many rows as an int counts.
    const auto shown_rows = static_cast<std::size_t>(rowCount());
    std::vector<int> rows;
    if (shown_rows == 0)
        return rows;
    // Each row shown, with its number.
    const auto each_shown = [this, shown_rows](auto visit) {
        int row = 0;
        rows_.each([&](const RecordRow& each) {
            if (static_cast<std::size_t>(row) < shown_rows)
                visit(row, each);
            ++row;
        });
    };
    if (column == 0) {
        if (widths.digits_alike()) {
            // The widest has the most digits and, of as many, the sign.
            std::pair<std::int64_t, int> least{rows_[0].id, 0};
            std::pair<std::int64_t, int> most = least;
            each_shown([&](int row, const RecordRow& each) {
                least = std::min(least, {each.id, row});
                most = std::max(most, {each.id, row});
            });
            return std::vector<int>{least.second, most.second};
        }
        WidestRows numbers;
        each_shown(
            [&](int row, const RecordRow& each) { numbers.offer(row, widths.of_number(each.id)); });
        numbers.add_to(rows);
        return rows;
    }
    // Numbers, and values stored as something else, each as shown and as replaced: within a kind
    // the rows differ only in the value.
    std::array<WidestRows, 4> kinds;
    each_shown([&](int row, const RecordRow& each) {
        const bool is_replaced = static_cast<std::size_t>(row) < replaced_.size() && replaced_[row];
        if (each.stored == RecordRow::Stored::number) {
            kinds[is_replaced].offer(row, widths.of_real(each.value));
        } else {
            kinds[2 + is_replaced].offer(row, widths.of(cell_text(row, column)));
        }
    });
    for (const WidestRows& kind : kinds)
        kind.add_to(rows);
    return rows;
}
