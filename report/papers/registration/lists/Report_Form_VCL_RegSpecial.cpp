// Special athlete lists: one property of the current registration year's
// athletes, counted by the declaration state of the year's phase, handed to
// the per-unit standard list.
#include "Report_Form_VCL.h"

#include "Json.h"
#include "LocalClock.h"
#include "RVEFrame.h"
#include "RegListFrame.h"

namespace detail {

// The conditions of one phase, each appended with " and " before it; an
// empty list where the kind does not test the phase.
struct RegSpecialPhaseAtoms {
    bool Tested = false;
    QStringList Atoms;
};

struct RegSpecialKind {
    QString Title;
    RegSpecialPhaseAtoms ReviewClosed, DeclarationNotOpen, ReviewNotOpen;
    QStringList Otherwise;
    int Layout = 21;
    QString GroupFields = QStringLiteral("fDBDW");
    int SortMode = -1;
};

} // namespace detail

namespace {

using detail::RegSpecialKind;
using detail::RegSpecialPhaseAtoms;

const QString RegSpecialApproved = QStringLiteral("b.OP_Flag=11 and b.fDeclared=1 and fOK<>0");
const QString RegSpecialSubmitted = QStringLiteral("b.OP_Flag>=1 and b.fDeclared=1");
const QString RegSpecialRegistered = QStringLiteral("a.Status>=0");
const QString RegSpecialWaiting = QStringLiteral("(( a.fType=0 and a.Status>=2 ) or a.fType in (1,3) )");
const QString RegSpecialNonLocal = QStringLiteral("a.fSFSWHJ>0");

RegSpecialPhaseAtoms RegSpecialPhase(const QStringList& atoms)
{
    return {true, atoms};
}

// The kind table; kinds 13 and 14 test no phase.
std::optional<RegSpecialKind> RegSpecialKindOf(int kind)
{
    const QString bKinds = QStringLiteral("b.ftype in (0,1)");
    const QString bFirst = QStringLiteral("b.ftype=0");
    const QString aKinds = QStringLiteral("a.ftype in (0,1)");
    const QString aKindsExpired = QStringLiteral("a.fType in (0,1,3)");
    const QString aKindsExpiredLower = QStringLiteral("a.ftype in (0,1,3)");
    const QString aFirst = QStringLiteral("a.ftype=0");
    const RegSpecialPhaseAtoms none;
    RegSpecialKind k;
    switch (kind) {
    case 1:
        k = {QStringLiteral("青少年运动员省外户籍汇总名单"), RegSpecialPhase({RegSpecialApproved, aKinds}),
             RegSpecialPhase({aKindsExpired}), RegSpecialPhase({RegSpecialWaiting}), {RegSpecialSubmitted, bKinds},
             49};
        break;
    case 2:
        k = {QStringLiteral("青少年运动员优秀队员汇总名单"), RegSpecialPhase({RegSpecialApproved, bKinds}),
             RegSpecialPhase({RegSpecialRegistered, aKindsExpired}), RegSpecialPhase({RegSpecialWaiting}),
             {RegSpecialSubmitted, bKinds}, 21};
        break;
    case 3:
    case 4:
        k = {kind == 3 ? QStringLiteral("青少年运动员已交流汇总名单") : QStringLiteral("青少年运动员双计分汇总名单"),
             RegSpecialPhase({RegSpecialApproved, bKinds}), RegSpecialPhase({RegSpecialRegistered}),
             RegSpecialPhase({RegSpecialRegistered}), {RegSpecialSubmitted, bKinds}, kind == 3 ? 27 : 36};
        break;
    case 5:
        k = {QStringLiteral("青少年运动员身份证即将到期汇总名单"), RegSpecialPhase({RegSpecialApproved, bKinds}),
             RegSpecialPhase({RegSpecialRegistered, aKindsExpiredLower}), RegSpecialPhase({RegSpecialWaiting}),
             {RegSpecialSubmitted, bKinds}, 26};
        break;
    case 6:
        k = {QStringLiteral("青少年运动员参赛年龄与出生年份不符汇总名单"), RegSpecialPhase({RegSpecialApproved, bKinds}),
             RegSpecialPhase({RegSpecialRegistered, aKindsExpired}), RegSpecialPhase({RegSpecialWaiting}),
             {RegSpecialSubmitted, bKinds}, 23, QString(), 1};
        break;
    case 7:
        k = {QStringLiteral("首次注册青少年运动员省外户籍汇总名单"), RegSpecialPhase({RegSpecialApproved, bFirst}),
             RegSpecialPhase({RegSpecialRegistered, bFirst}), none, {RegSpecialSubmitted, bFirst}, 49};
        break;
    case 8:
    case 9:
    case 10: {
        const QString titles[] = {QStringLiteral("青少年运动员全国注册(有效)汇总名单"),
                                  QStringLiteral("青少年运动员省外户籍未全国注册名单"),
                                  QStringLiteral("青少年运动员省外户籍已全国注册名单")};
        k = {titles[kind - 8], none, RegSpecialPhase({RegSpecialRegistered, aKindsExpiredLower}),
             RegSpecialPhase({RegSpecialRegistered, aKindsExpiredLower}), {RegSpecialSubmitted, bKinds}, 50};
        break;
    }
    case 11:
        k = {QStringLiteral("首次注册青少年运动员省外户籍有参赛年龄名单"), RegSpecialPhase({RegSpecialApproved, bFirst}),
             RegSpecialPhase({RegSpecialRegistered, bFirst}), none, {RegSpecialSubmitted, bFirst}, 50,
             QStringLiteral("fCSXM"), 1};
        break;
    case 12:
        k = {QStringLiteral("首次注册青少年运动员省外户籍无参赛年龄名单"), RegSpecialPhase({RegSpecialApproved, bFirst}),
             RegSpecialPhase({RegSpecialRegistered, aFirst}), none, {RegSpecialSubmitted, bFirst}, 50,
             QStringLiteral("fCSXM"), 1};
        break;
    case 13:
        k = {QStringLiteral("首次注册青少年运动员省外户籍有参赛年龄名单（含未申报）"), none, none, none,
             {RegSpecialRegistered, aFirst}, 50, QString(), 1};
        break;
    case 14:
        k = {QStringLiteral("首次注册青少年运动员参赛年龄导入名单"), none, none, none, {aFirst}, 50, QString(), 1};
        break;
    default:
        return std::nullopt;
    }
    return k;
}

// The national registration tests of kinds 8 to 10. Both columns are read
// through isnull, so that an athlete without either value falls into the
// unregistered list rather than out of both.
QString RegSpecialNationalValid(const QString& month)
{
    return QStringLiteral("rtrim(isnull(a.fZJZCH,''))<>'' and rtrim(isnull(a.fDWFZ,''))<>'' and "
                          "left(isnull(a.fDWFZ,''),7)>=%1")
        .arg(TRegListBuild::Quoted(month));
}

QString RegSpecialNationalMissing(const QString& month)
{
    return QStringLiteral("rtrim(isnull(a.fZJZCH,''))='' or rtrim(isnull(a.fDWFZ,''))='' or "
                          "left(isnull(a.fDWFZ,''),7)<%1")
        .arg(TRegListBuild::Quoted(month));
}

// The subject of the kind, as text that begins with " and ".
QString RegSpecialSubject(int kind, const QString& orgId, const QString& year, const QString& month)
{
    const auto atom = [](const QString& text) { return QStringLiteral(" and ") + text; };
    switch (kind) {
    case 1:
    case 7:
        return atom(RegSpecialNonLocal);
    case 2:
        return atom(QStringLiteral("a.fSFYXD>0"));
    case 3:
        return atom(QStringLiteral("a.fSFJL>0"));
    case 4:
        return atom(QStringLiteral("a.ScoreType>0"));
    case 5:
        // The end year: the four characters after the first "-", or the first four.
        return atom(QStringLiteral("rtrim(isnull(a.fyxqx,''))<>''")) +
               atom(QStringLiteral("(case when charindex('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',"
                                   "a.fyxqx)+1,4) else left(a.fyxqx,4) end)<=%1")
                        .arg(TRegListBuild::Quoted(year)));
    case 6:
        return QStringLiteral(" and rtrim(isnull(a.fGl,''))<>'' and a.fGl<>'无'  and a.fGl<>'成人'  and "
                              "left(isnull(a.fGl,'1900'),4)<>right(left(isnull(IDCardNo,'00000000000'),10),4) ");
    case 8:
        return atom(RegSpecialNationalValid(month));
    case 9:
        return atom(RegSpecialNonLocal) + atom(QLatin1Char('(') + RegSpecialNationalMissing(month) + QLatin1Char(')'));
    case 10:
        return atom(RegSpecialNonLocal) + atom(QLatin1Char('(') + RegSpecialNationalValid(month) + QLatin1Char(')'));
    case 11:
    case 13:
        return atom(QStringLiteral("a.Have_BoneAge>0")) + atom(RegSpecialNonLocal);
    case 12:
        return atom(QStringLiteral("a.Have_BoneAge=0")) + atom(RegSpecialNonLocal);
    case 14:
        return atom(QStringLiteral("a.Have_BoneAge>0")) +
               atom(QStringLiteral("a.fGLID in (select distinct fGLID from tbAthlete_ProcessLog where OrgID=%1 "
                                   "and EnrollYear=%2 and FuncID=54 and Remark like '%导入%')")
                        .arg(TRegListBuild::Quoted(orgId), TRegListBuild::Quoted(year)));
    }
    return {};
}

// The filter the per-unit list composes from this extra condition with
// selector 4, so that the count sees the list's own rows.
QString RegSpecialListFilter(const QString& filter)
{
    const QString trimmed = filter.trimmed();
    QString text = trimmed.isEmpty() ? QString() : QLatin1Char(' ') + trimmed + QLatin1Char(' ');
    const QString lower = text.toLower();
    if (!lower.contains(QStringLiteral("ftype=")) && !lower.contains(QStringLiteral("ftype in")))
        text += QStringLiteral(" and a.ftype in (0,1,6)  ");
    return text;
}

bool RegSpecialHasRow(const JsonValue* rows)
{
    return rows && rows->isArray() && !rows->empty();
}

} // namespace

