#include "store/daily_copies.h"

#include "store/data_path.h"
#include "store/database.h"
#include "store/path_text.h"

#include <QLockFile>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

namespace {

constexpr int days_kept = 30;
constexpr int months_kept = 12;

// Counts months on one scale across years, so that a difference is a number of months: December
// 2025 gives 24311 and January 2026 gives 24312.
int month_number(QDate day)
{
    return day.year() * 12 + day.month() - 1;
}

// The highest bill number of the copy `file`, where it is one: a file that is not empty, opens,
// and holds the shop's tables.
std::optional<std::int64_t> last_bill_of_copy(const std::filesystem::path& file)
{
    std::error_code no_size;
    if (std::filesystem::file_size(file, no_size) == 0 || no_size)
        return std::nullopt;
    try {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        if (db.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name "
                          "IN ('bills', 'bill_items', 'menu', 'settings')")
                .getInt() != 4)
            return std::nullopt;
        return db.execAndGet("SELECT coalesce(max(bill_id), 0) FROM bills").getInt64();
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

// Whether the copy `file` passes SQLite's quick check. A copy is checked once as it stands: its
// time and size tell when it has been written since.
bool passes_check(const std::filesystem::path& file)
{
    struct Checked {
        std::filesystem::file_time_type made;
        std::uintmax_t bytes;
        bool sound;
    };
    static std::mutex guard;
    static std::map<std::filesystem::path, Checked> checked;
    std::error_code unreadable;
    const auto made = std::filesystem::last_write_time(file, unreadable);
    const auto bytes = std::filesystem::file_size(file, unreadable);
    if (unreadable)
        return false;
    {
        const std::lock_guard<std::mutex> held(guard);
        const auto found = checked.find(file);
        if (found != checked.end() && found->second.made == made && found->second.bytes == bytes)
            return found->second.sound;
    }
    bool sound = false;
    try {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        SQLite::Statement quick(db, "PRAGMA quick_check(1)");
        sound = quick.executeStep() && quick.getColumn(0).getString() == "ok";
    } catch (const SQLite::Exception&) {
    }
    const std::lock_guard<std::mutex> held(guard);
    checked[file] = {made, bytes, sound};
    return sound;
}

// The stored date of the newest bill in the copy `file`; none where it has no bills.
QDate newest_bill_day(const std::filesystem::path& file)
{
    try {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        SQLite::Statement newest(db, "SELECT date FROM bills ORDER BY bill_id DESC LIMIT 1");
        if (newest.executeStep())
            return QDate::fromString(QString::fromStdString(newest.getColumn(0).getString()),
                                     Qt::ISODate);
    } catch (const SQLite::Exception&) {
    }
    return {};
}

// The day written in a copy's file name, "business_data-" and a day as "2026-12-17" followed by
// `ending`, as it is written there; empty for any other name. Read by hand: Qt 6.4's
// QRegularExpression gives every thread that matches a thread_local stack, whose destructor the
// MinGW-w64 runtime runs on freed memory, crashing a copy's thread as it ends on Windows and
// hanging the program's own end there.
QStringView day_in_name(QStringView name, QStringView ending)
{
    const QStringView start = u"business_data-";
    constexpr qsizetype day_length = 10;
    if (name.size() != start.size() + day_length + ending.size() || !name.startsWith(start) ||
        !name.endsWith(ending))
        return {};
    const QStringView day = name.mid(start.size(), day_length);
    for (qsizetype at = 0; at < day_length; ++at) {
        const bool dash_here = at == 4 || at == 7;
        const QChar sign = day[at];
        if (dash_here ? sign != u'-' : (sign < u'0' || sign > u'9'))
            return {};
    }
    return day;
}

// A copy cut short on another day (a kill, a power cut) leaves its unchecked file, which no copy
// of a later day would write over.
void remove_parts_of_other_days(const std::filesystem::path& folder, QDate day)
{
    const QString today = day.toString(QStringLiteral("yyyy-MM-dd"));
    std::error_code unreadable;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator entry(folder, unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        const QString name = path_text(entry->path().filename());
        for (const QStringView ending : {u".db.part", u".db.part-journal"}) {
            const QStringView written = day_in_name(name, ending);
            if (!written.isEmpty() && written != today)
                stale.push_back(entry->path());
        }
    }
    for (const auto& part : stale) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
    }
}

} // namespace

