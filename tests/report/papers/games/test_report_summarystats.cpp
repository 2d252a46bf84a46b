// The game-wide entry summaries of athletes, team staff and judges, built by
// their type codes on a report window against the demo seed: the queries,
// the columns and their merging, the rows and their requests, the cells, the
// titles and the forms, and the builds that stop or lose a row.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "DemoReplies.h"

#include <QTextDocument>
#include <QTextTable>

#include <set>

// Checks summary reports built through one call, build, against a server that works from the demo
// database. A build first reads its columns and rows from a few queries, then asks for one summary
// reply per table row, and the helpers expose each stage: sqlSent the queries, totals and sportIds
// the row requests, rows and lines the finished document. Tests steer a stage by changing the data
// with runSql or by putting scripted answers in place of the demo ones. A scripted answer that is
// not given for one use stays in force for later builds of the same test until it is replaced or
// cleared.
class SummaryStats : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        devserver::registerEntryMethods(server());
        devserver::registerListsMethods(server());
        window->SetUserIdentity("DEMO01", "U01", "S0001", "F01");
    }
    // Type codes 5 to 8 take the report kind from the data mode.
    void build(int code, int kind, int game = 521, const QString& org = "DEMO01")
    {
        server().clearRequests();
        // Codes 5 and 7 give the short form, 6 and 8 the full one; 7 and 8 count just the closed
        // entries. RequestKeysOfEveryKind pins this down as simpleflag and endflag.
        window->BuildGameReport(code, org, game, QString(), kind, false);
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    QTextTable* table() const
    {
        const auto all = tables();
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void. With no table
        // the failure is recorded and null comes back, so callers have to test the pointer; rows()
        // then gives an empty list.
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all[0];
    }
    static QStringList row(QTextTable* t, int r)
    {
        QStringList out;
        for (int c = 0; c < t->columns(); ++c)
            out << cellText(t, r, c);
        return out;
    }
    // Every row of the table, the header row first.
    QStringList rows() const
    {
        QStringList out;
        // Cells are joined by ";" and a line break inside a cell reads "\r", so 2\r1\r1 is one
        // cell of three lines. A cell holding a blank stays visible between two semicolons.
        if (QTextTable* t = table())
            for (int r = 0; r < t->rows(); ++r)
                out << row(t, r).join(";");
        return out;
    }
    // The lines outside the table that hold text.
    QStringList lines() const
    {
        QStringList out;
        for (const QString& p : documentParagraphs(document()))
            if (!p.trimmed().isEmpty())
                out << p;
        return out;
    }
    std::vector<devserver::RecordedRequest> totals() { return server().requests("Interface_Entry_Function"); }
    std::vector<std::string> sportIds()
    {
        // The field sportid names the table row asked for, not just a sport: besides sport ids it
        // carries an empty text, words such as 团部, a judge game's id or XXXX.
        std::vector<std::string> out;
        for (const auto& r : totals())
            out.push_back(r.value("sportid"));
        return out;
    }
    // A stand-in whose summary answers fail for the given sport ids.
    void failRowsFor(std::set<std::string> failing)
    {
        // The path and the ids are copied into the handler, which runs during later builds, after
        // this function has returned. Other ids get the demo server's own answer, so an empty set
        // puts the normal behaviour back.
        const std::string db = databasePath;
        server().handle(devserver::Role::Org, "Interface_Entry_Function",
                        [db, failing](const devserver::RecordedRequest& req) {
                            if (failing.count(req.value("sportid")))
                                return devserver::Reply::error(-1, "统计失败");
                            return devserver::summaryEntryTotals(db, req);
                        });
    }
    // One summary reply row for every request, whatever it asks.
    void answerEveryRow(const devserver::TextRow& reply)
    {
        server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::textRowsOf({reply}));
    }
};

