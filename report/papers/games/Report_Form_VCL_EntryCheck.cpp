// The entry form with the server's entry check: one form for a small unit,
// else one form per age group, appended to each other in one document.
#include "GameListContext.h"
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

#include <array>

namespace {

// Sports whose age groups share a name across men and women: one form per
// group name, not per group.
bool entryCheckSportByName(const QString& sportWord)
{
    // Built once and kept between calls. The comparison is exact, so the caller trims the sport
    // word before it asks.
    static const std::array<const char*, 17> names{"田径",     "游泳", "蹦床",   "帆板", "帆船",   "高尔夫球",
                                                  "击剑",     "激流回旋", "皮划艇", "赛艇", "乒乓球", "羽毛球",
                                                  "网球",     "射箭", "体操",   "跳水", "自行车"};
    for (const char* name : names)
        if (sportWord == QString::fromUtf8(name))
            return true;
    return false;
}

// The unit whose entries decide whether the forms are split.
QString entryCheckUnit(const ReportUserScope& user)
{
    // Role 34 goes by the declaring unit, 20 and 24 by their unit, 30 by the school's name. Any
    // other role gives an empty text, which skips the athlete count and so leads to split forms.
    switch (user.StaffType) {
    case 34:
        return user.UnitDeclare;
    case 20:
    case 24:
        return user.Unit;
    case 30:
        return user.SchoolName;
    default:
        return {};
    }
}

QString entryCheckSportWhere(const QString& orgId, int gameId, const QString& sportId)
{
    // The query that takes this clause must give the alias a to a table with OrgID, GameID and
    // SportID.
    return QStringLiteral(" where a.OrgID=%1 ").arg(TInterfaceFunc::QuotedSql(orgId))
           + QStringLiteral(" and a.GameID=%1 ").arg(gameId)
           + QStringLiteral(" and a.SportID=%1 ").arg(TInterfaceFunc::QuotedSql(sportId));
}

}  // namespace

void TReportForm::PrintEntryForm(const QString& orgId, int gameId, const QString& sportId, int dataMode)
{
    BuildEntryFormChecked(orgId, gameId, sportId, dataMode, false);
}

