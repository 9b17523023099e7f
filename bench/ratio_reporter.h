#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <utility>

namespace nelmo::bench {

// Reports as the console does and keeps each run's time, so a benchmark program can print how one of
// its benchmarks compares with another of the same run (a goal given as a ratio to a baseline).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The benchmarks are found by the start of their names, which may carry arguments after them.
    RatioReporter(std::string measured, std::string baseline)
        : m_measured(std::move(measured))
        , m_baseline(std::move(baseline)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The measured time over the baseline's; 0 when either did not run.
    double ratio() const { return ratio(m_measured, m_baseline); }
    // The same for another pair of the run.
    double ratio(const std::string& measured, const std::string& baseline) const {
        const auto measuredTime = timeOf(measured);
        const auto baselineTime = timeOf(baseline);
        return measuredTime > 0 && baselineTime > 0 ? measuredTime / baselineTime : 0;
    }

private:
    double timeOf(const std::string& prefix) const {
        const auto found = std::find_if(m_times.begin(), m_times.end(),
                                        [&](const auto& entry) { return entry.first.starts_with(prefix); });
        return found == m_times.end() ? 0 : found->second;
    }

    std::string m_measured;
    std::string m_baseline;
    std::map<std::string, double> m_times;
};

} // namespace nelmo::bench
