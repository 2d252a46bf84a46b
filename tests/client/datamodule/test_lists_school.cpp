// A sports school's coach, competition-results and staff statistics trees
// against the stand-in organisation server: their queries for each kind of
// user, the trees built from fixture rows, failures, and builds from a real
// database of the server's tables.
#include "TreesTestSupport.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

using devserver::Reply;
using devserver::Role;

namespace {

// The coach's group through the school's group teams, and the title and
// class tables.
const char* const kSchoolTables = R"(
create table info_staff (OrgID text, StaffID text, Name text, StaffType integer, OrgSchoolID text, Sport text,
  CoachClass text, Professional text);
create table School_Info_Master_Group_Team (schoolid text, GroupID text, TeamName text);
create table School_Info_Master_Group (schoolid text, GroupID text, groupname text);
create table Info_Staff_Professionals (StaffType integer, Professional text, ID integer);
create table Info_Staff_CoachClass (StaffType integer, CoachClass text, ID integer);
create table Info_Staff_Sports (OrgID text, StaffID text, SportName text);
)";

}  // namespace

// Serves three trees with the same pattern: set the login fields that decide the restriction,
// script replies or seed tables, fill, then compare outline, node data and SQL. Each fill also
// returns a count and writes the level.
class SchoolTreesTest : public DataModuleTest {
protected:
    // Uses the same path helper as seed, so the server opens the file that the tests fill.
    void configure(devserver::Config& config) override { config.sqliteDatabase = databasePath().toStdString(); }

    void SetUp() override
    {
        DataModuleTest::SetUp();
        // Organisation, staff id and sport all contain a quote, so each SQL check also covers the
        // doubling of quotes.
        dm->Login.orgid = "O'RG";
        dm->Login.staffid = "S'01";
        // Flag 22 with power 9 sees the data without a personal restriction. The tests switch to
        // flag 23 to get the conditions that apply to a coach.
        dm->Login.userflag = 22;
        dm->Login.userpower = 9;
        dm->Login.sport = "跑'步";
    }

    QString databasePath() const { return QDir(database.path()).filePath("school.db"); }

    void seed(const std::string& sql)
    {
        std::string error;
        // ASSERT_TRUE returns from this helper alone; the calling test goes on after a failed
        // seed.
        ASSERT_TRUE(devserver::Server::seedDatabase(databasePath().toStdString(), sql, &error)) << error;
    }

    std::vector<std::string> sqlTexts() { return SqlTexts(server()); }

    QTemporaryDir database;
    QTreeWidget tree;
    int level = -1;
};

// ---- coach tree -----------------------------------------------------------------

