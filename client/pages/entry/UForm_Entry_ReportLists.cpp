// The entry summary lists and the culture and fitness athlete lists.
#include "UForm_Entry.h"

#include "DialogService.h"
#include "Interface_Function.h"
#include "SessionScope.h"
#include "UForm_Entry_ReportColumns.h"
#include "UForm_Entry_ReportRoad.h"
#include "datamodule/DataModule.h"

#include <QRegularExpression>

namespace {

// The field names, titles and column specs are three parallel lists split at semicolons, 13
// entries each. The entry at one position in a list describes the same column as that position in
// the other two, so a column has to be added, moved or dropped in all three.
const char* const kReportListsSummaryFields =
    "DelegationName;SportName;GroupName1;Name1;Gender;SchoolGrade;Bone;EnrollID;IDCardNo;Height;Weight;IsNonLocal;Remark";
const char* const kReportListsSummaryTitles =
    "单位;项目;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;身高;体重;外地\r户籍;备注";
const char* const kReportListsSummarySpec = "60QKC;60QKC;80QKC;60C;40C;80C;60C;80C;120C;40C;40C;40BC;80C";

// Builds the WHERE clause that opens the filter of a list. The text ends in an unfinished
// "GameID=", so the caller must append the game number directly after it. For alias "b" and game 7
// the result is " where b.OrgID=<quoted id> and b.GameID=7", and any further condition then starts
// with " and".
QString ReportListsOrgFilter(const QString& alias)
{
    // The alias is put in before the organisation id is joined on, so a percent sign inside the id
    // is not taken for a placeholder.
    return QStringLiteral(" where %1.OrgID=").arg(alias) + TInterfaceFunc::QuotedSql(DM->Login.orgid)
        + QStringLiteral(" and %1.GameID=").arg(alias);
}

// The entry join of the summary lists, every later join keyed on `key`
// (the entries `b`, or the athlete details `a` in the series and grade lists).
QString ReportListsEntryJoin(const EntryTablesOfDataSet& tables, const QString& key, bool withDoubleUnits)
{
    // The entry table leads the join, so an entry without an athlete detail row survives it with
    // nulls in the `a` columns. A WHERE condition on `a`, which the series and grade lists use,
    // drops such entries again.
    QString sql = QStringLiteral(" from %1 b left outer join %2 a on b.OrgID=a.OrgID and b.GameID=a.GameID"
                                 " and b.AthleteID=a.AthleteID and a.SportID=b.SportID")
                      .arg(tables.EventAthletes, tables.AthleteInfo);
    // The aliases k and m exist only with this switch on. Columns that name them, such as
    // DoubleUnit of the double score list, need it, and a query without it must not mention them.
    if (withDoubleUnits)
        sql += QStringLiteral(" left outer join Info_Game_Delegations k on a.OrgID=k.OrgID and a.GameID=k.GameID"
                              " and a.AgreementDelegationID=k.DelegationID"
                              " left outer join Info_Game_Delegations m on a.OrgID=m.OrgID and a.GameID=m.GameID"
                              " and a.DoubleDelegationID=m.DelegationID");
    // One arg(key) fills each %1 in the text. The aliases e, f, g, h and j are a fixed contract,
    // because the column and filter helpers take no delegation alias and write names such as
    // e.DelegationEnroll themselves. The tbAthlete_Info join has no GameID condition, so h holds
    // the data of the person and not of one game.
    sql += QStringLiteral(" left outer join Info_Game_Delegations e on %1.OrgID=e.OrgID and %1.GameID=e.GameID"
                          " and %1.DelegationID=e.DelegationID"
                          " left outer join Info_Game_Sport_Groups f on %1.OrgID=f.OrgID and %1.GameID=f.GameID"
                          " and %1.SportID=f.SportID and %1.GroupID=f.GroupID"
                          " left outer join Info_Games g on %1.OrgID=g.OrgID and %1.GameID=g.GameID"
                          " left outer join tbAthlete_Info h on %1.OrgID=h.OrgID and %1.AthleteID=h.fglid"
                          " left outer join Info_Game_Sports j on %1.OrgID=j.OrgID and %1.GameID=j.GameID"
                          " and %1.SportID=j.SportID")
               .arg(key);
    return sql;
}

enum class ReportListsSummary { Delegation, Local, NonLocal, Double, Exchange };

// One summary list: its own columns, filter and title; the rest is shared.
void ShowEntrySummaryList(TFrmEntry& page, ReportListsSummary kind)
{
    // Only the exchange list looks at the role directly; the other kinds leave that to
    // EntryPeopleFilterForRole.
    const int role = DM->Login.userflag;
    EntryTableReport report;
    // These are the defaults. The double score and exchange cases below replace all three lists
    // together, which keeps their positions aligned.
    report.Fields = QString::fromUtf8(kReportListsSummaryFields);
    report.Titles = QString::fromUtf8(kReportListsSummaryTitles);
    report.Spec = QString::fromUtf8(kReportListsSummarySpec);
    report.Subtitle = EntryUnitSubtitleForRole();

    QString title, columns, filter;
    // The unit restriction of the role is kept apart from the list's own `filter`, so that a case
    // can replace it without touching the other condition.
    QString unitFilter = EntryPeopleFilterForRole();
    switch (kind) {
    case ReportListsSummary::Delegation:
        title = QStringLiteral("各项目报名运动员汇总清单");
        break;
    case ReportListsSummary::Local:
        title = QStringLiteral("各项目报名运动员汇总清单（仅本地户籍）");
        // SQL comparisons with null are not true, so an athlete whose IsNonLocal is null appears
        // neither here nor in the non-local list, only in the full one. An entry without a detail
        // row behaves the same way.
        filter = QStringLiteral(" and a.IsNonLocal=0");
        break;
    case ReportListsSummary::NonLocal:
        title = QStringLiteral("各项目报名运动员汇总清单（仅外地户籍）");
        filter = QStringLiteral(" and a.IsNonLocal<>0");
        break;
    case ReportListsSummary::Double:
        title = QStringLiteral("各项目报名运动员汇总清单（双计分及协议计分）");
        // An athlete qualifies through the delegation, when AutoDoubleScore is set, or through the
        // person's own ScoreType of 2, 5 or 7. The outer brackets keep the OR from escaping the
        // organisation and game conditions in front of it.
        filter = QStringLiteral(" and (e.AutoDoubleScore>0  or h.ScoreType in (2,5,7) )");
        // The text starts with a comma because it is appended to a complete select list.
        // AutoDoubleScore is tested before ScoreType, so an athlete with both is shown as '自动双计'.
        // ScoreUnit names the other unit: with ScoreType 5 and no automatic double score, an entry
        // by the unit in fDBDW shows fXYJFDW, while an entry by another unit shows fDBDW.
        columns = QStringLiteral(
            ",case when e.AutoDoubleScore>0 then '自动双计' when h.ScoreType=2 then '示范基地'"
            " when h.ScoreType=5 then '交流协议' when h.ScoreType=7 then '联合培养' else '' end as ScoreType"
            ",case when e.DelegationEnroll=h.fDBDW then (case when e.AutoDoubleScore>0 then h.fYDBDW"
            " when h.ScoreType in (2,5,7) then h.fXYJFDW else '' end)"
            " else (case when e.AutoDoubleScore>0 then h.fYDBDW when h.ScoreType in (2,5,7) then h.fDBDW else '' end)"
            " end as ScoreUnit"
            ",case when isnull(a.DoubleDelegationID,'')<>'' then m.DelegationEnroll"
            " when isnull(a.AgreementDelegationID,'')<>'' then k.DelegationEnroll else '' end as DoubleUnit");
        // ScoreType and ScoreUnit take the place of height and weight, so this list also has 13
        // columns.
        report.Fields = QStringLiteral("DelegationName;SportName;GroupName1;ScoreType;ScoreUnit;Name1;Gender;"
                                       "SchoolGrade;Bone;EnrollID;IDCardNo;IsNonLocal;Remark");
        report.Titles = QStringLiteral("单位;项目;参赛组别;计分类别;双计单位;姓名;性别;学籍年级;参赛年龄;注册号;"
                                       "身份证号;外地\r户籍;备注");
        report.Spec = QStringLiteral("60KC;60QKC;80QKC;60C;40C;60C;40C;80C;60C;80C;120C;40BC;80C");
        break;
    case ReportListsSummary::Exchange:
        title = QStringLiteral("各项目报名运动员汇总清单（仅已交流运动员）");
        filter = QStringLiteral(" and h.fSFJL>0");
        // ScoreUnit shows the opposite side of the exchange. With fYDBDW = A and fDBDW = B, an
        // entry made by A shows B, and an entry made by B shows A.
        columns = QStringLiteral(",h.fJLJZSJ"
                                 ",case when h.fSFJL>0 and e.DelegationEnroll=h.fYDBDW then h.FDBDW"
                                 " when h.fSFJL>0 then h.fYDBDW else '' end as ScoreUnit"
                                 ",case when h.fSFJL>0 then '交流协议' else '' end as ScoreType");
        report.Fields = QStringLiteral("DelegationName;SportName;GroupName1;ScoreType;fJLJZSJ;ScoreUnit;Name1;Gender;"
                                       "SchoolGrade;Bone;EnrollID;IDCardNo;IsNonLocal;Remark");
        report.Titles = QStringLiteral("代表单位;项目;参赛组别;类别;截止时间;交流单位;姓名;性别;学籍年级;参赛年龄;"
                                       "注册号;身份证号;外地\r户籍;备注");
        report.Spec = QStringLiteral("60KC;60QKC;80QKC;60C;60C;60C;60C;40C;80C;60C;80C;120C;40BC;80C");
        // A declaring unit also sees its own athletes exchanged to other delegations.
        if (role == 20) {
            // This replaces the role's filter instead of adding to it, since a further AND could
            // only narrow the list. The brackets matter: without them the OR would let in rows of
            // other games and organisations.
            const QString unit = TInterfaceFunc::QuotedSql(DM->Login.unit);
            unitFilter = QStringLiteral(" and  ( e.DelegationEnroll=") + unit + QStringLiteral(" ")
                + QStringLiteral(" or h.fYDBDW=") + unit + QStringLiteral(" ) ");
        }
        break;
    }
    report.Title = page.CurGameName + title;

    // Only the full list follows the data set; the filtered ones read the plain tables.
    const EntryTablesOfDataSet tables =
        EntryTablesForDataSet(kind == ReportListsSummary::Delegation ? page.EntryDataSet : 0);
    // DISTINCT folds the rows of an athlete that agree in each selected column, for example
    // several events in one sport and group. With DISTINCT, SQL Server accepts in ORDER BY only
    // what is also selected, which is why ShowOrder, DelegationID, SportID and GroupID are in the
    // select list though no report column shows them. Game type 48 is sorted by school grade
    // within a delegation, other types by sport, group and gender.
    report.Sql = QStringLiteral("select distinct b.AthleteID,b.SportID,b.DelegationID,b.GroupID,j.SportName,"
                                "e.DelegationName,e.ShowOrder,a.Name,a.Gender,a.Bone,a.SchoolGrade,a.Height,a.Weight,"
                                "a.IsNonLocal,a.IsFirstClass,h.IDCardNo,")
        + EntryEnrollIdColumn(page.TraditionalSchool) + QStringLiteral(",") + EntryNameMarksColumn(QStringLiteral("h.ScoreType"))
        + QStringLiteral(",") + EntryGroupNameColumn() + QStringLiteral(",") + EntryRemarkColumn() + columns
        + ReportListsEntryJoin(tables, QStringLiteral("b"), kind == ReportListsSummary::Double)
        + ReportListsOrgFilter(QStringLiteral("b")) + QString::number(page.CurGameId) + filter + unitFilter
        + (page.CurGameType == 48 ? QStringLiteral(" order by e.ShowOrder,b.DelegationID,a.SchoolGrade,a.Name")
                                  : QStringLiteral(" order by e.ShowOrder,b.DelegationID,b.SportID,b.GroupID,a.Gender,a.Name"));
    ShowEntryTableReport(report);
}

}  // namespace

