// The item box's drop-down over a large catalogue: filling it, beside a plain SQLite read of the
// same names into the same compact rows, and opening its list.

#include "bench_support.h"
#include "billing/catalogue_names_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

BillingApp& catalogue_program(std::int64_t items)
{
    static std::int64_t filling = 0;
    filling = sized(items);
    return *bench_program("catalogue " + std::to_string(items), [] { fill_menu(filling); }).app;
}

void BM_Dropdown_fill(benchmark::State& state, std::int64_t items)
{
    BillingApp& app = catalogue_program(items);
    for (auto _ : state) {
        billing_of(app).refresh_dropdown();
        // Laid out, but not yet indexed for suggestions: that goes on a slice at a time while
        // the window waits for input.
        QApplication::sendPostedEvents();
    }
    if (item_box(app)->count() != sized(items))
        state.SkipWithError("the drop-down does not list every item");
}

void BM_Dropdown_fill_floor(benchmark::State& state, std::int64_t items)
{
    catalogue_program(items);
    for (auto _ : state) {
        PlainSqlite db;
        benchmark::DoNotOptimize(db.read_texts("SELECT item_name FROM menu"));
    }
}

// A click on the arrow: the list opens, laid out and drawn.
void BM_Dropdown_open(benchmark::State& state, std::int64_t items)
{
    QComboBox* box = item_box(catalogue_program(items));
    for (auto _ : state) {
        box->showPopup();
        settle();
        state.PauseTiming();
        if (!box->view()->isVisible())
            state.SkipWithError("the list did not open");
        box->hidePopup();
        settle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Dropdown_fill, items_100k, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(10));
BENCHMARK_CAPTURE(BM_Dropdown_fill_floor, items_100k, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(10));
BENCHMARK_CAPTURE(BM_Dropdown_open, items_100k, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(10));
BENCHMARK_CAPTURE(BM_Dropdown_fill, items_1m, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(5));
BENCHMARK_CAPTURE(BM_Dropdown_fill_floor, items_1m, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(5));
BENCHMARK_CAPTURE(BM_Dropdown_open, items_1m, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(5));
