// The staff entry form of a game sport and the delegation staff form.
#include "GameListContext.h"
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

namespace {

// What the two forms do not share: their labels and sort keys, the officials
// they select, their order and their title.
struct StaffFormText {
    // Both case texts start with a comma because they are appended to a select list that already
    // has columns. They must yield the aliases Type and TypeOrder, which the table and the order
    // clause refer to.
    const char* typeCase;
    const char* orderCase;
    // Starts with "and", since it is added after the organisation test has opened the where
    // clause.
    const char* roleFilter;
    const char* order;
    // Printed directly after the game name to form the table title.
    const char* title;
};

// Sorting follows the office, not the code: leaders 1, 5, 6 and 11 sort as 3, coaches 2, 7, 8 and
// 10 as 4, the doctor as 5 and the contact as 9. Codes not listed sort with the coaches.
const StaffFormText kStaffEntryFormText{
    ",case when a.StaffType=1 then '领队' when a.StaffType=2 then '教练' when a.StaffType=3 then '医生'"
    " when a.StaffType=4 then '联系人' when a.StaffType=5 then '男队领队' when a.StaffType=6 then '女队领队'"
    " when a.StaffType=7 then '男队教练' when a.StaffType=8 then '女队教练' when a.StaffType=9 then '工作人员'"
    " when a.StaffType=10 then '男女队教练' when a.StaffType=11 then '领队兼教练' when a.StaffType=12 then '副团长'"
    " when a.StaffType=13 then '团部官员' when a.StaffType=14 then '机械员' when a.StaffType=15 then '超编人员'"
    " when a.StaffType=16 then '球童' else '其他人员' end as Type ",
    ",case when a.StaffType in (1,11,5,6) then 3 when a.StaffType in (2,7,8,10) then 4 when a.staffType=3 then 5 "
    "when a.StaffType=4 then 9 else 4 end as TypeOrder",
    " and a.StaffType<18 ",
    " order by e.ShowOrder,a.DelegationID,TypeOrder,a.Name",
    "工作人员报名表",
};

// A delegation's own officials are entered under the sport id "XXXX"; the
// codes name other offices than on a team.
const StaffFormText kDelegationStaffFormText{
    ",case when a.StaffType=11 then '团长' when a.StaffType=12 then '副团长' when a.StaffType=13 then '团部官员' "
    "when a.StaffType=15 then '超编人员' when a.StaffType=16 then '联络员'  else '其他人员' end as Type ",
    ",case when a.StaffType=11 then 1 when a.StaffType=12 then 2 when a.StaffType=13 then 3 when a.StaffType=15 "
    "then 4 else 9 end as TypeOrder",
    " and a.StaffType in (11,12,13,14,15,16) ",
    " order by e.ShowOrder,a.DelegationID,TypeOrder,a.SavedTime",
    "团部人员报名表",
};

// Copied out of the header rows so that writeStaffForm does not depend on them. The delegation
// form leaves sportName empty.
struct StaffFormHeader {
    QString gameName;
    QString sportName;
    int entrySourceType = 0;
    int gameClass = 0;
};

// Other roles get no unit line in the subtitle, though the query below is still limited by their
// scope.
bool staffFormRoleNamesUnit(int staffType)
{
    return staffType == 20 || staffType == 24 || staffType == 30;
}

// The list query and the table of either form; sportId is the sport the
// officials were entered under.
void writeStaffForm(TReportForm& window, const StaffFormText& text, const QString& orgId, int gameId,
                    const QString& sportId, const ReportUserScope& user, const StaffFormHeader& header,
                    const QString& subtitleLead, int dataMode)
{
    // The same scope gives the unit in the subtitle and the limit in the where clause, so the form
    // names the unit it was filtered by.
    const UnitScope scope = ResolveUnitScope(user, header.gameClass, header.entrySourceType, dataMode);
    QString subtitle = subtitleLead;
    if (staffFormRoleNamesUnit(user.StaffType))
        subtitle += QStringLiteral("单位：") + scope.Unit + QStringLiteral(" ");

    // The short name is preferred when it is neither null nor empty. The alias is DelegationName
    // in both cases, so the table needs only one field name.
    QString sql = QStringLiteral("select a.*,case when e.ShortName is not null and e.ShortName<>'' then e.ShortName "
                                 "else e.DelegationName end as DelegationName ");
    sql += QString::fromUtf8(text.typeCase);
    // F, f and 女 print as 女子; any other value, including a missing one, prints as 男子.
    sql += QStringLiteral(
        ",case when upper(a.Gender)='F' or upper(a.Gender)='女' then '女子' else '男子' end as Gender1");
    sql += QString::fromUtf8(text.orderCase);
    // The parentheses join the staff register first. Officials without a register record stay in
    // the list as long as no condition on b is added below.
    sql += QStringLiteral(" from ( Entry_Game_Staff a ");
    sql += QStringLiteral(" left outer join Info_Staff b on a.OrgID=b.OrgID and a.StaffID=b.StaffID ) ");
    sql += QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                          "a.DelegationID=e.DelegationID ");
    sql += QStringLiteral(" where a.OrgID=%1 ").arg(TInterfaceFunc::QuotedSql(orgId));
    // The filter and the labels come from the same text because codes differ in meaning: 11 is
    // 领队兼教练 on a team but 团长 in a delegation.
    sql += QString::fromUtf8(text.roleFilter);
    sql += QStringLiteral(" and a.GameID=%1").arg(gameId);
    sql += QStringLiteral(" and a.SportID=%1 ").arg(TInterfaceFunc::QuotedSql(sportId));
    // A unit takes precedence, and the school limit applies only when there is none. Either
    // condition also removes rows whose joined record is missing, since null never equals the
    // value.
    if (!scope.Unit.isEmpty()) {
        sql += QStringLiteral(" and e.DelegationEnroll=%1 ").arg(TInterfaceFunc::QuotedSql(scope.Unit));
        if (!scope.Declare.isEmpty())
            sql += QStringLiteral(" and b.UnitDeclare=%1 ").arg(TInterfaceFunc::QuotedSql(scope.Declare));
    } else if (scope.School) {
        sql += QStringLiteral(" and b.OrgSchoolID=%1 ").arg(TInterfaceFunc::QuotedSql(user.OrgSchoolID));
    }
    // Appended last, after all optional conditions. TypeOrder in it is the alias selected above.
    sql += QString::fromUtf8(text.order);

