// The head counts per delegation of a game, built on a report window against
// the demo seed: the sport form with its server counts and age-group cells
// (men and women apart, or the group's total), the all-sports form counted
// from the rows, the unit scope, the data sets and the builds that end early.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "DemoReplies.h"

#include <QTextDocument>
#include <QTextTable>

// Each test sets up data or scripted replies, picks a user with as(), runs build(), then reads
// back two things: the rich-text document in the report window and the requests the demo server
// recorded. An empty sport id selects the all-sports form. With a sport, the builder asks the
// server for counts once per delegation and once more for the totals row.
class UnitStats : public ReportWindowTest {
protected:
    void SetUp() override
    {
        // gtest calls just this override, so the base fixture's set-up has to be called by hand,
        // ahead of the lines that use the server and the window.
        ReportWindowTest::SetUp();
        devserver::registerEntryMethods(server());
        as("US5022");
    }
    // Tests call this again to switch users; the id must be set before build(), which reads the
    // staff row and its unit limits from it.
    void as(const QString& staffId) { window->SetUserIdentity("DEMO04", "U1", staffId, "F1"); }
    void build(const QString& sport, bool combined = false, int dataMode = 0, int game = 501, bool append = false,
               bool finish = true)
    {
        // Forgets the requests of earlier builds, so countRequests() and sqlWith() see one build
        // alone. Replies scripted before the call survive it, which answerAll() depends on.
        server().clearRequests();
        window->RunReportBuilder([&] {
            if (combined)
                window->BuildUnitEntryStatsByGroup("DEMO04", game, sport, dataMode, append, finish);
            else
                window->BuildUnitEntryStats("DEMO04", game, sport, dataMode, append, finish);
        });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. It returns null
    // when there is no table, so callers assert the pointer before reading cells, and they fetch
    // it again after every further build.
    QTextTable* onlyTable() const
    {
        const auto t = tables();
        EXPECT_EQ(t.size(), 1u);
        return t.empty() ? nullptr : t[0];
    }
    // Takes a table that is not null and a row that exists; rows() below is the variant that
    // tolerates null.
    static QStringList row(QTextTable* t, int r)
    {
        QStringList out;
        for (int c = 0; c < t->columns(); ++c)
            out << cellText(t, r, c);
        return out;
    }
    static std::vector<QStringList> rows(QTextTable* t)
    {
        std::vector<QStringList> out;
        // The test on t makes a missing table give an empty list, so the comparison fails with a
        // readable difference instead of a crash.
        for (int r = 0; t && r < t->rows(); ++r)
            out.push_back(row(t, r));
        return out;
    }
    // The document's own lines outside the table, empty ones left out.
    QStringList paragraphs() const
    {
        QStringList out;
        for (const QString& p : documentParagraphs(document()))
            if (!p.isEmpty())
                out << p;
        return out;
    }
    std::vector<devserver::RecordedRequest> countRequests() { return server().requests("Interface_Entry_Function"); }
    // Returns the first statement of the last build that contains the part, or an empty string. A
    // find() on that empty string gives npos, so a statement that was not sent fails the EXPECT_NE
    // checks.
    std::string sqlWith(const std::string& part)
    {
        for (const auto& s : sqlSent())
            if (s.find(part) != std::string::npos)
                return s;
        return {};
    }
    // The same counts answer every request of the next build: each key
    // the builder reads holds value; none when value is empty of keys.
    void answerAll(const std::string& value, int requests, bool keys = true)
    {
        // One row carries the keys for every delegation at once, so the same reply fits whichever
        // delegation a request is for.
        devserver::TextRow counts;
        if (keys) {
            for (const char* k : {"领队", "教练", "其他人员", "工作人员", "运动员总数"})
                counts.emplace_back(k, value);
            // Age-group keys are the delegation's name followed by the group's, such as 示范市一中甲组.
            // The empty name leaves the group alone, the key for the totals row.
            for (const char* d : {"示范市一中", "示范市第二中学", "示范县体校", ""})
                for (const char* g : {"甲组", "乙组", "丙组", "丁组"})
                    counts.emplace_back(std::string(d) + g, value);
        }
        // Each scripted reply serves one request, so the number must match what the build sends:
        // three delegations and the totals make 4. A surplus reply would be left over for a later
        // build.
        for (int i = 0; i < requests; ++i)
            server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::textRowsOf({counts}),
                                "entrytotal_delegation");
    }
    // Replaces the sport's groups rather than trimming them, so calls do not build on each other.
    // n runs from 0 to 6, the length of the name list; GroupShowOrder follows the list and fixes
    // the column order.
    void keepAgeGroups(int n)
    {
        runSql("delete from Info_Game_Sport_Groups where OrgID = 'DEMO04' and GameID = 501 and SportID = 'TJ501';");
        for (int g = 1; g <= n; ++g)
            runSql("insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, "
                   "GroupShowOrder) values ('DEMO04', 501, 'TJ501', 'G" + std::to_string(g) + "', '" +
                   std::vector<std::string>{"甲组", "乙组", "丙组", "丁组", "戊组", "己组"}[g - 1] + "', 'X', " +
                   std::to_string(g) + ");");
    }
};

