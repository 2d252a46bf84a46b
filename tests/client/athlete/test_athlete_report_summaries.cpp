// The yearly summaries of the sports school: the grade requests and results
// of this year and last, the line-up summary and the result classes, against
// the recording report library over the demo scenario. Each call is checked
// argument by argument, the coach and own-sports scopes as one table, the
// years with the server's date in January, and every text is run on the
// stand-in to see it find its rows.
#include "AthleteReportTestSupport.h"

#include "ShellOpen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdlib>
#include <cstring>

// Named: the tests compile in one batch with their neighbours.
namespace summaries_test {

using devserver::Role;

const char* const kSchool = "示范市体育运动学校";

const char* const kLevelFields = "fCSXM;fXM;fXB;Birthyear;level;levelDate;GameName;LevelEvent;levelResult;LevelRank;"
                                 "RequestDate";
const char* const kLevelTitles = "项目;姓名;性别;出生;申报等级;比赛时间;比赛名称;项目;成绩;名次;申报时间";
const char* const kLevelSpecs = "48KC;48C;32C;32C;48C;64C;100C;60C;40C;32C;48C";

const char* const kResultFields = "SportName;fXM;fXB;EnrollYear;GameDate1;GameName;gameAddr;gameClass;GameEventName;"
                                  "gameResult;gameRank;Coaches;Remark";
const char* const kResultTitles = "项目;姓名;性别;年份;比赛时间;比赛名称;地点;类别;小项;成绩;名次;教练;备注";
const char* const kResultSpecs = "48KC;48C;32C;32C;48C;120C;60C;40C;80C;40C;40C;48C;60C";

const char* const kLineUpFields = "SportName;EventName;Name;fXB;Birth;fXRXSJ;TeamDate;gameResult;RecordType;Coaches;"
                                  "FromCounty;Remark";
const char* const kLineUpTitles = "队伍;参赛小项;姓名;性别;出生年月;入队时间;集训时间;上届成绩;本届目标;主教练;输送地市;备注";
const char* const kLineUpSpecs = "60KC;80C;60C;40C;60C;60C;60C;60C;60C;80C;60C;60C";

const char* const kClassFields = "SportName;fXM;fXB;fXRXSJ;fCXSJ;FromCounty;fXJLXM;ResultClass;BestResultClassID;"
                                 "BestResultYear";
const char* const kClassSpecs = "48KC;48C;32C;48C;48C;60C;48C;48C;48C;48C";
const char* const kAllClassFields = "SportName;fXM;fXB;fXRXSJ;fCXSJ;FromCounty;fXJLXM;LastResultYear;ResultClass;"
                                    "BestResultClassID;BestResultYear";
const char* const kAllClassTitles = "项目;姓名;性别;入队时间;集训时间;选送单位;教练;最新\r成绩年度;最新年度\r成绩档次;"
                                    "历史最佳\r成绩档次;历史最佳\r成绩年份";
const char* const kAllClassSpecs = "48KC;48C;32C;48C;48C;60C;48C;48C;48C;48C;48C";

const char* const kClassJoin = " from tbAthlete_Info_School a left outer join tbAthlete_info b on a.OrgID=b.OrgID and "
                               "a.SchoolID=b.SchoolID and a.athleteID=b.fGlid";

QString classTitles(const char* lastColumn)
{
    return u8("项目;姓名;性别;入队时间;集训时间;选送单位;教练;年度最佳\r成绩档次;历史最佳\r成绩档次;") + u8(lastColumn);
}

// The arguments of a table shown on screen or exported, after its SQL or rows.
QStringList tableTail(const char* fields, const QString& titles, const char* specs, const char* groups,
                      const QString& title, int orientation)
{
    return {u8(fields), titles, u8(specs), u8(groups), title, QString(), QString(), "0",
            QString::number(orientation), "32"};
}

// One row's cells of the named columns, joined by "/".
QString cells(const JsonValue& rows, int row, std::initializer_list<const char*> keys)
{
    QStringList out;
    for (const char* key : keys)
        out << TDM::ArrayText(&rows, row, QString::fromLatin1(key));
    return out.join(u'/');
}

QStringList allRows(const JsonValue& rows, std::initializer_list<const char*> keys)
{
    QStringList out;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        out << cells(rows, i, keys);
    return out;
}

// As a training-base school's user opens the team menu: the page of a
// school function, a team group chosen in the coach tree, the menu's button.
void openTeamMenu(TFrmAthlete* page)
{
    page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, 12, -1);
    page->SetBatchEntryAllowed(false);
    page->SetViewKind(6);
    page->OpenAthletePage(nullptr);
    page->treeCoachs->expandAll();
    QTreeWidgetItem* group = nullptr;
    for (QTreeWidgetItemIterator it(page->treeCoachs); *it && !group; ++it)
        if ((*it)->text(0).startsWith(u8("田径训练中心")))
            group = *it;
    ASSERT_TRUE(group);
    page->treeCoachs->scrollToItem(group);
    QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {},
                      page->treeCoachs->visualItemRect(group).center());
    page->TabControl1->setCurrentWidget(page->tbEntry);
    ASSERT_TRUE(page->btnTeamManage->isVisible());
    QTest::mouseClick(page->btnTeamManage, Qt::LeftButton);
}

