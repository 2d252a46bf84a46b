// The result publishing page's standing tables: the medal and team-score
// tables with their drill-down details, the recounts before them and the
// county tables.
#include "UForm_Result_IRS.h"
#include "UForm_Result_IRS_ReportSql.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Json.h"

using namespace IrsReportSql;

namespace {

// One layout of the standing tables, looked up by kind. The texts fields, headers, spec and jumps
// are semicolon lists matched by position, so a column added or moved in one must be added or
// moved in the others. ShowMedalScoreTable combines the layout with a query that has to supply the
// named fields.
struct TableKind {
    int kind;
    const char* title;  // after the game name (and the sport name for kind 4)
    // Appended directly to a query that ends in its where clause, so it may add conditions before
    // the order by, as kind 5 does.
    const char* tail;
    const char* fields;
    const char* headers;
    const char* spec;
    // One link per column, with an empty entry for a column without one; trailing columns may be
    // left out. The U numbers count the legs of medalDetailsSql from 1, so U3-U4 under
    // DoubledScore means the legs of type 2 and 3, 双计分 and 破纪录双计.
    const char* jumps;
};

// Kind 8's links are kind 4's first 17, two columns without links and the total.
#define QV_SPORT_JUMPS_17                                                                                             \
    "a.DelegationID=%DelegationID%;#a.MedalType=1&U1-U2 ;#a.MedalType=2&U1-U2 ;#a.MedalType=3&U1-U2 ;"                \
    "#a.Place=4&U1-U2;#a.Place=5&U1-U2;#a.Place=6&U1-U2;#a.Place=7&U1-U2;#a.Place=8&U1-U2;#1=1&U1-U2;#1=1&U3-U4;"     \
    "#1=1&U5-U6;#1=1&U7-U7;#a.MedalType=1&U3-U6;#a.MedalType=2&U3-U6;#a.MedalType=3&U3-U6;#a.MedalType=1&U7-U7"

// Sorts without filtering, and teams level on Place_Score are listed with more golds first. The
// county tables use it too.
const char* const kScoreTail = "  order by Place_Score,Golden DESC ";

// Kind 9's school and merged scores are no links: no leg of the details selects them.
const TableKind kKinds[] = {
    {5, "综合金牌榜", " and ( TotalScore>0 or TotalMedals>0 ) order by Place_Golden",
     "Place_Golden;ShortName;Golden;Silver;Bronze;First;Second;Third;DoubleGoden;DoubleSilver;DoubleBronze;"
     "RecordMedals;AwardGolden;AwardSilver;AwardBronze;TotalMedals;Place_Medals",
     "名次;代表团;金牌总数;银牌总数;铜牌总数;比赛金牌;比赛银牌;比赛铜牌;双计金牌;双计银牌;双计铜牌;破记录\r金牌;"
     "奖励金牌;奖励银牌;奖励铜牌;奖牌总数;奖牌数\r排名",
     "40C;60GC;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40THC2;40THC2;40THC2;40THC2;50HTC3;40C",
     ";a.DelegationID=%DelegationID%;#a.MedalType=1&U1-U9 ;#a.MedalType=2&U1-U10;#a.MedalType=3&U1-U11 ;"
     "#a.MedalType=1&U1-U2 ;#a.MedalType=2&U1-U2 ;#a.MedalType=3&U1-U2 ;#a.MedalType=1&U3-U6;#a.MedalType=2&U3-U6;"
     "#a.MedalType=3&U3-U6;#a.MedalType=1&U7-U7;#1=1&U9-U11;#1=1&U9-U11;#1=1&U9-U11;#a.MedalType<=3;"},
    {8, "团体总分表", kScoreTail,
     "ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;AgreementScore;"
     "RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;AwardScore2;AwardGames;TotalScore;Place_Score",
     "代表团;比赛\r金牌;比赛\r银牌;比赛\r铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;破纪录分;"
     "双计\r金牌;双计\r银牌;双计\r铜牌;破记录\r金牌;输送分;大赛分;总积分;排名",
     "60GC;50HTC3;50HTC3;50HTC3;36HTC1;36HTC1;36HTC1;36HTC1;36HTC1;50HTC3;50HTC3;50HTC3;50HTC2;40THC3;40THC3;"
     "40THC3;40THC2;50TC2;50TC2;60HTC3;30C",
     QV_SPORT_JUMPS_17 ";;;#1=1"},
    {4, "项目团体总分表", kScoreTail,
     "ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;AgreementScore;"
     "RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;TotalScore;Place_Score",
     "代表团;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;破纪\r录分;双计\r金牌;双计\r银牌;"
     "双计\r铜牌;破记录\r金牌;总积分;总分\r排名",
     "60GC;40HTC3;40HTC3;40HTC3;40HTC1;40HTC1;40HTC1;40HTC1;40HTC1;50HTC3;40HTC3;40HTC3;40HTC3;40HTC2;40HTC3;"
     "40HTC3;40HTC3;60HTC3;40C",
     QV_SPORT_JUMPS_17 ";#1=1"},
    {9, "各代表团获得名次汇总", kScoreTail,
     "ShortName;Golden;Silver;Bronze;Forth;Fifth;Sixth;Seventh;Eighth;TotalMedals;TotalScore;Place_Score;SchoolScore;"
     "MergedScore;Place_Merged",
     "代表团;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;奖牌\r总数;竞技组总分;竞技组排名;学校组总分;合并总分;"
     "合并排名",
     "60GC;40HTC3;40HTC3;40HTC3;40HTC1;40HTC1;40HTC1;40HTC1;40HTC1;40HTC2;40HTC2;40C;40TC2;40TC2;40C",
     "a.DelegationID=%DelegationID%;#a.Place=1&U1 ;#a.Place=2&U1 ;#a.Place=3&U1 ;#a.Place=4&U1;#a.Place=5&U1;"
     "#a.Place=6&U1;#a.Place=7&U1;#a.Place=8&U1;#a.Place<=3&U1;#1=1&U7"},
};

#undef QV_SPORT_JUMPS_17

// Goes into a select list whose main table has the alias a; the caller supplies the commas around
// it. A NULL in one of the added columns makes that sum NULL.
const char* const kComputedColumns =
    "a.GoldenM+a.SilverM+a.BronzeM as MedalsM,a.GoldenF+a.SilverF+a.BronzeF as MedalsF,"
    "a.GoldenX+a.SilverX+a.BronzeX as MedalsX,AddMedals=a.AwardGolden+a.RecordMedals,"
    "a.AgreementScore+a.DoubledScore+a.OtherScore as OtherScores";

// The column set shared by all legs of the details union. The legs give their values by these
// names, and both the field list and the order by in ShowMedalScoreTable pick from them, so a
// renamed column has to change in all of these places. The list is split once and then kept.
const QStringList& detailsColumns()
{
    static const QStringList columns = QStringLiteral(
        "type;TypeName;ScoreAdd;groupID;M_EventID;M_EventName;DelegationName;GameDate;EventID;EventName;Arrange_No;"
        "Place;Score;AgreementScore;RecordScore;RecordType;RankNo;MedalType;Medals;MedalsAdd;names;GroupName;"
        "SumMedalType;Gender").split(QLatin1Char(';'));
    return columns;
}

// The legs without an event: group "01", no date, event, place or names.
LegValues eventlessValues(const QString& eventName)
{
    // The delegation name comes from alias b, so a leg using these values must join
    // Info_Game_Delegations under that alias. Values are SQL expressions, which is why the plain
    // text of the event name is quoted here.
    return {{QStringLiteral("groupID"), QStringLiteral("'01'")},
            {QStringLiteral("DelegationName"), QStringLiteral("b.Shortname")},
            {QStringLiteral("EventName"), Quoted(eventName)},
            {QStringLiteral("Gender"), QStringLiteral("' '")}};
}

// Builds a leg over the game awards, one medal colour at a time. scoreAdd, medalsAdd and medalText
// are SQL expressions, so a fixed text brings its own quotes, as in "'银牌'". A where text has to
// begin with " and"; an empty one keeps all award rows.
ScoreLeg awardLeg(int type, const char* name, const char* eventName, const QString& scoreAdd,
                  const QString& medalsAdd, const QString& medalText, int sumMedalType, const QString& where)
{
    LegValues values = eventlessValues(QString::fromUtf8(eventName));
    values += {{QStringLiteral("ScoreAdd"), scoreAdd},
               {QStringLiteral("MedalsAdd"), medalsAdd},
               {QStringLiteral("MedalType"), medalText},
               {QStringLiteral("SumMedalType"), QString::number(sumMedalType)}};
    return {type, QString::fromUtf8(name),
            QStringLiteral("Info_Game_Award a")
                + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("b"), {"DelegationID"}),
            values, where};
}

