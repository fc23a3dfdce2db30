#pragma once

#include <QLocale>

#include <cstdint>

// Installs the program's words for a language, over the English forms of its counted texts
// ("1 bill", "2 bills"), and Qt's own standard texts where a translation of them is installed.
// Where the language has no translation, every text is the English one. Installing again, for the
// same or another language, replaces what was installed before.
void install_translations(const QLocale& language);

// A count as Qt's plural forms take it. Counts of one shop's rows are far below int's limit; a
// larger one is said as the largest.
int plural_count(std::int64_t count);