void TFrmEntry::mSheet_EntryList_DelegationClick()
{
    ShowEntrySummaryList(*this, ReportListsSummary::Delegation);
}

void TFrmEntry::mSheet_EntryList_LocalClick()
{
    ShowEntrySummaryList(*this, ReportListsSummary::Local);
}

void TFrmEntry::mSheet_EntryList_NonLocalClick()
{
    ShowEntrySummaryList(*this, ReportListsSummary::NonLocal);
}

void TFrmEntry::mSheet_EntryList_DoubleClick()
{
    ShowEntrySummaryList(*this, ReportListsSummary::Double);
}

void TFrmEntry::mSheet_EntryList_ExchangeClick()
{
    ShowEntrySummaryList(*this, ReportListsSummary::Exchange);
}

void TFrmEntry::mListSports2Click()
{
    // A series enters each station as a sport: an athlete in two stations has two sports.
    EntryTableReport report;
    // Eleven columns, again with fields, titles and specs in the same order. Counts is the number
    // of distinct sports computed by the query below.
    report.Fields = QStringLiteral("DelegationName;SportName;GroupName;Name;Gender;Bone;EnrollID;IDCardNo;Height;Weight;"
                                   "Counts");
    report.Titles = QStringLiteral("单位;项目;参赛组别;姓名;性别;参赛年龄;注册号;身份证号;身高;体重;站数");
    report.Spec = QStringLiteral("60QKC;60QKC;80QKC;60C;40C;60C;80C;120C;40C;40C;40C");
    report.Title = CurGameName + QStringLiteral("系列赛参赛2站以上运动员汇总清单");
    report.Subtitle = EntryUnitSubtitleForRole();
    // The query groups by athlete, so each remaining column needs an aggregate, and min() picks
    // one value. SportName is therefore just the first of the athlete's sports in sort order. Rows
    // in sports X, X and Y give Counts 2 and the athlete is listed; rows in X and X give 1 and
    // HAVING drops the athlete. The plain tables are read whatever data set the page is on.
    report.Sql = QStringLiteral("select a.AthleteID,Count(distinct a.SportID) as Counts,min(a.EnrollID) as EnrollID,"
                                "min(j.SportEnroll) as SportName,min(a.Name) as Name,"
                                "min(e.DelegationName) as DelegationName,min(a.Gender) as Gender,min(a.Bone) as Bone,"
                                "min(a.Height) as Height,min(a.Weight) as Weight,min(a.IDCardNo) as IDCardNo,"
                                "min(f.GroupName) as GroupName")
        + ReportListsEntryJoin(EntryTablesForDataSet(0), QStringLiteral("a"), false)
        + ReportListsOrgFilter(QStringLiteral("a")) + QString::number(CurGameId) + EntryPeopleFilterForRole()
        + QStringLiteral(" group by a.AthleteID having Count(distinct a.SportID)>=2"
                         " order by min(e.DelegationName),min(a.Name)");
    ShowEntryTableReport(report);
}

