// Reloading the History and Items tables, beside a plain SQLite read of the same statement into
// the same compact rows.

#include "bench_support.h"
#include "screens/record_table_model.h"
#include "store/bill_store.h"

#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

// Worked out before main runs, which is possible because quick_run reads the environment on its
// first call. A quick run gets 10,000 bills and 1,000 items. The benchmarks also check their
// tables against these counts.
const std::int64_t bill_count = sized(1'000'000);
const std::int64_t item_count = sized(100'000);

BenchProgram& history_program()
{
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // bench_program takes.
    return bench_program("history", [] { fill_bills(bill_count); });
}

QTableView* history_table(const BillingApp& app)
{
    return app.findChild<QTableView*>(QStringLiteral("history_tree"));
}

// What showing History the first time adds to the resident memory.
std::int64_t history_rss_growth()
{
    // Only the first showing can be measured, so the figure is taken once and kept. The program is
    // started before the first reading, which leaves its own start out of the growth. Callers also
    // use this function to have the program running with History selected.
    static const std::int64_t growth = [] {
        BillingApp& app = *history_program().app;
        const std::int64_t before = resident_bytes();
        app.select_frame(QStringLiteral("history"));
        settle();
        return resident_bytes() - before;
    }();
    return growth;
}

BillingApp& items_screen()
{
    return *bench_program("items", [] { fill_menu(item_count); }).app;
}

void BM_History_refresh(benchmark::State& state)
{
    // Taken before the loop, so that the reloads do not count towards the growth.
    const std::int64_t rss_growth = history_rss_growth();
    BillingApp& app = *history_program().app;
    for (auto _ : state) {
        history_of(app).refresh_history_table();
        // Inside the timed loop, so that layout and painting count as part of the reload.
        settle();
    }
    // A table that came up short would look fast. An error here keeps the run out of the figures.
    if (app.findChild<QTableView*>(QStringLiteral("history_tree"))->model()->rowCount() !=
        bill_count)
        state.SkipWithError("the table does not hold every bill");
    state.counters["rows"] = static_cast<double>(
        app.findChild<QTableView*>(QStringLiteral("history_tree"))->model()->rowCount());
    state.counters["rss_growth_MB"] = static_cast<double>(rss_growth) / (1 << 20);
}

void BM_History_floor(benchmark::State& state)
{
    // Called for its effect, not its value: the bills must be stored and DB_PATH must name their
    // database before the floor opens it.
    history_rss_growth();
    for (auto _ : state) {
        // Opening and closing the connection is part of the measured time.
        PlainSqlite db;
        benchmark::DoNotOptimize(
            db.read_rows("SELECT bill_id, date, total FROM bills ORDER BY bill_id DESC"));
    }
}

// The table as History reloaded it before it told the day's takings: the same reset and read.
void BM_History_table_alone(benchmark::State& state)
{
    history_rss_growth();
    // The view must hold the RecordTableModel directly: with a proxy in between the cast would
    // give null.
    auto* model = qobject_cast<RecordTableModel*>(history_table(*history_program().app)->model());
    for (auto _ : state) {
        model->clear();
        model->replace_rows(load_bill_rows(shop_file()));
        settle();
    }
}

// The selection moved by a day's worth of bills, each time to another day, whose takings are
// read and shown.
void BM_History_another_day(benchmark::State& state)
{
    BillingApp& app = *history_program().app;
    history_of(app).refresh_history_table();
    settle();
    QTableView* table = history_table(app);
    table->setFocus();
    int row = 0;
    for (auto _ : state) {
        // fill_bills stores 300 bills a day, so 300 rows further is another day. The remainder
        // wraps at the end: with 1,000,000 rows, row 999,900 is followed by row 200.
        row = (row + 300) % static_cast<int>(table->model()->rowCount());
        table->setCurrentIndex(table->model()->index(row, 0));
        settle();
    }
    if (!app.findChild<QWidget*>(QStringLiteral("day_takings"))->isVisible())
        state.SkipWithError("no day's takings were shown");
}

void BM_Items_refresh(benchmark::State& state)
{
    BillingApp& app = items_screen();
    // The screen is chosen and laid out before the loop, so only the reloads are timed.
    app.select_frame(QStringLiteral("menu"));
    settle();
    for (auto _ : state) {
        items_of(app).refresh_menu_table();
        settle();
    }
    if (app.findChild<QTableView*>(QStringLiteral("menu_tree"))->model()->rowCount() != item_count)
        state.SkipWithError("the table does not hold every item");
}

void BM_Items_floor(benchmark::State& state)
{
    // Starts the items program if it is not running yet, which fills the menu this floor reads.
    items_screen();
    for (auto _ : state) {
        PlainSqlite db;
        benchmark::DoNotOptimize(db.read_rows("SELECT id, item_name, price FROM menu"));
    }
}

} // namespace

// Benchmarks run in the order they are registered, and the History ones must come before the Items
// ones: starting the items program moves DB_PATH to its own database, while the History floor and
// the table alone read whatever DB_PATH names. FiguresReporter finds its figures by these function
// names.
BENCHMARK(BM_History_refresh)->Unit(benchmark::kMillisecond)->Iterations(iterations(8));
BENCHMARK(BM_History_floor)->Unit(benchmark::kMillisecond)->Iterations(iterations(8));
BENCHMARK(BM_History_table_alone)->Unit(benchmark::kMillisecond)->Iterations(iterations(8));
BENCHMARK(BM_History_another_day)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
BENCHMARK(BM_Items_refresh)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
BENCHMARK(BM_Items_floor)->Unit(benchmark::kMillisecond)->MinTime(min_time(1.0));
