/*
 * Turns an exception from an event handler into one line on standard error and the words for the
 * window: run_handler takes the reason, report_failure adds the handler's name, and
 * write_error_line escapes, prefixes and writes it.
 */
#include "app/run_handler.h"

#include "app/failure_words.h"
#include "text/shown_text.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

std::string write_error_line(const std::string& what) noexcept
{
    const std::string line = "tillvane: " + printable_line(what);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    return line;
}

std::string report_failure(const char* handler_name, const std::string& reason) noexcept
{
    return write_error_line(std::string(handler_name) + " failed: " + reason);
}

std::optional<HandlerFailure> run_handler(const char* handler_name,
                                          const std::function<void()>& handler) noexcept
{
    try {
        handler();
        return std::nullopt;
    } catch (const std::exception& failure) {
        // Should reason_in, failure_words or trouble_in throw in turn, the fallback needs only
        // what() and leaves the words empty; an exception that left this noexcept function would
        // end the program.
        try {
            return HandlerFailure{report_failure(handler_name, reason_in(failure)),
                                  failure_words(handler_name, failure), trouble_in(failure)};
        } catch (...) {
            return HandlerFailure{
                report_failure(handler_name, failure.what()), {}, FileTrouble::none};
        }
    } catch (...) {
        return HandlerFailure{report_failure(handler_name, "unknown failure"),
                              QStringLiteral("Not done: an unknown failure."), FileTrouble::none};
    }
}
