#include "store/recovery.h"

#include "store/checked_copy.h"
#include "store/damaged_rows.h"
#include "store/data_path.h"
#include "store/first_page.h"
#include "store/path_text.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <set>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

std::filesystem::path with_suffix(std::filesystem::path path, const char* suffix)
{
    path += suffix;
    return path;
}

std::filesystem::path record_path()
{
    return with_suffix(DB_PATH, ".read-back");
}

void move_if_there(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code missing;
    std::filesystem::rename(from, to, missing);
}

// The damaged file's new name beside the shop's file, one that nothing holds yet.
std::filesystem::path kept_name(const QDateTime& now)
{
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int attempt = 1;; ++attempt) {
        QString name = QStringLiteral("business_data-damaged-%1").arg(stamp);
        if (attempt > 1)
            name += QStringLiteral("-%1").arg(attempt);
        const auto path = DB_PATH.parent_path() / (name + QStringLiteral(".db")).toStdString();
        if (!std::filesystem::exists(path) &&
            !std::filesystem::exists(with_suffix(path, "-journal")))
            return path;
    }
}

void write_record(const ReadBack& begun)
{
    QSaveFile record(path_text(record_path()));
    if (!record.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot record the read-back: " +
                                 record.errorString().toStdString());
    const QString text =
        QStringLiteral("damaged=%1\ncopy_day=%2\nlast_bill=%3\nlast_line=%4\n"
                       "last_item=%5\n")
            .arg(path_text(begun.damaged_file.filename()), begun.copy_day.toString(Qt::ISODate))
            .arg(begun.copy_last_bill)
            .arg(begun.copy_last_line)
            .arg(begun.copy_last_item);
    record.write(text.toUtf8());
    if (!record.commit())
        throw std::runtime_error("cannot record the read-back: " +
                                 record.errorString().toStdString());
    sync_folder(DB_PATH.parent_path());
}

void remove_record()
{
    std::error_code ignored;
    std::filesystem::remove(record_path(), ignored);
    sync_folder(DB_PATH.parent_path());
}

std::int64_t last_number(SQLite::Database& db, const TableShape& table)
{
    return db
        .execAndGet(std::string("SELECT coalesce(max(") + table.id + "), 0) FROM " + table.name)
        .getInt64();
}

// Binds `value` with the type it is stored with, so that a row comes back as it was.
void bind_as_stored(SQLite::Statement& statement, int index, const SQLite::Column& value)
{
    switch (value.getType()) {
    case SQLITE_INTEGER:
        return statement.bind(index, value.getInt64());
    case SQLITE_FLOAT:
        return statement.bind(index, value.getDouble());
    case SQLITE_TEXT: {
        const char* text = value.getText();
        return statement.bind(index, std::string(text, static_cast<std::size_t>(value.getBytes())));
    }
    case SQLITE_BLOB: {
        const void* bytes = value.getBlob();
        return statement.bind(index, bytes, value.getBytes());
    }
    default:
        return statement.bind(index);
    }
}

// A value as SQLite stored it, kept after its statement has moved on.
struct StoredValue {
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;

    void bind_to(SQLite::Statement& statement, int index) const
    {
        switch (type) {
        case SQLITE_INTEGER:
            return statement.bind(index, integer);
        case SQLITE_FLOAT:
            return statement.bind(index, real);
        case SQLITE_TEXT:
            return statement.bind(index, bytes);
        case SQLITE_BLOB:
            return statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
        default:
            return statement.bind(index);
        }
    }
};

std::vector<StoredValue> values_of(const SQLite::Statement& row, int from, int to)
{
    std::vector<StoredValue> values;
    for (int column = from; column < to; ++column) {
        const SQLite::Column value = row.getColumn(column);
        StoredValue kept;
        kept.type = value.getType();
        if (kept.type == SQLITE_INTEGER)
            kept.integer = value.getInt64();
        else if (kept.type == SQLITE_FLOAT)
            kept.real = value.getDouble();
        else if (kept.type == SQLITE_TEXT || kept.type == SQLITE_BLOB)
            kept.bytes.assign(static_cast<const char*>(value.getBlob()),
                              static_cast<std::size_t>(value.getBytes()));
        values.push_back(std::move(kept));
    }
    return values;
}