TEST_F(SummaryStats, DelegationSummaryFromTheDemoGame)
{
    // In the row 田径 the delegations' 2, 3, 1 and 0 athletes add up to 6, three of the four
    // delegations take part, and the (1) in the second delegation's cell comes back as 增加名额 1. In
    // 运动员总计 the teams number 4, not 2 + 3, because 示范市第一中学 has athletes in both sports and counts
    // once.
    build(6, 0);
    EXPECT_EQ(sqlSent(),
              (std::vector<std::string>{
                  "select distinct e.ShowOrder,a.DelegationID,e.DelegationName,isnull(f.Type,9) as DelegationType  "
                  "from ( Entry_Game_Event_Athletes a  left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and "
                  "a.GameID=e.GameID and a.DelegationID=e.DelegationID )  left outer join Info_Unit f on "
                  "e.OrgID=f.OrgID and e.DelegationEnroll=f.fUnitName  where a.OrgID='DEMO01' and a.GameID=521  "
                  "order by DelegationType,e.ShowOrder,a.DelegationID",
                  "select distinct a.SportID,e.SportName from Entry_Game_Event_Athletes a  left outer join "
                  "Info_Game_Sports e on a.OrgID=e.OrgID and a.GameID=e.GameID and a.SportID=e.SportID  where "
                  "a.OrgID='DEMO01' and a.GameID=521  order by e.SportName,a.SportID",
                  "select GameName from Info_Games where OrgID='DEMO01' and GameID=521"}));
    // The field lists, as the client sends them (lower case).
    const auto opened = server().requests("APP_Open_Sql");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].value("titles"), "showorder;delegationid;delegationname;delegationtype");
    EXPECT_EQ(opened[1].value("titles"), "sportid;sportname");
    EXPECT_EQ(opened[2].value("titles"), "gamename");

    EXPECT_EQ(window->myRVE->ReportTitle, "示范市中学生综合运动会参赛报名统计汇总表");
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    // Type 0 by show order, the club (4), the team without a unit (9) last;
    // swimming sorts before athletics by its name's code.
    EXPECT_EQ(rows(), (QStringList{
                          "项目;东城区代表队;示范市第一中学;星河俱乐部;自由组合队;参赛队数;运动员总数;增加名额;领队;"
                          "教练;其他",
                          "游泳;0\r0\r0;1\r0\r1;0\r0\r0;1\r1\r0;2;2\r1\r1;0;0;1;0",
                          "田径;2\r1\r1;3\r2\r1(1);1\r0\r1;0\r0\r0;3;6\r3\r3(1);1;2;2(1);1(1)",
                          "运动员总计;2\r1\r1;4\r2\r2(1);1\r0\r1;1\r1\r0;4;8\r4\r4(1);1; ; ; ",
                          "团部人数;1;1;0;0; ; ; ; ; ;2",
                          "领队人数;1;1;0;0; ; ; ;2; ; ",
                          "教练人数;0;2(1);0;1; ; ; ; ;3(1); ",
                          "其他人数;1(1);0;0;0; ; ; ; ; ;1(1)",
                      }));
    QTextTable* t = table();
    ASSERT_TRUE(t);
    EXPECT_EQ(cellTextStyle(t, 0, 0), 12);  // four data columns
    EXPECT_EQ(cellTextStyle(t, 1, 3), 12);

    const auto blocks = documentBlocks(document());
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().text(), "示范市中学生综合运动会参赛报名统计汇总表");
    EXPECT_EQ(blockTextStyle(blocks.front()), 8);
    EXPECT_EQ(blockParaStyle(blocks.front()), 1);
    EXPECT_EQ(lines(), (QStringList{"示范市中学生综合运动会参赛报名统计汇总表",
                                    "说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、女子人数，"
                                    "括号内数字为增加名额人数"}));
}

