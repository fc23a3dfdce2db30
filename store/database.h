#pragma once

#include "store/shop_file.h"

#include <QString>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <tuple>
#include <utility>

// The store's own connections to the shop's file; nothing above the store sees SQLite.
//
// Every operation opens its own connection right before its statements and lets it close when
// the operation returns, so no connection is held between two user actions. An operation's
// statements get this long in all, counted from the moment its connection opened, to wait for
// the file's locks and to run: a statement still waiting or running then fails.
inline constexpr int action_deadline_ms = 5000;

enum class OpenMode { existing_file, create_if_missing };
// Whether a statement waits for another connection's lock (up to the deadline) or fails as busy
// at once, as a connection does that must not keep others waiting.
enum class Locked { wait, fail };

// Opens the shop's file for reading and writing, every commit durable when it returns. Only
// start-up creates the file; every later operation fails when it has vanished instead of leaving an
// empty database behind.
SQLite::Database open_db(const ShopFile& shop, OpenMode mode = OpenMode::existing_file,
                         Locked locked = Locked::wait);

// Has `db` wait for another connection's locks as an action's connection does, for as long as an
// action may take in all, and then fail as busy; its statements themselves run to their end.
void wait_for_locks(SQLite::Database& db);

// Writes run inside one SQLite::Transaction taken right after open_db and committed once at the
// end; leaving the scope without commit() rolls everything back.

void bind_text(SQLite::Statement& statement, int index, const QString& text);
QString column_text(const SQLite::Column& column);

// Calls `read` with the first N columns of each row `query` steps to. A column reads the current
// row whenever it is asked, so one set serves every row, without copying the statement's shared
// handle for each cell.
template <std::size_t N, typename Read> void read_rows(SQLite::Statement& query, Read read)
{
    if (!query.executeStep())
        return;
    const auto columns = [&query]<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<SQLite::Column, N>{query.getColumn(static_cast<int>(I))...};
    }
    (std::make_index_sequence<N>{});
    do {
        std::apply(read, columns);
    } while (query.executeStep());
}
