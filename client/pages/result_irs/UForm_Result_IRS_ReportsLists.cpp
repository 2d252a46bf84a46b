// The result publishing page's lists behind the standings: records broken,
// uploaded documents, award and contribution lists and double scores.
#include "UForm_Result_IRS.h"
#include "UForm_Result_IRS_ReportSql.h"

#include "DataModule.h"

using namespace IrsReportSql;

namespace {

// The records broken in the game, or in one sport of it.
QString recordBreakSql(int gameId, const QString& orgId, const QString& sportCondition)
{
    // The caller's condition lands between the where clause and the order, so it must be empty or
    // begin with " and ". Without isnull, a missing Round would turn the whole joined text null,
    // since SQL Server yields null when null is added to text. The game id is filled in before the
    // organisation, so text inside the quoted value can't be taken for a later placeholder. The
    // names are looked up by record number, because one event can have several broken records.
    return QStringLiteral("select a.SportID,d.SportName as M_EventName,a.DelegationID,b.ShortName as DelegationName,"
                          "a.GameDate+' '+a.Resulttime as Resulttime,a.EventID,e.EventName,"
                          "isnull(a.Round,' ')+a.MatchNo+a.Grouping as Round,a.Result,a.oldResult,a.RecordType,"
                          "f.Names,c.GroupName,")
           + GenderText(QStringLiteral("c.Gender"), QStringLiteral(" ")) + QStringLiteral(" as Gender")
           + QStringLiteral(" from IRS_Result_RecordBreak a")
           + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("d"), {"SportID"})
           + LeftJoin(QStringLiteral("Info_Game_Sport_Groups"), QStringLiteral("c"), {"SportID", "GroupID"})
           + LeftJoin(QStringLiteral("Info_Game_Sport_Events"), QStringLiteral("e"), {"SportID", "EventID"})
           + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("b"), {"DelegationID"})
           + LeftJoin(QStringLiteral("IRS_Result_Record_Athlete_Names"), QStringLiteral("f"),
                      {"SportID", "EventID", "RecordNo"})
           + QStringLiteral(" where a.GameID=%1 and a.OrgID=%2").arg(gameId).arg(Quoted(orgId)) + sportCondition
           + QStringLiteral(" order by a.SportID,a.GroupID,c.Gender,a.EventID,a.GameDate,a.RecordNo");
}

// Shows either record list with the same eleven columns; only the SQL and the title differ. The
// fields, headers and specs are matched by position. DM is used unchecked, so both callers test it
// before they build the SQL.
void showRecordBreaks(const QString& sql, const QString& title)
{
    DM->ShowCommonTableShort(
        sql, QStringLiteral("M_EventName;GroupName;Gender;EventName;DelegationName;Round;ResultTime;RecordType;Result;"
                            "OldResult;names"),
        QStringLiteral("比赛;年龄组;性别;项目;代表队;赛程轮次;日期时间;纪录\r类别;记录成绩;原记录成绩;破纪录\r运动员"),
        QStringLiteral("60KC;60KC;40KC;120KC;60C;100C;100C;60C;60C;60C;60C"), title, QString(), 1);
}

// The award and contribution lists name the game id as a quoted literal.
QString awardSql(const char* table, int gameId, const QString& orgId)
{
    // Selecting a.* lets each caller name the table's own columns in its field list, so one select
    // serves both lists. The table name enters the text unquoted, so pass only a fixed literal.
    return QStringLiteral("select a.*,b.DelegationName from ") + QLatin1String(table) + QStringLiteral(" a")
           + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("b"), {"DelegationID"})
           + QStringLiteral(" where a.GameID=%1 and a.OrgID=%2 order by a.DelegationID")
                 .arg(Quoted(QString::number(gameId)), Quoted(orgId));
}

