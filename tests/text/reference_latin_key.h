#pragma once

#include <QString>

#include <string>

// The Latin key written out plainly from its definition, for the key's own test and the
// matcher's: each Devanagari and Tamil syllable in ISO 15919 with its marks, the inherent vowel
// of a Devanagari word's last consonant dropped, the nasal sign by the letter after it, ர் before
// a doubled consonant dropped; then the marks taken off and the folds applied one rule at a time.
std::string reference_latin_key(const QString& text);