// Closes the plain sport form and the all-sports form; the by-group form of a sport ends with the
// next one.
const QString kUnitStatsFootnote = "【运动员年龄组人数，方括号[]内为男子运动员人数，圆括号()内为女子运动员人数】";
const QString kUnitStatsGroupFootnote = "【运动员年龄组人数为男女合计，圆括号()内为女子运动员人数】";

TEST_F(UnitStats, SportFormCountsEveryDelegationWithTheServersCounts)
{
    build("TJ501");
    QTextTable* t = onlyTable();
    ASSERT_TRUE(t);
    // A staff cell reads total(women), and the staff total adds up its parts: 3(1), 3(2) and 8(3)
    // give 14(6). Age-group cells put men in [] and women in (). A count of zero is a single
    // blank, not an empty text. The totals row agrees with the rows above it: 5, 2 and 1 athletes
    // make 8.
    EXPECT_EQ(rows(t),
              (std::vector<QStringList>{
                  {"单位", "领队\r人数", "教练\r人数", "医生\r及其他", "工作人\r员总数", "运动员\r总数", "运动员\r男子",
                   "运动员\r女子", "甲组", "乙组", "丙组", "丁组"},
                  {"示范市一中", "3(1)", "3(2)", "8(3)", "14(6)", "5", "2", "3", "[1]\r(1)", "[1]", "(1)", "(1)"},
                  {"示范市第二中学", "1", "1", " ", "2", "2", "2", " ", "[1]", "[1]", " ", " "},
                  {"示范县体校", " ", " ", " ", " ", "1", " ", "1", " ", " ", " ", "(1)"},
                  {"总计", "4(1)", "4(2)", "8(3)", "16(6)", "8", "4", "4", "[2]\r(1)", "[2]", "(1)", "(2)"},
              }));
    EXPECT_EQ(cellTextStyle(t, 0, 0), 13);
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第五届运动会_田径_报名人数统计表");
    EXPECT_EQ(paragraphs(), QStringList({"示范市第五届运动会各代表队报名人数统计表", "田径", kUnitStatsFootnote}));
    const auto blocks = documentBlocks(document());
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blockTextStyle(blocks.front()), 8);
    EXPECT_EQ(blockParaStyle(blocks.front()), 1);
    // The loop checks nothing if the footnote is missing; the exact paragraph list above already
    // proves that it is there.
    for (const QTextBlock& b : blocks)
        if (b.text() == kUnitStatsFootnote) {
            EXPECT_EQ(blockTextStyle(b), 31);
            EXPECT_EQ(blockParaStyle(b), 1);
        }

    const auto sent = countRequests();
    ASSERT_EQ(sent.size(), 4u);
    // Comparing whole vectors fixes the order of the fields as well as their names, and fails on
    // an extra field.
    EXPECT_EQ(sent[0].keys(),
              (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid", "sportid", "groupid",
                                        "eventid", "delegationid", "testmode", "endflag", "simpleflag",
                                        "functitle"}));
    // Twelve of the thirteen fields, the same in every request; delegationid changes from one to
    // the next and is checked on its own.
    const std::vector<std::pair<std::string, std::string>> values{
        {"orgid", "DEMO04"}, {"userid", "U1"},     {"mstaffid", "US5022"},  {"functionpass", "F1"},
        {"gameid", "501"},   {"sportid", "TJ501"}, {"groupid", ""},         {"eventid", ""},
        {"testmode", "0"},   {"endflag", "0"},     {"simpleflag", "0"},     {"functitle", "entrytotal_delegation"}};
    // Three delegations in show order, then 9, the id whose reply fills the totals row.
    const std::vector<std::string> delegations{"D5011", "D5012", "D5013", "9"};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].keys(), sent[0].keys());
        EXPECT_EQ(sent[i].value("delegationid"), delegations[i]);
        for (const auto& [k, v] : values)
            EXPECT_EQ(sent[i].value(k), v) << k;
    }

    // The full list in order: user, game with sport, age groups, delegations. Nothing else may be
    // queried, as the counts come through the entry function. Spaces inside the statements count
    // too.
    EXPECT_EQ(sqlSent(),
              (std::vector<std::string>{
                  " select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,b.SchoolName,UnitDeclare from "
                  "Info_Staff a  left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID  where "
                  "a.OrgID='DEMO04'  and a.StaffID='US5022' ",
                  "select c.GameName,c.EntrySourceType,SportName,GameClass,GameUnit  from Info_Game_Sports a  left "
                  "outer join Info_Games c on a.OrgID=c.OrgID and a.GameID=c.GameID  where a.OrgID='DEMO04'  and "
                  "a.GameID=501 and a.SportID='TJ501' ",
                  "select a.GroupName,Count(*) as Counts,min(a.GroupShowOrder) as GroupShowOrder,min(a.Gender) as "
                  "Gender from Info_Game_Sport_Groups a where a.OrgID='DEMO04' and a.GameID=501 and a.SportID='TJ501' "
                  "group by a.GroupName order by min(a.GroupShowOrder),a.GroupName",
                  "select distinct e.ShowOrder,a.DelegationID,e.DelegationName from ( Entry_Game_Event_Athletes a  "
                  "left outer join Entry_Game_AthleteInfo b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
                  "a.AthleteID=b.AthleteID and a.SportID=b.SportID )  left outer join Info_Game_Delegations e on "
                  "a.OrgID=e.OrgID and a.GameID=e.GameID and a.DelegationID=e.DelegationID  where a.OrgID='DEMO04' "
                  "and a.GameID=501 and a.SportID='TJ501'  order by e.ShowOrder,a.DelegationID",
              }));

    // the combined form: the same requests, the group's total with its women
    build("TJ501", true);
    t = onlyTable();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->rows(), 5);
    // mid(8) skips the name, four staff and three athlete columns. 甲组 has one man and one woman:
    // the plain form shows [1] over (1), this form the sum 2 over (1). 乙组 has no women and so no
    // bracket.
    EXPECT_EQ(row(t, 1).mid(8), QStringList({"2\r(1)", "1", "1\r(1)", "1\r(1)"}));
    EXPECT_EQ(row(t, 4).mid(8), QStringList({"3\r(1)", "2", "1\r(1)", "2\r(2)"}));
    EXPECT_EQ(row(t, 1).mid(0, 8), QStringList({"示范市一中", "3(1)", "3(2)", "8(3)", "14(6)", "5", "2", "3"}));
    EXPECT_EQ(paragraphs().last(), kUnitStatsGroupFootnote);
    EXPECT_EQ(countRequests().size(), 4u);
    // its heading as the plain form's, its file name its own
    EXPECT_EQ(paragraphs().first(), "示范市第五届运动会各代表队报名人数统计表");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第五届运动会_田径_各组别报名人数统计表");
}

