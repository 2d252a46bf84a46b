// The schedule tree against the stand-in organisation server: the three
// queries it sends, the tree it builds from their rows, its failure paths,
// and one build from a real database.
#include "TreesTestSupport.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

using devserver::Reply;
using devserver::Role;

namespace {

// Recursive check that stops at the first collapsed parent. An item without children passes
// whatever its own flag says, so leaves need no expansion.
bool allExpanded(const QTreeWidgetItem* item)
{
    if (item->childCount() > 0 && !item->isExpanded())
        return false;
    for (int i = 0; i < item->childCount(); ++i)
        if (!allExpanded(item->child(i)))
            return false;
    return true;
}

// A schedule row as the server sends it: keys are the lower-cased titles.
std::string row(const std::string& sport, const std::string& sportName, const std::string& date,
                const std::string& event, const std::string& extra = "")
{
    // The values are pasted in without JSON escaping, and extra goes in verbatim after a comma, so
    // it must be a bare list of "key":"value" pairs without braces. Organisation ORG1, game 7 and
    // the start time 09:00 are fixed, which is why the expected item texts begin with 09:00.
    return R"({"orgid":"ORG1","gameid":"7","sportid":")" + sport + R"(","sportname":")" + sportName
           + R"(","gamedate":")" + date + R"(","eventname":")" + event + R"(","starttime":"09:00")"
           + (extra.empty() ? "" : "," + extra) + "}";
}

}  // namespace

// Each test scripts replies by SQL pattern, calls FillScheduleTree on the widget below, then
// compares the tree's outline, the recorded SQL and the hook counters. The test that needs real
// tables seeds the database file instead of scripting replies.
class ScheduleTreeTest : public DataModuleTest {
protected:
    void configure(devserver::Config& config) override
    {
        // This only names a file inside the temporary directory. The test that uses real tables
        // must seed exactly this path.
        config.sqliteDatabase = QDir(database.path()).filePath("lists.db").toStdString();
    }

    void SetUp() override
    {
        // The base set-up has to run first, because the lines after it write through dm.
        DataModuleTest::SetUp();
        dm->Login.orgid = "ORG1";
        // The quote in the staff id makes escaping visible: it must reach the SQL as 'S''01'.
        dm->Login.staffid = "S'01";
        // Power 9 keeps the restriction to the staff member's own sports out of play; tests that
        // want it lower the value themselves.
        dm->Login.userpower = 9;
        // The two counters show that the work hooks fire in pairs, also when a query fails in
        // between.
        dm->SetOnWorkStart([this] { ++starts; });
        dm->SetOnWorkEnd([this] { ++ends; });
    }

    void answerGame(const char* name = "市运动会")
    {
        // The pattern is a regular expression, anchored here to the start of the statement. The
        // name goes into the JSON unescaped.
        server().answerSql(Role::Org, "^select GameName from Info_Games",
                           Reply::rows(parsedJson(std::string(R"([{"gamename":")") + name + R"("}])"), 8));
    }

    void answerSchedule(const std::string& rows)
    {
        // The caller passes the whole JSON array, brackets included.
        server().answerSql(Role::Org, "from Info_Game_Sports c", Reply::rows(parsedJson(rows), 8));
    }

    std::string sqlOf(const char* pattern)
    {
        // Returns the first recorded match, so requests of an earlier case must be cleared before
        // the next one. The pattern is a plain substring here, unlike the regular expressions
        // given to answerSql. An empty result means that no such query was sent.
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.sqlText.find(pattern) != std::string::npos)
                return r.sqlText;
        return {};
    }

    QTemporaryDir database;
    QTreeWidget tree;
    // A value the fill does not produce, so a test can tell an untouched level from one that was
    // written.
    int level = -1;
    int starts = 0, ends = 0;
};

