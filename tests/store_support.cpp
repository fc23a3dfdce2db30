/*
 * Gives tests a throwaway home folder with a shop database in it, and the means to fill, count,
 * lock, damage and read back that database. TempHome points the home variable at a temporary
 * folder and sets the shared DB_PATH, which the connections opened here read at the moment of the
 * call, so it has to be alive before any of them. The seeding functions create the schema through
 * init_db and then write rows over a connection of their own. The guard types change state of the
 * process or the disk in their constructor and put it back in their destructor, so a fault lasts
 * as long as its object.
 */
#include "store_support.h"

#include "store/data_path.h"
#include "store/database.h"
#include "store/path_text.h"
#include "store/schema.h"
#include "text/unicode_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
const char* const home_variable = "USERPROFILE";
#else
const char* const home_variable = "HOME";
#endif

void set_home(const std::filesystem::path& home)
{
#ifdef Q_OS_WIN
    // Qt 6.4's qputenv passes the value through the ANSI code page, which has no Devanagari.
    _wputenv_s(L"USERPROFILE", home.c_str());
#else
    qputenv("HOME", QByteArray::fromStdString(home.native()));
#endif
}

// The home is set before DB_PATH is worked out, so that the path is asked for with the temporary
// folder already in force.
TempHome::TempHome()
    : old_home_(qgetenv(home_variable))
{
    if (!dir_.isValid())
        qFatal("cannot create a temporary home folder");
    set_home(path_from_text(QDir::toNativeSeparators(dir_.path())));
    DB_PATH = get_data_path("business_data.db");
}

TempHome::~TempHome()
{
    qputenv(home_variable, old_home_);
    DB_PATH.clear();
}

// qgetenv gives an empty array both for an unset variable and for one set to nothing, so whether
// it was set is kept apart from the value.
EnvironmentGuard::EnvironmentGuard(const char* name)
    : name_(name)
    , was_set_(qEnvironmentVariableIsSet(name))
    , value_(qgetenv(name))
{
}

EnvironmentGuard::~EnvironmentGuard()
{
    if (was_set_)
        qputenv(name_, value_);
    else
        qunsetenv(name_);
}

Recovery go_on_from_copy(const DatedCopy& copy, const QDateTime& now)
{
    const std::atomic<bool> never_stop = false;
    return read_back(shop_file(), put_copy_in_place(shop_file(), copy, now), never_stop,
                     std::chrono::hours(24 * 365));
}

// Both arguments go into the SQL as they stand, so a text price has to bring its own quotes: '12'
// in quotes is stored as text, 12 bare as a number, subject to the column's affinity. The table
// must not exist yet, or CREATE TABLE throws.
void store_tea_as_another_program(const QString& price_type, const QString& stored)
{
    auto db = fresh_connection(SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(QStringLiteral("CREATE TABLE menu (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "item_name TEXT, price %1)")
                .arg(price_type)
                .toStdString());
    db.exec(QStringLiteral("INSERT INTO menu (item_name, price) VALUES ('Tea', %1)")
                .arg(stored)
                .toStdString());
}

SQLite::Database fresh_connection(int flags)
{
    // Another program waits a while for a lock, as the program's own copies take one for a
    // moment now and then.
    return SQLite::Database(DB_PATH, flags, 5000);
}

long long count_rows(const char* table)
{
    // Opened for writing as the program's next action would open it, so that a journal a failed
    // commit left behind is rolled back before anything is counted. A file that cannot be
    // written is opened for reading.
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    return db.execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt64();
}

QString stored_text(const char* query)
{
    auto db = fresh_connection();
    // The column keeps its statement alive, so the text pointer stays valid until the return. The
    // length is asked for after the text, as getText may convert the value and change its size in
    // bytes. A query without a row throws.
    const auto column = db.execAndGet(query);
    const char* utf8 = column.getText();
    return text_from_utf8(utf8, column.getBytes());
}

// Redirects the descriptor rather than the stream, so that output written straight to it is caught
// too. The flush comes first, or text buffered earlier would land in the capture.
StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    saved_fd_ = dup(fileno(stderr));
    file_ = std::tmpfile();
    dup2(fileno(file_), fileno(stderr));
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    dup2(saved_fd_, fileno(stderr));
    close(saved_fd_);
    std::fclose(file_);
}