class AthleteSummaryTest : public AthleteReportTest {
protected:
    void SetUp() override
    {
        AthleteReportTest::SetUp();
        logInAsSchoolUser(6);
        page->PageSchoolId = "SCH01";
        page->PageSchoolName = u8(kSchool);
        serverYear = DM->ServerDateTimeText("yyyy").toInt();
        DM->Login.enrollyear = year(0);
    }

    // The stand-in's year, or one before it: the demo rows follow the clock.
    QString year(int before) const { return QString::number(serverYear - before); }
    int serverYear = 0;

    void session(int flag, int power, const char* group = "", bool ownSports = false, const char* sport = "田径")
    {
        LoginRecord& l = DM->Login;
        l.userflag = flag;
        l.userpower = power;
        l.coachgroup = u8(group);
        l.sportsflag = ownSports;
        l.sport = u8(sport);
    }

    // The calls one item hands the library.
    std::vector<RecordedCall> chosen(const char* item)
    {
        calls();
        server().clearRequests();
        DialogService::ClearShownTexts();
        trigger(item);
        return calls();
    }

    // The last SQL text the organisation server was sent.
    QString lastSql()
    {
        const auto sent = server().requests("APP_Open_Sql");
        return sent.empty() ? QString() : QString::fromStdString(sent.back().sqlText);
    }

    // The rows an export handed the library.
    static JsonValue exported(const RecordedCall& c) { return parsedJson(c.args.value(0).toStdString()); }

    // The rows the SQL finds on the stand-in, by the named columns.
    QStringList rowsFound(const QString& sql, const char* fields, std::initializer_list<const char*> keys)
    {
        const JsonValue* rows = DM->QuerySql(QString::fromUtf8(fields), sql);
        EXPECT_NE(rows, nullptr) << sql.toStdString();
        return rows ? allRows(*rows, keys) : QStringList();
    }

    // The server's date answered as if it were 2025-01-07.
    void serverDateInJanuary()
    {
        server().handle(Role::Central, "Interface_Common_Function_Portal", [](const devserver::RecordedRequest& r) {
            const std::string format = r.value("format");
            return devserver::Reply::rows(
                parsedJson(format == "yyyy" ? R"([{"datetimestr":"2025"}])" : R"([{"datetimestr":"20250107"}])"), 8);
        });
    }
};

