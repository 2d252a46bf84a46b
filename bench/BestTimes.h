#pragma once
// A console reporter that also keeps the best time of each benchmark, so a
// benchmark's main can print ratios of figures measured in the same run.
// With repetitions the fastest one counts, for each side alike.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class BestTimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool single = run.run_type == Run::RT_Iteration;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (!single && !fastest)
                continue;
            const double ms = run.GetAdjustedRealTime();
            auto [it, inserted] = best_.try_emplace(run.run_name.function_name, ms);
            if (!inserted && ms < it->second)
                it->second = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Best time in the benchmark's own unit; 0 when it did not run.
    double Best(const std::string& name) const
    {
        const auto it = best_.find(name);
        return it == best_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> best_;
};

// The "min" statistic that the reporter reads when only aggregates are shown.
inline double FastestOf(const std::vector<double>& times)
{
    double best = times.empty() ? 0.0 : times.front();
    for (double t : times)
        best = t < best ? t : best;
    return best;
}
