// The team plans and national-team trainings of the school as table reports.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"

#include <QAction>
#include <QMenu>

namespace {

// Prints the school's team plans, one table per plan type, and the list of people training with
// the national teams. createTrainingReportItems connects the team menu's actions to the click
// handlers. The plan handlers differ only in a plan type, by which showTeamPlanReport looks up
// title words, select and column lists in kTeamPlanReports. The national-team handler builds its
// query itself from an athletes' part and a coaches' part. They all take the school from
// trainingReportSchool and the year from the server, and the login record's flag and power decide
// how far the rows are narrowed.
struct TeamPlanReport {
    int planType;
    const char* word;  // the title's words after the school and the year
    const char* select;
    const char* fields;
    const char* headings;
    const char* specs;
};

// Used by plan types 2 and 3; type 1 has its own select without GameName. The text ends with the
// alias a and a space, so a where clause can follow directly.
const char* const kTeamPlanGameSelect =
    "select  [PlanYear],[GroupSport],a.[TeamName],a.[GameName],a.[Address],a.[StartDate],a.[EndDate],[Counts1],"
    "[Counts2],[Counts3],a.[Remark],[IsFinished] from Info_School_Plans a ";

// The entries must stay in the order of their plan types, starting at 1 without gaps, because the
// lookup uses the type less one as index. Fields, headings and widths have nine entries each,
// matched by position. In type 3 GameName is headed as the name of the visiting unit.
const TeamPlanReport kTeamPlanReports[] = {
    {1, "年度队伍外训计划及情况记录表",
     "select  [PlanYear],[GroupSport],a.[TeamName],a.[Address],a.[StartDate],a.[EndDate],[Counts1],[Counts2],"
     "[Counts3],a.[Remark],[IsFinished] from Info_School_Plans a ",
     "GroupSport;TeamName;Address;StartDate;EndDate;Counts1;Counts2;Counts3;Remark",
     "项目;队伍;训练地点;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数;备注",
     "60KC;60C;80C;60C;60C;40C;40C;40C;100C"},
    {2, "年度队伍外赛计划表", kTeamPlanGameSelect,
     "GroupSport;TeamName;GameName;Address;StartDate;EndDate;Counts1;Counts2;Counts3",
     "项目;队伍;赛事;比赛地点;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数",
     "60KC;60C;120C;60C;60C;60C;40C;40C;40C"},
    {3, "年度外单位来训情况", kTeamPlanGameSelect,
     "GroupSport;GameName;TeamName;StartDate;EndDate;Counts1;Counts2;Counts3;Remark",
     "项目(中心);单位名称;队伍;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数;备注",
     "60KC;80C;60C;60C;60C;40C;40C;40C;80C"},
};

QString trainingReportQuoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// The server's year, as the plans keep it.
QString trainingReportYear()
{
    // Takes the first four characters of the server's date: 2024-05-06 gives 2024. The clock of
    // the user's computer plays no part.
    return TDM::SubText(DM->ServerDateText(u'-'), 1, 4);
}

}  // namespace

// Needs the named actions in pmTeamManage beforehand; a name that is not found is skipped. Each
// call adds connections, so a second call would make one click print twice. The lambda copies item
// and handler because it outlives the loop.
void TFrmAthlete::createTrainingReportItems()
{
    using Click = void (TFrmAthlete::*)(QObject*);
    const std::pair<const char*, Click> items[] = {
        {"mAthleteTotal_Training", &TFrmAthlete::mAthleteTotal_TrainingClick},
        {"mTotalTraining_Out", &TFrmAthlete::mTotalTraining_OutClick},
        {"mTotalGame_Out", &TFrmAthlete::mTotalGame_OutClick},
        {"mTotal_TrainingFrom", &TFrmAthlete::mTotal_TrainingFromClick},
    };
    for (const auto& [name, handler] : items)
        if (QAction* item = pmTeamManage->findChild<QAction*>(QString::fromLatin1(name)))
            connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
}

