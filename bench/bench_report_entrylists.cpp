// The entry lists per delegation (layouts 1 and 4) and the entry form of a
// whole sport (12 event columns) of 1,500 and 3,000 athletes, 60
// delegations, 4 age groups, two events each and bib numbers set, built and
// exported as PDF against the stand-in with the demo's data; their times,
// page counts and requests. Goal: 3,000 athletes in at most 2.2 x the time
// of 1,500. Beside it LibreOffice headless converts the 3,000-athlete list,
// written as ODF from the same document, to PDF; goal: the export in at most
// 0.2 x LibreOffice's time. A missing soffice is said and skipped.
// --keep=<folder> keeps the documents there (entrylists-1-1500.pdf and
// the like, entryform-1500.pdf, entryform-3000.pdf).
#include "BenchGoal.h"
#include "BenchKeepFolder.h"
#include "BenchDemoSeed.h"
#include "LibreOfficePeer.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"
#include "TabulonLibrary.h"
#include "Tabulon_Exports.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace {

constexpr double kEntryListsGrowthGoal = 2.2;
constexpr double kEntryListsToLibreOfficeGoal = 0.2;
constexpr int kEntryListsGame = 4800;

// A game of DEMO04 with sport BA of 1,500 athletes and BB of 3,000: four
// groups of three events each (12 event names), every athlete in two events
// of its group, two officials per delegation and sport.
std::string entryListsBenchRows()
{
    return R"SQL(
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  GameClass, GameUnit) values ('DEMO04', 4800, '示范市第五届运动会', '21', '示范市体育中心', 'G48', '2024', 21, 0, '');
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, NonQuotaTitle, NonQuotaLimited,
  EntryListType, NeedBibID, NeedResult) values
  ('DEMO04', 4800, 'BA', '田径', '田径', '', 0, 1, '1', null),
  ('DEMO04', 4800, 'BB', '田径', '田径', '', 0, 1, '1', null);
with recursive s(sport) as (values ('BA'), ('BB')),
  g(no, name, gender) as (values (1, '甲组', 'M'), (2, '甲组', 'F'), (3, '乙组', 'M'), (4, '乙组', 'F'))
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder,
  AthletesLimited) select 'DEMO04', 4800, sport, 'G' || no, name, gender, no, '40' from s, g;
with recursive s(sport) as (values ('BA'), ('BB')),
  e(no, name) as (values (1, '60米'), (2, '100米'), (3, '200米'), (4, '400米'), (5, '800米'), (6, '1500米'),
    (7, '跳远'), (8, '跳高'), (9, '三级跳远'), (10, '铅球'), (11, '铁饼'), (12, '标枪'))
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo,
  EventClassNo, EntriesLimited, OnlyResultFlag)
  select 'DEMO04', 4800, sport, printf('E%02d', no), 'G' || ((no - 1) / 3 + 1), name, '1', 1, '1', 1, 0 from s, e;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 60)
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder)
  select 'DEMO04', 4800, printf('D%02d', i), printf('示范市第%d中学', i), printf('示范市第%d中学', i), i from n;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500)
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, Birthday, IsNonLocal,
  IsFirstClass, IsNonQuota, IsFetchin, ScoreType, EnrollID, BibID, DelegationID, GroupID, SchoolID, Height, Weight,
  Unit2, AgreementDelegationID, DoubleDelegationID, ShirtNo, ShirtNo1)
  select 'DEMO04', 4800, case when i <= 1500 then 'BA' else 'BB' end, printf('A%05d', i),
    substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1) || i,
    case when i % 2 = 0 then '女' else '男' end, printf('%d', 12 + i % 6), '2010-03-01', '', 0, 0, null, 0,
    printf('R%05d', i), printf('%d', i), printf('D%02d', i % 60 + 1), 'G' || (i % 4 + 1), '', '170', '60', '', '',
    '', '', 0 from n;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500), k(j) as (values (0), (1))
insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, Result)
  select 'DEMO04', 4800, case when i <= 1500 then 'BA' else 'BB' end, printf('E%02d', (i % 4) * 3 + 1 + (i + j) % 3),
    printf('%d', i * 10 + j), printf('D%02d', i % 60 + 1),
    substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1) || i, ''
  from n, k;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500), k(j) as (values (0), (1))
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, SportEnroll, SavedTime, IsGenderX)
  select 'DEMO04', 4800, case when i <= 1500 then 'BA' else 'BB' end, printf('E%02d', (i % 4) * 3 + 1 + (i + j) % 3),
    printf('%d', i * 10 + j), printf('A%05d', i), 'G' || (i % 4 + 1), printf('D%02d', i % 60 + 1), '1', '', '', 0,
    '田径', '2024-05-01 08:00:00', 0 from n, k;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 60), s(sport) as (values ('BA'), ('BB')),
  t(type, name) as (values (1, '领队'), (2, '教练'))
insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender, telephone,
  SavedTime) select 'DEMO04', 4800, sport, printf('B%s%02d%d', sport, i, type), printf('D%02d', i), type,
    '刘' || name || i, '男', printf('1390000%02d%02d', i, type), '2024-05-01 08:00:00' from n, s, t;
)SQL";
}

std::string entryListsExportedPath;
void onEntryListsExportEnd(const char* path)
{
    entryListsExportedPath = path;
}

struct EntryListsRun {
    double ms = -1;
    int pages = 0;
    std::size_t requests = 0;
};

EntryListsRun entryListsTimed(devserver::Server& server, const std::function<void()>& exportIt)
{
    entryListsExportedPath.clear();
    server.clearRequests();
    const auto start = std::chrono::steady_clock::now();
    exportIt();
    EntryListsRun run;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.requests = server.requests().size();
    run.pages = BenchPdfPages(FromAnsi(entryListsExportedPath.c_str()));
    if (run.pages == 0)
        run.ms = -1;
    return run;
}

void keepEntryLists(const QString& keep, const QString& name)
{
    if (keep.isEmpty())
        return;
    const QString kept = QDir(keep).filePath(name + QStringLiteral(".pdf"));
    QFile::remove(kept);
    if (entryListsExportedPath.empty() || !QFile::copy(FromAnsi(entryListsExportedPath.c_str()), kept))
        std::fprintf(stderr, "%s: no PDF kept\n", qPrintable(name));
}

// The best of three runs at each size, the two sizes taking turns, so that
// a slow spell of a shared machine does not fall on one of them only. Each
// size's PDF is kept (when asked) after its own runs.
std::pair<EntryListsRun, EntryListsRun> entryListsBestOfPair(devserver::Server& server,
                                                             const std::function<void()>& exportSmall,
                                                             const std::function<void()>& exportLarge,
                                                             const std::function<void()>& keepSmall,
                                                             const std::function<void()>& keepLarge)
{
    EntryListsRun best[2];
    for (int i = 0; i < 3; ++i) {
        for (int size = 0; size < 2; ++size) {
            const EntryListsRun run = entryListsTimed(server, size == 0 ? exportSmall : exportLarge);
            if (run.ms >= 0 && (best[size].ms < 0 || run.ms < best[size].ms))
                best[size] = run;
            (size == 0 ? keepSmall : keepLarge)();
        }
    }
    return {best[0], best[1]};
}

// The delegation lists as the exporting exports run a builder: hidden
// window, one build, the PDF route.
void exportDelegationLists(const QString& sport)
{
    TabulonLibrary::RunExportJob(
        true,
        [&](TReportForm& window) {
            window.RunReportBuilder(
                [&] { window.BuildDelegationEntryLists("DEMO04", kEntryListsGame, sport, 0, false, true); });
        },
        [](TReportForm& window) { window.ExportPdf(); });
}

void exportEntryForm(const char* sport)
{
    GameSheet_NoGroup("DEMO04", kEntryListsGame, sport);
}

