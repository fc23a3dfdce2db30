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

void BM_Startup(benchmark::State& state, const char* mode)
{
    static BenchHome home; // the database exists already, as on every start but the first
    for (auto _ : state) {
        QProcess probe;
        const std::int64_t started = monotonic_ns();
        probe.start(QStringLiteral(STARTUP_PROBE), {QString::fromLatin1(mode)});
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0) {
            state.SkipWithError("the probe did not finish");
            break;
        }
        const std::int64_t reached = probe.readAllStandardOutput().trimmed().toLongLong();
        state.SetIterationTime(static_cast<double>(reached - started) / 1e9);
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
