#pragma once

#include <array>
#include <cstddef>

// A table of words with a row for each enumerator, in the enumeration's order, so that an
// enumerator finds its row by its value. The rows name their enumerator (`key`), and
// `in_enum_order` tells at compile time that each stands in its place and that `last` is the
// last row.

template <typename Row, std::size_t rows, typename Enum>
constexpr bool in_enum_order(const std::array<Row, rows>& table, Enum Row::*key, Enum last)
{
    for (std::size_t row = 0; row < rows; ++row) {
        if (static_cast<std::size_t>(table[row].*key) != row)
            return false;
    }
    return static_cast<std::size_t>(last) + 1 == rows;
}

template <typename Row, std::size_t rows, typename Enum>
constexpr const Row& row_of(const std::array<Row, rows>& table, Enum value)
{
    return table[static_cast<std::size_t>(value)];
}
