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

// The part of a typed text that is matched: its first 256 characters, so that a paste or a
// scanner's long line keeps a key's work bounded.
QString matched_part(const QString& typed)
{
    constexpr qsizetype most = 256;
    qsizetype length = 0;
    for (qsizetype characters = 0; characters < most && length < typed.size(); ++characters)
        length += typed[length].isHighSurrogate() && length + 1 < typed.size() ? 2 : 1;
    return typed.left(length);
}

} // namespace

std::size_t NameMatcher::BytesHash::operator()(std::string_view bytes) const
{
    return qHash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void NameMatcher::follow(const TextRows* catalogue, const TextRows* added)
{
    // Freed first, so that the old index and the new are never held at once.
    index_ = {};
    index_.catalogue = catalogue;
    index_.added = added;
    // Rows are kept as 32-bit numbers; a list view shows no more than that anyway.
    index_.catalogue_rows =
        catalogue
            ? std::min<std::size_t>(catalogue->size(), std::numeric_limits<std::int32_t>::max())
            : 0;
    // Room for the whole catalogue at under half full; names added later grow it.
    index_.set_slots.assign(std::bit_ceil(2 * index_.catalogue_rows + 2), 0);
}

std::string_view NameMatcher::bytes_of_row(std::size_t row) const
{
    return row < index_.catalogue_rows ? index_.catalogue->bytes(row)
                                       : index_.added->bytes(row - index_.catalogue_rows);
}

QStringView NameMatcher::folded(Entry entry) const
{
    const qsizetype begin = entry == 0 ? 0 : index_.folded_ends[entry - 1];
    return QStringView(index_.folded).sliced(begin, qsizetype(index_.folded_ends[entry]) - begin);
}

bool NameMatcher::has_key(Entry entry) const
{
    return entry < index_.key_ends.size() &&
           index_.key_ends[entry] != (entry == 0 ? 0 : index_.key_ends[entry - 1]);
}

std::string_view NameMatcher::key(Entry entry) const
{
    const std::uint32_t begin = entry == 0 ? 0 : index_.key_ends[entry - 1];
    return std::string_view(index_.keys).substr(begin, index_.key_ends[entry] - begin);
}

std::optional<NameMatcher::Entry> NameMatcher::entry_of(std::string_view bytes) const
{
    const std::size_t mask = index_.set_slots.size() - 1;
    for (std::size_t slot = BytesHash{}(bytes)&mask; index_.set_slots[slot] != 0;
         slot = (slot + 1) & mask) {
        const Entry entry = index_.set_slots[slot] - 1;
        if (bytes_of_row(index_.rows[entry]) == bytes)
            return entry;
    }
    return std::nullopt;
}

void NameMatcher::add_to_set(Entry entry)
{
    const std::size_t mask = index_.set_slots.size() - 1;
    std::size_t slot = BytesHash{}(bytes_of_row(index_.rows[entry])) & mask;
    while (index_.set_slots[slot] != 0)
        slot = (slot + 1) & mask;
    index_.set_slots[slot] = entry + 1;
}

NameMatcher::Entry NameMatcher::offered_as(Entry entry) const
{
    if (!index_.offered_as_another[entry])
        return entry;
    return index_.offered_as.at(entry);
}

NameMatcher::Entry NameMatcher::offered_for(std::string_view bytes, Entry entry)
{
    if (is_ascii(bytes))
        return entry; // ASCII is composed already: only the same bytes are the same name
    const auto composed_of = [this](Entry of) {
        const std::string_view utf8 = bytes_of_row(index_.rows[of]);
        return text_from_utf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
            .normalized(QString::NormalizationForm_C);
    };
    const QString composed = composed_of(entry);
    const auto hash = static_cast<std::uint32_t>(qHash(composed));
    std::size_t mask = index_.composed_slots.size() - 1;
    for (std::size_t slot = hash & mask; index_.composed_slots[slot].entry != 0;
         slot = (slot + 1) & mask) {
        const CatalogueIndex::ComposedSlot& held = index_.composed_slots[slot];
        if (held.hash == hash && composed_of(held.entry - 1) == composed)
            return held.entry - 1;
    }
    // Under half full, so that a lookup ends after a slot or two.
    if (2 * (index_.composed_entries + 1) >= index_.composed_slots.size()) {
        std::vector<CatalogueIndex::ComposedSlot> grown(2 * index_.composed_slots.size());
        mask = grown.size() - 1;
        for (const CatalogueIndex::ComposedSlot& held : index_.composed_slots) {
            if (held.entry == 0)
                continue;
            std::size_t slot = held.hash & mask;
            while (grown[slot].entry != 0)
                slot = (slot + 1) & mask;
            grown[slot] = held;
        }
        index_.composed_slots = std::move(grown);
    }
    std::size_t slot = hash & mask;
    while (index_.composed_slots[slot].entry != 0)
        slot = (slot + 1) & mask;
    index_.composed_slots[slot] = {entry + 1, hash};
    ++index_.composed_entries;
    return entry;
}

void NameMatcher::add_entry(std::size_t row)
{
    // The set grows before the new entry joins it, so that it stays under half full and every
    // lookup meets an empty slot.
    if (2 * (index_.rows.size() + 1) >= index_.set_slots.size()) {
        index_.set_slots.assign(2 * index_.set_slots.size(), 0);
        for (Entry entry = 0; entry < index_.rows.size(); ++entry)
            add_to_set(entry);
    }
    const auto entry = static_cast<Entry>(index_.rows.size());
    index_.rows.push_back(static_cast<std::uint32_t>(row));
    add_to_set(entry);

    const std::string_view bytes = bytes_of_row(row);
    const Entry offered = offered_for(bytes, entry);
    index_.offered_as_another.push_back(offered != entry);
    if (offered != entry) {
        index_.offered_as.emplace(entry, offered);
        index_.newer_equivalent_rows[offered] = static_cast<std::uint32_t>(row);
    }
    // The sales of every form a name is stored in count for the one offered.
    const auto sales = sales_.find(bytes);
    const std::uint32_t sold = sales == sales_.end() ? 0 : sales->second;
    index_.sold.push_back(false);
    add_sales(offered, sold);
    append_matching_form(index_.folded, bytes);
    index_.folded_ends.push_back(static_cast<std::uint32_t>(index_.folded.size()));
    index_.units_held.push_back(units_in(folded(entry)));
    // Only a name in Devanagari or Tamil is found by its Latin key; one in Latin letters is found
    // as it is written.
    // A catalogue of Latin names alone keeps no keys at all.
    const bool keyed = !is_ascii(bytes) && has_indic_letters(folded(entry));
    if (keyed) {
        index_.key_ends.resize(entry, 0);
        index_.key_letters.resize(entry, 0);
        index_.keys += latin_key(folded(entry));
    }
    if (keyed || !index_.key_ends.empty()) {
        index_.key_ends.push_back(static_cast<std::uint32_t>(index_.keys.size()));
        index_.key_letters.push_back(letters_in(key(entry)));
    }
}

bool NameMatcher::index_more(std::size_t count)
{
    const std::size_t end = index_.indexed_rows + std::min(count, rows() - index_.indexed_rows);
    for (; index_.indexed_rows < end; ++index_.indexed_rows) {
        // The matching forms are placed by 32-bit ends: once they fill 2^31 units (4 GB), no
        // more is indexed, and the ends stay below 2^32 whatever the last name's form.
        if (index_.folded.size() >= qsizetype(1) << 31)
            return false;
        const auto row = static_cast<std::uint32_t>(index_.indexed_rows);
        if (const std::optional<Entry> entry = entry_of(bytes_of_row(row))) {
            index_.rows[*entry] = row;
            const Entry offered = offered_as(*entry);
            if (offered != *entry)
                index_.newer_equivalent_rows[offered] = row;
        } else
            add_entry(row);
    }
    return all_indexed();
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
    if (const auto entry = entry_of(name_utf8))
        add_sales(offered_as(*entry), count);
}

void NameMatcher::add_sales(Entry entry, std::uint32_t count)
{
    if (count == 0)
        return;
    if (!index_.sold[entry]) {
        index_.sold[entry] = true;
        index_.sold_entries.push_back(entry);
    }
    index_.sales[entry] += count;
}

void NameMatcher::group(std::size_t first, std::size_t narrowed)
{
    const QStringView needle(index_.needle);
    const std::vector<QStringView> words = words_of(needle);
    const bool spaced = words.size() != 1 || words.front().size() != needle.size();
    // Every way of matching finds each unit of the typed text, white space aside, in the name.
    const std::uint64_t wanted = units_in(needle);
    const std::string_view typed_key(index_.needle_key);
    const std::vector<std::string_view> key_words = words_of(typed_key);
    const bool key_spaced = key_words.size() != 1 || key_words.front().size() != typed_key.size();
    const std::uint32_t wanted_letters = letters_in(typed_key);
    index_.groups.resize(index_.folded_ends.size());
    for (std::size_t entry = first; entry < index_.groups.size(); ++entry) {
        if (entry < narrowed && index_.groups[entry] == unmatched)
            continue;
        const auto as_entry = static_cast<Entry>(entry);
        std::uint8_t found = unmatched;
        if (!index_.offered_as_another[entry] && (index_.units_held[entry] & wanted) == wanted)
            found = group_of(folded(as_entry), needle, words, spaced);
        if (found == unmatched && !typed_key.empty() && !index_.offered_as_another[entry] &&
            has_key(as_entry) && (index_.key_letters[entry] & wanted_letters) == wanted_letters) {
            const std::uint8_t by_key = group_of(key(as_entry), typed_key, key_words, key_spaced);
            if (by_key != unmatched)
                found = static_cast<std::uint8_t>(key_groups_from + by_key);
        }
        index_.groups[entry] = found;
    }
    index_.grouped_entries = index_.groups.size();
}

void NameMatcher::rank(const QString& typed, std::vector<Entry>& entries)
{
    entries.clear();
    const QString needle = matching_form(matched_part(typed));
    if (needle.isEmpty())
        return;
    if (needle == index_.needle) {
        // Only the names indexed since need a look.
        group(index_.grouped_entries, 0);
    } else {
        // A name that matches a longer text matched the shorter one too, when the shorter one
        // holds a word: white space alone matches only names holding it, and says nothing of
        // the words typed after it. So for the keys, when the longer text's key goes on from the
        // shorter one's.
        std::string key = latin_key(needle);
        // A text with no key matched no name by key, and says nothing of a longer one that has.
        const bool key_narrower = index_.needle_key.empty()
                                      ? key.empty()
                                      : std::string_view(key).starts_with(index_.needle_key);
        const bool narrower =
            has_a_word(index_.needle) && needle.startsWith(index_.needle) && key_narrower;
        index_.needle = needle;
        index_.needle_key = std::move(key);
        group(0, narrower ? index_.grouped_entries : 0);
    }

    std::array<std::size_t, group_count> in_group{};
    for (const std::uint8_t group : index_.groups) {
        if (group != unmatched)
            ++in_group[group];
    }
    // The names sold lately lead their groups, the best sellers first; then every other name
    // in catalogue order, the answer written once however many names match.
    std::array<std::vector<Entry>, group_count> sold_first;
    for (const Entry entry : index_.sold_entries) {
        if (index_.groups[entry] != unmatched)
            sold_first[index_.groups[entry]].push_back(entry);
    }
    entries.resize(std::accumulate(in_group.begin(), in_group.end(), std::size_t{0}));
    std::array<std::size_t, group_count> next{};
    std::size_t start = 0;
    for (std::size_t group = 0; group < group_count; ++group) {
        std::vector<Entry>& sold = sold_first[group];
        std::sort(sold.begin(), sold.end(), [this](Entry a, Entry b) {
            const std::uint32_t sold_a = index_.sales.at(a);
            const std::uint32_t sold_b = index_.sales.at(b);
            return sold_a != sold_b ? sold_a > sold_b : a < b;
        });
        std::copy(sold.begin(), sold.end(), entries.begin() + static_cast<std::ptrdiff_t>(start));
        next[group] = start + sold.size();
        start += in_group[group];
    }
    for (std::size_t entry = 0; entry < index_.groups.size(); ++entry) {
        const std::uint8_t group = index_.groups[entry];
        if (group != unmatched && !index_.sold[entry])
            entries[next[group]++] = static_cast<Entry>(entry);
    }
    // The name stored exactly as typed leads, so that what Enter keeps is what the list shows
    // first: "idli" typed beside "Idli" and "idli" in the catalogue bills "idli".
    const QByteArray typed_bytes = typed.toUtf8();
    const std::optional<Entry> stored = entry_of(
        std::string_view(typed_bytes.constData(), static_cast<std::size_t>(typed_bytes.size())));
    if (const Entry as_typed = stored ? offered_as(*stored) : 0;
        stored && as_typed < index_.groups.size() && index_.groups[as_typed] != unmatched) {
        const auto found = std::find(entries.begin(), entries.end(), as_typed);
        std::rotate(entries.begin(), found, found + 1);
    }
}

std::optional<QString> NameMatcher::alike(const QString& typed) const
{
    const QString needle = matching_form(typed);
    for (Entry entry = 0; entry < index_.folded_ends.size(); ++entry) {
        if (same_but_spaces(folded(entry), needle)) {
            const QString candidate = name(entry);
            if (candidate != typed)
                return candidate;
        }
    }
    return std::nullopt;
}

std::size_t NameMatcher::newest_row(Entry entry) const
{
    const std::uint32_t own = index_.rows[entry];
    if (index_.newer_equivalent_rows.empty())
        return own;
    const auto equivalent = index_.newer_equivalent_rows.find(entry);
    return equivalent == index_.newer_equivalent_rows.end() ? own
                                                            : std::max(own, equivalent->second);
}

QString NameMatcher::name(Entry entry) const
{
    // As the newest of the names offered as one is stored: the one its price is.
    const std::size_t row = newest_row(entry);
    return row < index_.catalogue_rows ? index_.catalogue->text(row)
                                       : index_.added->text(row - index_.catalogue_rows);
}