void TReportForm::BuildSpecialAthleteList(const QString& orgId, int listKind, const QString& unitName,
                                          const QString& sportName, const QString& extraCondition)
{
    TRegListBuild build(*this, orgId, QString(), unitName, sportName, extraCondition);

    QString serverMonth;
    const JsonValue* org = myRVE->OpenSqlRows(
        QStringLiteral("OrgName;NonLocal_Title;dt"),
        QStringLiteral(" select OrgName,NonLocal_Title,left(convert(varchar(20),getdate(),120),7) as dt from "
                       "Info_Org a where a.OrgID=%1")
            .arg(TRegListBuild::Quoted(orgId)));
    if (RegSpecialHasRow(org)) {
        build.OrgName = myRVE->RowText(org, 0, QStringLiteral("OrgName"));
        serverMonth = myRVE->RowText(org, 0, QStringLiteral("dt"));
    }

    const JsonValue* years = myRVE->OpenSqlRows(
        QStringLiteral("OrgID;EnrollYear;SBStartDate;SPStartDate;SPEndDate"),
        QStringLiteral("select top 1 OrgID,EnrollYear,SBStartDate,SPStartDate,SPEndDate from Info_EnrollPara "
                       "where OrgID=%1 and Enabled>0 order by EnrollYear desc")
            .arg(TRegListBuild::Quoted(orgId)));
    if (!RegSpecialHasRow(years)) {
        build.Refuse(QStringLiteral("系统中尚未设置注册年度！"));
        return;
    }
    // A stored year that is no whole number names no declaration table.
    bool whole = false;
    const int yearNumber = myRVE->RowText(years, 0, QStringLiteral("EnrollYear")).trimmed().toInt(&whole);
    if (!whole || yearNumber <= 0) {
        build.Refuse(QStringLiteral("系统中尚未设置注册年度！"));
        return;
    }
    build.Year = QString::number(yearNumber);

    // The phase of the year from the computer's date, compared as texts.
    const QString today = LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    const bool declarationNotOpen = today < myRVE->RowText(years, 0, QStringLiteral("SBStartDate"));
    const bool reviewNotOpen = today < myRVE->RowText(years, 0, QStringLiteral("SPStartDate"));
    const bool reviewClosed = !reviewNotOpen && myRVE->RowText(years, 0, QStringLiteral("SPEndDate")) < today;

    const std::optional<RegSpecialKind> kind = RegSpecialKindOf(listKind);
    if (!kind) {
        build.Refuse(QStringLiteral("传入了未定义的报表类别！"));
        return;
    }
    QStringList phaseAtoms = kind->Otherwise;
    if (kind->ReviewClosed.Tested && reviewClosed)
        phaseAtoms = kind->ReviewClosed.Atoms;
    else if (kind->DeclarationNotOpen.Tested && declarationNotOpen)
        phaseAtoms = kind->DeclarationNotOpen.Atoms;
    else if (kind->ReviewNotOpen.Tested && reviewNotOpen)
        phaseAtoms = kind->ReviewNotOpen.Atoms;
    build.Filter += RegSpecialSubject(listKind, orgId, build.Year, serverMonth);
    for (const QString& atom : phaseAtoms)
        build.Filter += QStringLiteral(" and ") + atom;

    QString groupFields = kind->GroupFields;
    if (!unitName.isEmpty()) {
        const QString unit = TRegListBuild::Quoted(unitName);
        if (listKind == 3)
            build.Filter += QStringLiteral(" and (a.fDBDW=%1 or a.fydbdw=%1)").arg(unit);
        else if (listKind == 4)
            build.Filter += QStringLiteral(" and (a.fDBDW=%1 or a.fXYJFDW=%1)").arg(unit);
        else
            build.Filter += QStringLiteral(" and a.fDBDW=") + unit;
    }
    if (!sportName.isEmpty())
        build.Filter += QStringLiteral(" and a.fCSXM=") + TRegListBuild::Quoted(sportName);
    if (!unitName.isEmpty() || !sportName.isEmpty())
        groupFields.clear();

    build.SetListTitle(kind->Title);

    // The count reads the rows the list will read: with the list's own
    // registration-kind restriction where the filter has no ftype test.
    const QString filter = build.Filter;
    build.Filter = RegSpecialListFilter(filter);
    if (!build.GuardSize(10000))
        return;
    build.Filter = filter;

    BuildAthleteListPerUnit(orgId, QString(), QString(), filter, build.Year, build.Title, 4, kind->Layout,
                            groupFields, kind->SortMode);
}
