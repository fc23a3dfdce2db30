/*
 * Decodes a row's bytes on each call; `row` must be below size().
 */
#include "store/text_rows.h"

#include "store/database.h"
#include "text/utf8_text.h"

QString TextRows::text(std::size_t row) const
{
    const std::string_view utf8 = bytes(row);
    return text_from_utf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