// Legs 1-8 carry the sport condition for kind 4; kinds 5, 8 and 9 add legs 9-11.
QString medalDetailsSql(int kind, const QString& gameId, const QString& orgId, const QString& sportId)
{
    // The order of the legs is part of the contract with the jumps in kKinds: the leg of type n
    // stands at position n + 1 and is addressed as U(n+1). Inserting or moving a leg shifts the
    // links behind it, so new legs belong at the end or the U ranges must be renumbered.
    QList<ScoreLeg> legs{
        EventLeg(0, "名次分", QStringLiteral("IRS_Result_RankList"), RankNamesJoin(),
                 {{QStringLiteral("Score"), QStringLiteral("a.Score")},
                  {QStringLiteral("RecordType"), QStringLiteral("a.RecordType")},
                  {QStringLiteral("Medals"), QStringLiteral("a.Medals")},
                  {QStringLiteral("names"), QStringLiteral("f.Names")}},
                 QStringLiteral(" and a.Score>0.0")),
        EventLeg(1, "联合组队", QStringLiteral("IRS_Result_Agreement_Double_Score"), AthleteNameJoin(),
                 {{QStringLiteral("Score"), QStringLiteral("a.Score")},
                  {QStringLiteral("Medals"), QStringLiteral("a.Medals")},
                  {QStringLiteral("names"), QStringLiteral("f.Name")}},
                 QStringLiteral(" and a.ScoreTypeNo=4 and a.Score>0.0")),
        DoubleScoreLeg(2, "双计分", 1, "AgreementScore"),
        DoubleScoreLeg(3, "破纪录\r双计", 3, "RecordScore"),
        DoubleScoreLeg(4, "协议分", 0, "AgreementScore"),
        DoubleScoreLeg(5, "破纪录\r协议", 2, "RecordScore"),
        EventLeg(6, "破纪录\r加分", QStringLiteral("IRS_Result_Record_score"), RecordNamesJoin(),
                 {{QStringLiteral("Arrange_No"), QStringLiteral("a.RecordNo")},
                  {QStringLiteral("RankNo"), QStringLiteral("a.RecordNo")},
                  {QStringLiteral("Place"), QStringLiteral("0")},
                  {QStringLiteral("RecordScore"), QStringLiteral("a.Score")},
                  {QStringLiteral("RecordType"), QStringLiteral("g.RecordType")},
                  {QStringLiteral("MedalsAdd"), QStringLiteral("a.Medals")},
                  {QStringLiteral("MedalType"), QStringLiteral("(case when a.Medals>0 then '金牌' else ' ' end)")},
                  {QStringLiteral("names"), QStringLiteral("f.Names")}},
                 QStringLiteral(" and a.Score>0.0")),
    };
    // This award belongs to a sport but to no event, so the sport itself fills M_EventID and
    // M_EventName, and alias d must be the sports table.
    LegValues sportAward = eventlessValues(QStringLiteral("单项加分"));
    sportAward += {{QStringLiteral("M_EventID"), QStringLiteral("a.SportID")},
                   {QStringLiteral("M_EventName"), QStringLiteral("d.SportName")},
                   {QStringLiteral("ScoreAdd"), QStringLiteral("a.AwardScore")},
                   {QStringLiteral("MedalsAdd"), QStringLiteral("a.AwardGolden")},
                   {QStringLiteral("MedalType"), QStringLiteral("(case when a.AwardGolden>0 then '金牌' else ' ' end)")},
                   {QStringLiteral("SumMedalType"), QStringLiteral("a.MedalType")}};
    // Position 8, the last leg a single sport's details can have. It has no condition of its own,
    // so award rows with neither score nor gold are listed as well.
    legs << ScoreLeg{7, QStringLiteral("单项加\r牌加分"),
                     QStringLiteral("Info_Game_Award_Event a")
                         + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("d"), {"SportID"})
                         + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("b"), {"DelegationID"}),
                     sportAward, QString()};
    // A single sport stops here with eight legs: the game awards below are read per delegation and
    // have no sport to filter by.
    if (kind == 4)
        return UnionSql(detailsColumns(), legs, gameId, orgId, QStringLiteral(" and a.SportID=") + Quoted(sportId));
    // The gold leg also carries the award score, so it is not limited to rows with golds; the
    // other two give 0 to avoid counting the score again. An award of 10 points, 1 gold and 2
    // silvers gives a row with 10 and 1, a row with 0 and 2, and no bronze row.
    legs << awardLeg(8, "大赛加分", "大赛加分", QStringLiteral("a.AwardScore"), QStringLiteral("a.AwardGolden"),
                     QStringLiteral("(case when a.AwardGolden>0 then '金牌' else ' ' end)"), 1, QString())
         << awardLeg(9, "大赛加牌", "大赛加牌", QStringLiteral("0"), QStringLiteral("a.AwardSilver"),
                     QStringLiteral("'银牌'"), 2, QStringLiteral(" and a.AwardSilver>0"))
         << awardLeg(10, "大赛加牌", "大赛加牌", QStringLiteral("0"), QStringLiteral("a.AwardBronze"),
                     QStringLiteral("'铜牌'"), 3, QStringLiteral(" and a.AwardBronze>0"));
    return UnionSql(detailsColumns(), legs, gameId, orgId, QString());
}