// One value in every key of every reply, read by each cell rule of both
// builders: staff, staff of the totals row, athletes, age group.
TEST_F(UnitStats, CellRulesOfBothFormsForOneReplyValue)
{
    // The reply text is total|men|women. Each case lists what the different kinds of cell make of
    // that one text.
    struct Case {
        std::string value;
        // False sends a row without any keys, which must look the same as keys with empty values.
        bool keys;
        // Staff cells take the first and third parts. Where the women's part is missing or empty,
        // as in "7" or "7|4|", a delegation's row shows 7 but the totals row shows 7(0).
        QString staff, totalsStaff;
        // Total, men and women in that order, each part put in its own column as received, blanks
        // included; a zero, blank or missing part becomes a single blank.
        QStringList athletes;
        // The plain form's cell and the by-group form's cell. Both need all three parts: "7|4" is
        // short of one, so both fall back to the bare total 7.
        QString menAndWomen, groupTotal;
    };
    // The sport form's cell for nothing to show; the all-sports form leaves such cells empty
    // instead.
    const QString s = " ";
    // The first part decides whether a cell shows anything: "0|3|3" and " |3|3" come out blank
    // although men and women are given. Blanks around numbers stay in staff cells, " 7 ( 3 )",
    // while the by-group total is trimmed to 7. With "7| |0" the plain age-group cell is an empty
    // text, not a blank.
    const std::vector<Case> cases{
        {"7|4|3", true, "7(3)", "7(3)", {"7", "4", "3"}, "[4]\r(3)", "7\r(3)"},
        {"7|7|0", true, "7", "7", {"7", "7", s}, "[7]", "7"},
        {"7|0|7", true, "7(7)", "7(7)", {"7", s, "7"}, "(7)", "7\r(7)"},
        {" 7 | 4 | 3 ", true, " 7 ( 3 )", " 7 ( 3 )", {" 7 ", " 4 ", " 3 "}, "[ 4 ]\r( 3 )", "7\r( 3 )"},
        {"7| |0", true, "7", "7", {"7", s, s}, "", "7"},
        {"7", true, "7", "7(0)", {"7", s, s}, "7", "7"},
        {"7|4", true, "7", "7(0)", {"7", "4", s}, "7", "7"},
        {"7|4|", true, "7", "7(0)", {"7", "4", s}, "7", "7"},
        {" 7 |4", true, " 7 ", " 7 (0)", {" 7 ", "4", s}, "7", "7"},
        {"0", true, s, s, {s, s, s}, s, s},
        {"0|3|3", true, s, s, {s, s, s}, s, s},
        {" |3|3", true, s, s, {s, s, s}, s, s},
        {"", true, s, s, {s, s, s}, s, s},
        {"", false, s, s, {s, s, s}, s, s},
    };
    for (const Case& c : cases) {
        for (const bool combined : {false, true}) {
            const std::string where = "value \"" + c.value + "\"" + (c.keys ? "" : " (no keys)") +
                                      (combined ? " by group" : "");
            // Scripted anew for each form, as a build uses up its four replies.
            answerAll(c.value, 4, c.keys);
            build("TJ501", combined);
            QTextTable* t = onlyTable();
            ASSERT_TRUE(t) << where;
            ASSERT_EQ(t->rows(), 5) << where;
            const QStringList first = row(t, 1);
            // Row 0 is the header and rows 1 to 3 the delegations, so the totals stand in row 4.
            const QStringList totals = row(t, 4);
            EXPECT_EQ(first.mid(1, 4), QStringList({c.staff, c.staff, c.staff, c.staff})) << where;
            // The first staff column of the totals row follows the delegation rule, without (0);
            // the other three follow the totals rule. For "7" that gives 7, 7(0), 7(0), 7(0).
            EXPECT_EQ(totals.mid(1, 4), QStringList({c.staff, c.totalsStaff, c.totalsStaff, c.totalsStaff}))
                << where;
            EXPECT_EQ(first.mid(5, 3), c.athletes) << where;
            EXPECT_EQ(totals.mid(5, 3), c.athletes) << where;
            const QString group = combined ? c.groupTotal : c.menAndWomen;
            EXPECT_EQ(first.mid(8), QStringList({group, group, group, group})) << where;
            EXPECT_EQ(totals.mid(8), QStringList({group, group, group, group})) << where;
        }
    }

    // two age groups: no line break in either form
    keepAgeGroups(2);
    for (const bool combined : {false, true}) {
        answerAll("7|4|3", 4);
        build("TJ501", combined);
        QTextTable* t = onlyTable();
        ASSERT_TRUE(t);
        ASSERT_EQ(t->columns(), 10);
        // The same parts that gave "[4]\r(3)" with four groups now stand on one line, in the
        // totals row too.
        EXPECT_EQ(row(t, 1).mid(8), combined ? QStringList({"7(3)", "7(3)"}) : QStringList({"[4](3)", "[4](3)"}));
        EXPECT_EQ(row(t, 4).mid(8), combined ? QStringList({"7(3)", "7(3)"}) : QStringList({"[4](3)", "[4](3)"}));
        answerAll("7|0|7", 4);
        build("TJ501", combined);
        t = onlyTable();
        ASSERT_TRUE(t);
        EXPECT_EQ(row(t, 1).mid(8), combined ? QStringList({"7(7)", "7(7)"}) : QStringList({"(7)", "(7)"}));
    }
}