TEST_F(SummaryStats, RequestKeysOfEveryKind)
{
    const std::vector<std::string> withMerge{"orgid",   "userid",   "mstaffid", "functionpass", "gameid",
                                             "sportid", "groupid",  "eventid",  "testmode",     "endflag",
                                             "simpleflag", "emergeflag", "functitle"};
    std::vector<std::string> noMerge = withMerge;
    noMerge.erase(noMerge.begin() + 11);
    struct Case {
        int code, kind;
        const char* functitle;
        const char* testmode;
        const char* endflag;
        const char* simpleflag;
        // In the delegation kinds the sports come first, in the order of the sport query, then the
        // empty id for the athletes' total and the four staff rows. The staff kind 10 has no such
        // total, and the judge kind asks for its judge game and then for XXXX, the total.
        std::vector<std::string> sportIds;
    } cases[] = {
        {5, 0, "entrytotal_delegation", "0", "0", "1", {"S2", "S1", "", "团部", "领队", "教练", "其他人员"}},
        {6, 0, "entrytotal_delegation", "0", "0", "0", {"S2", "S1", "", "团部", "领队", "教练", "其他人员"}},
        {7, 8, "entrytotal_delegation", "8", "1", "1", {"S1", "", "团部", "领队", "教练", "其他人员"}},
        {8, 9, "entrytotal_delegation", "9", "1", "0", {"S1", "", "团部", "领队", "教练", "其他人员"}},
        {5, 10, "entrytotal_Staff", "0", "0", "1", {"S2", "S1", "团部", "领队", "教练", "其他人员"}},
        {6, 27, "entrytotal_judge", "0", "0", "0", {"521", "XXXX"}},
        {5, 27, "entrytotal_judge", "0", "0", "2", {"521", "XXXX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.kind));
        build(c.code, c.kind);
        const auto sent = totals();
        EXPECT_EQ(sportIds(), c.sportIds);
        for (const auto& r : sent) {
            // The judges' total goes out without the key emergeflag altogether, so the list of
            // keys is compared and not just the values.
            const bool judgeTotal = r.value("sportid") == "XXXX";
            EXPECT_EQ(r.keys(), judgeTotal ? noMerge : withMerge) << r.value("sportid");
            const std::vector<std::pair<std::string, std::string>> values{
                {"orgid", "DEMO01"},      {"userid", "U01"},        {"mstaffid", "S0001"},
                {"functionpass", "F01"},  {"gameid", "521"},        {"groupid", ""},
                {"eventid", ""},          {"testmode", c.testmode}, {"endflag", c.endflag},
                {"simpleflag", c.simpleflag}, {"functitle", c.functitle}};
            for (const auto& [key, value] : values)
                EXPECT_EQ(r.value(key), value) << key;
            if (!judgeTotal) {
                EXPECT_EQ(r.value("emergeflag"), "0");
            }
        }
    }
    // The judge classes' request to the central platform.
    build(10, 27);
    const auto central = server().requests("Interface_Common_Function_Portal");
    ASSERT_EQ(central.size(), 1u);
    EXPECT_EQ(central[0].keys(),
              (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle"}));
    EXPECT_EQ(central[0].value("orgid"), "DEMO01");
    EXPECT_EQ(central[0].value("userid"), "U01");
    EXPECT_EQ(central[0].value("mstaffid"), "S0001");
    EXPECT_EQ(central[0].value("functionpass"), "F01");
    EXPECT_EQ(central[0].value("functitle"), "judgeclasses");
}

TEST_F(SummaryStats, ReportKindChoosesReportTablesAndTitle)
{
    struct Case {
        int kind;
        const char* table;  // read by the delegation and sport queries; nullptr: the judge summary
        const char* title;
        const char* heading;
        const char* functitle;
        // The staff kinds carry the data set on top of 10: 19 sends 9 and 17 sends 7, while the
        // delegation kinds 8 and 1 send their own number. The judge kind 27 sends 0.
        const char* testmode;
    } cases[] = {
        {27, nullptr, "示范市裁判员选派赛裁判员推荐及指派统计汇总表", "示范市裁判员选派赛裁判员推荐及指派统计汇总表",
         "entrytotal_judge", "0"},
        {10, " Entry_Game_Event_Athletes a ", "示范市中学生综合运动会工作人员参赛报名统计汇总表",
         "示范市中学生综合运动会工作人员参赛报名统计汇总表", "entrytotal_Staff", "0"},
        {19, " Entry_Game_Event_Athletes_IRS a ", "示范市中学生综合运动会工作人员参赛报名统计汇总表_IRS成绩",
         "示范市中学生综合运动会工作人员参赛报名统计汇总表", "entrytotal_Staff", "9"},
        {17, " Entry_Game_Event_Athletes_Test a ", "示范市中学生综合运动会工作人员参赛报名统计汇总表",
         "示范市中学生综合运动会工作人员参赛报名统计汇总表", "entrytotal_Staff", "7"},
        {8, " VRS_Entry_Game_Event_Athletes a ", "示范市中学生综合运动会参赛报名统计汇总表_VRS成绩",
         "示范市中学生综合运动会参赛报名统计汇总表", "entrytotal_delegation", "8"},
        {1, " Entry_Game_Event_Athletes_Test a ", "示范市中学生综合运动会参赛报名统计汇总表_测试",
         "示范市中学生综合运动会参赛报名统计汇总表", "entrytotal_delegation", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        build(6, c.kind);
        const auto sql = sqlSent();
        if (c.table) {
            ASSERT_EQ(sql.size(), 3u);
            // The table texts include the blanks around the name and the alias a, so
            // Entry_Game_Event_Athletes can't match a query on Entry_Game_Event_Athletes_IRS. The
            // delegation query puts its joins in brackets, the sport query does not.
            EXPECT_NE(sql[0].find(std::string("from (") + c.table), std::string::npos) << sql[0];
            EXPECT_NE(sql[1].find(std::string("from") + c.table), std::string::npos) << sql[1];
        } else {
            EXPECT_TRUE(server().requests("Interface_Common_Function_Portal").size() == 1u);
        }
        EXPECT_EQ(window->myRVE->ReportTitle, c.title);
        ASSERT_FALSE(lines().isEmpty());
        EXPECT_EQ(lines()[0], c.heading);
        ASSERT_FALSE(totals().empty());
        EXPECT_EQ(totals()[0].value("functitle"), c.functitle);
        EXPECT_EQ(totals()[0].value("testmode"), c.testmode);
        EXPECT_EQ(window->myRVE->PageOrientation, c.table ? 1 : 0);
    }
}

TEST_F(SummaryStats, StaffSummaryColumnsRowsAndCategoryCells)
{
    build(5, 10);
    // A sport's cell holds leaders, coaches and other staff, with the women among them in
    // brackets; "|" stands for the line break until it is replaced. In 田径 the cells 1|0|1(1) and
    // 1|2(1)|0 add up to 2|2(1)|1(1). The four rows below hold a single count for one category.
    EXPECT_EQ(rows(), (QStringList{
                          "项目;东城区代表队;示范市第一中学;星河俱乐部;自由组合队;单项总人数",
                          "游泳;0|0|0;0|0|0;0|0|0;0|1|0;0|1|0",
                          "田径;1|0|1(1);1|2(1)|0;0|0|0;0|0|0;2|2(1)|1(1)",
                          "团部人数;1;1;0;0;2",
                          "领队人数;1;1;0;0;2",
                          "教练人数;0;2(1);0;1;3(1)",
                          "其他人数;1(1);0;0;0;1(1)",
                      }.replaceInStrings("|", "\r")));
    // The short form: no blank line and no note.
    EXPECT_EQ(lines(), (QStringList{"示范市中学生综合运动会工作人员参赛报名统计汇总简表"}));
}

TEST_F(SummaryStats, OtherUnitsMergeAboveThirtyDelegationsWithATypeZeroUnit)
{
    // Game 522: 示范市第一中学 (type 0), 星河 (type 4) and 29 teams without
    // a unit (type 9).
    build(6, 0, 522);
    QStringList got = rows();
    // 31 delegations are more than 30 and one has a unit of type 0, so the other 30 share the
    // column 其他单位. Their cells add up, 1\r1\r0 and 30\r15\r15 giving 31\r16\r15, and the count of
    // teams splits into 1 and 30. The seven rows are the header, one sport, the total and four
    // staff rows.
    ASSERT_EQ(got.size(), 7);
    EXPECT_EQ(got[0], "项目;示范市第一中学;其他单位;注册单位队数;其他单位队数;运动员总数;增加名额;领队;教练;其他");
    EXPECT_EQ(got[1], "田径;1\r1\r0;30\r15\r15;1;30;31\r16\r15;0;0;0;0");
    EXPECT_EQ(got[2], "运动员总计;1\r1\r0;30\r15\r15;1;30;31\r16\r15;0; ; ; ");
    EXPECT_EQ(got[3], "团部人数;0;0; ; ; ; ; ; ;0");
    EXPECT_EQ(got[4], "领队人数;0;0; ; ; ; ;0; ; ");
    EXPECT_EQ(cellTextStyle(table(), 0, 0), 12);  // the merged column counts as one
    for (const auto& r : totals())
        EXPECT_EQ(r.value("emergeflag"), "1") << r.value("sportid");

    // 30 delegations: every one its own column.
    runSql("delete from Entry_Game_Event_Athletes where OrgID = 'DEMO01' and GameID = 522 and DelegationID = 'D52230';");
    build(6, 0, 522);
    got = rows();
    ASSERT_FALSE(got.isEmpty());
    QStringList headers = got[0].split(';');
    // One name column, 30 delegations and six figures make 37 columns, so the figures start at
    // index 31. At exactly 30 nothing is merged, although the unit of type 0 is still there.
    EXPECT_EQ(headers.size(), 1 + 30 + 6);
    EXPECT_EQ(headers.mid(1, 3), (QStringList{"示范市第一中学", "星河俱乐部", "健身队02"}));
    EXPECT_EQ(headers.mid(31), (QStringList{"参赛队数", "运动员总数", "增加名额", "领队", "教练", "其他"}));
    EXPECT_EQ(cellTextStyle(table(), 0, 0), 18);
    for (const auto& r : totals())
        EXPECT_EQ(r.value("emergeflag"), "0") << r.value("sportid");

    // 31 again, but no unit of type 0: nothing merged.
    runSql("insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "DelegationID) values ('DEMO01', 522, 'S1', 'E5221', 'N52230', 'A52230', 'G1', 'D52230');"
           "update Info_Game_Delegations set DelegationEnroll = '星河游泳俱乐部' where OrgID = 'DEMO01' and GameID = 522 "
           "and DelegationID = 'D5220';");
    build(6, 0, 522);
    got = rows();
    ASSERT_FALSE(got.isEmpty());
    headers = got[0].split(';');
    EXPECT_EQ(headers.size(), 1 + 31 + 6);
    EXPECT_FALSE(headers.contains("其他单位"));
    for (const auto& r : totals())
        EXPECT_EQ(r.value("emergeflag"), "0") << r.value("sportid");
}

TEST_F(SummaryStats, DelegationWithoutUnitCountsAsTypeNine)
{
    // First by show order, yet after the club of type 4: its unit name has no
    // row. With a unit row of type 1 it moves before the club.
    runSql("update Info_Game_Delegations set ShowOrder = 0 where OrgID = 'DEMO01' and GameID = 521 and "
           "DelegationID = 'D5214';");
    // The delegation query gives type 9 to a delegation whose unit has no row, and it sorts by
    // type before ShowOrder, so a ShowOrder of 0 can't lift it above the club of type 4. Sections
    // 1 to 4 are the delegation names after the column 项目.
    build(5, 0);
    ASSERT_FALSE(rows().isEmpty());
    EXPECT_EQ(rows()[0].section(';', 1, 4), "东城区代表队;示范市第一中学;星河俱乐部;自由组合队");
    runSql("insert into Info_Unit (OrgID, fUnitName, Type) values ('DEMO01', '未登记单位', 1);"
           "insert into Info_Unit (OrgID, fUnitName, Type) values ('DEMO05', '星河游泳俱乐部', 0);");
    // The DEMO05 row gives the club's unit name type 0. A join on the name alone would match both
    // units and list the club twice, once among the first; the join on OrgID as well keeps that
    // row out.
    build(5, 0);
    ASSERT_FALSE(rows().isEmpty());
    // The other organisation's namesake unit changes nothing.
    EXPECT_EQ(rows()[0].section(';', 1, 4), "东城区代表队;示范市第一中学;自由组合队;星河俱乐部");
}

TEST_F(SummaryStats, TableTextStyleByDataColumns)
{
    // Game 522 cut down to the first n delegations (no merging below 31).
    struct Case {
        // The pairs sit on either side of the limits: 4 delegations still get style 12, 5 to 9 get
        // style 13, and 10 get style 18. The six columns of figures do not count, as 4 delegations
        // already make a table of 11 columns.
        int delegations, style;
    } cases[] = {{4, 12}, {5, 13}, {9, 13}, {10, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delegations);
        // A case may need delegations that the case before removed, so the delete cuts off those
        // from n on and the insert puts back those below n; "or ignore" passes over the ones still
        // there.
        runSql("delete from Entry_Game_Event_Athletes where OrgID = 'DEMO01' and GameID = 522 and DelegationID in "
               "(select DelegationID from Info_Game_Delegations where OrgID = 'DEMO01' and GameID = 522 and ShowOrder >= " +
               std::to_string(c.delegations) + ");");
        // Put back the ones the case keeps.
        runSql("insert or ignore into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, "
               "GroupID, DelegationID) select 'DEMO01', 522, 'S1', 'E5221', 'N' || substr(DelegationID, 2), 'A' || "
               "substr(DelegationID, 2), 'G1', DelegationID from Info_Game_Delegations where OrgID = 'DEMO01' and "
               "GameID = 522 and ShowOrder < " + std::to_string(c.delegations) + ";");
        build(5, 0, 522);
        QTextTable* t = table();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->columns(), 1 + c.delegations + 6);
        EXPECT_EQ(cellTextStyle(t, 0, 0), c.style);
        EXPECT_EQ(cellTextStyle(t, 1, 1), c.style);
    }
    // The judge summary's five classes.
    build(5, 27);
    ASSERT_TRUE(table());
    EXPECT_EQ(cellTextStyle(table(), 0, 0), 13);
}

TEST_F(SummaryStats, JudgeSummaryRowsByFromGameId)
{
    // Judge game 521 is made for no game: itself alone, titled by its own name.
    build(6, 27);
    // The same statement goes out twice, once for the ids and once for the name; the field lists
    // checked below tell the two apart. Where there is a source game the name comes from
    // Info_Games, as in the build for game 1 further down.
    EXPECT_EQ(sqlSent(),
              (std::vector<std::string>{
                  "select OrgID,JudgeGameID,FromGameID,GameName from Info_Games_Judge where OrgID='DEMO01' and "
                  "JudgeGameID=521",
                  "select OrgID,JudgeGameID,FromGameID,GameName from Info_Games_Judge where OrgID='DEMO01' and "
                  "JudgeGameID=521"}));
    const auto opened = server().requests("APP_Open_Sql");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].value("titles"), "orgid;judgegameid;fromgameid");
    EXPECT_EQ(opened[1].value("titles"), "gamename");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市裁判员选派赛裁判员推荐及指派统计汇总表");
    EXPECT_EQ(window->myRVE->PageOrientation, 0);
    EXPECT_EQ(rows(), (QStringList{
                          "项目;国际级;国家级;一级;二级;三级;总人数",
                          "示范市裁判员选派赛; ;1|1|1;1|1|1; ; ;2|2|2",
                          "推荐指派总计; ;1|1|1;1|1|1; ; ;2|2|2",
                      }.replaceInStrings("|", "\r")));
    EXPECT_EQ(lines(), (QStringList{"示范市裁判员选派赛裁判员推荐及指派统计汇总表",
                                    "说明：每个方框中的并列的三个数字分别代表已确认指派人数、单位推荐人数、协会推荐人数"}));

    // Judge game 1 is made for game 1: every judge game of game 1, titled by
    // the game.
    build(6, 27, 1);
    const auto sql = sqlSent();
    ASSERT_EQ(sql.size(), 3u);
    EXPECT_EQ(sql[1], "select OrgID,JudgeGameID,FromGameID,GameName from Info_Games_Judge where OrgID='DEMO01' and "
                      "FromGameID=1");
    EXPECT_EQ(sql[2], "select GameName from Info_Games where OrgID='DEMO01' and GameID=1");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第一届运动会裁判员推荐及指派统计汇总表");
    EXPECT_EQ(sportIds(), (std::vector<std::string>{"1", "2", "XXXX"}));
    const QStringList got = rows();
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[1].section(';', 0, 0), "示范市第一届运动会田径比赛");
    EXPECT_EQ(got[2].section(';', 0, 0), "示范市第一届运动会游泳比赛");
    EXPECT_EQ(got[3].section(';', 0, 0), "推荐指派总计");
    // The game asked for stays in gameid, while the judge game of the row travels in sportid.
    for (const auto& r : totals())
        EXPECT_EQ(r.value("gameid"), "1");
}

