// The result publishing page's medal-and-score details: every entry that
// counts for a team, one row each, for the chosen sport, the sport on the
// chosen day, the chosen event, or every sport on the chosen day.
#include "UForm_Result_IRS.h"
#include "UForm_Result_IRS_ReportSql.h"

#include "DataModule.h"

using namespace IrsReportSql;

namespace {

// The four scopes of the details report. The names are local to this file, so the handlers pass
// them to showScoreDetails as int and it casts them back.
enum Member { SportMember, DateSportMember, EventMember, DateMember };

// The one column list that every leg of the union is built with, which keeps the selects the same
// in number and order as a union demands. A field named in layoutOf has to appear here too.
const QStringList& rowColumns()
{
    static const QStringList columns = QStringLiteral(
        "type;TypeName;groupID;M_EventID;M_EventName;DelegationName;GameDate;EventID;EventName;Arrange_No;Place;Score;"
        "AgreementScore;RecordScore;RecordType;RankNo;MedalType;Medals;MedalsAdd;names;GroupName;Gender")
                                           .split(QLatin1Char(';'));
    return columns;
}

// Collects the legs for the chosen scope and joins them into one select without an order, which
// the caller appends. The scope text names columns of alias "a" and goes into each leg, so every
// leg's main table has to use that alias and own those columns.
QString detailsSql(Member member, const QString& gameId, const QString& orgId, const QString& scope)
{
    const QString positive = QStringLiteral(" and a.Score>0.0");
    const QString none;
    // Which sources demand a score above 0: 0 and 2-6, all of 0-6 on a sport's day, none for an event.
    const QString first = member == EventMember ? none : positive;
    // Joint-team rows follow a rule of their own: in the sport report and the whole-day report one
    // with score 0 is still listed, while a ranking row with score 0 is left out.
    const QString joint = member == DateSportMember ? positive : none;
    const QString others = member == EventMember ? none : positive;
    // The first number of a leg becomes the row's type, and the orders in layoutOf sort by it, so
    // renumbering changes the sequence within an event. Legs 1 to 5 read the same double-score
    // table and are kept apart by score type: 4 for leg 1, then 0, 1, 2 and 3 for legs 2 to 5.
    // Record rows have no place, so leg 6 sets Place to 0 and uses the record number as both
    // arrangement and rank number. Its medals count as added ones: Medals 1 shows "金牌", 0 shows a
    // blank.
    QList<ScoreLeg> legs{
        EventLeg(0, "名次分", QStringLiteral("IRS_Result_RankList"), RankNamesJoin(),
            {{QStringLiteral("Score"), QStringLiteral("a.Score")},
             {QStringLiteral("RecordType"), QStringLiteral("a.RecordType")},
             {QStringLiteral("Medals"), QStringLiteral("a.Medals")},
             {QStringLiteral("names"), QStringLiteral("f.Names")}},
            first),
        EventLeg(1, "联合组队", QStringLiteral("IRS_Result_Agreement_Double_Score"), AthleteNameJoin(),
            {{QStringLiteral("Score"), QStringLiteral("a.Score")},
             {QStringLiteral("Medals"), QStringLiteral("a.Medals")},
             {QStringLiteral("names"), QStringLiteral("f.Name")}},
            QStringLiteral(" and a.ScoreTypeNo=4") + joint),
        DoubleScoreLeg(2, "协议分", 0, "AgreementScore", others),
        DoubleScoreLeg(3, "双计分", 1, "AgreementScore", others),
        DoubleScoreLeg(4, "破纪录\r协议", 2, "RecordScore", others),
        DoubleScoreLeg(5, "破纪录\r双计", 3, "RecordScore", others),
        EventLeg(6, "破纪录\r加分", QStringLiteral("IRS_Result_Record_score"), RecordNamesJoin(),
            {{QStringLiteral("Arrange_No"), QStringLiteral("a.RecordNo")},
             {QStringLiteral("RankNo"), QStringLiteral("a.RecordNo")},
             {QStringLiteral("Place"), QStringLiteral("0")},
             {QStringLiteral("RecordScore"), QStringLiteral("a.Score")},
             {QStringLiteral("RecordType"), QStringLiteral("g.RecordType")},
             {QStringLiteral("MedalsAdd"), QStringLiteral("a.Medals")},
             {QStringLiteral("MedalType"), QStringLiteral("(case when a.Medals>0 then '金牌' else ' ' end)")},
             {QStringLiteral("names"), QStringLiteral("f.Names")}},
            others),
    };
    // The sport's bonus belongs to no day and no event: only the sport report lists it.
    if (member == SportMember)
        legs << ScoreLeg{7, QStringLiteral("单项加\r牌加分"),
                         QStringLiteral("Info_Game_Award_Event a")
                             + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("d"), {"SportID"})
                             + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("b"), {"DelegationID"}),
                         {{QStringLiteral("groupID"), QStringLiteral("'01'")},
                          {QStringLiteral("M_EventID"), QStringLiteral("a.SportID")},
                          {QStringLiteral("M_EventName"), QStringLiteral("d.SportName")},
                          {QStringLiteral("DelegationName"), QStringLiteral("b.Shortname")},
                          {QStringLiteral("Score"), QStringLiteral("a.AwardScore")},
                          {QStringLiteral("MedalsAdd"), QStringLiteral("a.AwardGolden")},
                          {QStringLiteral("MedalType"),
                           QStringLiteral("(case when a.AwardGolden>0 then '金牌' else ' ' end)")},
                          {QStringLiteral("Gender"), QStringLiteral("' '")}},
                         QString()};
    // Game, organisation and scope are given once here and apply to every leg, so the legs above
    // hold only their own conditions.
    return UnionSql(rowColumns(), legs, gameId, orgId, scope);
}