TEST_F(UnitStats, AgeGroupsSetColumnsHeaderStyleAndOrientation)
{
    struct Case {
        int groups;
        int columns;
        int style;
        int orientation;
    };
    // Eight fixed columns plus one per group, except that a single group adds none: 1 gives 8, 2
    // gives 10. Two groups or more change the orientation to 1, and the text style goes from 12 to
    // 13 at four groups and to 18 at six.
    for (const Case& c : std::vector<Case>{
             {0, 8, 12, 0}, {1, 8, 12, 0}, {2, 10, 12, 1}, {3, 11, 12, 1}, {4, 12, 13, 1}, {5, 13, 13, 1},
             {6, 14, 18, 1}}) {
        keepAgeGroups(c.groups);
        build("TJ501");
        QTextTable* t = onlyTable();
        ASSERT_TRUE(t) << c.groups;
        EXPECT_EQ(t->columns(), c.columns) << c.groups;
        EXPECT_EQ(cellTextStyle(t, 0, 0), c.style) << c.groups;
        EXPECT_EQ(cellTextStyle(t, 1, 0), c.style) << c.groups;
        EXPECT_EQ(window->myRVE->PageOrientation, c.orientation) << c.groups;
        if (c.groups == 6) {
            EXPECT_EQ(row(t, 0).mid(8), QStringList({"甲组", "乙组", "丙组", "丁组", "戊组", "己组"}));
        }
        // every row one text per column, for the spreadsheet export
        EXPECT_EQ(window->myRVE->TableCellTexts.size(), 4 * c.columns) << c.groups;
    }
}

// A ";" in a group's name would cut the title list one column early and
// shift every later count under another group's title.
TEST_F(UnitStats, AGroupWithASemicolonKeepsItsOwnColumn)
{
    runSql("update Info_Game_Sport_Groups set GroupName = '丙;组' where OrgID = 'DEMO04' and GameID = 501 and "
           "SportID = 'TJ501' and GroupName = '丙组';");
    build("TJ501");
    QTextTable* t = onlyTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->columns(), 12);
    // The ASCII semicolon reaches the header as the full-width one, so the name stays in one piece
    // and 丁组 keeps the last column.
    EXPECT_EQ(row(t, 0).mid(8), QStringList({"甲组", "乙组", "丙；组", "丁组"}));
    // The same cells as with the seeded names, so the renamed group still finds its count and the
    // group after it is not shifted.
    EXPECT_EQ(row(t, 1).mid(8), QStringList({"[1]\r(1)", "[1]", "(1)", "(1)"}));
    EXPECT_EQ(row(t, 4).mid(8), QStringList({"[2]\r(1)", "[2]", "(1)", "(2)"}));
}

