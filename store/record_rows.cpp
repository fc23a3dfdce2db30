#include "store/record_rows.h"

#include "store/database.h"

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        double value)
{
    rows_.push_back({id, value, texts_.size(), static_cast<std::uint32_t>(text_bytes)});
    texts_.append(text_utf8, text_bytes);
}

QString RecordRows::text(std::size_t row) const
{
    const RecordRow& record = rows_[row];
    return text_from_utf8(texts_.data() + record.text_offset, record.text_bytes);
}

RecordRows load_record_rows(const char* select)
{
    auto db = open_db();
    SQLite::Statement query(db, select);
    RecordRows rows;
    while (query.executeStep()) {
        const auto text = query.getColumn(1);
        const char* utf8 = text.getText();
        rows.append(query.getColumn(0).getInt64(), utf8, static_cast<std::size_t>(text.getBytes()),
                    query.getColumn(2).getDouble());
    }
    return rows;
}
