#include "store/database.h"

#include "text/unicode_text.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;

// A thousand virtual machine steps take a few microseconds.
constexpr int steps_between_checks = 1000;

// The deadline travels as the handler's context, its steady-clock count in place of a pointer,
// so that it needs no storage that must outlive the connection.
void* as_context(Clock::time_point deadline)
{
    return reinterpret_cast<void*>(
        static_cast<std::uintptr_t>(deadline.time_since_epoch().count()));
}

Clock::time_point deadline_of(void* context)
{
    return Clock::time_point(
        Clock::duration(static_cast<Clock::rep>(reinterpret_cast<std::uintptr_t>(context))));
}

// Called by SQLite every few thousand steps of a statement: a statement still running at the
// deadline (a slow trigger of another program's making, a huge table) is interrupted, and the
// action fails as it would on a lock held too long.
int interrupt_at_deadline(void* context)
{
    return Clock::now() >= deadline_of(context) ? 1 : 0;
}

// Called by SQLite each time a lock it needs is held by another connection: waits a little, as
// SQLite's own busy timeout does, and answers whether to try again.
int wait_until_deadline(void* context, int attempts)
{
    constexpr int pauses_ms[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int count = static_cast<int>(std::size(pauses_ms));
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline_of(context) - Clock::now());
    if (left.count() <= 0)
        return 0;
    const int pause = pauses_ms[std::min(attempts, count - 1)];
    sqlite3_sleep(static_cast<int>(std::min<std::int64_t>(pause, left.count())));
    return 1;
}

} // namespace

void wait_for_locks(SQLite::Database& db)
{
    sqlite3_busy_handler(db.getHandle(), wait_until_deadline,
                         as_context(Clock::now() + std::chrono::milliseconds(action_deadline_ms)));
}

SQLite::Database open_db(const ShopFile& shop, OpenMode mode, Locked locked)
{
    // A connection never leaves the operation that opened it, nor is it used from two threads at
    // once (the catalogue's read in two steps hands its connection to another thread for the
    // second): SQLite need not lock it around every call.
    int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX;
    if (mode == OpenMode::create_if_missing)
        flags |= SQLite::OPEN_CREATE;
    SQLite::Database db(shop.DB_PATH, flags);
    void* deadline = as_context(Clock::now() + std::chrono::milliseconds(action_deadline_ms));
    if (locked == Locked::wait)
        sqlite3_busy_handler(db.getHandle(), wait_until_deadline, deadline);
    sqlite3_progress_handler(db.getHandle(), steps_between_checks, interrupt_at_deadline, deadline);
    // With the rollback journal, a commit ends by deleting the journal. SQLite's default (FULL)
    // does not sync the folder after that, so after a power cut the journal can come back and
    // roll away a bill already confirmed as saved. EXTRA syncs the folder, and a commit is
    // durable before it returns.
    db.exec("PRAGMA synchronous = EXTRA");
    return db;
}

void bind_text(SQLite::Statement& statement, int index, const QString& text)
{
    statement.bind(index, text.toStdString());
}

QString column_text(const SQLite::Column& column)
{
    const char* utf8 = column.getText();
    return text_from_utf8(utf8, column.getBytes());
}
