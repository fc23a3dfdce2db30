#pragma once

#include <QString>

// Text as Unicode code points, not UTF-16 units and not bytes.

// UTF-8 bytes as text, every code point kept: QString::fromUtf8 would drop a leading U+FEFF.
// Bytes that are not UTF-8 read as U+FFFD.
QString text_from_utf8(const char* utf8, qsizetype bytes);

// Receipt columns are measured in code points, not display columns. A surrogate pair counts once.
qsizetype code_point_count(const QString& text);

// The first `count` code points of `text`; the cut may part a combining mark from its letter.
QString first_code_points(const QString& text, qsizetype count);

// `text` followed by spaces up to `width` code points; a longer text is returned whole.
QString pad_right(const QString& text, qsizetype width);
