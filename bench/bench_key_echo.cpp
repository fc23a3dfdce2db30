// A key's echo as the cashier sees it: from the key press, sent through the X server, to the X
// server's report of the window's changed pixels, for the release program with a large
// catalogue, and for a bare Qt window with one line edit, the floor. Each runs on a desktop of
// its own (Xvfb and openbox), started for it.

#include "bench_support.h"
#include "key_echo.h"

#include <QProcess>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// "t", "e", "a" and three BackSpaces, typed this many times.
int rounds()
{
    return quick_run() ? 1 : 12;
}

void BM_Key_echo(benchmark::State& state, const char* program, std::int64_t names,
                 const std::string& figures)
{
    for (auto _ : state) {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(ON_DESKTOP),
                    {QStringLiteral("1366x768"), QStringLiteral(KEY_ECHO_PROBE),
                     QString::fromLatin1(program), QString::number(sized(names)),
                     QString::number(rounds())});
        if (!probe.waitForFinished(600'000) || probe.exitCode() != 0) {
            state.SkipWithError("the probe did not finish");
            break;
        }
        std::vector<double> echo;
        std::vector<double> settled;
        for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> times = line.split(' ');
            if (times.size() == 2) {
                echo.push_back(times[0].toDouble());
                settled.push_back(times[1].toDouble());
            }
        }
        if (echo.empty()) {
            state.SkipWithError("the probe timed no key");
            break;
        }
        state.SetIterationTime(percentile(echo, 0.5) / 1000);
        if (!figures.empty()) {
            state.counters[figures + "_echo_p95_ms"] = percentile(echo, 0.95);
            state.counters[figures + "_echo_worst_ms"] = percentile(echo, 1.0);
            state.counters[figures + "_settled_p95_ms"] = percentile(settled, 0.95);
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Key_echo, names_1m, TILLVANE_BINARY, 1'000'000, "key_1m")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Key_echo, names_100k, TILLVANE_BINARY, 100'000, "key_100k")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Key_echo, bare_line_edit, BARE_LINE_EDIT, 0, "key_bare")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
