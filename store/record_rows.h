#pragma once

#include "store/shop_file.h"
#include "store/stored_rows.h"

#include <QByteArray>

#include <cstdint>
#include <unordered_map>

// A stored table read whole for display, such as every bill: a number, a text and a real per
// row.
struct RecordRow {
    // How the real was stored. Another program may have stored text, NULL or a BLOB, which are
    // shown as they are and not as a number they are not.
    enum class Stored : std::uint8_t { number, text, null, blob };

    std::int64_t id = 0;
    double value = 0.0; // also of a text that is a number, as SQLite reads it
    TextBlocks::Place text;
    Stored stored = Stored::number;
    bool is_number = true; // the real, or its text, is a number
};

class RecordRows : public StoredRows<RecordRow> {
public:
    void append(std::int64_t id, const char* text_utf8, std::size_t text_bytes, double value);
    // A row whose real was stored as no number, shown as `shown`.
    void append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                RecordRow::Stored stored, const QByteArray& shown);
    // Takes `later`'s rows after these.
    void append(RecordRows&& later);

    QString text(std::size_t row) const { return text_at((*this)[row].text); }
    std::string_view bytes(std::size_t row) const { return bytes_at((*this)[row].text); }
    // What stands for a real stored as no number.
    QString shown_value(std::size_t row) const;

private:
    // Rare, so kept beside the rows rather than in each.
    std::unordered_map<std::size_t, TextBlocks::Place> shown_values_;
};

// Which records to read: `columns` of `table`, a number, a text and a real, in the order of the
// number `key`, from the newest where `newest_first`.
struct RecordsQuery {
    const char* columns;
    const char* table;
    const char* key;
    bool newest_first;
};

// Reads every record. A large table is read in two halves at once, each on a connection of its
// own, both of the file as it stood at the start.
RecordRows load_record_rows(const ShopFile& shop, const RecordsQuery& records);