std::filesystem::path dated_copy_path(const std::filesystem::path& folder, QDate day)
{
    const QString name =
        QStringLiteral("business_data-%1.db").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
    return folder / path_from_text(name);
}

std::vector<DatedCopy> dated_copies(const std::filesystem::path& folder)
{
    std::vector<DatedCopy> copies;
    std::error_code unreadable;
    for (std::filesystem::directory_iterator entry(folder, unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        const QString name = path_text(entry->path().filename());
        const QDate day =
            QDate::fromString(day_in_name(name, u".db").toString(), QStringLiteral("yyyy-MM-dd"));
        std::error_code not_a_file;
        if (day.isValid() && entry->is_regular_file(not_a_file))
            copies.push_back({day, entry->path()});
    }
    std::sort(copies.begin(), copies.end(),
              [](const DatedCopy& a, const DatedCopy& b) { return a.day > b.day; });
    return copies;
}

std::vector<DatedCopy> usable_copies(const std::filesystem::path& folder)
{
    struct Candidate {
        DatedCopy copy;
        std::filesystem::file_time_type made;
    };
    std::vector<Candidate> usable;
    for (DatedCopy copy : dated_copies(folder)) {
        std::error_code no_time;
        const auto made = std::filesystem::last_write_time(copy.file, no_time);
        if (no_time)
            continue;
        if (const auto last_bill = last_bill_of_copy(copy.file)) {
            copy.last_bill = *last_bill;
            usable.push_back({copy, made});
        }
    }
    // The highest bill number comes first, whatever the file times say: a copy up to bill 120
    // precedes one up to bill 118 that was written later. The sort is stable, so full ties keep
    // the order of dated_copies, later day first.
    std::stable_sort(usable.begin(), usable.end(), [](const Candidate& a, const Candidate& b) {
        if (a.copy.last_bill != b.copy.last_bill)
            return a.copy.last_bill > b.copy.last_bill;
        return a.made > b.made;
    });
    std::vector<DatedCopy> copies;
    for (const Candidate& candidate : usable)
        copies.push_back(candidate.copy);
    return copies;
}

std::optional<DatedCopy> newest_copy(const std::filesystem::path& folder)
{
    for (const DatedCopy& copy : usable_copies(folder))
        if (passes_check(copy.file))
            return copy;
    return std::nullopt;
}

bool copy_of_day_stands(const ShopFile& shop, QDate day)
{
    const auto path = dated_copy_path(shop.copies_folder, day);
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing)))
        return false;
    std::error_code not_a_file;
    if (std::filesystem::is_regular_file(path, not_a_file) && last_bill_of_copy(path))
        return true;
    for (int attempt = 1;; ++attempt) {
        auto aside = path;
        aside += attempt == 1 ? ".set-aside" : ".set-aside-" + std::to_string(attempt);
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, missing)))
            continue;
        std::error_code cannot_move;
        std::filesystem::rename(path, aside, cannot_move);
        return false;
    }
}

std::vector<QDate> calendar_days_to_keep(std::vector<QDate> days, QDate today)
{
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<QDate> kept;
    std::set<int> months_seen;
    for (const QDate day : days) {
        const int month = month_number(day);
        const bool newest_of_its_month = months_seen.insert(month).second;
        const bool recent = day > today.addDays(-days_kept);
        const bool recent_month = month_number(today) - month < months_kept;
        if (day == days.front() || recent || (recent_month && newest_of_its_month))
            kept.push_back(day);
    }
    return kept;
}