    // Eight fields, eight titles and eight widths, matched by position. Gender1 is the computed
    // label, not the stored gender.
    window.ShowStandardTableNarrowKey(
        sql, QStringLiteral("DelegationName;Type;Name;Gender1;StaffIDCardNo;Duty;telephone;Address"),
        QStringLiteral("单位;类别;姓名;性别;身份证号;单位职务;电话;住址"), QStringLiteral("60C;60C;60C;40C;120C;80C;80C;120L"),
        QString(), header.gameName + QString::fromUtf8(text.title), subtitle, QString(), 0, 1);
}

}  // namespace

// The header supplies the sport name for the subtitle, and the sport id also selects the
// officials. An empty id, a missing scope or a missing header ends the build without a table.
void TReportForm::BuildStaffEntryForm(const QString& orgId, int gameId, const QString& sportId, int dataMode)
{
    if (sportId.isEmpty())
        return;
    const std::optional<ReportUserScope> user = LoadReportUserScope(orgId, TScopeForm::Full);
    if (!user)
        return;
    const JsonValue* rows = LoadGameSportHeader(
        orgId, gameId, sportId,
        QStringLiteral("GameName;EntrySourceType;SportName;NeedResult;SportEnroll;EntryListType;NeedBibID;GameClass;"
                       "GameUnit"),
        QStringLiteral("select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID,"
                       "GameClass,GameUnit "));
    if (!rows)
        return;
    StaffFormHeader header;
    header.gameName = myRVE->RowText(rows, 0, QStringLiteral("GameName"));
    header.sportName = myRVE->RowText(rows, 0, QStringLiteral("SportName"));
    header.entrySourceType = myRVE->RowInt(rows, 0, QStringLiteral("EntrySourceType"));
    // Only the game class is read strictly, as it decides how the unit scope is resolved.
    header.gameClass = StrictRowInt(*myRVE, rows, 0, QStringLiteral("GameClass"));
    // The sport leads the subtitle and the unit may follow: 足球 and 甲校 give 项目：足球 单位：甲校, each part
    // closed by a blank.
    writeStaffForm(*this, kStaffEntryFormText, orgId, gameId, sportId, *user, header,
                   QStringLiteral("项目：") + header.sportName + QStringLiteral(" "), dataMode);
}

// Needs no sport, so the header is loaded for the game alone and the subtitle has no leading part.
void TReportForm::BuildDelegationStaffForm(const QString& orgId, int gameId, int dataMode)
{
    const std::optional<ReportUserScope> user = LoadReportUserScope(orgId, TScopeForm::Full);
    if (!user)
        return;
    const JsonValue* rows = LoadGameHeader(orgId, gameId);
    if (!rows)
        return;
    StaffFormHeader header;
    header.gameName = myRVE->RowText(rows, 0, QStringLiteral("GameName"));
    header.entrySourceType = myRVE->RowInt(rows, 0, QStringLiteral("EntrySourceType"));
    header.gameClass = StrictRowInt(*myRVE, rows, 0, QStringLiteral("GameClass"));
    // The fixed sport id must equal the one stored with the delegation's officials; with any other
    // text the query finds none of them.
    writeStaffForm(*this, kDelegationStaffFormText, orgId, gameId, QStringLiteral("XXXX"), *user, header, QString(),
                   dataMode);
}
