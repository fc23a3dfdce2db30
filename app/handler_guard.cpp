#include "app/handler_guard.h"

#include "app/failure_words.h"
#include "text/utf8_text.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace {

// The code point of the well-formed UTF-8 sequence that starts at `at` and its length in bytes,
// or a length of 0 where none does: a sequence is well-formed when it comes back from text
// unchanged.
std::pair<char32_t, std::size_t> code_point_at(const std::string& text, std::size_t at)
{
    for (std::size_t length = 1; length <= 4 && at + length <= text.size(); ++length) {
        const QByteArrayView bytes(text.data() + at, static_cast<qsizetype>(length));
        const QString decoded = text_from_utf8(bytes.data(), bytes.size());
        const QList<uint> code_points = decoded.toUcs4();
        if (code_points.size() == 1 && decoded.toUtf8() == bytes)
            return {static_cast<char32_t>(code_points.front()), length};
    }
    return {0, 0};
}

} // namespace

// The reason can hold what the user typed.
std::string printable_line(const std::string& text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [code_point, length] = code_point_at(text, at);
        char escaped[12] = "";
        const QChar::Category category = QChar::category(code_point);
        // Controls would drive the terminal; line breaks and invisible formatting, the
        // directional controls among them, would start a line or turn round the rest of it.
        const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format ||
                            category == QChar::Separator_Line ||
                            category == QChar::Separator_Paragraph;
        if (length == 0)
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[at]));
        else if (hidden)
            std::snprintf(escaped, sizeof escaped,
                          code_point < 0x80      ? "\\x%02x"
                          : code_point <= 0xFFFF ? "\\u%04x"
                                                 : "\\U%08x",
                          static_cast<unsigned>(code_point));
        if (*escaped)
            line += escaped;
        else
            line.append(text, at, length);
        at += std::max<std::size_t>(length, 1);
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

std::optional<HandlerFailure> run_handler(const char* handler_name,
                                          const std::function<void()>& handler) noexcept
{
    try {
        handler();
        return std::nullopt;
    } catch (const std::exception& failure) {
        try {
            return HandlerFailure{report(handler_name, reason_in(failure)),
                                  failure_words(handler_name, failure), trouble_in(failure)};
        } catch (...) {
            return HandlerFailure{report(handler_name, failure.what()), {}, FileTrouble::none};
        }
    } catch (...) {
        return HandlerFailure{report(handler_name, "unknown failure"),
                              QStringLiteral("Not done: an unknown failure."), FileTrouble::none};
    }
}
