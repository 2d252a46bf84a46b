// The yearly grade and result summaries, the line-up summary and the result
// classes of the school's athletes.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "Interface_Function.h"

#include <QAction>
#include <QMenu>

#include <utility>

// Named: the unit compiles in one batch with its neighbours.
namespace summaries {

// Builds the SQL and the column layout of the school's athlete summaries and hands both to DM for
// output. createSummaryReportItems ties menu actions to the form's click handlers. A handler picks
// one function of this namespace and, for the level, result and yearly class reports, passes a
// flag that ReportYear turns into the year. That function joins title, query, scope clause and
// column lists. The shared state is the global DM with its login record and the form's school,
// both read again at each click. Queries are strung together as text, so a clause that begins with
// "and" must follow a complete condition.
QString quoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// A coach's scope; any other user with the own-sports flag sees their sports.
QString resultScope(const TFrmAthlete& page, const char* sportColumn, const char* athleteColumn)
{
    // The coach flag is tested first, so a coach gets the coach clause even when the own-sports
    // flag is set too.
    if (DM->Login.userflag == 23)
        return page.CoachScopeClause(QString::fromLatin1(sportColumn), QString::fromLatin1(athleteColumn));
    // With neither flag the clause is empty and the report spans the whole school. Callers append
    // the result straight after a finished condition, so a clause that is not empty has to bring
    // its own leading "and".
    return DM->Login.sportsflag ? page.OwnSportsClause(QString::fromLatin1(sportColumn)) : QString();
}

// "第n档" for a class above 0, else the text for none.
QString classText(const char* column, const char* none)
{
    // %1 occurs twice and both places receive the column. A column value of 2 comes back as 第2档,
    // while 0 and null both fail the test and give the text for none. The column goes in unquoted,
    // so it must be a name written in the code.
    return QStringLiteral("case when %1>0 then '第'+convert(varchar,%1)+'档' else '%2' end")
        .arg(QString::fromLatin1(column), QString::fromUtf8(none));
}

// One year value serves the title and the filter, so heading and rows agree. The filter compares
// the first four characters of RequestTime: for the year 2024 a request of 2024-03-05 is listed
// and its RequestDate reads 2024-03.
void levelSummary(const TFrmAthlete& page, bool lastYear)
{
    const QString year = page.ReportYear(lastYear);
    const QString title = page.PageSchoolName + year + QStringLiteral("年度运动员等级申报汇总表");
    const QString printTitle = page.ReportPrintTitle(title);
    // The outer join acts as an inner one here: a request without a matching athlete row has a
    // null b.OrgID, fails the comparison and is left out. The scope comes directly from
    // CoachScopeClause, whichever user is logged in.
    const QString sql =
        QStringLiteral("select b.fCSXM,b.fXM,b.fXB,left(b.fCSLY,4) as Birthyear,a.level,a.levelDate,a.GameName,"
                       "a.LevelEvent,a.levelResult,a.LevelRank,left(a.RequestTime,7) as RequestDate,a.Remark from "
                       "School..Result_level a left outer join tbAthlete_Info b on a.SchoolID=b.schoolID and "
                       "a.athleteID=b.fGlid where b.OrgID=")
        + quoted(DM->Login.orgid) + QStringLiteral(" and a.SchoolID=") + quoted(page.PageSchoolId)
        + QStringLiteral(" and left(a.RequestTime,4)=") + quoted(year)
        + page.CoachScopeClause(QStringLiteral("b.fCSXM"), QStringLiteral("b.fGlid"))
        + QStringLiteral(" order by b.fCSXM,b.fXM");
    // Fields, headings and widths are matched by position, eleven entries each, so a new column
    // needs an entry at the same place in all three lists. Remark is selected but not laid out.
    DM->ShowCommonTableBrief(sql,
                             QStringLiteral("fCSXM;fXM;fXB;Birthyear;level;levelDate;GameName;LevelEvent;levelResult;"
                                            "LevelRank;RequestDate"),
                             QStringLiteral("项目;姓名;性别;出生;申报等级;比赛时间;比赛名称;项目;成绩;名次;申报时间"),
                             QStringLiteral("48KC;48C;32C;32C;48C;64C;100C;60C;40C;32C;48C"), QString(), title,
                             QString(), 0);
    // The table call gets the plain title; the variant made by ReportPrintTitle is handed over
    // separately once that call has returned.
    DM->SetReportPrintTitle(printTitle);
}

// GameDate1 is the game date without the report's year, in either spelling: for 2024 the inner
// replace drops "2024年" and the outer one "2024-", so 2024年5月3日 becomes 5月3日 and 2024-05-03
// becomes 05-03. A date in another year keeps its year. Rows of type 0 show their game class as it
// is, rows of other types get a star behind it.
void resultSummary(const TFrmAthlete& page, bool lastYear)
{
    // The same value feeds the title, both date prefixes and the EnrollYear filter. A result
    // therefore belongs to the report by its registration year, not by the year in its game date.
    const QString year = page.ReportYear(lastYear);
    const QString title = page.PageSchoolName + year + QStringLiteral("年度运动员成绩汇总表");
    // Line-ups (type 9) share the table but are no results.
    const QString sql =
        QStringLiteral("select a.Type,b.fCSXM,b.fXM,b.fXB,a.SportName,a.EnrollYear,a.gameName,case when a.Type=0 "
                       "then a.gameClass else a.gameClass+'*' end as gameClass,a.gameDate,replace(replace(a.gameDate,")
        + quoted(year + QStringLiteral("年")) + QStringLiteral(",''),") + quoted(year + u'-')
        + QStringLiteral(",'') as GameDate1,a.Ismain,a.gameAddr,a.GameGroup+a.EventName as GameEventName,"
                         "a.gameResult,a.gameRank,a.Remark,a.Coaches from IRS_GameResult_Athlete a left outer join "
                         "tbAthlete_Info b on a.OrgID=b.OrgID and a.athleteID=b.fGlid where b.OrgID=")
        + quoted(DM->Login.orgid) + QStringLiteral(" and a.SchoolID=") + quoted(page.PageSchoolId)
        + QStringLiteral(" and a.EnrollYear=") + quoted(year) + QStringLiteral(" and a.Type<>9")
        + resultScope(page, "b.fCSXM", "b.fGlid")
        + QStringLiteral(" order by a.SportName,a.EnrollYear desc,a.gameDate desc,b.fXM");
    // Thirteen entries in each list, matched by position. The export call receives the title
    // itself, and no separate print title is set afterwards as it is for the level and line-up
    // summaries.
    DM->ExportQueryToPdfShort(sql,
                              QStringLiteral("SportName;fXM;fXB;EnrollYear;GameDate1;GameName;gameAddr;gameClass;"
                                             "GameEventName;gameResult;gameRank;Coaches;Remark"),
                              QStringLiteral("项目;姓名;性别;年份;比赛时间;比赛名称;地点;类别;小项;成绩;名次;教练;备注"),
                              QStringLiteral("48KC;48C;32C;32C;48C;120C;60C;40C;80C;40C;40C;48C;60C"), title, QString(),
                              1);
}

// Shared by both class summaries, which rely on its aliases: a is the athlete's school row and b
// the athlete. It starts with a space because it is appended directly to the last selected column.
// The join compares the school as well, so an athlete row of another school is not matched.
const QString kClassFrom = QStringLiteral(
    " from tbAthlete_Info_School a left outer join tbAthlete_info b on a.OrgID=b.OrgID and a.SchoolID=b.SchoolID and "
    "a.athleteID=b.fGlid");

// Opens the where clause, so it must come after the last join and before any added "and". The
// condition on b.OrgID also drops school rows that found no athlete.
QString classFilter(const TFrmAthlete& page)
{
    return QStringLiteral(" where b.OrgID=") + quoted(DM->Login.orgid) + QStringLiteral(" and a.SchoolID=")
           + quoted(page.PageSchoolId);
}

// This year's or last year's classes: the athletes whose latest class is of
// that year, with that year's class row.
void yearClassSummary(const TFrmAthlete& page, bool lastYear)
{
    // The year picks the athletes through a.LastResultYear and the class row through the join. An
    // athlete whose latest result year is 2024 is thus missing from the 2023 report, even with a
    // class row for 2023.
    const QString year = page.ReportYear(lastYear);
    const QString title = page.PageSchoolName + year + QStringLiteral("年度运动员成绩档次汇总表");
    // The year of c stands in the join condition, not in the where clause. An athlete without a
    // class row for that year therefore stays in the list with the texts for none; moved to the
    // where clause, the condition would remove the athlete. In the ordering a class of 0 counts as
    // 99 and comes after classes 1, 2 and 3.
    const QString sql =
        QStringLiteral("select b.fCSXM as SportName,b.fXM,b.fXB,b.fXRXSJ,b.fCXSJ,b.fXJLXM,a.FromCounty,")
        + classText("c.ResultClassID", "未获得成绩") + QStringLiteral(" as ResultClass,")
        + classText("c.BestResultClassID", "无记录") + QStringLiteral(" as BestResultClassID,c.BestResultYear")
        + kClassFrom
        + QStringLiteral(" left outer join tbAthlete_Info_School_ResultClass c on a.OrgID=c.OrgID and "
                         "a.SchoolID=c.SchoolID and a.AthleteID=c.AthleteID and c.EnrollYear=")
        + quoted(year) + classFilter(page) + QStringLiteral(" and a.LastResultYear=") + quoted(year)
        + QStringLiteral(" and a.ResultClassID>0") + resultScope(page, "b.fCSXM", "b.fGlid")
        + QStringLiteral(" order by b.fCSXM,case when c.ResultClassID=0 then 99 else c.ResultClassID end,b.fXM");
    // Both variants head the same field, BestResultYear. The text completes the heading list
    // below, whose literal ends in a semicolon for it.
    const QString lastColumn = lastYear ? QStringLiteral("历史最\r佳年份") : QStringLiteral("历史最佳\r成绩年份");
    // Ten entries in each list once lastColumn is appended. BestResultClassID is here the alias of
    // the worded text from classText, not the number.
    DM->ExportQueryToPdfShort(sql,
                              QStringLiteral("SportName;fXM;fXB;fXRXSJ;fCXSJ;FromCounty;fXJLXM;ResultClass;"
                                             "BestResultClassID;BestResultYear"),
                              QStringLiteral("项目;姓名;性别;入队时间;集训时间;选送单位;教练;年度最佳\r成绩档次;"
                                             "历史最佳\r成绩档次;")
                                  + lastColumn,
                              QStringLiteral("48KC;48C;32C;48C;48C;60C;48C;48C;48C;48C"), title, QString(), 1);
}

// Prints the rows of type 9, which resultSummary leaves out. Title and filter both take the year
// from the login record, so there is no choice between this year and last.
void lineUpSummary(const TFrmAthlete& page)
{
    const LoginRecord& login = DM->Login;
    // A coach without power 3 gets no report, and the function returns without a message.
    if (login.userflag == 23 && login.userpower != 3)
        return;
    // The rows are the session's registration year's: the title names that year.
    const QString title = page.PageSchoolName + login.enrollyear + QStringLiteral("年度备战阵容汇总表");
    const QString printTitle = page.ReportPrintTitle(title);
    QString scope;
    // A coach group takes precedence over the own-sports flag, and with neither the scope stays
    // empty. The clauses test the sport of the line-up row, a.SportName, not the athlete's own
    // sport as the other summaries do.
    if (!login.coachgroup.isEmpty())
        scope = page.GroupScopeClause(QStringLiteral("a.SportName"));
    else if (login.sportsflag)
        scope = page.OwnSportsClause(QStringLiteral("a.SportName"));
    // The parentheses join the athlete to the school row first and then attach the pair to the
    // line-up. The conditions all test columns of a, so a line-up row without a matching athlete
    // stays in the list with its personal columns empty.
    const QString sql =
        QStringLiteral("select a.Type,a.athleteID,c.fxm as Name,c.fXB,left(c.fCSLY,7) as Birth,c.fXRXSJ,d.TeamDate,"
                       "d.FromCounty,a.gameClass,a.gameName,a.gameDate,a.gameAddr,a.GameGroup,a.EventName,"
                       "a.GameGroup+a.EventName as EventName1,a.gameResult,a.gameRank,a.RecordType,a.Ismain,a.Coaches,"
                       "a.Remark,a.SchoolID,a.SportName from IRS_GameResult_Athlete a left outer join (tbAthlete_info c "
                       "left outer join tbAthlete_Info_School d on c.OrgID=d.OrgID and c.fGlid=d.athleteID) on "
                       "a.OrgID=c.OrgID and a.AthleteID=c.fGlid where a.OrgID=")
        + quoted(login.orgid) + QStringLiteral(" and a.Type=9 and a.SchoolID=") + quoted(page.PageSchoolId)
        + QStringLiteral(" and a.EnrollYear=") + quoted(login.enrollyear) + scope
        + QStringLiteral(" order by a.GameName,a.SportName,c.fXM");
    // Going by the headings, gameResult holds the previous result in these rows and RecordType the
    // target for this time. GameName fills an argument the level summary leaves empty; the query
    // sorts by it first, so the rows of one game lie together.
    DM->ShowCommonTableBrief(sql,
                             QStringLiteral("SportName;EventName;Name;fXB;Birth;fXRXSJ;TeamDate;gameResult;RecordType;"
                                            "Coaches;FromCounty;Remark"),
                             QStringLiteral("队伍;参赛小项;姓名;性别;出生年月;入队时间;集训时间;上届成绩;本届目标;主教练;"
                                            "输送地市;备注"),
                             QStringLiteral("60KC;80C;60C;40C;60C;60C;60C;60C;60C;80C;60C;60C"),
                             QStringLiteral("GameName"), title, QString(), 1);
    DM->SetReportPrintTitle(printTitle);
}

// Needs no year and no join to the yearly class table, because the latest and the best class, each
// with its year, stand in the athlete's school row. A lower class number is the better one: latest
// 3 with best 1 sorts as 1, while latest 2 with best 0 sorts as 2, since 0 means no record.
void allClassSummary(const TFrmAthlete& page)
{
    const QString title = page.PageSchoolName + QStringLiteral("运动员历年成绩档次汇总表");
    // The better of the latest and the best class orders the athletes of a sport.
    const QString sql =
        QStringLiteral("select b.fCSXM as SportName,b.fXM,b.fXB,b.fXRXSJ,b.fCXSJ,b.fXJLXM,a.FromCounty,"
                       "a.LastResultYear,")
        + classText("a.ResultClassID", "未获得成绩") + QStringLiteral(" as ResultClass,")
        + classText("a.BestResultClassID", "无记录") + QStringLiteral(" as BestResultClassID,a.BestResultYear")
        + kClassFrom + classFilter(page) + QStringLiteral(" and a.ResultClassID>0")
        + resultScope(page, "b.fCSXM", "b.fGlid")
        + QStringLiteral(" order by b.fCSXM,case when a.BestResultClassID>0 and "
                         "a.BestResultClassID<a.ResultClassID then a.BestResultClassID when a.ResultClassID>0 then "
                         "a.ResultClassID else 99 end,b.fXM");
    // Eleven entries in each list. The literals are split in the middle of a heading and the
    // language joins them again, so no semicolon belongs at that break.
    DM->ExportQueryToPdfShort(sql,
                              QStringLiteral("SportName;fXM;fXB;fXRXSJ;fCXSJ;FromCounty;fXJLXM;LastResultYear;"
                                             "ResultClass;BestResultClassID;BestResultYear"),
                              QStringLiteral("项目;姓名;性别;入队时间;集训时间;选送单位;教练;最新\r成绩年度;最新年度\r"
                                             "成绩档次;历史最佳\r成绩档次;历史最佳\r成绩年份"),
                              QStringLiteral("48KC;48C;32C;48C;48C;60C;48C;48C;48C;48C;48C"), title, QString(), 1);
}

}  // namespace summaries

