// The statistics page's candidate list and competition-age batch. The list
// of 20,000 and 40,000 rows of type 15 runs from the query panel's button to
// the grid's first page shown (client time and peak memory; the time at
// 40,000 at most 2.2 times the time at 20,000). The competition-age batch of
// 500 and 1,000 rows: the time per row at most 1.3 times one bare CallOrg
// round trip of the same request, measured in the same run.
#include "BenchGoal.h"
#include "BenchRig.h"
#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "UForm_Total.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

// Rows as the list statement of type 15 returns them, keyed by its titles.
JsonValue candidateRows(int count)
{
    static const char* const keys[] = {"fdbdw", "fcsxm",  "fxm",       "fxb",      "zch",     "zcsj",  "fcsny",
                                       "fgl",   "bz_xp",  "bz_zw",     "bz_kh",    "residence", "schoolcard",
                                       "idcardno", "qx",  "fsfswhj",   "yxdbz",    "zclb",    "n_status", "fglid"};
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        JsonValue row = JsonValue::object();
        for (const char* key : keys) {
            std::string value;
            const std::string k = key;
            if (k == "fxm")
                value = "运动员" + n;
            else if (k == "fdbdw")
                value = "单位" + std::to_string(i % 40);
            else if (k == "fcsxm")
                value = "项目" + std::to_string(i % 12);
            else if (k == "idcardno")
                value = "1101012008" + std::to_string(10000000 + i);
            else if (k == "fglid")
                value = "A" + n;
            else if (k == "n_status")
                value = "未注册或过期";
            else
                value = "√";
            row.add(key, JsonValue::string(value));
        }
        rows.append(std::move(row));
    }
    return rows;
}

struct TotalRig : BenchRig {
    std::unique_ptr<TFrmTotal> page;

    explicit TotalRig(int count)
    {
        DialogService::UseScript(true);
        dm->Login.userflag = 22;
        dm->Login.userpower = 9;
        dm->Login.userid = QStringLiteral("13800000001");
        dm->Login.staffid = QStringLiteral("S0");
        dm->Login.functionpass = QStringLiteral("FP");
        dm->Login.enrollyear = QStringLiteral("2024");
        dm->Login.orgname = QStringLiteral("示范市体育局");
        server->answerSql(Role::Org, "from tbAthlete_Info a", Reply::rows(candidateRows(count), 8));
        server->answerSql(Role::Org, "Info_Staff", Reply::rows(*JsonValue::parse(std::string_view(R"([{"functionpass":"FP"}])")), 8));
        server->answer(Role::Org, "Interface_Athlete_Flags_Function", Reply());
        page = std::make_unique<TFrmTotal>();
        page->resize(1500, 900);
        page->show();
        page->ShowAthleteStatistics();
        page->plFunction->show();
    }
};

std::map<long long, double>& peakMegabytes()
{
    static std::map<long long, double> peaks;
    return peaks;
}

double currentPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void CandidateList(benchmark::State& state)
{
    TotalRig rig(static_cast<int>(state.range(0)));
    ClientTime client;
    for (auto _ : state) {
        client.start();
        rig.page->btnAthleteQuery->click();
        client.stop();
    }
    client.report(state);
    peakMegabytes()[state.range(0)] = currentPeakMegabytes();
    state.SetLabel(std::to_string(rig.page->frmTotalSheet->DataRowCount()) + " rows, "
                   + std::to_string(rig.page->frmTotalSheet->myStringGrid->rowCount()) + " shown");
}

// Milliseconds per row of the batch and of one bare round trip, by row count.
std::map<long long, std::pair<double, double>>& ageFigures()
{
    static std::map<long long, std::pair<double, double>> figures;
    return figures;
}

void AgeBatch(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TotalRig rig(count);
    rig.page->chkNoneBoneage->setChecked(true);
    rig.page->btnAthleteQuery->click();
    // The same request as a row of the batch, sent bare.
    JsonValue request = JsonValue::object();
    request.add("orgid", DM->Login.orgid);
    request.add("athleteid", "A0");
    request.add("idcardno", "110101200810000000");
    request.add("functype", "1");
    request.add("flagvalue", "2008");
    request.add("remark", QStringLiteral("根据身份证【110101200810000000】设置"));
    request.add("functionpass", DM->Login.functionpass);
    request.add("userid", DM->Login.userid);
    request.add("mstaffid", DM->Login.staffid);
    request.add("functitle", "boneage");
    double batchMs = 0, bareMs = 0;
    int bareCalls = 0;
    for (auto _ : state) {
        rig.page->SettingListReady = true;
        const auto batchStart = std::chrono::steady_clock::now();
        rig.page->btnSetBonage->click();
        batchMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - batchStart).count();
        state.PauseTiming();
        const auto bareStart = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i)
            DM->CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &request);
        bareMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bareStart).count();
        bareCalls += count;
        state.ResumeTiming();
    }
    const double perRow = batchMs / (static_cast<double>(state.iterations()) * count);
    const double perCall = bareCalls > 0 ? bareMs / bareCalls : 0;
    state.counters["row_ms"] = perRow;
    state.counters["bare_call_ms"] = perCall;
    auto& kept = ageFigures()[state.range(0)];
    if (kept.first == 0 || perRow / perCall < kept.first / kept.second)
        kept = {perRow, perCall};
    state.SetLabel(rig.page->lbCounts->text().toStdString());
}

}  // namespace

// Five repetitions of each size, the sizes taking turns, so that a slow
// spell of a shared machine falls on each alike; the least counts.
BENCHMARK(CandidateList)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);
BENCHMARK(AgeBatch)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", FastestOf);

int main(int argc, char** argv)
{
    const int rc = RunBenchmarks(argc, argv, {kTakeTurns});
    const auto& peaks = peakMegabytes();
    if (peaks.size() >= 2) {
        const auto last = std::prev(peaks.end());
        const auto before = std::prev(last);
        std::printf("CandidateList: peak memory after %lld rows %.1f MB, after %lld rows %.1f MB\n", before->first,
                    before->second, last->first, last->second);
    }
    for (const auto& [rows, figure] : ageFigures()) {
        const double ratio = figure.second > 0 ? figure.first / figure.second : 0;
        std::printf("AgeBatch: time per row at %lld rows is %.2f x one bare CallOrg round trip (%.3f ms / %.3f ms; "
                    "goal at most 1.3 x): %s\n",
                    rows, ratio, figure.first, figure.second, GoalMet(ratio, 1.3));
    }
    std::fflush(stdout);
    return rc;
}