TEST_F(SchoolTreesTest, CoachTreeRestrictionBySession)
{
    // Flag 22, and flag 23 with power 5, get no group condition. Power 0 gets the group 'XX'
    // without a lookup. Power 3 first looks up its own group: a name is used with its quote
    // doubled, an empty name or no row falls back to 'XX', and a failed lookup suppresses the main
    // query.
    struct Case {
        int userflag, userpower;
        std::optional<Reply> lookup;  // the own-group answer, for a coach of power 3
        const char* restriction;      // the group condition of the main query; "" none, nullptr no query
    } cases[] = {
        {22, 9, {}, ""},
        {23, 5, {}, ""},
        {23, 0, {}, "XX"},
        {23, 3, Reply::rows(parsedJson(R"([{"groupname":"短跑'组"}])"), 8), "短跑''组"},
        {23, 3, Reply::rows(parsedJson(R"([{"groupname":""}])"), 8), "XX"},
        {23, 3, Reply::rows(parsedJson("[]"), 8), "XX"},
        {23, 3, Reply::error(-5, "查询失败"), nullptr},
    };
    for (const Case& c : cases) {
        server().clearScript();
        server().clearRequests();
        dm->Login.userflag = c.userflag;
        dm->Login.userpower = c.userpower;
        // In the lookup "from" follows c.Name directly, while the main query goes on with
        // GroupName1. The two patterns therefore never answer each other's statement.
        if (c.lookup)
            server().answerSql(Role::Org, "as GroupName,c.StaffID,c.Name from", *c.lookup);
        server().answerSql(Role::Org, "GroupName1", Reply::rows(parsedJson("[]"), 8));
        const int count = dm->FillCoachTree(&tree, "SC'1", "教练", level);
        EXPECT_EQ(count, 0);
        // The root is drawn in every case, also when the lookup failed and no main query was sent.
        EXPECT_EQ(Outline(tree), Lines({"教练【共0人】"}));
        EXPECT_EQ(level, 3);

        const auto texts = sqlTexts();
        // The expected number of statements is the sum of both parts: 1 + 1 for a lookup that
        // succeeds, 1 + 0 for one that fails, 0 + 1 where no lookup is made.
        const std::size_t lookups = c.lookup ? 1 : 0;
        ASSERT_EQ(texts.size(), lookups + (c.restriction ? 1 : 0)) << c.userflag << "/" << c.userpower;
        if (c.lookup) {
            // The lookup goes by the coach's own staff id and comes first, hence index 0.
            EXPECT_TRUE(Contains(texts[0], " where c.OrgID='O''RG' and c.StaffType=23 and c.StaffID='S''01'"))
                << texts[0];
        }
        // A null restriction is a different case from an empty one: null means no main query,
        // empty means a query without a group condition. It has to be handled before the code
        // below dereferences the pointer.
        if (!c.restriction) {
            // The failed lookup's error stays for the page to show.
            EXPECT_EQ(dm->CallErrorText(), QString::fromUtf8("查询失败"));
            continue;
        }
        const std::string& main = texts.back();
        EXPECT_TRUE(Contains(main, "select isnull(e.groupname,c.sport) as GroupName,c.StaffID,c.Name,"
                                   "e.groupname as GroupName1,c.Sport,c.CoachClass,c.Professional from info_staff c"));
        EXPECT_TRUE(Contains(main, " where c.OrgID='O''RG' and c.StaffType=23 and c.OrgSchoolID='SC''1'"));
        EXPECT_TRUE(Contains(main, " order by isnull(e.groupname,c.sport),c.name"));
        // Checks both directions: the condition must be absent when the expected restriction is
        // empty. Its value is compared separately below.
        EXPECT_EQ(Contains(main, "and isnull(e.groupname,c.sport)="),
                  *c.restriction != 0);
        if (*c.restriction) {
            EXPECT_TRUE(Contains(main, std::string("and isnull(e.groupname,c.sport)='") + c.restriction + "'"))
                << main;
        }
    }
}

TEST_F(SchoolTreesTest, CoachTreeGroupsAndMarks)
{
    // The raw string needs the J delimiter because 国家教练(国家教练) puts a parenthesis directly before a
    // quote, which would end a plain raw string there.
    server().answerSql(Role::Org, "GroupName1", Reply::rows(parsedJson(R"J([
      {"groupname":"短跑组","staffid":"C1","name":"张一","groupname1":"短跑组","sport":"田径",
       "coachclass":"一级","professional":"高级教练"},
      {"groupname":"短跑组","staffid":"C2","name":"张二","coachclass":"","professional":""},
      {"groupname":"游泳","staffid":"C3","name":"李三","groupname1":"","sport":"游泳",
       "coachclass":"","professional":"国家教练(国家教练)"},
      {"groupname":"游泳","staffid":"C4","name":"李四","coachclass":"二级","professional":null},
      {"groupname":"游泳","staffid":"C5","name":"李五","coachclass":"","professional":"助理教练"},
      {"groupname":"游泳","staffid":"C6","name":"李六","coachclass":"三级","professional":"教练员"}])J"),
                                                          8));
    EXPECT_EQ(dm->FillCoachTree(&tree, "SC1", "示范体校", level), 6);
    // The mark is the shortened title followed by the class: 高级教练 becomes 高教, 助理教练 becomes 助教, and
    // 国家教练 loses its last two characters both inside and outside the parentheses, while 教练员 stays
    // whole. If title and class are both empty, as for 张二, there are no brackets at all.
    EXPECT_EQ(Outline(tree), Lines({"示范体校【共6人】",
                                 "  短跑组【共2人】",
                                 "    张一【高教一级】",
                                 "    张二",
                                 "  游泳【共4人】",
                                 "    李三【国家(国家)】",
                                 "    李四【二级】",
                                 "    李五【助教】",
                                 "    李六【教练员三级】"}));
    EXPECT_EQ(level, 3);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_TRUE(TreeBuild::NodeData(root).isNull());
    // The sport on the group item is that of the group's first row; the second row of 短跑组 carries
    // none.
    EXPECT_EQ(TreeBuild::NodeData(root->child(0)).toJson(),
              R"({"groupname":"短跑组","sport":"田径","groupsport":"短跑组"})");
    // A coach item keeps id, name and group; class and title appear in its text but not in its
    // data.
    EXPECT_EQ(TreeBuild::NodeData(root->child(1)->child(0)).toJson(),
              R"({"staffid":"C3","name":"李三","groupsport":"游泳"})");
    EXPECT_TRUE(root->child(1)->isExpanded());
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);

    // No school: nothing asked, tree and level kept.
    const std::size_t asked = server().requests("APP_Open_Sql").size();
    level = -1;
    EXPECT_EQ(dm->FillCoachTree(&tree, "", "示范体校", level), 0);
    // Nine lines are the root, two groups and six coaches of the previous fill.
    EXPECT_EQ(Outline(tree).size(), 9);
    EXPECT_EQ(level, -1);
    EXPECT_EQ(server().requests("APP_Open_Sql").size(), asked);

    server().clearScript();
    server().answerSql(Role::Org, "GroupName1", Reply::error(-999, "无法连接"));
    // Unlike the empty school id, a failed query does replace the tree: the old coaches go, the
    // root stays with 0, and the level is written again.
    EXPECT_EQ(dm->FillCoachTree(&tree, "SC1", "示范体校", level), 0);
    EXPECT_EQ(Outline(tree), Lines({"示范体校【共0人】"}));
    EXPECT_EQ(level, 3);
}

TEST_F(SchoolTreesTest, CoachTreeFromTheServerTables)
{
    // C4 belongs to another school and J1 has staff type 27, so three coaches remain. The team
    // name 田径 links S'01 and C2 to the group 短跑组; 游泳 has no team, so C3 is listed under the sport
    // itself.
    seed(std::string(kSchoolTables) + R"(
insert into info_staff values
  ('O''RG', 'S''01', '王永刚', 23, 'SC1', '田径', '一级', '高级教练'),
  ('O''RG', 'C2', '赵立新', 23, 'SC1', '田径', '', ''),
  ('O''RG', 'C3', '钱丽萍', 23, 'SC1', '游泳', '二级', null),
  ('O''RG', 'C4', '孙国强', 23, 'SC2', '游泳', '', ''),
  ('O''RG', 'J1', '周裁判', 27, 'SC1', '游泳', '', '');
insert into School_Info_Master_Group_Team values ('SC1', 'G1', '田径');
insert into School_Info_Master_Group values ('SC1', 'G1', '短跑组');
)");
    EXPECT_EQ(dm->FillCoachTree(&tree, "SC1", "体校", level), 3);
    // Groups follow the database's order of names, not the order of insertion: 游 (U+6E38) sorts
    // before 短 (U+77ED).
    EXPECT_EQ(Outline(tree), Lines({"体校【共3人】", "  游泳【共1人】", "    钱丽萍【二级】", "  短跑组【共2人】",
                                 "    王永刚【高教一级】", "    赵立新"}));

    // A coach of power 3 sees the own group only.
    dm->Login.userflag = 23;
    // The lookup for S'01 finds 短跑组 through the same tables, which leaves the two coaches of that
    // group.
    dm->Login.userpower = 3;
    EXPECT_EQ(dm->FillCoachTree(&tree, "SC1", "体校", level), 2);
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(TreeBuild::NodeText(tree.topLevelItem(0)->child(0), "groupname"), QString::fromUtf8("短跑组"));
}

// ---- competition-results tree -------------------------------------------------

TEST_F(SchoolTreesTest, GameResultQueryBySource)
{
    // Function type 2 reads the school database by game date, oldest year first, and applies no
    // coach restriction even for flag 23 with power 3. Types 0 and 6 read the athlete results,
    // newest year first. There power 3 is limited to its sports and power 1 to the athletes
    // assigned to it.
    struct Case {
        int orgfunctype, userflag, userpower;
        std::vector<std::string> present, absent;
    } cases[] = {
        {0, 22, 9,
         {"select a.EnrollYear,min(a.gameClass) as gameClass,a.gameName,count(*) as Counts,case when a.gameClass "
          "like '%奥运%' then 1",
          "from IRS_GameResult_Athlete a where a.OrgID='O''RG' and a.SchoolID='SC''1' and a.Type in (0,1)",
          "order by a.EnrollYear desc,case"},
         {"SportName", "Athleteid"}},
        {6, 23, 3,
         {"and (a.SportName='跑''步' or a.SportName in (select SportName from Info_Staff_Sports where "
          "OrgID='O''RG' and StaffID='S''01'))"},
         {"Athleteid"}},
        {0, 23, 1,
         {"and a.Athleteid in (select AthleteID from Info_Athlete_Staff where OrgID='O''RG' and StaffID='S''01' "
          "and IsInDuty<>0)"},
         {"SportName"}},
        {2, 23, 3,
         {"select substring(a.gameDate,1,4) as EnrollYear,", "from School..Result_Game a where a.SchoolID='SC''1' "
          "group by substring(a.gameDate,1,4),case",
          "order by substring(a.gameDate,1,4),case"},
         {"OrgID", "SportName", "Athleteid", " desc"}},
    };
    // Scripted once for all cases, which is why the loop clears the recorded requests but not the
    // script.
    server().answerSql(Role::Org, "as GameType", Reply::rows(parsedJson("[]"), 8));
    for (const Case& c : cases) {
        server().clearRequests();
        dm->Login.orgfunctype = c.orgfunctype;
        dm->Login.userflag = c.userflag;
        dm->Login.userpower = c.userpower;
        EXPECT_EQ(dm->FillGameResultTree(&tree, "SC'1", "张三", level), 0);
        // Without results the root carries the name alone, with no count behind it.
        EXPECT_EQ(Outline(tree), Lines({"张三参赛成绩"}));
        EXPECT_EQ(level, 4);
        const auto texts = sqlTexts();
        ASSERT_EQ(texts.size(), 1u);
        for (const auto& part : c.present)
            EXPECT_TRUE(Contains(texts[0], part)) << c.orgfunctype << ": " << part << "\n" << texts[0];
        // The absent fragments matter as much as the present ones: they show that one user's
        // restriction does not leak into the query of another.
        for (const auto& part : c.absent)
            EXPECT_FALSE(Contains(texts[0], part)) << c.orgfunctype << ": " << part;
    }
    EXPECT_EQ(server().requests("APP_Open_Sql").back().value("titles"), "enrollyear;gameclass;gamename;counts");
}

TEST_F(SchoolTreesTest, GameResultTreeLevelsAndCounts)
{
    server().answerSql(Role::Org, "as GameType", Reply::rows(parsedJson(R"([
      {"enrollyear":"2024","gameclass":"省级","gamename":"省锦标赛","counts":"3"},
      {"enrollyear":"2024","gameclass":"省级","gamename":"省青运会","counts":"2"},
      {"enrollyear":"2024","gameclass":"市级","gamename":"市运会","counts":"x"},
      {"enrollyear":"2023","gameclass":"市级","gamename":"市联赛","counts":"4"}])"),
                                                           8));
    dm->Login.orgfunctype = 0;
    // The return value is the number of competitions, which are the leaves, and not the number of
    // participations.
    EXPECT_EQ(dm->FillGameResultTree(&tree, "SC1", "学校", level), 4);
    // A year adds up its classes: 2024 has 2 + 1 competitions and 3 + 2 + 0 participations. The
    // count "x" is shown as received but adds 0. 市级 appears once under each year, because a new
    // year starts its classes afresh.
    EXPECT_EQ(Outline(tree), Lines({"学校参赛成绩",
                                 "  2024年度【共3项赛事，5人次】",
                                 "    省级类【共2项赛事，5人次】",
                                 "      省锦标赛【3人次】",
                                 "      省青运会【2人次】",
                                 "    市级类【共1项赛事，0人次】",
                                 "      市运会【x人次】",
                                 "  2023年度【共1项赛事，4人次】",
                                 "    市级类【共1项赛事，4人次】",
                                 "      市联赛【4人次】"}));
    QTreeWidgetItem* year = tree.topLevelItem(0)->child(0);
    // Year and class items carry no data; the competition item below holds all three keys, so it
    // can be identified without its parents.
    EXPECT_TRUE(TreeBuild::NodeData(year).isNull());
    EXPECT_TRUE(TreeBuild::NodeData(year->child(0)).isNull());
    EXPECT_EQ(TreeBuild::NodeData(year->child(1)->child(0)).toJson(),
              R"({"enrollyear":"2024","gameclass":"市级","gamename":"市运会"})");
    EXPECT_TRUE(tree.topLevelItem(0)->child(1)->child(0)->isExpanded());

    level = -1;
    EXPECT_EQ(dm->FillGameResultTree(&tree, "", "学校", level), 0);
    EXPECT_EQ(level, -1);
    // Ten lines: the tree of the previous fill is untouched.
    EXPECT_EQ(Outline(tree).size(), 10);
}

