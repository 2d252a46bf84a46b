// The result publishing page's report menu: its items bound to their
// handlers, the daily and weekly summaries the server composes, and the
// schedule list of the schedule menu.
#include "UForm_Result_IRS.h"
#include "UForm_Result_IRS_ReportSql.h"

#include "DataModule.h"
#include "DialogService.h"
#include "LocalClock.h"

#include <QAction>
#include <QRegularExpression>

using namespace IrsReportSql;

// Binds each menu action to its handler through one table, so a new report needs a line here, or
// its item does nothing on a click. Run it once, after the actions exist: a second run would
// connect each item again and open its report twice per click.
void TFrmResult_IRS::bindReportMenu()
{
    // The pair type admits only handlers without arguments and without a result. The checked flag
    // that triggered() carries is therefore dropped by the lambda below.
    const std::pair<QAction*, void (TFrmResult_IRS::*)()> handlers[] = {
        {mScoreTableGeneral, &TFrmResult_IRS::mScoreTableGeneralClick},
        {mMedalsTableGeneral, &TFrmResult_IRS::mMedalsTableGeneralClick},
        {mScoreTableSport, &TFrmResult_IRS::mScoreTableSportClick},
        {mScoreDetailsSport, &TFrmResult_IRS::mScoreDetailsSportClick},
        {mScoreDetailsDateSport, &TFrmResult_IRS::mScoreDetailsDateSportClick},
        {mScoreDetailsDate, &TFrmResult_IRS::mScoreDetailsDateClick},
        {mScoreDetailsEvent, &TFrmResult_IRS::mScoreDetailsEventClick},
        {mSumScoreCounty, &TFrmResult_IRS::mSumScoreCountyClick},
        {mPrnScoreCounty, &TFrmResult_IRS::mPrnScoreCountyClick},
        {mPrnGeneralScoreCounty, &TFrmResult_IRS::mPrnGeneralScoreCountyClick},
        {mRecordDetailsSport, &TFrmResult_IRS::mRecordDetailsSportClick},
        {mDoubleScoreSport, &TFrmResult_IRS::mDoubleScoreSportClick},
        {mRankList, &TFrmResult_IRS::mRankListClick},
        {mResultAthleteList_Sport, &TFrmResult_IRS::mResultAthleteList_SportClick},
        {mDocTotalDate, &TFrmResult_IRS::mDocTotalDateClick},
        {mDocDetailsDate, &TFrmResult_IRS::mDocDetailsDateClick},
        {mResultTotal_Sport, &TFrmResult_IRS::mResultTotal_SportClick},
        {mRecordListTotal, &TFrmResult_IRS::mRecordListTotalClick},
        {mDoubleScoreList, &TFrmResult_IRS::mDoubleScoreListClick},
        {mTeamScoreTotal, &TFrmResult_IRS::mTeamScoreTotalClick},
        {mTeamScoreGame, &TFrmResult_IRS::mTeamScoreGameClick},
        {mRankListAll, &TFrmResult_IRS::mRankListAllClick},
        {mResultAthleteList, &TFrmResult_IRS::mResultAthleteListClick},
        {mListAwardScore, &TFrmResult_IRS::mListAwardScoreClick},
        {mListContribution, &TFrmResult_IRS::mListContributionClick},
        {mResultTotal, &TFrmResult_IRS::mResultTotalClick},
        {mScoreTablePublic, &TFrmResult_IRS::mScoreTablePublicClick},
        {mMedalsTablePublic, &TFrmResult_IRS::mMedalsTablePublicClick},
        {mGameSum, &TFrmResult_IRS::mGameSumClick},
        {mGameSum_Week, &TFrmResult_IRS::mGameSum_WeekClick},
        {mTeamScoreSport, &TFrmResult_IRS::mTeamScoreSportClick},
        {mSchoolScore, &TFrmResult_IRS::mSchoolScoreClick},
        {mExportSchedule, &TFrmResult_IRS::mExportScheduleClick}};
    // The lambda copies the member pointer under its own name, because a structured binding can't
    // be captured portably and this array is gone once the method returns. Passing the form as
    // context ends the connections together with it.
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
}

