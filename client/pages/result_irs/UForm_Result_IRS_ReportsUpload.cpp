// The result publishing page's checks after the events: the upload
// completion statistics of a sport or of every sport, and the lists of the
// athletes placed 1 to 8.
#include "UForm_Result_IRS.h"
#include "UForm_Result_IRS_ReportSql.h"

#include "DataModule.h"
#include "Interface_Function.h"
#include "Json.h"

using namespace IrsReportSql;

namespace {

// One statistics column. The same row supplies the aggregate that aggregateSql stores in the work
// table and the text that counterText shows for it, so the column name must stay identical in both
// statements.
struct Counter {
    const char* name;
    const char* counted;  // the aggregate, or the document types a confirmed document counts for
    const char* none;     // shown for null or 0; "" when it depends on the event
};

// Every document counter counts confirmed documents only.
const Counter kCounters[] = {
    {"Counts_Arrange", "count(distinct a.Arrange_No)", "缺"},
    {"Counts_Round", "count(distinct b.Round+b.MatchNo)", "无"},
    {"Counts_Docs", "", "未上传"},
    {"Counts_RankListData", "7,16", ""},
    {"Counts_RanKList", "25,35", "缺"},
    {"Counts_ResultList", "22,32", "缺"},
    {"Counts_ResultListData", "15", "0"},
    {"Counts_StartList", "21,31", "缺"},
    {"Counts_StartListData", "10", "0"},
    {"Counts_ResultList_Sum", "23,27,28,33,37,38", "0"},
    {"Counts_StartList_Sum", "26,36", "0"},
    {"Counts_Other", "8,17,18,24,34,36,39,40,41,42,43", "0"},
};

// Builds the statement that creates the work table, with one row for each event of the sport that
// has processing documents. An event without documents gets no row here and becomes null in the
// join of reportSql. The game goes in unquoted, so the caller must pass a plain number.
QString aggregateSql(const QString& orgId, const QString& game, const QString& sportId, const QString& table)
{
    QStringList items{QStringLiteral("a.Sportid"), QStringLiteral("a.EventID")};
    for (const Counter& c : kCounters) {
        const QString counted = QString::fromLatin1(c.counted);
        QString aggregate;
        // Chooses between three forms: a text starting with "count(" is used as it stands, an
        // empty one sums every confirmed document, and the rest are lists of document types.
        // "25,35" becomes sum(case when a.DocStatus=11 and a.DocType in (25,35) then 1 else 0
        // end).
        if (counted.startsWith(QLatin1String("count(")))
            aggregate = counted;
        else if (counted.isEmpty())
            aggregate = QStringLiteral("sum(case when a.DocStatus=11 then 1 else 0 end)");
        else
            aggregate = QStringLiteral("sum(case when a.DocStatus=11 and a.DocType in (%1) then 1 else 0 end)").arg(counted);
        items << aggregate + QStringLiteral(" as ") + QLatin1String(c.name);
    }
    // Because select into creates its target, the table name must not exist yet. A document
    // without a matching schedule row leaves b null and adds nothing to the distinct round count.
    return QStringLiteral("select ") + items.join(QLatin1Char(',')) + QStringLiteral(" into [") + table
           + QStringLiteral("] from IRS_Processing_Docs a")
           + LeftJoin(QStringLiteral("IRS_Arrange_Event"), QStringLiteral("b"), {"SportID", "Arrange_No"})
           + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("c"), {"SportID"})
           + QStringLiteral(" where a.orgid=%1 and a.GameID=%2 and a.SportID=%3 group by a.Sportid,a.EventID")
                 .arg(Quoted(orgId), game, Quoted(sportId));
}

