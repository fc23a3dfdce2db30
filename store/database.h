#pragma once

#include <QString>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

// Every operation opens its own connection right before its statements and lets it close when
// the operation returns, so no connection is held between two user actions. An operation's
// statements get this long in all, counted from the moment its connection opened, to wait for
// the file's locks and to run: a statement still waiting or running then fails.
inline constexpr int busy_wait_ms = 5000;

enum class OpenMode { existing_file, create_if_missing };

// Opens DB_PATH for reading and writing, every commit durable when it returns. Only start-up
// creates the file; every later operation fails when it has vanished instead of leaving an empty
// database behind.
SQLite::Database open_db(OpenMode mode = OpenMode::existing_file);

// Writes run inside one SQLite::Transaction taken right after open_db and committed once at the
// end; leaving the scope without commit() rolls everything back.

void bind_text(SQLite::Statement& statement, int index, const QString& text);
QString column_text(const SQLite::Column& column);

