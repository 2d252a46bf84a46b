#pragma once
// What the builder benchmarks share: a data module whose organisation server
// is the stand-in on a free loopback port, the client's own time apart from
// the stand-in's, and a main that runs the benchmarks under an offscreen
// application and prints the growth of the client's time.

#include "BenchArgs.h"
#include "BenchGoal.h"
#include "BestTimes.h"
#include "DataModule.h"
#include "DevServer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct BenchRig {
    std::unique_ptr<devserver::Server> server;
    std::unique_ptr<TDM> dm;

    BenchRig()
    {
        devserver::Config config;
        config.keys = devserver::Keys::FromSettings();
        config.roles = {devserver::Role::Org};
        server = std::make_unique<devserver::Server>(config);
        server->start();
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->Login.serverip = QStringLiteral("127.0.0.1");
        dm->Login.serverporttext = QString::fromStdString(server->portText(devserver::Role::Org));
        dm->Login.serverport = dm->Login.serverporttext.toInt();
        dm->Login.orgid = QStringLiteral("ORG1");
        dm->InterfaceClient->SetRequestTimeout(60000);
    }

    ~BenchRig()
    {
        DM = nullptr;
        dm.reset();
        server->stop();
    }
};

// The wall time of a call holds the stand-in's work on its own threads; the
// CPU time of the calling thread is the client's share: sending, waiting,
// parsing, decoding and building.
class ClientTime {
public:
    void start()
    {
        wallStart_ = std::chrono::steady_clock::now();
        cpuStart_ = threadCpuMs();
    }

    void stop()
    {
        cpuMs_ += threadCpuMs() - cpuStart_;
        wallMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
    }

    // The client's milliseconds between the starts and stops so far.
    double Ms() const { return cpuMs_; }

    // Per-iteration figures as counters; the rig's reporter keeps the
    // client's time of the runs that Google Benchmark reports.
    void report(benchmark::State& state) const
    {
        const double n = static_cast<double>(state.iterations());
        if (n <= 0)
            return;
        state.counters[kCounter] = cpuMs_ / n;
        state.counters["wall_ms"] = wallMs_ / n;
        state.counters["client_share"] = wallMs_ > 0 ? cpuMs_ / wallMs_ : 0;
    }

    // Client milliseconds per iteration by benchmark name and argument: the
    // least of its reported repetitions, the one other load on the machine
    // disturbed least.
    static std::map<std::string, std::map<long long, double>>& perArgument()
    {
        static std::map<std::string, std::map<long long, double>> figures;
        return figures;
    }

    // Benchmarks whose main prints their goal itself (against a peer), left
    // out of the growth lines.
    static std::set<std::string>& goalPrintedApart()
    {
        static std::set<std::string> names;
        return names;
    }

    static constexpr const char* kCounter = "client_ms";

private:
    static double threadCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }

    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_ = 0;
    double cpuMs_ = 0;
    double wallMs_ = 0;
};

// Keeps the client's time of every run it is given. Google Benchmark's trial
// calls, which only find an iteration count, reach no reporter; with
// aggregates only, the "min" aggregate (FastestOf) stands for the repetitions.
class ClientTimeReporter : public BestTimesReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            const auto counter = run.counters.find(ClientTime::kCounter);
            if (run.error_occurred || (!single && !fastest) || counter == run.counters.end())
                continue;
            auto& byArgument = ClientTime::perArgument()[run.run_name.function_name];
            const long long argument = leadingArgument(run.run_name.args);
            const auto kept = byArgument.find(argument);
            if (kept == byArgument.end() || counter->second.value < kept->second)
                byArgument[argument] = counter->second.value;
        }
        BestTimesReporter::ReportRuns(runs);
    }

private:
    // "20000", "20000/3" or "rows:20000/3": the first argument's value.
    static long long leadingArgument(const std::string& args)
    {
        const std::string first = args.substr(0, args.find('/'));
        const auto colon = first.find(':');
        return std::strtoll(first.c_str() + (colon == std::string::npos ? 0 : colon + 1), nullptr, 10);
    }
};

// The client's time at the largest argument against the one before it, for
// every benchmark that reported through ClientTime. The arguments are sizes:
// the goal is their ratio and a tenth, a time that grows with the rows and
// no faster.
inline void PrintClientGrowth()
{
    for (const auto& [name, byArgument] : ClientTime::perArgument()) {
        if (byArgument.size() < 2 || ClientTime::goalPrintedApart().count(name))
            continue;
        const auto last = std::prev(byArgument.end());
        const auto before = std::prev(last);
        if (before->first <= 0)
            continue;
        const double goal = 1.1 * static_cast<double>(last->first) / static_cast<double>(before->first);
        const double ratio = before->second > 0 ? last->second / before->second : 0;
        std::printf("%s: client time at %lld is %.2f x the time at %lld (%.1f ms / %.1f ms; goal at most %.2f x): %s\n",
                    name.c_str(), last->first, ratio, before->first, last->second, before->second, goal,
                    GoalMet(ratio, goal));
    }
    std::fflush(stdout);
}

// Benchmarks run without a display unless one is asked for.
inline void UseOffscreenUnlessAsked()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Runs the benchmarks under an offscreen application with the main's own
// flags (kTakeTurns, ...) before the given ones, then prints the growth of
// the client's time.
inline int RunBenchmarks(int argc, char** argv, std::initializer_list<const char*> ownFlags = {})
{
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    BenchArgs args(argc, argv, ownFlags);
    benchmark::Initialize(args.argc(), args.argv());
    ClientTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintClientGrowth();
    return 0;
}
