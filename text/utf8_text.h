#pragma once

#include <QString>

// UTF-8 bytes as text, every code point kept: QString::fromUtf8 would drop a leading U+FEFF.
// Bytes that are not UTF-8 read as U+FFFD.
QString text_from_utf8(const char* utf8, qsizetype bytes);