TEST_F(SchoolTreesTest, GameResultClassRanksOnTheServerTables)
{
    // The classes are inserted out of rank on purpose of the ordering check. Two athletes at 全国联赛
    // give one competition with two participations, and the row of type 2 must not appear. The
    // school query names School..Result_Game, and the test server resolves that to the table
    // School_Result_Game seeded here.
    seed(R"(
create table IRS_GameResult_Athlete (OrgID text, SchoolID text, Type integer, EnrollYear text, gameClass text,
  gameName text, SportName text, Athleteid text);
create table School_Result_Game (SchoolID text, gameDate text, gameClass text, gameName text);
insert into IRS_GameResult_Athlete values
  ('O''RG', 'SC1', 0, '2024', '市级', '市运会', '田径', 'A1'),
  ('O''RG', 'SC1', 0, '2024', '省级', '省锦标赛', '田径', 'A1'),
  ('O''RG', 'SC1', 1, '2024', '省运会', '省运会', '田径', 'A2'),
  ('O''RG', 'SC1', 0, '2024', '全国省际', '全国联赛', '田径', 'A1'),
  ('O''RG', 'SC1', 0, '2024', '全国省际', '全国联赛', '田径', 'A2'),
  ('O''RG', 'SC1', 0, '2024', '奥运会', '奥运会', '田径', 'A3'),
  ('O''RG', 'SC1', 2, '2024', '世界', '不计入', '田径', 'A3'),
  ('O''RG', 'SC1', 0, '2025', '世界杯', '世界杯', '田径', 'A1');
insert into School_Result_Game values ('SC1', '2023-06-01', '亚洲', '亚运会'), ('SC1', '2024-03-01', '国际', '邀请赛');
)");
    dm->Login.orgfunctype = 0;
    EXPECT_EQ(dm->FillGameResultTree(&tree, "SC1", "", level), 6);
    // Within a year the classes follow their rank, not their text or order of insertion: 奥运会
    // first, then 全国省际, 省运会, 省级 and 市级. 全国省际 ranks as national although it also contains 省. An
    // empty name leaves just 参赛成绩 as the root text.
    EXPECT_EQ(Outline(tree), Lines({"参赛成绩",
                                 "  2025年度【共1项赛事，1人次】",
                                 "    世界杯类【共1项赛事，1人次】",
                                 "      世界杯【1人次】",
                                 "  2024年度【共5项赛事，6人次】",
                                 "    奥运会类【共1项赛事，1人次】",
                                 "      奥运会【1人次】",
                                 "    全国省际类【共1项赛事，2人次】",
                                 "      全国联赛【2人次】",
                                 "    省运会类【共1项赛事，1人次】",
                                 "      省运会【1人次】",
                                 "    省级类【共1项赛事，1人次】",
                                 "      省锦标赛【1人次】",
                                 "    市级类【共1项赛事，1人次】",
                                 "      市运会【1人次】"}));

    // The school database's results come oldest year first.
    dm->Login.orgfunctype = 2;
    // The year is cut from the date, so 2023-06-01 counts under 2023.
    EXPECT_EQ(dm->FillGameResultTree(&tree, "SC1", "", level), 2);
    EXPECT_EQ(Outline(tree), Lines({"参赛成绩", "  2023年度【共1项赛事，1人次】", "    亚洲类【共1项赛事，1人次】",
                                 "      亚运会【1人次】", "  2024年度【共1项赛事，1人次】", "    国际类【共1项赛事，1人次】",
                                 "      邀请赛【1人次】"}));
}