TEST_F(UnitStats, AllSportsFormCountsRowsPerSportAndDelegation)
{
    build("");
    QTextTable* t = onlyTable();
    ASSERT_TRUE(t);
    // A sport's name stands in its first row only. Delegations appear under their short name where
    // they have one, as 示范二中. Doctors and others have separate columns, 1(1) and 7(2), which the
    // sport form joins as 8(3). Women are shown even when there are none, 1(0), and a missing
    // count is an empty text. Totals are the column sums: coaches 1(1), 3(2) and 1(0) make 5(3).
    EXPECT_EQ(rows(t), (std::vector<QStringList>{
                           {"项目", "单位", "领队\r人数", "教练\r人数", "医生\r人数", "其他\r人数", "工作人\r员总数\r",
                            "运动员\r总数", "运动员\r男子", "运动员\r女子"},
                           {"游泳", "示范市一中", "", "1(1)", "", "", "1(1)", "1", "", "1"},
                           {"", "示范市联队", "1(1)", "", "", "", "1(1)", "1", "1", ""},
                           {"田径", "示范市一中", "3(1)", "3(2)", "1(1)", "7(2)", "14(6)", "5", "2", "3"},
                           {"", "示范二中", "1(0)", "1(0)", "", "", "2(0)", "2", "2", ""},
                           {"", "示范县体校", "", "", "", "", "", "1", "", "1"},
                           {"总  计", " ", "5(2)", "5(3)", "1(1)", "7(2)", "18(8)", "10", "5", "5"},
                       }));
    EXPECT_EQ(cellTextStyle(t, 0, 0), 12);
    EXPECT_EQ(window->myRVE->PageOrientation, 0);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第五届运动会_报名人数统计表");
    EXPECT_EQ(paragraphs(), QStringList({"示范市第五届运动会各代表队报名人数统计表", "所有项目", kUnitStatsFootnote}));
    EXPECT_TRUE(countRequests().empty());
    // The query groups by gender, so a delegation with men and women comes back as two rows; the
    // table must join them, as in the 田径 row of 示范市一中 with 2 men and 3 women.
    EXPECT_EQ(sqlWith("Counts_Male"),
              "select e.ShowOrder,f.SportName,min(f.SportID) as SportID,a.DelegationID,min(case when "
              "isnull(e.ShortName,'')<>'' then e.ShortName else e.DelegationName end) as DelegationName,a.Gender,"
              "Count(*) as Counts,sum(case when a.Gender='男' or upper(a.Gender)='M' then 1 else 0 end) as "
              "Counts_Male,sum(case when a.Gender='女' or upper(a.Gender)='F' then 1 else 0 end) as Counts_Female  "
              "from ((Entry_Game_AthleteInfo a  left outer join Info_Game_Sport_Groups d on a.OrgID=d.OrgID and "
              "a.GameID=d.GameID and a.SportID=d.SportID and a.GroupID=d.GroupID)  left outer join "
              "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and a.DelegationID=e.DelegationID)  "
              "left outer join Info_Game_Sports f on a.OrgID=f.OrgID and a.GameID=f.GameID and a.SportID=f.SportID  "
              "where a.OrgID='DEMO04' and a.GameID=501  and a.AthleteID in (select AthleteID from "
              "Entry_Game_Event_Athletes where OrgID=a.OrgID and GameID=a.GameID)  group by "
              "f.SportName,e.ShowOrder,a.DelegationID,a.Gender  order by f.SportName,e.ShowOrder,a.DelegationID,"
              "a.Gender");
    // one staff query per table row, the quoted delegation id kept whole
    const auto staff = server().requests("APP_Open_Sql");
    std::vector<std::string> staffSql;
    for (const auto& r : staff)
        if (r.sqlText.find("as Counts_F from") != std::string::npos)
            staffSql.push_back(r.sqlText);
    // Five delegation rows, five queries; the totals row is added up without one of its own.
    ASSERT_EQ(staffSql.size(), 5u);
    // Index 1 belongs to the second table row, whose delegation id holds a quote that must be
    // doubled inside the statement.
    EXPECT_EQ(staffSql[1],
              "select StaffType,Count(*) as Counts,sum(case when Gender='F' or Gender='女' then 1 else 0 end) as "
              "Counts_F from Entry_Game_Staff where OrgID='DEMO04' and GameID=501 and SportID='YY501' and "
              "DelegationID='D50''14' and StaffType in (1,2,3,4,5,6,7,8,9,10,14,15,16,17) group by StaffType");

    // the combined form is the same report without a sport
    build("", true);
    t = onlyTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(row(t, 6), QStringList({"总  计", " ", "5(2)", "5(3)", "1(1)", "7(2)", "18(8)", "10", "5", "5"}));

    // one gender only: the row's other column empty, the totals' "0"
    runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
           "('DEMO04', 'US5025', '县账号', 24, '示范县体育局', '', '');");
    as("US5025");
    build("");
    t = onlyTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(rows(t).size(), 3u);
    EXPECT_EQ(row(t, 1), QStringList({"田径", "示范县体校", "", "", "", "", "", "1", "", "1"}));
    // One delegation with one woman: men are empty in its own row but "0" here, since the totals
    // write both genders once there are athletes.
    EXPECT_EQ(row(t, 2), QStringList({"总  计", " ", "", "", "", "", "", "1", "0", "1"}));
    // The unit in the user's staff row becomes the filter on the delegations, and it also enters
    // the file name and the second heading line.
    EXPECT_NE(sqlWith("Counts_Male").find(" and e.DelegationEnroll='示范县体育局' "), std::string::npos);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第五届运动会_示范县体育局_报名人数统计表");
    EXPECT_EQ(paragraphs().mid(0, 2),
              QStringList({"示范市第五届运动会代表队报名人数统计表", "示范县体育局 所有项目"}));
}

