#include "app/run_handler.h"

#include "app/failure_words.h"
#include "text/shown_text.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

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
