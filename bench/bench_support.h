#pragma once

#include "app/billing_app.h"
#include "billing/billing_screen.h"
#include "screens/history_screen.h"
#include "screens/items_screen.h"
#include "store/record_rows.h"
#include "store/shop_file.h"
#include "store/stored_rows.h"

#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>

// The shop's file the benchmark at hand works on, as the program computes it at start; and that
// file with its copies' folder, as the program hands it down.
inline std::filesystem::path DB_PATH;
inline ShopFile shop_file()
{
    return ShopFile(DB_PATH);
}

// A temporary home with its own database, kept for the whole benchmark run. Each home made
// points DB_PATH at its database; a benchmark that reads one made earlier points it back.
class BenchHome {
public:
    BenchHome();
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    QString path() const { return dir_.path(); }
    std::filesystem::path database() const;

private:
    QTemporaryDir dir_;
};

// The day the benchmarks' bills end on, and the program's today while they run.
QDate bench_today();

// The window's options while the benchmarks run: its today is bench_today(), and each benchmark
// measures its own work, the copies theirs.
inline BillingAppOptions bench_options()
{
    return {.today = bench_today, .makes_daily_copies = false};
}

// A temporary home, its database filled by `fill`, and the program started on it with `options`
// and shown on the offscreen platform with its first preview drawn, and its day's copy made where
// it makes them.
struct BenchProgram {
    BenchProgram(void (*fill)(), BillingAppOptions options);

    BenchHome home;
    std::unique_ptr<BillingApp> app;
};

// The program named `name`, started on first use and kept for the rest of the run. Its window
// must go before the QApplication does: main closes every program with close_bench_programs.
BenchProgram& bench_program(const std::string& name, void (*fill)(),
                            BillingAppOptions options = bench_options());

// The window's screens, found in it as a user finds them.
BillingScreen& billing_of(const BillingApp& app);
ItemsScreen& items_of(const BillingApp& app);
HistoryScreen& history_of(const BillingApp& app);
void close_bench_programs();

// A quick run (TILLVANE_BENCH_QUICK=1 in the environment) proves in seconds that every benchmark
// still runs: tables a hundredth of their size, and hardly any repetitions. Its figures are not
// held to their targets.
bool quick_run();
std::int64_t sized(std::int64_t full_size);
double min_time(double seconds);
int iterations(int count);

// Bulk data written straight through SQLite, in one transaction.
void fill_bills(std::int64_t count);
void fill_menu(std::int64_t count);

// The program's item box, found by its name as a tool finds it.
QComboBox* item_box(const BillingApp& app);

// Runs the event loop until nothing is pending, so that views lay out and paint.
void settle();

// A connection through SQLite's own interface, for the floors the program is measured against.
class PlainSqlite {
public:
    PlainSqlite();
    ~PlainSqlite();
    PlainSqlite(const PlainSqlite&) = delete;
    PlainSqlite& operator=(const PlainSqlite&) = delete;

    sqlite3* handle() const { return db_; }
    void exec(const char* sql);
    // Reads a statement of id, text and real into compact rows, the way the screens hold them.
    RecordRows read_rows(const char* sql);
    // Reads a statement of one text column into compact texts, the way the drop-down holds them.
    TextRows read_texts(const char* sql);

private:
    sqlite3* db_ = nullptr;
};

std::int64_t resident_bytes();