// Turns one stored count into display text, for use inside reportSql, where b is the work table
// and no longer the schedule. The cast matters: without it the server would try to convert words
// such as '缺' to a number. A count of 3 shows as "3", while null and 0 both show the replacement
// text.
QString counterText(const Counter& c)
{
    const QString value = QStringLiteral("b.") + QLatin1String(c.name);
    // An empty replacement is decided by each event: '缺' when IsAllAround is 0, otherwise '0'. It
    // reads alias a, so the text works only in a query that has the events under that alias.
    const QString none = *c.none ? Quoted(QString::fromUtf8(c.none))
                                 : QStringLiteral("(case when a.IsAllAround=0 then '缺' else '0' end)");
    return QStringLiteral("(case when isnull(%1,0)=0 then %2 else cast(%1 as varchar(10)) end) as %3")
        .arg(value, none, QLatin1String(c.name));
}

// The events the statistics list: entry-only events and unnamed age groups are left out.
QString eventsFrom()
{
    // The aliases a, g and h are a contract: the column lists and conditions of both callers, and
    // kListedEvents, refer to them.
    return QStringLiteral(" from Info_Game_Sport_Events a")
           + LeftJoin(QStringLiteral("Info_Game_Sport_Groups"), QStringLiteral("g"), {"SportID", "GroupID"})
           + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("h"), {"SportID"});
}

// This begins with "and", so it must follow an existing where clause. The closing blank is needed
// too, since mResultTotalClick appends "order by" directly after it. An event with no group row
// also drops out, because a null name fails the comparison.
const char* const kListedEvents = " and  a.OnlyEntryFlag=0    and rtrim(g.GroupName)<>'' ";

// Starts from the events and left joins the work table, so events with nothing uploaded still
// appear, with the replacement texts of their counters. aggregateSql must have run for the same
// table name before.
QString reportSql(const QString& orgId, const QString& game, const QString& sportId, const QString& table)
{
    QStringList items{QStringLiteral("h.sportname"), QStringLiteral("a.EventID"), QStringLiteral("a.EventName"),
                      QStringLiteral("a.GroupID"), QStringLiteral("g.GroupName"), QStringLiteral("g.Gender")};
    // The title is gender word, group name and event name in a row. For gender X the word 混合 is
    // left out when the event name already contains it, so it is not printed twice; other codes
    // get no word.
    items << QStringLiteral("(case upper(g.Gender) when 'M' then '男子' when 'F' then '女子' when 'X' then (case when "
                            "a.EventName like '%混合%' then '' else '混合' end) else '' end)+g.GroupName+a.EventName "
                            "as EventTitle");
    for (const Counter& c : kCounters)
        items << counterText(c);
    return QStringLiteral("select ") + items.join(QLatin1Char(',')) + eventsFrom() + QStringLiteral(" left outer join [")
           + table + QStringLiteral("] b on a.SportID=b.Sportid and a.EventID=b.EventID")
           + QStringLiteral(" where a.orgid=%1 and a.GameID=%2 and a.SportID=%3").arg(Quoted(orgId), game, Quoted(sportId))
           + QLatin1String(kListedEvents) + QStringLiteral(" order by a.SportID,g.GroupShowOrder,g.GroupID, a.EventID");
}

