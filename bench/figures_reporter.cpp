/*
 * Collects each successful run's time and counters while the benchmarks report, then prints them
 * beside their floors and targets once all have finished. ReportRuns fills two maps, times by
 * benchmark name and counters by counter name, and still passes the runs on to the console output.
 * Finalize walks the two constant tables and looks their names up in those maps. A figure whose
 * benchmark did not run, or failed, is left out, so a filtered run prints a shorter table. A quick
 * run shows the numbers without a verdict.
 */
#include "figures_reporter.h"

#include "bench_support.h"

#include <cstdio>

namespace {

// One line of the time table. Where both limits are set, both must hold for the target to be met;
// where both are 0, the figure is shown without a target.
struct Figure {
    const char* label;
    // Must match the registered name exactly, with the case after a slash for a captured
    // benchmark, as in BM_Startup/tillvane. A name that matches nothing drops the line without a
    // message.
    const char* measured;
    const char* floor; // empty when the figure has no natural floor
    double max_ratio;  // 0 when only the absolute limit applies
    double max_ms;     // 0 when only the ratio applies
};

constexpr Figure figures[] = {
    {"History refresh, 1,000,000 bills", "BM_History_refresh", "BM_History_floor", 1.5, 1000},
    {"History with the day's takings, beside the table alone", "BM_History_refresh",
     "BM_History_table_alone", 1.1, 0},
    {"History selection moved to another day, 1,000,000 bills", "BM_History_another_day", "", 0,
     16},
    {"Items refresh, 100,000 items", "BM_Items_refresh", "BM_Items_floor", 1.1, 0},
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
    {"Drop-down filled, 100,000 items", "BM_Dropdown_fill/items_100k",
     "BM_Dropdown_fill_floor/items_100k", 1.5, 0},
    {"Drop-down filled, 1,000,000 items", "BM_Dropdown_fill/items_1m",
     "BM_Dropdown_fill_floor/items_1m", 1.1, 0},
    {"Drop-down list opened, 100,000 items", "BM_Dropdown_open/items_100k", "", 0, 100},
    {"Drop-down list opened, 1,000,000 items", "BM_Dropdown_open/items_1m", "", 0, 100},
    {"Input waits at most, after first paint, 1,000,000 items", "BM_Startup_catalogue", "", 0, 500},
    {"Ranked key, 1,000,000 names (floor: unranked scan)", "BM_Rank_1m", "BM_Rank_1m_unranked", 1.2,
     0},
    {"Recent sales read, 5,000,000 bill lines", "BM_Recent_sales_5m", "", 0, 20},
    {"Daily copy, checked, 1,000,000 bills (floor: SQLite's backup in one step)", "BM_Daily_copy",
     "BM_Daily_copy_floor", 0, 0},
    {"Read-back of 1,000,000 later bills from a damaged file (floor: SQLite copying them from a "
     "sound one)",
     "BM_Read_back", "BM_Read_back_floor", 0, 0},
    {"Key to pixels, median, 1,000,000 names", "BM_Key_echo/names_1m", "BM_Key_echo/bare_line_edit",
     2.0, 0},
    {"Key to pixels, median, 100,000 names", "BM_Key_echo/names_100k", "BM_Key_echo/bare_line_edit",
     2.0, 0},
};

// A figure taken from a counter and not from a benchmark's time. Despite the name it also covers
// key waits and other latencies; the unit is only printed, never converted.
struct MemoryFigure {
    const char* label;
    const char* counter;
    const char* unit;
    // The highest value that still meets the target, or 0 to show the figure without judging it.
    double most;
};

constexpr MemoryFigure memory_figures[] = {
    {"Memory growth, History showing 1,000,000 bills", "rss_growth_MB", "MB", 100},
    {"Memory growth, 1,000,000 items listed and searched", "catalogue_rss_growth_MB", "MB", 122},
    {"History of 5,000,000 bills, settled memory", "history_settled_MB", "MB", 0},
    {"History of 5,000,000 bills, peak memory", "history_peak_MB", "MB", 0},
    {"Suggestions, median key, ten letters, 100,000 items", "suggest_key_median_ms", "ms", 16},
    {"Suggestions, worst key, ten letters, 100,000 items", "suggest_key_worst_ms", "ms", 16},
    {"Longest key wait while indexing 1,000,000 names", "indexing_key_wait_ms", "ms", 50},
    {"Longest key wait while the daily copy is made, 1,000,000 bills", "longest_key_wait_ms", "ms",
     50},
    {"Longest save while the daily copy is made, 1,000,000 bills", "longest_save_ms", "ms", 100},
    {"Key to pixels, 95th percentile, 1,000,000 names", "key_1m_echo_p95_ms", "ms", 16.7},
    {"Key to pixels, worst, 1,000,000 names", "key_1m_echo_worst_ms", "ms", 33},
    {"Key to suggestions settled, 95th pct., 1,000,000 names", "key_1m_settled_p95_ms", "ms", 50},
    {"Key to pixels, 95th percentile, 100,000 names", "key_100k_echo_p95_ms", "ms", 0},
    {"Key to pixels, 95th percentile, bare line edit", "key_bare_echo_p95_ms", "ms", 0},
};

} // namespace

void FiguresReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Aggregates such as a mean over repetitions are passed over, and so are runs ended by
        // SkipWithError, whose times mean nothing.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        // The adjusted time is per iteration and in the run's own unit, so dividing by that unit's
        // multiplier gives seconds: 12.5 ms / 1000 = 0.0125 s, stored below as 12.5.
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The function name leaves out suffixes such as the iteration count, so the table's names
        // need none. A repeated run overwrites the earlier one.
        milliseconds_[run.run_name.function_name] = seconds * 1000.0;
        // Counters from all benchmarks share one map, so a counter listed in memory_figures needs
        // a name of its own: where two benchmarks set the same name, the later value stays.
        for (const auto& [name, counter] : run.counters)
            counters_[name] = counter.value;
    }
    // The base class still prints its usual line for each run, failed ones included.
    ConsoleReporter::ReportRuns(runs);
}

void FiguresReporter::Finalize()
{
    ConsoleReporter::Finalize();
    if (quick_run())
        std::printf("\nA quick run: every table a hundredth of its size, so no target is judged.");
    // In a quick run the verdict is empty, though the limits themselves are still printed.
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
        // A floor that is named but was not run is treated like no floor: dashes are printed and
        // the ratio limit is neither shown nor judged. The time limit below still applies.
        if (*figure.floor && floor != milliseconds_.end()) {
            const double ratio = measured->second / floor->second;
            std::printf(" %9.2f ms %7.2fx", floor->second, ratio);
            if (figure.max_ratio > 0) {
                // to_string(1.5) gives "1.500000", and the first three characters leave "1.5".
                // Limits therefore need to be below 10 with one decimal to be shown as they are
                // judged: 1.25 would print as 1.2.
                target += "<= " + std::to_string(figure.max_ratio).substr(0, 3) + "x";
                met = met && ratio <= figure.max_ratio;
            }
        } else {
            std::printf(" %12s %8s", "-", "-");
        }
        if (figure.max_ms > 0) {
            // With both limits the text reads "<= 1.5x, < 1000 ms". The cast drops any fraction,
            // so the limit is shown exactly only when it is a whole number.
            target += (target.empty() ? "" : ", ") + std::string("< ") +
                      std::to_string(static_cast<int>(figure.max_ms)) + " ms";
            // This limit is strict while the ratio's is inclusive. A refresh of 900 ms over a
            // floor of 500 ms stays under 1000 ms but is 1.8x, so it misses a 1.5x target.
            met = met && measured->second < figure.max_ms;
        }
        std::printf("  %s%s\n", target.c_str(), target.empty() ? "" : verdict(met));
    }
    for (const MemoryFigure& figure : memory_figures) {
        const auto value = counters_.find(figure.counter);
        if (value == counters_.end())
            continue;
        std::printf("%-52s %9.1f %s %12s %8s", figure.label, value->second, figure.unit, "-", "-");
        if (figure.most > 0)
            std::printf("  <= %g %s%s", figure.most, figure.unit,
                        verdict(value->second <= figure.most));
        std::printf("\n");
    }
    const auto settled = counters_.find("history_settled_MB");
    const auto peak = counters_.find("history_peak_MB");
    // The ratio needs both counters, which BM_History_memory sets together. A peak of 250 MB over
    // a settled 200 MB is 1.25x and meets the limit. The limit stands here because the tables
    // above hold no figure made from two counters.
    if (settled != counters_.end() && peak != counters_.end()) {
        const double ratio = peak->second / settled->second;
        std::printf("%-52s %12s %12s %7.2fx  <= 1.3x%s\n",
                    "History of 5,000,000 bills, peak over settled", "-", "-", ratio,
                    verdict(ratio <= 1.3));
    }
}
