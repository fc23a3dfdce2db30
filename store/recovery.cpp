#include "store/recovery.h"

#include "store/checked_copy.h"
#include "store/damaged_rows.h"
#include "store/data_path.h"
#include "store/first_page.h"
#include "store/path_text.h"
#include "store/read_back_record.h"
#include "store/store_tr.h"
#include "text/stored_values.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The suffix is added to the file name itself, with no separator: "x.db" and "-journal" give
// "x.db-journal", the name under which SQLite looks for that file's journal.
std::filesystem::path with_suffix(std::filesystem::path path, const char* suffix)
{
    path += suffix;
    return path;
}

// A failed rename is passed over, because a journal is often not there at all. Callers that must
// know whether the move worked call rename themselves.
void move_if_there(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code missing;
    std::filesystem::rename(from, to, missing);
}

// The damaged file's new name beside the shop's file, one that nothing holds yet.
std::filesystem::path kept_name(const ShopFile& shop, const QDateTime& now)
{
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int attempt = 1;; ++attempt) {
        QString name = QStringLiteral("business_data-damaged-%1").arg(stamp);
        if (attempt > 1)
            name += QStringLiteral("-%1").arg(attempt);
        const auto path = shop.DB_PATH.parent_path() / (name + QStringLiteral(".db")).toStdString();
        if (!std::filesystem::exists(path) &&
            !std::filesystem::exists(with_suffix(path, "-journal")))
            return path;
    }
}

// The highest number in the table, or 0 when it is empty, since max() over no rows is NULL. Walks
// of bills and lines start one above it, so an empty copy has them read from 1.
std::int64_t last_number(SQLite::Database& db, const TableShape& table)
{
    return db
        .execAndGet(std::string("SELECT coalesce(max(") + table.id + "), 0) FROM " + table.name)
        .getInt64();
}

// Binds `value` with the type it is stored with, so that a row comes back as it was.
void bind_as_stored(SQLite::Statement& statement, int index, const SQLite::Column& value)
{
    switch (value.getType()) {
    case SQLITE_INTEGER:
        return statement.bind(index, value.getInt64());
    case SQLITE_FLOAT:
        return statement.bind(index, value.getDouble());
    case SQLITE_TEXT: {
        // The text is fetched before its length, and the length is passed on, so that text with a
        // zero byte inside is bound whole.
        const char* text = value.getText();
        return statement.bind(index, std::string(text, static_cast<std::size_t>(value.getBytes())));
    }
    case SQLITE_BLOB: {
        const void* bytes = value.getBlob();
        return statement.bind(index, bytes, value.getBytes());
    }
    // bind with an index alone binds NULL.
    default:
        return statement.bind(index);
    }
}

// A value as SQLite stored it, kept after its statement has moved on.
struct StoredValue {
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;

    void bind_to(SQLite::Statement& statement, int index) const
    {
        switch (type) {
        case SQLITE_INTEGER:
            return statement.bind(index, integer);
        case SQLITE_FLOAT:
            return statement.bind(index, real);
        case SQLITE_TEXT:
            return statement.bind(index, bytes);
        case SQLITE_BLOB:
            return statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
        default:
            return statement.bind(index);
        }
    }
};

// Copies the columns from `from` up to but not including `to`; with 1 and 4 that is columns 1, 2
// and 3.
std::vector<StoredValue> values_of(const SQLite::Statement& row, int from, int to)
{
    std::vector<StoredValue> values;
    for (int column = from; column < to; ++column) {
        const SQLite::Column value = row.getColumn(column);
        StoredValue kept;
        kept.type = value.getType();
        if (kept.type == SQLITE_INTEGER)
            kept.integer = value.getInt64();
        else if (kept.type == SQLITE_FLOAT)
            kept.real = value.getDouble();
        else if (kept.type == SQLITE_TEXT || kept.type == SQLITE_BLOB)
            kept.bytes.assign(static_cast<const char*>(value.getBlob()),
                              static_cast<std::size_t>(value.getBytes()));
        values.push_back(std::move(kept));
    }
    return values;
}