// Must run after pmTeamManage has its named actions and pmReport_School_GameResult exists. It is
// meant for a single call: a second one would connect the team actions again, and one click would
// then run the report twice.
void TFrmAthlete::createSummaryReportItems()
{
    using Click = void (TFrmAthlete::*)(QObject*);
    // The inner lambda copies item and handler because it outlives this function. The action is
    // passed on as the handler's Sender.
    auto bind = [this](QAction* item, Click handler) {
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    };
    const std::pair<const char*, Click> teamItems[] = {
        {"mList_GameTraining", &TFrmAthlete::mList_GameTrainingClick},
        {"mLevelTotal_This", &TFrmAthlete::mLevelTotal_ThisClick},
        {"mResultTotal_This", &TFrmAthlete::mResultTotal_ThisClick},
        {"mLevelTotal_Last", &TFrmAthlete::mLevelTotal_LastClick},
        {"mResultTotal_Last", &TFrmAthlete::mResultTotal_LastClick},
    };
    // The names must equal the actions' object names exactly. findChild returns null for a name it
    // does not find, and that entry is skipped without a message.
    for (const auto& [name, handler] : teamItems)
        if (QAction* item = pmTeamManage->findChild<QAction*>(QString::fromLatin1(name)))
            bind(item, handler);

    // The result tree's menu: the same object, this family's items in it.
    QMenu* menu = pmReport_School_GameResult;
    // Clearing deletes actions that the menu owns and no other widget shows, so pointers to its
    // earlier items must not be used afterwards.
    menu->clear();
    // Capturing by reference is enough here, because add is called only while this function runs.
    // The lasting connection is made by bind, which copies what it needs.
    auto add = [&](const char* name, const char* text, Click handler) {
        QAction* item = menu->addAction(QString::fromUtf8(text));
        item->setObjectName(QString::fromLatin1(name));
        bind(item, handler);
    };
    add("mGameResultClassCur", "本年度运动员成绩档次汇总表", &TFrmAthlete::mGameResultClassCurClick);
    add("mGameResultClassLast", "上年度运动员成绩档次汇总表", &TFrmAthlete::mGameResultClassLastClick);
    add("mGameResultClassAll", "运动员历史成绩档次汇总表", &TFrmAthlete::mGameResultClassAllClick);
    menu->addSeparator();
    // These two entries use the same handlers as mResultTotal_This and mResultTotal_Last in the
    // team menu, so a change to resultSummary shows in both places.
    add("MenuItem69", "打印本年度成绩汇总表", &TFrmAthlete::mResultTotal_ThisClick);
    add("MenuItem73", "打印上年度成绩汇总表", &TFrmAthlete::mResultTotal_LastClick);
}

// The handlers leave the sender unused and only choose report and year: false asks for this year,
// true for last year.
void TFrmAthlete::mLevelTotal_ThisClick(QObject* /*Sender*/)
{
    summaries::levelSummary(*this, false);
}

void TFrmAthlete::mLevelTotal_LastClick(QObject* /*Sender*/)
{
    summaries::levelSummary(*this, true);
}

void TFrmAthlete::mResultTotal_ThisClick(QObject* /*Sender*/)
{
    summaries::resultSummary(*this, false);
}

void TFrmAthlete::mResultTotal_LastClick(QObject* /*Sender*/)
{
    summaries::resultSummary(*this, true);
}

void TFrmAthlete::mList_GameTrainingClick(QObject* /*Sender*/)
{
    summaries::lineUpSummary(*this);
}

void TFrmAthlete::mGameResultClassCurClick(QObject* /*Sender*/)
{
    summaries::yearClassSummary(*this, false);
}

void TFrmAthlete::mGameResultClassLastClick(QObject* /*Sender*/)
{
    summaries::yearClassSummary(*this, true);
}

void TFrmAthlete::mGameResultClassAllClick(QObject* /*Sender*/)
{
    summaries::allClassSummary(*this);
}
