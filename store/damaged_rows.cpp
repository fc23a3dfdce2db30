#include "store/damaged_rows.h"

#include <SQLiteCpp/Exception.h>

#include <limits>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t highest_number = std::numeric_limits<std::int64_t>::max();

// Where the numbers on either side of a damaged stretch are this close, each number between is
// looked up by itself: a sound page between two damaged ones is then found too.
constexpr std::int64_t gap_looked_through = 4096;

struct WalkLimits {
    const std::atomic<bool>* stop;
    Clock::time_point deadline;
};

int cut_when_due(void* context)
{
    const auto* limits = static_cast<const WalkLimits*>(context);
    return limits->stop->load() || Clock::now() >= limits->deadline ? 1 : 0;
}

// Leaves the connection without the walk's handler however the walk ends.
class ProgressHandler {
public:
    ProgressHandler(SQLite::Database& db, WalkLimits& limits)
        : db_(db)
    {
        sqlite3_progress_handler(db_.getHandle(), 1000, cut_when_due, &limits);
    }
    ~ProgressHandler() { sqlite3_progress_handler(db_.getHandle(), 0, nullptr, nullptr); }
    ProgressHandler(const ProgressHandler&) = delete;
    ProgressHandler& operator=(const ProgressHandler&) = delete;

private:
    SQLite::Database& db_;
};

enum class Probe { row, end, fails };

class Walk {
public:
    Walk(SQLite::Database& db, const TableShape& table, const WalkLimits& limits)
        : scan_(db, std::string("SELECT ") + table.columns + " FROM " + table.name + " WHERE " +
                        table.id + " >= ? ORDER BY " + table.id)
        , one_(db, std::string("SELECT ") + table.columns + " FROM " + table.name + " WHERE " +
                       table.id + " = ?")
        , limits_(limits)
        , most_rows_(rows_the_file_can_hold(db))
    {
    }

    using Take = std::function<void(const SQLite::Statement&)>;

    RowsWalked run(std::int64_t first, const Take& take)
    {
        last_read_ = first - 1;
        std::optional<std::int64_t> next = first;
        while (next) {
            const ScanEnd end = scan_from(*next, take);
            if (!end.damaged)
                break;
            next = past_damage(end.next, take);
        }
        if (stretch_after_)
            walked_.end_unreadable = true;
        return walked_;
    }

private:
    // Where a scan in number order stopped: at the table's end, or at damage, where `next` is
    // the number the damage was met at.
    struct ScanEnd {
        bool damaged = false;
        std::int64_t next = 0;
    };

    // Hands `take` the rows numbered from `from` on, in order, until the table ends or a page
    // cannot be read.
    ScanEnd scan_from(std::int64_t from, const Take& take)
    {
        std::int64_t next = from;
        scan_.tryReset();
        scan_.bind(1, from);
        for (;;) {
            if (!step(scan_))
                return {true, next};
            if (!scan_.hasRow())
                return {false, next};
            const std::int64_t number = scan_.getColumn(0).getInt64();
            if (number < next) // pages out of order
                return {true, next};
            if (stretch_after_)
                count_stretch(*stretch_after_, number);
            stretch_after_.reset();
            take(scan_);
            ++walked_.rows;
            last_read_ = number;
            if (number == highest_number)
                return {false, next};
            next = number + 1;
        }
    }

    // Counts the damaged stretch met at `failing`, hands `take` each row close by that reads by
    // itself, and returns the number from which the table reads in order again, or none where
    // it never does.
    std::optional<std::int64_t> past_damage(std::int64_t failing, const Take& take)
    {
        if (!stretch_after_) {
            ++walked_.stretches;
            stretch_after_ = last_read_;
        }
        const std::optional<std::int64_t> reads = readable_after(failing);
        // Close by, each number between is looked up by itself: a row on a page between two
        // damaged ones, or one a damaged page still holds in the wrong place, is found so.
        const std::int64_t until = reads ? *reads
                                         : (last_read_ > highest_number - gap_looked_through
                                                ? highest_number
                                                : last_read_ + gap_looked_through);
        if (until - last_read_ > gap_looked_through)
            return reads;
        for (std::int64_t number = last_read_ + 1; number < until; ++number) {
            check_limits();
            if (!read_by_itself(number))
                continue;
            count_stretch(*stretch_after_, number);
            take(one_);
            ++walked_.rows;
            last_read_ = number;
            stretch_after_ = number;
        }
        return reads;
    }

