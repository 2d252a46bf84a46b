// The entry statistics per event of one game sport, built on a report window
// against the demo seed (game 511 of DEMO01): the columns by gender and age
// group, the event and totals rows, the count kinds, the user's scope, the
// SQL sent, and the builds that stop or find nothing.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QTextDocument>

#include <functional>

using EventStatsTable = std::vector<QStringList>;

// Tests drive one of two statistics builders and read the document back as plain strings, so that
// whole tables can be compared. The fixture adds no state of its own: user, report title and
// document live on the window, and the requests in the test server, until something replaces them.
class EventStats : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        as("S0001");  // the organisation's manager (role 22)
    }
    void as(const QString& staffId) { window->SetUserIdentity("DEMO01", "U1", staffId, "F1"); }
    // groups: one column per age group.
    void build(const QString& sport, int dataMode = 0, bool groups = false, bool append = false, bool finish = true)
    {
        // Without this, countSql(), which returns the first match, could answer with the statement
        // of an earlier build, and the number of statements in sqlSent() would be too high.
        server().clearRequests();
        window->RunReportBuilder([&] {
            if (groups)
                window->BuildEventGroupEntryStats("DEMO01", 511, sport, dataMode, append, finish);
            else
                window->BuildEventEntryStats("DEMO01", 511, sport, dataMode, append, finish);
        });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    QStringList paragraphs() const { return documentParagraphs(document()); }
    // The one table of the document, row by row; empty when there is none.
    EventStatsTable table() const
    {
        // An empty result covers both no table and more than one, so a test with two reports in
        // one document has to count documentTables() instead. Blanks are kept as they are, because
        // "", " " and "0" stand for different cases in the expected tables.
        EventStatsTable out;
        const std::vector<QTextTable*> tables = documentTables(document());
        if (tables.size() != 1)
            return out;
        for (int r = 0; r < tables[0]->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < tables[0]->columns(); ++c)
                row << cellText(tables[0], r, c);
            out.push_back(row);
        }
        return out;
    }
    // The first header cell stands for the whole table. The -1 marks a document without exactly
    // one table and differs from the styles expected here, which are 12, 13 and 18.
    int tableTextStyle() const
    {
        const std::vector<QTextTable*> tables = documentTables(document());
        return tables.size() == 1 ? cellTextStyle(tables[0], 0, 0) : -1;
    }
    // Athlete_Counts is an alias in the count query, the last of the five statements of a full
    // build. An empty string therefore shows that the build stopped before counting.
    std::string countSql()
    {
        for (const auto& s : sqlSent())
            if (s.find("Athlete_Counts") != std::string::npos)
                return s;
        return {};
    }
};

TEST_F(EventStats, CanoeGendersGroupsTeamRowsAndTotals)
{
    build("ES1");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第四届全民运动会_皮划艇_各项目报名统计表");
    const QStringList p = paragraphs();
    const qsizetype head = p.indexOf("示范市第四届全民运动会各项目报名统计表");
    ASSERT_GE(head, 0) << p.join('|').toStdString();
    EXPECT_EQ(p.value(head + 1), "皮划艇");
    const std::vector<QTextBlock> blocks = documentBlocks(document());
    ASSERT_GT(blocks.size(), static_cast<size_t>(head));
    EXPECT_EQ(blockTextStyle(blocks[head]), 8);
    EXPECT_EQ(blockParaStyle(blocks[head]), 1);

    // 甲组 has a men's and a women's record (two columns), 乙组 only women's,
    // 丙组 is mixed (two), 丁组 men's without entries; the results-only
    // 表演赛 is left out, 接力赛 (type 8) stays; "男" counts as a man.
    const EventStatsTable expected{
        {"项目名称", "报名艇数", "报名人数", "男子\r报名艇数\r(人数)", "女子\r报名艇数\r(人数)",
         "男子\r甲组\r报名艇数\r(人数)", "女子\r甲组\r报名艇数\r(人数)", "女子\r乙组\r报名艇数\r(人数)",
         "男子\r丙组\r报名艇数\r(人数)", "女子\r丙组\r报名艇数\r(人数)", "男子\r丁组\r报名艇数\r(人数)"},
        {"单人艇500米", "4", "4", "2(2)", "2(2)", "2(2)", "1(1)", "1(1)", " ", " ", " "},
        {"单人艇500米+团体", "1", "2", "1(2)", "", "1(2)", " ", " ", " ", " ", " "},
        {"双人艇1000米", "3", "4", "2(3)", "1(1)", "1(2)", " ", " ", "1(1)", "1(1)", " "},
        {"接力赛", "1", "1", "", "1(1)", " ", " ", "1(1)", " ", " ", " "},
        {"总计(艇次、人次)", "9", "11", "5(7)", "4(4)", "4(6)", "1(1)", "2(2)", "1(1)", "1(1)", "0"},
    };
    // Cells read boats(persons). 双人艇1000米 has 3 boats and 4 persons: men 2(3), made of 甲组 1(2) and
    // 丙组 1(1), and women 1(1). The totals add the rows: 4+1+3+1 gives 9 boats, 4+2+4+1 gives 11
    // persons. A gender without entries in an event is an empty text, a group without them a
    // space, and a group with none in the whole sport totals 0.
    EXPECT_EQ(table(), expected);
    EXPECT_EQ(tableTextStyle(), 18);  // four groups
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    EXPECT_EQ(p.mid(head), (QStringList{"示范市第四届全民运动会各项目报名统计表", "皮划艇", "", ""}))
        << p.join('|').toStdString();  // the closing empty line, then the document's last
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());  // finished
}

