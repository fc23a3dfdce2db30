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
    return SQLite::Database(DB_PATH, flags, busy_wait_ms);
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