// ---- staff statistics tree --------------------------------------------------------

TEST_F(SchoolTreesTest, StaffStatisticsRestrictionBySession)
{
    // The condition is built once because it occurs alone in one case and inside an "or" in
    // another.
    const std::string staffSports =
        "a.Sport in (select SportName from Info_Staff_Sports where OrgID='O''RG' and StaffID='S''01')";
    // Flag 23 with power 3 is limited to its sports in all three branches, and with power 1 to the
    // coach's own row, where sportsflag makes no difference. For flag 22 with power 9 sportsflag
    // restricts the first branch alone; without it nothing is added.
    struct Case {
        int userflag, userpower;
        bool sportsflag;
        std::string first, others;  // the restriction of branch 0 and of branches 1 and 2
    } cases[] = {
        {23, 3, false, " and (a.Sport='跑''步' or " + staffSports + ")", " and (a.Sport='跑''步' or " + staffSports + ")"},
        {23, 1, true, " and a.StaffID='S''01'", " and a.StaffID='S''01'"},
        {22, 9, true, " and " + staffSports, ""},
        {22, 9, false, "", ""},
    };
    // This one pattern matches the queries of all three branches and stays scripted throughout the
    // loop.
    server().answerSql(Role::Org, "as Type", Reply::rows(parsedJson("[]"), 8));
    for (const Case& c : cases) {
        server().clearRequests();
        dm->Login.userflag = c.userflag;
        dm->Login.userpower = c.userpower;
        dm->Login.sportsflag = c.sportsflag;
        EXPECT_EQ(dm->FillStaffStatisticsTree(&tree, "SC'1", "统计", level), 0);
        const auto texts = sqlTexts();
        ASSERT_EQ(texts.size(), 3u);
        for (int b = 0; b < 3; ++b) {
            // The expected text runs from "where" up to "group by", so nothing else can stand
            // between them. That is what proves that an empty restriction really adds no
            // condition.
            const std::string where = " where a.OrgID='O''RG' and a.StaffType=23 and a.OrgSchoolID='SC''1'"
                                      + (b == 0 ? c.first : c.others) + " group by ";
            EXPECT_TRUE(Contains(texts[b], where)) << c.userflag << "/" << c.userpower << " branch " << b << "\n"
                                                   << texts[b];
            EXPECT_TRUE(Contains(texts[b], " order by Type,groupid,GroupName"));
        }
    }
    // The loop's last case left its three statements recorded; they are read again to check the
    // parts that do not depend on the user.
    const auto texts = sqlTexts();
    EXPECT_TRUE(Contains(texts[0], "select isnull(e.groupname,a.sport) as GroupName,count(*) as Counts,0 as Type"));
    EXPECT_TRUE(Contains(texts[1], "left outer join Info_Staff_Professionals f on a.StaffType=f.StaffType and "
                                   "a.Professional=f.Professional"));
    // A class that is null or consists of blanks is grouped as 未分类. A class without an entry in
    // the lookup table gets the sort number 98.
    EXPECT_TRUE(Contains(texts[2], "group by case when rtrim(a.CoachClass)='' then '未分类' else "
                                   "isnull(a.CoachClass,'未分类')  end,isnull(f.ID,98)"));
    EXPECT_EQ(server().requests("APP_Open_Sql").back().value("titles"), "groupname;counts;type");
    // The three branch items are present even without rows, then without a count.
    EXPECT_EQ(Outline(tree), Lines({"统计", "  项目(中心)", "  职称职级", "  教练类别"}));
    EXPECT_EQ(level, 3);
}