// Whether the values of `read` and `stored` are the same from column `from` to before `to`. Each
// is read as the type it is stored with, which reading it as another would change.
bool same_values(const SQLite::Statement& read, const SQLite::Statement& stored, int from, int to)
{
    for (int column = from; column < to; ++column) {
        const SQLite::Column a = read.getColumn(column);
        const SQLite::Column b = stored.getColumn(column);
        // An integer 5 and a real 5.0 count as different here, so the row is written again and
        // gets the type it had in the damaged file.
        if (a.getType() != b.getType())
            return false;
        switch (a.getType()) {
        case SQLITE_INTEGER:
            if (a.getInt64() != b.getInt64())
                return false;
            break;
        case SQLITE_FLOAT:
            if (a.getDouble() != b.getDouble())
                return false;
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* a_bytes = static_cast<const char*>(a.getBlob());
            const auto* b_bytes = static_cast<const char*>(b.getBlob());
            const auto length = static_cast<std::size_t>(a.getBytes());
            // SQLite may give a null pointer for an empty BLOB, so the bytes are compared only
            // when there are some.
            if (length != static_cast<std::size_t>(b.getBytes()) ||
                (length > 0 &&
                 std::string_view(a_bytes, length) != std::string_view(b_bytes, length)))
                return false;
            break;
        }
        // Two NULLs are the same value.
        default:
            break;
        }
    }
    return true;
}

// Adds one table's losses to the totals. uncounted_loss stays set once a walk has set it, whatever
// later walks report.
void count_walk(Recovery& recovery, const RowsWalked& walked)
{
    recovery.unreadable += walked.unreadable;
    recovery.uncounted_loss = recovery.uncounted_loss || walked.end_unreadable;
}

// A stored number, or a text the takings count as one.
std::optional<double> amount_of(const SQLite::Column& value)
{
    switch (value.getType()) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const double number = value.getDouble();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    case SQLITE_TEXT:
        return amount_in_text(
            std::string_view(value.getText(), static_cast<std::size_t>(value.getBytes())));
    default:
        return std::nullopt;
    }
}

bool is_text(const SQLite::Column& value, bool (*shape)(std::string_view))
{
    return value.getType() == SQLITE_TEXT &&
           shape(std::string_view(value.getText(), static_cast<std::size_t>(value.getBytes())));
}

// Whether a bill's values are what the program writes there: a day, a time and a total. Bytes of
// a damaged page that SQLite decodes as a row hold something else.
bool is_written_bill(const SQLite::Column& date, const SQLite::Column& time,
                     const SQLite::Column& total)
{
    return is_text(date, is_stored_date) && is_text(time, is_stored_time) && amount_of(total);
}

// The same of a line: its bill's number, an item's name, a price, a quantity and a subtotal.
bool is_written_line(const SQLite::Column& bill, const SQLite::Column& name,
                     const SQLite::Column& price, const SQLite::Column& quantity,
                     const SQLite::Column& subtotal)
{
    return bill.getType() == SQLITE_INTEGER && name.getType() == SQLITE_TEXT && amount_of(price) &&
           amount_of(quantity) && amount_of(subtotal);
}

// Binds `value` at `index` as it is stored where it is an amount (a number, or a text of one),
// reading it once; false where it is not.
bool bind_amount(SQLite::Statement& statement, int index, const SQLite::Column& value)
{
    switch (value.getType()) {
    case SQLITE_INTEGER:
        statement.bind(index, value.getInt64());
        return true;
    case SQLITE_FLOAT: {
        const double number = value.getDouble();
        statement.bind(index, number);
        return std::isfinite(number);
    }
    case SQLITE_TEXT: {
        const std::string_view text(value.getText(), static_cast<std::size_t>(value.getBytes()));
        statement.bind(index, std::string(text));
        return amount_in_text(text).has_value();
    }
    default:
        return false;
    }
}

// The same of a text, where `shape` (if any) takes it.
bool bind_text(SQLite::Statement& statement, int index, const SQLite::Column& value,
               bool (*shape)(std::string_view) = nullptr)
{
    if (value.getType() != SQLITE_TEXT)
        return false;
    const std::string_view text(value.getText(), static_cast<std::size_t>(value.getBytes()));
    statement.bind(index, std::string(text));
    return !shape || shape(text);
}

// The least a bill's row the program writes takes of a page: its pointer, its cell's lengths and
// number, a header of four columns, a day of 10 bytes and a time of 8.
constexpr std::int64_t least_bill_row_bytes = 27;

