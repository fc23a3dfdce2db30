#pragma once

#include "store/stored_rows.h"

// One stored column read whole, such as every item name.
class TextRows : public StoredRows<TextBlocks::Place> {
public:
    void append(const char* utf8, std::size_t bytes) { add(keep(utf8, bytes)); }

    // The row's stored bytes, as SQLite gave them.
    std::string_view bytes(std::size_t row) const { return bytes_at((*this)[row]); }
    QString text(std::size_t row) const { return text_at((*this)[row]); }
};