TEST_F(EventStats, OneColumnPerGroupInDisplayOrderSumsMenAndWomen)
{
    build("ES1", 0, true);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第四届全民运动会_皮划艇_各项目各组别报名统计表");
    EXPECT_TRUE(paragraphs().contains("示范市第四届全民运动会各项目各组别报名统计表"));
    // Display orders 乙组 1, 丙组 2 (G4), 丁组 2 (G5), 甲组 3 and 4: equal
    // orders stand by the smallest group id.
    const EventStatsTable expected{
        {"项目名称", "报名艇数", "报名人数", "男子\r报名艇数\r(人数)", "女子\r报名艇数\r(人数)", "乙组\r报名艇数\r(人数)",
         "丙组\r报名艇数\r(人数)", "丁组\r报名艇数\r(人数)", "甲组\r报名艇数\r(人数)"},
        {"单人艇500米", "4", "4", "2(2)", "2(2)", "1(1)", " ", " ", "3(3)"},
        {"单人艇500米+团体", "1", "2", "1(2)", "", " ", " ", " ", "1(2)"},
        {"双人艇1000米", "3", "4", "2(3)", "1(1)", " ", "2(2)", " ", "1(2)"},
        {"接力赛", "1", "1", "", "1(1)", "1(1)", " ", " ", " "},
        {"总计(艇次、人次)", "9", "11", "5(7)", "4(4)", "2(2)", "2(2)", "0", "5(7)"},
    };
    // A group's men and women are added up here: 甲组 totals 4(6) and 1(1) in the split form and
    // 5(7) in this one, 丙组 1(1) and 1(1) there and 2(2) here. The base and gender columns stay the
    // same.
    EXPECT_EQ(table(), expected);
    EXPECT_EQ(tableTextStyle(), 18);
    // The fourth statement fetches the column titles. Records that share a group name make one
    // column, so its place has to come from the smallest display order and id among them: 甲组, with
    // 3 and 4, sorts as 3.
    EXPECT_NE(sqlSent()[3].find(" group by GroupName order by min(GroupShowOrder),min(GroupID)"), std::string::npos);
}

// A ";" in a group's name would cut the title list one column early and
// shift every later count under another group's title.
TEST_F(EventStats, AGroupWithASemicolonKeepsItsOwnColumn)
{
    for (const bool groups : {false, true}) {
        SCOPED_TRACE(groups ? "per group" : "per gender and group");
        // The name is set back to 丙组 at the start of a round, since the round before leaves the
        // semicolon in the database.
        runSql("update Info_Game_Sport_Groups set GroupName = '丙组' where OrgID = 'DEMO01' and GameID = 511 and "
               "SportID = 'ES1' and GroupID = 'G4';");
        build("ES1", 0, groups);
        // The table built with the plain name serves as the reference. Its header alone is
        // altered, to the full-width mark expected in place of the semicolon, so the counts must
        // come out the same and in the same columns.
        EventStatsTable expected = table();
        ASSERT_FALSE(expected.empty());
        for (QString& title : expected[0])
            title.replace("丙组", "丙；组");
        runSql("update Info_Game_Sport_Groups set GroupName = '丙;组' where OrgID = 'DEMO01' and GameID = 511 and "
               "SportID = 'ES1' and GroupID = 'G4';");
        build("ES1", 0, groups);
        const EventStatsTable renamed = table();
        ASSERT_EQ(renamed.size(), expected.size());
        EXPECT_EQ(renamed[0].size(), expected[0].size());
        EXPECT_EQ(renamed, expected);
    }
}