TEST_F(SummaryStats, JudgeClassesUntrimmedAsKeysAndAFailedCall)
{
    // The first class comes with blanks around it. The header shows it without them, but the reply
    // is read by the text as received: the cell takes 1|2|3 from " 一级 " and not 9|9|9 from "一级".
    server().answerOnce(devserver::Role::Central, "Interface_Common_Function_Portal",
                        devserver::textRowsOf({{{"coachclass", " 一级 "}}, {{"coachclass", "二级"}}}), "judgeclasses");
    answerEveryRow({{"项目", "甲"}, {" 一级 ", "1|2|3"}, {"一级", "9|9|9"}, {"总人数", "4"}});
    build(5, 27);
    EXPECT_EQ(rows(), (QStringList{"项目;一级;二级;总人数", "甲;1\r2\r3; ;4", "推荐指派总计;1\r2\r3; ;4"}));

    // No answer of the platform: no class columns, the rows still asked.
    server().answerOnce(devserver::Role::Central, "Interface_Common_Function_Portal",
                        devserver::Reply::error(-1, "平台不可用"), "judgeclasses");
    // A failed class list costs the class columns, not the report: names and totals are left. The
    // reply set by answerEveryRow is still in force, so its class values are there but have no
    // column.
    build(5, 27);
    EXPECT_EQ(rows(), (QStringList{"项目;总人数", "甲;4", "推荐指派总计;4"}));
    EXPECT_EQ(sportIds(), (std::vector<std::string>{"521", "XXXX"}));
}

