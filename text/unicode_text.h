#pragma once

#include <QString>

// Receipt columns are measured in Unicode code points: not UTF-16 units, not bytes and not
// display columns. A surrogate pair counts once.

qsizetype code_point_count(const QString& text);

// The first `count` code points of `text`; the cut may part a combining mark from its letter.
QString first_code_points(const QString& text, qsizetype count);

// `text` followed by spaces up to `width` code points; a longer text is returned whole.
QString pad_right(const QString& text, qsizetype width);
