#include "store/checked_copy.h"

#include "store/data_path.h"
#include "store/database.h"
#include "store/path_text.h"
#include "store/store_tr.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <optional>
#include <sqlite3.h>
#include <thread>

namespace {

// 128 pages of 4 KiB take a millisecond or two to copy: a save that comes meanwhile waits no
// longer than that for the lock.
constexpr int pages_per_step = 128;

int stop_asked(void* stop)
{
    return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

struct Stopped {};

// The name a copy is written under until it has been checked.
std::filesystem::path unchecked_name(const std::filesystem::path& copy)
{
    auto part = copy;
    part += ".part";
    return part;
}

// A copy cut short leaves its temporary file, and perhaps the journal of it, which would be
// rolled back into the next copy made under the same name.
void remove_unchecked(const std::filesystem::path& part)
{
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    auto journal = part;
    journal += "-journal";
    std::filesystem::remove(journal, ignored);
}

// A failure of the place the copy goes, not of the file copied: its words name that place.
struct AtDestination {
    FileTrouble trouble;
    std::string reason;
};

[[noreturn]] void fail_at_destination(const std::exception& failure)
{
    throw AtDestination{trouble_of(failure), failure.what()};
}

// Whether a failure of a backup step was in writing the copy: a full disk, a read-only one, a
// failed write. A damaged page and a failed read are the file copied.
bool in_writing(const SQLite::Exception& failure)
{
    const int code = failure.getExtendedErrorCode();
    switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    case SQLITE_IOERR:
        return code != SQLITE_IOERR_READ && code != SQLITE_IOERR_SHORT_READ;
    default:
        return false;
    }
}

void copy_pages(const std::filesystem::path& from, const std::filesystem::path& part,
                const std::atomic<bool>& stop)
{
    // Read and write, so that a journal a crashed writer left is rolled back first, as any
    // connection of the program would.
    SQLite::Database source(from, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    std::optional<SQLite::Database> opened;
    try {
        opened.emplace(part, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX);
        opened->exec("PRAGMA user_version"); // an opening SQLite put off
    } catch (const SQLite::Exception& failure) {
        fail_at_destination(failure);
    }
    SQLite::Database& copy = *opened;
    SQLite::Backup backup(copy, source);
    int pages_at_once = pages_per_step;
    int remaining = -1;
    for (;;) {
        if (stop)
            throw Stopped{};
        int step = SQLITE_OK;
        try {
            step = backup.executeStep(pages_at_once);
        } catch (const SQLite::Exception& failure) {
            if (in_writing(failure))
                fail_at_destination(failure);
            throw;
        }
        if (step == SQLITE_DONE)
            return;
        // A save of another connection starts the copy over. Each time it does, the steps grow
        // fourfold, so that saves coming quicker than the copy cannot keep it from ending: at
        // worst one step takes the whole file, and a save waits for that one.
        if (remaining >= 0 && backup.getRemainingPageCount() > remaining)
            pages_at_once = pages_at_once > 1 << 20 ? pages_at_once : pages_at_once * 4;
        remaining = backup.getRemainingPageCount();
        // Between steps the file is free for a save; while a save holds it, the step waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(step == SQLITE_OK ? 1 : 5));
    }
}

// The first line of SQLite's integrity check: "ok" for a sound file.
std::string check(const std::filesystem::path& part, const std::atomic<bool>& stop)
{
    SQLite::Database copy(part, SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
    sqlite3_progress_handler(copy.getHandle(), 1000, stop_asked,
                             const_cast<std::atomic<bool>*>(&stop));
    SQLite::Statement integrity(copy, "PRAGMA integrity_check(1)");
    if (!integrity.executeStep())
        return "no answer from the integrity check";
    return integrity.getColumn(0).getString();
}

// The first line of SQLite's quicker check of the file copied from: "ok" for sound pages, and
// what it found otherwise. Nothing when the check could not be made: the file held by a save
// past an action's deadline, or the check stopped.
std::optional<std::string> check_source(const std::filesystem::path& from,
                                        const std::atomic<bool>& stop)
{
    try {
        SQLite::Database source(from, SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        wait_for_locks(source);
        sqlite3_progress_handler(source.getHandle(), 1000, stop_asked,
                                 const_cast<std::atomic<bool>*>(&stop));
        SQLite::Statement quick(source, "PRAGMA quick_check(1)");
        return quick.executeStep() ? quick.getColumn(0).getString() : std::string();
    } catch (const SQLite::Exception& failure) {
        if (trouble_of(failure) == FileTrouble::damaged)
            return failure.what();
        return std::nullopt;
    }
}

// What keeps the copy from `to`, in a shopkeeper's words.
FailureInWords destination_words(const std::filesystem::path& to, FileTrouble trouble)
{
    const QString folder = path_text(to.parent_path());
    const auto words = [&folder](const char* text) {
        return FailureInWords::in<store::Tr>(text, folder);
    };
    std::error_code unreadable;
    if (std::filesystem::is_directory(to, unreadable))
        return FailureInWords::in<store::Tr>(
            QT_TRANSLATE_NOOP("Store", "a folder named %1 stands in %2, where the copy goes."),
            path_text(to.filename()), folder);
    // SQLite says only that it cannot open the copy where a folder may not be written in.
    if (trouble == FileTrouble::cannot_open &&
        std::filesystem::is_directory(to.parent_path(), unreadable)) {
        QTemporaryFile probe(path_text(to.parent_path() / ".tillvane-XXXXXX"));
        if (!probe.open())
            trouble = FileTrouble::read_only;
    }
    switch (trouble) {
    case FileTrouble::disk_full:
        return words(QT_TRANSLATE_NOOP("Store", "the disk or stick holding %1 is full."));
    case FileTrouble::read_only:
        return words(QT_TRANSLATE_NOOP(
            "Store", "the folder %1 may not be written (it or its disk is read-only)."));
    case FileTrouble::disk_error:
        return words(QT_TRANSLATE_NOOP("Store", "the disk or stick holding %1 failed to write."));
    default:
        break;
    }
    return words(QT_TRANSLATE_NOOP("Store", "the folder %1 cannot take the copy (it may be "
                                            "missing, a file, or a link to nothing)."));
}

// Runs one step of a copy to `to`, which returns the copy's result where it ends the copy and
// nothing where the copy goes on. A step that throws ends it, and leaves nothing of it.
template <typename Step>
std::optional<CheckedCopy> run_step(const std::filesystem::path& to, const std::atomic<bool>& stop,
                                    Step step)
{
    CheckedCopy made;
    try {
        return step();
    } catch (const Stopped&) {
        made.result = CheckedCopy::Result::stopped;
        made.reason = "stopped";
    } catch (const AtDestination& failure) {
        made.result = CheckedCopy::Result::failed;
        made.trouble = FileTrouble::none;
        // The system's or SQLite's own words say only "unable to open database file".
        const FailureInWords words = destination_words(to, failure.trouble);
        made.reason = words.what();
        made.words = words.words();
    } catch (const std::exception& failure) {
        if (stop) {
            made.result = CheckedCopy::Result::stopped;
            made.reason = "stopped";
        } else {
            made.trouble = trouble_of(failure);
            made.result = made.trouble == FileTrouble::damaged ? CheckedCopy::Result::damaged
                                                               : CheckedCopy::Result::failed;
            made.reason = failure.what();
        }
    }
    remove_unchecked(unchecked_name(to));
    return made;
}

// Why a copy failed its check (`verdict`), where `from` checks as `source`.
CheckedCopy failed_check(const std::filesystem::path& to, const std::string& verdict,
                         const std::optional<std::string>& source)
{
    CheckedCopy made;
    made.result = CheckedCopy::Result::failed;
    // Unknown: nothing is told as damaged, and nothing offered in its place.
    if (!source) {
        made.trouble = FileTrouble::busy;
        made.reason = "the copy failed its check (" + verdict +
                      "), and the shop's file could not be checked: it was busy";
    } else if (*source == "ok") {
        made.trouble = FileTrouble::none;
        const auto words = FailureInWords::in<store::Tr>(
            QT_TRANSLATE_NOOP("Store", "the copy written to %1 did not read back as it was "
                                       "written, so the disk or stick there may be failing; the "
                                       "shop's file checks sound, and nothing was kept there."),
            path_text(to.parent_path()));
        made.reason = words.what();
        made.words = words.words();
    } else {
        made.result = CheckedCopy::Result::damaged;
        made.trouble = FileTrouble::damaged;
        made.reason = verdict;
    }
    return made;
}

} // namespace

std::optional<CheckedCopy> copy_unchecked(const std::filesystem::path& from,
                                          const std::filesystem::path& to,
                                          const std::atomic<bool>& stop)
{
    return run_step(to, stop, [&]() -> std::optional<CheckedCopy> {
        const auto part = unchecked_name(to);
        remove_unchecked(part);
        copy_pages(from, part, stop);
        return std::nullopt;
    });
}

std::optional<CheckedCopy> check_unchecked(const std::filesystem::path& from,
                                           const std::filesystem::path& to,
                                           const std::atomic<bool>& stop)
{
    return run_step(to, stop, [&]() -> std::optional<CheckedCopy> {
        const auto part = unchecked_name(to);
        const std::string verdict = check(part, stop);
        if (stop)
            throw Stopped{};
        if (verdict == "ok")
            return std::nullopt;
        remove_unchecked(part);
        // Pages are copied as they are: a copy that fails its check was damaged in `from`,
        // unless `from` checks sound, and then the disk the copy went to gave back other bytes
        // than it was given.
        const std::optional<std::string> source = check_source(from, stop);
        if (stop)
            throw Stopped{};
        return failed_check(to, verdict, source);
    });
}

CheckedCopy put_checked_copy(const std::filesystem::path& to, const std::atomic<bool>& stop)
{
    const std::optional<CheckedCopy> put = run_step(to, stop, [&]() -> std::optional<CheckedCopy> {
        try {
            std::filesystem::rename(unchecked_name(to), to);
        } catch (const std::filesystem::filesystem_error& failure) {
            fail_at_destination(failure);
        }
        sync_folder(to.parent_path());
        CheckedCopy made;
        made.result = CheckedCopy::Result::good;
        made.file = to;
        std::error_code ignored;
        made.bytes = std::filesystem::file_size(to, ignored);
        return made;
    });
    return *put;
}

CheckedCopy make_checked_copy(const std::filesystem::path& from, const std::filesystem::path& to,
                              const std::atomic<bool>& stop)
{
    if (auto ended = copy_unchecked(from, to, stop))
        return *ended;
    if (auto ended = check_unchecked(from, to, stop))
        return *ended;
    return put_checked_copy(to, stop);
}

BillsHeld bills_held(const std::filesystem::path& file)
{
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    // The newest bill has the highest number, and its date is the latest.
    SQLite::Statement query(db, "SELECT (SELECT count(*) FROM bills), "
                                "(SELECT date FROM bills ORDER BY bill_id DESC LIMIT 1)");
    query.executeStep();
    BillsHeld held;
    held.bills = query.getColumn(0).getInt64();
    if (!query.getColumn(1).isNull())
        held.newest_date = query.getColumn(1).getString();
    return held;
}
