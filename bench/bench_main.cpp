// The benchmarks run on Qt's offscreen platform, each against a database of its own built in a
// temporary home.

#include "app/prepare_process.h"
#include "bench_support.h"
#include "figures_reporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The offscreen platform cannot size, raise or grab for a window manager, and says so every time
// a dialog or a popup opens.
void quiet_platform_messages(QtMsgType type, const QMessageLogContext& context,
                             const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quiet_platform_messages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As the program sets itself up, before the benchmarks' first connection; their floors read
    // through the same SQLite.
    prepare_process();
    benchmark::Initialize(&argc, argv);
    FiguresReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    close_bench_programs();
    return 0;
}