// How one report is shown. The fields, headers and spec are semicolon lists matched by position;
// order is the clause added to the end of the SQL.
struct Layout {
    QString fields, headers, spec, order;
};

// Picks the leading columns and the sort order for a scope. The day report is tested first and
// always shows sport and age group, whatever ageGroups says. The other reports show the age group
// only when asked to.
Layout layoutOf(Member member, bool ageGroups)
{
    // These 13 columns are common to all layouts. With the source column added at the end, a
    // layout has 16 columns for the day report, 15 with age groups and 14 without, and the spec
    // chosen below has to match that count.
    const QString tailFields = QStringLiteral(
        "Gender;EventName;GameDate;Place;MedalType;Medals;Score;RecordScore;AgreementScore;MedalsAdd;RecordType;"
        "DelegationName;names");
    const QString tailHeaders = QStringLiteral(
        "性别;项目;比赛日期;获得\r名次;获得\r奖牌;奖牌数;名次\r计分;破纪录\r加分;协议分\r双计分;加牌数;纪录\r类别;代表队;"
        "运动员");
    Layout layout;
    if (member == DateMember) {
        layout.fields = QStringLiteral("M_EventName;GroupName;") + tailFields;
        layout.headers = QStringLiteral("大项;年龄组;") + tailHeaders;
        layout.spec = QStringLiteral("60QKC;60QKC;40QKC;100QKC;90KC;50C0;50C;50TC2;60TC2;60TC2;60TC2;60TC;40C;60C;100C");
        // The order begins with the leading columns shown, sport, age group and gender, so that
        // rows sharing them stay together. The two shorter orders below drop the sport, then the
        // age group as well.
        layout.order = QStringLiteral(" order by a.SportID,c.groupID,Gender,a.GameDate,a.EventID,type,a.Place,a.RankNo ");
    } else if (ageGroups) {
        layout.fields = QStringLiteral("GroupName;") + tailFields;
        layout.headers = QStringLiteral("年龄组;") + tailHeaders;
        layout.spec = member == EventMember
                          ? QStringLiteral("60KC;40KC;100KC;90KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;60TC3;40C;60C;90C")
                          : QStringLiteral("60QKC;40QKC;100QKC;90KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;60TC3;40C;60C;90C");
        layout.order = QStringLiteral(" order by c.groupID,Gender,a.GameDate,a.EventID,type,a.Place,a.RankNo ");
    } else {
        layout.fields = tailFields;
        layout.headers = tailHeaders;
        layout.spec = member == EventMember
                          ? QStringLiteral("40KC;100KC;90KC;60C0;60C;60TC2;60TC3;60TC3;60TC3;60TC3;40C;60C;90C")
                          : QStringLiteral("40QKC;100QKC;90KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;60TC3;40C;60C;90C");
        layout.order = QStringLiteral(" order by Gender,a.GameDate,a.EventID,type,a.Place,a.RankNo  ");
    }
    // The source column closes every layout, so it's added once to all three lists. Adding to only
    // one of them would shift or lose a column.
    layout.fields += QStringLiteral(";TypeName");
    layout.headers += QStringLiteral(";计分\r来源");
    layout.spec += QStringLiteral(";60C");
    return layout;
}

}  // namespace