TEST_F(EventStats, ColumnsBySportShape)
{
    // ES4: a men's group, one of another gender (no column in the split
    // form) and no women's group.
    runSql("insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values "
           "('DEMO01', 511, 'ES4', '射击', '射击');"
           "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder) "
           "values ('DEMO01', 511, 'ES4', 'G1', '甲组', 'M', 1), ('DEMO01', 511, 'ES4', 'G2', '公开组', 'N', 2);"
           "insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, "
           "OnlyResultFlag) values ('DEMO01', 511, 'ES4', 'S1', 'G1', '气步枪', '1', 0);"
           "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, "
           "GroupID) values ('DEMO01', 511, 'ES4', 'A5141', '甲', 'M', 'D5111', 'G1'), "
           "('DEMO01', 511, 'ES4', 'A5142', '乙', 'F', 'D5111', 'G2');"
           "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "DelegationID, IsTeamMember) values ('DEMO01', 511, 'ES4', 'S1', '51141', 'A5141', 'G1', 'D5111', ''), "
           "('DEMO01', 511, 'ES4', 'S1', '51142', 'A5142', 'G2', 'D5111', '');");
    // ES4 has a woman entered in 公开组, whose gender N gives no group column in the split form. She
    // still counts in 报名人数 and under 女子, so the group columns there cover 1 of the 2 entries. The
    // per-group form has a column for her.
    struct Case {
        const char* sport;
        bool groups;
        int style;
        EventStatsTable expected;
    } cases[] = {
        // One group: base columns only.
        {"ES2", false, 12,
         {{"项目名称", "报名队数", "报名人数"}, {"男子篮球", "2", "5"}, {"总计(队次、人次)", "2", "5"}}},
        // All groups men's: no gender columns, one column per group.
        {"ES3", false, 13,
         {{"项目名称", "报名项数", "报名人数", "甲组\r报名项数\r(人数)", "乙组\r报名项数\r(人数)"},
          {"100米", "2", "2", "1(1)", "1(1)"},
          {"跳远", "1", "1", "1(1)", " "},
          {"总计(项次、人次)", "3", "3", "2(2)", "1(1)"}}},
        {"ES3", true, 13,
         {{"项目名称", "报名项数", "报名人数", "乙组\r报名项数\r(人数)", "甲组\r报名项数\r(人数)"},
          {"100米", "2", "2", "1(1)", "1(1)"},
          {"跳远", "1", "1", " ", "1(1)"},
          {"总计(项次、人次)", "3", "3", "1(1)", "2(2)"}}},
        {"ES4", false, 13,
         {{"项目名称", "报名项数", "报名人数", "男子\r报名项数\r(人数)", "女子\r报名项数\r(人数)",
           "男子\r甲组\r报名项数\r(人数)"},
          {"气步枪", "2", "2", "1(1)", "1(1)", "1(1)"},
          {"总计(项次、人次)", "2", "2", "1(1)", "1(1)", "1(1)"}}},
        {"ES4", true, 13,
         {{"项目名称", "报名项数", "报名人数", "男子\r报名项数\r(人数)", "女子\r报名项数\r(人数)",
           "甲组\r报名项数\r(人数)", "公开组\r报名项数\r(人数)"},
          {"气步枪", "2", "2", "1(1)", "1(1)", "1(1)", "1(1)"},
          {"总计(项次、人次)", "2", "2", "1(1)", "1(1)", "1(1)", "1(1)"}}},
    };
    // ES3 runs in both forms to show the two orders: 甲组 first by group id, 乙组 first by display
    // order. The text style goes with the number of groups: 12 for one, 13 for two, and 18 for the
    // four names of ES1.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sport) + (c.groups ? " per group" : ""));
        build(c.sport, 0, c.groups);
        EXPECT_EQ(table(), c.expected);
        EXPECT_EQ(tableTextStyle(), c.style);
    }
}

TEST_F(EventStats, CountKindFromRegistrationSport)
{
    // Some words fit more than one rule and show which wins: 龙舟艇篮球 counts boats in spite of 篮球,
    // and 沙滩排球 counts 项 in spite of 排球, but 沙滩排球足球 counts teams. 激流回旋 counts boats without
    // containing 艇, and blanks around a word make no difference.
    struct Case {
        const char* enroll;
        const char* word;
    } cases[] = {
        {"皮划艇", "艇"},    {"激流回旋", "艇"}, {"龙舟艇篮球", "艇"}, {"篮球", "队"},     {"排球", "队"},
        {"沙滩排球", "项"},  {"沙滩排球足球", "队"}, {"手球", "队"},   {"足球", "队"},     {"水球", "队"},
        {"棒球", "队"},      {"垒球", "队"},     {"曲棍球", "队"},     {" 篮球 ", "队"},   {"田径", "项"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enroll);
        runSql(std::string("update Info_Game_Sports set SportEnroll = '") + c.enroll
               + "' where OrgID = 'DEMO01' and GameID = 511 and SportID = 'ES2';");
        build("ES2");
        const EventStatsTable t = table();
        ASSERT_EQ(t.size(), 3u);
        const QString w = QString::fromUtf8(c.word);
        EXPECT_EQ(t[0].value(1), "报名" + w + "数");
        EXPECT_EQ(t[2].value(0), "总计(" + w + "次、人次)");
    }
    // The word also ends every gender and group header.
    runSql("update Info_Game_Sports set SportEnroll = '足球' where OrgID = 'DEMO01' and GameID = 511 and "
           "SportID = 'ES1';");
    build("ES1");
    const EventStatsTable t = table();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].value(3), "男子\r报名队数\r(人数)");
    EXPECT_EQ(t[0].value(10), "男子\r丁组\r报名队数\r(人数)");
}

