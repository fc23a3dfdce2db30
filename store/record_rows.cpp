#include "store/record_rows.h"

#include "store/database.h"
#include "text/stored_values.h"

#include <optional>
#include <sqlite3.h>

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        double value)
{
    add({id, value, keep(text_utf8, text_bytes)});
}

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        RecordRow::Stored stored, const QByteArray& shown)
{
    shown_values_.emplace(size(), keep(shown.constData(), static_cast<std::size_t>(shown.size())));
    // A text that is a number whole, white space around it aside, adds up as SQLite adds it.
    const std::optional<double> value =
        stored == RecordRow::Stored::text
            ? amount_in_text(
                  std::string_view(shown.constData(), static_cast<std::size_t>(shown.size())))
            : std::nullopt;
    add({id, value.value_or(0.0), keep(text_utf8, text_bytes), stored, value.has_value()});
}

QString RecordRows::shown_value(std::size_t row) const
{
    const auto shown = shown_values_.find(row);
    if (shown == shown_values_.end())
        return {};
    return text_at(shown->second);
}

RecordRows load_record_rows(const ShopFile& shop, const char* select)
{
    auto db = open_db(shop);
    SQLite::Statement query(db, select);
    RecordRows rows;
    read_rows<3>(query, [&rows](const SQLite::Column& id, const SQLite::Column& text,
                                const SQLite::Column& value) {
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
    });
    return rows;
}
