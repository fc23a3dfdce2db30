#include "store/schema.h"

#include "store/daily_copies.h"
#include "store/database.h"

#include <QCoreApplication>

#include <fstream>
#include <sqlite3.h>
#include <string>
#include <system_error>

void init_db(const ShopFile& shop)
{
    // SQLite reads a file in a folder it may not write in, and fails only at the first save,
    // whose journal goes beside the file: the start says so instead. The folder's name is kept
    // as its bytes, which need not be UTF-8.
    const auto folder = shop.DB_PATH.parent_path();
    std::error_code not_a_folder;
    if (std::filesystem::is_directory(folder, not_a_folder)) {
        const auto probe = folder / (".tillvane-write-check-" +
                                     std::to_string(QCoreApplication::applicationPid()));
        const bool writable = std::ofstream(probe).is_open();
        std::error_code ignored;
        std::filesystem::remove(probe, ignored);
        if (!writable)
            throw std::system_error(std::make_error_code(std::errc::permission_denied),
                                    "cannot write in the data folder " + folder.string());
    }
    auto db = open_db(shop, OpenMode::create_if_missing);
    // A file emptied, or left without its tables, is no new shop where a copy holds bills: it
    // is told as damaged, with the way back to that copy.
    if (db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'bills'").getInt() == 0) {
        const auto copies = usable_copies(shop.copies_folder);
        if (!copies.empty() && copies.front().last_bill > 0)
            throw SQLite::Exception("the shop's file holds none of its bills, and a copy holds " +
                                        std::to_string(copies.front().last_bill),
                                    SQLITE_CORRUPT);
    }
    db.exec("CREATE TABLE IF NOT EXISTS settings "
            "(id INTEGER PRIMARY KEY, name TEXT, phone TEXT, gst TEXT, currency TEXT)");
    db.exec("CREATE TABLE IF NOT EXISTS menu "
            "(id INTEGER PRIMARY KEY AUTOINCREMENT, item_name TEXT, price REAL)");
    db.exec("CREATE TABLE IF NOT EXISTS bills "
            "(bill_id INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, time TEXT, total REAL)");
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