// One selection of the double scores; the union of the three drops equal rows.
QString doubleScorePart(int type, bool record, const QString& condition, const QString& game, const QString& scope)
{
    // The ranking and the record athlete tables spell the doubled team's column differently, so
    // table and column have to be switched together.
    const QString athlete = record ? QStringLiteral("IRS_Result_Record_Athlete") : QStringLiteral("IRS_Result_RankList_Athlete");
    const QString doubleTeam = record ? QStringLiteral("k.DoubledDelegationID") : QStringLiteral("k.DoubleDelegationID");
    // For record rows the score table's RankNo holds the record number, so it's matched with
    // RecordNo and no arrangement number is needed. RegistrationID narrows the match to the one
    // athlete the score belongs to; without it a team's row would repeat for each of its athletes.
    const QString athleteJoin =
        record ? LeftJoin(athlete, QStringLiteral("k"), {"SportID", "EventID", "RecordNo=a.RankNo", "RegistrationID"})
               : LeftJoin(athlete, QStringLiteral("k"), {"SportID", "EventID", "Arrange_No", "RankNo", "RegistrationID"});
    // The first mark that applies names how the score came to the team.
    const QString mark =
        QStringLiteral("(case when isnull(k.AgreementDelegationID,'')<>'' then '('+m.DelegationName+"
                       "cast(k.AgreementRatio as varchar(10))+'%)' when isnull(%1,'')<>'' and k.IsAutoDoubleScore<>0 "
                       "then '['+m.DelegationName+']' when isnull(%1,'')<>'' and m.AutoDoubleScore=0 then "
                       "'('+m.DelegationName+')' else '' end)")
            .arg(doubleTeam);
    // Place is the number to sort by and ShowPlace the text to display; sorted as text, 10 would
    // come before 2. Record rows take 999 and an empty text. A ranking place of 3 shows "3", while
    // 0 or 900 shows nothing. The cast is needed because a case that mixes a number with '' yields
    // a number, and the blank would become 0.
    const QString place = record ? QStringLiteral("999") : QStringLiteral("a.Place");
    const QString showPlace = record ? QStringLiteral("''")
                                     : QStringLiteral("(case when a.Place>=1 and a.Place<=899 then cast(a.Place as "
                                                      "varchar(10)) else '' end)");
    // All three selections are built from this one column list, as their union requires.
    // GroupShowOrder, groupID, type and Place aren't displayed but must stay, since the union is
    // sorted by them. The last column is the athlete's name plus the mark: for an athlete from
    // team X, an agreement of 50 gives "(X50%)" and an automatic double score "[X]". The agreement
    // is tested first, so it wins when both apply. Here "m" is the athlete's own team and "b" the
    // team that receives the score. The joins of "c" and "m" refer to "e" and "k", so they have to
    // come after those.
    return QStringLiteral("select %1 as type,a.SportID,a.DelegationID,b.DelegationName,c.GroupShowOrder,c.groupID,"
                          "d.SportName,a.EventID,a.Medals,a.Score,a.GameDate,%2 as Place,%3 as ShowPlace,")
               .arg(type)
               .arg(place, showPlace)
           + QStringLiteral("c.GroupName+") + GenderText(QStringLiteral("c.Gender"), QStringLiteral(" "))
           + QStringLiteral("+e.EventName as EventTitle,")
           + Quoted(record ? QStringLiteral("破纪录双计") : QStringLiteral("名次双计")) + QStringLiteral(" as Result,")
           + QStringLiteral("isnull(k.Name,'')+") + mark + QStringLiteral(" as doubledelegation")
           + QStringLiteral(" from IRS_Result_Agreement_Double_Score a")
           + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("b"), {"DelegationID"})
           + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("d"), {"SportID"})
           + LeftJoin(QStringLiteral("Info_Game_Sport_Events"), QStringLiteral("e"), {"SportID", "EventID"})
           + LeftJoin(QStringLiteral("Info_Game_Sport_Groups"), QStringLiteral("c"), {"SportID", "GroupID=e.GroupID"})
           + athleteJoin
           + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("m"), {"DelegationID=k.DelegationID"})
           + QStringLiteral(" where a.GameID=") + game + scope + condition;
}

}  // namespace