std::vector<QDate> days_to_keep(std::vector<QDate> days, QDate today, QDate most_bills)
{
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<QDate> kept = calendar_days_to_keep(days, today);
    if (std::binary_search(days.begin(), days.end(), most_bills, std::greater<>()) &&
        std::find(kept.begin(), kept.end(), most_bills) == kept.end())
        kept.push_back(most_bills);
    // A steady calendar keeps this many: a wrong clock or a wrong day on a bill never leaves
    // fewer, the latest of the others kept first.
    const std::size_t least_kept = std::min(days.size(), std::size_t{days_kept + months_kept});
    for (const QDate day : days) {
        if (kept.size() >= least_kept)
            break;
        if (std::find(kept.begin(), kept.end(), day) == kept.end())
            kept.push_back(day);
    }
    std::sort(kept.begin(), kept.end(), std::greater<>());
    return kept;
}

bool remove_old_copies(const std::filesystem::path& folder, QDate today)
{
    std::error_code unlisted;
    std::filesystem::directory_iterator listing(folder, unlisted);
    if (unlisted)
        return false;
    const auto copies = dated_copies(folder);
    std::vector<QDate> days;
    QDate most_bills;
    std::int64_t highest_bill = -1;
    for (const auto& copy : copies) {
        days.push_back(copy.day);
        // The copies come the latest day first: of two alike, the later is kept.
        const std::optional<std::int64_t> last_bill = last_bill_of_copy(copy.file);
        if (last_bill && *last_bill > highest_bill) {
            highest_bill = *last_bill;
            most_bills = copy.day;
        }
    }
    const auto kept = days_to_keep(days, today, most_bills);
    for (const auto& copy : copies) {
        if (std::find(kept.begin(), kept.end(), copy.day) == kept.end()) {
            std::error_code ignored;
            std::filesystem::remove(copy.file, ignored);
        }
    }
    return true;
}

CheckedCopy make_daily_copy(const ShopFile& shop, QDate day, const std::atomic<bool>& stop)
{
    const auto folder = shop.copies_folder;
    std::error_code cannot_create;
    if (std::filesystem::create_directory(folder, cannot_create)) {
        // The copies hold the shop's sales, as the folder above does: for its owner's eyes.
        std::error_code no_modes;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, no_modes);
    }
    // Two copies of the program started together would write the same unchecked file: one waits
    // for the other's copy, and then makes its own. QLockFile takes over a lock its holder left
    // when it ended. A lock that cannot be taken over (left in a folder that has become
    // read-only, or not a file at all) is waited for no longer than any action waits.
    const auto lock = folder / "copy.lock";
    QLockFile one_at_a_time(path_text(lock));
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(action_deadline_ms);
    while (!one_at_a_time.tryLock(100)) {
        if (stop) {
            CheckedCopy stopped;
            stopped.result = CheckedCopy::Result::stopped;
            stopped.reason = "stopped";
            return stopped;
        }
        if (one_at_a_time.error() != QLockFile::LockFailedError)
            break; // no lock can be made there: the copy says why
        if (std::chrono::steady_clock::now() >= deadline) {
            CheckedCopy not_made;
            not_made.lock_not_taken = lock;
            not_made.trouble = FileTrouble::busy;
            not_made.reason = "the lock " + lock.string() + " could not be taken in " +
                              std::to_string(action_deadline_ms / 1000) + " s";
            return not_made;
        }
    }
    remove_parts_of_other_days(folder, day);
    CheckedCopy made = make_checked_copy(shop.DB_PATH, dated_copy_path(folder, day), stop);
    if (made.result != CheckedCopy::Result::good)
        return made;
    const QDate newest_bill = newest_bill_day(made.file);
    if (!remove_old_copies(folder, newest_bill.isValid() && newest_bill < day ? newest_bill : day))
        made.copies_unlisted = folder;
    return made;
}
