#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs one event handler to completion. A failure abandons the handler where it happened and
// becomes one line naming the handler and the reason, written to standard error and returned,
// so that the window can show it too; the event loop goes on. Returns no line when the handler
// finished.
std::optional<std::string> run_handler(const char* handler_name,
                                       const std::function<void()>& handler) noexcept;

// `text` as one line in which nothing acts on the terminal or the text around it: C0 and C1
// controls, DEL, line and paragraph separators, invisible formatting characters (the
// directional controls among them) and bytes that are not UTF-8 appear escaped, as \x1b,
// \u009b or \u202e.
std::string printable_line(const std::string& text);
