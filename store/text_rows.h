#pragma once

#include "store/text_blocks.h"

#include <QString>

#include <deque>
#include <string_view>

// One stored column read whole, such as every item name. A million names cost their bytes and a
// dozen more each, where a QStringList would cost an allocation per name; nothing is copied as
// the rows grow.
class TextRows {
public:
    void append(const char* utf8, std::size_t bytes)
    {
        places_.push_back(texts_.append(utf8, bytes));
    }

    std::size_t size() const { return places_.size(); }
    // The row's stored bytes, as SQLite gave them.
    std::string_view bytes(std::size_t row) const { return texts_.at(places_[row]); }
    QString text(std::size_t row) const;

private:
    TextBlocks texts_;
    // Grows a block at a time, never copied into a larger array.
    std::deque<TextBlocks::Place> places_;
};