// The grade requests: on screen, portrait, no groups, then the print title.
TEST_F(AthleteSummaryTest, GradeRequestSummariesShowTheYearsRequestsWithThePrintTitle)
{
    const QString today = DM->ServerDateTimeText("yyyymmdd");
    struct Row {
        const char* item;
        int before;
        QStringList athletes;  // of this seed, by request date
    };
    const Row rows[] = {
        {"mLevelTotal_This", 0, {u8("乒乓球/莫露/二级运动员"), u8("游泳/董慧敏/一级运动员"), u8("田径/姚泽宇/二级运动员")}},
        {"mLevelTotal_Last", 1, {u8("游泳/薛丹/一级运动员"), u8("田径/崔鑫/二级运动员")}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const QString y = year(r.before);
        const auto list = chosen(r.item);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].name, "StandardCommonTable");
        const QString title = u8(kSchool) + y + u8("年度运动员等级申报汇总表");
        EXPECT_EQ(list[0].args.mid(1), tableTail(kLevelFields, u8(kLevelTitles), kLevelSpecs, "", title, 0));
        EXPECT_EQ(list[1].name, "ReportSetPrnTitle");
        EXPECT_EQ(list[1].args, QStringList{title + "-" + today});
        const QString sql = list[0].args.value(0);
        EXPECT_EQ(sql, u8("select b.fCSXM,b.fXM,b.fXB,left(b.fCSLY,4) as Birthyear,a.level,a.levelDate,a.GameName,"
                          "a.LevelEvent,a.levelResult,a.LevelRank,left(a.RequestTime,7) as RequestDate,a.Remark from "
                          "School..Result_level a left outer join tbAthlete_Info b on a.SchoolID=b.schoolID and "
                          "a.athleteID=b.fGlid where b.OrgID='DEMO01' and a.SchoolID='SCH01' and "
                          "left(a.RequestTime,4)='")
                           + y + "' order by b.fCSXM,b.fXM");
        // The other seeds hold requests of fixed years; these are this seed's.
        const QStringList found = rowsFound(sql, kLevelFields, {"fCSXM", "fXM", "level"});
        for (const QString& athlete : r.athletes)
            EXPECT_TRUE(found.contains(athlete)) << athlete.toStdString();
        EXPECT_EQ(rowsOn(sql, kLevelFields), static_cast<int>(found.size()));
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// The results: exported as PDF, landscape; both menus' items.
TEST_F(AthleteSummaryTest, ResultSummariesExportTheEnrolYearsResults)
{
    const QString y = year(0), y1 = year(1), y2 = year(2);
    struct Row {
        const char* item;
        const QString& y;
        QStringList rows;
    };
    const Row rows[] = {
        // An outside result's class is marked; the year is cut from the date either way it is written.
        {"mResultTotal_This", y,
         {u8("游泳/薛丹/08-12/全国比赛*/女子200米蛙泳"), u8("田径/汪昊/4月26日/省级锦标赛/男子甲组100米"),
          u8("田径/姚泽宇/04-27/省级锦标赛/男子甲组跳远")}},
        // A date of another year stays whole.
        {"MenuItem73", y1,
         {u8("游泳/武雅婷/7月2日/省级锦标赛/女子200米自由泳"),
          u8("田径/崔鑫/") + y2 + u8("-12-20/全国比赛*/男子400米")}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const auto list = chosen(r.item);
        ASSERT_EQ(list.size(), 1u) << DialogService::ShownTexts().join('|').toStdString();
        EXPECT_EQ(list[0].name, "StandardTablePDF");
        const QString title = u8(kSchool) + r.y + u8("年度运动员成绩汇总表");
        EXPECT_EQ(list[0].args.mid(1), tableTail(kResultFields, u8(kResultTitles), kResultSpecs, "", title, 1));
        const QString sql = lastSql();
        EXPECT_EQ(sql, u8("select a.Type,b.fCSXM,b.fXM,b.fXB,a.SportName,a.EnrollYear,a.gameName,case when a.Type=0 "
                          "then a.gameClass else a.gameClass+'*' end as gameClass,a.gameDate,replace(replace("
                          "a.gameDate,'")
                           + r.y + u8("年',''),'") + r.y
                           + u8("-','') as GameDate1,a.Ismain,a.gameAddr,a.GameGroup+a.EventName as GameEventName,"
                                "a.gameResult,a.gameRank,a.Remark,a.Coaches from IRS_GameResult_Athlete a left outer "
                                "join tbAthlete_Info b on a.OrgID=b.OrgID and a.athleteID=b.fGlid where "
                                "b.OrgID='DEMO01' and a.SchoolID='SCH01' and a.EnrollYear='")
                           + r.y + "' and a.Type<>9 order by a.SportName,a.EnrollYear desc,a.gameDate desc,b.fXM");
        // The line-ups of the year share the table and are left out.
        EXPECT_EQ(allRows(exported(list[0]), {"SportName", "fXM", "GameDate1", "gameClass", "GameEventName"}), r.rows);
        EXPECT_EQ(rowsOn(sql, kResultFields), static_cast<int>(r.rows.size()));
    }
    // Both menus reach the same summaries.
    for (const auto& [team, results] : {std::pair{"mResultTotal_This", "MenuItem69"},
                                        std::pair{"mResultTotal_Last", "MenuItem73"}}) {
        const auto a = chosen(team), b = chosen(results);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(a[0].args, b[0].args) << team;
    }

    // Nothing found: the message, and no file.
    page->PageSchoolId = "SCH09";
    EXPECT_TRUE(chosen("mResultTotal_This").empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("没有查询数据！")});
}

// The line-up summary: one table per game, landscape, the print title;
// the title names the registration year of its rows.
TEST_F(AthleteSummaryTest, LineUpSummaryShowsTheRegistrationYearsLineUpsByGame)
{
    const QString today = DM->ServerDateTimeText("yyyymmdd");
    const auto list = chosen("mList_GameTraining");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "StandardCommonTable");
    const QString title = u8(kSchool) + year(0) + u8("年度备战阵容汇总表");
    EXPECT_EQ(list[0].args.mid(1), tableTail(kLineUpFields, u8(kLineUpTitles), kLineUpSpecs, "GameName", title, 1));
    EXPECT_EQ(list[1].name, "ReportSetPrnTitle");
    EXPECT_EQ(list[1].args, QStringList{title + "-" + today});
    const QString sql = list[0].args.value(0);
    EXPECT_EQ(sql, u8("select a.Type,a.athleteID,c.fxm as Name,c.fXB,left(c.fCSLY,7) as Birth,c.fXRXSJ,d.TeamDate,"
                      "d.FromCounty,a.gameClass,a.gameName,a.gameDate,a.gameAddr,a.GameGroup,a.EventName,"
                      "a.GameGroup+a.EventName as EventName1,a.gameResult,a.gameRank,a.RecordType,a.Ismain,"
                      "a.Coaches,a.Remark,a.SchoolID,a.SportName from IRS_GameResult_Athlete a left outer join "
                      "(tbAthlete_info c left outer join tbAthlete_Info_School d on c.OrgID=d.OrgID and "
                      "c.fGlid=d.athleteID) on a.OrgID=c.OrgID and a.AthleteID=c.fGlid where a.OrgID='DEMO01' and "
                      "a.Type=9 and a.SchoolID='SCH01' and a.EnrollYear='")
                       + year(0) + "' order by a.GameName,a.SportName,c.fXM");
    // The report asks for its section column with the table's fields.
    const std::string withSection = std::string(kLineUpFields) + ";GameName";
    EXPECT_EQ(rowsFound(sql, withSection.c_str(), {"GameName", "SportName", "Name", "EventName", "RecordType"}),
              (QStringList{u8("亚洲青年田径锦标赛/田径/崔鑫/400米/前八名"),
                           u8("全国游泳冠军赛/游泳/武雅婷/100米自由泳/争金B类"),
                           u8("全国游泳冠军赛/游泳/薛丹/200米蛙泳/前三名"),
                           u8("全国青年运动会/田径/姚泽宇/跳远/前三名"),
                           u8("全国青年运动会/田径/汪昊/100米/争金A类")}));

    // Last year's registration: its rows, and its year in the title.
    DM->Login.enrollyear = year(1);
    const auto last = chosen("mList_GameTraining");
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].args.value(5), u8(kSchool) + year(1) + u8("年度备战阵容汇总表"));
    EXPECT_EQ(rowsOn(last[0].args.value(0), kLineUpFields), 1);

    // A coach without power 3 gets nothing, not even a message.
    session(23, 0);
    EXPECT_TRUE(chosen("mList_GameTraining").empty());
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// The result classes of this year, last year and all years.
TEST_F(AthleteSummaryTest, ResultClassSummariesByYearAndOfAllYears)
{
    const QString y = year(0), y1 = year(1), y2 = year(2);
    const std::initializer_list<const char*> keys{"SportName", "fXM", "ResultClass", "BestResultClassID",
                                                  "BestResultYear"};
    struct Row {
        const char* item;
        const QString& y;
        const char* lastColumn;
        QStringList rows;
    };
    const Row rows[] = {
        // By sport, then the year's class with none as 99; a latest class
        // without its year's row shows neither class.
        {"mGameResultClassCur", y, "历史最佳\r成绩年份",
         {u8("乒乓球/蒋诗涵/第2档/第2档/") + y1, u8("乒乓球/杨倩/未获得成绩/第2档/") + y1,
          u8("游泳/董慧敏/未获得成绩/无记录/"), u8("游泳/武雅婷/第3档/第1档/") + y2, u8("田径/汪昊/第1档/第1档/") + y,
          u8("田径/姚泽宇/第2档/第2档/") + y, u8("篮球/范宏伟/第3档/第3档/") + y}},
        // Only those last classed last year: 董慧敏's row of last year is not enough.
        {"mGameResultClassLast", y1, "历史最\r佳年份",
         {u8("乒乓球/莫露/第5档/第5档/") + y1, u8("田径/崔鑫/第2档/第2档/") + y1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const auto list = chosen(r.item);
        ASSERT_EQ(list.size(), 1u) << DialogService::ShownTexts().join('|').toStdString();
        EXPECT_EQ(list[0].name, "StandardTablePDF");
        const QString title = u8(kSchool) + r.y + u8("年度运动员成绩档次汇总表");
        EXPECT_EQ(list[0].args.mid(1), tableTail(kClassFields, classTitles(r.lastColumn), kClassSpecs, "", title, 1));
        const QString sql = lastSql();
        EXPECT_EQ(sql, u8("select b.fCSXM as SportName,b.fXM,b.fXB,b.fXRXSJ,b.fCXSJ,b.fXJLXM,a.FromCounty,case when "
                          "c.ResultClassID>0 then '第'+convert(varchar,c.ResultClassID)+'档' else '未获得成绩' end as "
                          "ResultClass,case when c.BestResultClassID>0 then '第'+convert(varchar,c.BestResultClassID)"
                          "+'档' else '无记录' end as BestResultClassID,c.BestResultYear")
                           + u8(kClassJoin)
                           + " left outer join tbAthlete_Info_School_ResultClass c on a.OrgID=c.OrgID and "
                             "a.SchoolID=c.SchoolID and a.AthleteID=c.AthleteID and c.EnrollYear='"
                           + r.y + "' where b.OrgID='DEMO01' and a.SchoolID='SCH01' and a.LastResultYear='" + r.y
                           + "' and a.ResultClassID>0 order by b.fCSXM,case when c.ResultClassID=0 then 99 else "
                             "c.ResultClassID end,b.fXM");
        EXPECT_EQ(allRows(exported(list[0]), keys), r.rows);
        EXPECT_EQ(rowsOn(sql, kClassFields), static_cast<int>(r.rows.size()));
    }

    // All years: the latest class, ordered by the better of latest and best.
    const auto list = chosen("mGameResultClassAll");
    ASSERT_EQ(list.size(), 1u);
    const QString title = u8(kSchool) + u8("运动员历年成绩档次汇总表");
    EXPECT_EQ(list[0].args.mid(1), tableTail(kAllClassFields, u8(kAllClassTitles), kAllClassSpecs, "", title, 1));
    const QString sql = lastSql();
    EXPECT_EQ(sql, u8("select b.fCSXM as SportName,b.fXM,b.fXB,b.fXRXSJ,b.fCXSJ,b.fXJLXM,a.FromCounty,"
                      "a.LastResultYear,case when a.ResultClassID>0 then '第'+convert(varchar,a.ResultClassID)+'档' "
                      "else '未获得成绩' end as ResultClass,case when a.BestResultClassID>0 then "
                      "'第'+convert(varchar,a.BestResultClassID)+'档' else '无记录' end as BestResultClassID,"
                      "a.BestResultYear")
                       + u8(kClassJoin)
                       + " where b.OrgID='DEMO01' and a.SchoolID='SCH01' and a.ResultClassID>0 order by b.fCSXM,"
                         "case when a.BestResultClassID>0 and a.BestResultClassID<a.ResultClassID then "
                         "a.BestResultClassID when a.ResultClassID>0 then a.ResultClassID else 99 end,b.fXM");
    EXPECT_EQ(allRows(exported(list[0]), {"SportName", "fXM", "LastResultYear", "ResultClass", "BestResultClassID"}),
              (QStringList{u8("乒乓球/杨倩/") + y + u8("/第2档/第2档"), u8("乒乓球/蒋诗涵/") + y + u8("/第2档/第2档"),
                           u8("乒乓球/莫露/") + y1 + u8("/第5档/第5档"), u8("游泳/武雅婷/") + y + u8("/第3档/第1档"),
                           u8("游泳/董慧敏/") + y + u8("/第4档/第4档"), u8("田径/汪昊/") + y + u8("/第1档/第1档"),
                           u8("田径/姚泽宇/") + y + u8("/第2档/第2档"), u8("田径/崔鑫/") + y1 + u8("/第2档/第2档"),
                           u8("篮球/范宏伟/") + y + u8("/第3档/第3档")}));
    EXPECT_EQ(rowsOn(sql, kAllClassFields), 9);

    // An empty school name: the title begins with the year.
    page->PageSchoolName.clear();
    const auto bare = chosen("mGameResultClassCur");
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].args.value(5), y + u8("年度运动员成绩档次汇总表"));
}

