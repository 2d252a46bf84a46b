// The order book of one sport (the GameList export's build and its PDF) of
// 1,500 and 3,000 athletes: 60 delegations of competing units, 4 age
// groups, 30 events, two events an athlete, built for an organisation
// manager so that the contact list closes it, against the stand-in with the
// demo's data; the build and export times, page counts, SQL texts and head
// count requests. Goal: 3,000 athletes in at most 2.2 x the time of 1,500.
// Beside it LibreOffice headless converts the 3,000-athlete book, written as
// ODF from the same document, to PDF; goal: build and export in at most
// 0.2 x LibreOffice's time. A missing soffice is said and skipped.
// --keep=<folder> keeps the books there (orderbook-1500.pdf,
// orderbook-3000.pdf).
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
#include <string>

namespace {

constexpr double kOrderBookGrowthGoal = 2.2;
constexpr double kOrderBookToLibreOfficeGoal = 0.2;
// The SQL below spells the same number out as a literal, so the two have to be changed together.
constexpr int kOrderBookGame = 4810;

// Game 4810 of DEMO04: sport CA of 1,500 athletes and CB of 3,000, four
// groups sharing 30 events, every delegation entered for a competing unit
// whose administrator has an account of its own.
std::string orderBookBenchRows()
{
    // Rows are generated by recursive counters. An event belongs to group (no - 1) % 4 + 1, and an
    // athlete's two events are picked as group + 4 * ((i + j) % 7), so they always fall in the
    // athlete's own group and always differ. Athlete 5 is in group 2 and gets 2 + 4 * 5 = E22 and
    // 2 + 4 * 6 = E26. The highest pick is 4 + 24 = 28, so E29 and E30 have no entries. Entry ids
    // are i * 10 + j, here 50 and 51, and must be computed alike in both entry tables.
    return R"SQL(
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  GameClass, GameUnit) values ('DEMO04', 4810, '示范市第六届运动会', '21', '示范市体育中心', 'G4810', '2024', 21, 0, '');
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, NonQuotaTitle, NonQuotaLimited,
  EntryListType, NeedBibID, NeedResult) values
  ('DEMO04', 4810, 'CA', '田径', '田径', '', 0, 1, '1', null),
  ('DEMO04', 4810, 'CB', '田径', '田径', '', 0, 1, '1', null);
with recursive s(sport) as (values ('CA'), ('CB')),
  g(no, name, gender) as (values (1, '甲组', 'M'), (2, '甲组', 'F'), (3, '乙组', 'M'), (4, '乙组', 'F'))
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder,
  AthletesLimited) select 'DEMO04', 4810, sport, 'G' || no, name, gender, no, '40' from s, g;
with recursive s(sport) as (values ('CA'), ('CB')),
  e(no) as (select 1 union all select no + 1 from e where no < 30)
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo,
  EventClassNo, EntriesLimited, OnlyResultFlag)
  select 'DEMO04', 4810, sport, printf('E%02d', no), 'G' || ((no - 1) % 4 + 1), printf('项目%02d', no), '1', 1, '1', 1,
    0 from s, e;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 60)
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder)
  select 'DEMO04', 4810, printf('D%02d', i), printf('示范市第%d俱乐部', i), printf('示范市第%d俱乐部', i), i from n;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 60)
insert into Info_Unit (OrgID, fUnitID, fUnitName, fUnitShortName, Type, AdminMobile)
  select 'DEMO04', 4810 + i, printf('示范市第%d俱乐部', i), printf('第%d俱乐部', i), 4, printf('1370000%04d', i) from n;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 60)
insert into Info_Staff (OrgID, StaffID, Name, StaffType, OrgUserID)
  select 'DEMO04', printf('OB24%02d', i), '联络员' || i, 24, printf('1370000%04d', i) from n;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500)
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, Birthday, IsNonLocal,
  IsFirstClass, IsNonQuota, IsFetchin, ScoreType, EnrollID, BibID, DelegationID, GroupID, SchoolID, Height, Weight,
  Unit2, AgreementDelegationID, DoubleDelegationID, ShirtNo, ShirtNo1)
  select 'DEMO04', 4810, case when i <= 1500 then 'CA' else 'CB' end, printf('A%05d', i),
    substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1) || i,
    case when i % 2 = 0 then '女' else '男' end, printf('%d', 12 + i % 6), '2010-03-01', '', 0, 0, null, 0,
    printf('R%05d', i), printf('%d', i), printf('D%02d', i % 60 + 1), 'G' || (i % 4 + 1), '', '170', '60', '', '',
    '', '', 0 from n;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500), k(j) as (values (0), (1))
insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, Result)
  select 'DEMO04', 4810, case when i <= 1500 then 'CA' else 'CB' end, printf('E%02d', (i % 4) + 1 + 4 * ((i + j) % 7)),
    printf('%d', i * 10 + j), printf('D%02d', i % 60 + 1),
    substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1) || i, ''
  from n, k;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500), k(j) as (values (0), (1))
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, SportEnroll, SavedTime, IsGenderX)
  select 'DEMO04', 4810, case when i <= 1500 then 'CA' else 'CB' end, printf('E%02d', (i % 4) + 1 + 4 * ((i + j) % 7)),
    printf('%d', i * 10 + j), printf('A%05d', i), 'G' || (i % 4 + 1), printf('D%02d', i % 60 + 1), '1', '', '', 0,
    '田径', '2024-05-01 08:00:00', 0 from n, k;
with recursive n(i) as (select 1 union all select i + 1 from n where i < 60), s(sport) as (values ('CA'), ('CB')),
  t(type, name) as (values (1, '领队'), (2, '教练'))
insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender, telephone,
  SavedTime) select 'DEMO04', 4810, sport, printf('C%s%02d%d', sport, i, type), printf('D%02d', i), type,
    '刘' || name || i, '男', printf('1390000%02d%02d', i, type), '2024-05-01 08:00:00' from n, s, t;
)SQL";
}

// Set by the callback, cleared at the start of each run, and read by orderBookTimed and
// keepOrderBook.
std::string orderBookExportedPath;
void onOrderBookExportEnd(const char* path)
{
    orderBookExportedPath = path;
}

// One run's figures. Both times are -1 until measured and are set back to -1 together when no
// readable PDF came out.
struct OrderBookRun {
    double buildMs = -1;
    double exportMs = -1;
    int pages = 0;
    std::size_t sqlTexts = 0;
    std::size_t headCountRequests = 0;
    // A failed run adds up to -2, which would beat any real time, so buildMs is tested before
    // totals are compared.
    double totalMs() const { return buildMs + exportMs; }
};

// The GameList export's job, its build and its PDF timed apart.
OrderBookRun orderBookTimed(devserver::Server& server, const QString& sport)
{
    // A run that reports no path then ends with no pages instead of the previous book's.
    orderBookExportedPath.clear();
    server.clearRequests();
    OrderBookRun run;
    using Clock = std::chrono::steady_clock;
    // Both callbacks write into run by reference and the results are read straight after the call,
    // so the job must have finished when RunExportJob returns.
    TabulonLibrary::RunExportJob(
        false,
        [&](TReportForm& window) {
            const auto start = Clock::now();
            // The build runs inside RunReportBuilder, so whatever that wrapper does is part of the
            // build time.
            window.RunReportBuilder(
                [&] { window.BuildOrderBook(QStringLiteral("DEMO04"), kOrderBookGame, sport, 0); });
            run.buildMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        },
        [&](TReportForm& window) {
            // A second clock, so time the job spends between the two callbacks counts in neither
            // figure.
            const auto start = Clock::now();
            window.ExportPdf();
            run.exportMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        });
    run.sqlTexts = server.requests("APP_Open_Sql").size();
    // The same interface function serves other titles too, so only requests titled
    // entrytotal_delegation are counted.
    for (const devserver::RecordedRequest& r : server.requests("Interface_Entry_Function"))
        if (r.value("functitle") == "entrytotal_delegation")
            ++run.headCountRequests;
    run.pages = BenchPdfPages(FromAnsi(orderBookExportedPath.c_str()));
    // Both times are voided together, so a test of buildMs alone is enough to recognise a failed
    // run.
    if (run.pages == 0)
        run.buildMs = run.exportMs = -1;
    return run;
}

// Copies the PDF of the latest run, which need not be the fastest one. It has to be called before
// the next sport is exported, as that replaces the path.
void keepOrderBook(const QString& keep, const char* name)
{
    if (keep.isEmpty())
        return;
    const QString kept = QDir(keep).filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
    // QFile::copy refuses to overwrite, so a book kept by an earlier run of the program is removed
    // first.
    QFile::remove(kept);
    // Goes to stderr, which keeps the figures on stdout unmixed; the benchmark carries on without
    // the copy.
    if (orderBookExportedPath.empty() || !QFile::copy(FromAnsi(orderBookExportedPath.c_str()), kept))
        std::fprintf(stderr, "%s: no PDF kept\n", name);
}