// The highest bill number the damaged file `db` has given: its own count of them where that
// reads, and otherwise as many above `copy_last` as rows its pages could hold.
std::int64_t highest_bill_given(SQLite::Database& db, std::int64_t copy_last)
{
    try {
        SQLite::Statement sequence(db, "SELECT seq FROM sqlite_sequence WHERE name = 'bills'");
        if (sequence.executeStep() && sequence.getColumn(0).getType() == SQLITE_INTEGER &&
            sequence.getColumn(0).getInt64() >= copy_last)
            return sequence.getColumn(0).getInt64();
    } catch (const SQLite::Exception&) {
    }
    std::int64_t bytes = 0;
    try {
        bytes = db.execAndGet("PRAGMA page_count").getInt64() *
                db.execAndGet("PRAGMA page_size").getInt64();
    } catch (const SQLite::Exception&) {
    }
    return copy_last + bytes / least_bill_row_bytes;
}

// A value of a line as the file of lines without their bill gives it.
QString cell_text(const SQLite::Column& value)
{
    QString text;
    switch (value.getType()) {
    case SQLITE_INTEGER:
        text = QString::number(value.getInt64());
        break;
    case SQLITE_FLOAT:
        text = QString::number(value.getDouble(), 'g', 17);
        break;
    case SQLITE_TEXT:
        text = QString::fromUtf8(value.getText(), value.getBytes());
        break;
    default:
        break;
    }
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
        text.contains(u'\r')) {
        text.replace(u'"', QStringLiteral("\"\""));
        text = u'"' + text + u'"';
    }
    return text;
}

