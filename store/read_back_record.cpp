/*
 * Keeps the account of read-backs, each known by the file name of the damaged database it reads
 * from. One record is a small text marker beside the shop's file; the other is a set of tables
 * inside the database, where a begun read-back has a row until it is finished. While any is begun,
 * triggers log each change to the menu and the settings, and the functions at the end read and
 * trim that log. The functions that are handed a connection open no transaction of their own, so
 * the caller decides which steps are committed together.
 */
#include "store/read_back_record.h"

#include "store/data_path.h"
#include "store/path_text.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <SQLiteCpp/Statement.h>

#include <stdexcept>

namespace {

constexpr const char* kept_start = "business_data-damaged-";

// Each change of an item or of the settings, noted by the file itself, whichever program or
// connection makes it.
constexpr const char* change_notes[] = {
    "CREATE TRIGGER IF NOT EXISTS menu_added_since_copy AFTER INSERT ON menu BEGIN "
    "INSERT INTO changed_since_copy (what, id) VALUES ('menu', NEW.id); END",
    "CREATE TRIGGER IF NOT EXISTS menu_changed_since_copy AFTER UPDATE ON menu BEGIN "
    "INSERT INTO changed_since_copy (what, id) VALUES ('menu', OLD.id), ('menu', NEW.id); END",
    "CREATE TRIGGER IF NOT EXISTS menu_removed_since_copy AFTER DELETE ON menu BEGIN "
    "INSERT INTO changed_since_copy (what, id) VALUES ('menu', OLD.id); END",
    "CREATE TRIGGER IF NOT EXISTS settings_added_since_copy AFTER INSERT ON settings BEGIN "
    "INSERT INTO changed_since_copy (what, id) VALUES ('settings', NEW.id); END",
    "CREATE TRIGGER IF NOT EXISTS settings_changed_since_copy AFTER UPDATE ON settings BEGIN "
    "INSERT INTO changed_since_copy (what, id) VALUES ('settings', OLD.id); END",
    "CREATE TRIGGER IF NOT EXISTS settings_removed_since_copy AFTER DELETE ON settings BEGIN "
    "INSERT INTO changed_since_copy (what, id) VALUES ('settings', OLD.id); END",
};
// The names must match the triggers created above, because record_finished drops them by this
// list. A trigger missing here would outlive the table it inserts into, and every write that fires
// it would then fail.
constexpr const char* change_note_names[] = {
    "menu_added_since_copy",     "menu_changed_since_copy",     "menu_removed_since_copy",
    "settings_added_since_copy", "settings_changed_since_copy", "settings_removed_since_copy",
};

void make_tables(SQLite::Database& db)
{
    db.exec("CREATE TABLE IF NOT EXISTS read_backs (damaged_file TEXT PRIMARY KEY)");
    db.exec("CREATE TABLE IF NOT EXISTS read_backs_begun (damaged_file TEXT PRIMARY KEY, "
            "copy_day TEXT, last_bill INTEGER, last_line INTEGER, last_item INTEGER, "
            "recorded INTEGER)");
}

// Asked before the tables are read, since preparing a statement on a missing table throws; a file
// with no read-back under way has no such tables.
bool has_table(SQLite::Database& db, const char* name)
{
    SQLite::Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    table.bind(1, name);
    return table.executeStep();
}

// A count as the marker holds it: digits alone.
std::optional<std::int64_t> count_in(const QString& text)
{
    // Eighteen digits always fit a signed 64-bit number, whose largest value has nineteen, so the
    // conversion below cannot overflow. A sign or a space is refused too: "-5" gives nothing.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (const QChar sign : text)
        if (sign < u'0' || sign > u'9')
            return std::nullopt;
    return text.toLongLong();
}

} // namespace

std::filesystem::path marker_path(const ShopFile& shop)
{
    auto path = shop.DB_PATH;
    // `+=` lengthens the file name itself, where `/=` would add a folder level: shop.db becomes
    // shop.db.read-back in the same folder.
    path += ".read-back";
    return path;
}

void write_marker(const ShopFile& shop, const ReadBack& begun)
{
    // QSaveFile writes to a temporary file and renames it on commit, so that a crash midway leaves
    // the earlier marker, or none, instead of half of a new one.
    QSaveFile record(path_text(marker_path(shop)));
    if (!record.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot record the read-back: " +
                                 record.errorString().toStdString());
    // `recorded` is not written to the marker; only the row in the database keeps it.
    const QString text =
        QStringLiteral("damaged=%1\ncopy_day=%2\nlast_bill=%3\nlast_line=%4\n"
                       "last_item=%5\n")
            .arg(path_text(begun.damaged_file.filename()), begun.copy_day.toString(Qt::ISODate))
            .arg(begun.copy_last_bill)
            .arg(begun.copy_last_line)
            .arg(begun.copy_last_item);
    record.write(text.toUtf8());
    // A write that failed earlier makes the commit fail as well, so this one check covers both.
    if (!record.commit())
        throw std::runtime_error("cannot record the read-back: " +
                                 record.errorString().toStdString());
    sync_folder(shop.DB_PATH.parent_path());
}

