#include "store/database.h"

#include "store/data_path.h"

#include <QStringDecoder>

SQLite::Database open_db(OpenMode mode)
{
    // A connection never leaves the operation, and so the thread, that opened it: SQLite need
    // not lock it around every call.
    int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX;
    if (mode == OpenMode::create_if_missing)
        flags |= SQLite::OPEN_CREATE;
    SQLite::Database db(DB_PATH, flags, busy_wait_ms);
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

QString text_from_utf8(const char* utf8, qsizetype bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8, bytes));
}