TEST_F(ScheduleTreeTest, QueriesQuoteEveryTextAndRestrictOwnSports)
{
    // Power 6 with two sports of its own asks for the count and gets the sport subquery; with a
    // count of 0 it asks but stays unrestricted. Power 7 does not ask at all. Power 3 with a
    // chosen sport still asks, but the SportID condition takes the place of the subquery.
    struct Case {
        int userpower;
        const char* counts;  // staff sport count the server returns
        const char* sportId;
        bool countAsked, restricted;
    } cases[] = {
        {6, "2", "", true, true},
        {6, "0", "", true, false},      // only "全部项目" of their own
        {7, "2", "", false, false},     // a higher power sees every sport
        {3, "2", "SP'1", true, false},  // a chosen sport shows alone
    };
    for (const Case& c : cases) {
        // Both resets are needed in each round: the script because the count reply changes, the
        // requests because sqlOf returns the oldest match.
        server().clearScript();
        server().clearRequests();
        dm->Login.userpower = c.userpower;
        server().answerSql(Role::Org, "from Info_Game_Sports c", Reply::rows(parsedJson("[]"), 8));
        // Parentheses and star are escaped for the regular expression; the sqlOf lookup further
        // down searches for the same text without escapes.
        server().answerSql(Role::Org, "count\\(\\*\\) as Counts",
                           Reply::rows(parsedJson(std::string(R"([{"counts":")") + c.counts + "\"}]"), 8));
        answerGame();
        // The organisation passed in differs from the one logged in, so the checks can tell them
        // apart: the count query must use ORG1 from the login, the game and schedule queries O'RG
        // from the argument.
        dm->FillScheduleTree(&tree, "O'RG", 7, c.sportId, level);

        const std::string count = sqlOf("count(*) as Counts");
        EXPECT_EQ(!count.empty(), c.countAsked) << c.userpower;
        if (c.countAsked) {
            EXPECT_EQ(count, "select count(*) as Counts from Info_Staff_Sports where OrgID='ORG1' and "
                             "StaffID='S''01' and SportName<>'全部项目'");
        }
        EXPECT_EQ(sqlOf("from Info_Games "), "select GameName from Info_Games where OrgID='O''RG' and GameID=7");

        const std::string schedule = sqlOf("from Info_Game_Sports c");
        EXPECT_NE(schedule.find(" where c.OrgID='O''RG' and c.GameID=7"), std::string::npos) << schedule;
        EXPECT_NE(schedule.find(" order by c.GameID desc,c.SportID,a.GameDate,a.StartTime,a.Arrange_no"),
                  std::string::npos);
        // Compared with the expected flag instead of just searched for, so a subquery that appears
        // where it should not fails the test as well.
        EXPECT_EQ(schedule.find("c.SportEnroll in (select distinct SportName from Info_Staff_Sports where "
                                "OrgID='ORG1' and StaffID='S''01' and SportName<>'全部项目')")
                      != std::string::npos,
                  c.restricted)
            << c.userpower << " " << c.counts;
        // Tests the first character of sportId: with an empty id the SportID condition must be
        // absent, with SP'1 it must be there with the quote doubled.
        EXPECT_EQ(schedule.find("c.SportID='SP''1'") != std::string::npos, *c.sportId != 0);
    }
    const auto requests = server().requests("APP_Open_Sql");
    ASSERT_FALSE(requests.empty());
    // The last request has to be the schedule query, so this also fixes that it is sent after the
    // count and game queries. The titles are the keys under which the rows come back.
    EXPECT_EQ(requests.back().value("titles"),
              "orgid;gameid;sportid;sportname;eventid;eventname;arrange_no;gamedate;starttime;groupid;gender;round;"
              "matchno;grouping;scoretypeno;scoretypename;isfinal;groupname;isschedulefinal;onlydoctype;resultflag;"
              "matchresult");
}