void printGrowth(const char* what, const EntryListsRun& a, const EntryListsRun& b)
{
    std::printf("%s, 1,500 athletes: %9.1f ms, %d pages, %zu requests\n", what, a.ms, a.pages, a.requests);
    std::printf("%s, 3,000 athletes: %9.1f ms, %d pages, %zu requests\n", what, b.ms, b.pages, b.requests);
    if (a.ms > 0 && b.ms > 0)
        std::printf("%s: time at 3,000 / time at 1,500 = %.2f (goal at most %.1f): %s\n", what, b.ms / a.ms,
                    kEntryListsGrowthGoal, GoalMet(b.ms / a.ms, kEntryListsGrowthGoal));
    else
        std::printf("%s was not exported: no growth figure\n", what);
    std::fflush(stdout);
}

// LibreOffice's time for the document the 3,000-athlete list left in the
// window, written as ODF.
void printLibreOfficeFigure(const QTemporaryDir& folder, const EntryListsRun& exported)
{
    TReportForm* window = TabulonLibrary::Window();
    const LibreOfficeFigure peer = BenchLibreOfficeTime(folder.path(), QStringLiteral("entrylists3000"),
                                                        window ? window->myRVE->rve->document() : nullptr);
    if (peer.ms > 0 && exported.ms > 0) {
        std::printf("LibreOffice, the 3,000-athlete list as ODF: %9.1f ms, %d pages\n", peer.ms, peer.pages);
        std::printf("export / LibreOffice at 3,000 athletes = %.2f (goal at most %.1f): %s\n", exported.ms / peer.ms,
                    kEntryListsToLibreOfficeGoal, GoalMet(exported.ms / peer.ms, kEntryListsToLibreOfficeGoal));
    } else {
        std::printf("%s: no LibreOffice figure\n", peer.ms > 0 ? "the list was not exported" : peer.Missing);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString keep;
    if (!BenchKeepFolder(argc, argv, keep))
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    BenchDemoStandIn standIn;
    if (!standIn.Start(folder.path(), entryListsBenchRows()))
        return 1;
    devserver::Server* server = &standIn.server();
    const auto runSql = [&](const std::string& sql) { standIn.Run(sql); };
    ReportSetUserID(AnsiText(QStringLiteral("DEMO04")), AnsiText(QStringLiteral("U0004")),
                    AnsiText(QStringLiteral("EL22")), AnsiText(QStringLiteral("F0004")));
    ReportSetAfterExportEnd(&onEntryListsExportEnd);

    exportDelegationLists("BA");  // fonts and caches loaded before the figures
    EntryListsRun last;
    for (int layout : {1, 4}) {
        runSql("update Info_Game_Sports set EntryListType = " + std::to_string(layout)
               + " where OrgID = 'DEMO04' and GameID = 4800;");
        const auto [a, b] = entryListsBestOfPair(
            *server, [] { exportDelegationLists("BA"); }, [] { exportDelegationLists("BB"); },
            [&] { keepEntryLists(keep, QStringLiteral("entrylists-%1-1500").arg(layout)); },
            [&] { keepEntryLists(keep, QStringLiteral("entrylists-%1-3000").arg(layout)); });
        printGrowth(layout == 1 ? "entry lists per delegation, layout 1" : "entry lists per delegation, layout 4", a,
                    b);
        if (layout == 1) {
            last = b;
            exportDelegationLists("BB");  // the document LibreOffice converts
            printLibreOfficeFigure(folder, last);
        }
    }
    const auto [formA, formB] = entryListsBestOfPair(
        *server, [] { exportEntryForm("BA"); }, [] { exportEntryForm("BB"); },
        [&] { keepEntryLists(keep, QStringLiteral("entryform-1500")); },
        [&] { keepEntryLists(keep, QStringLiteral("entryform-3000")); });
    printGrowth("entry form of the sport, 12 event columns", formA, formB);

    ReportSetAfterExportEnd(nullptr);
    ReportCloseForm();
    standIn.Stop();
    return 0;
}