TEST_F(SummaryStats, PlainAndCountCells)
{
    // Shows which columns split their value at "|" into lines: the delegations, 运动员总数 and 领队 do,
    // while 项目 and 参赛队数 print A|B and 3|1 as they come. 自费总数 fills the column 增加名额, and 其他 takes
    // 其他人员 in the sport rows and the last row but 团部 in the row 团部人数.
    answerEveryRow({{"项目", "A|B"},
                    {"东城区代表队", "12|6|6"},
                    {"示范市第一中学", "3"},
                    {"参赛队数", "3|1"},
                    {"运动员总数", "15|8|7"},
                    {"自费总数", "2"},
                    {"领队", "1|0"},
                    {"教练", "2"},
                    {"其他人员", "4"},
                    {"团部", "5"}});
    // One reply serves each row, so differences between the rows come from the builder: sport rows
    // take their name from 项目, the other rows have fixed names and leave blank the figures that do
    // not apply to them.
    build(6, 0);
    // Keys the reply lacks (the club, the team without a unit) hold " ".
    EXPECT_EQ(rows(), (QStringList{
                          "项目;东城区代表队;示范市第一中学;星河俱乐部;自由组合队;参赛队数;运动员总数;增加名额;领队;"
                          "教练;其他",
                          "A|B;12\r6\r6;3; ; ;3|1;15\r8\r7;2;1\r0;2;4",
                          "A|B;12\r6\r6;3; ; ;3|1;15\r8\r7;2;1\r0;2;4",
                          "运动员总计;12\r6\r6;3; ; ;3|1;15\r8\r7;2; ; ; ",
                          "团部人数;12\r6\r6;3; ; ; ; ; ; ; ;5",
                          "领队人数;12\r6\r6;3; ; ; ; ; ;1\r0; ; ",
                          "教练人数;12\r6\r6;3; ; ; ; ; ; ;2; ",
                          "其他人数;12\r6\r6;3; ; ; ; ; ; ; ;4",
                      }));
}