TEST_F(EventStats, ScopeOfTheUserByGameClassRoleAndDataSet)
{
    // The blanks at both ends of these texts are part of the comparison. ownSchool has an empty
    // unit name, so it takes in the school's own athletes and the delegations whose
    // DelegationEnroll is empty.
    const std::string unitClause = " and e.DelegationEnroll='示范市第一中学' ";
    const std::string schoolClause = " and ( b.SchoolID='SCH01' or e.DelegationEnroll='示范市体育运动学校' ) ";
    const std::string ownSchool = " and ( b.SchoolID='SCH01' or e.DelegationEnroll='' ) ";
    // In game class 1, type 24 is limited by its unit, type 34 by its declared unit used as the
    // unit, and type 20 not at all. In class 0, types 20, 24 and 34 are limited by unit and
    // declared unit together. Data modes 8 and 9 lift the limit in the cases tried, and types 22,
    // 23 and 27 have none. For type 30 the school's name is used with source 1; with source 0, or
    // with SCH99, it is blank.
    struct Case {
        int gameClass, dataMode, staffType;
        const char* unit;
        const char* school;
        int sourceType;
        const char* scope;   // named in title and heading
        std::string clause;  // the count query's scope text, "" none
    } cases[] = {
        {1, 8, 24, "示范市第一中学", "", 1, "", ""},
        {1, 9, 24, "示范市第一中学", "", 1, "", ""},
        {1, 0, 34, "示范市城区", "", 1, "示范县'东", " and e.DelegationEnroll='示范县''东' "},
        {1, 0, 20, "示范市第一中学", "", 1, "", ""},
        {1, 0, 24, "示范市第一中学", "", 1, "示范市第一中学", unitClause},
        {1, 0, 30, "", "SCH01", 1, "示范市体育运动学校", schoolClause},
        {1, 0, 30, "", "SCH01", 0, "", ownSchool},
        {1, 0, 30, "", "SCH99", 1, "", " and ( b.SchoolID='SCH99' or e.DelegationEnroll='' ) "},
        {1, 0, 22, "示范市第一中学", "", 1, "", ""},
        {0, 8, 24, "示范市第一中学", "", 1, "", ""},
        {0, 9, 20, "示范市第一中学", "", 1, "", ""},
        {0, 0, 22, "示范市第一中学", "", 1, "", ""},
        {0, 0, 27, "示范市第一中学", "", 1, "", ""},
        {0, 0, 20, "示范市第一中学", "", 1, "示范市第一中学", unitClause + " and b.Unit2='示范县''东' "},
        {0, 0, 34, "示范市第一中学", "", 1, "示范市第一中学", unitClause + " and b.Unit2='示范县''东' "},
        {0, 0, 24, "示范市第一中学", "", 1, "示范市第一中学", unitClause + " and b.Unit2='示范县''东' "},
        {0, 0, 30, "", "SCH01", 1, "示范市体育运动学校", schoolClause},
        {0, 0, 30, "", "SCH01", 0, "", ownSchool},
        {0, 0, 23, "示范市第一中学", "", 1, "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A case gets a staff row of its own, SC1 to SC19, since the rows added before stay in the
        // table. All of them carry the same declared unit, so a condition on Unit2 in the wrong
        // case would show.
        const std::string id = "SC" + std::to_string(++n);
        SCOPED_TRACE(id);
        runSql("update Info_Games set GameClass = " + std::to_string(c.gameClass) + ", EntrySourceType = "
               + std::to_string(c.sourceType) + " where OrgID = 'DEMO01' and GameID = 511;"
               "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
               "('DEMO01', '" + id + "', '用户', " + std::to_string(c.staffType) + ", '" + c.unit
               + "', '示范县''东', '" + c.school + "');");
        as(QString::fromStdString(id));
        build("ES1", c.dataMode);
        const std::string sql = countSql();
        ASSERT_FALSE(sql.empty());
        // The text from the event filter up to the grouping is cut out and compared whole, so an
        // extra condition fails the test just as a missing one does.
        const std::string where = sql.substr(sql.find("( c.OnlyResultFlag=0 or c.EventTypeNo=8 ) "));
        EXPECT_EQ(where.substr(0, where.find(" group by")),
                  "( c.OnlyResultFlag=0 or c.EventTypeNo=8 ) " + c.clause);
        const QString scope = QString::fromUtf8(c.scope);
        const QString mark = c.dataMode == 8 ? "_VRS成绩" : c.dataMode == 9 ? "_IRS成绩" : "";
        // The apostrophe is dropped for the report title but kept in the heading: 示范县'东 becomes
        // 示范县东 in ReportTitle and stands unchanged before 皮划艇 in the document. Without a scope the
        // separator after it goes too.
        const QString safe = QString(scope).remove('\'');
        EXPECT_EQ(window->myRVE->ReportTitle,
                  "示范市第四届全民运动会_皮划艇_" + (safe.isEmpty() ? QString() : safe + "_") + "各项目报名统计表"
                      + mark);
        const QString headingMark = c.dataMode == 8 ? "【VRS成绩】" : c.dataMode == 9 ? "【IRS成绩】" : "";
        EXPECT_TRUE(paragraphs().contains((scope.isEmpty() ? QString() : scope + " ") + "皮划艇" + headingMark))
            << paragraphs().join('|').toStdString();
    }
}

TEST_F(EventStats, DataSetTablesMarksAndAGameNamedAfterItsSport)
{
    // Tables and marks do not go strictly together: modes 1 and 5 read the same _Test tables, but
    // 1 is marked as test data and 5 is not. The title takes the mark after an underscore, the
    // heading in brackets.
    struct Case {
        int dataMode;
        const char* tables;
        const char* titleMark;
        const char* headingMark;
    } cases[] = {
        {0, "Entry_Game_Event_Athletes a left outer join Entry_Game_AthleteInfo b ", "", ""},
        {1, "Entry_Game_Event_Athletes_Test a left outer join Entry_Game_AthleteInfo_Test b ", "_测试", "【测试】"},
        {5, "Entry_Game_Event_Athletes_Test a left outer join Entry_Game_AthleteInfo_Test b ", "", ""},
        {8, "VRS_Entry_Game_Event_Athletes a left outer join VRS_Entry_Game_AthleteInfo b ", "_VRS成绩", "【VRS成绩】"},
        {9, "Entry_Game_Event_Athletes_IRS a left outer join Entry_Game_AthleteInfo_IRS b ", "_IRS成绩", "【IRS成绩】"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataMode);
        build("ES2", c.dataMode);
        EXPECT_NE(countSql().find(std::string(" from (((") + c.tables), std::string::npos) << countSql();
        EXPECT_EQ(window->myRVE->ReportTitle,
                  QString("示范市第四届全民运动会_篮球_各项目报名统计表") + QString::fromUtf8(c.titleMark));
        EXPECT_TRUE(paragraphs().contains(QString("篮球") + QString::fromUtf8(c.headingMark)));
    }
    // The sport already in the game's name is said once.
    runSql("update Info_Games set GameName = ' 示范市篮球联赛 ' where OrgID = 'DEMO01' and GameID = 511;");
    build("ES2");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市篮球联赛_各项目报名统计表");
    const QStringList p = paragraphs();
    const qsizetype head = p.indexOf("示范市篮球联赛各项目报名统计表");
    ASSERT_GE(head, 0) << p.join('|').toStdString();
    // The line under the heading would hold the sport's name. It is empty here because 篮球 is
    // already part of the game's name, and the title loses that part too. The blanks around the
    // stored name do not reach either text.
    EXPECT_EQ(p.value(head + 1), "");
}

TEST_F(EventStats, UnitAndSchoolUsersCountTheirOwnEntries)
{
    runSql("update Info_Games set GameClass = 1 where OrgID = 'DEMO01' and GameID = 511;"
           "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, OrgSchoolID) values "
           "('DEMO01', 'S5119', '无校用户', 30, '', 'SCH99');");
    // The seed's first middle school account: its team only, in the normal tables.
    as("S5111");
    build("ES2");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第四届全民运动会_篮球_示范市第一中学_各项目报名统计表");
    EXPECT_EQ(table(), (EventStatsTable{{"项目名称", "报名队数", "报名人数"},
                                        {"男子篮球", "1", "3"},
                                        {"总计(队次、人次)", "1", "3"}}));
    // On site: every team of the on-site tables.
    build("ES2", 8);
    // The same account counts 1 team with 3 athletes in the normal tables and 3 teams with 7
    // athletes in this data set. The unit leaves the title along with the limit, so the title
    // still agrees with what was counted.
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第四届全民运动会_篮球_各项目报名统计表_VRS成绩");
    EXPECT_NE(countSql().find(" from (((VRS_Entry_Game_Event_Athletes a left outer join VRS_Entry_Game_AthleteInfo b "),
              std::string::npos);
    EXPECT_EQ(table(), (EventStatsTable{{"项目名称", "报名队数", "报名人数"},
                                        {"男子篮球", "3", "7"},
                                        {"总计(队次、人次)", "3", "7"}}));
    // A school account of the seed: its school's athletes or its school's unit.
    as("S5112");
    build("ES1");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第四届全民运动会_皮划艇_示范市体育运动学校_各项目报名统计表");
    QStringList names;
    // The first column shows which events remain under the limit: 双人艇1000米 has no entry for this
    // school, and its row is left out rather than filled with blanks.
    for (const QStringList& row : table())
        names << row.value(0);
    EXPECT_EQ(names, (QStringList{"项目名称", "单人艇500米", "单人艇500米+团体", "接力赛", "总计(艇次、人次)"}));
    // A school account whose school has no name: the delegations without a unit.
    as("S5119");
    build("ES1");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第四届全民运动会_皮划艇_各项目报名统计表");
    const EventStatsTable t = table();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].mid(0, 5), (QStringList{"双人艇1000米", "2", "2", "1(1)", "1(1)"}));
    EXPECT_EQ(t[2].mid(0, 3), (QStringList{"总计(艇次、人次)", "2", "2"}));
}

