// The result publishing page's placings summaries: one table row per event,
// one column per place, written paragraph by paragraph through the report
// library's paper and table calls.
#include "UForm_Result_IRS.h"
#include "UForm_Result_IRS_ReportSql.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Json.h"

using namespace IrsReportSql;

namespace {

// Places 9 to 12 count only where some line of them scores.
const char* const kListedPlaces = " and (Place<=8 or (score>0 and Place<=12 ))";

// Builds the from-and-where tail shared by the highest-place query and the distinct-places query,
// so both look at the same placings. It starts with a space because it is appended to a select
// list. The game goes in without quotes and must already be a number. Alias a is the placings
// table here, unlike in rankRowsSql.
QString enrollFrom(const QString& orgId, const QString& game, const QString& sportEnroll)
{
    return QStringLiteral(" from IRS_Result_RankList a")
           + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("b"), {"SportID"})
           + QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and b.SportEnroll=%3").arg(Quoted(orgId), game,
                                                                                        Quoted(sportEnroll))
           + QLatin1String(kListedPlaces);
}

// Returns one line per placing, sorted for writeRankRows, which starts a new table row whenever
// the event changes; an order that split an event's lines would print that event twice.
// placeCondition is pasted behind the where clause, so it must begin with " and" and name the
// placings table by its alias b.
QString rankRowsSql(const QString& orgId, const QString& game, const QString& sportEnroll,
                    const QString& placeCondition)
{
    // A sport enrolled under 自行车 but named differently puts its own name in front of the title,
    // since one summary covers all sports with that SportEnroll. Other titles start with the group
    // name.
    const QString eventTitle =
        QStringLiteral("(case when h.SportEnroll='自行车' and h.SportName<>'自行车' then h.SportName else '' end)"
                       "+g.GroupName+")
        + GenderText(QStringLiteral("g.Gender"), QString()) + QStringLiteral("+a.EventName");
    // A RecordState above 0 marks the result with ▲. RecordType puts a word for the state before
    // the type name: 4 gives 破, 1 gives 平, 2 gives 超, another state gives the bare name, and no
    // RecordTypeID gives an empty text. Events and sports are left joined, yet the where clause
    // tests their columns, so placings without a match drop out.
    return QStringLiteral("select a.EventID,") + eventTitle
           + QStringLiteral(" as EventTitle,c.DelegationName,b.place,"
                            "(case when b.RecordState>0 then b.Result+'▲' else b.Result end) as Result,d.Names,"
                            "(case when b.RecordTypeID>0 then (case b.RecordState when 4 then '破' when 1 then '平' "
                            "when 2 then '超' else '' end)+f.RecordType else '' end) as RecordType,b.RankNo"
                            " from IRS_Result_RankList b")
           + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("c"), {"DelegationID"}, QStringLiteral("b"))
           + LeftJoin(QStringLiteral("Info_Game_Sport_Events"), QStringLiteral("a"), {"SportID", "EventID"},
                      QStringLiteral("b"))
           + LeftJoin(QStringLiteral("Info_Game_Sport_Groups"), QStringLiteral("g"), {"SportID", "GroupID"})
           + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("h"), {"SportID"})
           + QStringLiteral(" left outer join Info_Record_Type f on b.RecordTypeID=f.RecordTypeID")
           + LeftJoin(QStringLiteral("IRS_Result_RankList_Athlete_Names"), QStringLiteral("d"),
                      {"SportID", "Arrange_No", "EventID", "RankNo"}, QStringLiteral("b"))
           + QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and h.SportEnroll=%3").arg(Quoted(orgId), game,
                                                                                        Quoted(sportEnroll))
           + placeCondition + QStringLiteral(" order by g.GroupShowOrder,a.EventID,b.place,b.RankNo");
}

// Keeps headers, column spec and place list in step, so the place at index i belongs to table
// column i + 1, behind the title column. Starting empty with firstSpec 80C, places 1 and 2 give
// "组别项目;第1名;第2名", "80C;60C;60C" and the list 1, 2.
void addPlace(QString& headers, QString& spec, QStringList& places, const QString& firstSpec, int place)
{
    if (headers.isEmpty()) {
        headers = QStringLiteral("组别项目");
        spec = firstSpec;
    }
    headers += QStringLiteral(";第") + QString::number(place) + QStringLiteral("名");
    spec += QStringLiteral(";60C");
    places << QString::number(place);
}

}  // namespace