TEST_F(SummaryStats, ClosedEntriesInTitleAndHeading)
{
    build(7, 8);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市中学生综合运动会参赛报名统计汇总简表【已截止报名项目】_VRS成绩");
    EXPECT_EQ(lines(), (QStringList{"示范市中学生综合运动会参赛报名统计汇总简表【已截止报名项目】"}));
    // The on-site data set holds athletics alone: three teams.
    const QStringList got = rows();
    ASSERT_GE(got.size(), 3);
    // One sport puts the total row at index 2, and three teams put 运动员总数 at section 5, after the
    // name, three delegations and 参赛队数. In the next build two sports and four teams move them to
    // index 3 and section 6.
    EXPECT_EQ(got[2].section(';', 0, 0), "运动员总计");
    EXPECT_EQ(got[2].section(';', 5, 5), "6\r3\r3(1)");

    // Swimming is still open: with closed entries only athletics counts.
    build(8, 0);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市中学生综合运动会参赛报名统计汇总表【已截止报名项目】");
    const QStringList normal = rows();
    ASSERT_GE(normal.size(), 4);
    EXPECT_EQ(normal[3].section(';', 0, 0), "运动员总计");
    // Swimming keeps its row, but the total is 6, the athletes of 田径 alone; with open entries
    // counted it is 8, as in DelegationSummaryFromTheDemoGame.
    EXPECT_EQ(normal[3].section(';', 6, 6), "6\r3\r3(1)");

    build(8, 27);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市裁判员选派赛裁判员推荐及指派统计汇总表【已截止报名项目】");
}

