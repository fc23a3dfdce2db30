#include "app/handler_guard.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// One line, even when the reason spans several.
std::string single_line(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

void report(const char* handler_name, const std::string& reason) noexcept
{
    std::fprintf(stderr, "tillvane: %s failed: %s\n", handler_name, single_line(reason).c_str());
    std::fflush(stderr);
}

} // namespace

bool run_handler(const char* handler_name, const std::function<void()>& handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const std::exception& failure) {
        report(handler_name, failure.what());
    } catch (...) {
        report(handler_name, "unknown failure");
    }
    return false;
}
