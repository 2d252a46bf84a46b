// The judge list of code 310 (declared judges, kind 1) and the coach list of
// code 210 (declared coaches, kind 1) of 5,000 and of 10,000 staff, built and
// exported through the PDF export, against a stand-in of its own on a
// database seeded here. Goal per list: 10,000 staff in at most
// 2.2 x the time of 5,000.
#include "BenchGoal.h"
#include "CodePage.h"
#include "SeededStandIn.h"
#include "Tabulon_Exports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>
#include <string>

namespace {

// Twice the staff at a constant cost per person gives a ratio of 2.0, so 2.2 leaves a tenth for
// growth that is not quite linear.
constexpr double kRegistrationGrowthGoal = 2.2;

// Path of the last finished export, the one link between the callback and the run being timed;
// empty means that no export has ended since it was cleared.
QString registrationExported;

void registrationExportEnd(const char* path)
{
    registrationExported = FromAnsi(path);
}

// Two organisations, "R5" with 5,000 judges and 5,000 coaches and "R10"
// with 10,000 of each, over 40 units and 8 sports; every judge has one
// declared sport, every coach is declared.
std::string registrationSeed()
{
    // Both staff types, 23 and 27, get every number up to their organisation's size: 2 x 5,000 + 2
    // x 10,000 = 30,000 rows. The sequence n must reach the largest size, or that list comes out
    // short. Values follow from i, so each start seeds the same data: i = 13 gives the name 刘华13
    // and the sport 射击. Type and organisation are part of StaffID, which keeps the primary key
    // unique. The sports rows are selected from Info_Staff and so must be inserted after it.
    return R"SQL(
create table Info_Org (OrgID text, OrgName text, NonLocal_Title text);
insert into Info_Org values ('R5', '五千人体育局', ''), ('R10', '一万人体育局', '');
create table Info_EnrollPara_Judge (OrgID text, EnrollYear text, Enabled integer);
create table Info_EnrollPara_Coach (OrgID text, EnrollYear text, Enabled integer);
insert into Info_EnrollPara_Judge values ('R5', '2024', 1), ('R10', '2024', 1);
insert into Info_EnrollPara_Coach values ('R5', '2024', 1), ('R10', '2024', 1);
create table Info_Staff (OrgID text, StaffID text, Name text, StaffType integer, Unit text, Sport text,
  OrgSchoolID text, Gender text, birthday text, IDCard text, GraduateTime text, TeacherAge text, SavedTime text,
  EnrollYear text, EnrollStatus integer, JudgeClass text, Department text, Duty text, Professional text,
  Education text, Major text, School text, Mobile text, Height text, Weight text, ShirtSize text, PantsSize text,
  ShoeSize text, FunctionPass text, primary key (OrgID, StaffID));
create table Info_Judge_Sports (OrgID text, StaffID text, Sport text, JudgeClass text, EnrollStatus integer,
  JudgeCardNo text, JudgeCardDate text);
create table School_Info_School (SchoolID text, SchoolName text, OrgID text);
create table School_Info_Master_Group (schoolid text, GroupID text, groupname text);
create table School_Info_Master_Group_Team (schoolid text, GroupID text, TeamName text);
with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000),
  o(org, size) as (values ('R5', 5000), ('R10', 10000)),
  k(type) as (values (23), (27))
insert into Info_Staff select org, printf('%s-%d-%05d', org, type, i),
  substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1) || i, type,
  printf('示范市第%d中学', i % 40 + 1), substr('田径游泳篮球足球排球射击体操举重', (i % 8) * 2 + 1, 2), '',
  case when i % 2 = 0 then '男' else '女' end, printf('19%02d-%02d-15', 60 + i % 40, i % 12 + 1),
  printf('1101011980%02d15%04d', i % 12 + 1, i), '2005-07-01', '2006-09-01', '2023-04-12 15:10:00', '2024',
  2 + i % 3, substr('国家级一级二级三级', (i % 4) * 2 + 1, 2), '体育组', '教练', '中级教练', '大学本科', '运动训练',
  '体育学院', printf('139%08d', i), '176', '70', 'L', 'XL', '42', 'F'
  from n, o, k where i <= size;
insert into Info_Judge_Sports select OrgID, StaffID, Sport, JudgeClass, EnrollStatus, 'C-' || StaffID, '2019-05-01'
  from Info_Staff where StaffType = 27;
)SQL";
}

// The -1 defaults mark a figure not yet measured, which registrationFigures tells from a real one.
struct RegistrationRun {
    double ms = -1;
    int pages = -1;
};

// One list of an organisation through the PDF export, by its type code.
RegistrationRun registrationExport(int code, const QString& org)
{
    // Without this, an export that fails would be credited with the pages of the one before it.
    registrationExported.clear();
    QElapsedTimer clock;
    clock.start();
    Standard_PDF_Coach_Total(code, AnsiText(org), "", "", "", "", "");
    RegistrationRun run;
    // Read before the pages are counted, so that opening the PDF stays out of the figure.
    run.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // Counts only if the callback has come by the time the export call returns; a failed export
    // still has a time, and only its -1 pages give it away.
    run.pages = registrationExported.isEmpty() ? -1 : PdfPageCount(registrationExported);
    return run;
}

void registrationFigures(const char* name, int code)
{
    RegistrationRun best[2];
    const QString orgs[2] = {QStringLiteral("R5"), QStringLiteral("R10")};
    // The sizes alternate within a round, so a slow spell of the machine falls on both and hardly
    // shifts the ratio.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 2; ++i) {
            const RegistrationRun run = registrationExport(code, orgs[i]);
            // The page test drops failed exports, which may well be the quickest; a negative best
            // time lets the first good run in.
            if (run.ms >= 0 && run.pages > 0 && (best[i].ms < 0 || run.ms < best[i].ms))
                best[i] = run;
        }
    for (int i = 0; i < 2; ++i)
        std::printf("%s of %d staff: %9.1f ms (best of 3), %d pages\n", name, i == 0 ? 5000 : 10000, best[i].ms,
                    best[i].pages);
    // A size whose three runs all failed still has -1 here, and a ratio from it would mean
    // nothing.
    if (best[0].ms > 0 && best[1].ms > 0) {
        // For example, 400 ms and 840 ms give 2.10, within the goal.
        const double ratio = best[1].ms / best[0].ms;
        std::printf("%s at 10,000 / at 5,000 = %.2f (goal at most %.1f): %s\n", name, ratio, kRegistrationGrowthGoal,
                    GoalMet(ratio, kRegistrationGrowthGoal));
    } else {
        std::printf("%s: a list was not exported, no growth figure\n", name);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is made, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Points Qt's standard writable locations at test folders, away from the user's own settings
    // and data.
    QStandardPaths::setTestModeEnabled(true);
    SeededStandIn standIn;
    if (!standIn.Start(registrationSeed(), "registration"))
        return 1;
    ReportSetOrgServer("127.0.0.1", standIn.Port());
    // Set once for both sizes: the organisation to list goes with each export call, so R10 is
    // measured under this same identity.
    ReportSetUserID("R5", "U1", "B01", "F1");
    ReportSetAfterExportEnd(&registrationExportEnd);

    registrationExport(310, QStringLiteral("R5"));  // fonts and caches loaded before the figures
    registrationFigures("judge list (310)", 310);
    registrationFigures("coach list (210)", 210);

    ReportSetAfterExportEnd(nullptr);
    ReportCloseForm();
    standIn.Stop();
    return 0;
}