// The lines whose bill is lost, written beside the damaged file for a spreadsheet to open.
std::filesystem::path write_lines_without_bill(const std::filesystem::path& damaged,
                                               const QStringList& rows)
{
    auto file = damaged;
    file.replace_extension();
    file += "-lines-without-bill.csv";
    QSaveFile out(path_text(file));
    // The system's reason is for standard error; the window names the file.
    const auto cannot_write = [&file, &out] {
        throw FailureInWords(
            QStringLiteral("cannot write %1: %2").arg(path_text(file), out.errorString()),
            store::Tr::tr("the lines whose bill is lost could not be written to %1.")
                .arg(path_text(file)));
    };
    if (!out.open(QIODevice::WriteOnly))
        cannot_write();
    // The heading of a file of bill lines whose bill could not be read back; a spreadsheet shows
    // it over the columns.
    const QString heading =
        QCoreApplication::translate("Store", "line,bill,item,price,quantity,subtotal");
    // A spreadsheet on Windows reads the file as UTF-8 only after this mark.
    out.write("\xEF\xBB\xBF");
    out.write((heading + QStringLiteral("\r\n") + rows.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\n"))
                  .toUtf8());
    if (!out.commit())
        cannot_write();
    return file;
}

class ReadingBack {
public:
    ReadingBack(const ReadBack& begun, SQLite::Database& damaged, SQLite::Database& into,
                Recovery& recovery, const std::atomic<bool>& stop,
                std::chrono::steady_clock::time_point deadline,
                std::atomic<std::int64_t>* bills_read)
        : begun_(begun)
        , damaged_(damaged)
        , into_(into)
        , recovery_(recovery)
        , stop_(stop)
        , deadline_(deadline)
        , bills_read_(bills_read)
        , copy_last_bill_(begun.recorded ? begun.copy_last_bill : 0)
        , highest_bill_(highest_bill_given(damaged, copy_last_bill_))
        , changed_(begun.recorded ? changed_since(into) : ChangedSince{})
    {
    }

    void bills()
    {
        SQLite::Statement stored(into_, "SELECT bill_id, date, time, total FROM bills "
                                        "WHERE bill_id = ?");
        SQLite::Statement write(into_, "INSERT OR IGNORE INTO bills (bill_id, date, time, total) "
                                       "VALUES (?, ?, ?, ?)");
        // Bills whose number a bill sold since holds, numbered after all the others.
        std::vector<std::pair<std::int64_t, std::vector<StoredValue>>> held;
        count_walk(recovery_,
                   walk(bills_shape, copy_last_bill_ + 1, [&](const SQLite::Statement& bill) {
                       const std::int64_t number = bill.getColumn(0).getInt64();
                       if (bills_read_)
                           ++*bills_read_;
                       // Each value is read once, checked as it is bound.
                       write.reset();
                       write.bind(1, number);
                       if (number > highest_bill_ ||
                           !bind_text(write, 2, bill.getColumn(1), is_stored_date) ||
                           !bind_text(write, 3, bill.getColumn(2), is_stored_time) ||
                           !bind_amount(write, 4, bill.getColumn(3))) {
                           ++recovery_.rows_refused;
                           return;
                       }
                       if (write.exec() == 0) {
                           // The number is held: by the same bill, or by one sold since.
                           stored.tryReset();
                           stored.bind(1, number);
                           if (stored.executeStep() && same_values(bill, stored, 1, 4)) {
                               already_held_.push_back(number);
                               ++recovery_.bills_already_held;
                           } else {
                               held.emplace_back(number, values_of(bill, 1, 4));
                           }
                           return;
                       }
                       // The walk hands the bills on in the order of their numbers.
                       read_back_.push_back(number);
                       ++recovery_.bills;
                   }));
        SQLite::Statement renumber(into_, "INSERT INTO bills (date, time, total) VALUES (?, ?, ?)");
        for (const auto& [number, values] : held) {
            renumber.reset();
            for (std::size_t column = 0; column < values.size(); ++column)
                values[column].bind_to(renumber, static_cast<int>(column) + 1);
            renumber.exec();
            renumbered_as_[number] = into_.getLastInsertRowid();
            ++recovery_.bills;
            ++recovery_.renumbered;
        }
    }

    // The lines of the bills read back. The program stores a bill's lines with it, so the lines
    // of bills later than the copy's last come after the copy's last line.
    void lines()
    {
        SQLite::Statement write(into_, "INSERT OR IGNORE INTO bill_items "
                                       "(id, bill_id, item_name, price, qty, subtotal) "
                                       "VALUES (?, ?, ?, ?, ?, ?)");
        const std::int64_t first = begun_.recorded ? begun_.copy_last_line + 1 : 1;
        count_walk(
            recovery_, walk(lines_shape, first, [&](const SQLite::Statement& line) {
                const SQLite::Column bill_number = line.getColumn(1);
                const std::int64_t bill = bill_number.getInt64();
                std::int64_t into_bill = bill;
                if (const auto renumbered = renumbered_as_.find(bill);
                    renumbered != renumbered_as_.end()) {
                    into_bill = renumbered->second;
                } else if (!std::binary_search(read_back_.begin(), read_back_.end(), bill)) {
                    if (bill > copy_last_bill_ && bill <= highest_bill_ &&
                        !std::binary_search(already_held_.begin(), already_held_.end(), bill))
                        keep_without_bill(line);
                    return;
                }
                // Each value is read once, checked as it is bound.
                write.reset();
                write.bind(1, line.getColumn(0).getInt64());
                write.bind(2, into_bill);
                if (bill_number.getType() != SQLITE_INTEGER ||
                    !bind_text(write, 3, line.getColumn(2)) ||
                    !bind_amount(write, 4, line.getColumn(3)) ||
                    !bind_amount(write, 5, line.getColumn(4)) ||
                    !bind_amount(write, 6, line.getColumn(5))) {
                    ++recovery_.rows_refused;
                    return;
                }
                // A line sold since may hold its number: it then takes another.
                if (write.exec() == 0) {
                    write.reset();
                    write.bind(1);
                    write.exec();
                }
                ++recovery_.lines;
            }));
        if (!without_bill_.isEmpty())
            recovery_.lines_without_bill_file =
                write_lines_without_bill(begun_.damaged_file, without_bill_);
    }

    // Every item as it last stood in the damaged file, but for one the shopkeeper has changed
    // since the copy stood in place: a row the shop's file has saved since, of the same number
    // or the same name, is the newer. An item the copy holds and the damaged file plainly lacks
    // was removed before the damage; where the damaged file's items cannot all be read, every
    // item stays.
    void items()
    {
        SQLite::Statement stored(into_, "SELECT id, item_name, price FROM menu WHERE id = ?");
        SQLite::Statement write(into_, "INSERT OR REPLACE INTO menu (id, item_name, price) "
                                       "VALUES (?, ?, ?)");
        SQLite::Statement added(into_, "INSERT INTO menu (item_name, price) VALUES (?, ?)");
        SQLite::Statement of_name(into_, "SELECT id FROM menu WHERE item_name = ? AND id > ?");
        const std::int64_t copy_last_item = begun_.copy_last_item;
        std::set<std::int64_t> present;
        std::set<std::int64_t> written; // rows this read-back has written
        // Whether the shop's file holds a row named as `item` that it saved after the copy, or,
        // without a record of the copy, any row of its own so named.
        const auto shop_saved_name = [&](const SQLite::Statement& item) {
            of_name.tryReset();
            bind_as_stored(of_name, 1, item.getColumn(1));
            of_name.bind(2, begun_.recorded ? copy_last_item
                                            : std::numeric_limits<std::int64_t>::min());
            while (of_name.executeStep()) {
                const std::int64_t id = of_name.getColumn(0).getInt64();
                if (begun_.recorded ? changed_.items.count(id) > 0 : written.count(id) == 0)
                    return true;
            }
            return false;
        };
        const auto take = [&](const SQLite::Statement& item, bool own_number) {
            if (own_number) {
                write.reset();
                for (int column = 0; column < 3; ++column)
                    bind_as_stored(write, column + 1, item.getColumn(column));
                write.exec();
                written.insert(item.getColumn(0).getInt64());
            } else {
                added.reset();
                bind_as_stored(added, 1, item.getColumn(1));
                bind_as_stored(added, 2, item.getColumn(2));
                added.exec();
                written.insert(into_.getLastInsertRowid());
            }
        };
        const RowsWalked walked = walk(menu_shape, 1, [&](const SQLite::Statement& item) {
            const std::int64_t id = item.getColumn(0).getInt64();
            present.insert(id);
            stored.tryReset();
            stored.bind(1, id);
            const bool held = stored.executeStep();
            if (held && same_values(item, stored, 1, 3))
                return;
            if (!begun_.recorded) {
                // Without a record, whatever the shop's file holds stands.
                if (held || shop_saved_name(item)) {
                    ++recovery_.items_kept;
                    return;
                }
                take(item, true);
                ++recovery_.items_added;
                return;
            }
            if (id > copy_last_item) {
                // Saved in the damaged file after the copy was made.
                if (shop_saved_name(item)) {
                    ++recovery_.items_kept;
                    return;
                }
                // The shop may have given its number to another since.
                take(item, !held && !changed_.items.count(id));
                ++recovery_.items_added;
                return;
            }
            if (changed_.items.count(id)) {
                ++recovery_.items_kept;
                return;
            }
            take(item, true);
            ++(held ? recovery_.items_changed : recovery_.items_added);
        });
        count_walk(recovery_, walked);
        if (walked.stretches > 0 || !begun_.recorded)
            return;
        SQLite::Statement copy_items(into_, "SELECT id FROM menu WHERE id <= ?");
        copy_items.bind(1, copy_last_item);
        std::vector<std::int64_t> gone;
        while (copy_items.executeStep()) {
            const std::int64_t id = copy_items.getColumn(0).getInt64();
            if (!present.count(id) && !changed_.items.count(id))
                gone.push_back(id);
        }
        SQLite::Statement remove(into_, "DELETE FROM menu WHERE id = ?");
        for (const std::int64_t id : gone) {
            remove.reset();
            remove.bind(1, id);
            remove.exec();
            ++recovery_.items_removed;
        }
    }

    void settings()
    {
        SQLite::Statement stored(into_, "SELECT id, name, phone, gst, currency FROM settings "
                                        "WHERE id = 1");
        SQLite::Statement write(into_, "INSERT OR REPLACE INTO settings "
                                       "(id, name, phone, gst, currency) VALUES (?, ?, ?, ?, ?)");
        count_walk(recovery_, walk(settings_shape, 1, [&](const SQLite::Statement& row) {
                       if (row.getColumn(0).getInt64() != 1)
                           return;
                       stored.tryReset();
                       if (stored.executeStep() && same_values(row, stored, 1, 5)) {
                           recovery_.settings = true;
                           return;
                       }
                       if (!begun_.recorded || changed_.settings) {
                           recovery_.settings_kept = true;
                           return;
                       }
                       write.reset();
                       for (int column = 0; column < 5; ++column)
                           bind_as_stored(write, column + 1, row.getColumn(column));
                       write.exec();
                       recovery_.settings = true;
                   }));
    }

private:
    // Turns the walk's own exception into the one that callers of read_back know. It passes
    // through read_back, which rolls the transaction back and leaves the record, so the read-back
    // can be started again.
    RowsWalked walk(const TableShape& table, std::int64_t first,
                    const std::function<void(const SQLite::Statement&)>& take)
    {
        try {
            return walk_rows(damaged_, table, first, take, stop_, deadline_);
        } catch (const WalkCutShort&) {
            throw ReadBackCutShort{};
        }
    }

    void keep_without_bill(const SQLite::Statement& line)
    {
        if (!is_written_line(line.getColumn(1), line.getColumn(2), line.getColumn(3),
                             line.getColumn(4), line.getColumn(5))) {
            ++recovery_.rows_refused;
            return;
        }
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << cell_text(line.getColumn(column));
        without_bill_ << cells.join(u',');
        ++recovery_.lines_without_bill;
        recovery_.lines_without_bill_amount += amount_of(line.getColumn(5)).value_or(0.0);
    }

    const ReadBack& begun_;
    SQLite::Database& damaged_;
    SQLite::Database& into_;
    Recovery& recovery_;
    const std::atomic<bool>& stop_;
    const std::chrono::steady_clock::time_point deadline_;
    std::atomic<std::int64_t>* bills_read_;
    const std::int64_t copy_last_bill_;
    const std::int64_t highest_bill_;
    const ChangedSince changed_;
    std::vector<std::int64_t> read_back_;    // bills written under their own numbers, in order
    std::vector<std::int64_t> already_held_; // bills the shop's file held the same, in order
    std::unordered_map<std::int64_t, std::int64_t> renumbered_as_; // the others' new numbers
    QStringList without_bill_;                                     // lines whose bill is lost
};

// The damaged file opened to read, where SQLite can read its list of tables at all.
std::optional<SQLite::Database> open_to_read(const std::filesystem::path& file)
{
    try {
        // Read and write, so that a journal left beside it is rolled back as on any opening.
        SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        if (db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'bills'").getInt64() ==
            0)
            return std::nullopt;
        return db;
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

std::filesystem::path copy_file_of(const ShopFile& shop, const ReadBack& begun)
{
    return dated_copy_path(shop.copies_folder, begun.copy_day);
}

// The copy's highest numbers, where the copy of `begun` still stands as it was put in place:
// they are what the marker noted of it.
void numbers_from_copy(const ShopFile& shop, ReadBack& begun)
{
    try {
        SQLite::Database copy(copy_file_of(shop, begun), SQLite::OPEN_READONLY);
        begun.copy_last_bill = last_number(copy, bills_shape);
        begun.copy_last_line = last_number(copy, lines_shape);
        begun.copy_last_item = last_number(copy, menu_shape);
    } catch (const SQLite::Exception&) {
    }
}

struct BillFound {};

// Whether the damaged file `file` holds a bill, such as the program writes, numbered above
// `shop_last`.
bool holds_bill_above(const std::filesystem::path& file, std::int64_t shop_last)
{
    std::optional<SQLite::Database> damaged = open_to_read(file);
    if (!damaged)
        return false;
    const std::int64_t highest = highest_bill_given(*damaged, shop_last);
    const std::atomic<bool> never_stop = false;
    try {
        walk_rows(
            *damaged, bills_shape, shop_last + 1,
            [highest](const SQLite::Statement& bill) {
                if (bill.getColumn(0).getInt64() <= highest &&
                    is_written_bill(bill.getColumn(1), bill.getColumn(2), bill.getColumn(3)))
                    throw BillFound{};
            },
            never_stop, std::chrono::steady_clock::now() + std::chrono::seconds(10));
    } catch (const BillFound&) {
        return true;
    } catch (const WalkCutShort&) {
    } catch (const SQLite::Exception&) {
    }
    return false;
}

// The damaged files kept beside the shop's file, by their names, the earliest first.
std::vector<std::filesystem::path> kept_damaged_files(const ShopFile& shop)
{
    std::vector<std::filesystem::path> files;
    std::error_code unreadable;
    for (std::filesystem::directory_iterator entry(shop.DB_PATH.parent_path(), unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        std::error_code not_a_file;
        if (is_kept_damaged_name(path_text(entry->path().filename()).toStdString()) &&
            entry->is_regular_file(not_a_file))
            files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Moves the record of `begun` from the marker into the shop's file. Where the shop's file cannot
// take it now, the marker waits for a start that can.
void record_in_shop_file(const ShopFile& shop, const ReadBack& begun)
{
    try {
        SQLite::Database db(shop.DB_PATH, SQLite::OPEN_READWRITE);
        if (!finished_in(db).count(path_text(begun.damaged_file.filename()).toStdString())) {
            SQLite::Transaction transaction(db);
            record_begun(db, begun);
            transaction.commit();
        }
        remove_marker(shop);
    } catch (const SQLite::Exception&) {
    }
}

// A start stopped while the copy was put in place: what the marker says is finished, undone or
// recorded in the shop's file.
void settle_marker(const ShopFile& shop)
{
    std::optional<ReadBack> marked = read_marker(shop);
    if (!marked) {
        // A marker the program did not write so tells nothing: what a read-back needs is in the
        // shop's file and the folder.
        remove_marker(shop);
        return;
    }
    std::error_code missing;
    if (!std::filesystem::exists(marked->damaged_file, missing)) {
        // Stopped before the damaged file was moved aside: nothing was begun.
        remove_marker(shop);
        return;
    }
    if (!std::filesystem::exists(shop.DB_PATH, missing)) {
        // Stopped before the copy stood in its place: the damaged file goes back, to be found
        // damaged again.
        move_if_there(marked->damaged_file, shop.DB_PATH);
        move_if_there(with_suffix(marked->damaged_file, "-journal"),
                      with_suffix(shop.DB_PATH, "-journal"));
        remove_marker(shop);
        return;
    }
    numbers_from_copy(shop, *marked);
    record_in_shop_file(shop, *marked);
}

} // namespace

ReadBack put_copy_in_place(const ShopFile& shop, const DatedCopy& copy, const QDateTime& now)
{
    ReadBack begun;
    begun.copy_day = copy.day;
    {
        SQLite::Database good(copy.file, SQLite::OPEN_READONLY);
        begun.copy_last_bill = last_number(good, bills_shape);
        begun.copy_last_line = last_number(good, lines_shape);
        begun.copy_last_item = last_number(good, menu_shape);
    }
    begun.damaged_file = kept_name(shop, now);
    write_marker(shop, begun);
    const auto journal = with_suffix(shop.DB_PATH, "-journal");
    const auto kept_journal = with_suffix(begun.damaged_file, "-journal");
    std::error_code cannot_move;
    std::filesystem::rename(shop.DB_PATH, begun.damaged_file, cannot_move);
    if (cannot_move) {
        remove_marker(shop);
        throw FailureInWords(QStringLiteral("cannot move the damaged file aside: %1")
                                 .arg(QString::fromLocal8Bit(cannot_move.message())),
                             store::Tr::tr("the damaged file could not be moved aside to %1.")
                                 .arg(path_text(begun.damaged_file)));
    }
    move_if_there(journal, kept_journal);

    const std::atomic<bool> never_stop = false;
    const CheckedCopy placed = make_checked_copy(copy.file, shop.DB_PATH, never_stop);
    if (placed.result != CheckedCopy::Result::good) {
        move_if_there(begun.damaged_file, shop.DB_PATH);
        move_if_there(kept_journal, journal);
        remove_marker(shop);
        throw FailureInWords(QStringLiteral("cannot put the copy %1 in place: %2")
                                 .arg(path_text(copy.file), QString::fromStdString(placed.reason)),
                             store::Tr::tr("the copy %1 could not be put in the place of the "
                                           "damaged file.")
                                 .arg(path_text(copy.file)));
    }
    record_in_shop_file(shop, begun);
    return begun;
}

ReadBack put_best_copy_in_place(const ShopFile& shop, const QDateTime& now)
{
    QStringList failures;
    for (const DatedCopy& copy : usable_copies(shop.copies_folder)) {
        try {
            return put_copy_in_place(shop, copy, now);
        } catch (const std::exception& failure) {
            failures << QString::fromUtf8(failure.what());
        }
    }
    const QString folder = path_text(shop.copies_folder);
    throw NoGoodCopy(
        failures.isEmpty()
            ? FailureInWords::in<store::Tr>(
                  QT_TRANSLATE_NOOP("Store", "No copy in %1 holds the shop's bills."), folder)
            : FailureInWords::in<store::Tr>(
                  QT_TRANSLATE_NOOP("Store", "No copy in %1 passes its check."), folder),
        failures.join(QStringLiteral("; ")).toStdString());
}

std::vector<ReadBack> unfinished_read_backs(const ShopFile& shop)
{
    if (marker_stands(shop))
        settle_marker(shop);
    std::error_code missing;
    if (!std::filesystem::exists(shop.DB_PATH, missing))
        return {};
    std::vector<ReadBack> unfinished;
    try {
        SQLite::Database db(shop.DB_PATH, SQLite::OPEN_READONLY);
        std::set<std::string> known = finished_in(db);
        std::vector<ReadBack> gone;
        for (const ReadBack& begun : begun_in(shop, db)) {
            known.insert(path_text(begun.damaged_file.filename()).toStdString());
            if (std::filesystem::is_regular_file(begun.damaged_file, missing))
                unfinished.push_back(begun);
            else
                gone.push_back(begun);
        }
        // A damaged file taken away by hand leaves nothing to read back.
        for (const ReadBack& begun : gone)
            leave_damaged_file(shop, begun);
        // A damaged file kept with no record (one whose record was lost, or put back by hand) is
        // told while it holds bills the shop's file has not reached.
        const std::int64_t shop_last = last_number(db, bills_shape);
        for (const auto& file : kept_damaged_files(shop)) {
            if (known.count(path_text(file.filename()).toStdString()) ||
                !holds_bill_above(file, shop_last))
                continue;
            ReadBack found;
            found.damaged_file = file;
            found.recorded = false;
            unfinished.push_back(found);
        }
    } catch (const SQLite::Exception&) {
        // The shop's file cannot be read: the window says why when it opens it.
    }
    return unfinished;
}

void leave_damaged_file(const ShopFile& shop, const ReadBack& begun)
{
    SQLite::Database db(shop.DB_PATH, SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    record_finished(db, begun);
    transaction.commit();
}

Recovery read_back(const ShopFile& shop, const ReadBack& begun, const std::atomic<bool>& stop,
                   std::chrono::steady_clock::duration allowed,
                   std::atomic<std::int64_t>* bills_read)
{
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    Recovery recovery;
    recovery.copy_day = begun.copy_day;
    recovery.damaged_file = begun.damaged_file;
    recovery.pages_missing = pages_missing(begun.damaged_file);

    SQLite::Database into(shop.DB_PATH, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    into.exec("PRAGMA synchronous = EXTRA");
    const std::string name = path_text(begun.damaged_file.filename()).toStdString();
    if (finished_in(into).count(name)) {
        // A read-back whose record outlived it (a power cut just after) is not done twice.
        recovery.already_read_back = true;
        SQLite::Transaction transaction(into);
        record_finished(into, begun);
        transaction.commit();
        return recovery;
    }
    std::optional<SQLite::Database> damaged = open_to_read(begun.damaged_file);
    const auto repaired = with_suffix(begun.damaged_file, ".first-page-from-copy");
    if (!damaged && begun.copy_day.isValid() &&
        with_first_page_of(begun.damaged_file, copy_file_of(shop, begun), repaired)) {
        damaged = open_to_read(repaired);
        recovery.first_page_from_copy = damaged.has_value() && recovery.pages_missing == 0;
    }
    const auto remove_repaired = [&repaired] {
        std::error_code ignored;
        std::filesystem::remove(repaired, ignored);
        std::filesystem::remove(with_suffix(repaired, "-journal"), ignored);
    };
    try {
        SQLite::Transaction transaction(into);
        if (damaged) {
            recovery.damaged_file_readable = true;
            const std::int64_t notes_before = last_change_note(into);
            ReadingBack reading(begun, *damaged, into, recovery, stop, deadline, bills_read);
            reading.bills();
            reading.lines();
            reading.items();
            reading.settings();
            forget_changes_after(into, notes_before);
        }
        // Which damaged files have been read back into the shop's file, noted with what was
        // read.
        record_finished(into, begun);
        transaction.commit();
    } catch (...) {
        damaged.reset();
        remove_repaired();
        throw;
    }
    damaged.reset();
    remove_repaired();
    return recovery;
}