TEST_F(SummaryStats, FullFormCloseAndShortForm)
{
    build(6, 10);
    const auto blocks = documentBlocks(document());
    ASSERT_GE(blocks.size(), 3u);
    // After the table: the blank line, then the note's lines.
    std::vector<std::pair<QString, int>> after;
    bool past = false;
    for (QTextFrame::iterator it = document()->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (qobject_cast<QTextTable*>(it.currentFrame()))
            past = true;
        else if (past && it.currentBlock().isValid() && !it.currentBlock().text().isEmpty())
            after.emplace_back(it.currentBlock().text(), blockTextStyle(it.currentBlock()) * 10 +
                                                             blockParaStyle(it.currentBlock()));
    }
    // The number packs two styles, text style times 10 plus paragraph style: 311 is 31 and 1, 41
    // is 4 and 1. The line with a single blank is kept here, since just the blocks without any
    // text are skipped.
    EXPECT_EQ(after, (std::vector<std::pair<QString, int>>{
                         {" ", 311},
                         {"说明：单项行每个方框中的并列的三个数字分别代表领队人数、教练人数、其他工作人员数，"
                          "括号内数字为对应类别的女性人数",
                          41}}));
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市中学生综合运动会工作人员参赛报名统计汇总表");

    build(5, 10);
    EXPECT_EQ(lines(), (QStringList{"示范市中学生综合运动会工作人员参赛报名统计汇总简表"}));
}

TEST_F(SummaryStats, FailedRowRequestsAreNamedUnderTheTable)
{
    failRowsFor({"S2", "", "团部"});
    build(5, 0);
    const QStringList got = rows();
    // Seven rows are asked for and three fail, which leaves the header and four. The failed ones
    // are dropped, not left as blank rows, and the columns stay at 1 + 4 + 6 = 11.
    ASSERT_EQ(got.size(), 5);
    EXPECT_EQ(got[0].split(';').size(), 11);
    EXPECT_EQ(got[1].section(';', 0, 0), "田径");
    EXPECT_EQ(got[2].section(';', 0, 0), "领队人数");
    EXPECT_EQ(got[4].section(';', 0, 0), "其他人数");
    EXPECT_EQ(sportIds(), (std::vector<std::string>{"S2", "S1", "", "团部", "领队", "教练", "其他人员"}));
    // The line names the rows by their labels, not their ids: S2 as 游泳, the empty id as 总计, 团部 as
    // 团部人数.
    const auto blocks = documentBlocks(document());
    bool found = false;
    for (const QTextBlock& b : blocks)
        if (b.text() == "以下各行未能读取数据：游泳、总计、团部人数") {
            found = true;
            EXPECT_EQ(blockTextStyle(b), 11);
            EXPECT_EQ(blockParaStyle(b), 0);
        }
    EXPECT_TRUE(found) << lines().join("|").toStdString();

    // A judge game and the judges' total.
    failRowsFor({"2", "XXXX"});
    build(5, 27, 1);
    EXPECT_TRUE(lines().contains("以下各行未能读取数据：示范市第一届运动会游泳比赛、总计")) << lines().join("|").toStdString();
    ASSERT_EQ(rows().size(), 2);

    // Every row there: no such line.
    failRowsFor({});
    build(5, 0);
    for (const QString& l : lines())
        EXPECT_FALSE(l.startsWith("以下各行未能读取数据")) << l.toStdString();
}

TEST_F(SummaryStats, FailedQueriesBuildNothing)
{
    struct Case {
        int kind, game;
        const char* pattern;  // the query that fails
    } cases[] = {
        {0, 521, "Info_Unit f"},                  // the delegations
        {0, 521, "Info_Game_Sports e"},           // the sports
        {0, 521, "from Info_Games where"},        // the game's name
        {27, 521, "JudgeGameID=521"},             // the judge game
        {27, 1, "FromGameID=1"},                  // the related judge games
        {27, 1, "from Info_Games where"},         // the source game's name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        window->myRVE->NewReport();
        window->myRVE->AddPaperLine("之前的文档", 0, 0);
        window->myRVE->SetReportTitle("之前");
        // Drops the failing answer of the pass before, so that just the query of this pass fails.
        server().clearScript();
        server().answerSql(devserver::Role::Org, c.pattern, devserver::Reply::error(-1, "查询失败"));
        build(6, c.kind, c.game);
        EXPECT_TRUE(totals().empty());
        EXPECT_EQ(lines(), (QStringList{"之前的文档"}));
        EXPECT_EQ(window->myRVE->ReportTitle, "之前");
    }
    server().clearScript();
    // A judge game without a row, a game without a name: the same.
    build(6, 27, 529);
    // Game 529 stops the build by finding nothing rather than by an error. The document still
    // standing is the one written in the last pass above.
    EXPECT_EQ(lines(), (QStringList{"之前的文档"}));
    build(6, 0, 529);
    EXPECT_EQ(lines(), (QStringList{"之前的文档"}));
    EXPECT_TRUE(totals().empty());
}

