#include "app/handler_guard.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The length of the well-formed UTF-8 sequence of two to four bytes that starts at `at`, or 0
// when none does (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t utf8_sequence_length(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t offset) {
        return static_cast<unsigned char>(text[at + offset]);
    };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned lowest_second = 0x80;
    unsigned highest_second = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        lowest_second = lead == 0xe0 ? 0xa0 : 0x80;
        highest_second = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        lowest_second = lead == 0xf0 ? 0x90 : 0x80;
        highest_second = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < lowest_second || byte(1) > highest_second)
        return 0;
    for (std::size_t offset = 2; offset < length; ++offset) {
        if (byte(offset) < 0x80 || byte(offset) > 0xbf)
            return 0;
    }
    return length;
}

} // namespace

// The reason can hold what the user typed.
std::string printable_line(const std::string& text)
{
    std::string line;
    line.reserve(text.size());
    const auto escape = [&line](const char* format, unsigned value) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, format, value);
        line += escaped;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) {
            escape("\\x%02x", byte);
            ++i;
            continue;
        }
        if (byte < 0x80) {
            line += static_cast<char>(byte);
            ++i;
            continue;
        }
        const std::size_t length = utf8_sequence_length(text, i);
        if (length == 0) {
            escape("\\x%02x", byte);
            ++i;
            continue;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (byte == 0xc2 && second < 0xa0) // U+0080 to U+009F
            escape("\\u%04x", second);
        else
            line.append(text, i, length);
        i += length;
    }
    return line;
}

namespace {

std::string report(const char* handler_name, const std::string& reason) noexcept
{
    const std::string line =
        std::string("tillvane: ") + handler_name + " failed: " + printable_line(reason);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    return line;
}

} // namespace

std::optional<std::string> run_handler(const char* handler_name,
                                       const std::function<void()>& handler) noexcept
{
    try {
        handler();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return report(handler_name, failure.what());
    } catch (...) {
        return report(handler_name, "unknown failure");
    }
}