// Runs the whole report: checks the selection, builds the scope, chooses the layout, and shows the
// union with its order. The argument must be one of the Member values.
void TFrmResult_IRS::showScoreDetails(int which)
{
    const auto member = static_cast<Member>(which);
    if (!DM)
        return;
    // Both day reports need a day node. That check also wants a sport, even for the report across
    // all sports, which is met because a day node carries its sport.
    const CatalogueNeed need = member == EventMember ? CatalogueNeed::Event
                               : member == SportMember ? CatalogueNeed::Sport
                                                       : CatalogueNeed::Day;
    if (!CatalogueChosen(need))
        return;

    // Each condition begins with " and " because it follows an existing where clause. The sport
    // report filters by sport, the sport's day by sport and date, the event by sport and event,
    // and the whole day by date alone.
    QString scope;
    if (member != DateMember)
        scope = QStringLiteral(" and a.SportID=") + Quoted(ItemSportID);
    if (member == DateSportMember || member == DateMember)
        scope += QStringLiteral(" and a.GameDate=") + Quoted(ItemGameDate);
    // The event id is used together with the sport id set above, just as the look-up joins pair
    // SportID with EventID.
    if (member == EventMember)
        scope += QStringLiteral(" and a.EventID=") + Quoted(ItemEventID);

    // The day report skips the count, since its layout has the age group anyway. Otherwise the
    // column appears from two groups on; with a single group it would repeat one value in every
    // row.
    const bool ageGroups = member == DateMember || DM->SportGroupCount(DM->GameOrgId, CurGameID, ItemSportID) > 1;
    const Layout layout = layoutOf(member, ageGroups);
    // The order goes behind the complete union, so it sorts the rows of all sources together
    // rather than one leg.
    const QString sql = detailsSql(member, QString::number(CurGameID), DM->GameOrgId, scope) + layout.order;
    // The whole-day title carries the date in brackets and no sport, as its rows span sports. The
    // other three scopes share the title with the sport's name.
    const QString title = member == DateMember
                              ? CurGameName + QStringLiteral("计牌计分明细表") + QStringLiteral("【") + ItemGameDate
                                    + QStringLiteral("】")
                              : CurGameName + ItemSportName + QStringLiteral("项目计牌计分明细表");
    DM->ShowCommonTableShort(sql, layout.fields, layout.headers, layout.spec, title, QString(), 1);
}

void TFrmResult_IRS::mScoreDetailsSportClick()
{
    showScoreDetails(SportMember);
}

void TFrmResult_IRS::mScoreDetailsDateSportClick()
{
    showScoreDetails(DateSportMember);
}

void TFrmResult_IRS::mScoreDetailsEventClick()
{
    showScoreDetails(EventMember);
}

void TFrmResult_IRS::mScoreDetailsDateClick()
{
    showScoreDetails(DateMember);
}