TEST_F(ScheduleTreeTest, TreeOfSportsDaysAndItems)
{
    answerGame();
    // Rows are listed grouped by sport and then by day, as the query's order by delivers them. The
    // last one has neither date nor event and stands for a sport without any schedule.
    answerSchedule("[" + row("01", "田径", "2024-05-01", "100米", R"("gender":"M","groupname":"甲组","round":"预赛")")
                   + "," + row("01", "田径", "2024-05-01", "跳远") + ","
                   + row("01", "田径", "2024-05-02", "200米",
                         R"("arrange_no":"12","gender":"男","groupid":"G1","eventid":"E2","groupname":"甲组",)"
                         R"("round":"决赛","matchno":"1","grouping":"第1组","scoretypeno":"3","scoretypename":"个人",)"
                         R"("resultflag":"2","matchresult":"","isfinal":"1")")
                   + "," + row("02", "游泳", "2024-05-01", "50米") + "," + row("03", "射击", "", "") + "]");
    dm->FillScheduleTree(&tree, "ORG1", 7, "", level);

    // Five rows give four counted items: 射击 has no event, so it gets neither a day nor a count.
    // Totals add up from below, 2 + 1 for 田径 and 3 + 1 for the game. Gender "M" and "男" both
    // become 男子, and isfinal "1" adds the star.
    EXPECT_EQ(Outline(tree), Lines({"市运动会【共4项】",
                                 "  田径【共3项】",
                                 "    2024-05-01【共2项】",
                                 "      09:00 男子甲组100米预赛",
                                 "      09:00 跳远",
                                 "    2024-05-02【共1项】",
                                 "      09:00 男子甲组200米决赛1第1组★",
                                 "  游泳【共1项】",
                                 "    2024-05-01【共1项】",
                                 "      09:00 50米",
                                 "  射击"}));
    // The depth of the full tree: game, sport, day, item.
    EXPECT_EQ(level, 4);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_TRUE(allExpanded(root));
    EXPECT_TRUE(TreeBuild::NodeData(root).isNull());

    QTreeWidgetItem* sport = root->child(0);
    QTreeWidgetItem* day = sport->child(1);
    // The comparison is on the JSON text, so the order of the keys counts too.
    EXPECT_EQ(TreeBuild::NodeData(sport).toJson(),
              R"({"orgid":"ORG1","gameid":"7","sportid":"01","sportname":"田径"})");
    EXPECT_EQ(TreeBuild::NodeData(day).toJson(),
              R"({"orgid":"ORG1","gameid":"7","sportid":"01","sportname":"田径","gamedate":"2024-05-02"})");
    // An item stores the row's arrange_no as scheduleid. Its eventtitle stops after the event
    // name: round, match number, grouping and star belong to the visible text alone.
    EXPECT_EQ(TreeBuild::NodeData(day->child(0)).toJson(),
              R"({"orgid":"ORG1","gameid":"7","sportid":"01","sportname":"田径","scheduleid":"12","gender":"男",)"
              R"("groupid":"G1","eventid":"E2","gamedate":"2024-05-02","scoretypeno":"3","scoretypename":"个人",)"
              R"("resultflag":"2","matchresult":"","eventtitle":"男子甲组200米"})");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ScheduleTreeTest, ItemTexts)
{
    // "F" becomes 女子, "x" becomes 混合 and "W" adds no prefix. With onlydoctype "1" the text shrinks
    // to the bare event name while eventtitle keeps gender and group. Result flag 4 shows the
    // result as [3:1] and leaves the grouping "A" out. With both final flags set the filled star
    // wins; isschedulefinal alone gives the hollow one.
    struct Case {
        const char* fields;  // row fields beside sport, date and event "100米"
        const char* text;
        const char* eventTitle;
    } cases[] = {
        {R"("gender":"F","groupname":"乙组","round":"预赛","matchno":"2","grouping":"A")", "09:00 女子乙组100米预赛2A",
         "女子乙组100米"},
        {R"("gender":"x","groupname":"乙组","onlydoctype":"1","round":"预赛","isfinal":"0")", "09:00 100米",
         "混合乙组100米"},
        {R"("gender":"男","resultflag":"4","matchresult":"3:1","grouping":"A")", "09:00 男子100米[3:1]", "男子100米"},
        {R"("gender":"W","groupname":"乙组","isfinal":"1","isschedulefinal":"1")", "09:00 乙组100米★", "乙组100米"},
        {R"("gender":"女子","isschedulefinal":"1")", "09:00 女子100米☆", "女子100米"},
    };
    // The opening bracket makes the length 1, so a length above 1 means that a row is already
    // there and a comma is due.
    std::string rows = "[";
    for (const Case& c : cases)
        rows += (rows.size() > 1 ? "," : "") + row("01", "田径", "D1", "100米", c.fields);
    // Gender and group are set on this row, yet the text expected below is the bare name 秩序册(第2版).
    rows += "," + row("01", "田径", "D1", "秩序册(第2版)", R"("gender":"M","groupname":"乙组")") + "]";
    answerGame();
    answerSchedule(rows);
    dm->FillScheduleTree(&tree, "ORG1", 7, "01", level);

    // All rows share one sport and one day, so following the first children leads to the day that
    // holds every item, in the order of the cases.
    QTreeWidgetItem* day = tree.topLevelItem(0)->child(0)->child(0);
    // An assertion that ends the test, because the loop below dereferences child(i) for each case.
    ASSERT_EQ(day->childCount(), static_cast<int>(std::size(cases)) + 1);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(day->child(i)->text(0), QString::fromUtf8(cases[i].text)) << cases[i].fields;
        EXPECT_EQ(TreeBuild::NodeText(day->child(i), "eventtitle"), QString::fromUtf8(cases[i].eventTitle));
    }
    EXPECT_EQ(day->child(static_cast<int>(std::size(cases)))->text(0), QString::fromUtf8("09:00 秩序册(第2版)"));
}

