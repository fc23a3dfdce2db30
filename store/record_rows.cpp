#include "store/record_rows.h"

#include "store/database.h"
#include "text/stored_values.h"

#include <QThreadPool>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        double value)
{
    add({id, value, keep(text_utf8, text_bytes)});
}

void RecordRows::append(std::int64_t id, const char* text_utf8, std::size_t text_bytes,
                        RecordRow::Stored stored, const QByteArray& shown)
{
    shown_values_.emplace(size(), keep(shown.constData(), static_cast<std::size_t>(shown.size())));
    // A text that is a number whole, white space around it aside, adds up as SQLite adds it.
    const std::optional<double> value =
        stored == RecordRow::Stored::text
            ? amount_in_text(
                  std::string_view(shown.constData(), static_cast<std::size_t>(shown.size())))
            : std::nullopt;
    add({id, value.value_or(0.0), keep(text_utf8, text_bytes), stored, value.has_value()});
}

QString RecordRows::shown_value(std::size_t row) const
{
    const auto shown = shown_values_.find(row);
    // A row stored as a number has no entry and gives an empty string.
    if (shown == shown_values_.end())
        return {};
    return text_at(shown->second);
}

void RecordRows::append(RecordRows&& later)
{
    const std::size_t rows_before = size();
    const std::uint32_t further = add(
        std::move(later), [](RecordRow& row, std::uint32_t blocks) { row.text.block += blocks; });
    for (const auto& [row, place] : later.shown_values_)
        shown_values_.emplace(rows_before + row,
                              TextBlocks::Place{place.block + further, place.where});
    later.shown_values_.clear();
}

namespace {

// Tables smaller than this are read in one go: a second thread would not pay for itself.
constexpr std::uint64_t rows_worth_halving = 20'000;

// The statement for the records whose key is at most `?1` (`above` false) or above it.
std::string select_half(const RecordsQuery& records, bool above)
{
    return std::string("SELECT ") + records.columns + " FROM " + records.table + " WHERE " +
           records.key + (above ? " > ?1" : " <= ?1") + " ORDER BY " + records.key +
           (records.newest_first ? " DESC" : "");
}

RecordRows read_records(SQLite::Database& db, const std::string& select,
                        std::optional<std::int64_t> bound)
{
    SQLite::Statement query(db, select);
    if (bound)
        query.bind(1, *bound);
    RecordRows rows;
    read_rows<3>(query, [&rows](const SQLite::Column& id, const SQLite::Column& text,
                                const SQLite::Column& value) {
        const char* utf8 = text.getText();
        const auto bytes = static_cast<std::size_t>(text.getBytes());
        switch (value.getType()) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            rows.append(id.getInt64(), utf8, bytes, value.getDouble());
            break;
        case SQLITE_TEXT: {
            const char* stored = value.getText();
            rows.append(id.getInt64(), utf8, bytes, RecordRow::Stored::text,
                        QByteArray(stored, value.getBytes()));
            break;
        }
        case SQLITE_BLOB: {
            const QByteArray blob(static_cast<const char*>(value.getBlob()), value.getBytes());
            rows.append(id.getInt64(), utf8, bytes, RecordRow::Stored::blob,
                        "x'" + blob.toHex() + "'");
            break;
        }
        default:
            rows.append(id.getInt64(), utf8, bytes, RecordRow::Stored::null, {});
            break;
        }
    });
    return rows;
}

// The key that halves the table, where it is worth halving. Only under a rollback journal: while
// `db` reads, no write can be committed, so that a second connection begun meanwhile reads the
// file as it stands. Under a write-ahead log each reader has a moment of its own.
std::optional<std::int64_t> middle_key(SQLite::Database& db, const RecordsQuery& records)
{
    if (db.execAndGet("PRAGMA journal_mode").getString() == "wal")
        return std::nullopt;
    // Each in a query of its own, which SQLite answers from the key's index; together they
    // would be a scan of the table.
    SQLite::Statement span(db, std::string("SELECT (SELECT min(") + records.key + ") FROM " +
                                   records.table + "), (SELECT max(" + records.key + ") FROM " +
                                   records.table + ")");
    if (!span.executeStep() || span.getColumn(0).isNull())
        return std::nullopt;
    const std::int64_t least = span.getColumn(0).getInt64();
    const auto range = static_cast<std::uint64_t>(span.getColumn(1).getInt64()) -
                       static_cast<std::uint64_t>(least);
    if (range < rows_worth_halving)
        return std::nullopt;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(least) + range / 2);
}

// The rows of the half shown second, as read on a thread of their own: once that thread has
// begun they are waited for, and before then they are taken back, not to be read there.
class LaterHalf {
public:
    void read(const ShopFile& shop, const std::string& select, std::int64_t middle)
    {
        State expected = State::waiting;
        if (!state_.compare_exchange_strong(expected, State::reading))
            return;
        try {
            // Where a writer waits for the first half's connection to finish, this one would
            // wait for the writer: it reads nothing instead.
            auto db = open_db(shop, OpenMode::existing_file, Locked::fail);
            SQLite::Transaction reading(db);
            rows_.set_value(read_records(db, select, middle));
        } catch (const SQLite::Exception&) {
            rows_.set_value(std::nullopt);
        } catch (...) {
            rows_.set_exception(std::current_exception());
        }
    }

    // The rows, or nothing where they were not read there.
    std::optional<RecordRows> take()
    {
        State expected = State::waiting;
        if (state_.compare_exchange_strong(expected, State::taken_back))
            return std::nullopt;
        return read_.get();
    }

private:
    enum class State { waiting, reading, taken_back };
    std::atomic<State> state_ = State::waiting;
    std::promise<std::optional<RecordRows>> rows_;
    std::future<std::optional<RecordRows>> read_ = rows_.get_future();
};

// A pool of one thread, kept for the later halves: each is read into the memory the one before
// it left, where threads taking turns would each need memory of their own, and no other work
// keeps one waiting.
class LaterHalves : public QThreadPool {
public:
    LaterHalves() { setMaxThreadCount(1); }
};

QThreadPool& later_halves()
{
    static LaterHalves pool;
    return pool;
}

} // namespace

RecordRows load_record_rows(const ShopFile& shop, const RecordsQuery& records)
{
    auto db = open_db(shop);
    // Held until both halves are read: the file cannot change in the meantime.
    SQLite::Transaction reading(db);
    const std::optional<std::int64_t> middle = middle_key(db, records);
    if (!middle) {
        return read_records(db,
                            std::string("SELECT ") + records.columns + " FROM " + records.table +
                                " ORDER BY " + records.key + (records.newest_first ? " DESC" : ""),
                            std::nullopt);
    }
    // The half shown second, on a thread of Qt's pool and a connection of its own, where a
    // thread is free before this one has read the first; this one reads it otherwise.
    const bool later_above = !records.newest_first;
    const auto later = std::make_shared<LaterHalf>();
    later_halves().start([later, shop, select = select_half(records, later_above), middle] {
        later->read(shop, select, *middle);
    });
    RecordRows rows = read_records(db, select_half(records, !later_above), middle);
    std::optional<RecordRows> rest = later->take();
    if (!rest)
        rest = read_records(db, select_half(records, later_above), middle);
    rows.append(std::move(*rest));
    return rows;
}