// Whether the values of `read` and `stored` are the same from column `from` to before `to`. Each
// is read as the type it is stored with, which reading it as another would change.
bool same_values(const SQLite::Statement& read, const SQLite::Statement& stored, int from, int to)
{
    for (int column = from; column < to; ++column) {
        const SQLite::Column a = read.getColumn(column);
        const SQLite::Column b = stored.getColumn(column);
        if (a.getType() != b.getType())
            return false;
        switch (a.getType()) {
        case SQLITE_INTEGER:
            if (a.getInt64() != b.getInt64())
                return false;
            break;
        case SQLITE_FLOAT:
            if (a.getDouble() != b.getDouble())
                return false;
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* a_bytes = static_cast<const char*>(a.getBlob());
            const auto* b_bytes = static_cast<const char*>(b.getBlob());
            const auto length = static_cast<std::size_t>(a.getBytes());
            if (length != static_cast<std::size_t>(b.getBytes()) ||
                (length > 0 &&
                 std::string_view(a_bytes, length) != std::string_view(b_bytes, length)))
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

void count_walk(Recovery& recovery, const RowsWalked& walked)
{
    recovery.unreadable += walked.unreadable;
    recovery.uncounted_loss = recovery.uncounted_loss || walked.end_unreadable;
}

class ReadingBack {
public:
    ReadingBack(const ReadBack& begun, SQLite::Database& damaged, SQLite::Database& into,
                Recovery& recovery, const std::atomic<bool>& stop,
                std::chrono::steady_clock::time_point deadline,
                std::atomic<std::int64_t>* bills_read)
        : begun_(begun)
        , damaged_(damaged)
        , into_(into)
        , recovery_(recovery)
        , stop_(stop)
        , deadline_(deadline)
        , bills_read_(bills_read)
    {
    }

    void bills()
    {
        SQLite::Statement write(into_, "INSERT OR IGNORE INTO bills (bill_id, date, time, total) "
                                       "VALUES (?, ?, ?, ?)");
        // Bills whose number a bill sold since holds, numbered after all the others.
        std::vector<std::pair<std::int64_t, std::vector<StoredValue>>> held;
        count_walk(recovery_,
                   walk(bills_shape, begun_.copy_last_bill + 1, [&](const SQLite::Statement& bill) {
                       const std::int64_t number = bill.getColumn(0).getInt64();
                       if (bills_read_)
                           ++*bills_read_;
                       write.reset();
                       write.bind(1, number);
                       for (int column = 1; column < 4; ++column)
                           bind_as_stored(write, column + 1, bill.getColumn(column));
                       if (write.exec() == 0) {
                           held.emplace_back(number, values_of(bill, 1, 4));
                           return;
                       }
                       // The walk hands the bills on in the order of their numbers.
                       read_back_.push_back(number);
                       ++recovery_.bills;
                   }));
        SQLite::Statement renumber(into_, "INSERT INTO bills (date, time, total) VALUES (?, ?, ?)");
        for (const auto& [number, values] : held) {
            renumber.reset();
            for (std::size_t column = 0; column < values.size(); ++column)
                values[column].bind_to(renumber, static_cast<int>(column) + 1);
            renumber.exec();
            renumbered_as_[number] = into_.getLastInsertRowid();
            ++recovery_.bills;
            ++recovery_.renumbered;
        }
    }

    // The lines of the bills read back. The program stores a bill's lines with it, so the lines
    // of bills later than the copy's last come after the copy's last line.
    void lines()
    {
        SQLite::Statement write(into_, "INSERT OR IGNORE INTO bill_items "
                                       "(id, bill_id, item_name, price, qty, subtotal) "
                                       "VALUES (?, ?, ?, ?, ?, ?)");
        count_walk(recovery_,
                   walk(lines_shape, begun_.copy_last_line + 1, [&](const SQLite::Statement& line) {
                       const std::int64_t bill = line.getColumn(1).getInt64();
                       std::int64_t into_bill = bill;
                       if (const auto renumbered = renumbered_as_.find(bill);
                           renumbered != renumbered_as_.end()) {
                           into_bill = renumbered->second;
                       } else if (!std::binary_search(read_back_.begin(), read_back_.end(), bill)) {
                           if (bill > begun_.copy_last_bill)
                               ++recovery_.lines_without_bill;
                           return;
                       }
                       const auto bind_line = [&](bool own_number) {
                           write.reset();
                           if (own_number)
                               write.bind(1, line.getColumn(0).getInt64());
                           else
                               write.bind(1);
                           write.bind(2, into_bill);
                           for (int column = 2; column < 6; ++column)
                               bind_as_stored(write, column + 1, line.getColumn(column));
                       };
                       // A line sold since may hold its number: it then takes another.
                       bind_line(true);
                       if (write.exec() == 0) {
                           bind_line(false);
                           write.exec();
                       }
                       ++recovery_.lines;
                   }));
    }

    // Every item as it last stood in the damaged file. One the copy holds and the damaged file
    // plainly lacks was removed since; where the damaged file's items cannot all be read, every
    // item stays.
    void items()
    {
        SQLite::Statement stored(into_, "SELECT id, item_name, price FROM menu WHERE id = ?");
        SQLite::Statement write(into_, "INSERT OR REPLACE INTO menu (id, item_name, price) "
                                       "VALUES (?, ?, ?)");
        SQLite::Statement added(into_, "INSERT INTO menu (item_name, price) VALUES (?, ?)");
        std::set<std::int64_t> present;
        const RowsWalked walked = walk(menu_shape, 1, [&](const SQLite::Statement& item) {
            const std::int64_t id = item.getColumn(0).getInt64();
            present.insert(id);
            stored.tryReset();
            stored.bind(1, id);
            if (stored.executeStep()) {
                if (same_values(item, stored, 1, 3))
                    return;
                if (id > begun_.copy_last_item) {
                    // Added since the copy was put in place, under the same number.
                    added.reset();
                    bind_as_stored(added, 1, item.getColumn(1));
                    bind_as_stored(added, 2, item.getColumn(2));
                    added.exec();
                    ++recovery_.items_added;
                    return;
                }
                ++recovery_.items_changed;
            } else {
                ++recovery_.items_added;
            }
            write.reset();
            for (int column = 0; column < 3; ++column)
                bind_as_stored(write, column + 1, item.getColumn(column));
            write.exec();
        });
        count_walk(recovery_, walked);
        if (walked.stretches > 0)
            return;
        SQLite::Statement copy_items(into_, "SELECT id FROM menu WHERE id <= ?");
        copy_items.bind(1, begun_.copy_last_item);
        std::vector<std::int64_t> gone;
        while (copy_items.executeStep()) {
            const std::int64_t id = copy_items.getColumn(0).getInt64();
            if (!present.count(id))
                gone.push_back(id);
        }
        SQLite::Statement remove(into_, "DELETE FROM menu WHERE id = ?");
        for (const std::int64_t id : gone) {
            remove.reset();
            remove.bind(1, id);
            remove.exec();
            ++recovery_.items_removed;
        }
    }

    void settings()
    {
        SQLite::Statement write(into_, "INSERT OR REPLACE INTO settings "
                                       "(id, name, phone, gst, currency) VALUES (?, ?, ?, ?, ?)");
        count_walk(recovery_, walk(settings_shape, 1, [&](const SQLite::Statement& row) {
                       if (row.getColumn(0).getInt64() != 1)
                           return;
                       write.reset();
                       for (int column = 0; column < 5; ++column)
                           bind_as_stored(write, column + 1, row.getColumn(column));
                       write.exec();
                       recovery_.settings = true;
                   }));
    }

private:
    RowsWalked walk(const TableShape& table, std::int64_t first,
                    const std::function<void(const SQLite::Statement&)>& take)
    {
        try {
            return walk_rows(damaged_, table, first, take, stop_, deadline_);
        } catch (const WalkCutShort&) {
            throw ReadBackCutShort{};
        }
    }

    const ReadBack& begun_;
    SQLite::Database& damaged_;
    SQLite::Database& into_;
    Recovery& recovery_;
    const std::atomic<bool>& stop_;
    const std::chrono::steady_clock::time_point deadline_;
    std::atomic<std::int64_t>* bills_read_;
    std::vector<std::int64_t> read_back_; // bills written under their own numbers, in order
    std::unordered_map<std::int64_t, std::int64_t> renumbered_as_; // the others' new numbers
};

// The damaged file opened to read, where SQLite can read its list of tables at all.
std::optional<SQLite::Database> open_to_read(const std::filesystem::path& file)
{
    try {
        // Read and write, so that a journal left beside it is rolled back as on any opening.
        SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        if (db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'bills'").getInt64() ==
            0)
            return std::nullopt;
        return db;
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

std::filesystem::path copy_file_of(const ReadBack& begun)
{
    return dated_copy_path(copies_folder(), begun.copy_day);
}

} // namespace

ReadBack put_copy_in_place(const DatedCopy& copy, const QDateTime& now)
{
    ReadBack begun;
    begun.copy_day = copy.day;
    {
        SQLite::Database good(copy.file, SQLite::OPEN_READONLY);
        begun.copy_last_bill = last_number(good, bills_shape);
        begun.copy_last_line = last_number(good, lines_shape);
        begun.copy_last_item = last_number(good, menu_shape);
    }
    begun.damaged_file = kept_name(now);
    write_record(begun);
    const auto journal = with_suffix(DB_PATH, "-journal");
    const auto kept_journal = with_suffix(begun.damaged_file, "-journal");
    std::error_code cannot_move;
    std::filesystem::rename(DB_PATH, begun.damaged_file, cannot_move);
    if (cannot_move) {
        remove_record();
        throw std::runtime_error("cannot move the damaged file aside: " + cannot_move.message());
    }
    move_if_there(journal, kept_journal);

    const std::atomic<bool> never_stop = false;
    const CheckedCopy placed = make_checked_copy(copy.file, DB_PATH, never_stop);
    if (placed.result != CheckedCopy::Result::good) {
        move_if_there(begun.damaged_file, DB_PATH);
        move_if_there(kept_journal, journal);
        remove_record();
        throw std::runtime_error("cannot put the copy " + copy.file.string() +
                                 " in place: " + placed.reason);
    }
    return begun;
}

ReadBack put_best_copy_in_place(const QDateTime& now)
{
    std::string failures;
    for (const DatedCopy& copy : usable_copies(copies_folder())) {
        try {
            return put_copy_in_place(copy, now);
        } catch (const std::exception& failure) {
            failures += std::string(failures.empty() ? "" : "; ") + failure.what();
        }
    }
    throw std::runtime_error(failures.empty() ? "no good copy to go on from" : failures);
}

std::optional<ReadBack> unfinished_read_back()
{
    QFile record(path_text(record_path()));
    if (!record.open(QIODevice::ReadOnly))
        return std::nullopt;
    ReadBack begun;
    for (const QByteArray& line : record.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        const QString key = text.section(u'=', 0, 0);
        const QString value = text.section(u'=', 1);
        if (key == QStringLiteral("damaged") && !value.contains(u'/'))
            begun.damaged_file = DB_PATH.parent_path() / value.toStdString();
        else if (key == QStringLiteral("copy_day"))
            begun.copy_day = QDate::fromString(value, Qt::ISODate);
        else if (key == QStringLiteral("last_bill"))
            begun.copy_last_bill = value.toLongLong();
        else if (key == QStringLiteral("last_line"))
            begun.copy_last_line = value.toLongLong();
        else if (key == QStringLiteral("last_item"))
            begun.copy_last_item = value.toLongLong();
    }
    std::error_code missing;
    if (begun.damaged_file.empty() || !std::filesystem::exists(begun.damaged_file, missing)) {
        // Stopped before the damaged file was moved aside: nothing was begun.
        remove_record();
        return std::nullopt;
    }
    if (!std::filesystem::exists(DB_PATH, missing)) {
        // Stopped before the copy stood in its place: the damaged file goes back, to be found
        // damaged again.
        move_if_there(begun.damaged_file, DB_PATH);
        move_if_there(with_suffix(begun.damaged_file, "-journal"),
                      with_suffix(DB_PATH, "-journal"));
        remove_record();
        return std::nullopt;
    }
    return begun;
}

Recovery read_back(const ReadBack& begun, const std::atomic<bool>& stop,
                   std::chrono::steady_clock::duration allowed,
                   std::atomic<std::int64_t>* bills_read)
{
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    Recovery recovery;
    recovery.copy_day = begun.copy_day;
    recovery.damaged_file = begun.damaged_file;

    SQLite::Database into(DB_PATH, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    into.exec("PRAGMA synchronous = EXTRA");
    std::optional<SQLite::Database> damaged = open_to_read(begun.damaged_file);
    const auto repaired = with_suffix(begun.damaged_file, ".first-page-from-copy");
    if (!damaged && with_first_page_of(begun.damaged_file, copy_file_of(begun), repaired)) {
        damaged = open_to_read(repaired);
        recovery.first_page_from_copy = damaged.has_value();
    }
    const auto remove_repaired = [&repaired] {
        std::error_code ignored;
        std::filesystem::remove(repaired, ignored);
        std::filesystem::remove(with_suffix(repaired, "-journal"), ignored);
    };
    if (damaged) {
        recovery.damaged_file_readable = true;
        try {
            SQLite::Transaction transaction(into);
            // Which damaged files have been read back into the shop's file, noted with what
            // was read: a read-back whose record outlived it (a power cut just after) is not
            // done twice.
            into.exec("CREATE TABLE IF NOT EXISTS read_backs (damaged_file TEXT PRIMARY KEY)");
            SQLite::Statement done(into, "INSERT OR IGNORE INTO read_backs VALUES (?)");
            done.bind(1, begun.damaged_file.filename().string());
            if (done.exec() == 0) {
                damaged.reset();
                remove_repaired();
                remove_record();
                return recovery;
            }
            ReadingBack reading(begun, *damaged, into, recovery, stop, deadline, bills_read);
            reading.bills();
            reading.lines();
            reading.items();
            reading.settings();
            transaction.commit();
        } catch (...) {
            damaged.reset();
            remove_repaired();
            throw;
        }
        damaged.reset();
        remove_repaired();
    }
    remove_record();
    return recovery;
}

Recovery go_on_from_copy(const DatedCopy& copy, const QDateTime& now)
{
    const std::atomic<bool> never_stop = false;
    return read_back(put_copy_in_place(copy, now), never_stop, std::chrono::hours(24 * 365));
}