void TFrmResult_IRS::mRecordDetailsSportClick()
{
    if (!DM)
        return;
    // No sport chosen compares with an empty text: a table without rows.
    showRecordBreaks(recordBreakSql(CurGameID, DM->GameOrgId, QStringLiteral(" and a.SportID=") + Quoted(ItemSportID)),
                     CurGameName + ItemSportName + QStringLiteral("项目破纪录汇总表"));
}

void TFrmResult_IRS::mRecordListTotalClick()
{
    if (!DM)
        return;
    // With an empty condition only the game and organisation filter, so the same select covers all
    // sports.
    showRecordBreaks(recordBreakSql(CurGameID, DM->GameOrgId, QString()),
                     CurGameName + QStringLiteral("各单项破纪录汇总表"));
}

// Serves two reports with a shared scope and shared joins: counts per date, user, sport and
// document type, or one row per queue entry with its processing time. This works because both
// selects give their main table the alias "a", so that table must have the columns the scope and
// joins name.
void TFrmResult_IRS::showDocumentReport(bool details)
{
    // The sport is required even when a date will be used, because without a date it's the only
    // filter below game and organisation. CatalogueChosen has already shown its message when this
    // returns.
    if (!DM || !CatalogueChosen(CatalogueNeed::Sport))
        return;
    // A chosen date counts every sport of that day, else every date of the sport.
    const QString scope = QStringLiteral(" where a.GameID=%1 and a.OrgID=%2")
                              .arg(Quoted(QString::number(CurGameID)), Quoted(DM->GameOrgId))
                          + (ItemGameDate.isEmpty() ? QStringLiteral(" and a.SportID=") + Quoted(ItemSportID)
                                                    : QStringLiteral(" and a.Gamedate=") + Quoted(ItemGameDate));
    const QString sports = LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("d"), {"SportID"});
    // Document types are matched by DocType alone. LeftJoin can't be used here, as it would add
    // conditions on the organisation and the game.
    const QString docTypes = QStringLiteral(" left outer join Info_Doc_Type t on a.DocType=t.DocType");
    if (!details) {
        // The sport and type names aren't grouped by, so they need an aggregate; min() simply
        // picks the name belonging to the group's id. The two sums split at status 11 and together
        // make up Counts: documents with status 9, 11 and 12 count as 3 in total, 1 unconfirmed
        // and 2 confirmed.
        const QString sql =
            QStringLiteral("select a.Gamedate,(case when isnull(a.ProcessedUser,'')='' then ' 未处理' else "
                           "a.ProcessedUser end) as ProcessedUser,min(d.SportName) as M_EventName,a.DocType,"
                           "min(t.DocTypeName) as DocTypeName,count(*) as Counts,sum(case when a.DocStatus<11 then 1 "
                           "else 0 end) as Counts_Unconfirmed,sum(case when a.DocStatus<11 then 0 else 1 end) as "
                           "Counts_confirmed from IRS_Processing_Docs a")
            + sports + docTypes + scope
            + QStringLiteral(" group by a.Gamedate,a.ProcessedUser,a.SportID,a.DocType"
                             " order by a.Gamedate,ProcessedUser,M_EventName,a.DocType");
        DM->ShowCommonTableShort(
            sql, QStringLiteral("Gamedate;ProcessedUser;M_EventName;DocTypeName;Counts;Counts_Unconfirmed;Counts_confirmed"),
            QStringLiteral("比赛日期;处理用户;比赛项目;上传类别;上传数量;待审核数;已审核数"),
            QStringLiteral("80KC;80KC;80C;80C;80TC;80TC;80TC"), CurGameName + QStringLiteral("成绩上传统计表"), QString(),
            1);
        return;
    }
    // Starts from the queue, so an entry without a matching document still gets a row: it reads
    // "待确认" and its times stay empty. The group is found through the event's GroupID, so the join
    // of "e" must precede that of "c". The isnull calls keep the event text when the grouping or
    // match number is missing. UsedTime counts the minute boundaries crossed, so a document
    // confirmed one second later can already show 1.
    const QString sql =
        QStringLiteral("select a.Gamedate,r.StartTime,d.SportName as M_EventName,")
        + GenderText(QStringLiteral("c.Gender"), QString())
        + QStringLiteral("+e.EventName+r.Round+isnull(r.Grouping,' ')+isnull(r.MatchNo,' ') as EventName,a.DocType,"
                         "t.DocTypeName,p.ProcessedUser,p.DocTime as SavedTime,p.ProcessTime,(case when p.DocStatus=11 "
                         "then '已确认' else '待确认' end) as Status,a.ProcessIP,datediff(minute,p.DocTime,p.ProcessTime) "
                         "as UsedTime from IRS_Processing_Queue a")
        + LeftJoin(QStringLiteral("IRS_Processing_Docs"), QStringLiteral("p"), {"SportID", "Arrange_No", "DocType"})
        + sports + LeftJoin(QStringLiteral("Info_Game_Sport_Events"), QStringLiteral("e"), {"SportID", "EventID"})
        + LeftJoin(QStringLiteral("Info_Game_Sport_Groups"), QStringLiteral("c"), {"SportID", "GroupID=e.GroupID"})
        + docTypes + LeftJoin(QStringLiteral("IRS_Arrange_Event"), QStringLiteral("r"), {"SportID", "Arrange_No"})
        + scope
        + QStringLiteral(" order by a.Gamedate desc,M_EventName,EventName,r.StartTime,a.Arrange_No,a.DocType desc");
    // Eleven fields, headers and specs, matched by position. Arrange_No and DocType only serve the
    // sorting, so they have no column here.
    DM->ShowCommonTableShort(
        sql,
        QStringLiteral("Gamedate;M_EventName;EventName;StartTime;DocTypeName;SavedTime;ProcessTime;UsedTime;"
                       "ProcessedUser;Status;ProcessIP"),
        QStringLiteral("比赛日期;比赛项目;比赛小项;比赛时间;上传类别;上传时间;确认时间;审核耗时\r(分钟);处理用户;状态;审核IP"),
        QStringLiteral("80KC;60KC;180C;60C;60C;80C;80C;60C;80C;60C;80C"), CurGameName + QStringLiteral("成绩上传明细表"),
        QString(), 1);
}