TEST_F(EventStats, SqlTextsAndFieldLists)
{
    // A sport id with an apostrophe, and a declaring unit with one.
    runSql("insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) "
           "select OrgID, GameID, 'E''S', SportName, SportEnroll from Info_Game_Sports where OrgID = 'DEMO01' "
           "and GameID = 511 and SportID = 'ES3';"
           "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder) "
           "select OrgID, GameID, 'E''S', GroupID, GroupName, Gender, GroupShowOrder from Info_Game_Sport_Groups "
           "where OrgID = 'DEMO01' and GameID = 511 and SportID = 'ES3';"
           "insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, "
           "OnlyResultFlag) values ('DEMO01', 511, 'E''S', 'T1', 'G1', '100米', '1', 0);"
           "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID, "
           "Unit2) values ('DEMO01', 511, 'E''S', 'A5131', '韩一径', 'M', 'D5111', 'G1', '示范县''东');"
           "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "DelegationID, IsTeamMember) values ('DEMO01', 511, 'E''S', 'T1', '1', 'A5131', 'G1', 'D5111', '');"
           "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
           "('DEMO01', 'S''20', '县局', 20, '示范市第一中学', '示范县''东', '');");
    // Staff id, sport id and declared unit all carry an apostrophe. The ids are handed over plain,
    // as S'20 and E'S, and must appear doubled in the statements that name them.
    as("S'20");
    build("E'S");
    const std::vector<devserver::RecordedRequest> sent = server().requests("APP_Open_Sql");
    ASSERT_EQ(sent.size(), 5u);
    const std::string where = " where a.OrgID='DEMO01' and a.GameID=511 and a.SportID='E''S' ";
    // A pair holds the column titles sent with a request and its SQL text. The titles are in lower
    // case and need not cover every selected column: GroupID is missing from the fourth list and
    // OnlyResultFlag from the fifth. The texts are compared character by character, so even a
    // double blank counts.
    const std::string expected[][2] = {
        {"name;orgschoolid;stafftype;orguserpower;stafftype;unit;schoolname;unitdeclare",
         " select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,SchoolName,UnitDeclare from Info_Staff a "
         " left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID  where a.OrgID='DEMO01'  and "
         "a.StaffID='S''20' "},
        {"gamename;entrysourcetype;sportname;sportenroll;gameclass;gameunit",
         "select c.GameName,c.EntrySourceType,SportName,SportEnroll,GameClass,GameUnit  from Info_Game_Sports a  "
         "left outer join Info_Games c on a.OrgID=c.OrgID and a.GameID=c.GameID  where a.OrgID='DEMO01'  and "
         "a.GameID=511 and a.SportID='E''S' "},
        {"counts", "select count(distinct a.Gender) as Counts from Info_Game_Sport_Groups a" + where},
        {"groupname;counts;gender",
         "select GroupName,count(*) as Counts,min(GroupID) as GroupID,min(Gender) as Gender from "
         "Info_Game_Sport_Groups a" + where + " group by GroupName order by min(GroupID)"},
        {"eventname;isteammember;gender;groupname;athlete_counts;entry_counts;delegation_counts",
         "select c.OnlyResultFlag,c.EventName,a.IsTeamMember,b.Gender,d.GroupName,count(*) as Athlete_Counts,"
         "count(distinct a.EntryID) as Entry_Counts,count(distinct a.DelegationID) as Delegation_Counts  from "
         "(((Entry_Game_Event_Athletes a left outer join Entry_Game_AthleteInfo b on a.OrgID=b.OrgID and "
         "a.GameID=b.GameID and a.AthleteID=b.AthleteID and a.SportID=b.SportID ) left outer join "
         "Info_Game_Sport_Groups d on a.OrgID=d.OrgID and a.GameID=d.GameID and a.SportID=d.SportID and "
         "a.GroupID=d.GroupID ) left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID "
         "and a.DelegationID=e.DelegationID ) left outer join Info_Game_Sport_Events c on a.OrgID=c.OrgID and "
         "a.GameID=c.GameID and a.SportID=c.SportID and a.EventID=c.EventID " + where
             + " and ( c.OnlyResultFlag=0 or c.EventTypeNo=8 )  and e.DelegationEnroll='示范市第一中学'  and "
               "b.Unit2='示范县''东'  group by c.OnlyResultFlag,c.EventName,a.IsTeamMember,b.Gender,d.GroupName "
               "order by c.OnlyResultFlag,c.EventName,a.IsTeamMember,b.Gender,d.GroupName"},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].value("titles"), expected[i][0]);
        EXPECT_EQ(sent[i].sqlText, expected[i][1]);
    }
    for (const auto& r : sent)
        EXPECT_EQ(r.sqlText.find("FunctionPass"), std::string::npos);
    // The copied sport has two men's groups and so gets no gender columns. 乙组 has no entry, which
    // gives a space in the event row and 0 in the totals.
    EXPECT_EQ(table(), (EventStatsTable{{"项目名称", "报名项数", "报名人数", "甲组\r报名项数\r(人数)",
                                         "乙组\r报名项数\r(人数)"},
                                        {"100米", "1", "1", "1(1)", " "},
                                        {"总计(项次、人次)", "1", "1", "1(1)", "0"}}));
}