TEST_F(UnitStats, FailedCountsKeepTheirRowsAndAreNamedUnderTheTable)
{
    // Keys left out on purpose to show that a missing count inside a good reply is a blank cell,
    // unlike the empty cells of a failed reply.
    const devserver::TextRow counts{{"领队", "1|1|0"}, {"教练", "2|1|1"}, {"运动员总数", "3|2|1"}};
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::textRowsOf({counts}),
                        "entrytotal_delegation");
    // Replies are used in request order, so this error meets the second delegation and the reply
    // without rows meets the totals.
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "统计失败"),
                        "entrytotal_delegation");
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::textRowsOf({counts}),
                        "entrytotal_delegation");
    // a reply without rows counts as failed too
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function",
                        devserver::Reply::rows(JsonValue::array()), "entrytotal_delegation");
    build("TJ501");
    QTextTable* t = onlyTable();
    ASSERT_TRUE(t);
    const QString s = " ";
    EXPECT_EQ(rows(t).size(), 5u);
    // "1|1|0" has no women and gives 1, "2|1|1" gives 2(1); the columns without a key hold a
    // blank.
    EXPECT_EQ(row(t, 1), QStringList({"示范市一中", "1", "2(1)", s, s, "3", "2", "1", s, s, s, s}));
    // Empty texts mark a row whose counts are unknown, while a blank means a count of nothing. The
    // row stays in the table with its name.
    EXPECT_EQ(row(t, 2), QStringList({"示范市第二中学", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(row(t, 3).value(0), "示范县体校");
    EXPECT_EQ(row(t, 4), QStringList({"总计", "", "", "", "", "", "", "", "", "", "", ""}));
    // A failed request neither stops the ones after it nor is sent again.
    EXPECT_EQ(countRequests().size(), 4u);
    EXPECT_EQ(window->myRVE->TableCellTexts.size(), 4 * 12);
    // The names of the failed rows in table order, the totals row included.
    const QString note = "以下各行未能读取数据：示范市第二中学、总计";
    EXPECT_EQ(paragraphs(), QStringList({"示范市第五届运动会各代表队报名人数统计表", "田径", note, kUnitStatsFootnote}));
    for (const QTextBlock& b : documentBlocks(document()))
        if (b.text() == note) {
            EXPECT_EQ(blockTextStyle(b), 11);
            EXPECT_EQ(blockParaStyle(b), 0);
        }
}

// E1 and E2 leave the document as it was, appended or not.
TEST_F(UnitStats, WithoutUserOrGameNothingChanges)
{
    struct Case {
        const char* where;
        QString staffId;
        int game;
        QString sport;
        bool append;
        std::string quoted;  // the statement that must hold the id quoted
    };
    // Each case ends at a different lookup: no id at all, an id without a staff row, a game that
    // does not exist, a sport that is not the game's. Two ids contain a quote, so the expected
    // statement shows it doubled.
    for (const Case& c : std::vector<Case>{{"no staff id", "", 501, "TJ501", false, ""},
                                           {"no staff id, appended", "", 501, "", true, ""},
                                           {"no staff row", "US50'99", 501, "TJ501", false, "a.StaffID='US50''99'"},
                                           {"no game", "US5022", 509, "TJ501", false, "a.GameID=509"},
                                           {"no game, appended", "US5022", 509, "TJ501", true, "a.GameID=509"},
                                           {"no game, all sports, appended", "US5022", 509, "", true,
                                            "c.GameID=509"},
                                           {"no sport of the game", "US5022", 501, "TJ'501", false,
                                            "a.SportID='TJ''501'"}}) {
        window->myRVE->SetReportTitle("报名秩序单");
        window->myRVE->NewReport();
        window->myRVE->AddPaperLine("秩序单正文", 0, 0);
        // Taken after the book's own line is written. An equal count after the build rules out
        // even a change that was made and then taken back.
        const int edits = window->myRVE->rve->EditCount();
        as(c.staffId);
        build(c.sport, false, 0, c.game, c.append, false);
        EXPECT_EQ(window->myRVE->rve->EditCount(), edits) << c.where;
        EXPECT_EQ(paragraphs(), QStringList({"秩序单正文"})) << c.where;
        EXPECT_EQ(window->myRVE->ReportTitle, "报名秩序单") << c.where;
        EXPECT_TRUE(countRequests().empty()) << c.where;
        // Without a staff id the build ends before its first query; in the other cases the failing
        // lookup itself must have been sent.
        if (c.staffId.isEmpty())
            EXPECT_TRUE(sqlSent().empty()) << c.where;
        else
            EXPECT_FALSE(sqlWith(c.quoted).empty()) << c.where;
    }
}

// E3 and E4: the started table is dropped, the reader told why.
TEST_F(UnitStats, NoDelegationsOrAthletesLeaveTheHeadingAndTheReason)
{
    // A sport nobody entered and a game without sports or athletes, so both forms run their
    // queries successfully and get no rows.
    runSql("insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values "
           "('DEMO04', 501, 'PQ501', '排球', '排球');"
           "insert into Info_Games (OrgID, GameID, GameName, GameType, EnrollYear, EntrySourceType, GameClass) "
           "values ('DEMO04', 502, '示范市空运动会', '21', '2024', 0, 0);");
    build("PQ501");
    EXPECT_TRUE(tables().empty());
    EXPECT_EQ(paragraphs(), QStringList({"示范市第五届运动会各代表队报名人数统计表", "排球", "无查询数据! "}));
    EXPECT_TRUE(countRequests().empty());

    build("", false, 0, 502);
    EXPECT_TRUE(tables().empty());
    EXPECT_EQ(paragraphs(), QStringList({"示范市空运动会各代表队报名人数统计表", "所有项目", "无查询数据! "}));

    // The error is tied to a piece of the statement, so the lookups before the delegation list
    // still succeed and the heading is written.
    server().answerSql(devserver::Role::Org, "select distinct e.ShowOrder", devserver::Reply::error(-1, "数据库忙"));
    build("TJ501", true);
    EXPECT_TRUE(tables().empty());
    QStringList p = paragraphs();
    // Stops the test here if a line is missing, because p[3] is read below.
    ASSERT_EQ(p.size(), 4) << p.join("|").toStdString();
    EXPECT_EQ(p.mid(0, 3), QStringList({"示范市第五届运动会各代表队报名人数统计表", "田径", "获取数据失败! "}));
    EXPECT_TRUE(p[3].startsWith("原因：") && p[3].contains("数据库忙")) << p[3].toStdString();
    EXPECT_TRUE(countRequests().empty());

    // This piece belongs to the all-sports count query, so the same failure is checked in the
    // other form.
    server().answerSql(devserver::Role::Org, "Counts_Male", devserver::Reply::error(-1, "数据库忙"));
    build("");
    EXPECT_TRUE(tables().empty());
    p = paragraphs();
    ASSERT_EQ(p.size(), 4) << p.join("|").toStdString();
    EXPECT_EQ(p[2], "获取数据失败! ");
    EXPECT_TRUE(p[3].contains("数据库忙"));

    // appended to a book that goes on: the heading behind a page break
    server().clearScript();
    window->myRVE->SetReportTitle("报名秩序单");
    window->myRVE->NewReport();
    window->myRVE->AddPaperLine("秩序单正文", 0, 0);
    build("PQ501", false, 0, 501, true, false);
    // The heading and the reason follow the book's text, with no footnote, as there is no table to
    // explain.
    EXPECT_EQ(paragraphs(), QStringList({"秩序单正文", "示范市第五届运动会各代表队报名人数统计表", "排球", "无查询数据! "}));
    EXPECT_EQ(window->myRVE->ReportTitle, "报名秩序单");
}

TEST_F(UnitStats, AStrictGameClassStopsBeforeAnythingIsWritten)
{
    // A text where the builder reads a number; the build ends there, before the page break or
    // heading of an appended report.
    runSql("update Info_Games set GameClass = '甲' where OrgID = 'DEMO04' and GameID = 501;");
    window->myRVE->NewReport();
    window->myRVE->AddPaperLine("秩序单正文", 0, 0);
    const int edits = window->myRVE->rve->EditCount();
    build("TJ501", false, 0, 501, true, false);
    EXPECT_EQ(window->myRVE->rve->EditCount(), edits);
    EXPECT_EQ(paragraphs(), QStringList({"秩序单正文"}));

    runSql("update Info_Staff set StaffType = '二' where OrgID = 'DEMO04' and StaffID = 'US5022';");
    // The game gets a number again, so the staff type is the one value left that can end the next
    // build.
    runSql("update Info_Games set GameClass = 0 where OrgID = 'DEMO04' and GameID = 501;");
    build("");
    // This build is not an appended one, yet the old text is still there: the check comes before a
    // new report is started.
    EXPECT_EQ(paragraphs(), QStringList({"秩序单正文"}));
    // The staff query alone was sent; the game is not looked up once the staff type cannot be
    // read.
    EXPECT_EQ(sqlSent().size(), 1u);
}

TEST_F(UnitStats, UnitScopeOfTheUserLimitsTheDelegations)
{
    // a delegation's account: its own unit in titles and in the list
    as("US5024");
    build("TJ501");
    QTextTable* t = onlyTable();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->rows(), 3);
    EXPECT_EQ(row(t, 1).value(0), "示范市一中");
    EXPECT_EQ(row(t, 2).value(0), "总计");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第五届运动会_田径_示范市一中_报名人数统计表");
    EXPECT_EQ(paragraphs().mid(0, 2), QStringList({"示范市第五届运动会代表队报名人数统计表", "示范市一中 田径"}));
    // The searched text runs on into the order by, so the unit must be the last condition of the
    // statement.
    EXPECT_NE(sqlWith("select distinct e.ShowOrder")
                  .find("  and e.DelegationEnroll='示范市一中'  order by e.ShowOrder,a.DelegationID"),
              std::string::npos)
        << sqlWith("select distinct e.ShowOrder");

    // a school's account (role 30): its school, or delegations of no unit;
    // the groups' one entry source type decides whether the school name limits
    runSql("insert into School_Info_School (SchoolID, SchoolName, OrgID) values ('SCH''501', '示范市一中', 'DEMO04');"
           "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
           "('DEMO04', 'US5030', '学校账号', 30, '', '', 'SCH''501');"
           "update Info_Games set EntrySourceType = 1 where OrgID = 'DEMO04' and GameID = 501;");
    as("US5030");
    build("TJ501");
    // With entry source type 1 on the game, the builder also asks which types the sport's groups
    // have.
    EXPECT_EQ(sqlWith("select distinct a.EntrySourceType"),
              "select distinct a.EntrySourceType from Info_Game_Sport_Groups a where a.OrgID='DEMO04' and "
              "a.GameID=501 and a.SportID='TJ501'");
    // The groups do not yet call for the school's name here, so the second half of the condition
    // admits delegations without a unit.
    EXPECT_NE(sqlWith("select distinct e.ShowOrder").find(" and (b.SchoolID='SCH''501' or e.DelegationEnroll='') "),
              std::string::npos);
    // All groups now share type 21, which puts the school's name in place of the empty unit.
    runSql("update Info_Game_Sport_Groups set EntrySourceType = 21 where OrgID = 'DEMO04' and GameID = 501;");
    build("TJ501");
    EXPECT_NE(sqlWith("select distinct e.ShowOrder")
                  .find(" and (b.SchoolID='SCH''501' or e.DelegationEnroll='示范市一中') "),
              std::string::npos);
    t = onlyTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(row(t, 1).value(0), "示范市一中");
    // The all-sports form filters by the school's name alone, without the school id.
    build("");
    EXPECT_NE(sqlWith("Counts_Male").find(" and e.DelegationEnroll='示范市一中' "), std::string::npos);

    // a game named after the sport says it once
    as("US5022");
    // The name now contains 田径, so the sport is dropped from the file name and its heading line
    // disappears, leaving the footnote as the second paragraph.
    runSql("update Info_Games set GameName = '示范市田径运动会' where OrgID = 'DEMO04' and GameID = 501;");
    build("TJ501");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市田径运动会_报名人数统计表");
    EXPECT_EQ(paragraphs().value(0), "示范市田径运动会各代表队报名人数统计表");
    EXPECT_EQ(paragraphs().value(1), kUnitStatsFootnote);
}

TEST_F(UnitStats, OnSiteDataReadsItsAthletesAndTheTestStaff)
{
    // Data mode 8 goes out as testmode, switches the entry tables to those with the VRS_ prefix,
    // and marks the file name and the second heading line.
    build("TJ501", false, 8);
    QTextTable* t = onlyTable();
    ASSERT_TRUE(t);
    // Header, two delegations and the totals: 示范市第二中学 has no entries in this data set and gets no
    // row.
    ASSERT_EQ(t->rows(), 4);
    EXPECT_EQ(row(t, 1), QStringList({"示范市一中", "1(1)", " ", " ", "1(1)", "2", "1", "1", "[1]\r(1)", " ", " ", " "}));
    EXPECT_EQ(row(t, 2), QStringList({"示范县体校", " ", " ", " ", " ", "1", " ", "1", " ", " ", " ", "(1)"}));
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第五届运动会_田径_报名人数统计表_VRS成绩");
    EXPECT_EQ(paragraphs().value(1), "田径【VRS成绩】");
    for (const auto& r : countRequests())
        EXPECT_EQ(r.value("testmode"), "8");
    const std::string list = sqlWith("select distinct e.ShowOrder");
    EXPECT_NE(list.find("from ( VRS_Entry_Game_Event_Athletes a  left outer join VRS_Entry_Game_AthleteInfo b "),
              std::string::npos);

    // all sports: the on-site entries decide who counts, the test staff table the staff
    build("", false, 8);
    t = onlyTable();
    ASSERT_TRUE(t);
    // The header is compared with itself, so only the rows below it are checked here;
    // AllSportsFormCountsRowsPerSportAndDelegation covers its text.
    EXPECT_EQ(rows(t), (std::vector<QStringList>{
                           row(t, 0),
                           {"田径", "示范市一中", "1(1)", "", "", "", "1(1)", "2", "1", "1"},
                           {"", "示范县体校", "", "", "", "", "", "1", "", "1"},
                           {"总  计", " ", "1(1)", "", "", "", "1(1)", "3", "1", "2"},
                       }));
    EXPECT_NE(sqlWith("Counts_Male").find("from ((VRS_Entry_Game_AthleteInfo a "), std::string::npos);
    EXPECT_NE(sqlWith("Counts_Male").find("(select AthleteID from VRS_Entry_Game_Event_Athletes where "),
              std::string::npos);
    // The staff table has a _Test suffix, not the VRS_ prefix of the athlete tables.
    EXPECT_NE(sqlWith("as Counts_F from").find(" from Entry_Game_Staff_Test where "), std::string::npos);
}

TEST_F(UnitStats, AppendedToABookBehindAPageBreakUnfinished)
{
    window->myRVE->SetReportTitle("报名秩序单");
    window->myRVE->NewReport();
    window->myRVE->AddPaperLine("秩序单正文", 0, 0);
    build("TJ501", false, 0, 501, true, false);
    // An appended report leaves the book's title alone; compare
    // SportFormCountsEveryDelegationWithTheServersCounts, where the build sets its own.
    EXPECT_EQ(window->myRVE->ReportTitle, "报名秩序单");
    const QStringList p = paragraphs();
    ASSERT_GE(p.size(), 3);
    EXPECT_EQ(p.mid(0, 2), QStringList({"秩序单正文", "示范市第五届运动会各代表队报名人数统计表"}));
    // Stays false if no heading is found, so a missing heading fails the check as well as a
    // missing page break.
    bool broken = false;
    for (const QTextBlock& b : documentBlocks(document()))
        if (b.text().startsWith("示范市第五届运动会"))
            broken = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    EXPECT_TRUE(broken);
    ASSERT_EQ(tables().size(), 1u);
    // The footnote is part of the report's body: it is written even when finish is false.
    EXPECT_EQ(p.last(), kUnitStatsFootnote);
}