// Sets both names only when the current game was found; on false they keep the caller's values.
bool TFrmResult_IRS::gameNames(QString& orgName, QString& gameName)
{
    const JsonValue* rows =
        DM->QuerySql(QStringLiteral("OrgName;GameName"),
                     QStringLiteral("select b.OrgName,a.GameName from Info_Games a left outer join Info_Org b on "
                                    "a.OrgID=b.OrgID where a.OrgID=%1 and a.GameID=%2")
                         .arg(Quoted(DM->GameOrgId), QString::number(CurGameID)));
    if (!rows || rows->size() == 0)
        return false;
    orgName = TDM::ArrayText(rows, 0, QStringLiteral("OrgName"));
    gameName = TDM::ArrayText(rows, 0, QStringLiteral("GameName"));
    return true;
}

// Turns the sorted placings into one row per event and hands each finished row to the table that
// the caller has set up with InitReportTable. The places list must be the one that built that
// table's headers. rows must not be null; an empty array writes nothing.
void TFrmResult_IRS::writeRankRows(const JsonValue* rows, const QStringList& places)
{
    QStringList row;
    // A start value unlike the first EventID makes the first line open a row.
    QString event = QStringLiteral("XX");
    for (int i = 0; i < static_cast<int>(rows->size()); ++i) {
        const QString eventId = TDM::ArrayText(rows, i, QStringLiteral("EventID"));
        if (eventId != event) {
            // The row is empty only before the first event; later it holds the finished previous
            // event.
            if (!row.isEmpty())
                DM->AddReportTableRow(row, 1);
            event = eventId;
            row.clear();
            row << TDM::ArrayText(rows, i, QStringLiteral("EventTitle"));
            // A blank in each place column keeps the row as wide as the header when a place has no
            // holder.
            for (int p = 0; p < places.size(); ++p)
                row << QStringLiteral(" ");
        }
        // A place without a column gives index -1, hence column 0, and is skipped, so the title in
        // column 0 is not overwritten. With places 1, 2, 3 and 5 listed, place 5 has index 3 and
        // goes to column 4.
        const int column = places.indexOf(QString::number(TDM::ArrayInt(rows, i, QStringLiteral("place")))) + 1;
        if (column <= 0)
            continue;
        QString cell = TDM::ArrayText(rows, i, QStringLiteral("DelegationName"));
        const QString result = TDM::ArrayText(rows, i, QStringLiteral("Result"));
        if (!result.isEmpty())
            cell += QLatin1Char('\r') + result;
        cell += QLatin1Char('\r') + TDM::ArrayText(rows, i, QStringLiteral("Names"));
        // Ties share the cell, one block each.
        const QString held = row.at(column).trimmed();
        row[column] = held.isEmpty() ? cell : held + QLatin1Char('\r') + cell;
    }
    // No later event follows to write out the last row.
    if (!row.isEmpty())
        DM->AddReportTableRow(row, 1);
}

