#include "matching/name_matcher.h"

#include "text/latin_key.h"
#include "text/matching_form.h"
#include "text/unicode_text.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>
#include <string_view>

namespace {

bool is_ascii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// How a name matches the typed text, best first: as written, then by their Latin keys.
enum Group : std::uint8_t {
    is_the_text,
    starts_with_it,
    a_word_starts_with_it,
    holds_it,
    key_is_the_text,
    key_starts_with_it,
    a_key_word_starts_with_it,
    key_holds_it,
    group_count
};
constexpr std::uint8_t key_groups_from = key_is_the_text;
constexpr std::uint8_t unmatched = group_count;

// The bit of each unit `text` holds, white space left out, by the unit's value modulo 64.
std::uint64_t units_in(QStringView text)
{
    std::uint64_t units = 0;
    for (const QChar unit : text) {
        if (!unit.isSpace())
            units |= std::uint64_t{1} << (unit.unicode() % 64);
    }
    return units;
}

// The bit of each letter or digit a Latin key holds.
std::uint32_t letters_in(std::string_view key)
{
    std::uint32_t letters = 0;
    for (const char letter : key) {
        if (letter != ' ')
            letters |= std::uint32_t{1} << (static_cast<unsigned char>(letter) % 32);
    }
    return letters;
}

// Where `needle` stands in `text` from `from` on, or -1. The standard library's search, which
// looks for the first unit and compares from there: for names a few dozen units long it is
// about twice as quick as QStringView::indexOf (Qt 6.4), whose set-up per call outweighs the
// search.
qsizetype find(QStringView text, QStringView needle, qsizetype from = 0)
{
    const std::u16string_view haystack(text.utf16(), static_cast<std::size_t>(text.size()));
    const std::size_t at =
        haystack.find(std::u16string_view(needle.utf16(), static_cast<std::size_t>(needle.size())),
                      static_cast<std::size_t>(from));
    return at == std::u16string_view::npos ? -1 : static_cast<qsizetype>(at);
}

qsizetype find(std::string_view text, std::string_view needle, qsizetype from = 0)
{
    const std::size_t at = text.find(needle, static_cast<std::size_t>(from));
    return at == std::string_view::npos ? -1 : static_cast<qsizetype>(at);
}

// In a Latin key, words are parted by one space.
bool starts_a_word(std::string_view key, qsizetype at)
{
    return at == 0 || key[static_cast<std::size_t>(at) - 1] == ' ';
}

bool is_space_at(QStringView text, qsizetype at)
{
    return text[at].isSpace();
}

bool is_space_at(std::string_view key, qsizetype at)
{
    return key[static_cast<std::size_t>(at)] == ' ';
}

QStringView slice(QStringView text, qsizetype start, qsizetype length)
{
    return text.sliced(start, length);
}

std::string_view slice(std::string_view key, qsizetype start, qsizetype length)
{
    return key.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

// A word starts where the character before is no letter, digit or mark: after white space,
// punctuation, a symbol or an emoji. Between the two halves of a character none starts.
bool starts_a_word(QStringView name, qsizetype at)
{
    if (at == 0)
        return true;
    char32_t before = name[at - 1].unicode();
    if (QChar::isHighSurrogate(before))
        return false;
    if (QChar::isLowSurrogate(before) && at >= 2 && name[at - 2].isHighSurrogate())
        before = QChar::surrogateToUcs4(name[at - 2], name[at - 1]);
    return !(QChar::isLetterOrNumber(before) || QChar::isMark(before));
}

// Whether words of `name` start with each of `words`, one after another. Taking the first word
// start that fits each word leaves the most room for the words after it.
template <typename View> bool words_start_in_order(View name, const std::vector<View>& words)
{
    qsizetype from = 0;
    for (const View word : words) {
        qsizetype at = find(name, word, from);
        while (at >= 0 && !starts_a_word(name, at))
            at = find(name, word, at + 1);
        if (at < 0)
            return false;
        from = at + static_cast<qsizetype>(word.size());
    }
    return true;
}

template <typename View> std::vector<View> words_of(View text)
{
    std::vector<View> words;
    const auto size = static_cast<qsizetype>(text.size());
    qsizetype start = -1;
    for (qsizetype at = 0; at <= size; ++at) {
        const bool space = at == size || is_space_at(text, at);
        if (space && start >= 0) {
            words.push_back(slice(text, start, at - start));
            start = -1;
        } else if (!space && start < 0) {
            start = at;
        }
    }
    return words;
}

// `typed` is in its matching form, and `words` are its words; `spaced` tells whether the words
// are anything but `typed` whole. The same for Latin keys.
template <typename View>
std::uint8_t group_of(View name, View typed, const std::vector<View>& words, bool spaced)
{
    qsizetype at = find(name, typed);
    if (at == 0)
        return name.size() == typed.size() ? is_the_text : starts_with_it;
    const bool holds = at > 0;
    for (; at > 0; at = find(name, typed, at + 1)) {
        if (starts_a_word(name, at))
            return a_word_starts_with_it;
    }
    if (spaced && !words.empty() && words_start_in_order(name, words))
        return a_word_starts_with_it;
    return holds ? std::uint8_t{holds_it} : unmatched;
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
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i++] != b[j++])
            return false;
    }
}

