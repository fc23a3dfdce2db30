/*
 * Finds names that match typed text and orders them by how well they match and how much they sell.
 * A row passes through index_more(), which gives each distinct name a position and appends its
 * folded text to one long string. start_ranking() sets the text, rank_more() stores a group for
 * each position, and ranking() turns those groups and the sales into an ordered list. Positions
 * tie these steps together: the per-name vectors are indexed by them, and they hold until follow()
 * starts over.
 */
#include "billing/name_matcher.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace {

// How a name matches the typed text, best first.
enum Group : std::uint8_t {
    // The values serve as indexes into in_group_ and as the order of the answer, so a new group
    // goes in at its rank, and in_group_'s size and the sum in ranking() must grow with it.
    is_the_text,
    starts_with_it,
    a_word_starts_with_it,
    holds_it,
    group_count
};
constexpr std::uint8_t unmatched = group_count;
// A name's group, and whether it is placed among the names sold lately.
constexpr std::uint8_t group_bits = 0x7f;
// Lies outside group_bits, so group 1 with the mark is 0x81: masking gives 1 back, while the
// unmasked byte is above group_count.
constexpr std::uint8_t sold_mark = 0x80;

bool starts_a_word(QStringView name, qsizetype at)
{
    if (at == 0)
        return true;
    const QChar before = name[at - 1];
    // Punctuation and spaces end a word, so "plate" starts one in "half-plate" but "up" does not
    // in "7up". Half of a surrogate pair can't be classified alone and counts as part of a word.
    return !(before.isLetterOrNumber() || before.isMark() || before.isSurrogate());
}

// Whether words of `name` start with each of `words`, one after another.
bool words_start_in_order(QStringView name, const std::vector<QStringView>& words)
{
    // Taking the earliest word start each time leaves the most text for the words after it. For "g
    // r d" in "ghee roast dosa" the matches are at 0, 5 and 11; "d g" fails, as no g follows the
    // d.
    qsizetype from = 0;
    for (const QStringView word : words) {
        qsizetype at = name.indexOf(word, from);
        while (at >= 0 && !starts_a_word(name, at))
            at = name.indexOf(word, at + 1);
        if (at < 0)
            return false;
        // A word start at or past the end of this match lies in a later word.
        from = at + word.size();
    }
    return true;
}

std::vector<QStringView> words_of(QStringView text)
{
    std::vector<QStringView> words;
    qsizetype start = -1;
    // Runs one step past the end, so that a word reaching the end of the text is closed too. The
    // views point into `text`, which must outlive them.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const bool space = at == text.size() || text[at].isSpace();
        if (space && start >= 0) {
            words.push_back(text.sliced(start, at - start));
            start = -1;
        } else if (!space && start < 0) {
            start = at;
        }
    }
    return words;
}

// `typed` is case-folded, and `words` are its words; `spaced` tells whether the words are
// anything but `typed` whole.
std::optional<Group> group_of(QStringView name, QStringView typed,
                              const std::vector<QStringView>& words, bool spaced)
{
    qsizetype at = name.indexOf(typed);
    if (at == 0)
        return name.size() == typed.size() ? is_the_text : starts_with_it;
    const bool holds = at > 0;
    // The first occurrence may lie inside a word and a later one at a word's start: "ea" in "tea
    // easy" is found at 1, then at 4, which gives the better group.
    for (; at > 0; at = name.indexOf(typed, at + 1)) {
        if (starts_a_word(name, at))
            return a_word_starts_with_it;
    }
    // Tried before settling for holds_it, which ranks lower. An empty list of words would pass the
    // check in any name, so it is ruled out first.
    if (spaced && !words.empty() && words_start_in_order(name, words))
        return a_word_starts_with_it;
    if (holds)
        return holds_it;
    return std::nullopt;
}

bool same_but_spaces(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        while (i < a.size() && a[i].isSpace())
            ++i;
        while (j < b.size() && b[j].isSpace())
            ++j;
        // Spaces are skipped before this test, so trailing ones don't matter: "a b" equals "ab ",
        // while "ab" and "abc" differ because only one has ended. Case counts here, so callers
        // pass folded text.
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i++] != b[j++])
            return false;
    }
}

} // namespace

