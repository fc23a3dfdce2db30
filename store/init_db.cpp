/*
 * Prepares the database file at start-up over a single connection. Each table is created only
 * where it is missing, so a second run leaves stored rows alone, and the settings row count then
 * decides whether the defaults go in.
 */
#include "store/init_db.h"

#include "store/database.h"

void init_db()
{
    auto db = open_db(OpenMode::create_if_missing);
    db.exec("CREATE TABLE IF NOT EXISTS settings "
            "(id INTEGER PRIMARY KEY, name TEXT, phone TEXT, gst TEXT, currency TEXT)");
    db.exec("CREATE TABLE IF NOT EXISTS menu "
            "(id INTEGER PRIMARY KEY AUTOINCREMENT, item_name TEXT, price REAL)");
    // AUTOINCREMENT keeps the number of a deleted bill from being given to a later one.
    db.exec("CREATE TABLE IF NOT EXISTS bills "
            "(bill_id INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, time TEXT, total REAL)");
    // bill_id is declared without a foreign key, so SQLite does not check that the bill exists.
    db.exec("CREATE TABLE IF NOT EXISTS bill_items "
            "(id INTEGER PRIMARY KEY AUTOINCREMENT, bill_id INTEGER, item_name TEXT, "
            "price REAL, qty INTEGER, subtotal REAL)");

    // A table that already holds rows is left as it is, even without a row of id 1.
    if (db.execAndGet("SELECT COUNT(*) FROM settings").getInt64() > 0)
        return;
    SQLite::Transaction transaction(db);
    db.exec("INSERT INTO settings (id, name, phone, gst, currency) "
            "VALUES (1, 'My Business', '', '', '\u20B9')");
    transaction.commit();
}
