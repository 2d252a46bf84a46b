/*
 * Builds fragments of SQL text that the entry lists paste into their own queries. The column
 * helpers run nothing; most expect the caller to have joined tables under fixed aliases such as a,
 * f and h. The role helpers read the session from DM at each call and return an empty string when
 * the role needs no restriction.
 */
#include "UForm_Entry_ReportColumns.h"

#include "DataModule.h"
#include "Interface_Function.h"
#include "SessionScope.h"
#include "UForm_Entry_ReportRoad.h"

// Each bracketed case adds at most one mark and its first match wins: IsNonQuota=2 with
// IsFetchin=1 gives only '※'. Both places of %1 take the same expression.
QString EntryNameMarksColumn(const QString& scoreType)
{
    return QStringLiteral("a.Name+(case when a.IsFirstClass=1 then '☆' when a.IsFirstClass=2 then '★' "
                          "when a.IsFirstClass=3 then '◎' else '' end)"
                          "+(case when a.IsNonLocal=1 then '*' else '' end)"
                          "+(case when a.IsNonQuota=2 then '※' when a.IsNonQuota=6 then '□' "
                          "when a.IsFetchin<>0 then 'Θ' else '' end)"
                          "+(case when %1=2 then '#' when %1 in (5,7) then '&' else '' end) as Name1")
        .arg(scoreType);
}

QString EntryGroupNameColumn()
{
    return QStringLiteral("(case when f.gender='M' then '男子' when f.gender='F' then '女子' else '混合' end)"
                          "+f.GroupName as GroupName1");
}

// Every part turns null into text, since one null operand would make the whole concatenation null.
QString EntryRemarkColumn()
{
    return QStringLiteral("(case when ltrim(rtrim(isnull(a.ShirtNo,'')))='' then ' ' else '号码:'+a.ShirtNo end)"
                          "+ltrim(rtrim(isnull(a.Position,'')))+ltrim(rtrim(isnull(a.LeftRight,'')))"
                          "+ltrim(rtrim(isnull(a.HandleType,'')))"
                          "+(case when ltrim(rtrim(isnull(a.HitNo,'')))='' then ' ' else '击球顺序:'+a.HitNo end)"
                          "+(case when isnull(a.IsGoalKeeper,0)=0 then ' ' else '(守门员)' end) as Remark");
}

QString EntryEnrollIdColumn(bool traditionalSchool)
{
    return traditionalSchool ? QStringLiteral("h.fZJZCH as EnrollID") : QStringLiteral("a.EnrollID");
}

// Anything but F or 女, null included, reads as '男子'.
QString EntryGenderColumn(const QString& column)
{
    return QStringLiteral("case when upper(%1)='F' or upper(%1)='女' then '女子' else '男子' end as Gender1")
        .arg(column);
}

bool EntryRoleNamesUnit(int role)
{
    return role == 20 || role == 30;
}

QString EntryUnitEquals(const QString& column)
{
    return QStringLiteral(" and %1=%2 ").arg(column, TInterfaceFunc::QuotedSql(DM->Login.unit));
}

QString EntryUnitFilterForRole()
{
    return SessionScope::SeesOwnUnitOnly(DM->Login.userflag) ? EntryUnitFilter() : QString();
}

QString EntryPeopleFilterForRole()
{
    return SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag) ? EntryUnitFilter() : QString();
}

QString EntryUnitSubtitleForRole()
{
    return EntryRoleNamesUnit(DM->Login.userflag) ? EntryUnitSubtitle() : QString();
}