// Contrast with a row whose date and event are both empty, which opens no day: here the event
// alone is enough, and the day shows just its count.
TEST_F(ScheduleTreeTest, EmptyDateWithAnEventOpensADayWithoutText)
{
    answerGame();
    answerSchedule("[" + row("01", "田径", "", "成绩册") + "]");
    dm->FillScheduleTree(&tree, "ORG1", 7, "", level);
    EXPECT_EQ(Outline(tree), Lines({"市运动会【共1项】", "  田径【共1项】", "    【共1项】", "      09:00 成绩册"}));
}

// The steps build on each other: each one starts with the tree the previous one left, so their
// order matters.
TEST_F(ScheduleTreeTest, FailurePaths)
{
    answerGame();
    answerSchedule("[" + row("01", "田径", "D1", "100米") + "]");
    dm->FillScheduleTree(&tree, "ORG1", 7, "", level);
    ASSERT_EQ(tree.topLevelItemCount(), 1);

    // No organisation: nothing is asked and the tree stays.
    const std::size_t asked = server().requests("APP_Open_Sql").size();
    // The first fill wrote 4 here; the reset shows that the early return leaves the caller's value
    // alone.
    level = -1;
    dm->FillScheduleTree(&tree, "", 7, "", level);
    EXPECT_EQ(server().requests("APP_Open_Sql").size(), asked);
    EXPECT_EQ(Outline(tree).size(), 4);
    EXPECT_EQ(level, -1);

    // The rows fail: the game item alone, counted 0, hooks and cursor undone.
    server().clearScript();
    answerGame("省运动会");
    // The game query still succeeds under a new name, so the outline below proves that the old
    // tree was replaced by the new game item.
    server().answerSql(Role::Org, "from Info_Game_Sports c", Reply::error(-5, "查询失败"));
    starts = ends = 0;
    dm->FillScheduleTree(&tree, "ORG1", 8, "", level);
    EXPECT_EQ(Outline(tree), Lines({"省运动会【共0项】"}));
    // The level is 4 even though the tree now has a single item.
    EXPECT_EQ(level, 4);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);
    // A widget left with updates disabled would no longer repaint.
    EXPECT_TRUE(tree.updatesEnabled());

    // Another game that cannot be read leaves none of the old game's items.
    server().clearScript();
    // An empty answer means that the game was not found. The fill clears the tree and stops there,
    // so neither hook fires.
    server().answerSql(Role::Org, "from Info_Games", Reply::rows(parsedJson("[]"), 8));
    starts = ends = 0;
    dm->FillScheduleTree(&tree, "ORG1", 9, "", level);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ends, 0);
    server().clearScript();
    // The tree is filled again first; otherwise it would already be empty and the last check would
    // prove nothing.
    answerSchedule("[" + row("01", "田径", "D1", "100米") + "]");
    answerGame();
    dm->FillScheduleTree(&tree, "ORG1", 7, "", level);
    server().clearScript();
    server().answerSql(Role::Org, "from Info_Games", Reply::error(-999, "无法连接"));
    dm->FillScheduleTree(&tree, "ORG1", 9, "", level);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

