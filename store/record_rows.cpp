#include "store/record_rows.h"

#include "store/database.h"

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        double value)
{
    rows_.push_back({id, value, texts_.append(text_utf8, text_bytes)});
}

QString RecordRows::text(std::size_t row) const
{
    const std::string_view utf8 = texts_.at(rows_[row].text);
    return text_from_utf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

RecordRows load_record_rows(const char* select)
{
    auto db = open_db();
    SQLite::Statement query(db, select);
    RecordRows rows;
    if (!query.executeStep())
        return rows;
    // A column reads the current row whenever it is asked, so one set serves every row, without
    // copying the statement's shared handle three times a row.
    const SQLite::Column id = query.getColumn(0);
    const SQLite::Column text = query.getColumn(1);
    const SQLite::Column value = query.getColumn(2);
    do {
        const char* utf8 = text.getText();
        rows.append(id.getInt64(), utf8, static_cast<std::size_t>(text.getBytes()),
                    value.getDouble());
    } while (query.executeStep());
    return rows;
}
