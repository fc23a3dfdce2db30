/*
 * Makes a QString of stored UTF-8 bytes, their length passed along.
 */
#include "store/stored_rows.h"

#include "text/utf8_text.h"

QString stored_text(std::string_view utf8)
{
    return text_from_utf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
