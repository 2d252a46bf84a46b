// Filling the grid frame with a large server list of 5,000 and 10,000 rows:
// the kept copy of every row and the first page of 500 rows, then turning
// pages. Goals: the fill grows with the rows and no faster (at most 2.2 x for
// twice the rows), a page turn shows 500 rows whatever the list holds (at
// most 1.1 x).
#include "BenchGoal.h"
#include "BenchArgs.h"
#include "BestTimes.h"
#include "Frame_StringGrid.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>

namespace {

// The keys that benchRows gives each row and the three lists of benchLists all run to this count,
// so every listed field has a value in every row. The label texts in the benchmarks spell out 30
// by hand.
constexpr int kColumns = 30;

// Every third column holds a number and the others a text made of row and column, so no two text
// cells are alike. Row 2 gives 2 * 31 + 3 = 65 in column 3 and "运动员-2-4" in column 4.
JsonValue benchRows(int count)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        JsonValue row = JsonValue::object();
        for (int c = 0; c < kColumns; ++c) {
            const std::string key = "field" + std::to_string(c);
            if (c % 3 == 0)
                row.add(key, JsonValue::number(static_cast<long long>(r * 31 + c)));
            else
                row.add(key, JsonValue::string("运动员-" + std::to_string(r) + "-" + std::to_string(c)));
        }
        rows.append(std::move(row));
    }
    return rows;
}

// Three semicolon-joined lists matched by position: the n-th title and the n-th column entry
// belong to the n-th field.
struct Lists {
    QString fields, titles, columns;
};

// The test for 3 comes first, so column 15 gets "60R" although 5 divides it too; column 5 gets
// "32BC" and column 1 "80". The "60R" columns are exactly those that benchRows fills with numbers.
Lists benchLists()
{
    QStringList fields, titles, columns;
    for (int c = 0; c < kColumns; ++c) {
        fields << QStringLiteral("field%1").arg(c);
        titles << QStringLiteral("列%1").arg(c);
        columns << (c % 3 == 0 ? QStringLiteral("60R") : c % 5 == 0 ? QStringLiteral("32BC") : QStringLiteral("80"));
    }
    return {fields.join(';'), titles.join(';'), columns.join(';')};
}

// Linux gives ru_maxrss in kilobytes, as the highest value since the process began. It never
// falls, so a benchmark's counter also holds the peak of those run before it.
long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void FillGrid(benchmark::State& state)
{
    const JsonValue rows = benchRows(static_cast<int>(state.range(0)));
    const Lists lists = benchLists();
    TfrmStringGrid frame;
    // Rows, lists and frame are made outside the timed loop. One frame takes every fill, so passes
    // after the first work on a frame that has already been filled.
    for (auto _ : state) {
        const int shown = frame.ShowJsonRows(&rows, lists.fields, lists.titles, lists.columns, "bench", 24);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["peak_rss_MB"] = double(peakRssKb()) / 1024.0;
    state.SetLabel(std::to_string(state.range(0)) + " x 30 rows, first page of 500");
}

void TurnPage(benchmark::State& state)
{
    const JsonValue rows = benchRows(static_cast<int>(state.range(0)));
    const Lists lists = benchLists();
    TfrmStringGrid frame;
    frame.ShowJsonRows(&rows, lists.fields, lists.titles, lists.columns, "bench", 24);
    int page = 0;
    for (auto _ : state) {
        // Wraps to the first page after the last: with 10 pages the order is 1, 2, up to 9, then
        // 0. The fill above must come first, as the remainder needs a page count above zero.
        page = (page + 1) % frame.PageCount();
        frame.ShowPage(page);
    }
    state.counters["peak_rss_MB"] = double(peakRssKb()) / 1024.0;
    state.SetLabel("500 x 30 cells a page");
}

// One figure at 10,000 rows against 5,000, with its goal.
void printGrowth(const BestTimesReporter& reporter, const char* name, double goal)
{
    const double small = reporter.Best(std::string(name) + "_5000");
    const double large = reporter.Best(std::string(name) + "_10000");
    // Without both figures no line is printed, which also keeps the division below away from zero.
    if (small <= 0 || large <= 0)
        return;
    std::printf("%s: %.2f ms at 10,000 rows / %.2f ms at 5,000 rows = %.2f (goal at most %.1f): %s\n", name, large,
                small, large / small, goal, GoalMet(large / small, goal));
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, since that is when Qt picks its platform
    // plugin. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchArgs args(argc, argv, {kTakeTurns, "--benchmark_repetitions=3"});
    benchmark::Initialize(args.argc(), args.argv());
    // The names built here, such as "FillGrid_5000", are the ones printGrowth looks up, so the two
    // must change together.
    for (const auto& [name, run] : {std::pair{"FillGrid", &FillGrid}, std::pair{"TurnPage", &TurnPage}})
        for (const int rows : {5000, 10000})
            benchmark::RegisterBenchmark((std::string(name) + "_" + std::to_string(rows)).c_str(), run)
                ->Arg(rows)
                ->Unit(benchmark::kMillisecond);
    BestTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printGrowth(reporter, "FillGrid", 2.2);
    printGrowth(reporter, "TurnPage", 1.1);
    std::printf("peak RSS: %.1f MB\n", double(peakRssKb()) / 1024.0);
    return 0;
}