// Chooses by build and PDF together: 300 + 200 ms beats 250 + 300 ms although its build is slower.
// If all three runs fail, the default comes back with -1 for both times.
OrderBookRun orderBookBestOf(devserver::Server& server, const QString& sport)
{
    OrderBookRun best;
    for (int i = 0; i < 3; ++i) {
        const OrderBookRun run = orderBookTimed(server, sport);
        if (run.buildMs >= 0 && (best.buildMs < 0 || run.totalMs() < best.totalMs()))
            best = run;
    }
    return best;
}

// A book that was never exported is still printed, as -1.0 ms twice with 0 pages and zero counts.
void printOrderBookRun(const char* what, const OrderBookRun& run)
{
    std::printf("order book, %s athletes: build %9.1f ms, PDF %9.1f ms, %d pages, %zu SQL texts, %zu head count "
                "requests\n",
                what, run.buildMs, run.exportMs, run.pages, run.sqlTexts, run.headCountRequests);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt chooses its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString keep;
    // Fills keep from the command line; a false result ends the program before any server is
    // started.
    if (!BenchKeepFolder(argc, argv, keep))
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    BenchDemoStandIn standIn;
    // The bench rows are handed over as extra SQL beside the demo's data; they contain inserts
    // only and rely on the demo's tables.
    if (!standIn.Start(folder.path(), orderBookBenchRows()))
        return 1;
    ReportSetUserID(AnsiText(QStringLiteral("DEMO04")), AnsiText(QStringLiteral("U0004")),
                    AnsiText(QStringLiteral("EL22")), AnsiText(QStringLiteral("F0004")));
    // Registered before the first run, since without a reported path each run would count as
    // failed.
    ReportSetAfterExportEnd(&onOrderBookExportEnd);

    orderBookTimed(standIn.server(), QStringLiteral("CA"));  // fonts and caches loaded before the figures
    const OrderBookRun a = orderBookBestOf(standIn.server(), QStringLiteral("CA"));
    // Called here, between the two sports, because the path still names the 1,500-athlete book.
    keepOrderBook(keep, "orderbook-1500");
    const OrderBookRun b = orderBookBestOf(standIn.server(), QStringLiteral("CB"));
    keepOrderBook(keep, "orderbook-3000");
    printOrderBookRun("1,500", a);
    printOrderBookRun("3,000", b);
    // With failed runs the totals would be -2 / -2 = 1.00 and seem to meet the goal, so both are
    // tested first.
    if (a.buildMs > 0 && b.buildMs > 0)
        std::printf("order book: time at 3,000 / time at 1,500 = %.2f (goal at most %.1f): %s\n",
                    b.totalMs() / a.totalMs(), kOrderBookGrowthGoal, GoalMet(b.totalMs() / a.totalMs(), kOrderBookGrowthGoal));
    else
        std::printf("the order book was not exported: no growth figure\n");
    std::fflush(stdout);

    // Its figures are dropped; what matters is that the library's window now holds the
    // 3,000-athlete book.
    orderBookTimed(standIn.server(), QStringLiteral("CB"));  // the document LibreOffice converts
    // Can be null when no window is there, in which case a null document is passed on in the next
    // call.
    TReportForm* window = TabulonLibrary::Window();
    const LibreOfficeFigure peer = BenchLibreOfficeTime(folder.path(), QStringLiteral("orderbook3000"),
                                                        window ? window->myRVE->rve->document() : nullptr);
    // Both sides are needed for the ratio. For example, 1,000 ms against LibreOffice's 8,000 ms
    // gives 0.125, printed as 0.12 or 0.13, within the goal of 0.2.
    if (peer.ms > 0 && b.buildMs > 0) {
        std::printf("LibreOffice, the 3,000-athlete book as ODF: %9.1f ms, %d pages\n", peer.ms, peer.pages);
        std::printf("order book / LibreOffice at 3,000 athletes = %.2f (goal at most %.1f): %s\n", b.totalMs() / peer.ms,
                    kOrderBookToLibreOfficeGoal, GoalMet(b.totalMs() / peer.ms, kOrderBookToLibreOfficeGoal));
    } else {
        // Names the side that is lacking: with a LibreOffice time it can only be the book,
        // otherwise the reason comes from peer.Missing.
        std::printf("%s: no LibreOffice figure\n", peer.ms > 0 ? "the book was not exported" : peer.Missing);
    }

    ReportSetAfterExportEnd(nullptr);
    ReportCloseForm();
    standIn.Stop();
    return 0;
}
