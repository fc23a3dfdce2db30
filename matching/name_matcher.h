#pragma once

#include "store/stored_rows.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The names offered while the cashier types: each distinct catalogue name once, found by what
// was typed, best first. Typed text and names are compared in their matching form, which ignores
// case and the Unicode form a text was written in.
//
// Names that are canonically equivalent (an accented letter written as one code point or as
// two) look alike, and are offered once: as the newest of them is stored, with their sales
// together. Billing still takes the name as stored.
//
// Best is by how a name matches the typed text: it is stored exactly as typed; it is the text; it
// starts with it; one of its words starts with it, or its words start with the typed words in order
// ("g r d" finds "Ghee Roast Dosa"); it holds it anywhere. After every name that matches so, a name
// in Devanagari or Tamil matches by its Latin key in the same four ways: "paneer" and "पनिर" find
// पनीर (latin_key). Among names that match alike, those sold more often come first, then catalogue
// order.
//
// The names are indexed a slice at a time, so that a large catalogue can be indexed while the
// window goes on answering. Three numbers place a name: its row in the catalogue (the names
// added since follow it), its entry among the distinct names indexed, and its rank in an answer.
class NameMatcher {
public:
    using Entry = std::uint32_t;

    // Starts over on `catalogue`'s names and those in `added`, or on none. The names stored since
    // the catalogue was read are appended to `added`, and indexed after the others; the sales
    // counted are kept.
    void follow(const TextRows* catalogue, const TextRows* added = nullptr);

    // Indexes up to `count` more names and answers whether every name is indexed.
    bool index_more(std::size_t count);
    bool all_indexed() const { return index_.indexed_rows == rows(); }

    // `count` more sales of the item whose stored name is `name_utf8`.
    void count_sales(std::string_view name_utf8, std::uint32_t count);

    // The indexed names that match `typed`, best first, written over `entries`, whose memory is
    // reused. The groups found for one text are kept for the next, so that typing on looks again
    // only at the names that matched the text before.
    void rank(const QString& typed, std::vector<Entry>& entries);

    // Whether an indexed name is stored as exactly these bytes.
    bool knows(std::string_view name_utf8) const { return entry_of(name_utf8).has_value(); }

    // The first indexed name other than `typed` that differs from it only in case and white
    // space.
    std::optional<QString> alike(const QString& typed) const;

    QString name(Entry entry) const;
    // The newest row indexed under `entry`'s name, or a name canonically equivalent to it: a row
    // of the catalogue, else a name added since, counted on from the catalogue's last row.
    std::size_t newest_row(Entry entry) const;

private:
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const;
    };

    std::size_t rows() const
    {
        return index_.catalogue_rows + (index_.added ? index_.added->size() : 0);
    }
    std::string_view bytes_of_row(std::size_t row) const;
    std::optional<Entry> entry_of(std::string_view bytes) const;
    // Adds the entry for `row`, whose name is not yet indexed.
    void add_entry(std::size_t row);
    void add_to_set(Entry entry);
    void add_sales(Entry entry, std::uint32_t count);
    QStringView folded(Entry entry) const;
    bool has_key(Entry entry) const;
    std::string_view key(Entry entry) const;
    // The entry offered for `entry`: the first of the names canonically equivalent to it.
    Entry offered_for(std::string_view bytes, Entry entry);
    // Finds the group of each entry from `first` on; below `narrowed`, only of those that
    // matched the text before.
    void group(std::size_t first, std::size_t narrowed);

    // The entry `entry` is offered as: itself, or the first name canonically equivalent to it.
    Entry offered_as(Entry entry) const;

    // All the matcher knows of the names it follows, made anew for each catalogue.
    struct CatalogueIndex {
        const TextRows* catalogue = nullptr;
        std::size_t catalogue_rows = 0;
        const TextRows* added = nullptr;
        std::size_t indexed_rows = 0;

        // Per entry: the newest row of its name, whether it was sold lately, and its matching
        // form in one string, so that a key press compares plain UTF-16 and not case by case.
        // The few entries sold are listed with their sales beside.
        std::vector<std::uint32_t> rows;
        std::vector<bool> sold;
        std::vector<Entry> sold_entries;
        std::unordered_map<Entry, std::uint32_t> sales;
        QString folded;
        std::vector<std::uint32_t> folded_ends;
        // Of an entry offered for names canonically equivalent to it (rare), the newest row of
        // those others, where it is newer than the entry's own.
        std::unordered_map<Entry, std::uint32_t> newer_equivalent_rows;
        // Per entry, a bit for each unit its matching form holds, by the unit's value modulo 64: a
        // name that lacks a unit of the typed text cannot match it, and is passed over at the cost
        // of one test.
        std::vector<std::uint64_t> units_held;
        // Per entry, its Latin key in one string (empty for a name in Latin letters), and a bit for
        // each letter the key holds; none at all until a name needs a key.
        std::string keys;
        std::vector<std::uint32_t> key_ends;
        std::vector<std::uint32_t> key_letters;

        // An open-addressed set of the entries, hashed by their bytes: each slot holds an entry
        // plus one, 0 when empty. Under half full, so that a lookup ends after a slot or two.
        std::vector<std::uint32_t> set_slots = std::vector<std::uint32_t>(2);
        // Names offered as another, the first canonically equivalent one: rare, so kept beside the
        // entries, with a bit per entry for the key press to test.
        std::unordered_map<Entry, Entry> offered_as;
        std::vector<bool> offered_as_another;
        // Of the names that are not ASCII, the ones offered, in an open-addressed set hashed by
        // their composed form: each slot the entry plus one (0 when empty) and the hash.
        struct ComposedSlot {
            std::uint32_t entry = 0;
            std::uint32_t hash = 0;
        };
        std::vector<ComposedSlot> composed_slots = std::vector<ComposedSlot>(2);
        std::size_t composed_entries = 0;

        // The text last ranked, in its matching form, and each entry's group for it: entries from
        // grouped_entries on have not been looked at yet.
        QString needle;
        std::string needle_key;
        std::vector<std::uint8_t> groups;
        std::size_t grouped_entries = 0;
    };
    CatalogueIndex index_;

    std::unordered_map<std::string, std::uint32_t, BytesHash, std::equal_to<>> sales_;
};