namespace {

// The school the reports are of: the page's, or a school coach's own where
// the page has none (as the coach tree takes it).
struct TrainingReportSchool {
    QString id, name;
};

// Id and name are taken from the same source, so the title names the school whose rows are
// printed.
TrainingReportSchool trainingReportSchool(const TFrmAthlete& page, bool coachsOwn)
{
    if (coachsOwn)
        return {DM->Login.schoolid, DM->Login.schoolname};
    return {page.PageSchoolId, page.PageSchoolName};
}

void showTeamPlanReport(const TFrmAthlete& page, const TrainingReportSchool& school, int planType)
{
    const LoginRecord& login = DM->Login;
    // A coach prints the plans only with power 3.
    const bool coach = login.userflag == 23;
    // Checked before any query is built. Users who are not coaches pass regardless of their power.
    if (coach && login.userpower != 3) {
        DialogService::ShowMessage(QStringLiteral("没有打印该汇总表的权限！"));
        return;
    }
    // planType must be 1, 2 or 3; it is not checked here, and the handlers pass only these. Type 1
    // reads entry 0.
    const TeamPlanReport& r = kTeamPlanReports[planType - 1];
    const QString year = trainingReportYear();
    // The words in the table begin with 年度, so the year must stand directly before them, as in
    // 2024年度队伍外赛计划表.
    const QString title = school.name + DM->ServerDateTimeText(QStringLiteral("yyyy")) + QString::fromUtf8(r.word);
    const QString printTitle = page.ReportPrintTitle(title);
    // arg applies only to the short literal with the plan type, before the parts are joined, so a
    // percent sign in a quoted value cannot be taken for a placeholder.
    QString sql = QString::fromUtf8(r.select) + QStringLiteral(" where a.OrgID=") + trainingReportQuoted(login.orgid)
                  + QStringLiteral(" and a.PlanType=%1   ").arg(r.planType) + QStringLiteral(" and a.SchoolID=")
                  + trainingReportQuoted(school.id) + QStringLiteral("  ") + QStringLiteral(" and PlanYear=")
                  + trainingReportQuoted(year) + QStringLiteral(" ");
    // A coach sees only the plans of the login's sport group. This has to be added before the
    // ordering, which ends the statement.
    if (coach)
        sql += QStringLiteral(" and GroupSport=") + trainingReportQuoted(login.coachsportgroup) + QStringLiteral(" ");
    sql += QStringLiteral(" order by [GroupSport],PlanYear DESC,[StartDate] DESC");
    DM->ShowCommonTableBrief(sql, QString::fromUtf8(r.fields), QString::fromUtf8(r.headings),
                             QString::fromUtf8(r.specs), QString(), title, QString(), 0);
    DM->SetReportPrintTitle(printTitle);
}

}  // namespace

// The page's own school has priority. Only when the page has none is schoolCoach asked, and a
// school coach then gets the school of the login.
void TFrmAthlete::mTotalTraining_OutClick(QObject* /*Sender*/)
{
    showTeamPlanReport(*this, trainingReportSchool(*this, PageSchoolId.isEmpty() && schoolCoach()), 1);
}

void TFrmAthlete::mTotalGame_OutClick(QObject* /*Sender*/)
{
    showTeamPlanReport(*this, trainingReportSchool(*this, PageSchoolId.isEmpty() && schoolCoach()), 2);
}

void TFrmAthlete::mTotal_TrainingFromClick(QObject* /*Sender*/)
{
    showTeamPlanReport(*this, trainingReportSchool(*this, PageSchoolId.isEmpty() && schoolCoach()), 3);
}