// Returns a pointer into the constant table, which the caller must not free, or nullptr for a kind
// without a layout.
const TableKind* tableKind(int kind)
{
    for (const TableKind& k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// Callers select b.ShortName, so the alias b is fixed here. Being a left join, it keeps a standing
// whose delegation is not found, with a NULL name.
QString teamJoin()
{
    return LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("b"), {"DelegationID"});
}

// The publication tables: the overall table, then one per age-group class;
// a class without rows still gets its table (append flag 2), so the report
// always holds all four.
const char* const kClasses[] = {"甲组", "乙组", "丙组"};
const int kClassTableAppend = 2;

// Fields, headers and widths of the overall score table, 20 entries each, matched by position.
const char* const kF20 = "ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;"
                         "AgreementScore;RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;AwardScore;"
                         "TotalScore;Place_Score";
const char* const kH20 = "代表团;比赛金牌;比赛银牌;比赛铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;"
                         "破纪录分;双计金牌;双计银牌;双计铜牌;破记录金牌;大赛分;总积分;排名";
const char* const kS20 = "60GC;50TC2;50TC2;50TC2;36TC1;36TC1;36TC1;36TC1;36TC1;50TC2;50TC2;50TC2;50TC2;40TC2;40TC2;"
                         "40TC2;40TC2;50TC2;60TC2;30C";
// The same columns without AwardScore, the 18th of the longer set, for the age-group class tables.
// The three lists have 19 entries each.
const char* const kF19 = "ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;"
                         "AgreementScore;RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;TotalScore;"
                         "Place_Score";
const char* const kH19 = "代表团;比赛金牌;比赛银牌;比赛铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;"
                         "破纪录分;双计金牌;双计银牌;双计铜牌;破记录金牌;总积分;排名";
const char* const kS19 = "60GC;50TC2;50TC2;50TC2;36TC1;36TC1;36TC1;36TC1;36TC1;50TC2;50TC2;50TC2;50TC2;40TC2;40TC2;"
                         "40TC2;40TC2;60TC2;30C";

// Builds the query for the overall table or for one class. An empty groupClass leaves out the
// GroupTotal condition, so a table without that column can be read too. Rows whose place is NULL,
// 999 or higher are left out. placeColumn and order go into the SQL as they stand, so they must be
// column names from the code. DM is used unchecked; callers test it first.
QString standingSql(const QString& table, int gameId, const QString& groupClass, const char* placeColumn,
                    const char* order)
{
    QString sql = QStringLiteral("select a.*,b.ShortName from ") + table + QStringLiteral(" a") + teamJoin()
                  + QStringLiteral(" where a.GameID=%1 and a.OrgID=%2").arg(gameId).arg(Quoted(DM->GameOrgId));
    if (!groupClass.isEmpty())
        sql += QStringLiteral(" and a.GroupTotal=") + Quoted(groupClass);
    return sql + QStringLiteral(" and a.%1<999 order by %2").arg(QLatin1String(placeColumn), QLatin1String(order));
}

// Passes one plain table without links to the report. append is 0 for a table that stands first or
// alone and kClassTableAppend for the class tables behind it.
void showStanding(const QString& sql, const char* fields, const char* headers, const char* spec,
                  const QString& title, int append)
{
    DM->ShowCommonTable(sql, QString::fromUtf8(fields), QString::fromUtf8(headers), QString::fromUtf8(spec), QString(),
                        title, QString(), QString(), append, 1, 0);
}

// Shared by the publication report, where the class tables follow, and by mTeamScoreGameClick,
// where it stands alone.
void showOverallScores(int gameId, const QString& gameName)
{
    showStanding(standingSql(QStringLiteral("IRS_Result_Medals_Score"), gameId, QString(), "Place_Score",
                             "a.Place_Score,a.TotalScore DESC"),
                 kF20, kH20, kS20, gameName + QStringLiteral("综合团体总分表"), 0);
}

}  // namespace