TEST_F(EventStats, NoUserOrGameWritesNothing)
{
    // The number of queries tells how far a build got: without a staff id nothing is asked, the
    // staff row is looked up first, and the sport with its game second. A blank game class ends
    // the build at the same point as a missing sport row.
    struct Case {
        const char* name;
        const char* staffId;
        const char* sport;
        const char* setup;
        size_t queries;
    } cases[] = {
        {"no staff id", "", "ES1", "", 0},
        {"staff id without a row", "S9999", "ES1", "", 1},
        {"sport without a row", "S0001", "ES9", "", 2},
        {"game class blank", "S0001", "ES1",
         "update Info_Games set GameClass = null where OrgID = 'DEMO01' and GameID = 511;", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runSql(c.setup);
        // A known title and a fresh document are in place before the build, and both must be found
        // unchanged. The conditions that stop a build therefore have to be tested before the title
        // is set and the first line is written.
        window->myRVE->SetReportTitle("前一份");
        window->myRVE->NewReport();
        as(c.staffId);
        build(c.sport);
        EXPECT_EQ(sqlSent().size(), c.queries);
        EXPECT_TRUE(window->myRVE->rve->IsEmptyDocument()) << document()->toPlainText().toStdString();
        EXPECT_EQ(window->myRVE->ReportTitle, "前一份");
    }
}

TEST_F(EventStats, CountWithoutRowsOrReplyExplainsAndFinishes)
{
    // The published tables hold nothing of this game.
    build("ES1", 9);
    QStringList p = paragraphs();
    qsizetype head = p.indexOf("示范市第四届全民运动会各项目报名统计表");
    ASSERT_GE(head, 0);
    // The heading does not depend on the count having rows, so it is there with the sport and the
    // data set mark. The note then takes the place of the table, followed by the two empty
    // paragraphs that also close a full report.
    EXPECT_EQ(p.mid(head + 1), (QStringList{"皮划艇【IRS成绩】", "无查询数据! ", "", ""}));
    EXPECT_TRUE(documentTables(document()).empty());
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    // Nothing is left behind for a later placing (the order book's next section).
    window->myRVE->PlaceTable(0);
    EXPECT_TRUE(documentTables(document()).empty());

    // From here on the test server answers a statement that matches Athlete_Counts with this
    // error. The queries before the count still work, so the failure comes after the heading data
    // is known.
    server().answerSql(devserver::Role::Org, "Athlete_Counts", devserver::Reply::error(-1, "数据库忙"));
    build("ES1", 0, false, false, false);
    p = paragraphs();
    head = p.indexOf("示范市第四届全民运动会各项目报名统计表");
    ASSERT_GE(head, 0);
    ASSERT_EQ(p.size(), head + 6) << p.join('|').toStdString();
    EXPECT_EQ(p[head + 2], "获取数据失败! ");
    EXPECT_EQ(p[head + 3], "原因：" + window->myRVE->LastServerError());
    EXPECT_TRUE(p[head + 3].contains("数据库忙")) << p[head + 3].toStdString();
    EXPECT_TRUE(documentTables(document()).empty());
    EXPECT_FALSE(window->myRVE->rve->IsReadOnly());  // not asked to finish
}

TEST_F(EventStats, StrictNumbersStopWhereTheWritingWas)
{
    // The pattern is a regular expression, hence the escaped brackets. A failed gender count
    // leaves no number to read, so the build stops with a note naming Counts, after the heading
    // and before any table.
    server().answerSql(devserver::Role::Org, "count\\(distinct a.Gender\\)", devserver::Reply::error(-1, "断开"));
    build("ES1");
    QStringList p = paragraphs();
    EXPECT_TRUE(p.contains("示范市第四届全民运动会各项目报名统计表"));
    EXPECT_TRUE(p.contains("报表未完整生成：Counts")) << p.join('|').toStdString();
    EXPECT_TRUE(documentTables(document()).empty());

    // The scripted failure has to be removed first, or the next build would stop at the gender
    // count again and not reach the reply below.
    server().clearScript();
    // The first record is complete; in the second, Entry_Counts is 两, which does not read as a
    // number. That record starts a new event, and its numbers are read before the row of the event
    // before it is written, so even 男子篮球 is missing from the table.
    server().answerSql(devserver::Role::Org, "Athlete_Counts",
                       devserver::Reply::rows(reportRows(
                           R"([{"EventName":"男子篮球","IsTeamMember":"","Gender":"M","GroupName":"男子组",)"
                           R"("Athlete_Counts":"5","Entry_Counts":"2"},)"
                           R"({"EventName":"女子篮球","IsTeamMember":"","Gender":"F","GroupName":"男子组",)"
                           R"("Athlete_Counts":"5","Entry_Counts":"两"}])")));
    build("ES2");
    p = paragraphs();
    EXPECT_TRUE(p.contains("报表未完整生成：Entry_Counts")) << p.join('|').toStdString();
    // The table written so far stays: the first event's row is not yet written.
    EXPECT_EQ(table(), (EventStatsTable{{"项目名称", "报名队数", "报名人数"}}));
}

TEST_F(EventStats, AppendedToAnOpenDocumentOnANewPage)
{
    TRVE_Frame& f = *window->myRVE;
    f.SetReportTitle("报名秩序单");
    f.NewReport();
    f.AddPaperLine("秩序单前文", 8, 1);
    build("ES2", 0, false, true, false);
    EXPECT_EQ(f.ReportTitle, "报名秩序单");
    const std::vector<QTextBlock> blocks = documentBlocks(document());
    ASSERT_GE(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].text(), "秩序单前文");
    qsizetype head = -1;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].text() == "示范市第四届全民运动会各项目报名统计表")
            head = static_cast<qsizetype>(i);
    ASSERT_GT(head, 0);
    bool broken = false;
    // The page break may sit on a block before the heading instead of on the heading itself, so
    // the blocks from 1 up to the heading are looked at. Block 0 is the text that was there before
    // and does not count.
    for (qsizetype i = 1; i <= head; ++i)
        broken = broken || (blocks[i].blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(broken);
    EXPECT_EQ(table().size(), 3u);
    EXPECT_FALSE(f.rve->IsReadOnly());

    // The second append adds another table, so table() would now return nothing and the tables are
    // counted directly. This build is asked to finish, and it locks the whole joined document.
    build("ES3", 0, false, true, true);
    EXPECT_EQ(f.ReportTitle, "报名秩序单");
    EXPECT_EQ(documentTables(document()).size(), 2u);
    EXPECT_TRUE(f.rve->IsReadOnly());
}