    static std::int64_t rows_the_file_can_hold(SQLite::Database& db)
    {
        try {
            const std::int64_t pages = db.execAndGet("PRAGMA page_count").getInt64();
            const std::int64_t page_size = db.execAndGet("PRAGMA page_size").getInt64();
            // A row takes at least six bytes of a page: its pointer and a cell of four.
            return pages * page_size / 6;
        } catch (const SQLite::Exception&) {
            return 0;
        }
    }

    void check_limits() const
    {
        if (limits_.stop->load() || Clock::now() >= limits_.deadline)
            throw WalkCutShort{};
    }

    // Steps `statement`; false where its page cannot be read.
    bool step(SQLite::Statement& statement)
    {
        try {
            statement.executeStep();
            return true;
        } catch (const SQLite::Exception& failure) {
            if (failure.getErrorCode() == SQLITE_INTERRUPT)
                throw WalkCutShort{};
            return false;
        }
    }

    Probe probe(std::int64_t at)
    {
        check_limits();
        scan_.tryReset();
        scan_.bind(1, at);
        if (!step(scan_))
            return Probe::fails;
        if (!scan_.hasRow())
            return Probe::end;
        return scan_.getColumn(0).getInt64() >= at ? Probe::row : Probe::fails;
    }

    bool read_by_itself(std::int64_t number)
    {
        one_.tryReset();
        one_.bind(1, number);
        return step(one_) && one_.hasRow();
    }

    // The lowest number after `failing` from which the table reads again, or none where it never
    // does.
    std::optional<std::int64_t> readable_after(std::int64_t failing)
    {
        // Further and further, until a number reads.
        std::int64_t fails = failing;
        std::optional<std::int64_t> reads;
        for (std::int64_t span = 1; !reads;) {
            const std::int64_t at = fails > highest_number - span ? highest_number : fails + span;
            if (probe(at) != Probe::fails)
                reads = at;
            else if (at == highest_number)
                return std::nullopt;
            else
                fails = at;
            if (span < highest_number / 2)
                span *= 2;
        }
        // Then back to where the damage ends.
        while (*reads - fails > 1) {
            const std::int64_t middle = fails + (*reads - fails) / 2;
            if (probe(middle) == Probe::fails)
                fails = middle;
            else
                reads = middle;
        }
        return reads;
    }

    void count_stretch(std::int64_t before, std::int64_t after)
    {
        const std::int64_t between = after - before - 1;
        if (between <= most_rows_)
            walked_.unreadable += between;
        else
            walked_.end_unreadable = true; // numbers garbled: the rows lost cannot be counted
    }

    SQLite::Statement scan_;
    SQLite::Statement one_;
    const WalkLimits& limits_;
    const std::int64_t most_rows_;
    RowsWalked walked_;
    // The last number read, and while the walk is in a damaged stretch, the last read before it.
    std::int64_t last_read_ = 0;
    std::optional<std::int64_t> stretch_after_;
};

} // namespace

RowsWalked walk_rows(SQLite::Database& db, const TableShape& table, std::int64_t first,
                     const std::function<void(const SQLite::Statement&)>& take,
                     const std::atomic<bool>& stop, std::chrono::steady_clock::time_point deadline)
{
    if (stop || Clock::now() >= deadline)
        throw WalkCutShort{};
    WalkLimits limits{&stop, deadline};
    const ProgressHandler handler(db, limits);
    // A table whose pages cannot even be found reads as one damaged stretch to its end.
    std::optional<Walk> walk;
    try {
        walk.emplace(db, table, limits);
    } catch (const SQLite::Exception& failure) {
        if (failure.getErrorCode() == SQLITE_INTERRUPT)
            throw WalkCutShort{};
        RowsWalked nothing;
        nothing.stretches = 1;
        nothing.end_unreadable = true;
        return nothing;
    }
    return walk->run(first, take);
}