// Shows a standing with links and the details behind them. The layout comes from kKinds, the
// standings from a query chosen by kind, and the details from medalDetailsSql for the same game.
// With CurGameID at -1, an unknown kind or no DM it returns without showing anything. It reads
// stored figures, so a caller that wants fresh ones recounts first.
void TFrmResult_IRS::ShowMedalScoreTable(const QString& sportId, const QString& sportName, int kind)
{
    const TableKind* k = tableKind(kind);
    if (CurGameID == -1 || !k || !DM)
        return;
    const QString game = QString::number(CurGameID);
    const QString org = DM->GameOrgId;
    // The sport name counts for kind 4 alone, so other callers may pass whatever sport is
    // selected.
    const QString title = CurGameName + (kind == 4 ? sportName : QString()) + QString::fromUtf8(k->title);
    const QString details = medalDetailsSql(kind, game, org, sportId);

    QString sql;
    // Kind 4 reads the per-sport standings and needs a sport. The other kinds read the overall
    // standings, joined to the game awards for AwardGames and AwardScore2, which kind 8 prints.
    // The left join keeps teams without an award. Both queries end inside their where clause, as
    // the tail requires.
    if (kind == 4 && !sportId.trimmed().isEmpty())
        sql = QStringLiteral("select a.*,") + QLatin1String(kComputedColumns)
              + QStringLiteral(",b.ShortName from IRS_Result_Medals_Score_Event a") + teamJoin()
              + QStringLiteral(" where a.GameID=%1 and a.SportID=%2 and a.OrgID=%3").arg(game, Quoted(sportId), Quoted(org));
    else
        sql = QStringLiteral("select a.*,") + QLatin1String(kComputedColumns)
              + QStringLiteral(",b.ShortName,c.AwardScore10 as AwardGames,c.AwardScore2 from IRS_Result_Medals_Score a")
              + LeftJoin(QStringLiteral("Info_Game_Award"), QStringLiteral("c"), {"DelegationID"}) + teamJoin()
              + QStringLiteral(" where a.GameID=%1 and a.OrgID=%2").arg(game, Quoted(org));
    sql += QLatin1String(k->tail);

    DM->ShowJumpTableReport(sql, QString::fromUtf8(k->fields), QString::fromUtf8(k->headers), QString::fromUtf8(k->spec),
                            QString(), title, QString(), QString(), 1, QString::fromUtf8(k->jumps));
    // The sort order is passed apart from the union because an order by has to stand behind the
    // last leg. Its type column keeps the rows of one event and date in leg order.
    DM->ShowDetailsPaperReport(
        details,
        QStringLiteral("M_EventName;GroupName;Gender;EventName;GameDate;Place;MedalType;Medals;Score;RecordScore;"
                       "AgreementScore;MedalsAdd;ScoreAdd;RecordType;DelegationName;names"),
        QStringLiteral("大项;年龄组;性别;小项;比赛日期;获得\r名次;获得\r奖牌;奖牌数;名次\r计分;破纪录\r加分;协议分\r双计分;"
                       "加牌数;加分数;纪录\r类别;单位;运动员"),
        QStringLiteral("60KC;50KC;40KC;80C;80C;60C;60C;60TC3;60TC3;50TC3;60TC3;60TC3;60TC3;40C;60C;80C"),
        QStringLiteral(" order by M_EventName,GroupID,EventID ,GameDate,type,Place"), QStringLiteral("该类计牌计分明细"),
        QString(), 1);
}

