// The day's copy of a million-bill file: its time beside SQLite's own backup of the same file in
// one step, and, while the program makes it, the longest a key into the item box and a save
// waited.

#include "bench_support.h"
#include "store/bill_store.h"
#include "store/checked_copy.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "store/recovery.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

const std::int64_t bill_count = sized(1'000'000);

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A million bills of two lines each, and a catalogue to type names from.
void fill_shop()
{
    fill_bills(bill_count);
    fill_menu(sized(10'000));
    PlainSqlite db;
    db.exec("INSERT INTO bill_items (bill_id, item_name, price, qty, subtotal) "
            "SELECT bill_id, 'Masala Dosa', 60, 1, 60 FROM bills UNION ALL "
            "SELECT bill_id, 'Filter Coffee', 25, 2, 50 FROM bills");
}

// The window's today while the daily copy is timed: a day of its own for each copy, long after
// the days the other benchmarks copy.
QDate copying_day = bench_today().addDays(1000);

BenchProgram& copying_program()
{
    BillingAppOptions options{.today = [] { return copying_day; }, .makes_daily_copies = true};
    BenchProgram& program = bench_program("copies", fill_shop, std::move(options));
    DB_PATH = program.home.database();
    return program;
}

void BM_Daily_copy(benchmark::State& state)
{
    copying_program();
    const std::atomic<bool> never = false;
    QDate day = bench_today();
    for (auto _ : state) {
        const auto start = Clock::now();
        const CheckedCopy made = make_daily_copy(shop_file(), day, never);
        state.SetIterationTime(ms_since(start) / 1000);
        if (made.result != CheckedCopy::Result::good)
            state.SkipWithError(made.reason.c_str());
        day = day.addDays(1);
    }
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(DB_PATH)) / (1 << 20);
}

// SQLite's own backup of the same file, in one step and unchecked: the floor.
void BM_Daily_copy_floor(benchmark::State& state)
{
    copying_program();
    const auto copy = DB_PATH.parent_path() / "floor.db";
    for (auto _ : state) {
        const auto start = Clock::now();
        std::filesystem::remove(copy);
        sqlite3* source = nullptr;
        sqlite3* target = nullptr;
        sqlite3_open_v2(DB_PATH.c_str(), &source, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_open_v2(copy.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        const int done = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(target);
        sqlite3_close(source);
        state.SetIterationTime(ms_since(start) / 1000);
        if (done != SQLITE_DONE)
            state.SkipWithError("the backup did not finish");
    }
}

// Keys typed into the item box, one after another, and a bill saved, while the window makes the
// day's copy on its own thread. The copies of each round are named for another day.
void BM_Daily_copy_key_wait(benchmark::State& state)
{
    BillingApp& app = *copying_program().app;
    auto* box = item_box(app)->lineEdit();
    box->setFocus();
    double longest_key = 0;
    double longest_save = 0;
    int keys = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The first bill of a new day makes the day's copy.
        copying_day = copying_day.addDays(1);
        const auto copy = dated_copy_path(shop_file().copies_folder, copying_day);
        bool copied = false;
        const QMetaObject::Connection told =
            QObject::connect(&app, &BillingApp::day_copied, [&copied] { copied = true; });
        emit billing_of(app).bill_saved();
        bool saved = false;
        while (!copied) {
            const char typed = "Item 12 "[keys % 8];
            const auto key_start = Clock::now();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
            QApplication::sendEvent(box, &press);
            QApplication::processEvents();
            longest_key = std::max(longest_key, ms_since(key_start));
            if (++keys % 8 == 0) {
                box->clear();
                if (!saved) {
                    const auto save_start = Clock::now();
                    store_bill(shop_file(), {{QStringLiteral("Tea"), 10, 1, 10}},
                               QDateTime::currentDateTime());
                    longest_save = std::max(longest_save, ms_since(save_start));
                    saved = true;
                }
            }
            // A quick typist: a key every 30 ms.
            const auto next = key_start + std::chrono::milliseconds(30);
            while (Clock::now() < next)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QObject::disconnect(told);
        state.SetIterationTime(ms_since(start) / 1000);
        if (!std::filesystem::exists(copy))
            state.SkipWithError("no copy was made");
    }
    box->clear();
    state.counters["keys"] = keys;
    state.counters["longest_key_wait_ms"] = longest_key;
    state.counters["longest_save_ms"] = longest_save;
}

// A shop whose copy holds its first thousand bills, and whose file holds a million more and is
// then damaged: the whole file is kept aside, to be put back before each read-back.
struct ReadBackShop {
    BenchHome home;
    std::filesystem::path whole;
    DatedCopy copy;
};

ReadBackShop& read_back_shop()
{
    static ReadBackShop* shop = [] {
        const auto filled = copying_program().home.database();
        auto* made = new ReadBackShop;
        DB_PATH = made->home.database();
        made->whole = DB_PATH.parent_path() / "whole.db";
        std::filesystem::copy_file(filled, made->whole);
        // The lines stored bill by bill, as the program stores them.
        sqlite3* whole = nullptr;
        sqlite3_open_v2(made->whole.c_str(), &whole, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(whole,
                     "BEGIN; DELETE FROM bill_items; "
                     "INSERT INTO bill_items (bill_id, item_name, price, qty, subtotal) "
                     "SELECT bill_id, name, price, qty, subtotal FROM bills CROSS JOIN "
                     "(SELECT 1 AS n, 'Masala Dosa' AS name, 60 AS price, 1 AS qty, 60 AS "
                     "subtotal UNION ALL SELECT 2, 'Filter Coffee', 25, 2, 50) "
                     "ORDER BY bill_id, n; COMMIT; VACUUM",
                     nullptr, nullptr, nullptr);
        sqlite3_close(whole);
        std::filesystem::create_directory(shop_file().copies_folder);
        made->copy = {bench_today(), dated_copy_path(shop_file().copies_folder, bench_today())};
        std::filesystem::copy_file(made->whole, made->copy.file);
        sqlite3* copy = nullptr;
        sqlite3_open_v2(made->copy.file.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(copy,
                     "DELETE FROM bill_items WHERE bill_id > 1000; DELETE FROM bills WHERE "
                     "bill_id > 1000; VACUUM",
                     nullptr, nullptr, nullptr);
        sqlite3_close(copy);
        return made;
    }();
    DB_PATH = shop->home.database();
    return *shop;
}

// The whole file back in the shop file's place, and with `damaged`, a page of bills in the
// middle of it made unreadable.
void put_back_the_whole_file(const ReadBackShop& shop, bool damaged)
{
    std::filesystem::copy_file(shop.whole, DB_PATH,
                               std::filesystem::copy_options::overwrite_existing);
    for (const auto& entry : std::filesystem::directory_iterator(DB_PATH.parent_path())) {
        if (entry.path().filename().string().starts_with("business_data-damaged-"))
            std::filesystem::remove(entry.path());
    }
    if (!damaged)
        return;
    std::FILE* file = std::fopen(DB_PATH.c_str(), "r+b");
    std::fseek(file, static_cast<long>(std::filesystem::file_size(DB_PATH) / 4096 / 3 * 4096),
               SEEK_SET);
    const char broken[12] = {'\xff', '\xff', '\xff', '\xff', '\xff', '\xff',
                             '\xff', '\xff', '\xff', '\xff', '\xff', '\xff'};
    std::fwrite(broken, 1, sizeof broken, file);
    std::fclose(file);
}

// Going on from the copy: the copy put in place, and every later bill and line read back from
// the damaged file.
void BM_Read_back(benchmark::State& state)
{
    ReadBackShop& shop = read_back_shop();
    const std::atomic<bool> never = false;
    Recovery recovery;
    int minute = 0;
    for (auto _ : state) {
        put_back_the_whole_file(shop, true);
        const auto start = Clock::now();
        const ReadBack begun = put_copy_in_place(shop_file(), shop.copy,
                                                 QDateTime(bench_today(), QTime(9, minute++ % 60)));
        recovery = read_back(shop_file(), begun, never, std::chrono::hours(1));
        state.SetIterationTime(ms_since(start) / 1000);
    }
    state.counters["bills"] = static_cast<double>(recovery.bills);
    state.counters["lines"] = static_cast<double>(recovery.lines);
    if (recovery.bills < bill_count / 2)
        state.SkipWithError("the later bills did not come back");
}

// The floor: SQLite copying the same later bills and lines from the sound file into the copy, in
// one statement each.
void BM_Read_back_floor(benchmark::State& state)
{
    ReadBackShop& shop = read_back_shop();
    for (auto _ : state) {
        std::filesystem::copy_file(shop.copy.file, DB_PATH,
                                   std::filesystem::copy_options::overwrite_existing);
        const auto start = Clock::now();
        sqlite3* db = nullptr;
        sqlite3_open_v2(DB_PATH.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const std::string attach = "ATTACH '" + shop.whole.string() + "' AS whole";
        sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
        const int done = sqlite3_exec(
            db,
            "PRAGMA synchronous = EXTRA; BEGIN; "
            "INSERT INTO bills SELECT * FROM whole.bills WHERE bill_id > 1000; "
            "INSERT INTO bill_items SELECT * FROM whole.bill_items WHERE bill_id > 1000; COMMIT",
            nullptr, nullptr, nullptr);
        sqlite3_close(db);
        state.SetIterationTime(ms_since(start) / 1000);
        if (done != SQLITE_OK)
            state.SkipWithError("the floor's copy failed");
    }
}

} // namespace

BENCHMARK(BM_Read_back)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations(2));
BENCHMARK(BM_Read_back_floor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(2));
BENCHMARK(BM_Daily_copy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations(3));
BENCHMARK(BM_Daily_copy_floor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(3));
BENCHMARK(BM_Daily_copy_key_wait)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(3));
