#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TextRows;

// The catalogue names searched while the cashier types: each distinct name once, in catalogue
// order, found by any part of it regardless of case.
//
// The names are indexed a slice at a time, so that a large catalogue can be indexed while the
// window goes on answering; a search first finishes the index.
class NameMatcher {
public:
    NameMatcher() = default;
    // The catalogue must outlive the matcher, unchanged.
    explicit NameMatcher(const TextRows* catalogue);

    // Indexes up to `count` more catalogue rows and answers whether every row is indexed.
    bool index_more(std::size_t count);

    // The positions, in catalogue order, of the distinct names that contain `typed` ignoring
    // case.
    std::vector<qsizetype> containing(const QString& typed);

    QString name(qsizetype position) const;

private:
    bool seen_before(std::size_t row) const;
    void remember(std::size_t row);

    const TextRows* catalogue_ = nullptr;
    std::size_t rows_ = 0;
    std::size_t indexed_ = 0;
    // The catalogue row of each distinct name.
    std::vector<std::uint32_t> distinct_rows_;
    // Each distinct name case-folded once, one after the other, so that a key press compares
    // plain UTF-16 and not case by case.
    QString folded_;
    std::vector<qsizetype> folded_ends_;
    // While indexing: an open-addressed set of the distinct names' catalogue rows, hashed by
    // their bytes. Each slot holds a row plus one, 0 when empty.
    std::vector<std::uint32_t> seen_;
};
