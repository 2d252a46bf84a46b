#pragma once
// What the import benchmarks measure of their own process: the calling
// thread's CPU time and the resident memory's peak, started again per run.

#include "BenchGoal.h"
#include <QApplication>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

inline double BenchThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A field of /proc/self/status in kB.
inline long BenchStatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return 0;
}

// The peak resident size starts again from the present one; memory that
// the allocator holds free (the workbook just written) goes back first, so
// that a run does not reuse the pages of the one before unseen.
inline void BenchResetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// One growth figure of a run at 50,000 rows against one at 25,000.
inline void BenchPrintGrowth(const char* what, double large, double small, double goal, const char* unit)
{
    const double ratio = small > 0 ? large / small : 0;
    std::printf("%s: %.1f %s at 50000 rows / %.1f %s at 25000 rows = %.2f (goal at most %.1f): %s\n", what, large,
                unit, small, unit, ratio, goal, GoalMet(ratio, goal));
}

// Runs the benchmarks under an offscreen application, then prints the goals.
inline int RunBenchmarksThenPrint(int argc, char** argv, void (*printGoals)())
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printGoals();
    return 0;
}