void TFrmEntry::mTotalGradeClick()
{
    // These texts are compared exactly with SchoolGrade, and their order decides the column: the
    // first fills Counts_Grade1, the eighth Counts_Grade8. The field and title lists below must
    // follow the same order.
    static const char* const grades[] = {"小学一年级", "小学二年级", "小学三年级", "小学四年级",
                                         "小学五年级", "小学六年级", "初中一年级", "初中二年级"};
    EntryTableReport report;
    // An athlete in a grade outside the eight, such as 初中三年级, is counted in Counts but in no grade
    // column, so the grade columns can add up to less than the total.
    report.Fields = QStringLiteral("DelegationName;Counts;Counts_Grade1;Counts_Grade2;Counts_Grade3;Counts_Grade4;"
                                   "Counts_Grade5;Counts_Grade6;Counts_Grade7;Counts_Grade8");
    report.Titles = QStringLiteral("单位;报名总人数;小学一年级;小学二年级;小学三年级;小学四年级;小学五年级;小学六年级;"
                                   "初中一年级;初中二年级");
    report.Spec = QStringLiteral("80KC;80TC;80TC;80TC;80TC;80TC;80TC;80TC;80TC;80TC");
    report.Title = CurGameName + QStringLiteral("报名运动员统计表");
    report.Subtitle = EntryUnitSubtitleForRole();
    // Athletes, not entry rows: one entered in two events counts once.
    QString sql = QStringLiteral(" select a.DelegationID,min(e.DelegationName) as DelegationName,"
                                 "Count(distinct a.AthleteID) as Counts ");
    // The CASE has no ELSE and yields null for other grades, and COUNT DISTINCT skips nulls. Each
    // pass thus counts the distinct athletes of one grade, and a grade without athletes gives 0.
    for (int i = 0; i < 8; ++i)
        sql += QStringLiteral(",Count(distinct case when a.SchoolGrade='%1' then a.AthleteID end) as Counts_Grade%2")
                   .arg(QString::fromUtf8(grades[i]), QString::number(i + 1));
    // Unlike the series list, this one follows the data set chosen on the page. Delegations with
    // the most athletes come first, and the DelegationID settles ties.
    report.Sql = sql + ReportListsEntryJoin(EntryTablesForDataSet(EntryDataSet), QStringLiteral("a"), false)
        + ReportListsOrgFilter(QStringLiteral("a")) + QString::number(CurGameId) + EntryPeopleFilterForRole()
        + QStringLiteral(" group by a.DelegationID order by Counts DESC, a.DelegationID");
    ShowEntryTableReport(report);
}

