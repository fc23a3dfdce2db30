#include "billing/name_matcher.h"

#include "store/text_rows.h"

#include <QHashFunctions>

#include <bit>
#include <limits>

namespace {

std::size_t hash_of(std::string_view bytes)
{
    return qHash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace

NameMatcher::NameMatcher(const TextRows* catalogue)
    : catalogue_(catalogue)
    // Rows are kept as 32-bit numbers; a list view shows no more than that anyway.
    , rows_(std::min<std::size_t>(catalogue->size(), std::numeric_limits<std::int32_t>::max()))
{
    // At most half full, so that a lookup ends after a slot or two.
    seen_.assign(std::bit_ceil(2 * rows_ + 1), 0);
}

bool NameMatcher::seen_before(std::size_t row) const
{
    const std::string_view bytes = catalogue_->bytes(row);
    const std::size_t mask = seen_.size() - 1;
    for (std::size_t slot = hash_of(bytes) & mask; seen_[slot] != 0; slot = (slot + 1) & mask) {
        if (catalogue_->bytes(seen_[slot] - 1) == bytes)
            return true;
    }
    return false;
}

void NameMatcher::remember(std::size_t row)
{
    const std::size_t mask = seen_.size() - 1;
    std::size_t slot = hash_of(catalogue_->bytes(row)) & mask;
    while (seen_[slot] != 0)
        slot = (slot + 1) & mask;
    seen_[slot] = static_cast<std::uint32_t>(row + 1);
}

bool NameMatcher::index_more(std::size_t count)
{
    if (!catalogue_)
        return true;
    const std::size_t end = indexed_ + std::min(count, rows_ - indexed_);
    for (; indexed_ < end; ++indexed_) {
        if (seen_before(indexed_))
            continue;
        remember(indexed_);
        distinct_rows_.push_back(static_cast<std::uint32_t>(indexed_));
        folded_.append(catalogue_->text(indexed_).toCaseFolded());
        folded_ends_.push_back(folded_.size());
    }
    const bool complete = indexed_ == rows_;
    if (complete) {
        seen_ = {};
        distinct_rows_.shrink_to_fit();
        folded_ends_.shrink_to_fit();
    }
    return complete;
}

std::vector<qsizetype> NameMatcher::containing(const QString& typed)
{
    index_more(std::numeric_limits<std::size_t>::max());
    // Qt::CaseInsensitive compares by the same simple case folding, one character at a time.
    const QString needle = typed.toCaseFolded();
    const QStringView folded(folded_);
    std::vector<qsizetype> positions;
    qsizetype begin = 0;
    for (std::size_t position = 0; position < folded_ends_.size(); ++position) {
        const qsizetype end = folded_ends_[position];
        if (folded.sliced(begin, end - begin).contains(needle))
            positions.push_back(static_cast<qsizetype>(position));
        begin = end;
    }
    return positions;
}

QString NameMatcher::name(qsizetype position) const
{
    return catalogue_->text(distinct_rows_[static_cast<std::size_t>(position)]);
}
