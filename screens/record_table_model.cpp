#include "screens/record_table_model.h"

#include "screens/screens_tr.h"
#include "text/amount_text.h"
#include "text/shown_text.h"

RecordTableModel::RecordTableModel(QStringList headings, QObject* parent)
    // The number and the real are numbers; the middle column is text.
    : ReadOnlyTableModel(std::move(headings), 1, parent)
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
