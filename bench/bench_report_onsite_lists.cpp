// The athlete list of one sport (17 columns, 60 delegations) of 1,500 and
// 3,000 athletes, built and exported as PDF through the exporting export
// against a stand-in of its own, with a database seeded here. Goal: 3,000 athletes at most
// 2.2 x the time of 1,500.
#include "BenchGoal.h"
#include "CodePage.h"
#include "SeededStandIn.h"
#include "Tabulon_Exports.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

QString athleteListExported;

void athleteListExportEnd(const char* path)
{
    athleteListExported = FromAnsi(path);
}

// Two sports of one game: "A" with 1,500 athletes and "B" with 3,000, over
// 60 delegations and two groups; a bib-number sport whose game asks for
// county scores: the 17-column set.
QByteArray athleteListSeed()
{
    // Recursive counters generate the rows. Athletes 1 to 1500 go to sport A and 1501 to 4500 to
    // B, spread evenly: each of the 60 delegations has 25 in A and 50 in B. Athlete 1501, for
    // example, is A01501 in sport B, delegation D02, named 李明1501. The A%05d ids must match
    // between tbAthlete_Info and Entry_Game_AthleteInfo, and even numbers are male in G1, odd ones
    // female in G2, to agree with the groups' genders.
    return R"SQL(
create table Info_Staff (OrgID text, StaffID text, Name text, StaffType integer, OrgUserPower text, Unit text,
  UnitDeclare text, OrgSchoolID text);
insert into Info_Staff values ('BENCH', 'B01', '管理员', 22, '', '', '', '');
create table School_Info_School (SchoolID text, SchoolName text, OrgID text);
create table Info_Games (OrgID text, GameID integer, GameName text, GameType text, GameClass integer, GameUnit text,
  EnrollYear text, EntrySourceType integer, FeeFlag integer, NeedCountyScore integer, NeedSchoolGrade integer);
insert into Info_Games values ('BENCH', 1, '示范市中小学生运动会', '21', 0, '', '2024', 21, 0, 1, null);
create table Info_Game_Sports (OrgID text, GameID integer, SportID text, SportName text, SportEnroll text,
  NonQuotaLimited integer, NonQuotaTitle text, DisableFeeFlag integer, NeedResult integer, EntryListType integer,
  NeedBibID text);
insert into Info_Game_Sports values ('BENCH', 1, 'A', '田径', '田径', 1, '外市名额', 0, 0, 0, '1'),
  ('BENCH', 1, 'B', '游泳', '游泳', 1, '外市名额', 0, 0, 0, '1');
create table Info_Game_Delegations (OrgID text, GameID integer, DelegationID text, DelegationName text,
  DelegationEnroll text, ShowOrder integer);
with recursive n(i) as (select 1 union all select i + 1 from n where i < 60)
insert into Info_Game_Delegations select 'BENCH', 1, printf('D%02d', i), printf('示范市第%d中学', i),
  printf('示范市第%d中学', i), i from n;
create table Info_Game_Sport_Groups (OrgID text, GameID integer, SportID text, GroupID text, GroupName text,
  Gender text);
insert into Info_Game_Sport_Groups values ('BENCH', 1, 'A', 'G1', '甲组', 'M'), ('BENCH', 1, 'A', 'G2', '甲组', 'F'),
  ('BENCH', 1, 'B', 'G1', '甲组', 'M'), ('BENCH', 1, 'B', 'G2', '甲组', 'F');
create table tbAthlete_Info (OrgID text, fGlid text, IDCardNo text, fSFZ text, fJZXM text, fJZSJ text, fJZDH text,
  ScoreType integer, fzjzch text, fdwfz text);
with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500)
insert into tbAthlete_Info select 'BENCH', printf('A%05d', i), printf('11010120%02d0101%04d', i % 10, i), '',
  '家长' || i, printf('139%08d', i), '', i % 8, printf('GJ%05d', i), '2024-03-01' from n;