// Who sees what: the coach scope by power and team group, the own-sports
// scope by the session's flag, for each family of summaries.
TEST_F(AthleteSummaryTest, ScopesByRolePowerTeamGroupAndOwnSports)
{
    const char* const kGroup = "田径训练中心";
    auto group = [&](const char* column) {
        return QStringLiteral(" and %1 in (select distinct a.TeamName from School..Info_Master_Group_Team a left join "
                              "School..Info_Master_Group b on a.SchoolID=b.SchoolID and a.GroupID=b.GroupID where "
                              "a.SchoolID='SCH01' and b.GroupName='%2') ")
            .arg(QLatin1String(column), u8(kGroup));
    };
    auto own = [](const char* column) {
        return QStringLiteral(" and %1 in (select SportName from Info_Staff_Sports where OrgID='DEMO01' and "
                              "StaffID='S0002' union select '%2') ")
            .arg(QLatin1String(column), u8("游泳"));
    };
    const QString linked = " and b.fGlid in (select AthleteID from Info_Athlete_Staff where OrgID='DEMO01' and "
                           "StaffID='S0002' and IsInDuty<>0) ";
    enum Scope { None, Group, Own, Linked, Skip };
    struct Row {
        int flag, power;
        const char* group;
        bool ownSports;
        Scope grades, results, lineUp;
        QStringList classed;  // this year's result classes: sport/name
    };
    const QStringList all{u8("乒乓球/蒋诗涵"), u8("乒乓球/杨倩"), u8("游泳/董慧敏"), u8("游泳/武雅婷"),
                          u8("田径/汪昊"),   u8("田径/姚泽宇"),   u8("篮球/范宏伟")};
    const QStringList athletics{u8("田径/汪昊"), u8("田径/姚泽宇")};
    // S0002's sports are athletics, the session's swimming.
    const QStringList ownSports{u8("游泳/董慧敏"), u8("游泳/武雅婷"), u8("田径/汪昊"), u8("田径/姚泽宇")};
    // The athletes linked to S0002 now.
    const QStringList coached{u8("田径/汪昊"), u8("田径/姚泽宇"), u8("篮球/范宏伟")};
    const Row rows[] = {
        {23, 3, kGroup, false, Group, Group, Group, athletics},
        {23, 3, kGroup, true, Group, Group, Group, athletics},
        {23, 3, "", false, Own, Own, None, ownSports},
        {23, 3, "", true, Own, Own, Own, ownSports},
        {23, 0, "", false, Linked, Linked, Skip, coached},
        {23, 5, kGroup, true, Linked, Linked, Skip, coached},
        {30, 9, "", false, None, None, None, all},
        {30, 9, "", true, None, Own, Own, ownSports},
        {30, 9, kGroup, false, None, None, Group, all},
        {30, 9, kGroup, true, None, Own, Group, ownSports},
    };
    auto clause = [&](Scope s, const char* sport) {
        switch (s) {
        case Group: return group(sport);
        case Own: return own(sport);
        case Linked: return linked;
        default: return QString();
        }
    };
    // The clause between the last filter of the query and its order.
    auto scopeOf = [](const QString& sql, const char* lastFilter) {
        const int from = sql.indexOf(QLatin1String(lastFilter));
        const int to = sql.indexOf(QLatin1String(" order by"));
        EXPECT_TRUE(from >= 0 && to > from) << sql.toStdString();
        return sql.mid(from + static_cast<int>(std::strlen(lastFilter)), to - from - static_cast<int>(std::strlen(lastFilter)));
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "userflag " << r.flag << ", power " << r.power << ", group '" << r.group
                                        << "', sportsflag " << r.ownSports);
        session(r.flag, r.power, r.group, r.ownSports, "游泳");

        auto grades = chosen("mLevelTotal_This");
        ASSERT_EQ(grades.size(), 2u);
        const QString gradeSql = grades[0].args.value(0);
        EXPECT_EQ(scopeOf(gradeSql, ("left(a.RequestTime,4)='" + year(0) + "'").toUtf8().constData()),
                  clause(r.grades, "b.fCSXM"));
        EXPECT_GE(rowsOn(gradeSql, kLevelFields), 0);

        chosen("mResultTotal_This");
        const QString resultSql = lastSql();
        EXPECT_EQ(scopeOf(resultSql, " and a.Type<>9"), clause(r.results, "b.fCSXM"));
        EXPECT_GE(rowsOn(resultSql, kResultFields), 0);

        chosen("mGameResultClassCur");
        const QString classSql = lastSql();
        EXPECT_EQ(scopeOf(classSql, " and a.ResultClassID>0"), clause(r.results, "b.fCSXM"));
        EXPECT_EQ(rowsFound(classSql, kClassFields, {"SportName", "fXM"}), r.classed);
        chosen("mGameResultClassAll");
        EXPECT_EQ(scopeOf(lastSql(), " and a.ResultClassID>0"), clause(r.results, "b.fCSXM"));

        const auto lineUp = chosen("mList_GameTraining");
        if (r.lineUp == Skip) {
            EXPECT_TRUE(lineUp.empty());
            continue;
        }
        ASSERT_EQ(lineUp.size(), 2u);
        const QString lineUpSql = lineUp[0].args.value(0);
        EXPECT_EQ(scopeOf(lineUpSql, ("a.EnrollYear='" + year(0) + "'").toUtf8().constData()),
                  clause(r.lineUp, "a.SportName"));
        EXPECT_GE(rowsOn(lineUpSql, kLineUpFields), 1);
    }

    // A team group without teams at the school finds nothing.
    session(23, 3, "无此中心");
    EXPECT_TRUE(chosen("mGameResultClassCur").empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("没有查询数据！")});
}