std::size_t NameMatcher::BytesHash::operator()(std::string_view bytes) const
{
    return qHash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void NameMatcher::follow(const TextRows* catalogue)
{
    // Only the pointer is kept, and rows are read through it later, so the catalogue must stay
    // alive and keep its rows until the next call.
    catalogue_ = catalogue;
    // Rows are kept as 32-bit numbers; a list view shows no more than that anyway.
    catalogue_rows_ = catalogue ? std::min<std::size_t>(catalogue->size(),
                                                        std::numeric_limits<std::int32_t>::max())
                                : 0;
    added_ = {};
    indexed_rows_ = 0;
    distinct_rows_ = {};
    sold_ = {};
    sold_positions_ = {};
    groups_ = {};
    grouped_names_ = 0;
    narrowed_names_ = 0;
    // With no old text left, the next ranking can't take groups of the former names as a way to
    // narrow its search.
    needle_.clear();
    folded_ = {};
    folded_ends_ = {};
    // The size is a power of two, so that a hash can be cut to a slot with a mask: 3 rows give 7,
    // rounded up to 8.
    seen_.assign(std::bit_ceil(2 * catalogue_rows_ + 1), 0);
}

std::string_view NameMatcher::bytes_of_row(std::size_t row) const
{
    // With 100 catalogue rows, row 102 is row 2 of the added names.
    return row < catalogue_rows_ ? catalogue_->bytes(row) : added_.bytes(row - catalogue_rows_);
}

QString NameMatcher::text_of_row(std::size_t row) const
{
    return row < catalogue_rows_ ? catalogue_->text(row) : added_.text(row - catalogue_rows_);
}

std::optional<std::uint32_t> NameMatcher::position_of(std::string_view bytes) const
{
    const std::size_t mask = seen_.size() - 1;
    for (std::size_t slot = BytesHash{}(bytes)&mask; seen_[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t position = seen_[slot] - 1;
        // Different names can share a slot or be pushed into a neighbouring one, so the bytes
        // decide.
        if (bytes_of_row(distinct_rows_[position]) == bytes)
            return position;
    }
    return std::nullopt;
}

void NameMatcher::remember(std::uint32_t position)
{
    const std::size_t mask = seen_.size() - 1;
    // The hash comes from the stored row, so distinct_rows_ must already hold this position.
    std::size_t slot = BytesHash{}(bytes_of_row(distinct_rows_[position])) & mask;
    while (seen_[slot] != 0)
        slot = (slot + 1) & mask;
    seen_[slot] = position + 1;
}

void NameMatcher::make_room_to_remember()
{
    if (2 * (distinct_rows_.size() + 1) < seen_.size())
        return;
    seen_.assign(2 * seen_.size(), 0);
    for (std::uint32_t position = 0; position < distinct_rows_.size(); ++position)
        remember(position);
}

bool NameMatcher::index_more(std::size_t count)
{
    // `count` limits rows looked at, repeated names included. Taking the smaller number before
    // adding keeps the largest possible count from overflowing.
    const std::size_t end = indexed_rows_ + std::min(count, rows() - indexed_rows_);
    for (; indexed_rows_ < end; ++indexed_rows_) {
        const std::string_view bytes = bytes_of_row(indexed_rows_);
        if (position_of(bytes))
            continue;
        const auto position = static_cast<std::uint32_t>(distinct_rows_.size());
        distinct_rows_.push_back(static_cast<std::uint32_t>(indexed_rows_));
        // Sales may have been counted before the name was indexed; they are picked up here.
        const auto sales = sales_.find(bytes);
        sold_.push_back(sales == sales_.end() ? 0 : sales->second);
        if (sold_.back() > 0)
            sold_positions_.push_back(position);
        make_room_to_remember();
        remember(position);
        folded_.append(text_of_row(indexed_rows_).toCaseFolded());
        folded_ends_.push_back(folded_.size());
    }
    return indexed_rows_ == rows();
}

void NameMatcher::add_name(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    added_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void NameMatcher::count_sales(std::string_view name_utf8, std::uint32_t count)
{
    auto sales = sales_.find(name_utf8);
    if (sales == sales_.end())
        sales = sales_.emplace(std::string(name_utf8), 0).first;
    // The total is kept by name even when no such name is indexed yet, and it outlives follow(),
    // which gives names new positions.
    sales->second += count;
    if (const auto position = position_of(name_utf8)) {
        if (sold_[*position] == 0)
            sold_positions_.push_back(*position);
        sold_[*position] = sales->second;
    }
}

std::vector<std::uint32_t> NameMatcher::ranked(const QString& typed)
{
    start_ranking(typed);
    rank_more(std::numeric_limits<std::size_t>::max());
    std::vector<std::uint32_t> positions;
    ranking(positions);
    return positions;
}

void NameMatcher::start_ranking(const QString& typed)
{
    // Qt::CaseInsensitive compares by the same simple case folding, one character at a time.
    const QString needle = typed.toCaseFolded();
    // The groups found for the last text hold for the same text, where only names indexed
    // since need a look, and they narrow a longer one: a name that matches it matched the
    // shorter text too.
    if (needle == needle_)
        return;
    const bool narrower = !needle_.isEmpty() && needle.startsWith(needle_);
    narrowed_names_ = narrower ? grouped_names_ : 0;
    // groups_ is left as it was, because rank_more() still reads the old groups below
    // narrowed_names_. If the last ranking stopped after 1,000 of 5,000 names, only those 1,000
    // can be skipped.
    grouped_names_ = 0;
    in_group_.fill(0);
    needle_ = needle;
}

bool NameMatcher::rank_more(std::size_t count)
{
    const std::size_t indexed = folded_ends_.size();
    // New entries start as 0, which reads as is_the_text, so nothing may use a group at or past
    // grouped_names_.
    groups_.resize(indexed);
    const std::size_t end = grouped_names_ + std::min(count, indexed - grouped_names_);
    const std::vector<QStringView> words = words_of(needle_);
    // Empty text has no words, and the first test then keeps front() from being called. "tea " has
    // one word, yet 3 characters against 4, so it is also matched by its word and finds "masala
    // tea".
    const bool spaced = words.size() != 1 || words.front().size() != needle_.size();
    const QStringView folded(folded_);
    for (std::size_t position = grouped_names_; position < end; ++position) {
        // The mask drops a mark left by ranking(). A skipped name keeps its unmatched group and is
        // not counted; the others are compared again, since longer text can move them to another
        // group.
        if (position < narrowed_names_ && (groups_[position] & group_bits) == unmatched)
            continue;
        const qsizetype begin = position == 0 ? 0 : folded_ends_[position - 1];
        const auto group =
            group_of(folded.sliced(begin, folded_ends_[position] - begin), needle_, words, spaced);
        groups_[position] = group ? static_cast<std::uint8_t>(*group) : unmatched;
        if (group)
            ++in_group_[*group];
    }
    grouped_names_ = end;
    return grouped_names_ == indexed;
}

void NameMatcher::ranking(std::vector<std::uint32_t>& positions)
{
    // The names sold lately lead their groups, the best sellers first.
    std::array<std::vector<std::uint32_t>, group_count> sold_first;
    for (const std::uint32_t position : sold_positions_) {
        if (position >= grouped_names_)
            continue;
        // An earlier call for the same text may have marked this name already, so the mark is
        // taken off before the group is used as an index.
        const std::uint8_t group = groups_[position] & group_bits;
        if (group == unmatched)
            continue;
        sold_first[group].push_back(position);
        groups_[position] = group | sold_mark;
    }
    // Then every other name in its place, the answer written once however many names match.
    positions.resize(in_group_[0] + in_group_[1] + in_group_[2] + in_group_[3]);
    std::array<std::size_t, group_count> next{};
    std::size_t start = 0;
    for (std::size_t group = 0; group < group_count; ++group) {
        std::vector<std::uint32_t>& sold = sold_first[group];
        std::sort(sold.begin(), sold.end(), [this](std::uint32_t a, std::uint32_t b) {
            // Equal sales fall back to position, which is the order in which the names were
            // indexed.
            return sold_[a] != sold_[b] ? sold_[a] > sold_[b] : a < b;
        });
        std::copy(sold.begin(), sold.end(), positions.begin() + static_cast<std::ptrdiff_t>(start));
        // If group 0 has 1 name and group 1 has 3, group 1 starts at slot 1; with one of its names
        // sold, the unsold ones go in from slot 2.
        next[group] = start + sold.size();
        start += in_group_[group];
    }
    for (std::size_t position = 0; position < grouped_names_; ++position) {
        // Marked names are already placed and unmatched ones have no place; both values fail this
        // one test.
        if (groups_[position] < group_count)
            positions[next[groups_[position]]++] = static_cast<std::uint32_t>(position);
    }
}

std::optional<QString> NameMatcher::alike(const QString& typed) const
{
    const QString needle = typed.toCaseFolded();
    const QStringView folded(folded_);
    qsizetype begin = 0;
    for (std::uint32_t position = 0; position < folded_ends_.size(); ++position) {
        const qsizetype end = folded_ends_[position];
        if (same_but_spaces(folded.sliced(begin, end - begin), needle)) {
            const QString candidate = name(position);
            // A name spelled exactly as typed is passed over, and the search goes on to later
            // names.
            if (candidate != typed)
                return candidate;
        }
        begin = end;
    }
    return std::nullopt;
}

QString NameMatcher::name(std::uint32_t position) const
{
    return text_of_row(distinct_rows_[position]);
}
