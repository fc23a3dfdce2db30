#pragma once

#include "store/text_rows.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The names offered while the cashier types: each distinct catalogue name once, found by what
// was typed regardless of case, best first.
//
// Best is by how a name matches the typed text: it is the text; it starts with it; one of its
// words starts with it, or its words start with the typed words in order ("g r d" finds "Ghee
// Roast Dosa"); it holds it anywhere. Among names that match alike, those sold more often come
// first, then catalogue order.
//
// The names are indexed a slice at a time, so that a large catalogue can be indexed while the
// window goes on answering.
class NameMatcher {
public:
    // Starts over on `catalogue`'s names, or on none. The names added since the last start are
    // dropped; the sales counted are kept.
    void follow(const TextRows* catalogue);

    // Indexes up to `count` more names and answers whether every name is indexed.
    bool index_more(std::size_t count);

    // A name stored after the catalogue was read; indexed after it.
    void add_name(const QString& name);

    // `count` more sales of the item whose stored name is `name_utf8`.
    void count_sales(std::string_view name_utf8, std::uint32_t count);

    // The positions of the indexed names that match `typed`, best first.
    std::vector<std::uint32_t> ranked(const QString& typed);

    // The same a step at a time, so that a million names can be ranked while the window goes
    // on answering: a ranking of `typed` is started, goes on over `count` more names at a time
    // until it answers that every indexed name is ranked, and in between gives the ranking of
    // the names ranked so far, written over `positions`, whose memory it reuses.
    void start_ranking(const QString& typed);
    bool rank_more(std::size_t count);
    void ranking(std::vector<std::uint32_t>& positions);

    // The first indexed name other than `typed` that differs from it only in case and white
    // space.
    std::optional<QString> alike(const QString& typed) const;

    QString name(std::uint32_t position) const;

private:
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const;
    };

    std::size_t rows() const { return catalogue_rows_ + added_.size(); }
    std::string_view bytes_of_row(std::size_t row) const;
    QString text_of_row(std::size_t row) const;
    // The position of the indexed name stored as `bytes`, if there is one.
    std::optional<std::uint32_t> position_of(std::string_view bytes) const;
    void remember(std::uint32_t position);
    void make_room_to_remember();

    const TextRows* catalogue_ = nullptr;
    std::size_t catalogue_rows_ = 0;
    TextRows added_;
    std::size_t indexed_rows_ = 0;

    // Per distinct name, by its position: the row it was first found in (catalogue rows, then
    // added ones), its sales, and its case-folded text in one string, so that a key press
    // compares plain UTF-16 and not case by case.
    std::vector<std::uint32_t> distinct_rows_;
    std::vector<std::uint32_t> sold_;
    std::vector<std::uint32_t> sold_positions_;
    QString folded_;
    std::vector<qsizetype> folded_ends_;

    // An open-addressed set of the distinct names, hashed by their bytes: each slot holds a
    // position plus one, 0 when empty. At most half full, so that a lookup ends after a slot
    // or two.
    std::vector<std::uint32_t> seen_ = std::vector<std::uint32_t>(1);

    std::unordered_map<std::string, std::uint32_t, BytesHash, std::equal_to<>> sales_;

    // The text being ranked, case-folded. Each name's group for it, kept from key to key: how
    // many names are grouped, how many of them fell into each group, and up to where the groups
    // of a shorter text narrow the search.
    QString needle_;
    std::vector<std::uint8_t> groups_;
    std::size_t grouped_names_ = 0;
    std::size_t narrowed_names_ = 0;
    std::array<std::size_t, 4> in_group_{};
};
