#pragma once

#include "store/daily_copies.h"
#include "store/file_trouble.h"
#include "widgets/actions.h"

#include <QString>

#include <exception>
#include <filesystem>
#include <string>
#include <utility>

// A failure of `action` as the status line says it: what the cashier tried
// that did not happen, why in words a shopkeeper reads, and what to do. SQLite's own reason is
// for standard error; the program's own reason (a FailureInWords: a stored price that is no
// number) is said as it is.
QString failure_words(Action action, const std::exception& failure);

// The same, for a failure known by its trouble, and the program's own words for it where it has
// them (SQLite's or the system's reason the window does not show).
QString failure_words(Action action, FileTrouble trouble, const QString& own_words = {});
// Why the day's copy was not made when the lock of the folder of copies, `lock`, could not be
// taken in time.
QString copies_locked_words(const std::filesystem::path& lock);

// What the start-up dialog says of a shop's file that will not open for `trouble`, and what the
// shopkeeper can do: its heading and the words under it.
std::pair<QString, QString> start_up_words(FileTrouble trouble);
// A damaged shop's file, as a sentence of its own.
QString damaged_file_sentence();

// An action that has stored its part and then fails throws with the failure nested in one that
// says what was done (std::throw_with_nested); the words then start with that.

// The trouble a failure tells of, also a nested one.
FileTrouble trouble_in(const std::exception& failure);

// The reason for standard error, with the cause of a nested failure.
std::string reason_in(const std::exception& failure);

// A day and a path as the dialogs and the status line show them: "16-12-2026", as the takings
// write a day, in every language.
QString day_words(QDate day);
QString path_words(const std::filesystem::path& path);
// Where the newest good copy is, and what going on from it does, as the dialogs offer it; and
// the first sentence alone, as the status line says it.
QString go_on_offer(const DatedCopy& copy);
QString newest_copy_words(const DatedCopy& copy);