TEST_F(SummaryStats, DelegationTypeThatIsNoNumberStopsBeforeTheDocument)
{
    window->myRVE->NewReport();
    window->myRVE->AddPaperLine("之前的文档", 0, 0);
    // A type that can't be read as a number comes in place of the query's own rows. The earlier
    // document has to survive, so the type must be converted before a new document is begun.
    server().answerSql(devserver::Role::Org, "Info_Unit f",
                       devserver::Reply::rows(jsonRows(
                           R"([{"ShowOrder":"1","DelegationID":"D1","DelegationName":"甲","DelegationType":"x"}])")));
    build(6, 0);
    EXPECT_EQ(lines(), (QStringList{"之前的文档"}));
    EXPECT_TRUE(totals().empty());
}

TEST_F(SummaryStats, QuotedOrganisationIdKeepsEveryStatement)
{
    build(6, 0, 521, "DE'MO");
    auto sql = sqlSent();
    // The three statements go out before the missing game name stops the build, so their quoting
    // can be checked without any data for this id.
    ASSERT_EQ(sql.size(), 3u);
    EXPECT_NE(sql[0].find("where a.OrgID='DE''MO' and a.GameID=521"), std::string::npos) << sql[0];
    EXPECT_NE(sql[1].find("where a.OrgID='DE''MO' and a.GameID=521"), std::string::npos) << sql[1];
    EXPECT_EQ(sql[2], "select GameName from Info_Games where OrgID='DE''MO' and GameID=521");
    for (const auto& r : server().requests("APP_Open_Sql"))
        EXPECT_EQ(r.refusedRet, 0);

    build(6, 27, 521, "DE'MO");
    sql = sqlSent();
    ASSERT_EQ(sql.size(), 1u);
    EXPECT_EQ(sql[0], "select OrgID,JudgeGameID,FromGameID,GameName from Info_Games_Judge where OrgID='DE''MO' and "
                      "JudgeGameID=521");

    // The org id as sent in the requests: unchanged.
    runSql("insert into Info_Games (OrgID, GameID, GameName) values ('DE''MO', 521, '引号运动会');");
    build(6, 0, 521, "DE'MO");
    ASSERT_FALSE(totals().empty());
    // The quote is doubled in SQL text alone; as a request field the id travels as it is. The game
    // row just added supplies the name, which is enough for the build to go on without delegations
    // or sports.
    EXPECT_EQ(totals()[0].value("orgid"), "DE'MO");
    EXPECT_EQ(window->myRVE->ReportTitle, "引号运动会参赛报名统计汇总表");
}

TEST_F(SummaryStats, TableOverTheEngineColumnLimitIsRefused)
{
    // Game 522 without its type-0 unit (nothing merged), grown to n teams:
    // the table has 1 + n + 6 columns.
    runSql("update Info_Game_Delegations set DelegationEnroll = '星河游泳俱乐部' where OrgID = 'DEMO01' and GameID = 522 "
           "and DelegationID = 'D5220';"
           "insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder) "
           "with recursive n(i) as (select 31 union all select i + 1 from n where i < 248) "
           "select 'DEMO01', 522, 'D522' || printf('%03d', i), '健身队' || printf('%03d', i), '', i from n;"
           "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "DelegationID) select 'DEMO01', 522, 'S1', 'E5221', 'N' || DelegationID, 'A' || DelegationID, 'G1', "
           "DelegationID from Info_Game_Delegations where OrgID = 'DEMO01' and GameID = 522 and ShowOrder > 30;");
    // The recursive insert adds the numbers 31 to 248, which is 218 teams on top of the 31 already
    // there: 1 + 249 + 6 = 256 columns, the widest table allowed. The six requests checked below
    // are one sport, the total and four staff rows.
    build(5, 0, 522);  // 249 teams: 256 columns
    QTextTable* t = table();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->columns(), 256);
    EXPECT_EQ(totals().size(), 6u);

    // The 250th team exists in the entries alone, with no row in Info_Game_Delegations. The
    // delegation query starts from the entries and joins the names to them, so the team still
    // takes a column and makes 257.
    runSql("insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "DelegationID) values ('DEMO01', 522, 'S1', 'E5221', 'N5229999', 'A5229999', 'G1', 'D5229999');");
    build(5, 0, 522);
    EXPECT_TRUE(tables().empty());
    EXPECT_EQ(lines(), (QStringList{"无法生成报表", "报表列数超过256列！"}));
    // The limit is checked before a single row is asked for, yet the document becomes the notice,
    // unlike after a failed query, which leaves the old one.
    EXPECT_TRUE(totals().empty());
}

TEST_F(SummaryStats, SemicolonInADelegationNameKeepsTheColumns)
{
    runSql("update Info_Game_Delegations set DelegationName = '星河;俱乐部' where OrgID = 'DEMO01' and GameID = 521 and "
           "DelegationID = 'D5213';");
    build(5, 0);
    QTextTable* t = table();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->columns(), 1 + 4 + 6);
    EXPECT_EQ(cellText(t, 0, 3), "星河；俱乐部");
    // Looked up by the name as shown, the reply would have no such key and the cell would hold a
    // blank.
    EXPECT_EQ(cellText(t, 1, 3), "0\r0\r0");  // read by the name as the server holds it
}