void TFrmResult_IRS::mDocTotalDateClick()
{
    showDocumentReport(false);
}

void TFrmResult_IRS::mDocDetailsDateClick()
{
    showDocumentReport(true);
}

void TFrmResult_IRS::mListAwardScoreClick()
{
    if (!DM)
        return;
    // The digits in the field names aren't consecutive, and AwardScore1 has no medal partner, so
    // only the position ties a header to its field. All three lists have 16 entries; a change to
    // one needs the same change in the others.
    DM->ShowCommonTableShort(
        awardSql("Info_Game_Award", CurGameID, DM->GameOrgId),
        QStringLiteral("DelegationName;AwardScore;AwardGolden;AwardScore1;AwardScore2;AwardGolden2;AwardScore3;"
                       "AwardGolden3;AwardScore4;AwardGolden4;AwardScore6;AwardGolden6;AwardScore8;AwardGolden8;"
                       "AwardScore9;AwardGolden9"),
        QStringLiteral("单位;总加分;总加牌;报名人\r数加分;年度锦标\r赛加分;年度锦标\r赛加牌;奥运会\r加分;奥运会\r加牌;世锦赛\r加分;"
                       "世锦赛\r加牌;亚运会\r加分;亚运会\r加牌;全运会\r加分;全运会\r加牌;全国赛\r加分;全国赛\r加牌"),
        QStringLiteral("60C;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2"),
        CurGameName + QStringLiteral("加牌加分明细表"), QString(), 1);
}

