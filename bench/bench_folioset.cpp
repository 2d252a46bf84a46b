// The older report library through its exports, against a stand-in over the
// demo seed and rows of the benchmark's own:
// - CreateCoachPlan kind 1 (the annual plan and its Word file) for a coach
//   with 200 and with 400 athletes; goal: 400 in at most 2.2 x the time of 200;
// - StandardTableArray of 10,000 and 20,000 rows (the host's JSON text, GBK
//   texts) against ShowRowsTable called on the window with the same rows,
//   each until the table stands in the document; goals: the export at most 1.1 x the window's own call, and each at
//   20,000 at most 2.2 x its time at 10,000.
#define QV_FOLIOSET_LIBRARY
#include "BenchGoal.h"
#include "BenchDemoSeedText.h"
#include "BenchResultRows.h"
#include "BestTimes.h"
#include "CodePage.h"
#include "FoliosetLibrary.h"
#include "Folioset_Exports.h"
#include "Json.h"
#include "RVEFrame.h"
#include "ReportExportBoundary.h"
#include "Report_Form_VCL.h"
#include "SeededStandIn.h"
#include "VRS_Function.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr double kFoliosetGrowthGoal = 2.2;
constexpr double kFoliosetExportGoal = 1.1;

// Coaches FB200 and FB400 of the demo's sports school with 200 and 400
// athletes in their charge.
std::string foliosetSeed()
{
    std::string sql = BenchDemoSeed();
    sql += R"SQL(
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, OrgSchoolID, Sport) values
  ('DEMO01', 'FB200', '二百教练', '13900000200', 23, 'SCH01', '射击'),
  ('DEMO01', 'FB400', '四百教练', '13900000400', 23, 'SCH01', '射击');
with recursive n(i) as (select 1 union all select i + 1 from n where i < 400),
  c(staff, size) as (values ('FB200', 200), ('FB400', 400))
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fCSLY, AthleteType, fSG, fTZ, fGL, fcxsj)
select 'DEMO01', staff || printf('-%03d', i),
  substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1) || i,
  case when i % 2 = 0 then '男' else '女' end, '示范市体育运动学校', '10米气步枪',
  printf('%d-%02d-15', 2008 + i % 6, i % 12 + 1), 11, printf('%d', 150 + i % 30), printf('%d', 40 + i % 25),
  '13.5', '2021-09-01'
from n, c where i <= size;
insert into tbAthlete_Info_School (OrgID, AthleteID, fromUnit)
select OrgID, fGlid, '示范市实验小学' from tbAthlete_Info where OrgID = 'DEMO01' and fGlid like 'FB_00-%';
insert into Info_Athlete_Staff (ID, OrgID, AthleteID, StaffID, IsMain, IsInDuty, StartDate, EndDate, RelationType)
select 800000 + rowid, OrgID, fGlid, substr(fGlid, 1, 5), 1, 1, '2023-09-01', '', 23
from tbAthlete_Info where OrgID = 'DEMO01' and fGlid like 'FB_00-%';
)SQL";
    return sql;
}

// Rows of the tables in the window's document: what the call wrote.
int foliosetTableRows()
{
    TReportForm* window = FoliosetLibrary::Window();
    int rows = 0;
    if (window)
        for (QTextFrame* frame : window->myRVE->rve->document()->rootFrame()->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(frame))
                rows += table->rows();
    return rows;
}

// The hidden window keeps a written table beside its document until the
// document is read; both sides end with the table in the document, as the
// host's next show or export finds it.
void foliosetPlaced()
{
    if (TReportForm* window = FoliosetLibrary::Window())
        benchmark::DoNotOptimize(window->myRVE->rve->document());
}

void coachYearPlan(benchmark::State& state, const char* staffId)
{
    TRVE_Frame* frame = FoliosetLibrary::Window()->myRVE;
    for (auto _ : state) {
        frame->ExportStatus = 0;
        CreateCoachPlan("DEMO01", staffId, "2024", 1);
        if (frame->ExportStatus != 9) {
            state.SkipWithError("no Word file written");
            return;
        }
    }
}

void rowsThroughExport(benchmark::State& state, int count)
{
    const std::string json = BenchResultRows(count).toJson();
    const AnsiText headers(kBenchResultHeaders), title(QStringLiteral("接口%1").arg(count));
    for (auto _ : state) {
        StandardTableArray(json.c_str(), kBenchResultFields, headers, kBenchResultSpec, "", title, "", "", 0, 0, 30);
        foliosetPlaced();
    }
    state.counters["table_rows"] = foliosetTableRows();
    if (foliosetTableRows() < count)
        state.SkipWithError("not every row written");
}

