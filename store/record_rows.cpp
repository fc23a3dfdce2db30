#include "store/record_rows.h"

#include "store/database.h"
#include "text/utf8_text.h"

#include <sqlite3.h>

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        double value)
{
    rows_.push_back({id, value, texts_.append(text_utf8, text_bytes)});
}

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        RecordRow::Stored stored, const QByteArray& shown)
{
    shown_values_.emplace(rows_.size(),
                          texts_.append(shown.constData(), static_cast<std::size_t>(shown.size())));
    rows_.push_back({id, 0.0, texts_.append(text_utf8, text_bytes), stored});
}

QString RecordRows::shown_value(std::size_t row) const
{
    const auto shown = shown_values_.find(row);
    if (shown == shown_values_.end())
        return {};
    const std::string_view utf8 = texts_.at(shown->second);
    return text_from_utf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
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
        const auto bytes = static_cast<std::size_t>(text.getBytes());
        switch (value.getType()) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            rows.append(id.getInt64(), utf8, bytes, value.getDouble());
            break;
        case SQLITE_TEXT: {
            const char* stored = value.getText();
            rows.append(id.getInt64(), utf8, bytes, RecordRow::Stored::text,
                        QByteArray(stored, value.getBytes()));
            break;
        }
        case SQLITE_BLOB: {
            const QByteArray blob(static_cast<const char*>(value.getBlob()), value.getBytes());
            rows.append(id.getInt64(), utf8, bytes, RecordRow::Stored::blob,
                        "x'" + blob.toHex() + "'");
            break;
        }
        default:
            rows.append(id.getInt64(), utf8, bytes, RecordRow::Stored::null, {});
            break;
        }
    } while (query.executeStep());
    return rows;
}
