#pragma once

#include "store/text_blocks.h"
#include "text/unicode_text.h"

#include <QString>

#include <deque>
#include <optional>
#include <string_view>

// Rows read whole from the database for display, their texts in shared blocks: a million rows
// cost their bytes and a dozen more each, where a QStringList would cost an allocation per text.
// The rows grow a block at a time, so millions of them are never copied into a larger array
// while they load. Rows read in two halves at once stay in the two halves' own blocks.
template <typename Row> class StoredRows {
public:
    std::size_t size() const { return first_.size() + (then_ ? then_->size() : 0); }
    const Row& operator[](std::size_t row) const
    {
        return row < first_.size() ? first_[row] : (*then_)[row - first_.size()];
    }
    // Calls `visit` with each row in order, or from the last to the first: quicker than by index.
    template <typename Visit> void each(Visit visit) const
    {
        for (const Row& row : first_)
            visit(row);
        if (then_) {
            for (const Row& row : *then_)
                visit(row);
        }
    }
    template <typename Visit> void each_from_last(Visit visit) const
    {
        if (then_) {
            for (auto row = then_->rbegin(); row != then_->rend(); ++row)
                visit(*row);
        }
        for (auto row = first_.rbegin(); row != first_.rend(); ++row)
            visit(*row);
    }
    // The bytes of a row's text.
    std::string_view bytes_at(TextBlocks::Place place) const { return texts_.at(place); }

protected:
    void add(const Row& row) { (then_ ? *then_ : first_).push_back(row); }
    // Takes `later`'s rows after these, each changed by `moved` with how many blocks further on its
    // text now is, which it returns.
    template <typename Moved> std::uint32_t add(StoredRows&& later, Moved moved)
    {
        const std::uint32_t further = texts_.append(std::move(later.texts_));
        std::deque<Row> rows = std::move(later.first_);
        if (later.then_)
            rows.insert(rows.end(), later.then_->begin(), later.then_->end());
        later.then_.reset();
        for (Row& row : rows)
            moved(row, further);
        if (!then_)
            then_ = std::move(rows);
        else
            then_->insert(then_->end(), rows.begin(), rows.end());
        return further;
    }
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
    std::deque<Row> first_;
    // Only where rows were taken from others: an empty deque allocates, and one made late on a
    // thread of its own can keep that thread's heap from giving back what was freed below it.
    std::optional<std::deque<Row>> then_;
};

// One stored column read whole, such as every item name.
class TextRows : public StoredRows<TextBlocks::Place> {
public:
    void append(const char* utf8, std::size_t bytes) { add(keep(utf8, bytes)); }

    // The row's stored bytes, as SQLite gave them.
    std::string_view bytes(std::size_t row) const { return bytes_at((*this)[row]); }
    QString text(std::size_t row) const { return text_at((*this)[row]); }
};