// Only rank rows with places 1 to 8 count, so every listed athlete has such a place.
QString topEightSql(int gameId, const QString& sportId, bool sportOnly)
{
    // Grouping by RegistrationID gives one row per athlete, so the remaining columns have to sit
    // inside min or sum. Places 1, 1 and 6 give Goldens 2 and Others 1. The registration year is
    // compared as text on its first four characters, so an empty value fails the test.
    QString sql = QStringLiteral(
        "select min(h.fDBDW) as DelegationName,min(h.fCSXM) as Sport,min(a.Name) as Name,min(h.fGL) as BoneAge,"
        "sum(case when b.Place=1 then 1 else 0 end) as Goldens,sum(case when b.Place=2 then 1 else 0 end) as Silvers,"
        "sum(case when b.Place=3 then 1 else 0 end) as Brozens,sum(case when b.Place=4 then 1 else 0 end) as Forths,"
        "sum(case when b.Place>=5 and b.Place<=8 then 1 else 0 end) as Others,"
        "min(case when h.Status=4 then '审核通过' when h.Status=3 then '审核未通过' else '未申报或未审' end) as StatusRemark,"
        "min(case when rtrim(isnull(h.fzjzch,''))<>'' and rtrim(isnull(h.fzjzch,''))<>'无' and "
        "substring(rtrim(isnull(h.fdwfz,'')),1,4)>='2022' then '注册有效' else '未注册或过期' end) as NationalFlag"
        " from IRS_Result_RankList_Athlete a");
    sql += LeftJoin(QStringLiteral("IRS_Result_RankList"), QStringLiteral("b"),
                    {"SportID", "EventID", "Arrange_No", "RankNo"})
           + QStringLiteral(" left outer join tbAthlete_Info h on a.OrgID=h.OrgID and a.RegistrationID=h.fGLID");
    sql += QStringLiteral(" where a.OrgID=%1 and a.GameID=%2").arg(Quoted(DM->GameOrgId), QString::number(gameId));
    if (sportOnly)
        sql += QStringLiteral(" and a.SportID=") + Quoted(sportId);
    // These conditions reject nulls, so despite the left join an athlete without a matching
    // tbAthlete_Info row is not listed.
    sql += QStringLiteral(" and h.AthleteType in (11,12,13) and h.fTYPE in (0,1)");
    // A login with userflag 20 gets only the athletes of its own unit; other logins get every
    // unit.
    if (DM->Login.userflag == 20)
        sql += QStringLiteral(" and h.fDBDW=") + Quoted(DM->Login.unit);
    // Sorting by unit first keeps the rows of a unit together, which the output by unit in
    // showTopEight relies on.
    return sql + QStringLiteral(" and b.Place>=1 and b.Place<=8 group by a.RegistrationID"
                                " order by min(h.fDBDW),min(h.fCSXM),min(a.Name)");
}

}  // namespace

// Fills a work table for one sport, prints it and drops it again. Callers pass append 0 for the
// first table and 1 for those that continue the same report.
void TFrmResult_IRS::ShowUploadStatistics(const QString& orgId, const QString& gameId, int append,
                                          const QString& sportId)
{
    if (!DM)
        return;
    // The game is put into the statements below without quotes, so the result of GameNumber is
    // used there and not the raw argument.
    const QString game = GameNumber(gameId);
    const JsonValue* names = DM->QuerySql(
        QStringLiteral("OrgName;GameName;SportName"),
        QStringLiteral("select b.OrgName,a.GameName,c.SportName from Info_Game_Sports c left outer join Info_Games a "
                       "on c.OrgID=a.OrgID and c.GameID=a.GameID left outer join Info_Org b on a.OrgID=b.OrgID where "
                       "a.OrgID=%1 and a.GameID=%2 and c.SportID=%3")
            .arg(Quoted(orgId), game, Quoted(sportId)));
    // Leaving here, before the work table is created, means there is nothing to drop.
    if (!names || names->size() == 0)
        return;
    const QString title = TDM::ArrayText(names, 0, QStringLiteral("OrgName"))
                          + TDM::ArrayText(names, 0, QStringLiteral("GameName"))
                          + QStringLiteral("成绩上传完成情况统计表");
    const QString subtitle = TDM::ArrayText(names, 0, QStringLiteral("SportName"));
    // The name comes from the GUID alone, never from input.
    const QString table = TInterfaceFunc::NewGuidText();

    // Create, read and drop must keep this order, because the report query joins the table by
    // name.
    DM->ExecuteOrgSql(aggregateSql(orgId, game, sportId, table));
    // Fields, headings and widths are matched by position, 13 of each. A new counter needs an
    // entry in all three lists as well as in kCounters.
    DM->ShowCommonTable(reportSql(orgId, game, sportId, table),
                        QStringLiteral("EventTitle;Counts_Arrange;Counts_Round;Counts_Docs;Counts_RankListData;"
                                       "Counts_RanKList;Counts_ResultList;Counts_ResultListData;Counts_StartList;"
                                       "Counts_StartListData;Counts_ResultList_Sum;Counts_StartList_Sum;Counts_Other"),
                        QStringLiteral("项目;日程项数;日程轮次数\r(项);总上传项数\r(项);名次信息数\r(项);名次公告数\r(项);"
                                       "成绩公告数\r(项);成绩信息数\r(项);秩序单数\r(项);编排信息数\r(项);汇总成绩公\r告(项);"
                                       "汇总秩序单\r(项);其他报表\r(项)"),
                        QStringLiteral("180C;60C;60C;60C;60C;60C;60C;60C;60C;60C;60C;60C;60C"), QString(), title,
                        subtitle, QString(), append, 1, 32);
    // A failed drop leaves the table on the server under its GUID name.
    DM->ExecuteOrgSql(QStringLiteral("drop table [") + table + QLatin1Char(']'));
}