// Gives everything caught since the construction, however often it is called. The file and stderr
// share one offset, so reading to the end also leaves it where the next output has to go on.
QString StderrCapture::text()
{
    std::fflush(stderr);
    std::rewind(file_);
    QByteArray bytes;
    char chunk[4096];
    while (const std::size_t read = std::fread(chunk, 1, sizeof chunk, file_))
        bytes.append(chunk, static_cast<qsizetype>(read));
    return QString::fromUtf8(bytes);
}

ReadOnlyFile::ReadOnlyFile(std::filesystem::path path)
    : path_(std::move(path))
{
    old_perms_ = std::filesystem::status(path_).permissions();
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
#ifdef Q_OS_WIN
    // Windows' read-only attribute stops writes to a file, and none to a folder. Under Wine it
    // is the file's mode, which root's writes pass.
    QFile written(path_text(path_));
    active_ = !std::filesystem::is_directory(path_) &&
              !written.open(QIODevice::WriteOnly | QIODevice::Append);
#else
    // Root's writes pass the mode, so root alone goes on to the immutable flag, and immutable_
    // records whether that worked.
    active_ = geteuid() != 0 || (immutable_ = set_immutable(true));
#endif
}

ReadOnlyFile::~ReadOnlyFile()
{
    // The flag goes first, as the permissions of an immutable file cannot be changed.
    if (immutable_)
        set_immutable(false);
    std::filesystem::permissions(path_, old_perms_);
}

bool ReadOnlyFile::set_immutable(bool on)
{
#ifdef Q_OS_WIN
    (void)on;
    return false;
#else
    const int fd = open(path_.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // One bit changes and the file's other flags are written back as read. If reading them failed,
    // done is false and nothing is written.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
#endif
}

#ifndef Q_OS_WIN
// Limits file size to the database's present size: with 40960 bytes, rewriting the last 4096 works
// and a write at offset 40960 does not. The limit holds for the whole process and its other files.
// Only the soft limit moves, so the destructor may raise it again without privileges.
DatabaseFault::FullDisk::FullDisk()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    old_soft_limit_ = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(DB_PATH));
    setrlimit(RLIMIT_FSIZE, &limit);
}

DatabaseFault::FullDisk::~FullDisk()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(old_soft_limit_);
    setrlimit(RLIMIT_FSIZE, &limit);
}
#endif

// Any cause but the three named ones means a full disk. usable_ turns false where this system or
// user cannot bring the fault about.
DatabaseFault::DatabaseFault(const QString& cause)
    : folder_(QFileInfo(path_text(DB_PATH)).path())
{
    if (cause == QLatin1String("locked")) {
        other_program_.emplace(DB_PATH, SQLite::OPEN_READWRITE);
        // Takes the write lock at once, without waiting for a first write, and holds it until
        // other_program_ is destroyed.
        other_program_->exec("BEGIN IMMEDIATE");
    } else if (cause == QLatin1String("read-only")) {
        read_only_.emplace(DB_PATH);
        usable_ = read_only_->active();
    } else if (cause == QLatin1String("vanished")) {
        moved_away_ = QDir().rename(folder_, folder_ + QStringLiteral(".away"));
        usable_ = moved_away_;
    } else {
#ifdef Q_OS_WIN
        // Windows has no limit of a process's file size to stand in for a full disk.
        usable_ = false;
#else
        full_disk_.emplace();
#endif
    }
}

DatabaseFault::~DatabaseFault()
{
    if (moved_away_)
        QDir().rename(folder_ + QStringLiteral(".away"), folder_);
}

