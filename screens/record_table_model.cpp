#include "screens/record_table_model.h"

#include "screens/screens_tr.h"
#include "text/amount_text.h"
#include "text/shown_text.h"
#include "widgets/text_widths.h"

#include <algorithm>
#include <bit>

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

namespace {

// Whether a real is seen for the first time, remembered in an open-addressed table of its bits
// while fewer than `most` are distinct; past that, each is taken as new.
class FirstSeen {
public:
    explicit FirstSeen(std::size_t rows)
        : slots_(std::bit_ceil(2 * std::min(rows, most) + 2), empty)
    {
    }
    bool operator()(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        if (bits == empty || distinct_ == most)
            return true;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = (bits * 0x9E3779B97F4A7C15u) >> 40 & mask;;
             slot = (slot + 1) & mask) {
            if (slots_[slot] == bits)
                return false;
            if (slots_[slot] == empty) {
                slots_[slot] = bits;
                ++distinct_;
                return true;
            }
        }
    }

private:
    static constexpr std::size_t most = 65'536;
    // A NaN's bits: SQLite keeps no NaN, reading it back as NULL.
    static constexpr std::uint64_t empty = 0x7FF8'0000'0000'0000u;
    std::vector<std::uint64_t> slots_;
    std::size_t distinct_ = 0;
};

} // namespace

std::optional<std::vector<int>> RecordTableModel::widest_rows(int column,
                                                              const TextWidths& widths) const
{
    if (column == text_column)
        return std::nullopt;
    const int shown_rows = rowCount();
    std::vector<int> rows;
    if (column == 0) {
        WidestRows numbers;
        int row = 0;
        if (widths.digits_alike()) {
            // The widest has the most digits and, of as many, the sign.
            std::int64_t least = 0;
            std::int64_t most = 0;
            int least_row = -1;
            int most_row = -1;
            for (auto each = rows_.begin(); row < shown_rows; ++each, ++row) {
                if (least_row < 0 || each->id < least)
                    least = each->id, least_row = row;
                if (most_row < 0 || each->id > most)
                    most = each->id, most_row = row;
            }
            if (shown_rows > 0)
                rows = {least_row, most_row};
            return rows;
        }
        for (auto each = rows_.begin(); row < shown_rows; ++each, ++row)
            numbers.offer(row, widths.of_number(each->id));
        numbers.add_to(rows);
        return rows;
    }
    // Numbers, and values stored as something else, each as shown and as replaced: within a kind
    // the rows differ only in the value.
    std::array<WidestRows, 4> kinds;
    FirstSeen plain(rows_.size());
    FirstSeen replaced(rows_.size());
    RealTextRoom room;
    int row = 0;
    for (auto each = rows_.begin(); row < shown_rows; ++each, ++row) {
        const bool is_replaced = static_cast<std::size_t>(row) < replaced_.size() && replaced_[row];
        if (each->stored == RecordRow::Stored::number) {
            if ((is_replaced ? replaced : plain)(each->value))
                kinds[is_replaced].offer(row, widths.of_ascii(format_real(each->value, room)));
        } else {
            kinds[2 + is_replaced].offer(row, widths.of(cell_text(row, column)));
        }
    }
    for (const WidestRows& kind : kinds)
        kind.add_to(rows);
    return rows;
}