// Shows the county standings, overall for kind 8 and per sport for kind 4. The tables hold the
// county name in Unit2 themselves, so no delegation is joined. There is no filter on the place, so
// counties without a score are listed too.
void TFrmResult_IRS::ShowCountyScoreTable(const QString& sportId, const QString& sportName, int kind)
{
    if (CurGameID == -1 || !DM)
        return;
    const QString title = kind == 8 ? CurGameName + QStringLiteral("县区团体总分表")
                                    : CurGameName + sportName + QStringLiteral("项目县区团体总分表");
    QString sql;
    // Both branches end inside a where clause, because the organisation condition and the sort
    // order are appended to either.
    if (kind == 4 && !sportId.trimmed().isEmpty())
        sql = QStringLiteral("select a.* from IRS_Result_Score_Event_Unit2 a where a.GameID=%1 and a.SportID=%2")
                  .arg(CurGameID)
                  .arg(Quoted(sportId));
    else
        sql = QStringLiteral("select a.* from IRS_Result_Score_Unit2 a where a.GameID=%1").arg(CurGameID);
    sql += QStringLiteral(" and a.OrgID=") + Quoted(DM->GameOrgId) + QLatin1String(kScoreTail);
    DM->ShowCommonTableShort(
        sql,
        QStringLiteral("Unit2;Golden;Silver;Bronze;Forth;Fifth;Sixth;Seventh;Eighth;RecordMedals;RecordScore;TotalMedals;"
                       "TotalScore;Place_Score;Place_Golden"),
        QStringLiteral("县区名称;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;破纪录\r加牌;破纪录\r加分;奖牌\r总数;"
                       "团体总分;总分排名;金牌排名"),
        QStringLiteral("80GC;40TC3;40TC3;40TC3;40TC1;40TC1;40TC1;40TC1;40TC1;40TC1;40TC2;40TC3;50TC3;40C;40C"), title,
        QString(), 1);
}