// Returns false before the report form is touched when there is nothing to print, and true once
// the main table is written; mRankListAllClick needs this to know whether the document has begun.
// The data is selected by sportEnroll, not by SportID, so sports sharing that value are merged
// into one summary.
bool TFrmResult_IRS::ShowRankListSummary(const QString& orgId, const QString& gameId, bool newDocument,
                                         const QString& sportEnroll)
{
    if (!DM)
        return false;
    const QString game = GameNumber(gameId);
    // The same lookup as gameNames, but for the game passed in instead of the current one.
    const JsonValue* names =
        DM->QuerySql(QStringLiteral("OrgName;GameName"),
                     QStringLiteral("select b.OrgName,a.GameName from Info_Games a left outer join Info_Org b on "
                                    "a.OrgID=b.OrgID where a.OrgID=%1 and a.GameID=%2")
                         .arg(Quoted(orgId), game));
    if (!names || names->size() == 0)
        return false;
    const QString title = TDM::ArrayText(names, 0, QStringLiteral("OrgName"))
                          + TDM::ArrayText(names, 0, QStringLiteral("GameName")) + QStringLiteral("名次汇总表");

    const QString from = enrollFrom(orgId, game, sportEnroll);
    const JsonValue* highest =
        DM->QuerySql(QStringLiteral("place"), QStringLiteral("select max( place ) as place") + from);
    // A highest place of exactly 9 widens the main table to nine columns, which avoids a second
    // table for a single place. Otherwise the main table stops at 8: a highest place of 11 sends
    // 9, 10 and 11 to the second table.
    const int lastPlace = TDM::ArrayInt(highest, 0, QStringLiteral("place")) == 9 ? 9 : 8;
    const JsonValue* listed = DM->QuerySql(QStringLiteral("place"),
                                           QStringLiteral("select distinct place") + from
                                               + QStringLiteral(" order by place"));
    QString mainHeaders, mainSpec, secondHeaders, secondSpec;
    QStringList mainPlaces, secondPlaces;
    for (int i = 0; listed && i < static_cast<int>(listed->size()); ++i) {
        const int place = TDM::ArrayInt(listed, i, QStringLiteral("place"));
        if (place <= lastPlace)
            addPlace(mainHeaders, mainSpec, mainPlaces, lastPlace == 9 ? QStringLiteral("60C") : QStringLiteral("80C"),
                     place);
        else
            addPlace(secondHeaders, secondSpec, secondPlaces, QStringLiteral("80C"), place);
    }

    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("EventID;EventTitle;DelegationName;place;Result;Names;RecordType;RankNo"),
        rankRowsSql(orgId, game, sportEnroll, QStringLiteral(" and b.Place<=") + QString::number(lastPlace)));
    if (!rows || rows->size() == 0)
        return false;
    // The rows of the second table are read later; keep the main ones.
    const JsonValue mainRows = *rows;

    DM->ShowReportForm();
    // A further sport continues the open document on a new page.
    if (newDocument)
        DM->InitReportPaper(title);
    else
        DM->AddReportPageBreak();
    DM->AddReportTextLine(sportEnroll, 8, 1);
    DM->InitReportTable(mainHeaders, mainSpec, 4, 1, 3);
    writeRankRows(&mainRows, mainPlaces);
    DM->WriteReportTable(1);
    DM->SetReportPrintTitle(title);

    // Empty when the main table took place 9 as the highest, or when no place beyond 8 scores. The
    // main page exists by now, so the remaining exits return true.
    if (secondPlaces.isEmpty())
        return true;
    // These rows are not filtered by score, although the columns were. A 10th place without a
    // score still prints if another line scored at place 10; a place without a column is dropped
    // by writeRankRows.
    const JsonValue* second = DM->QuerySql(
        QStringLiteral("EventID;EventTitle;DelegationName;place;Result;Names;RecordType;RankNo"),
        rankRowsSql(orgId, game, sportEnroll, QStringLiteral(" and b.Place>8 and b.Place<=12 ")));
    if (!second || second->size() == 0)
        return true;
    const JsonValue secondRows = *second;
    DM->AddReportPageBreak();
    DM->AddReportTextLine(sportEnroll + QStringLiteral("【9-12名】"), 8, 1);
    DM->InitReportTable(secondHeaders, secondSpec, 4, 1, 3);
    writeRankRows(&secondRows, secondPlaces);
    DM->WriteReportTable(1);
    return true;
}

void TFrmResult_IRS::mRankListClick()
{
    if (!DM || !CatalogueChosen(CatalogueNeed::Sport))
        return;
    // The summary is selected by SportEnroll, so the chosen SportID is translated first.
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("SportEnroll"),
        QStringLiteral("select SportEnroll from Info_Game_Sports where OrgID=%1 and GameID=%2 and SportID=%3")
            .arg(Quoted(DM->GameOrgId), QString::number(CurGameID), Quoted(ItemSportID)));
    const QString sportEnroll = TDM::ArrayText(rows, 0, QStringLiteral("SportEnroll"));
    // A sport without placings writes no page: the user hears why nothing came.
    if (!ShowRankListSummary(DM->GameOrgId, QString::number(CurGameID), true, sportEnroll))
        DialogService::ShowMessage(QStringLiteral("该项目尚无名次数据，没有名次汇总表！"));
}

void TFrmResult_IRS::mRankListAllClick()
{
    if (!DM)
        return;
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("SportEnroll"),
        QStringLiteral("select distinct c.SportEnroll from IRS_Result_RankList a")
            + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("c"), {"SportID"})
            + QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 order by c.SportEnroll")
                  .arg(Quoted(DM->GameOrgId), QString::number(CurGameID)));
    // The names are copied out before the loop because ShowRankListSummary runs queries of its
    // own.
    QStringList sports;
    for (int i = 0; rows && i < static_cast<int>(rows->size()); ++i)
        sports << TDM::ArrayText(rows, i, QStringLiteral("SportEnroll"));
    // The document starts with the first sport that writes a page, not over another report's.
    bool newDocument = true;
    for (const QString& sport : sports)
        if (ShowRankListSummary(DM->GameOrgId, QString::number(CurGameID), newDocument, sport))
            newDocument = false;
    DM->FinishReportPaper();
    // Still true means that no sport wrote a page.
    if (newDocument)
        DialogService::ShowMessage(QStringLiteral("本赛事尚无名次数据，没有名次汇总表！"));
}
