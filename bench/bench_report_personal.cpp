// The user operation log of code 402 (the personal archive, kind 3) of
// 10,000 and of 20,000 log rows of one user, built and exported to PDF as
// the PDF export runs it; and one drill-down click of the operation
// statistics listing 5,000 and 10,000 operations. Against a stand-in of its
// own on a database seeded here. Goal per pair: the larger in at most
// 2.2 x the time of the smaller.
#include "BenchGoal.h"
#include "CodePage.h"
#include "SeededStandIn.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"
#include "VRS_Function.h"
#include "Tabulon_Exports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>
#include <string>

namespace {

constexpr double kPersonalGrowthGoal = 2.2;

QString personalExported;

void personalExportEnd(const char* path)
{
    personalExported = FromAnsi(path);
}

// "P10" and "P20": one user with 10,000 and 20,000 logged operations;
// "D5" and "D10": 5,000 and 10,000 changes of one field by one function in
// one unit, the operations one count of the statistics stands for.
std::string personalSeed()
{
    return R"SQL(
create table Info_Org (OrgID text, OrgName text, OrgSystemName text, NonLocal_Title text);
insert into Info_Org values ('P10', '万条体育局', '', ''), ('P20', '两万条体育局', '', ''),
  ('D5', '五千条体育局', '', ''), ('D10', '一万条体育局', '', '');
create table Info_Staff (OrgID text, StaffID text, Name text, Unit text, Sport text, StaffType integer,
  OrgSchoolID text, FunctionPass text);
insert into Info_Staff values ('P10', 'U1', '操作员', '示范市第一中学', '', 22, '', 'F'),
  ('P20', 'U1', '操作员', '示范市第一中学', '', 22, '', 'F');
create table School_Info_School (SchoolID text, SchoolName text, OrgID text);
create table Info_Function_Type (TypeID integer primary key, TypeName text);
create table Info_Function (FuncID integer primary key, FuncTypeID integer, FuncName text);
insert into Info_Function_Type values (1, '注册管理');
insert into Info_Function values (11, 1, '运动员注册'), (12, 1, '运动员资料修改');
create table tbAthlete_ProcessLog (ID integer primary key autoincrement, OrgID text not null, UserID text,
  UserName text, StaffID text, fGLID text, ModifyTime text, FuncID integer, FieldName text, OldValue text,
  NewValue text, EnrollYear text, IsSchool integer default 0, LocalIP text, Remark text default '');
create table tbAthlete_ProcessLog_info (ID integer primary key, Name text, Unit text, Sport text, UserUnit text,
  UserType text);
with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000),
  o(org, size) as (values ('P10', 10000), ('P20', 20000), ('D5', 5000), ('D10', 10000))
insert into tbAthlete_ProcessLog (OrgID, UserID, UserName, StaffID, fGLID, ModifyTime, FuncID, FieldName, OldValue,
  NewValue, EnrollYear, IsSchool, LocalIP, Remark)
select org, '13800000001', '操作员', 'U1', printf('A%05d', i),
  printf('2024-%02d-%02d %02d:%02d:00', i % 12 + 1, i % 28 + 1, i % 24, i % 60),
  case when org like 'D%' then 12 else 11 + i % 2 end, case when org like 'D%' then '联系电话' else '字段' || (i % 9) end,
  printf('139%08d', i), printf('138%08d', i), '2024', 0, '192.168.1.10', ''
  from n, o where i <= size;
insert into tbAthlete_ProcessLog_info select ID, '运动员' || ID, '示范市第一中学', '田径', '示范市第一中学', '11'
  from tbAthlete_ProcessLog;
)SQL";
}

struct PersonalRun {
    double ms = -1;
    int count = -1;  // pages of the PDF, or rows listed by the click
};

// The user's log of one organisation through the PDF export.
PersonalRun personalArchive(const QString& org)
{
    personalExported.clear();
    ReportSetUserID(AnsiText(org), "U1", "U1", "F1");
    QElapsedTimer clock;
    clock.start();
    Standard_PDF_Athlete_Coach(402, AnsiText(org), "U1");
    PersonalRun run;
    run.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    run.count = personalExported.isEmpty() ? -1 : PdfPageCount(personalExported);
    return run;
}

int personalDetailsRows(TReportForm& window)
{
    for (QTextFrame* frame : window.myRVE->rveDetails->document()->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table->rows() - 1;
    return 0;
}

// One click on the first count of the statistics (the period's total).
PersonalRun personalClick(TReportForm& window, const QString& org)
{
    window.SetUserIdentity(org, QStringLiteral("U1"), QStringLiteral("U1"), QStringLiteral("F1"));
    window.BuildOperationStatistics(org, QString(), QStringLiteral("2024"), QString());
    QElapsedTimer clock;
    clock.start();
    window.myRVE->rveJump(0);
    PersonalRun run;
    run.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    run.count = personalDetailsRows(window);
    return run;
}

template <typename Measure>
void personalFigures(const char* name, const char* unit, const int sizes[2], Measure measure)
{
    PersonalRun best[2];
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 2; ++i) {
            const PersonalRun run = measure(i);
            if (run.ms >= 0 && run.count > 0 && (best[i].ms < 0 || run.ms < best[i].ms))
                best[i] = run;
        }
    for (int i = 0; i < 2; ++i)
        std::printf("%s of %d rows: %9.1f ms (best of 3), %d %s\n", name, sizes[i], best[i].ms, best[i].count, unit);
    if (best[0].ms > 0 && best[1].ms > 0) {
        const double ratio = best[1].ms / best[0].ms;
        std::printf("%s at %d / at %d = %.2f (goal at most %.1f): %s\n", name, sizes[1], sizes[0], ratio,
                    kPersonalGrowthGoal, GoalMet(ratio, kPersonalGrowthGoal));
    } else {
        std::printf("%s: a run produced nothing, no growth figure\n", name);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SeededStandIn standIn;
    if (!standIn.Start(personalSeed(), "personal documents"))
        return 1;
    ReportSetOrgServer("127.0.0.1", standIn.Port());
    ReportSetAfterExportEnd(&personalExportEnd);

    const QString archives[2] = {QStringLiteral("P10"), QStringLiteral("P20")};
    const int archiveSizes[2] = {10000, 20000};
    personalArchive(archives[0]);  // fonts and caches loaded before the figures
    personalFigures("user operation log (402) to PDF", "pages", archiveSizes,
                    [&](int i) { return personalArchive(archives[i]); });
    ReportSetAfterExportEnd(nullptr);
    ReportCloseForm();

    TReportForm window;
    window.ApplyOrgServer(QStringLiteral("127.0.0.1"), standIn.Port());
    window.myRVE->DataClient1->RestClient()->SetRequestTimeout(120000);
    window.resize(1200, 800);
    window.show();
    const QString clicks[2] = {QStringLiteral("D5"), QStringLiteral("D10")};
    const int clickSizes[2] = {5000, 10000};
    personalClick(window, clicks[0]);
    personalFigures("drill-down click", "operations listed", clickSizes,
                    [&](int i) { return personalClick(window, clicks[i]); });

    standIn.Stop();
    return 0;
}
