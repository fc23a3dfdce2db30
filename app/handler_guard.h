#pragma once

#include <functional>

// Runs one event handler to completion. A failure abandons the handler where it happened and
// becomes one line on standard error naming the handler and the reason; the event loop goes on.
// Returns whether the handler finished.
bool run_handler(const char* handler_name, const std::function<void()>& handler) noexcept;
