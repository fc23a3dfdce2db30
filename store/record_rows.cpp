#include "store/record_rows.h"

void RecordRows::reserve(std::size_t rows, std::size_t text_bytes) {
    rows_.reserve(rows);
    texts_.reserve(text_bytes);
}

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        double value) {
    rows_.push_back({id, value, texts_.size(), static_cast<std::uint32_t>(text_bytes)});
    texts_.append(text_utf8, text_bytes);
}

QString RecordRows::text(std::size_t row) const {
    const RecordRow& record = rows_[row];
    return QString::fromUtf8(texts_.data() + record.text_offset, record.text_bytes);
}
