#pragma once

#include <QString>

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

// A failure the program explains in its own words: `what()` in English, for standard error, and
// `words()` in the desktop's language, which the window shows as they are. What SQLite, the
// system or any other failure says is for standard error alone.
class FailureInWords : public std::runtime_error {
public:
    // `text` as marked for translation in `Context`, a library's translation context, with the
    // same `arguments` in both languages.
    template <typename Context, typename... Arguments>
    static FailureInWords in(const char* text, const Arguments&... arguments)
    {
        if constexpr (sizeof...(arguments) == 0)
            return {QString::fromUtf8(text), Context::tr(text)};
        else
            return {QString::fromUtf8(text).arg(arguments...), Context::tr(text).arg(arguments...)};
    }

    FailureInWords(const QString& english, const QString& words)
        : std::runtime_error(english.toStdString())
        , words_(words)
    {
    }

    const QString& words() const { return words_; }

private:
    QString words_;
};
