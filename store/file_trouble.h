#pragma once

#include <exception>
#include <stdexcept>

// What went wrong with the shop's file, as far as the cashier can do something about it.
enum class FileTrouble {
    none,        // the failure is not the file's: a stored value the program cannot use, a bug
    busy,        // another program held the file, or a statement ran, past the deadline
    damaged,     // the file is not a database, or a page of it is malformed
    disk_full,   // no room on the disk
    read_only,   // the file or its folder cannot be written
    cannot_open, // the file or its folder is missing or cannot be opened
    disk_error,  // the disk failed to read or write
};

FileTrouble trouble_of(const std::exception& failure);

// A failure the program explains in its own words, in the desktop's language: the window shows
// them as they are. What SQLite, the system or any other failure says is for standard error
// alone.
class FailureInWords : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
