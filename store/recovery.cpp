#include "store/recovery.h"

#include "store/checked_copy.h"
#include "store/data_path.h"

#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace {

struct Table {
    const char* name;
    const char* id;
    const char* columns; // as the program creates the table
    int column_count;
};

constexpr Table bills_table{"bills", "bill_id", "bill_id, date, time, total", 4};
constexpr Table lines_table{"bill_items", "id", "id, bill_id, item_name, price, qty, subtotal", 6};
constexpr Table menu_table{"menu", "id", "id, item_name, price", 3};
constexpr Table settings_table{"settings", "id", "id, name, phone, gst, currency", 5};

// Numbers a scan goes past without finding a row before it takes the table to end, where
// neither the table nor SQLite's record of it says where it ends.
constexpr std::int64_t gap_that_ends_a_table = 1000;

std::filesystem::path with_suffix(std::filesystem::path path, const char* suffix)
{
    path += suffix;
    return path;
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

// The highest number in `table`, or, where its pages cannot say, the highest SQLite gave out.
std::optional<std::int64_t> last_number(SQLite::Database& db, const Table& table)
{
    try {
        return db
            .execAndGet(std::string("SELECT coalesce(max(") + table.id + "), 0) FROM " + table.name)
            .getInt64();
    } catch (const std::exception&) {
    }
    try {
        SQLite::Statement sequence(db, "SELECT seq FROM sqlite_sequence WHERE name = ?");
        sequence.bind(1, table.name);
        if (sequence.executeStep())
            return sequence.getColumn(0).getInt64();
    } catch (const std::exception&) {
    }
    return std::nullopt;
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

// Reads the rows of `table` numbered from `first` on, one at a time, from `damaged` into
// `into`, with their values as stored. Returns how many came back; a row on a damaged page is
// counted in `unreadable` and skipped.
int read_back(SQLite::Database& damaged, SQLite::Database& into, const Table& table,
              std::int64_t first, std::optional<std::int64_t> last, int& unreadable)
{
    SQLite::Statement read(damaged, std::string("SELECT ") + table.columns + " FROM " + table.name +
                                        " WHERE " + table.id + " = ?");
    std::string placeholders = "?";
    for (int column = 1; column < table.column_count; ++column)
        placeholders += ", ?";
    SQLite::Statement write(into, std::string("INSERT OR REPLACE INTO ") + table.name + " (" +
                                      table.columns + ") VALUES (" + placeholders + ")");
    int recovered = 0;
    std::int64_t since_last_row = 0;
    for (std::int64_t number = first;
         last ? number <= *last : since_last_row < gap_that_ends_a_table; ++number) {
        read.tryReset();
        read.bind(1, number);
        bool found = false;
        try {
            found = read.executeStep();
        } catch (const SQLite::Exception&) {
            ++unreadable;
            continue;
        }
        if (!found) {
            ++since_last_row;
            continue;
        }
        since_last_row = 0;
        write.reset();
        for (int column = 0; column < table.column_count; ++column)
            bind_as_stored(write, column + 1, read.getColumn(column));
        write.exec();
        ++recovered;
    }
    return recovered;
}

void read_back_everything(const std::filesystem::path& damaged_file, Recovery& recovery)
{
    SQLite::Database into(DB_PATH.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    into.exec("PRAGMA synchronous = EXTRA");
    const auto copy_last = [&into](const Table& table) {
        return last_number(into, table).value_or(0);
    };
    const std::int64_t copy_bills = copy_last(bills_table);
    const std::int64_t copy_lines = copy_last(lines_table);
    const std::int64_t copy_items = copy_last(menu_table);

    std::optional<SQLite::Database> damaged;
    try {
        // Read and write, so that a journal left beside it is rolled back as on any opening.
        damaged.emplace(damaged_file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        damaged->execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const std::exception&) {
        return; // not a database at all: nothing in it can be read
    }
    recovery.damaged_file_readable = true;

    SQLite::Transaction transaction(into);
    recovery.bills = read_back(*damaged, into, bills_table, copy_bills + 1,
                               last_number(*damaged, bills_table), recovery.unreadable);
    recovery.lines = read_back(*damaged, into, lines_table, copy_lines + 1,
                               last_number(*damaged, lines_table), recovery.unreadable);
    // Items change after they are added: every one is read back as it stood last, and one
    // removed since the copy goes.
    const auto damaged_items = last_number(*damaged, menu_table);
    const std::int64_t items_before = into.execAndGet("SELECT count(*) FROM menu").getInt64();
    read_back(*damaged, into, menu_table, 1, std::max(copy_items, damaged_items.value_or(0)),
              recovery.unreadable);
    SQLite::Statement gone(into, "DELETE FROM menu WHERE id = ?");
    // Removed rows are those the damaged file reads as absent; rows it cannot read stay.
    SQLite::Statement present(*damaged, "SELECT 1 FROM menu WHERE id = ?");
    for (std::int64_t id = 1; id <= copy_items; ++id) {
        present.tryReset();
        present.bind(1, id);
        try {
            if (present.executeStep())
                continue;
        } catch (const SQLite::Exception&) {
            continue;
        }
        gone.reset();
        gone.bind(1, id);
        gone.exec();
    }
    recovery.items = static_cast<int>(std::max<std::int64_t>(
        0, into.execAndGet("SELECT count(*) FROM menu").getInt64() - items_before));
    recovery.settings = read_back(*damaged, into, settings_table, 1, 1, recovery.unreadable) == 1;
    transaction.commit();
}

} // namespace

Recovery go_on_from_copy(const DatedCopy& copy, const QDateTime& now)
{
    Recovery recovery;
    recovery.copy_day = copy.day;
    recovery.damaged_file = kept_name(now);
    const auto journal = with_suffix(DB_PATH, "-journal");
    const auto kept_journal = with_suffix(recovery.damaged_file, "-journal");
    std::filesystem::rename(DB_PATH, recovery.damaged_file);
    move_if_there(journal, kept_journal);

    const std::atomic<bool> never_stop = false;
    const CheckedCopy placed = make_checked_copy(copy.file, DB_PATH, never_stop);
    if (placed.result != CheckedCopy::Result::good) {
        move_if_there(recovery.damaged_file, DB_PATH);
        move_if_there(kept_journal, journal);
        throw std::runtime_error("cannot put the copy " + copy.file.string() +
                                 " in place: " + placed.reason);
    }
    read_back_everything(recovery.damaged_file, recovery);
    return recovery;
}
