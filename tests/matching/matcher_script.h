#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The suggestions' order computed plainly from its definition, for a catalogue of `names` (UTF-8
// bytes, in catalogue order) with their `sales`: each distinct name once; the name stored
// exactly as typed first of all, then the names equal to the typed text, then those that start with
// it, then those with a word that starts with it or whose words start with its words in order, then
// those that hold it; then the names in Devanagari or Tamil whose Latin keys match the typed
// text's key in the same four ways; within each, the more sold first, then catalogue order. Text
// is compared in its matching form.
struct NameSale {
    std::string name;
    std::uint32_t count = 0;
};
std::vector<QString> reference_ranking(const std::vector<std::string>& names,
                                       const std::vector<NameSale>& sales, const QString& typed);

// Plays `script` against the matcher and the reference side by side: the bytes choose a
// catalogue, then one step after another (typing, backspacing, typing over everything, pasting,
// indexing a slice, adding a name, counting sales), and after each step the matcher's ranking
// of the text typed must be the reference's over the names it has indexed. Answers what differed,
// or nothing.
QString mismatch_in_script(std::span<const std::uint8_t> script);