TEST_F(EventStats, EngineRefusesMoreThan256Columns)
{
    // n mixed groups (two columns each) and one men's group: 5 + 2n + 1 columns.
    const auto sport = [&](const std::string& id, int n) {
        std::string sql = "insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values "
                          "('DEMO01', 511, '" + id + "', '多组项目', '多组项目');"
                          "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender) "
                          "values ('DEMO01', 511, '" + id + "', 'G000', '男组', 'M')";
        for (int i = 1; i <= n; ++i)
            sql += ", ('DEMO01', 511, '" + id + "', 'G" + std::to_string(1000 + i) + "', '组" + std::to_string(i)
                   + "', 'X')";
        runSql(sql + ";");
    };
    // 125 mixed groups give 5 + 2 * 125 + 1 = 256 columns, the largest number allowed. The build
    // goes on to the count and finds no entries for this sport.
    sport("ESW", 125);
    build("ESW");
    EXPECT_TRUE(paragraphs().contains("无查询数据! "));
    EXPECT_FALSE(countSql().empty());
    EXPECT_FALSE(document()->toPlainText().contains("报表列数超过256列！"));

    // One group more gives 5 + 2 * 126 + 1 = 258. A total of 257 cannot come from this pattern, as
    // a mixed group adds two columns at a time. The width follows from the group records alone, so
    // it can be refused without the counts.
    sport("ESV", 126);
    build("ESV");
    EXPECT_TRUE(document()->toPlainText().contains("报表列数超过256列！"));
    EXPECT_TRUE(countSql().empty());  // stopped before the count
}
