// Filling the grid frame with a large server list: the kept copy of every
// row and the first page of 500 rows, then turning pages.
#include "Frame_StringGrid.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 30;

JsonValue benchRows()
{
    JsonValue rows = JsonValue::array();
    rows.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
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

struct Lists {
    QString fields, titles, columns;
};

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

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void FillGrid(benchmark::State& state)
{
    const JsonValue rows = benchRows();
    const Lists lists = benchLists();
    TfrmStringGrid frame;
    for (auto _ : state) {
        const int shown = frame.ShowJsonRows(&rows, lists.fields, lists.titles, lists.columns, "bench", 24);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["peak_rss_MB"] = double(peakRssKb()) / 1024.0;
    state.SetLabel("10000 x 30 rows, first page of 500");
}

void TurnPage(benchmark::State& state)
{
    const JsonValue rows = benchRows();
    const Lists lists = benchLists();
    TfrmStringGrid frame;
    frame.ShowJsonRows(&rows, lists.fields, lists.titles, lists.columns, "bench", 24);
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % frame.PageCount();
        frame.ShowPage(page);
    }
    state.counters["peak_rss_MB"] = double(peakRssKb()) / 1024.0;
    state.SetLabel("500 x 30 cells a page");
}

}  // namespace

BENCHMARK(FillGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak RSS: %.1f MB\n", double(peakRssKb()) / 1024.0);
    return 0;
}