// Lists the payment orders of the chosen sport, one query led by the payment table. An order whose
// athlete entry cannot be matched still appears, with empty name, unit and group. For a user
// limited to the own unit such an order drops out, because the condition on the joined
// DelegationEnroll is not true for null.
void TFrmEntry::mListPaymentClick()
{
    // Without a chosen sport there is nothing to filter by, so the click ends without a message.
    if (CurSportId.isEmpty())
        return;
    const int role = DM->Login.userflag;
    EntryTableReport report;
    report.Fields = QStringLiteral("PaymentID;WorkDate;Amount;Status;Name;DelegationEnroll;GroupName");
    report.Titles = QStringLiteral("订单号;支付日期;支付金额;支付结果;运动员;单位;参赛组别");
    report.Spec = QStringLiteral("90C;60C;40C;60C;60C;60C;40C");
    // Roles that stand for a unit get that unit's name in the title, the others the general
    // wording for all units.
    report.Title = CurGameName + (EntryRoleNamesUnit(role) ? DM->Login.unit : QStringLiteral("各单位"))
        + QStringLiteral("运动员报名清单");
    report.Subtitle = QStringLiteral("项目：") + CurSportName;
    report.Orientation = 0;
    report.KeyWidth = 30;
    // A unit user sees its own unit's payment orders only.
    report.Sql = QStringLiteral(" select a.WorkDate,a.PaymentID,a.Amount,b.Name,d.DelegationEnroll,c.GroupName,"
                                "case when a.Status=0 then '结果待查' when a.Status=4 then '支付成功'"
                                " when a.Status=3 then '支付失败' else '异常状态' end as Status"
                                " from Entry_Game_Payments a left outer join Entry_Game_AthleteInfo b"
                                " on a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID"
                                " and a.SportID=b.SportID"
                                " left outer join Info_Game_Sport_Groups c on b.OrgID=c.OrgID and b.GameID=c.GameID"
                                " and b.SportID=c.SportID and b.GroupID=c.GroupID"
                                " left outer join Info_Game_Delegations d on b.OrgID=d.OrgID and b.GameID=d.GameID"
                                " and b.DelegationID=d.DelegationID")
        + ReportListsOrgFilter(QStringLiteral("a")) + QString::number(CurGameId) + QStringLiteral(" and a.SportID=")
        + TInterfaceFunc::QuotedSql(CurSportId)
        + (SessionScope::SeesOwnUnitOnly(role) ? EntryUnitEquals(QStringLiteral("d.DelegationEnroll")) : QString())
        + QStringLiteral(" order by a.PaymentID");
    ShowEntryTableReport(report);
}