create table Entry_Game_AthleteInfo (OrgID text, GameID integer, SportID text, AthleteID text, Name text, Gender text,
  Bone text, IsNonLocal text, IsFirstClass integer, EnrollID text, BibID text, DelegationID text, GroupID text,
  School text, SchoolID text, SchoolGrade text, Height text, Weight text, FeeRequired real, FeePaid real, Unit2 text,
  IsNonQuota integer, IsFetchin integer, AgreementDelegationID text, AgreementRatio integer, DoubleDelegationID text,
  ShirtNo text, Position text, LeftRight text, HandleType text, HitNo text, IsGoalKeeper integer);
with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500)
insert into Entry_Game_AthleteInfo select 'BENCH', 1, case when i <= 1500 then 'A' else 'B' end, printf('A%05d', i),
  substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1) || i,
  case when i % 2 = 0 then '男' else '女' end, printf('%d', 10 + i % 8), printf('%d', i % 9 = 0),
  i % 4, printf('R%05d', i), printf('%04d', i), printf('D%02d', i % 60 + 1), case when i % 2 = 0 then 'G1' else 'G2' end,
  '示范市第一中学', '', '初' || (i % 3 + 1), '170', '60', 0, 0, '第' || (i % 12) || '区', i % 8, i % 5 = 0,
  case when i % 17 = 0 then 'D01' else '' end, 30, case when i % 23 = 0 then 'D02' else '' end,
  printf('%d', i % 30), '', '', '', '', 0 from n;
)SQL";
}

// Both fields start at -1, so an entry of best that no run has filled can be told from a measured
// one.
struct AthleteListRun {
    double ms = -1;
    int pages = -1;
};

AthleteListRun athleteListExport(const char* sport)
{
    // Keeps the path of an earlier export from being counted for this one.
    athleteListExported.clear();
    QElapsedTimer clock;
    clock.start();
    Standard_PDF_Game(12, "BENCH", 1, sport, 0);
    AthleteListRun run;
    // Nanoseconds to milliseconds, with the fraction kept: 1,500,000 ns is 1.5 ms. Taken before
    // the pages are counted, so that work stays out of the time.
    run.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    run.pages = athleteListExported.isEmpty() ? -1 : PdfPageCount(athleteListExported);
    return run;
}

}  // namespace

void PrintAthleteListFigures()
{
    // Owns the database and server for this function; when it does not start, no figures are
    // printed and no library setting has been touched.
    SeededStandIn standIn;
    if (!standIn.Start(athleteListSeed().toStdString(), "athlete list"))
        return;

    // Port() is asked only after a successful Start.
    ReportSetOrgServer("127.0.0.1", standIn.Port());
    // BENCH and B01 name the organisation and the one staff row in the seed, so they must change
    // together with it.
    ReportSetUserID("BENCH", "U1", "B01", "F1");
    ReportSetAfterExportEnd(athleteListExportEnd);
    athleteListExport("A");  // fonts and caches loaded before the figures

    AthleteListRun best[2];
    const char* sports[2] = {"A", "B"};
    // The two sports take turns within each round, so a slow spell of the machine tends to hit
    // both sizes instead of one.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 2; ++i) {
            const AthleteListRun run = athleteListExport(sports[i]);
            if (run.ms >= 0 && (best[i].ms < 0 || run.ms < best[i].ms))
                best[i] = run;
        }
    for (int i = 0; i < 2; ++i)
        std::printf("athlete list of %d athletes: %9.1f ms (best of 3), %d pages\n", i == 0 ? 1500 : 3000, best[i].ms,
                    best[i].pages);
    // 0 stands for "no ratio" and avoids dividing by a time that is not positive. With 800 ms and
    // 1,600 ms the ratio is 2.00.
    const double ratio = best[0].ms > 0 ? best[1].ms / best[0].ms : 0;
    // A ratio of 0 would pass an "at most" goal, so it is reported as not met without asking
    // GoalMet.
    std::printf("athlete list at 3,000 / at 1,500 = %.2f (goal at most 2.2): %s\n", ratio,
                ratio > 0 ? GoalMet(ratio, 2.2) : "NOT met");
    std::fflush(stdout);
    ReportSetAfterExportEnd(nullptr);
    ReportCloseForm();
    standIn.Stop();
}
