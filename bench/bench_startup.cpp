// Start-up: from the moment the process is started until the first receipt preview is drawn,
// beside a bare Qt main window started the same way.

#include "bench_support.h"

#include <QProcess>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

std::int64_t monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Starts the probe in `mode` on the database in `home` and returns the numbers it printed, or
// nothing when it failed.
QList<std::int64_t> run_probe(const BenchHome& home, const char* mode)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(STARTUP_PROBE), {QString::fromLatin1(mode)});
    if (!probe.waitForFinished(120'000) || probe.exitCode() != 0)
        return {};
    QList<std::int64_t> numbers;
    for (const QByteArray& word : probe.readAllStandardOutput().simplified().split(' '))
        numbers.append(word.toLongLong());
    return numbers;
}

void BM_Startup(benchmark::State& state, const char* mode)
{
    static BenchHome home; // the database exists already, as on every start but the first
    for (auto _ : state) {
        const std::int64_t started = monotonic_ns();
        const QList<std::int64_t> reached = run_probe(home, mode);
        if (reached.size() != 1) {
            state.SkipWithError("the probe did not finish");
            break;
        }
        state.SetIterationTime(static_cast<double>(reached[0] - started) / 1e9);
    }
}

// Start-up with a million items: the longest a key press would wait after the first paint, and
// what the catalogue adds to the resident memory.
void BM_Startup_catalogue(benchmark::State& state)
{
    static const BenchHome home;
    static const bool filled = (fill_menu(sized(1'000'000)), true);
    (void)filled;
    for (auto _ : state) {
        const QList<std::int64_t> figures = run_probe(home, "catalogue");
        if (figures.size() != 3) {
            state.SkipWithError("the probe did not finish");
            break;
        }
        state.SetIterationTime(static_cast<double>(figures[0]) / 1e9);
        state.counters["catalogue_rss_growth_MB"] =
            static_cast<double>(figures[2] - figures[1]) / (1 << 20);
    }
}

// History showing five million bills: the resident memory it settles at, and its peak on the
// way.
void BM_History_memory(benchmark::State& state)
{
    static const BenchHome home;
    static const bool filled = (fill_bills(sized(5'000'000)), true);
    (void)filled;
    for (auto _ : state) {
        const QList<std::int64_t> figures = run_probe(home, "history");
        if (figures.size() != 2) {
            state.SkipWithError("the probe did not finish");
            break;
        }
        state.counters["history_settled_MB"] = static_cast<double>(figures[0]) / (1 << 20);
        state.counters["history_peak_MB"] = static_cast<double>(figures[1]) / (1 << 20);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Startup, tillvane, "tillvane")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(15));
BENCHMARK_CAPTURE(BM_Startup, window_floor, "window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(15));
BENCHMARK_CAPTURE(BM_Startup, window_and_timer_floor, "window-timer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(15));
BENCHMARK(BM_Startup_catalogue)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(3));
BENCHMARK(BM_History_memory)->Unit(benchmark::kMillisecond)->Iterations(1);
