#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The console report, followed by a table of each figure beside its floor and its target.
class FiguresReporter : public benchmark::ConsoleReporter {
public:
    FiguresReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> milliseconds_;
    std::map<std::string, double> counters_;
};