// Athletes are the training rows of type 0 and coaches those of type 1, and a union puts them into
// one list. The title says national team, and TeamName is headed that way in the table.
void TFrmAthlete::mAthleteTotal_TrainingClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    const TrainingReportSchool own = trainingReportSchool(*this, PageSchoolId.isEmpty() && schoolCoach());
    const QString year = trainingReportYear();
    const QString title =
        own.name + DM->ServerDateTimeText(QStringLiteral("yyyy")) + QStringLiteral("年度在国家队集训人员名单");
    const QString printTitle = ReportPrintTitle(title);
    // Quoted once here, because both halves of the union use the same values.
    const QString org = trainingReportQuoted(login.orgid), school = trainingReportQuoted(own.id),
                  staff = trainingReportQuoted(login.staffid), since = trainingReportQuoted(year);
    // A training counts when it ends in the current year or later: one from 2022 to 2025 is listed
    // in 2024, one that ended in 2023 is not.
    QString sql = QStringLiteral("select  '运动员' as Type,b.fXM as Name,b.fXB as Gender,left(b.fcsly,4) as Birthyear, "
                                 "[TrainingType] ,[GroupSport],a.[TeamName],a.[Address],a.[StartDate],a.[EndDate],"
                                 "a.[Remark],[IsFinished] ")
                  + QStringLiteral(" from Info_School_Training a left outer join tbAthlete_info b on a.OrgID=b.OrgID "
                                   "and a.athleteID=b.fGlid ")
                  + QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.Type=0   ")
                  + QStringLiteral(" and a.SchoolID=") + school + QStringLiteral("  ")
                  + QStringLiteral(" and left(EndDate,4)>=") + since + QStringLiteral(" ");
    // Only coaches are narrowed, in one of three ways. Power 3 with a coach group gives the sports
    // of that group; power 3 without one gives the registered sports plus the sport of the login;
    // any other power gives the athletes assigned to the coach and still in duty. The order
    // matters, because the second test relies on the first having failed.
    const bool coach = login.userflag == 23;
    if (coach && login.userpower == 3 && !login.coachgroup.isEmpty())
        // The athletes of the sports of the coach's training group.
        sql += QStringLiteral(" and  b.fCSXM in (")
               + QStringLiteral(" select  distinct g.TeamName from School..Info_Master_Group_Team  g left outer join "
                                "School..Info_Master_Group  h on g.SchoolID=h.SchoolID and g.GroupID=h.GroupID")
               + QStringLiteral(" where g.SchoolID=") + school + QStringLiteral(" and h.GroupName=")
               + trainingReportQuoted(login.coachgroup) + QStringLiteral(" ") + QStringLiteral(" ) ");
    else if (coach && login.userpower == 3)
        // The coach's registered sports and the session's sport.
        sql += QStringLiteral(" and b.fCSXM in ( select SportName from Info_Staff_Sports ")
               + QStringLiteral(" where OrgID=") + org + QStringLiteral(" ") + QStringLiteral(" and StaffID=") + staff
               + QStringLiteral(" ") + QStringLiteral(" union select ") + trainingReportQuoted(login.sport)
               + QStringLiteral(" as SportName ) ");
    else if (coach)
        // The athletes the coach trains now.
        sql += QStringLiteral(" and b.fGlid in ( select AthleteID from Info_Athlete_Staff where OrgID=") + org
               + QStringLiteral(" ") + QStringLiteral(" and StaffID=") + staff
               + QStringLiteral(" and IsInDuty<>0 ) ");
    // Coaches below power 3 get the athletes alone. Both selects must keep the same twelve columns
    // in the same order for the union. The restrictions above belong to the athletes' half and do
    // not reach this one. StaffType stands in the join, so a training row without a matching coach
    // stays, with empty personal columns. The final ordering sorts the combined rows.
    if (!coach || login.userpower == 3)
        sql += QStringLiteral(" union  ")
               + QStringLiteral(" select '教练员' as Type, b.Name,b.Gender,left(b.BirthDay,4) as Birthyear, "
                                "[TrainingType] ,[GroupSport],a.[TeamName],a.[Address],a.[StartDate],a.[EndDate],"
                                "a.[Remark],[IsFinished] ")
               + QStringLiteral(" from Info_School_Training a left outer join Info_staff b on a.OrgID=b.OrgID and "
                                "a.athleteID=b.StaffID and b.StaffType=23  ")
               + QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.Type=1  ")
               + QStringLiteral(" and a.SchoolID=") + school + QStringLiteral(" ")
               + QStringLiteral(" and left(EndDate,4)>=") + since + QStringLiteral(" ")
               + QStringLiteral(" order by Type DESC,[GroupSport],name");
    // Nine entries in each list, matched by position. Type shows the word that each half of the
    // union sets for its rows.
    DM->ShowCommonTableBrief(sql, QStringLiteral("GroupSport;Name;Type;Gender;TeamName;StartDate;EndDate;Address;Remark"),
                             QStringLiteral("项目;人员;身份;性别;国家队;起始日期;截止日期;训练地点;备注"),
                             QStringLiteral("60C;60C;40C;40C;60C;72C;72C;60C;100C"), QString(), title, QString(), 0);
    DM->SetReportPrintTitle(printTitle);
}