void TFrmResult_IRS::mResultTotal_SportClick()
{
    if (!DM || !CatalogueChosen(CatalogueNeed::Sport))
        return;
    ShowUploadStatistics(DM->GameOrgId, QString::number(CurGameID), 0, ItemSportID);
}

void TFrmResult_IRS::mResultTotalClick()
{
    if (!DM)
        return;
    QString title = QStringLiteral("成绩上传完成情况统计表-全部项目汇总");
    QString orgName, gameName;
    if (gameNames(orgName, gameName))
        title = orgName + gameName + title;
    // SportEnroll is selected although only SportID is read afterwards: a select distinct may sort
    // only by columns it also selects.
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("SportID"),
        QStringLiteral("select distinct a.SportID,h.SportEnroll") + eventsFrom()
            + QStringLiteral(" where a.OrgID=%1 and a.GameID=%2").arg(Quoted(DM->GameOrgId), QString::number(CurGameID))
            + QLatin1String(kListedEvents) + QStringLiteral("order by h.SportEnroll,a.SportID"));
    QStringList sports;
    // The ids are copied out first, because ShowUploadStatistics runs further queries through DM
    // and this list must not depend on how long the earlier result lives.
    for (int i = 0; rows && i < static_cast<int>(rows->size()); ++i)
        sports << TDM::ArrayText(rows, i, QStringLiteral("SportID"));
    // Three sports are passed append 0, 1 and 1, so the later tables join the first one in a
    // single report.
    for (int i = 0; i < sports.size(); ++i)
        ShowUploadStatistics(DM->GameOrgId, QString::number(CurGameID), i == 0 ? 0 : 1, sports.at(i));
    // Title and finish come once, after the last sport, and so apply to the combined report.
    DM->SetReportPrintTitle(title);
    DM->FinishReportPaper();
}

void TFrmResult_IRS::showTopEight(bool sportOnly)
{
    if (!DM || (sportOnly && !CatalogueChosen(CatalogueNeed::Sport)))
        return;
    QString orgName, gameName;
    if (!gameNames(orgName, gameName))
        return;
    const QString title = orgName + gameName + QStringLiteral("获得前8名的运动员名单");
    const QString sql = topEightSql(CurGameID, ItemSportID, sportOnly);
    // Fields, headings and column specs again go together by position, 11 of each, and the field
    // names must match the aliases in topEightSql.
    const QString fields = QStringLiteral(
        "DelegationName;Sport;Name;BoneAge;Goldens;Silvers;Brozens;Forths;Others;StatusRemark;NationalFlag");
    const QString headers = QStringLiteral(
        "单位;项目;姓名;参赛年龄;金牌项次;银牌项次;铜牌项次;第4名项次;5-8名项次;省局注册状态;全国注册状态");
    const QString spec = QStringLiteral("48QKC;48QKC;48C;48C;48C;48C;48C;48C;48C;80C;80C");
    if (sportOnly)
        DM->ShowCommonTableShort(sql, fields, headers, spec, title, QString(), 0);
    else
        // One page per unit.
        DM->ShowCommonTableBrief(sql, fields, headers, spec, QStringLiteral("DelegationName"), title, QString(), 0);
}

void TFrmResult_IRS::mResultAthleteList_SportClick()
{
    showTopEight(true);
}

void TFrmResult_IRS::mResultAthleteListClick()
{
    showTopEight(false);
}