// Quotes in the session's group, sport and year and in the school are doubled,
// and a group with a quote still finds its teams.
TEST_F(AthleteSummaryTest, QuotedValuesAreDoubledAndStillMatch)
{
    std::string error;
    ASSERT_TRUE(devserver::Server::seedDatabase(
        database,
        "insert into School_Info_Master_Group (schoolid, GroupID, groupname) values ('SCH01', 'G9', '少年''精英''组');"
        "insert into School_Info_Master_Group_Team (schoolid, GroupID, TeamName) values ('SCH01', 'G9', '乒乓球');",
        &error))
        << error;
    session(23, 3, "少年'精英'组");
    auto list = chosen("mGameResultClassCur");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(lastSql().contains(u8("b.GroupName='少年''精英''组')")));
    EXPECT_EQ(allRows(exported(list[0]), {"SportName", "fXM"}), (QStringList{u8("乒乓球/蒋诗涵"), u8("乒乓球/杨倩")}));

    session(23, 3, "", false, "O'乒");
    chosen("mResultTotal_Last");
    EXPECT_TRUE(lastSql().contains(u8("union select 'O''乒') ")));
    page->PageSchoolId = "SC'H";
    DM->Login.enrollyear = "20'24";
    session(30, 9);
    const auto lineUp = chosen("mList_GameTraining");
    ASSERT_EQ(lineUp.size(), 2u);
    EXPECT_TRUE(lineUp[0].args.value(0).contains("a.SchoolID='SC''H' and a.EnrollYear='20''24' order by"));
    EXPECT_EQ(rowsOn(lineUp[0].args.value(0), kLineUpFields), 0);
}

