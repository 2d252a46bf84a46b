#pragma once
// What the builder benchmarks share: a data module whose organisation server
// is the stand-in on a free loopback port, the client's own time apart from
// the stand-in's, and a main that runs the benchmarks under an offscreen
// application and prints the growth of the client's time.

#include "BenchGoal.h"
#include <QEvent>
#include <QObject>
#include "DataModule.h"
#include "DevServer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>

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
    explicit ClientTime(std::string benchmark) : name_(std::move(benchmark)) {}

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

    // Per-iteration figures as counters, and the client's time kept for the
    // growth line that RunBenchmarks prints.
    void report(benchmark::State& state) const
    {
        const double n = static_cast<double>(state.iterations());
        if (n <= 0)
            return;
        state.counters["client_ms"] = cpuMs_ / n;
        state.counters["wall_ms"] = wallMs_ / n;
        state.counters["client_share"] = wallMs_ > 0 ? cpuMs_ / wallMs_ : 0;
        auto& byArgument = perArgument()[name_];
        const auto kept = byArgument.find(state.range(0));
        if (kept == byArgument.end() || cpuMs_ / n < kept->second)
            byArgument[state.range(0)] = cpuMs_ / n;
    }

    // Client milliseconds per iteration by benchmark name and argument: the
    // least of its runs (repetitions included), the one other load on the
    // machine disturbed least.
    static std::map<std::string, std::map<long long, double>>& perArgument()
    {
        static std::map<std::string, std::map<long long, double>> figures;
        return figures;
    }

private:
    static double threadCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }

    std::string name_;
    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_ = 0;
    double cpuMs_ = 0;
    double wallMs_ = 0;
};

// Paint events of a widget (a list's viewport) while a fill runs: one
// repaint a fill is the goal.
class BenchPaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The client's time at the largest argument against the one before it, for
// every benchmark that reported through ClientTime.
inline void PrintClientGrowth(double goal)
{
    for (const auto& [name, byArgument] : ClientTime::perArgument()) {
        if (byArgument.size() < 2)
            continue;
        const auto last = std::prev(byArgument.end());
        const auto before = std::prev(last);
        const double ratio = before->second > 0 ? last->second / before->second : 0;
        std::printf("%s: client time at %lld is %.2f x the time at %lld (%.1f ms / %.1f ms; goal at most %.1f x): %s\n",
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

inline int RunBenchmarks(int argc, char** argv, double growthGoal = 2.2)
{
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintClientGrowth(growthGoal);
    return 0;
}
