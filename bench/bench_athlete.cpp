// The athlete list with many athletes: QueryAthletes over 5,000 and 20,000
// listed athletes from the stand-in. The list is filled in one batch, so the
// client's time grows with the rows and no faster; the peak memory of the run
// is printed beside it. The competition results' fixed-column batch entry of
// 500 and 1,000 pasted lines against the stand-in: lines per second, and the
// time of the longer batch against the shorter one.
#include "BenchGoal.h"
#include "BenchRig.h"
#include "PaintCounter.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Athlete.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <sys/resource.h>

#include <chrono>
#include <map>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

JsonValue athletes(int count)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        const std::string id = "A" + std::to_string(i);
        for (const auto& [key, value] :
             {std::pair<const char*, std::string>{"athleteid", id}, {"name", "运动员" + id}, {"status", "已通过"},
              {"idcard", "11010120100101" + std::to_string(1000 + i % 9000)}, {"unit", "单位" + std::to_string(i % 40)},
              {"sport", "项目" + std::to_string(i % 12)}, {"gender", i % 2 ? "男" : "女"}, {"birthyear", "2010"},
              {"coach", "教练"}, {"athletetype", "11"}, {"statusint1", "4"}, {"enrolltype", "1"}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return rows;
}

struct AthleteRig : BenchRig {
    std::unique_ptr<TFrmAthlete> page;

    explicit AthleteRig(int count)
    {
        DialogService::UseScript(true);
        server->answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(athletes(count), 8), "athletelist");
        server->answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(JsonValue::array(), 8), "athleteinfo");
        page = std::make_unique<TFrmAthlete>();
        page->resize(1400, 900);
        page->show();
        page->PageUserClass = 22;
        page->PageFunctionCode = 3;
        page->UnfilteredListAllowed = true;
        page->FirstListLoaded = true;
        page->plQueryGame->hide();
    }
};

void ListAthletes(benchmark::State& state)
{
    AthleteRig rig(static_cast<int>(state.range(0)));
    ClientTime client;
    for (auto _ : state) {
        client.start();
        rig.page->QueryAthletes();
        client.stop();
    }
    client.report(state);
    state.SetLabel(std::to_string(rig.page->ListAthletes->count()) + " items");
}

// The least wall time of a batch run by its number of lines, in milliseconds.
std::map<long long, double>& batchMilliseconds()
{
    static std::map<long long, double> figures;
    return figures;
}

void FixedColumnBatch(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    AthleteRig rig(0);
    rig.server->answer(Role::Org, "Interface_School_Athlete_Function", Reply::rows(JsonValue::array(), 8), "gamenew");
    JsonValue pass = JsonValue::array();
    JsonValue row = JsonValue::object();
    row.add("FunctionPass", "FP");
    pass.append(std::move(row));
    rig.server->answerSql(Role::Org, "select FunctionPass from Info_Staff", Reply::rows(std::move(pass), 8));
    TFrmAthlete& page = *rig.page;
    page.cmbGameClass->setCurrentIndex(6);
    page.edtGameName->setText(QStringLiteral("省运会"));
    page.edtGameAddr->setText(QStringLiteral("省城"));
    page.edtGameDate->setText(QStringLiteral("2024-06-01"));
    // Rows as a spreadsheet pastes them: athlete, group, event, result, place, coach.
    QString memo = QStringLiteral("【】\n");
    for (int i = 0; i < lines; ++i)
        memo += QStringLiteral("运动员%1|A%1\t男子甲组\t100米\t12.%2\t%3\t李四\n").arg(i).arg(i % 100).arg(i % 8 + 1);
    page.edtResults->setPlainText(memo);
    double best = 0;
    for (auto _ : state) {
        rig.server->clearRequests();
        DialogService::PushAnswer(DialogService::Yes);
        const auto start = std::chrono::steady_clock::now();
        page.btnAddResultClick(page.btnAddResult);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = best == 0 ? ms : std::min(best, ms);
    }
    const auto sent = rig.server->requests("Interface_School_Athlete_Function").size();
    state.counters["lines_per_s"] = best > 0 ? 1000.0 * lines / best : 0;
    state.SetLabel(std::to_string(sent) + " lines sent");
    auto& kept = batchMilliseconds()[lines];
    kept = kept == 0 ? best : std::min(kept, best);
}

// Competition results of one athlete as the school store answers them.
JsonValue gameResults(int count)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        const std::string n = std::to_string(i);
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"gameClass", "省运会"},
                                         {"gameName", "第" + n + "届省运会"}, {"gameDate", "2024-06-01"},
                                         {"gameAddr", "省体育中心"}, {"GameGroup", "甲组"}, {"EventName", "100米"},
                                         {"EventName1", "甲组100米"}, {"gameResult", "12." + std::to_string(i % 100)},
                                         {"gameRank", std::to_string(i % 8 + 1)}, {"RecordType", ""},
                                         {"Ismain", "0"}, {"ResultID", n}, {"SchoolID", "SCH01"},
                                         {"athleteID", "A1"}, {"Name", "运动员A1"}, {"Type", "0"},
                                         {"SportName", "田径"}, {"Remark", ""}})
            row.add(key, JsonValue::string(value));
        rows.append(std::move(row));
    }
    return rows;
}

void ListResultFill(benchmark::State& state)
{
    AthleteRig rig(0);
    rig.server->answerSql(Role::Org, "select 0 as Type",
                          Reply::rows(gameResults(static_cast<int>(state.range(0))), 8));
    TFrmAthlete& page = *rig.page;
    page.PageSchoolId = QStringLiteral("SCH01");
    page.TabControl1->setCurrentWidget(page.tabGameResult);
    PaintCounter counter(page.ListResult->viewport());
    ClientTime client;
    int paints = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        counter.paints = 0;
        client.start();
        page.ListGameResults(QStringLiteral("A1"), QString());
        QCoreApplication::processEvents();
        client.stop();
        paints = counter.paints;
    }
    client.report(state);
    state.counters["repaints"] = paints;
    state.SetLabel(std::to_string(page.ListResult->count()) + " items");
}

}  // namespace

// Five repetitions of each size, the sizes taking turns, so that a slow
// spell of a shared machine falls on each alike; the least counts.
BENCHMARK(ListAthletes)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);
BENCHMARK(ListResultFill)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);
// One batch a repetition, so that both sizes have as many as each other:
// Google Benchmark would run the shorter one again to fill its time.
BENCHMARK(FixedColumnBatch)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // The growth of both lists is the rig's line; beside it, the larger list's own time.
    const int rc = RunBenchmarks(argc, argv, {kTakeTurns});
    const auto& times = ClientTime::perArgument()["ListAthletes"];
    const auto large = times.find(20000);
    if (large != times.end())
        std::printf("client time at 20,000: %.1f ms (goal at most 250): %s\n", large->second, GoalMet(large->second, 250));
    const auto& batch = batchMilliseconds();
    const auto shorter = batch.find(500);
    const auto longer = batch.find(1000);
    if (shorter != batch.end() && longer != batch.end() && shorter->second > 0) {
        std::printf("fixed-column batch: 500 lines in %.0f ms (%.0f lines/s), 1,000 lines in %.0f ms (%.0f lines/s)\n",
                    shorter->second, 500000.0 / shorter->second, longer->second, 1000000.0 / longer->second);
        std::printf("batch time at 1,000 / at 500 = %.2f (goal at most 2.2): %s\n", longer->second / shorter->second,
                    GoalMet(longer->second / shorter->second, 2.2));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Peak memory of the run: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return rc;
}