// Shows the stored overall scores without a recount.
void TFrmResult_IRS::mScoreTableGeneralClick()
{
    ShowMedalScoreTable(QString(), QString(), 8);
}

void TFrmResult_IRS::mMedalsTableGeneralClick()
{
    ShowMedalScoreTable(QString(), QString(), 5);
}

// Shows the stored figures of the chosen sport; mTeamScoreSportClick is the variant that recounts
// first. The catalogue check comes before ItemSportID is read.
void TFrmResult_IRS::mScoreTableSportClick()
{
    if (!CatalogueChosen(CatalogueNeed::Sport))
        return;
    ShowMedalScoreTable(ItemSportID, ItemSportName, 4);
}

void TFrmResult_IRS::mTeamScoreSportClick()
{
    if (!DM || !CatalogueChosen(CatalogueNeed::Sport))
        return;
    // A refused recount has shown its message; the table shows the stored figures.
    DM->SumSportScore(DM->GameOrgId, QString::number(CurGameID), ItemSportID);
    ShowMedalScoreTable(ItemSportID, ItemSportName, 4);
}

// The recount runs before the table is read, so its new figures can appear. Its result is not
// examined, so the table is shown in either case.
void TFrmResult_IRS::mSchoolScoreClick()
{
    if (!DM)
        return;
    DM->RecalcSchoolScore(DM->GameOrgId, QString::number(CurGameID));
    // Kind 9 covers the whole game; the sport arguments have no effect on its query, title or
    // details.
    ShowMedalScoreTable(ItemSportID, ItemSportName, 9);
}