// Tells whether the catalogue selection is specific enough for a report, and shows the matching
// hint itself when it isn't, so callers just return on false. With a sport chosen but no day,
// Sport passes and Day fails. Event ignores the day, but refuses the schedule id "-1" even when
// sport and event are set.
bool TFrmResult_IRS::CatalogueChosen(CatalogueNeed need) const
{
    // A sport node and everything under it carry the sport, a day node and its items the day.
    const bool chosen = need == CatalogueNeed::Sport ? !ItemSportID.isEmpty()
                        : need == CatalogueNeed::Day ? !ItemSportID.isEmpty() && !ItemGameDate.isEmpty()
                                                     : !ItemSportID.isEmpty() && !ItemEventID.isEmpty()
                                                           && ItemScheduleID != QLatin1String("-1");
    if (chosen)
        return true;
    DialogService::ShowMessage(need == CatalogueNeed::Sport ? QStringLiteral("请先在赛事目录中选择比赛项目！")
                               : need == CatalogueNeed::Day ? QStringLiteral("请先在赛事目录中选择比赛日期！")
                                                            : QStringLiteral("请先在赛事目录中选择比赛小项日程！"));
    return false;
}

// Sends one command and hands the reply's title and message to the text paper export. It uses DM
// without a check, so callers test it first.
void TFrmResult_IRS::sendGameSummary(const QString& command)
{
    const JsonValue* reply = DM->SendParseMessage(command, true);
    // A null reply means the call failed. The error text is shown and nothing is exported.
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    DM->ExportTextPaper(DM->ResultKeyText(reply, QStringLiteral("Title")), DM->ResultKeyText(reply, QStringLiteral("Msg")));
}

// Asks for the summary of one day. Game 12 gives "日赛况#G-12#" followed by the date as yyyy-MM-dd.
void TFrmResult_IRS::mGameSumClick()
{
    if (CurGameID <= 0 || !DM)
        return;
    // The parser's command holds only the game's digits and a date of the fixed form.
    static const QRegularExpression dateForm(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // The server's date comes first, so a wrong client clock doesn't shift the day. Text of
    // another form, such as an empty one, is replaced by the local date, which keeps the command's
    // third part well formed.
    QString date = DM->ServerDateText(QLatin1Char('-'));
    if (!dateForm.match(date).hasMatch())
        date = LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    sendGameSummary(QStringLiteral("日赛况#G-") + QString::number(CurGameID) + QLatin1Char('#') + date);
}

void TFrmResult_IRS::mGameSum_WeekClick()
{
    if (CurGameID <= 0 || !DM)
        return;
    // The weekly command ends after the game id and carries no date: game 12 gives "周赛况#G-12".
    sendGameSummary(QStringLiteral("周赛况#G-") + QString::number(CurGameID));
}

// Lists the schedule of the chosen sport by date, start time and arrangement number. The schedule
// table must keep the alias "a", since the look-up joins start from it by default. A gender other
// than M or F, or none because no group matched, reads "混合". The three values go into one arg()
// call, so a percent sign inside one of them isn't taken for a placeholder, and that call touches
// only the last literal, not the joined text.
void TFrmResult_IRS::mExportScheduleClick()
{
    if (!DM)
        return;
    // "场次" shows the item's grouping; "全能" keeps its match number.
    const QString sql =
        QStringLiteral("select a.GameDate,a.StartTime,(case upper(c.Gender) when 'M' then '男子' when 'F' then '女子' "
                       "else '混合' end) as Gender,c.GroupName,e.EventName,a.Round,a.Grouping as [Match],"
                       "a.MatchNo as AllRound,v.VenueName,a.Arrange_No from IRS_Arrange_Event a")
        + LeftJoin(QStringLiteral("Info_Game_Sport_Events"), QStringLiteral("e"), {"SportID", "EventID"})
        + LeftJoin(QStringLiteral("Info_Game_Sport_Groups"), QStringLiteral("c"), {"SportID", "GroupID"})
        + LeftJoin(QStringLiteral("Info_Game_Sport_Venue"), QStringLiteral("v"), {"SportID", "VenueID"})
        + QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3 order by a.GameDate,a.StartTime,a.Arrange_No")
              .arg(Quoted(DM->GameOrgId), QString::number(CurGameID), Quoted(ItemSportID));
    // Fields, headers and column specs are matched by position, nine of each here, so a column is
    // added or removed in all three. Arrange_No is selected and sorted by, but not shown.
    DM->ShowCommonTableShort(sql, QStringLiteral("GameDate;StartTime;Gender;GroupName;EventName;Round;Match;AllRound;VenueName"),
                             QStringLiteral("日期;时间;性别;组别;项目;赛程;场次;全能;场馆"),
                             QStringLiteral("60C;60C;40C;60C;80C;60C;60C;60C;60C"),
                             CurGameName + QStringLiteral("竞赛日程明细表"), QString(), 1);
}