// The server's date in January: this year's items say 2025, last year's 2024,
// and the print titles carry the day; the line-up's title its rows' year.
TEST_F(AthleteSummaryTest, YearsFromTheServersDateInJanuary)
{
    serverDateInJanuary();
    DM->Login.enrollyear = "2024";
    // The exports get a row whatever the year, so their titles are seen.
    server().answerSql(Role::Org, "IRS_GameResult_Athlete|tbAthlete_Info_School a",
                       replyRows(R"([{"SportName":"田径","fXM":"汪昊"}])"));
    struct Row {
        const char* item;
        const char* title;
        const char* printTitle;  // none: exported
        const char* sqlPart;
    };
    const Row rows[] = {
        {"mLevelTotal_This", "2025年度运动员等级申报汇总表", "-20250107", "left(a.RequestTime,4)='2025'"},
        {"mLevelTotal_Last", "2024年度运动员等级申报汇总表", "-20250107", "left(a.RequestTime,4)='2024'"},
        {"mResultTotal_This", "2025年度运动员成绩汇总表", nullptr,
         "replace(replace(a.gameDate,'2025年',''),'2025-','') as GameDate1"},
        {"mResultTotal_Last", "2024年度运动员成绩汇总表", nullptr,
         "replace(replace(a.gameDate,'2024年',''),'2024-','') as GameDate1"},
        {"mGameResultClassCur", "2025年度运动员成绩档次汇总表", nullptr,
         "c.EnrollYear='2025' where b.OrgID='DEMO01' and a.SchoolID='SCH01' and a.LastResultYear='2025'"},
        {"mGameResultClassLast", "2024年度运动员成绩档次汇总表", nullptr,
         "c.EnrollYear='2024' where b.OrgID='DEMO01' and a.SchoolID='SCH01' and a.LastResultYear='2024'"},
        // Not the server's 2025: the rows are of the registration year 2024.
        {"mList_GameTraining", "2024年度备战阵容汇总表", "-20250107", "a.EnrollYear='2024'"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const auto list = chosen(r.item);
        ASSERT_EQ(list.size(), r.printTitle ? 2u : 1u) << DialogService::ShownTexts().join('|').toStdString();
        const QString title = u8(kSchool) + u8(r.title);
        EXPECT_EQ(list[0].args.value(5), title);
        if (r.printTitle) {
            EXPECT_EQ(list[1].args, QStringList{title + r.printTitle});
        }
        const QString sql = r.printTitle ? list[0].args.value(0) : lastSql();
        EXPECT_TRUE(sql.contains(u8(r.sqlPart))) << sql.toStdString();
    }
}

// The result tree's menu holds this family's items in the form's order, and
// no yearly result book is offered in either menu.
TEST_F(AthleteSummaryTest, MenusHoldTheItemsAndOpenAsAUserOpensThem)
{
    QStringList items;
    for (QAction* a : page->pmReport_School_GameResult->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
    EXPECT_EQ(items, (QStringList{"mGameResultClassCur=" + u8("本年度运动员成绩档次汇总表"),
                                  "mGameResultClassLast=" + u8("上年度运动员成绩档次汇总表"),
                                  "mGameResultClassAll=" + u8("运动员历史成绩档次汇总表"), "-",
                                  "MenuItem69=" + u8("打印本年度成绩汇总表"), "MenuItem73=" + u8("打印上年度成绩汇总表")}));
    for (QMenu* m : page->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            EXPECT_FALSE(a->text().contains(u8("成绩册"))) << m->objectName().toStdString();

    // The team menu of a training-base school, by its button.
    openTeamMenu(page.get());
    calls();
    clickMenuItem(page->pmTeamManage, "mLevelTotal_Last");
    auto list = calls();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].args.value(5), u8(kSchool) + year(1) + u8("年度运动员等级申报汇总表"));

    // The result tree's menu of a results function, by the tree's context menu.
    page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, 31, -1);
    page->OpenAthletePage(nullptr);
    calls();
    QTreeWidget* tree = page->treeCoachs;
    const QPoint at(20, 10);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &menu);
    clickMenuItem(page->pmReport_School_GameResult, "mGameResultClassAll");
    list = calls();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "StandardTablePDF");
    EXPECT_EQ(list[0].args.value(5), u8(kSchool) + u8("运动员历年成绩档次汇总表"));
}