// Writes the overall score table first with append 0 and then the three class tables with the
// append flag, so this order has to stay: the first call opens the report that the others extend.
void TFrmResult_IRS::mScoreTablePublicClick()
{
    if (CurGameID == -1 || !DM)
        return;
    showOverallScores(CurGameID, CurGameName);
    for (const char* groupClass : kClasses) {
        const QString name = QString::fromUtf8(groupClass);
        showStanding(standingSql(QStringLiteral("IRS_Result_Medals_Score_Group"), CurGameID, name, "Place_Score",
                                 "a.Place_Score,a.TotalScore DESC"),
                     kF19, kH19, kS19, CurGameName + name + QStringLiteral("团体总分表"), kClassTableAppend);
    }
    // One print title for the four tables together, set after the last; each table also has its
    // own title.
    DM->SetReportPrintTitle(CurGameName + QStringLiteral("总分奖报告"));
}

// The medal counterpart of mScoreTablePublicClick, with the same sequence of one overall and three
// class tables. It leaves out teams by Place_Golden, whereas the linked medal table of kind 5
// keeps those with a score or a medal.
void TFrmResult_IRS::mMedalsTablePublicClick()
{
    if (CurGameID == -1 || !DM)
        return;
    showStanding(standingSql(QStringLiteral("IRS_Result_Medals_Score"), CurGameID, QString(), "Place_Golden",
                             "a.Place_Golden"),
                 "Place_Golden;ShortName;Golden;Silver;Bronze;First;Second;Third;DoubleGoden;DoubleSilver;DoubleBronze;"
                 "RecordMedals;AwardGolden;AwardSilver;AwardBronze;TotalMedals;Place_Medals",
                 "名次;代表团;金牌总数;银牌总数;铜牌总数;比赛金牌;比赛银牌;比赛铜牌;双计金牌;双计银牌;双计铜牌;破记录金牌;"
                 "奖励金牌;奖励银牌;奖励铜牌;奖牌总数;奖牌数排名",
                 "40C;60GC;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;50TC2;40C",
                 CurGameName + QStringLiteral("综合金牌榜"), 0);
    // The class tables have 14 columns against 17 above, because the three award medal columns are
    // left out.
    for (const char* groupClass : kClasses) {
        const QString name = QString::fromUtf8(groupClass);
        showStanding(standingSql(QStringLiteral("IRS_Result_Medals_Score_Group"), CurGameID, name, "Place_Golden",
                                 "a.Place_Golden"),
                     "Place_Golden;ShortName;Golden;Silver;Bronze;First;Second;Third;DoubleGoden;DoubleSilver;"
                     "DoubleBronze;RecordMedals;TotalMedals;Place_Medals",
                     "名次;代表团;金牌总数;银牌总数;铜牌总数;比赛金牌;比赛银牌;比赛铜牌;双计金牌;双计银牌;双计铜牌;"
                     "破记录金牌;奖牌总数;奖牌数排名",
                     "40C;60GC;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;50TC2;40C",
                     CurGameName + name + QStringLiteral("金牌榜"), kClassTableAppend);
    }
    DM->SetReportPrintTitle(CurGameName + QStringLiteral("金牌奖报告"));
}

