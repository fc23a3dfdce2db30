// The day's copy of a million-bill file: its time beside SQLite's own backup of the same file in
// one step, and, while the program makes it, the longest a key into the item box and a save
// waited.

#include "bench_support.h"
#include "store/bill_store.h"
#include "store/checked_copy.h"
#include "store/daily_copies.h"
#include "store/data_path.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>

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

BenchProgram& copying_program()
{
    BenchProgram& program = bench_program("copies", fill_shop);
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
        const CheckedCopy made = make_daily_copy(day, never);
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
    QDate day = bench_today().addDays(1000);
    for (auto _ : state) {
        const auto start = Clock::now();
        app.today = [day] { return day; };
        const auto copy = dated_copy_path(copies_folder(), day);
        app.makes_daily_copies = true;
        bool copied = false;
        const QMetaObject::Connection told =
            QObject::connect(&app, &BillingApp::day_copied, [&copied] { copied = true; });
        app.make_daily_copy_if_due();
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
                    store_bill({{QStringLiteral("Tea"), 10, 1, 10}}, QDateTime::currentDateTime());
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
        day = day.addDays(1);
    }
    box->clear();
    app.makes_daily_copies = false;
    state.counters["keys"] = keys;
    state.counters["longest_key_wait_ms"] = longest_key;
    state.counters["longest_save_ms"] = longest_save;
}

} // namespace

BENCHMARK(BM_Daily_copy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations(3));
BENCHMARK(BM_Daily_copy_floor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(3));
BENCHMARK(BM_Daily_copy_key_wait)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(3));
