#pragma once

#include "store/text_blocks.h"

#include <QString>

#include <cstdint>
#include <deque>

// A stored table read whole for display: a number, a text and a real per row. The texts share
// blocks of memory, so a million rows cost a few dozen bytes each instead of an allocation per
// cell, and the rows grow a block at a time: five million bills are never copied into a larger
// array while they load.
struct RecordRow {
    std::int64_t id = 0;
    double value = 0.0;
    TextBlocks::Place text;
};

class RecordRows {
public:
    void append(std::int64_t id, const char* text_utf8, std::size_t text_bytes, double value);

    std::size_t size() const { return rows_.size(); }
    const RecordRow& operator[](std::size_t row) const { return rows_[row]; }
    QString text(std::size_t row) const;

private:
    std::deque<RecordRow> rows_;
    TextBlocks texts_;
};

// Runs `select`, whose columns are a number, a text and a real, on a connection of its own.
RecordRows load_record_rows(const char* select);