TEST_F(SchoolTreesTest, StaffStatisticsItemsAndConditions)
{
    server().answerSql(Role::Org, "0 as Type", Reply::rows(parsedJson(R"([
      {"groupname":"短跑'组","counts":"3","type":"0"},{"groupname":"游泳","counts":"2","type":"0"}])"),
                                                         8));
    // The middle branch fails while the other two succeed, to show that one error does not stop
    // the branches after it.
    server().answerSql(Role::Org, "1 as Type", Reply::error(-5, "查询失败"));
    server().answerSql(Role::Org, "2 as Type", Reply::rows(parsedJson(R"([
      {"groupname":"未分类","counts":"n/a","type":"2"}])"),
                                                         8));
    // Counts the items below the branches, 2 + 0 + 1, and not the people in them.
    EXPECT_EQ(dm->FillStaffStatisticsTree(&tree, "SC'1", "示范体校", level), 3);
    // The first branch adds up 3 + 2. In the last one "n/a" is shown as received but adds 0, and a
    // branch with the sum 0 shows no total.
    EXPECT_EQ(Outline(tree), Lines({"示范体校", "  项目(中心)【共5人】", "    短跑'组【3人】", "    游泳【2人】",
                                 "  职称职级", "  教练类别", "    未分类【n/a人】"}));
    EXPECT_EQ(level, 3);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_TRUE(TreeBuild::NodeData(root->child(0)).isNull());
    // The constr value is a ready SQL condition for the staff behind the item, so its quotes are
    // doubled, while groupname keeps the plain text for display.
    EXPECT_EQ(TreeBuild::NodeData(root->child(0)->child(0)).toJson(),
              R"({"groupname":"短跑'组","constr":" isnull(e.groupname,a.sport)='短跑''组'  and )"
              R"(a.OrgSchoolID='SC''1' ","type":"0"})");
    // The condition repeats the whole grouping expression. Comparing the column itself with 未分类
    // would miss the null and blank classes that were collected under this name.
    EXPECT_EQ(TreeBuild::NodeText(root->child(2)->child(0), "constr"),
              QString::fromUtf8(" case when rtrim(a.CoachClass)='' then '未分类' else isnull(a.CoachClass,'未分类')  "
                                "end='未分类'  and a.OrgSchoolID='SC''1' "));
    EXPECT_TRUE(root->child(2)->isExpanded());
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);

    level = -1;
    EXPECT_EQ(dm->FillStaffStatisticsTree(&tree, "", "示范体校", level), 0);
    EXPECT_EQ(level, -1);
    // Seven lines: the root, three branches and three items from before.
    EXPECT_EQ(Outline(tree).size(), 7);
}