std::optional<ReadBack> read_marker(const ShopFile& shop)
{
    QFile record(path_text(marker_path(shop)));
    std::error_code no_file;
    if (!std::filesystem::is_regular_file(marker_path(shop), no_file) ||
        !record.open(QIODevice::ReadOnly))
        return std::nullopt;
    ReadBack begun;
    std::optional<std::int64_t> bill;
    std::optional<std::int64_t> line;
    std::optional<std::int64_t> item;
    // The marker is five short lines; the limit keeps a large file that happens to stand at this
    // path from being read whole.
    for (const QByteArray& bytes : record.read(4096).split('\n')) {
        const QString text = QString::fromUtf8(bytes);
        const QString key = text.section(u'=', 0, 0);
        const QString value = text.section(u'=', 1);
        // The name is checked before it is joined to the folder: a value such as "../other.db" is
        // passed over, so the path cannot lead out of the shop's folder.
        if (key == QStringLiteral("damaged") && is_kept_damaged_name(value.toStdString()))
            begun.damaged_file = shop.DB_PATH.parent_path() / path_from_text(value);
        else if (key == QStringLiteral("copy_day"))
            begun.copy_day = QDate::fromString(value, Qt::ISODate);
        else if (key == QStringLiteral("last_bill"))
            bill = count_in(value);
        else if (key == QStringLiteral("last_line"))
            line = count_in(value);
        else if (key == QStringLiteral("last_item"))
            item = count_in(value);
    }
    // All five values or nothing: a marker that ends after copy_day, or holds a count that is not
    // plain digits, is treated as no marker.
    if (begun.damaged_file.empty() || !begun.copy_day.isValid() || !bill || !line || !item)
        return std::nullopt;
    begun.copy_last_bill = *bill;
    begun.copy_last_line = *line;
    begun.copy_last_item = *item;
    return begun;
}

bool marker_stands(const ShopFile& shop)
{
    std::error_code missing;
    // The link itself is looked at, not its target, so a dangling link counts as standing. So does
    // a marker whose contents read_marker turns down.
    return std::filesystem::exists(std::filesystem::symlink_status(marker_path(shop), missing));
}

void remove_marker(const ShopFile& shop)
{
    std::error_code not_a_file;
    // std::filesystem::remove would delete an empty folder too, so a folder at this path is left
    // alone. A link to a folder is not one by this test and is removed as a link.
    if (std::filesystem::is_directory(
            std::filesystem::symlink_status(marker_path(shop), not_a_file)))
        return;
    std::error_code ignored;
    if (std::filesystem::remove(marker_path(shop), ignored))
        sync_folder(shop.DB_PATH.parent_path());
}

bool is_kept_damaged_name(const std::string& name)
{
    const std::string start = kept_start;
    const std::string end = ".db";
    // At least one character must stand between start and end, which also keeps the two from
    // overlapping. "business_data-damaged-12-3.db" passes and "business_data-damaged-.db" does
    // not. With digits and hyphens alone in the middle, the name can hold no path separator.
    if (name.size() <= start.size() + end.size() || name.compare(0, start.size(), start) != 0 ||
        name.compare(name.size() - end.size(), end.size(), end) != 0)
        return false;
    for (std::size_t at = start.size(); at < name.size() - end.size(); ++at) {
        const char sign = name[at];
        if (!(sign >= '0' && sign <= '9') && sign != '-')
            return false;
    }
    return true;
}

// The tables menu and settings must exist already, or creating the triggers on them fails. Calling
// this again for the same file changes nothing: the row keeps its first values, `recorded` among
// them.
void record_begun(SQLite::Database& db, const ReadBack& begun)
{
    make_tables(db);
    db.exec("CREATE TABLE IF NOT EXISTS changed_since_copy "
            "(note INTEGER PRIMARY KEY, what TEXT, id INTEGER)");
    for (const char* note : change_notes)
        db.exec(note);
    SQLite::Statement record(db,
                             "INSERT OR IGNORE INTO read_backs_begun VALUES (?, ?, ?, ?, ?, ?)");
    record.bind(1, path_text(begun.damaged_file.filename()).toStdString());
    record.bind(2, begun.copy_day.toString(Qt::ISODate).toStdString());
    record.bind(3, begun.copy_last_bill);
    record.bind(4, begun.copy_last_line);
    record.bind(5, begun.copy_last_item);
    record.bind(6, begun.recorded ? 1 : 0);
    record.exec();
}

