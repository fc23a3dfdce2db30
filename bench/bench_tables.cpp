// Reloading the History and Items tables, beside a plain SQLite read of the same statement into
// the same compact rows.

#include "bench_support.h"
#include "screens/record_table_model.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int64_t bill_count = 1'000'000;
constexpr std::int64_t item_count = 100'000;

struct HistoryScreen {
    HistoryScreen()
    {
        const std::int64_t before = resident_bytes();
        program.app->select_frame(QStringLiteral("history"));
        settle();
        rss_growth = resident_bytes() - before;
    }
    BenchProgram program{[] { fill_bills(bill_count); }};
    std::int64_t rss_growth = 0;
};

HistoryScreen& history_screen()
{
    static HistoryScreen screen;
    return screen;
}

BillingApp& items_screen()
{
    static BenchProgram program([] { fill_menu(item_count); });
    return *program.app;
}

void BM_History_refresh(benchmark::State& state)
{
    auto& screen = history_screen();
    BillingApp& app = *screen.program.app;
    for (auto _ : state) {
        app.refresh_history_table();
        settle();
    }
    if (app.history_model->rowCount() != bill_count)
        state.SkipWithError("the table does not hold every bill");
    state.counters["rows"] = static_cast<double>(app.history_model->rowCount());
    state.counters["rss_growth_MB"] = static_cast<double>(screen.rss_growth) / (1 << 20);
}

void BM_History_floor(benchmark::State& state)
{
    history_screen();
    for (auto _ : state) {
        PlainSqlite db;
        benchmark::DoNotOptimize(
            db.read_rows("SELECT bill_id, date, total FROM bills ORDER BY bill_id DESC"));
    }
}

void BM_Items_refresh(benchmark::State& state)
{
    BillingApp& app = items_screen();
    app.select_frame(QStringLiteral("menu"));
    settle();
    for (auto _ : state) {
        app.refresh_menu_table();
        settle();
    }
    if (app.menu_model->rowCount() != item_count)
        state.SkipWithError("the table does not hold every item");
}

void BM_Items_floor(benchmark::State& state)
{
    items_screen();
    for (auto _ : state) {
        PlainSqlite db;
        benchmark::DoNotOptimize(db.read_rows("SELECT * FROM menu"));
    }
}

} // namespace

BENCHMARK(BM_History_refresh)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_History_floor)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_Items_refresh)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Items_floor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