TEST_F(SchoolTreesTest, StaffStatisticsFromTheServerTables)
{
    // C1 has a null title and C2 a blank one, so both count as 无职称; the two blanks in C2's class
    // make it 未分类. C5 belongs to another school. 特级 is left out of the class table to exercise the
    // fallback sort number.
    seed(std::string(kSchoolTables) + R"(
insert into info_staff values
  ('O''RG', 'C1', '甲', 23, 'SC1', '田径', '一级', null),
  ('O''RG', 'C2', '乙', 23, 'SC1', '田径', '  ', ' '),
  ('O''RG', 'C3', '丙', 23, 'SC1', '游泳', '一级', '教练'),
  ('O''RG', 'C4', '丁', 23, 'SC1', '游泳', '特级', '高级教练'),
  ('O''RG', 'C5', '戊', 23, 'SC2', '游泳', '一级', '教练');
insert into School_Info_Master_Group_Team values ('SC1', 'G1', '田径');
insert into School_Info_Master_Group values ('SC1', 'G1', '短跑组');
insert into Info_Staff_Professionals values (23, '高级教练', 1), (23, '教练', 2);
insert into Info_Staff_CoachClass values (23, '一级', 1);
)");
    // Eight is the sum of the items, 2 + 3 + 3; the four coaches are counted once in each branch.
    EXPECT_EQ(dm->FillStaffStatisticsTree(&tree, "SC1", "体校", level), 8);
    // Titles and classes follow the ID of their lookup table, so 高级教练 comes before 教练. 未分类 and 特级
    // share the number 98 and are then ordered by name.
    EXPECT_EQ(Outline(tree), Lines({"体校", "  项目(中心)【共4人】", "    游泳【2人】", "    短跑组【2人】",
                                 "  职称职级【共4人】", "    高级教练【1人】", "    教练【1人】", "    无职称【2人】",
                                 "  教练类别【共4人】", "    一级【2人】", "    未分类【1人】", "    特级【1人】"}));
}