namespace {

// The athletes of the game (or of its chosen sport) with their culture and
// fitness results of the registration year.
void ShowEntryCultureList(TFrmEntry& page, bool oneSport)
{
    // The list for one sport needs a chosen sport as well as a game; the list for the whole game
    // ignores the sport.
    if (page.CurGameId <= 0 || (oneSport && page.CurSportId.isEmpty()))
        return;
    // The year becomes part of a table name: digits only.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(page.GameEnrollYear).hasMatch()) {
        DialogService::ShowMessage(QStringLiteral("注册年度未正确设置！"));
        return;
    }
    const QString org = TInterfaceFunc::QuotedSql(DM->Login.orgid);
    const QString game = QString::number(page.CurGameId);

    // If the game's row cannot be read, this stays false and the culture column says '不需要' for
    // each athlete, while the list itself still opens.
    bool needCulture = false;
    QString start, end;
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("GameID;GameName;NeedCultureStart;NeedCultureEnd;NeedCultureResult;NeedCultureResultOK;"
                       "NeedFitnessResult;NeedFitnessResultOK"),
        QStringLiteral("select * from Info_Games where OrgID=") + org + QStringLiteral(" and GameID=") + game);
    if (rows && rows->size() > 0) {
        // A stored 0 is a switch that is off.
        auto switchedOn = [rows](const char* column) {
            // "1" counts as on; an empty value, "0" and " 0 " count as off.
            const QString key = QString::fromLatin1(column);
            return TDM::ArrayHasText(rows, 0, key) && TDM::ArrayText(rows, 0, key).trimmed() != QLatin1String("0");
        };
        // Either of the two switches is enough to bring the culture results into the list.
        needCulture = switchedOn("NeedCultureResult") || switchedOn("NeedCultureResultOK");
        if (needCulture) {
            // Both limits are compared as text with the first seven characters of the birthday, so
            // they have to be zero-padded year and month, like "2008-09". In that form text order
            // equals date order.
            start = TDM::ArrayText(rows, 0, QStringLiteral("NeedCultureStart"));
            end = TDM::ArrayText(rows, 0, QStringLiteral("NeedCultureEnd"));
            // A window with one limit is completed here. An empty end would place each birthday
            // after it and mark the athletes as too young, so the current server month is used. A
            // missing start becomes "2000-01", which exempts those born before January 2000 as too
            // old. With both limits empty the window is not applied at all.
            if (end.isEmpty() && !start.isEmpty())
                end = TDM::SubText(DM->ServerDateText(QLatin1Char('-')), 1, 7);
            else if (start.isEmpty() && !end.isEmpty())
                start = QStringLiteral("2000-01");
        }
    }

    // No declaration row of the year is no result at all, not a failed one.
    QString culture;
    // The first matching WHEN wins, so exemptions come before results. With a window from 2008-09
    // to 2012-08, a birthday of 2008-08-30 gives '超出年龄免考' and 2012-09-01 gives '未到年龄免考', while
    // both limit months lie inside. Born in 2010-03 but in 小学三年级, an athlete gets '年级免考'. A null
    // birthday or grade matches no exemption and falls through to the declaration.
    if (!needCulture)
        culture = QStringLiteral("'不需要' as Culture_Result");
    else if (!start.isEmpty() || !end.isEmpty())
        culture = QStringLiteral("case when d.DisableCultureResult<>0 then '本项不需要' when left(a.Birthday,7)<")
            + TInterfaceFunc::QuotedSql(start) + QStringLiteral(" then '超出年龄免考' ")
            + QStringLiteral(" when left(a.Birthday,7)>") + TInterfaceFunc::QuotedSql(end)
            + QStringLiteral(" then '未到年龄免考' ")
            + QStringLiteral(" when SchoolGrade not in ('小学四年级','小学五年级','小学六年级','初中一年级','初中二年级',"
                             "'初中三年级') then '年级免考' ")
            + QStringLiteral(" when k.fGLID is null then '无申报记录'"
                             " when Culture_OK=2 then '文化合格' when Culture_OK=0 then  '文化未考' else '文化不合格'"
                             " end as Culture_Result");
    else
        culture = QStringLiteral("case when d.DisableCultureResult<>0 then '本项不需要'"
                                 " when k.fGLID is null then '无申报记录'"
                                 " when Culture_OK=2 then '文化合格' when Culture_OK=0 then  '文化未考'"
                                 " else '文化不合格' end as Culture_Result");
    // Fitness depends on the sport's own switch and the declaration only, not on the game's
    // switches or the birth window. The test for a missing declaration has to precede the
    // FITNESS_OK tests, as a null there would end in the ELSE as '体测未完成'.
    const QString fitness = QStringLiteral("case when d.DisableFitnessResult<>0 then '本项不需要'"
                                           " when k.fGLID is null then '无申报记录'"
                                           " when FITNESS_OK=2 then '体测已完成' when FITNESS_OK=0 then  '体测未参加'"
                                           " else '体测未完成' end as Fitness_Result");

    const QString year = page.GameEnrollYear;
    // The year is used twice: 2024 reads tbAthlete_Declared_2024 and also asks for EnrollYear
    // '2024'. That condition stands in the ON clause, so athletes without a declaration stay in
    // the list; in WHERE it would remove them. In this query d is the sport and k the declaration,
    // unlike in the summary lists.
    QString sql = QStringLiteral("select distinct a.AthleteID,a.Gender as AthleteGender,")
        + EntryEnrollIdColumn(page.TraditionalSchool)
        + QStringLiteral(",a.BibID,a.Name,a.DelegationID,e.DelegationName,e.ShowOrder,a.Bone,a.SchoolGrade,a.Height,"
                         "a.Weight,e.ShowOrder,a.GroupID,a.FeeRequired,a.Feepaid,d.SportEnroll,d.SportName,")
        + EntryNameMarksColumn(QStringLiteral("a.ScoreType"))
        + QStringLiteral(",a.IsNonLocal,a.IsFirstClass,a.IDCardNo,") + culture + QStringLiteral(",") + fitness
        + QStringLiteral(" from ") + EntryTablesForDataSet(page.EntryDataSet).AthleteInfo
        + QStringLiteral(" a left outer join tbAthlete_Declared_") + year
        + QStringLiteral(" k on a.OrgID=k.OrgID and a.AthleteID=k.fGLID and k.EnrollYear=")
        + TInterfaceFunc::QuotedSql(year)
        + QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID"
                         " and a.DelegationID=e.DelegationID"
                         " left outer join Info_Game_Sports d on a.OrgID=d.OrgID and a.GameID=d.GameID"
                         " and a.SportID=d.SportID");
    // The person table is joined only under the flag that is also handed to EntryEnrollIdColumn.
    // The name marks do not need it, since they read a.ScoreType here instead of h.ScoreType.
    if (page.TraditionalSchool)
        sql += QStringLiteral(" left outer join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fglid");
    sql += QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.GameID=") + game;
    if (oneSport)
        sql += QStringLiteral(" and a.SportID=") + TInterfaceFunc::QuotedSql(page.CurSportId);
    sql += EntryPeopleFilterForRole() + QStringLiteral(" order by d.SportEnroll,d.SportName,e.ShowOrder,a.DelegationID,a.Name ");

    EntryTableReport report;
    report.Sql = sql;
    report.Fields = QStringLiteral("DelegationName;SportName;Name1;AthleteGender;SchoolGrade;Bone;EnrollID;IDCardNo;"
                                   "Culture_Result;Fitness_Result");
    report.Titles = QStringLiteral("代表单位;参赛大项;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;文化成绩;体测结果");
    report.Spec = QStringLiteral("60QKC;80QKC;60C;32C;80C;60C;80C;120C;90C;90C");
    report.Title = page.CurGameName + (EntryRoleNamesUnit(DM->Login.userflag) ? DM->Login.unit : QString())
        + QStringLiteral("已报名运动员汇总清单(文化成绩及体测结果)");
    // The list of the whole game has no subtitle, as each row already names its sport.
    report.Subtitle = oneSport ? QStringLiteral("项目：") + page.CurSportName : QString();
    report.KeyWidth = 32;
    ShowEntryTableReport(report);
}

}  // namespace

void TFrmEntry::mGame_AthleteList_SportClick()
{
    ShowEntryCultureList(*this, true);
}

void TFrmEntry::mGame_AthleteListClick()
{
    ShowEntryCultureList(*this, false);
}