bool has_a_word(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

} // namespace

QString matched_part(const QString& typed)
{
    constexpr qsizetype most = 256;
    qsizetype length = 0;
    for (qsizetype characters = 0; characters < most && length < typed.size(); ++characters)
        length += typed[length].isHighSurrogate() && length + 1 < typed.size() ? 2 : 1;
    return typed.left(length);
}

std::size_t NameMatcher::BytesHash::operator()(std::string_view bytes) const
{
    return qHash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void NameMatcher::follow(const TextRows* catalogue)
{
    catalogue_ = catalogue;
    // Rows are kept as 32-bit numbers; a list view shows no more than that anyway.
    catalogue_rows_ = catalogue ? std::min<std::size_t>(catalogue->size(),
                                                        std::numeric_limits<std::int32_t>::max())
                                : 0;
    added_ = {};
    indexed_rows_ = 0;
    entry_rows_ = {};
    newest_rows_ = {};
    sold_ = {};
    sold_entries_ = {};
    folded_ = {};
    folded_ends_ = {};
    units_held_ = {};
    keys_ = {};
    key_ends_ = {};
    key_letters_ = {};
    offered_as_ = {};
    offered_as_another_ = {};
    composed_slots_.assign(2, {});
    composed_entries_ = 0;
    groups_ = {};
    grouped_entries_ = 0;
    needle_.clear();
    needle_key_.clear();
    // Room for the whole catalogue at under half full; names added later grow it.
    set_slots_.assign(std::bit_ceil(2 * catalogue_rows_ + 2), 0);
}

std::string_view NameMatcher::bytes_of_row(std::size_t row) const
{
    return row < catalogue_rows_ ? catalogue_->bytes(row) : added_.bytes(row - catalogue_rows_);
}

QStringView NameMatcher::folded(Entry entry) const
{
    const qsizetype begin = entry == 0 ? 0 : folded_ends_[entry - 1];
    return QStringView(folded_).sliced(begin, folded_ends_[entry] - begin);
}

bool NameMatcher::has_key(Entry entry) const
{
    return entry < key_ends_.size() && key_ends_[entry] != (entry == 0 ? 0 : key_ends_[entry - 1]);
}

std::string_view NameMatcher::key(Entry entry) const
{
    const std::uint32_t begin = entry == 0 ? 0 : key_ends_[entry - 1];
    return std::string_view(keys_).substr(begin, key_ends_[entry] - begin);
}

std::optional<NameMatcher::Entry> NameMatcher::entry_of(std::string_view bytes) const
{
    const std::size_t mask = set_slots_.size() - 1;
    for (std::size_t slot = BytesHash{}(bytes)&mask; set_slots_[slot] != 0;
         slot = (slot + 1) & mask) {
        const Entry entry = set_slots_[slot] - 1;
        if (bytes_of_row(entry_rows_[entry]) == bytes)
            return entry;
    }
    return std::nullopt;
}

void NameMatcher::add_to_set(Entry entry)
{
    const std::size_t mask = set_slots_.size() - 1;
    std::size_t slot = BytesHash{}(bytes_of_row(entry_rows_[entry])) & mask;
    while (set_slots_[slot] != 0)
        slot = (slot + 1) & mask;
    set_slots_[slot] = entry + 1;
}

NameMatcher::Entry NameMatcher::offered_as(Entry entry) const
{
    if (!offered_as_another_[entry])
        return entry;
    return offered_as_.at(entry);
}

NameMatcher::Entry NameMatcher::offered_for(std::string_view bytes, Entry entry)
{
    if (is_ascii(bytes))
        return entry; // ASCII is composed already: only the same bytes are the same name
    const auto composed_of = [this](Entry of) {
        const std::string_view utf8 = bytes_of_row(entry_rows_[of]);
        return text_from_utf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
            .normalized(QString::NormalizationForm_C);
    };
    const QString composed = composed_of(entry);
    const auto hash = static_cast<std::uint32_t>(qHash(composed));
    std::size_t mask = composed_slots_.size() - 1;
    for (std::size_t slot = hash & mask; composed_slots_[slot].entry != 0;
         slot = (slot + 1) & mask) {
        const ComposedSlot& held = composed_slots_[slot];
        if (held.hash == hash && composed_of(held.entry - 1) == composed)
            return held.entry - 1;
    }
    // Under half full, so that a lookup ends after a slot or two.
    if (2 * (composed_entries_ + 1) >= composed_slots_.size()) {
        std::vector<ComposedSlot> grown(2 * composed_slots_.size());
        mask = grown.size() - 1;
        for (const ComposedSlot& held : composed_slots_) {
            if (held.entry == 0)
                continue;
            std::size_t slot = held.hash & mask;
            while (grown[slot].entry != 0)
                slot = (slot + 1) & mask;
            grown[slot] = held;
        }
        composed_slots_ = std::move(grown);
    }
    std::size_t slot = hash & mask;
    while (composed_slots_[slot].entry != 0)
        slot = (slot + 1) & mask;
    composed_slots_[slot] = {entry + 1, hash};
    ++composed_entries_;
    return entry;
}

void NameMatcher::add_entry(std::size_t row)
{
    // The set grows before the new entry joins it, so that it stays under half full and every
    // lookup meets an empty slot.
    if (2 * (entry_rows_.size() + 1) >= set_slots_.size()) {
        set_slots_.assign(2 * set_slots_.size(), 0);
        for (Entry entry = 0; entry < entry_rows_.size(); ++entry)
            add_to_set(entry);
    }
    const auto entry = static_cast<Entry>(entry_rows_.size());
    entry_rows_.push_back(static_cast<std::uint32_t>(row));
    newest_rows_.push_back(static_cast<std::uint32_t>(row));
    add_to_set(entry);

    const std::string_view bytes = bytes_of_row(row);
    const Entry offered = offered_for(bytes, entry);
    offered_as_another_.push_back(offered != entry);
    if (offered != entry)
        offered_as_.emplace(entry, offered);
    newest_rows_[offered] = static_cast<std::uint32_t>(row);
    // The sales of every form a name is stored in count for the one offered.
    const auto sales = sales_.find(bytes);
    const std::uint32_t sold = sales == sales_.end() ? 0 : sales->second;
    sold_.push_back(0);
    if (sold > 0) {
        if (sold_[offered] == 0)
            sold_entries_.push_back(offered);
        sold_[offered] += sold;
    }
    append_matching_form(folded_, bytes);
    folded_ends_.push_back(folded_.size());
    units_held_.push_back(units_in(folded(entry)));
    // Only a name in Devanagari or Tamil is found by its Latin key; one in Latin letters is found
    // as it is written.
    // A catalogue of Latin names alone keeps no keys at all.
    const bool keyed = !is_ascii(bytes) && has_indic_letters(folded(entry));
    if (keyed) {
        key_ends_.resize(entry, 0);
        key_letters_.resize(entry, 0);
        keys_ += latin_key(folded(entry));
    }
    if (keyed || !key_ends_.empty()) {
        key_ends_.push_back(static_cast<std::uint32_t>(keys_.size()));
        key_letters_.push_back(letters_in(key(entry)));
    }
}

bool NameMatcher::index_more(std::size_t count)
{
    const std::size_t end = indexed_rows_ + std::min(count, rows() - indexed_rows_);
    for (; indexed_rows_ < end; ++indexed_rows_) {
        if (const std::optional<Entry> entry = entry_of(bytes_of_row(indexed_rows_))) {
            newest_rows_[*entry] = static_cast<std::uint32_t>(indexed_rows_);
            newest_rows_[offered_as(*entry)] = static_cast<std::uint32_t>(indexed_rows_);
        } else
            add_entry(indexed_rows_);
    }
    return all_indexed();
}

void NameMatcher::add_name(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    added_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void NameMatcher::count_sales(std::string_view name_utf8, std::uint32_t count)
{
    // A name enters the names sold once, with its first sale: entered with none, it would be
    // entered again with its first and ranked twice.
    if (count == 0)
        return;
    auto sales = sales_.find(name_utf8);
    if (sales == sales_.end())
        sales = sales_.emplace(std::string(name_utf8), 0).first;
    sales->second += count;
    if (const auto entry = entry_of(name_utf8)) {
        const Entry offered = offered_as(*entry);
        if (sold_[offered] == 0)
            sold_entries_.push_back(offered);
        sold_[offered] += count;
    }
}

std::vector<NameMatcher::Entry> NameMatcher::ranked(const QString& typed)
{
    std::vector<Entry> entries;
    rank(typed, entries);
    return entries;
}

void NameMatcher::group(std::size_t first, std::size_t narrowed)
{
    const QStringView needle(needle_);
    const std::vector<QStringView> words = words_of(needle);
    const bool spaced = words.size() != 1 || words.front().size() != needle.size();
    // Every way of matching finds each unit of the typed text, white space aside, in the name.
    const std::uint64_t wanted = units_in(needle);
    const std::string_view typed_key(needle_key_);
    const std::vector<std::string_view> key_words = words_of(typed_key);
    const bool key_spaced = key_words.size() != 1 || key_words.front().size() != typed_key.size();
    const std::uint32_t wanted_letters = letters_in(typed_key);
    groups_.resize(folded_ends_.size());
    for (std::size_t entry = first; entry < groups_.size(); ++entry) {
        if (entry < narrowed && groups_[entry] == unmatched)
            continue;
        const auto as_entry = static_cast<Entry>(entry);
        std::uint8_t found = unmatched;
        if (!offered_as_another_[entry] && (units_held_[entry] & wanted) == wanted)
            found = group_of(folded(as_entry), needle, words, spaced);
        if (found == unmatched && !typed_key.empty() && !offered_as_another_[entry] &&
            has_key(as_entry) && (key_letters_[entry] & wanted_letters) == wanted_letters) {
            const std::uint8_t by_key = group_of(key(as_entry), typed_key, key_words, key_spaced);
            if (by_key != unmatched)
                found = static_cast<std::uint8_t>(key_groups_from + by_key);
        }
        groups_[entry] = found;
    }
    grouped_entries_ = groups_.size();
}

void NameMatcher::rank(const QString& typed, std::vector<Entry>& entries)
{
    entries.clear();
    const QString needle = matching_form(matched_part(typed));
    if (needle.isEmpty())
        return;
    if (needle == needle_) {
        // Only the names indexed since need a look.
        group(grouped_entries_, 0);
    } else {
        // A name that matches a longer text matched the shorter one too, when the shorter one
        // holds a word: white space alone matches only names holding it, and says nothing of
        // the words typed after it. So for the keys, when the longer text's key goes on from the
        // shorter one's.
        std::string key = latin_key(needle);
        // A text with no key matched no name by key, and says nothing of a longer one that has.
        const bool key_narrower =
            needle_key_.empty() ? key.empty() : std::string_view(key).starts_with(needle_key_);
        const bool narrower = has_a_word(needle_) && needle.startsWith(needle_) && key_narrower;
        needle_ = needle;
        needle_key_ = std::move(key);
        group(0, narrower ? grouped_entries_ : 0);
    }

    std::array<std::size_t, group_count> in_group{};
    for (const std::uint8_t group : groups_) {
        if (group != unmatched)
            ++in_group[group];
    }
    // The names sold lately lead their groups, the best sellers first; then every other name
    // in catalogue order, the answer written once however many names match.
    std::array<std::vector<Entry>, group_count> sold_first;
    for (const Entry entry : sold_entries_) {
        if (groups_[entry] != unmatched)
            sold_first[groups_[entry]].push_back(entry);
    }
    entries.resize(std::accumulate(in_group.begin(), in_group.end(), std::size_t{0}));
    std::array<std::size_t, group_count> next{};
    std::size_t start = 0;
    for (std::size_t group = 0; group < group_count; ++group) {
        std::vector<Entry>& sold = sold_first[group];
        std::sort(sold.begin(), sold.end(), [this](Entry a, Entry b) {
            return sold_[a] != sold_[b] ? sold_[a] > sold_[b] : a < b;
        });
        std::copy(sold.begin(), sold.end(), entries.begin() + static_cast<std::ptrdiff_t>(start));
        next[group] = start + sold.size();
        start += in_group[group];
    }
    for (std::size_t entry = 0; entry < groups_.size(); ++entry) {
        const std::uint8_t group = groups_[entry];
        if (group != unmatched && sold_[entry] == 0)
            entries[next[group]++] = static_cast<Entry>(entry);
    }
    // The name stored exactly as typed leads, so that what Enter keeps is what the list shows
    // first: "idli" typed beside "Idli" and "idli" in the catalogue bills "idli".
    const QByteArray typed_bytes = typed.toUtf8();
    const std::optional<Entry> stored = entry_of(
        std::string_view(typed_bytes.constData(), static_cast<std::size_t>(typed_bytes.size())));
    if (const Entry as_typed = stored ? offered_as(*stored) : 0;
        stored && as_typed < groups_.size() && groups_[as_typed] != unmatched) {
        const auto found = std::find(entries.begin(), entries.end(), as_typed);
        std::rotate(entries.begin(), found, found + 1);
    }
}

std::optional<QString> NameMatcher::alike(const QString& typed) const
{
    const QString needle = matching_form(typed);
    for (Entry entry = 0; entry < folded_ends_.size(); ++entry) {
        if (same_but_spaces(folded(entry), needle)) {
            const QString candidate = name(entry);
            if (candidate != typed)
                return candidate;
        }
    }
    return std::nullopt;
}

QString NameMatcher::name(Entry entry) const
{
    // As the newest of the names offered as one is stored: the one its price is.
    const std::size_t row = newest_rows_[entry];
    return row < catalogue_rows_ ? catalogue_->text(row) : added_.text(row - catalogue_rows_);
}
