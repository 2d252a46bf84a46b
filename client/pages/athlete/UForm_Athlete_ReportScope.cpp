// What the athlete page's reports share: the coach scope of a coach user's
// lists, the report years and the print titles.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"

// Builds the SQL fragments that narrow a list to what a coach may see, plus the year, print title
// and selection check of the reports. CoachScopeClause is the entry: it picks one of the two sport
// filters or its own athlete filter. Each fragment starts with " and ", so it must follow an
// existing where condition. Column names are pasted in as given, while values pass through
// QuotedSql.
QString TFrmAthlete::OwnSportsClause(const QString& sportColumn) const
{
    const LoginRecord& login = DM->Login;
    return QStringLiteral(" and %1 in (select SportName from Info_Staff_Sports where OrgID=%2 and StaffID=%3 union "
                          "select %4) ")
        .arg(sportColumn, TInterfaceFunc::QuotedSql(login.orgid), TInterfaceFunc::QuotedSql(login.staffid),
             TInterfaceFunc::QuotedSql(login.sport));
}

QString TFrmAthlete::GroupScopeClause(const QString& sportColumn) const
{
    // The condition on b.GroupName drops teams without a matching group, despite the left join.
    // The school is the page's, the group is the login's.
    return QStringLiteral(" and %1 in (select distinct a.TeamName from School..Info_Master_Group_Team a left join "
                          "School..Info_Master_Group b on a.SchoolID=b.SchoolID and a.GroupID=b.GroupID where "
                          "a.SchoolID=%2 and b.GroupName=%3) ")
        .arg(sportColumn, TInterfaceFunc::QuotedSql(PageSchoolId), TInterfaceFunc::QuotedSql(DM->Login.coachgroup));
}

QString TFrmAthlete::CoachScopeClause(const QString& sportColumn, const QString& athleteColumn) const
{
    const LoginRecord& login = DM->Login;
    // Users of another kind get an empty string, so callers can append the result without a test.
    if (login.userflag != 23)
        return QString();
    // Must come before the plain userpower test below, which would otherwise also take coaches
    // that have a group.
    if (login.userpower == 3 && !login.coachgroup.isEmpty())
        return GroupScopeClause(sportColumn);
    if (login.userpower == 3)
        return OwnSportsClause(sportColumn);
    // Any other coach sees the athletes linked to them now.
    return QStringLiteral(" and %1 in (select AthleteID from Info_Athlete_Staff where OrgID=%2 and StaffID=%3 and "
                          "IsInDuty<>0) ")
        .arg(athleteColumn, TInterfaceFunc::QuotedSql(login.orgid), TInterfaceFunc::QuotedSql(login.staffid));
}

QString TFrmAthlete::ReportYear(bool lastYear) const
{
    const QString year = DM->ServerDateTimeText(QStringLiteral("yyyy"));
    if (!lastYear)
        return year;
    bool ok = false;
    const int value = year.toInt(&ok);
    // "2025" gives "2024"; text that is not a number is returned unchanged.
    return ok ? QString::number(value - 1) : year;
}

QString TFrmAthlete::ReportPrintTitle(const QString& title) const
{
    return title + u'-' + DM->ServerDateTimeText(QStringLiteral("yyyymmdd"));
}

bool TFrmAthlete::ReportAthleteShown(bool listed) const
{
    // Both conditions must hold. On refusal the message is already shown, so callers just return.
    if (listed && !CurrentAthlete.athleteid.isEmpty())
        return true;
    DialogService::ShowMessage(QStringLiteral("请先选择运动员！"));
    return false;
}