// The line-up summary in the real report window, from the demo rows. With
// SUMMARY_SHOT set, the window is saved there as a picture.
class AthleteSummaryWindowTest : public AthleteSchoolDemoFixture {
protected:
    void SetUp() override
    {
        AthleteSchoolDemoFixture::SetUp();
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
        ShellOpen::UseScript(true);
        logInAsSchoolUser(6);
        DM->Login.enrollyear = QString::number(QDate::currentDate().year());
    }
    void TearDown() override
    {
        DM->CloseReportModule();
        LibraryLoader::UseFolder(QString());
        ShellOpen::UseScript(false);
        AthleteSchoolDemoFixture::TearDown();
    }
};

TEST_F(AthleteSummaryWindowTest, LineUpSummaryInTheReportWindow)
{
    openTeamMenu(page.get());
    ASSERT_EQ(page->PageSchoolId, "SCH01");
    clickMenuItem(page->pmTeamManage, "mList_GameTraining");

    QWidget* window = nullptr;
    QTextBrowser* sheet = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != page.get() && w->isVisible())
                    for (auto* b : w->findChildren<QTextBrowser*>())
                        if (b->toPlainText().contains(u8("全国青年运动会"))) {
                            window = w;
                            sheet = b;
                        }
            return sheet != nullptr;
        },
        10000));
    const QString text = sheet->toPlainText();
    for (const char* shown : {"亚洲青年田径锦标赛", "全国游泳冠军赛", "汪昊", "争金A类", "100米自由泳", "参赛小项"})
        EXPECT_TRUE(text.contains(u8(shown))) << shown;
    if (const char* shot = std::getenv("SUMMARY_SHOT"))
        window->grab().save(QString::fromLocal8Bit(shot));
}

}  // namespace summaries_test
