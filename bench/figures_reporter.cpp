#include "figures_reporter.h"

#include "bench_support.h"

#include <cstdio>

namespace {

struct Figure {
    const char* label;
    const char* measured;
    const char* floor; // empty when the figure has no natural floor
    double max_ratio;  // 0 when only the absolute limit applies
    double max_ms;     // 0 when only the ratio applies
};

constexpr Figure figures[] = {
    {"History refresh, 1,000,000 bills", "BM_History_refresh", "BM_History_floor", 1.5, 1000},
    {"Items refresh, 100,000 items", "BM_Items_refresh", "BM_Items_floor", 1.5, 0},
    {"Suggestions, first key (every name matches)", "BM_Suggest_first_key",
     "BM_Suggest_first_key_floor", 0, 16},
    {"Suggestions, a key press while typing a name", "BM_Suggest_typing", "BM_Suggest_typing_floor",
     0, 16},
    {"Add a line, 100,000-item catalogue", "BM_Add_line_100k_catalogue", "", 0, 16},
    {"Preview of 1,000 lines", "BM_Preview_1000_lines", "", 0, 16},
    {"Save a 100-line bill (floor: plain SQLite, FULL)", "BM_Save_100_lines",
     "BM_Save_100_lines_floor", 0, 0},
    {"Save a 100-line bill (floor: plain SQLite, EXTRA)", "BM_Save_100_lines",
     "BM_Save_100_lines_floor_extra", 1.2, 0},
    {"Start-up to first preview (bare window)", "BM_Startup/tillvane", "BM_Startup/window_floor", 0,
     0},
    {"Start-up to first preview (window + 200 ms timer)", "BM_Startup/tillvane",
     "BM_Startup/window_and_timer_floor", 1.3, 0},
};

} // namespace

void FiguresReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        milliseconds_[run.run_name.function_name] = seconds * 1000.0;
        for (const auto& [name, counter] : run.counters)
            counters_[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

void FiguresReporter::Finalize()
{
    ConsoleReporter::Finalize();
    if (quick_run())
        std::printf("\nA quick run: every table a hundredth of its size, so no target is judged.");
    const auto verdict = [](bool met) { return quick_run() ? "" : met ? "  met" : "  MISSED"; };
    std::printf("\n%-52s %12s %12s %8s  %s\n", "figure", "measured", "floor", "ratio", "target");
    for (const Figure& figure : figures) {
        const auto measured = milliseconds_.find(figure.measured);
        if (measured == milliseconds_.end())
            continue;
        std::string target;
        bool met = true;
        std::printf("%-52s %9.2f ms", figure.label, measured->second);
        const auto floor = milliseconds_.find(figure.floor);
        if (*figure.floor && floor != milliseconds_.end()) {
            const double ratio = measured->second / floor->second;
            std::printf(" %9.2f ms %7.2fx", floor->second, ratio);
            if (figure.max_ratio > 0) {
                target += "<= " + std::to_string(figure.max_ratio).substr(0, 3) + "x";
                met = met && ratio <= figure.max_ratio;
            }
        } else {
            std::printf(" %12s %8s", "-", "-");
        }
        if (figure.max_ms > 0) {
            target += (target.empty() ? "" : ", ") + std::string("< ") +
                      std::to_string(static_cast<int>(figure.max_ms)) + " ms";
            met = met && measured->second < figure.max_ms;
        }
        std::printf("  %s%s\n", target.c_str(), target.empty() ? "" : verdict(met));
    }
    if (const auto growth = counters_.find("rss_growth_MB"); growth != counters_.end())
        std::printf("%-52s %9.1f MB %12s %8s  <= 100 MB%s\n",
                    "Memory growth, History showing 1,000,000 bills", growth->second, "-", "-",
                    verdict(growth->second <= 100));
}
