#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// A stored table read whole for display: a number, a text and a real per row. The texts share
// one buffer, so a million rows cost a few dozen bytes each instead of an allocation per cell.
struct RecordRow {
    std::int64_t id = 0;
    double value = 0.0;
    std::uint64_t text_offset = 0;
    std::uint32_t text_bytes = 0;
};

class RecordRows {
public:
    void append(std::int64_t id, const char* text_utf8, std::size_t text_bytes, double value);

    std::size_t size() const { return rows_.size(); }
    const RecordRow& operator[](std::size_t row) const { return rows_[row]; }
    QString text(std::size_t row) const;

private:
    std::vector<RecordRow> rows_;
    std::string texts_;
};

// Runs `select`, whose columns are a number, a text and a real, on a connection of its own.
RecordRows load_record_rows(const char* select);