// Puts the standings of all sports into one table. SportID comes first in the sort order so that
// each sport's ranking stays together, and the sport name is a column of its own. standingSql
// cannot be used here because it joins no sports.
void TFrmResult_IRS::mTeamScoreTotalClick()
{
    if (CurGameID == -1 || !DM)
        return;
    const QString sql = QStringLiteral("select a.*,b.ShortName,c.SportName from IRS_Result_Medals_Score_Event a")
                        + teamJoin() + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("c"), {"SportID"})
                        + QStringLiteral(" where a.GameID=%1 and a.OrgID=%2 and a.Place_Score<999 order by "
                                         "a.SportID,a.Place_Score,a.TotalScore DESC")
                              .arg(CurGameID)
                              .arg(Quoted(DM->GameOrgId));
    showStanding(sql,
                 "SportName;ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;"
                 "AgreementScore;RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;TotalScore;Place_Score",
                 "单项;代表团;比赛金牌;比赛银牌;比赛铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;破纪录分;"
                 "双计金牌;双计银牌;双计铜牌;破记录金牌;总积分;排名",
                 "60KC;60GC;50TC2;50TC2;50TC2;36TC1;36TC1;36TC1;36TC1;36TC1;50TC2;50TC2;50TC2;50TC2;40TC2;40TC2;40TC2;"
                 "40TC2;60TC2;30C",
                 CurGameName + QStringLiteral("各单项团体总分汇总表"), 0);
}

void TFrmResult_IRS::mTeamScoreGameClick()
{
    if (CurGameID == -1 || !DM)
        return;
    showOverallScores(CurGameID, CurGameName);
}

// Recounts the county scores of the chosen sport on the server and then shows them. The user is
// asked first because the recount replaces stored totals; any answer but Yes leaves them as they
// are.
void TFrmResult_IRS::mSumScoreCountyClick()
{
    if (!DM || !CatalogueChosen(CatalogueNeed::Sport))
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将重新统计项目县区总分。\r请谨慎操作！\r是否要继续操作？"))
        != DialogService::Yes)
        return;
    // Has to run before the body is built, since functionpass is copied into it from the login
    // data below.
    DM->RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add("orgid", ItemOrgID);
    body.add("gameid", ItemGameID);
    body.add("sportid", ItemSportID);
    body.add("eventid", QString());
    body.add("functionpass", DM->Login.functionpass);
    // No table after a failed recount, not even the stored one.
    if (!DM->PostOrgApp(QStringLiteral("APP_VRS_SumScore_County"), AppTail(ItemOrgID), &body)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    ShowCountyScoreTable(ItemSportID, ItemSportName, 4);
}

// Shows the stored county scores of the sport without a recount. ShowCountyScoreTable tests DM
// itself, so there is no test here.
void TFrmResult_IRS::mPrnScoreCountyClick()
{
    if (!CatalogueChosen(CatalogueNeed::Sport))
        return;
    ShowCountyScoreTable(ItemSportID, ItemSportName, 4);
}

// Needs no catalogue choice: kind 8 ignores the sport in both the query and the title.
void TFrmResult_IRS::mPrnGeneralScoreCountyClick()
{
    ShowCountyScoreTable(ItemSportID, ItemSportName, 8);
}