// Runs in stages: the user's role and unit, the sport's names, the server check, then one form or
// one per group. With direct set, the check, the counts and the split are all skipped and one form
// of the whole sport is written without staff.
void TReportForm::BuildEntryFormChecked(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                        bool direct)
{
    // One way to write a form for all branches below. EntryFormCall, when set, takes the place of
    // BuildEntryForm, and its result must mean the same: true once a form was written, as the
    // group loop relies on it.
    auto form = [&](const QString& groupKey, const QString& notice, bool append, bool withStaff, bool caretToTop) {
        if (EntryFormCall)
            return EntryFormCall(groupKey, notice, dataMode, append, withStaff, caretToTop);
        return BuildEntryForm(orgId, gameId, sportId, groupKey, notice, dataMode, append, withStaff, caretToTop);
    };

    // No staff row (an empty staff id has none): no role and no unit.
    const std::optional<ReportUserScope> user = LoadReportUserScope(orgId, TScopeForm::Full);
    // Role 0 is neither 23 nor 29, so a user without a staff row still goes through the check in
    // data mode 0.
    const int role = user ? user->StaffType : 0;
    const QString unit = user ? entryCheckUnit(*user).trimmed() : QString();

    const JsonValue* header = myRVE->OpenSqlRows(
        QStringLiteral("GameName;SportName;SportEnroll"),
        QStringLiteral(" select b.GameName,a.SportName,a.SportEnroll from Info_Game_Sports  a ")
            + QStringLiteral(" left outer join Info_Games b on a.OrgID=b.OrgID and a.GameID=b.GameID ")
            + QStringLiteral(" where a.OrgID=%1 ").arg(TInterfaceFunc::QuotedSql(orgId))
            + QStringLiteral(" and a.GameID=%1 ").arg(gameId)
            + QStringLiteral(" and a.SportID=%1 ").arg(TInterfaceFunc::QuotedSql(sportId)));
    QString gameName, sportName, sportWord;
    // Without a row the names stay empty; the build goes on, and the empty sport word matches no
    // name in the list.
    if (header && header->isArray() && !header->empty()) {
        gameName = myRVE->RowText(header, 0, QStringLiteral("GameName")).trimmed();
        sportName = myRVE->RowText(header, 0, QStringLiteral("SportName")).trimmed();
        sportWord = myRVE->RowText(header, 0, QStringLiteral("SportEnroll")).trimmed();
    }

    QString notice;
    if (dataMode == 0 && role != 23 && role != 29 && !direct) {
        ShowProgressText(QStringLiteral("报名表-开始报名规则检查-") + sportName + QStringLiteral("-") + gameName);
        // A failed check does not stop the form. The server's text becomes the notice, which is
        // printed under the heading of the first form written.
        if (!RequestEntryCheck(*myRVE, orgId, gameId, sportId))
            notice = myRVE->LastServerError() + QStringLiteral("\r");
        ShowProgressText(QStringLiteral("报名表-完成报名规则检查-") + sportName + QStringLiteral("-") + gameName);
    }

    if (direct) {
        form(QString(), notice, false, false, true);
        myRVE->MoveDocCaretToTop();
        return;
    }

    // Values for a user without a unit: 9999 < 5 * 1 is false, so the small-unit branch is not
    // taken and the forms are split.
    int athletes = 9999, groups = 1;
    bool byName = false;
    const QString sportWhere = entryCheckSportWhere(orgId, gameId, sportId);
    if (role == 23 || role == 29) {
        // Roles 23 and 29 are not counted, so they always get split forms, one per group name.
        byName = true;
    } else {
        if (!unit.isEmpty()) {
            const JsonValue* counts = myRVE->OpenSqlRows(
                QStringLiteral("Counts;GroupCounts"),
                QStringLiteral(" select Count(distinct AthleteID) as Counts,Count(distinct c.GroupName) as GroupCounts "
                               "from ( ")
                    + SelectEntryTableSet(dataMode).EventAthletes
                    + QStringLiteral(" a left outer join Info_Game_Delegations b on a.OrgID=b.OrgID and "
                                     "a.GameID=b.GameID and a.DelegationID=b.DelegationID ) ")
                    + QStringLiteral(" left outer join Info_Game_Sport_Groups c on a.OrgID=c.OrgID and "
                                     "a.GameID=c.GameID and a.SportID=c.SportID and a.GroupID=c.GroupID")
                    + sportWhere + QStringLiteral(" and b.DelegationEnroll=%1 ").arg(TInterfaceFunc::QuotedSql(unit)));
            // Without an answer the counts are no numbers either: the build stops.
            athletes = StrictRowInt(*myRVE, counts, 0, QStringLiteral("Counts"));
            groups = StrictRowInt(*myRVE, counts, 0, QStringLiteral("GroupCounts"));
        }
        // One mixed group is enough to switch to names, so the men's, women's and mixed groups of
        // one name share a form. Groups with show order 999 and above do not count.
        const JsonValue* mixed = myRVE->OpenSqlRows(
            QStringLiteral("Counts"), QStringLiteral(" select Count(*) as Counts from Info_Game_Sport_Groups a")
                                          + sportWhere
                                          + QStringLiteral(" and upper(Gender)='X' and GroupShowOrder<999"));
        if (mixed && mixed->isArray() && !mixed->empty() && myRVE->RowInt(mixed, 0, QStringLiteral("Counts")) != 0)
            byName = true;
        if (entryCheckSportByName(sportWord))
            byName = true;
    }

    // Fewer than five athletes per group on average gives a single form: with 3 groups, 14
    // athletes stay together and 15 are split. With no entries both counts are 0, and 0 < 0 is
    // false, so that case goes on to the split.
    if (athletes < 5 * groups) {
        form(QString(), notice, false, true, true);
        myRVE->MoveDocCaretToTop();
        return;
    }

    // By name, each name comes once at its smallest show order. By id, men come before women and
    // the rest within one show order.
    const JsonValue* rows =
        byName ? myRVE->OpenSqlRows(QStringLiteral("GroupName"),
                                    QStringLiteral("select  GroupName,min(GroupShowOrder) as ShowOrder from "
                                                   "Info_Game_Sport_Groups a ")
                                        + sportWhere + QStringLiteral(" and a.GroupShowOrder<999 ")
                                        + QStringLiteral(" group by GroupName")
                                        + QStringLiteral(" order by min(GroupShowOrder),GroupName"))
               : myRVE->OpenSqlRows(
                     QStringLiteral("GroupID"),
                     QStringLiteral("select GroupID,GroupShowOrder,case when Gender='M' or  Gender='男' then 1 when "
                                    "Gender='F' or Gender='女'  then 2 else 3 end as GroupIndex from "
                                    "Info_Game_Sport_Groups a ")
                         + sportWhere + QStringLiteral(" and a.GroupShowOrder<999 ")
                         + QStringLiteral(" order by GroupShowOrder,GroupIndex"));
    // The leading bar tells BuildEntryForm that the key is a name: "|U12" is the group name U12,
    // while "12" without a bar is a group id.
    QStringList groupKeys;
    if (rows && rows->isArray())
        for (int i = 0; i < static_cast<int>(rows->size()); ++i)
            groupKeys << (byName ? QStringLiteral("|") + myRVE->RowText(rows, i, QStringLiteral("GroupName")).trimmed()
                                 : myRVE->RowText(rows, i, QStringLiteral("GroupID")).trimmed());
    // Stays false while forms come back unwritten, so groups without entries at the start use up
    // neither the notice nor the new document.
    bool written = false;
    for (const QString& key : groupKeys) {
        // The check's text and the new document go to the first form written.
        if (!written)
            written = form(key, notice, false, true, false);
        else
            form(key, QString(), true, true, false);
    }
    // The loop passes false for caretToTop, and the caret moves once, after the last form.
    myRVE->MoveDocCaretToTop();
}
