#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// How long a key press takes to reach a window's pixels, timed from outside the program as the
// person at the keyboard pays it: a key sent through the XTEST extension, and the X server's
// DAMAGE report of a change to the window. Each key's echo is the first change after it; its
// settling is the last change before the window goes quiet, such as the suggestions drawn.
struct KeyEchoTimes {
    std::vector<double> echo_ms;
    std::vector<double> settled_ms;
};

// Fills the catalogue of a new shop in `home` with `count` names, one in seven of them holding
// "tea", as a shop's mixed stock does.
void fill_catalogue(const QString& home, std::int64_t count);

// Starts `program` on the X display of the environment, with `home` as its home, waits for its
// window to have the keyboard and for the program to be idle, and types "tea" and three
// BackSpaces `rounds` times at a cashier's pace. Ends the program. Empty when the program did not
// start or a key reached no pixel within a second.
KeyEchoTimes time_key_echo(const QString& program, const QString& home, int rounds);

// The share `fraction` (0.5 for the median) of `times`, by the nearest rank; 0 for none.
double percentile(std::vector<double> times, double fraction);