void rowsOnTheWindow(benchmark::State& state, int count)
{
    const JsonValue rows = BenchResultRows(count);
    const QString title = QStringLiteral("窗口%1").arg(count);
    TReportForm* window = FoliosetLibrary::Window();
    for (auto _ : state) {
        window->ShowRowsTable(&rows, kBenchResultFields, kBenchResultHeaders, kBenchResultSpec, "", title, "", "", 0, 0, 30);
        foliosetPlaced();
    }
    state.counters["table_rows"] = foliosetTableRows();
    if (foliosetTableRows() < count)
        state.SkipWithError("not every row written");
}

// The host's rows text read into rows, as the export does before the
// window's call: the part of the export the window's call has not.
void rowsTextRead(benchmark::State& state, int count)
{
    const std::string json = BenchResultRows(count).toJson();
    std::size_t read = 0;
    for (auto _ : state) {
        const std::optional<JsonValue> rows = ReportExportBoundary::RowsOf(json.c_str());
        read = rows ? rows->size() : 0;
    }
    if (read != static_cast<std::size_t>(count))
        state.SkipWithError("rows not read");
}

void foliosetRatio(const char* what, double above, double below, double goal)
{
    if (above <= 0 || below <= 0) {
        std::printf("%s: a side did not run, no figure\n", what);
        return;
    }
    const double ratio = above / below;
    std::printf("%s = %.2f (goal at most %.1f): %s\n", what, ratio, goal, GoalMet(ratio, goal));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SeededStandIn standIn;
    if (!standIn.Start(foliosetSeed(), "older report library"))
        return 1;
    ReportSetOrgServer("127.0.0.1", standIn.Port());
    ReportSetUserID("DEMO01", "13800000001", "S0001");
    ReportCreateForm();
    TReportForm* window = FoliosetLibrary::Window();
    if (!window) {
        std::printf("older report library: no window\n");
        return 1;
    }
    QTemporaryDir folder;
    window->myRVE->WorkFolder = folder.path();
    window->myRVE->DataClient1->RestClient()->SetRequestTimeout(120000);

    for (const char* staff : {"FB200", "FB400"})
        benchmark::RegisterBenchmark((std::string("BM_CoachYearPlan_") + (staff + 2)).c_str(), coachYearPlan, staff)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(5);
    for (int rows : {10000, 20000}) {
        benchmark::RegisterBenchmark(("BM_StandardTableArray_" + std::to_string(rows)).c_str(), rowsThroughExport,
                                     rows)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5)
            ->Repetitions(5);
        benchmark::RegisterBenchmark(("BM_ShowRowsTable_" + std::to_string(rows)).c_str(), rowsOnTheWindow, rows)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5)
            ->Repetitions(5);
        benchmark::RegisterBenchmark(("BM_RowsTextRead_" + std::to_string(rows)).c_str(), rowsTextRead, rows)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5)
            ->Repetitions(5);
    }
    // Fonts and caches loaded before the figures.
    CreateCoachPlan("DEMO01", "FB200", "2024", 1);
    StandardTableArray(BenchResultRows(300).toJson().c_str(), kBenchResultFields, AnsiText(kBenchResultHeaders),
                       kBenchResultSpec, "", "", "", "", 0, 0, 30);

    benchmark::Initialize(&argc, argv);
    BestTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double plan200 = reporter.Best("BM_CoachYearPlan_200"), plan400 = reporter.Best("BM_CoachYearPlan_400");
    const double export10 = reporter.Best("BM_StandardTableArray_10000"),
                 export20 = reporter.Best("BM_StandardTableArray_20000");
    const double window10 = reporter.Best("BM_ShowRowsTable_10000"), window20 = reporter.Best("BM_ShowRowsTable_20000");
    std::printf("best of 5 repetitions (ms): annual plan with Word file 200 athletes %.1f, 400 athletes %.1f\n", plan200, plan400);
    std::printf("best of 5 repetitions (ms): StandardTableArray 10,000 %.1f, 20,000 %.1f; ShowRowsTable 10,000 %.1f, 20,000 %.1f\n",
                export10, export20, window10, window20);
    std::printf("best of 5 repetitions (ms): reading the rows text alone 10,000 %.1f, 20,000 %.1f\n",
                reporter.Best("BM_RowsTextRead_10000"), reporter.Best("BM_RowsTextRead_20000"));
    foliosetRatio("annual plan at 400 / at 200", plan400, plan200, kFoliosetGrowthGoal);
    foliosetRatio("StandardTableArray at 20,000 / at 10,000", export20, export10, kFoliosetGrowthGoal);
    foliosetRatio("ShowRowsTable at 20,000 / at 10,000", window20, window10, kFoliosetGrowthGoal);
    foliosetRatio("StandardTableArray / ShowRowsTable at 10,000", export10, window10, kFoliosetExportGoal);
    foliosetRatio("StandardTableArray / ShowRowsTable at 20,000", export20, window20, kFoliosetExportGoal);
    std::fflush(stdout);

    benchmark::Shutdown();
    ReportQuitForm();
    standIn.Stop();
    return 0;
}
