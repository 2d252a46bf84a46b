#pragma once
// What the import benchmarks measure of their own process: the calling
// thread's CPU time and the resident memory's peak, started again per run.

#include <malloc.h>
#include <time.h>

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
