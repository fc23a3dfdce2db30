#pragma once

#include "store/business_info.h"
#include "store/recovery.h"
#include "store/shop_file.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the tests of the storage layer need, and every test above it: a home folder of its own,
// connections to the database as another program opens it, and the faults a disk can have.

// The variable the program finds the home folder in: HOME, and on Windows USERPROFILE.
extern const char* const home_variable;
// Points that variable at `home`, whatever script its name is in.
void set_home(const std::filesystem::path& home);

// The shop's file of the test case's home, while a TempHome lives, as the program computes it at
// start; and that file with its copies' folder, as the program hands it down.
inline std::filesystem::path DB_PATH;
inline ShopFile shop_file()
{
    return ShopFile(DB_PATH);
}

// A fresh home folder for one test case: HOME (the profile folder on Windows) and DB_PATH
// point into it until it goes away.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray old_home_;
};

// Puts an environment variable back as it was, set or unset, when it goes.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name);
    ~EnvironmentGuard();
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    const char* name_;
    bool was_set_;
    QByteArray value_;
};

// Both steps of going on from a copy at once, with all the time they need.
Recovery go_on_from_copy(const DatedCopy& copy, const QDateTime& now);

// A catalogue of one item, "Tea", as another program may have made it: its price column of the
// type `price_type`, the price stored as the SQL literal `stored`.
void store_tea_as_another_program(const QString& price_type, const QString& stored);

// A connection of its own to DB_PATH, as another program would open it.
SQLite::Database fresh_connection(int flags = 0x00000001 /* read only */);
long long count_rows(const char* table);

// One stored text, read with a connection of its own and decoded as UTF-8, every code point kept
// (a leading U+FEFF too).
QString stored_text(const char* query);

// Makes a file read-only while it lives: its mode, and for root (whom modes do not stop) the
// file system's immutable flag. `active()` tells whether that could be done here.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool active() const { return active_; }

private:
    bool set_immutable(bool on);

    std::filesystem::path path_;
    std::filesystem::perms old_perms_{};
    bool immutable_ = false;
    bool active_ = false;
};

// One of the ways the database can fail under a running program, set up for as long as it lives:
// "locked" (another program holds a write lock), "read-only" (the file), "vanished" (the data
// folder moved away) or "full" (no file may grow, as on a full disk). `usable()` tells whether
// it could be made here.
class DatabaseFault {
public:
    explicit DatabaseFault(const QString& cause);
    ~DatabaseFault();
    DatabaseFault(const DatabaseFault&) = delete;
    DatabaseFault& operator=(const DatabaseFault&) = delete;

    bool usable() const { return usable_; }

private:
    // Keeps every file this process writes from growing past its size now, the way a full disk
    // stops the database from growing. Lifted again when it goes away. The program itself sees
    // to it that a write past the limit fails instead of ending it with SIGXFSZ.
#ifndef _WIN32
    class FullDisk {
    public:
        FullDisk();
        ~FullDisk();
        FullDisk(const FullDisk&) = delete;
        FullDisk& operator=(const FullDisk&) = delete;

    private:
        std::uint64_t old_soft_limit_ = 0;
    };
#else
    class FullDisk {};
#endif

    QString folder_;
    std::optional<SQLite::Database> other_program_;
    std::optional<ReadOnlyFile> read_only_;
    std::optional<FullDisk> full_disk_;
    bool moved_away_ = false;
    bool usable_ = true;
};

// The shop's settings as stored, read as the window reads them, to hand to a screen.
std::shared_ptr<ShopSettings> settings_as_stored();

// A catalogue stored before the program starts, so that it fills the drop-down.
void seed_menu(const std::vector<std::pair<QString, double>>& items);

// `count` bills of `lines` lines each, stored after those there are, numbered on from them, with
// the date `date`.
void seed_bills(int count, int lines, const char* date = "2026-12-17");

// The leaf pages of `table` in DB_PATH, in key order, each with the number of rows on it.
std::vector<std::pair<long long, int>> leaf_pages(const char* table);
// Overwrites the header of page `page` of DB_PATH with bytes no page holds, as a failing disk or a
// cut power on cheap storage leaves a page.
void damage_page(long long page);

// Overwrites a page in the middle of the database file `file`, as a failing disk leaves it.
void damage_middle_of(const std::filesystem::path& file);

// The lock file a copy killed by SIGKILL leaves at `lock`: its holder a process id that runs no
// more, on this host.
void leave_stale_lock(const std::filesystem::path& lock);

// A file's bytes, or none when it cannot be read; and a file written with `bytes`.
QByteArray file_bytes(const QString& path);
void write_file(const QString& path, const QByteArray& bytes);
// The SHA-256 of a file's bytes, to tell that it stayed as it was.
QByteArray file_hash(const std::filesystem::path& path);

// Captures what is written to standard error while it lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    QString text();

private:
    int saved_fd_ = -1;
    std::FILE* file_ = nullptr;
};