// The query runs as written on a database of the server's tables.
TEST_F(ScheduleTreeTest, BuildsFromTheServerTables)
{
    std::string error;
    // Nothing is scripted in this test, so the rows come from this file. The later event is
    // inserted first, which lets the outline show the effect of the order by.
    ASSERT_TRUE(devserver::Server::seedDatabase(QDir(database.path()).filePath("lists.db").toStdString(), R"(
create table Info_Games (OrgID text, GameID integer, GameName text);
create table Info_Game_Sports (OrgID text, GameID integer, SportID text, SportName text, SportEnroll text);
create table IRS_Arrange_Event (OrgID text, GameID integer, SportID text, Arrange_No integer, EventID text,
  GameDate text, StartTime text, Round text, Matchno text, grouping text, ScoreTypeNo integer, Isfinal integer,
  IsScheduleFinal integer, OnlyDocType integer, ResultFlag integer, MatchResult text);
create table Info_Rank_ScoreType (OrgID text, GameID integer, ScoreTypeNo integer, ScoreTypeName text);
create table Info_Game_Sport_Events (OrgID text, GameID integer, SportID text, EventID text, GroupID text,
  Eventname text);
create table Info_Game_Sport_Groups (OrgID text, GameID integer, SportID text, GroupID text, groupName text,
  gender text);
create table Info_Staff_Sports (OrgID text, StaffID text, SportName text);
insert into Info_Games values ('ORG1', 7, '市运动会');
insert into Info_Game_Sports values ('ORG1', 7, '01', '田径', '田径'), ('ORG1', 7, '02', '游泳', '游泳');
insert into IRS_Arrange_Event values
  ('ORG1', 7, '01', 2, 'E2', '2024-05-01', '10:00', '决赛', null, null, 1, 1, 0, 0, 0, null),
  ('ORG1', 7, '01', 1, 'E1', '2024-05-01', '09:00', '预赛', '1', null, 1, 0, 0, 0, 0, null);
insert into Info_Rank_ScoreType values ('ORG1', 7, 1, '个人');
insert into Info_Game_Sport_Events values ('ORG1', 7, '01', 'E1', 'G1', '100米'), ('ORG1', 7, '01', 'E2', 'G1', '跳远');
insert into Info_Game_Sport_Groups values ('ORG1', 7, '01', 'G1', '甲组', 'F');
insert into Info_Staff_Sports values ('ORG1', 'S''01', '游泳');
)",
                                                &error))
        << error;
    dm->FillScheduleTree(&tree, "ORG1", 7, "", level);
    // A null match number or grouping comes back as one blank: the first item ends in a blank
    // after its 1, the second has two before the star. 游泳 has no arranged event but is still
    // listed, without a count.
    EXPECT_EQ(Outline(tree), Lines({"市运动会【共2项】",
                                 "  田径【共2项】",
                                 "    2024-05-01【共2项】",
                                 "      09:00 女子甲组100米预赛1 ",
                                 "      10:00 女子甲组跳远决赛  ★",
                                 "  游泳"}));
    EXPECT_EQ(TreeBuild::NodeText(tree.topLevelItem(0)->child(0)->child(0)->child(0), "scoretypename"), "个人");

    // Staff with sports of their own see only those.
    dm->Login.userpower = 5;
    // The staff table gives S'01 one sport, 游泳. The count is therefore 1, the subquery applies and
    // 田径 disappears; the game total drops to 0.
    dm->FillScheduleTree(&tree, "ORG1", 7, "", level);
    EXPECT_EQ(Outline(tree), Lines({"市运动会【共0项】", "  游泳"}));
}
