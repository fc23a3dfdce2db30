// Arbitrary text, as UTF-8 and as raw UTF-16, through the Latin key: it never fails, and what it
// gives is a key: plain Latin letters and digits, words parted by one space, no letter doubled,
// and keyed again it stays as it is.

#include "text/latin_key.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void check(bool holds, const std::string& key)
{
    if (!holds) {
        std::fprintf(stderr, "not a key: \"%s\"\n", key.c_str());
        std::abort();
    }
}

void check_key(const QString& text)
{
    const std::string key = latin_key(text);
    for (std::size_t at = 0; at < key.size(); ++at) {
        const char letter = key[at];
        check((letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == ' ',
              key);
        check(at == 0 || key[at - 1] != letter, key);
    }
    check(key.empty() || (key.front() != ' ' && key.back() != ' '), key);
    check(latin_key(QString::fromStdString(key)) == key, key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check_key(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    check_key(units);
    return 0;
}