void TFrmResult_IRS::mListContributionClick()
{
    if (!DM)
        return;
    // The suffixes 3, 4, 6 and 8 stand for the same competitions as in the award list, while
    // AwardScore10 is the score for athletes passed on and has no medal column. There are 12
    // entries in each list.
    DM->ShowCommonTableShort(
        awardSql("Info_Game_Contribution", CurGameID, DM->GameOrgId),
        QStringLiteral("DelegationName;AwardScore;AwardGolden;AwardScore3;AwardGolden3;AwardScore4;AwardGolden4;"
                       "AwardScore6;AwardGolden6;AwardScore8;AwardGolden8;AwardScore10"),
        QStringLiteral("单位;总分;总金牌;奥运会\r奖励分;奥运会\r金牌;世锦赛\r奖励分;世锦赛\r金牌;亚运会\r奖励分;亚运会\r金牌;"
                       "全运会\r奖励分;全运会\r金牌;输送运动\r员奖励分"),
        QStringLiteral("60C;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2"),
        CurGameName + QStringLiteral("贡献奖明细表"), QString(), 1);
}

// Builds the double-score report for one sport or the whole game from three selections of the same
// table, joined by a union and sorted as one. With sportOnly set, the sport comes from the
// catalogue selection.
void TFrmResult_IRS::showDoubleScores(bool sportOnly)
{
    if (CurGameID == -1 || !DM)
        return;
    // The scope goes into each of the three selections right after the game condition, so every
    // condition in it begins with " and ".
    QString scope = QStringLiteral(" and a.OrgID=") + Quoted(DM->GameOrgId);
    if (sportOnly)
        scope += QStringLiteral(" and a.SportID=") + Quoted(ItemSportID);
    const QString game = QString::number(CurGameID);
    // The selections don't overlap: score types 0, 1 and 4 are ranking scores, split by medal, and
    // types 2 and 3 are record scores. A row with score type 1 and medal type 2 falls into the
    // first, the same row with medal type 0 into the second. The flag in the second argument has
    // to fit the score types, as it chooses the athlete table.
    const QStringList parts{
        doubleScorePart(1, false, QStringLiteral(" and a.ScoreTypeNo in (0,1,4) and a.MedalType>0"), game, scope),
        doubleScorePart(2, false, QStringLiteral(" and a.ScoreTypeNo in (0,1,4) and a.MedalType=0"), game, scope),
        doubleScorePart(3, true, QStringLiteral(" and a.ScoreTypeNo in (2,3)"), game, scope)};
    // The order follows the last select and sorts the whole union, so it may name only columns
    // that are selected. Within an event, type puts medal rows first, then the other places, then
    // records.
    const QString sql = parts.join(QStringLiteral(" union "))
                        + QStringLiteral(" order by a.SportID,a.DelegationID,c.GroupShowOrder,c.groupID,a.EventID,type,"
                                         "Place");
    const QString title = sportOnly ? CurGameName + ItemSportName + QStringLiteral("双计分明细表")
                                    : CurGameName + QStringLiteral("各单项双计分汇总表");
    // The table displays ShowPlace, so the 999 used for sorting records never appears. Fields,
    // headers and specs have nine entries each, matched by position.
    DM->ShowCommonTable(sql, QStringLiteral("SportName;DelegationName;EventTitle;GameDate;Result;ShowPlace;Medals;Score;"
                                            "doubledelegation"),
                        QStringLiteral("单项;代表团;比赛小项;比赛日期;成绩;名次;奖牌;计分;运动员"),
                        QStringLiteral("80KC;60KC;120C;60C;60C;36C;36C2;48C2;120C"), QString(), title, QString(),
                        QString(), 0, 1, 0);
}

void TFrmResult_IRS::mDoubleScoreSportClick()
{
    showDoubleScores(true);
}

void TFrmResult_IRS::mDoubleScoreListClick()
{
    showDoubleScores(false);
}