std::vector<ReadBack> begun_in(const ShopFile& shop, SQLite::Database& db)
{
    std::vector<ReadBack> begun;
    if (!has_table(db, "read_backs_begun"))
        return begun;
    SQLite::Statement rows(db, "SELECT damaged_file, copy_day, last_bill, last_line, last_item, "
                               "recorded FROM read_backs_begun ORDER BY damaged_file");
    while (rows.executeStep()) {
        const std::string name = rows.getColumn(0).getString();
        // Names from the table pass the same test as the marker's before they become paths; a row
        // that fails it is skipped without an error.
        if (!is_kept_damaged_name(name))
            continue;
        ReadBack one;
        one.damaged_file =
            shop.DB_PATH.parent_path() / path_from_text(QString::fromStdString(name));
        one.copy_day =
            QDate::fromString(QString::fromStdString(rows.getColumn(1).getString()), Qt::ISODate);
        one.copy_last_bill = rows.getColumn(2).getInt64();
        one.copy_last_line = rows.getColumn(3).getInt64();
        one.copy_last_item = rows.getColumn(4).getInt64();
        one.recorded = rows.getColumn(5).getInt() != 0;
        begun.push_back(one);
    }
    return begun;
}

std::set<std::string> finished_in(SQLite::Database& db)
{
    std::set<std::string> names;
    if (!has_table(db, "read_backs"))
        return names;
    SQLite::Statement rows(db, "SELECT damaged_file FROM read_backs");
    while (rows.executeStep())
        names.insert(rows.getColumn(0).getString());
    return names;
}

void record_finished(SQLite::Database& db, const ReadBack& begun)
{
    // Both tables are needed below even when this read-back was never recorded as begun; the
    // DELETE then simply finds no row.
    make_tables(db);
    const std::string name = path_text(begun.damaged_file.filename()).toStdString();
    SQLite::Statement done(db, "INSERT OR IGNORE INTO read_backs VALUES (?)");
    done.bind(1, name);
    done.exec();
    SQLite::Statement no_longer_begun(db, "DELETE FROM read_backs_begun WHERE damaged_file = ?");
    no_longer_begun.bind(1, name);
    no_longer_begun.exec();
    // The log serves every begun read-back at once, so it stays while another is open: with two
    // begun, finishing the first leaves a count of 1 and returns here. The count's own statement
    // ends with this condition; left open, it would make dropping the table below fail as locked.
    if (db.execAndGet("SELECT count(*) FROM read_backs_begun").getInt64() > 0)
        return;
    // The triggers go before the table they write to, so that no change to the menu or the
    // settings meets a trigger without its table.
    for (const char* note : change_note_names)
        db.exec(std::string("DROP TRIGGER IF EXISTS ") + note);
    db.exec("DROP TABLE IF EXISTS changed_since_copy");
    db.exec("DROP TABLE read_backs_begun");
}

// An item changed three times is given once. One whose id was changed from 4 to 9 is given under
// both ids, as the update trigger notes the old and the new. Without the log table, nothing counts
// as changed.
ChangedSince changed_since(SQLite::Database& db)
{
    ChangedSince changed;
    if (!has_table(db, "changed_since_copy"))
        return changed;
    SQLite::Statement notes(db, "SELECT DISTINCT what, id FROM changed_since_copy");
    while (notes.executeStep()) {
        const std::string what = notes.getColumn(0).getString();
        if (what == "menu")
            changed.items.insert(notes.getColumn(1).getInt64());
        else if (what == "settings")
            changed.settings = true;
    }
    return changed;
}

std::int64_t last_change_note(SQLite::Database& db)
{
    if (!has_table(db, "changed_since_copy"))
        return 0;
    // max() over an empty log is NULL, which becomes 0, the same answer as for no log; notes are
    // numbered from 1, so 0 stands before all of them.
    return db.execAndGet("SELECT coalesce(max(note), 0) FROM changed_since_copy").getInt64();
}

// Together with last_change_note this takes a caller's own writes out of the log: if the last note
// was 7 and the writes added 8 and 9, passing 7 removes just those two. Another connection's
// changes made in between would be forgotten as well, so both calls and the writes belong in one
// write transaction.
void forget_changes_after(SQLite::Database& db, std::int64_t note)
{
    if (!has_table(db, "changed_since_copy"))
        return;
    SQLite::Statement forget(db, "DELETE FROM changed_since_copy WHERE note > ?");
    forget.bind(1, note);
    forget.exec();
}
