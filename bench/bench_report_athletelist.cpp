// The standard athlete list (default layout, grouped by unit and sport) and
// the incomplete-documents list of code 104 (one section per unit) of 5,000
// and 10,000 athletes in 100 units, built and exported to PDF through the
// library's exports against the stand-in with the demo's data: times, page
// counts and the peak resident memory. Goal: 10,000 athletes in at most
// 2.2 x the time of 5,000. Beside it LibreOffice headless converts the
// 10,000-athlete standard list, written as ODF from the same document;
// goal: at most 0.2 x LibreOffice's time. A missing soffice is said and
// skipped.
#include "BenchGoal.h"
#include "BenchDemoSeed.h"
#include "LibreOfficePeer.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"
#include "TabulonLibrary.h"
#include "Tabulon_Exports.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr double kAthleteListGrowthGoal = 2.2;
constexpr double kAthleteListToLibreOfficeGoal = 0.2;

// Organisations "AL5" with 5,000 athletes and "AL10" with 10,000, each in
// 100 units and 8 sports, declared for 2024; every athlete lacks a photo, so
// every one is on the incomplete list.
std::string athleteListBenchRows()
{
    return R"SQL(
insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('AL5', '五千人体育局', ''), ('AL10', '一万人体育局', '');
insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'AL5'), ('2024', 1, 'AL10');
with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000),
  o(org, size) as (values ('AL5', 5000), ('AL10', 10000))
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, AthleteType, Status, fType, fzch, fzcsj,
  fCSLY, Have_Photo, Have_FingerPrint, Have_IDCard, Have_Agreement1, Have_SchollCard)
  select org, printf('%s-%05d', org, i),
    substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1) || i,
    case when i % 2 = 0 then '女' else '男' end, printf('示范市第%d体校', i % 100 + 1),
    substr('田径游泳篮球足球排球射击体操举重', (i % 8) * 2 + 1, 2), printf('1101012010%02d15%04d', i % 12 + 1, i % 10000),
    11, 2, 0, printf('Z%s%05d', org, i), '2024-03-01', '2010', 0, 1, 1, 1, 1
  from n, o where i <= size;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000),
  o(org, size) as (values ('AL5', 5000), ('AL10', 10000))
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK)
  select org, printf('%s-%05d', org, i), '2024', 0, 1, 1, 0 from n, o where i <= size;
)SQL";
}

QString athleteListExported;
void onAthleteListExportEnd(const char* path)
{
    athleteListExported = FromAnsi(path);
}

struct AthleteListRun {
    double ms = -1;  // -1: nothing was exported
    int pages = 0;
};

AthleteListRun athleteListTimed(const std::function<void()>& exportCall)
{
    athleteListExported.clear();
    const auto start = std::chrono::steady_clock::now();
    exportCall();
    AthleteListRun run;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.pages = BenchPdfPages(athleteListExported);
    if (run.pages == 0)
        run.ms = -1;
    return run;
}

AthleteListRun athleteListBestOf(const std::function<void()>& exportCall)
{
    AthleteListRun best;
    for (int i = 0; i < 3; ++i) {
        const AthleteListRun run = athleteListTimed(exportCall);
        if (run.ms >= 0 && (best.ms < 0 || run.ms < best.ms))
            best = run;
    }
    return best;
}

long athleteListPeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::function<void()> standardList(const char* org)
{
    return [org] { Standard_AthleteList(org, "", "", "", "2024", AnsiText(QStringLiteral("运动员名单")), 0, 0); };
}

std::function<void()> incompleteList(const char* org)
{
    return [org] {
        ReportSetUserID(org, "U1", "S1", "F1");
        Standard_PDF_Athlete_Total(104, org, "2024", "", "", "");
    };
}

// The two sizes of one list, the peak memory after each, and the growth.
AthleteListRun athleteListFigures(const char* what, const std::function<void()>& five,
                                  const std::function<void()>& ten)
{
    const AthleteListRun a = athleteListBestOf(five);
    const long peakA = athleteListPeakMb();
    const AthleteListRun b = athleteListBestOf(ten);
    const long peakB = athleteListPeakMb();
    std::printf("%s,  5,000 athletes: %9.1f ms, %4d pages, peak %ld MB\n", what, a.ms, a.pages, peakA);
    std::printf("%s, 10,000 athletes: %9.1f ms, %4d pages, peak %ld MB\n", what, b.ms, b.pages, peakB);
    if (a.ms > 0 && b.ms > 0)
        std::printf("%s: time at 10,000 / time at 5,000 = %.2f (goal at most %.1f): %s\n", what, b.ms / a.ms,
                    kAthleteListGrowthGoal, GoalMet(b.ms / a.ms, kAthleteListGrowthGoal));
    else
        std::printf("%s was not exported: no growth figure\n", what);
    std::fflush(stdout);
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    BenchDemoStandIn standIn;
    if (!standIn.Start(folder.path(), athleteListBenchRows()))
        return 1;
    ReportSetUserID("AL5", "U1", "S1", "F1");
    ReportSetAfterExportEnd(&onAthleteListExportEnd);

    athleteListTimed(standardList("AL5"));  // fonts and caches loaded before the figures
    const AthleteListRun standard =
        athleteListFigures("standard list", standardList("AL5"), standardList("AL10"));
    athleteListFigures("incomplete list (104)", incompleteList("AL5"), incompleteList("AL10"));

    athleteListTimed(standardList("AL10"));  // the document LibreOffice converts
    TReportForm* window = TabulonLibrary::Window();
    const LibreOfficeFigure peer = BenchLibreOfficeTime(folder.path(), QStringLiteral("athletelist10000"),
                                                        window ? window->myRVE->rve->document() : nullptr);
    if (peer.ms > 0 && standard.ms > 0) {
        std::printf("LibreOffice, the 10,000-athlete standard list as ODF: %9.1f ms, %d pages\n", peer.ms,
                    peer.pages);
        std::printf("standard list / LibreOffice at 10,000 athletes = %.2f (goal at most %.1f): %s\n",
                    standard.ms / peer.ms, kAthleteListToLibreOfficeGoal,
                    GoalMet(standard.ms / peer.ms, kAthleteListToLibreOfficeGoal));
    } else {
        std::printf("%s: no LibreOffice figure\n", peer.ms > 0 ? "the list was not exported" : peer.Missing);
    }

    ReportSetAfterExportEnd(nullptr);
    ReportCloseForm();
    standIn.Stop();
    return 0;
}
