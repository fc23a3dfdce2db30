#pragma once

#include "store/file_trouble.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

struct HandlerFailure {
    std::string line;                        // as written to standard error
    QString words;                           // as the status line says it
    FileTrouble trouble = FileTrouble::none; // what was wrong with the shop's file, if anything
};

// Runs one event handler to completion. A failure abandons the handler where it happened and
// becomes one line naming the handler and the reason, written to standard error, and the same
// in plain words for the window; the event loop goes on. Returns nothing when the handler
// finished.
std::optional<HandlerFailure> run_handler(const char* handler_name,
                                          const std::function<void()>& handler) noexcept;

// Writes "tillvane: " and `what` to standard error as one line, escaped as printable_line does,
// and returns the line.
std::string write_error_line(const std::string& what) noexcept;
// The same for the failure of the action `handler_name`: "tillvane: <handler> failed: <reason>".
std::string report_failure(const char* handler_name, const std::string& reason) noexcept;
