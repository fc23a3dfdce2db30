#pragma once

#include "store/text_blocks.h"
#include "text/unicode_text.h"

#include <QString>

#include <deque>
#include <string_view>

// Rows read whole from the database for display, their texts in shared blocks: a million rows
// cost their bytes and a dozen more each, where a QStringList would cost an allocation per text.
// The rows grow a block at a time, so millions of them are never copied into a larger array
// while they load.
template <typename Row> class StoredRows {
public:
    std::size_t size() const { return rows_.size(); }
    const Row& operator[](std::size_t row) const { return rows_[row]; }
    // The rows in order, and from the last to the first, quicker than by index.
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    auto rbegin() const { return rows_.rbegin(); }
    auto rend() const { return rows_.rend(); }
    // The bytes of a row's text.
    std::string_view bytes_at(TextBlocks::Place place) const { return texts_.at(place); }

protected:
    void add(const Row& row) { rows_.push_back(row); }
    TextBlocks::Place keep(const char* utf8, std::size_t bytes)
    {
        return texts_.append(utf8, bytes);
    }
    QString text_at(TextBlocks::Place place) const
    {
        const std::string_view utf8 = bytes_at(place);
        return text_from_utf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }

private:
    TextBlocks texts_;
    std::deque<Row> rows_;
};

// One stored column read whole, such as every item name.
class TextRows : public StoredRows<TextBlocks::Place> {
public:
    void append(const char* utf8, std::size_t bytes) { add(keep(utf8, bytes)); }

    // The row's stored bytes, as SQLite gave them.
    std::string_view bytes(std::size_t row) const { return bytes_at((*this)[row]); }
    QString text(std::size_t row) const { return text_at((*this)[row]); }
};