void leave_stale_lock(const std::filesystem::path& lock)
{
    write_file(path_text(lock),
               "999999999\ntillvane\n" + QSysInfo::machineHostName().toUtf8() + '\n');
}

std::shared_ptr<ShopSettings> settings_as_stored()
{
    return std::make_shared<ShopSettings>(ShopSettings{get_business_settings(shop_file()), true});
}

void seed_menu(const std::vector<std::pair<QString, double>>& items)
{
    init_db(shop_file());
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, ?)");
    for (const auto& [name, price] : items) {
        insert.bind(1, name.toStdString());
        insert.bind(2, price);
        insert.exec();
        // A statement that has run must be reset before new values can be bound to it.
        insert.reset();
    }
}

// Totals agree with the lines, each 10.5 times 2: a bill of 3 lines gets 63.0. One transaction
// holds all the rows, which spares a sync for each insert.
void seed_bills(int count, int lines, const char* date)
{
    init_db(shop_file());
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement bill(db, "INSERT INTO bills (date, time, total) VALUES (?, '12:00:00', ?)");
    SQLite::Statement line(db, "INSERT INTO bill_items (bill_id, item_name, price, qty, subtotal) "
                               "VALUES (?, ?, 10.5, 2, 21.0)");
    for (int b = 0; b < count; ++b) {
        bill.bind(1, date);
        bill.bind(2, 21.0 * lines);
        bill.exec();
        bill.reset();
        // Read before the lines go in, as their inserts change the last row id.
        const std::int64_t bill_id = db.getLastInsertRowid();
        for (int l = 0; l < lines; ++l) {
            line.bind(1, bill_id);
            line.bind(2, "Item " + std::to_string(l) + " of bill " + std::to_string(bill_id));
            line.exec();
            line.reset();
        }
    }
    transaction.commit();
}

// Overwrites one block of 4096 bytes, starting on a block boundary: 45056 bytes are 11 blocks,
// halved to 5, so the write starts at 20480. A file under 8192 bytes is hit at its very start.
void damage_middle_of(const std::filesystem::path& file)
{
    QFile garbled(path_text(file));
    if (!garbled.open(QIODevice::ReadWrite) || !garbled.seek(garbled.size() / 4096 / 2 * 4096) ||
        garbled.write(QByteArray(4096, '\x7f')) != 4096)
        qFatal("cannot damage %s", qPrintable(path_text(file)));
}

// Pairs each leaf page's number with its count of cells. Ordering by path gives the leaves as they
// stand in the tree, from left to right. Needs an SQLite built with the dbstat table.
std::vector<std::pair<long long, int>> leaf_pages(const char* table)
{
    auto db = fresh_connection();
    SQLite::Statement pages(db, "SELECT pageno, ncell FROM dbstat WHERE name = ? AND "
                                "pagetype = 'leaf' ORDER BY path");
    pages.bind(1, table);
    std::vector<std::pair<long long, int>> leaves;
    while (pages.executeStep())
        leaves.emplace_back(pages.getColumn(0).getInt64(), pages.getColumn(1).getInt());
    return leaves;
}

// Pages count from 1, so with pages of 4096 bytes page 3 starts at 8192. Page 1 begins with the
// database's file header, which would be hit instead of a page header.
void damage_page(long long page)
{
    int page_size = 0;
    {
        // The block closes this connection before the file is changed underneath it.
        auto db = fresh_connection();
        page_size = db.execAndGet("PRAGMA page_size").getInt();
    }
    QFile file(QString::fromStdString(DB_PATH.string()));
    if (!file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * page_size))
        qFatal("cannot damage page %lld", page);
    // No page type is 0xff, and no cell count this large fits on a page.
    file.write(QByteArray(12, '\xff'));
}

// An unreadable or absent file gives the same empty array as an empty one.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// An absent file hashes as empty content, so two absent files compare equal.
QByteArray file_hash(const std::filesystem::path& path)
{
    return QCryptographicHash::hash(file_bytes(QString::fromStdString(path.string())),
                                    QCryptographicHash::Sha256);
}
