// The entry form of one sport against the demo seed (game 46 of DEMO04):
// columns by scope and group key, the athlete rows and their event cells,
// the staff, contacts, notes and joint-team lines, the bib-number request and
// the builds that are refused or stop half-way.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "Workbook.h"

#include <QTextDocument>

// Fixture for the form of game 46, sport YY. A test changes the seed with runSql, calls build(),
// then reads either the finished document through table(), row() and paragraphs() or the queries
// through sqlWith(). Database changes last from one build to the next inside a test, so loops that
// need a fresh start undo their own rows.
class EntryForm : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        devserver::registerDemoMethods(server());
    }
    // Only the staff id varies. The user id and function pass are constants that
    // BibRequestCarriesTheUserAndTheSportInOrder expects to find again in the request, so changing
    // them here means changing that test too.
    void signIn(const QString& staffId) { window->SetUserIdentity("DEMO04", "13800000004", staffId, "F4600"); }
    // Runs one form and hands back what BuildEntryForm returned. False covers both a refused user
    // and a form without entries; true does not prove a complete form, since a failing event query
    // also ends in true. The notice is left empty and the sport is fixed, so tests that need
    // another notice or sport call BuildEntryForm themselves.
    bool build(const QString& staffId, const QString& groupKey = QString(), bool withStaff = false, int dataMode = 0,
               bool appendPage = false)
    {
        signIn(staffId);
        // Cleared just before the build, so that sqlWith() and the request checks see this build
        // alone. Answers planted earlier with answerSql stay in force, which
        // FailingEventQueryStopsWithTheIncompleteNote depends on.
        server().clearRequests();
        // The lambda writes the result into this local by reference, because the form is built
        // inside RunReportBuilder and its return value has no other way out.
        bool built = false;
        window->RunReportBuilder([&] {
            built = window->BuildEntryForm("DEMO04", 46, "YY", groupKey, QString(), dataMode, appendPage, withStaff,
                                           true);
        });
        return built;
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    // Gives the first table of the document, or nullptr when the paper has none. In a document of
    // several chained forms this is the table of the first one, so such tests count the tables
    // with documentTables() instead.
    QTextTable* table() const
    {
        const auto tables = documentTables(document());
        return tables.empty() ? nullptr : tables[0];
    }
    // Cell texts of one row from left to right, with row 0 as the header. Without a table the list
    // is empty, so a later value(n) yields an empty string and the expectation fails instead of
    // the test crashing.
    QStringList row(int r) const
    {
        QStringList out;
        QTextTable* t = table();
        for (int c = 0; t && c < t->columns(); ++c)
            out << cellText(t, r, c);
        return out;
    }
    QStringList paragraphs() const { return documentParagraphs(document()); }
    // Returns the first matching statement in the order sent, or an empty string when none
    // matches; tests use the empty result as proof that a query was not sent. The piece has to be
    // specific enough to pick out one query: "as GroupName1" stands for the athlete query and
    // "select Count(*) as Counts" for the entry count.
    std::string sqlWith(const std::string& part)
    {
        for (const std::string& sql : sqlSent())
            if (sql.find(part) != std::string::npos)
                return sql;
        return {};
    }
};

TEST_F(EntryForm, WholeSportForTheOrganiserListsEveryAthleteOnItsOwnRow)
{
    // This build sets the reference for the file: S4622 has no delegation limit and the empty
    // group key takes the whole sport, so every later cell case compares with the rows checked
    // here.
    ASSERT_TRUE(build("S4622"));
    // Whole sport: the age-group set with the delegation column; the bib
    // column for a user of type 22 whatever the entry period; shirt numbers
    // of the first group and no cap column beside them; one column per event
    // name, the results-only event left out.
    EXPECT_EQ(row(0), QStringList({"队伍", "姓名", "注册号", "年龄组别", "参赛\r年龄", "比赛号", "球衣号", "单打", "双打",
                                   "团体接力"}));
    // The two athletes named 张三 stay apart; the delegation name only on the
    // first row of each delegation and group.
    ASSERT_EQ(table()->rows(), 5);
    // Copies of the rows are taken only after the row count is asserted: one header and four
    // athletes make five.
    const QStringList girl = row(1), first = row(2), second = row(3), other = row(4);
    // Marks are appended to the name itself, so 李梅 reads 李梅◎. The group cell joins sex and group
    // name, as in 女子乙组.
    EXPECT_EQ(girl.mid(0, 4), QStringList({"东城", "李梅◎", "R4603", "女子乙组"}));
    EXPECT_EQ(first.mid(0, 3), QStringList({"东城", "张三", "R4601"}));
    EXPECT_EQ(second.mid(0, 3), QStringList({"", "张三#", "R4602"}));
    EXPECT_EQ(other.mid(0, 2), QStringList({"西城区代表队", "王五*"}));
    // Event cells: a rank alone, pairs with the short name, a reserved member
    // of a joint team, a result, the quota marks of the event and the athlete.
    EXPECT_EQ(girl.mid(7), QStringList({"★", " ", " "}));
    // Columns 7 to 9 are 单打, 双打 and 团体接力. A cell with nothing to show holds one space, not an
    // empty string, so the expected lists must carry the space too.
    EXPECT_EQ(first.mid(7), QStringList({"√", "(东城一)", " "}));
    EXPECT_EQ(second.mid(7), QStringList({"△", "(替补东城一)", "[城区联队](R)"}));
    EXPECT_EQ(other.mid(7), QStringList({"11.5", " ", "[城区联队]"}));
    // Column 6 is 球衣号, the shirt number.
    EXPECT_EQ(first.value(6), "7");
    // The bib numbers were set before the rows were read.
    EXPECT_FALSE(first[5].isEmpty());
    EXPECT_FALSE(second[5].isEmpty());
    // The two athletes share a name and a delegation, so different numbers show that the bib
    // numbers were given per athlete and not per name.
    EXPECT_NE(first[5], second[5]);

    const QStringList lines = paragraphs();
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第三届全民运动会_羽毛球_报名表");
    // The second paragraph is the sport name, two spaces and the group part. For the whole sport
    // the group part is empty and the two spaces remain, whereas a form for 甲组 reads 羽毛球 followed
    // by two spaces and 甲组.
    EXPECT_EQ(lines.mid(0, 2), QStringList({"示范市第三届全民运动会报名表", "羽毛球  "}));
    EXPECT_TRUE(lines.join("\n").contains(
        "【备注：*:外地户籍,☆优秀队,#示范基地,◎解放军双计,Θ港澳籍,★不占名额,□获名次不占名额,※自费,△特别名额, "
        "◇候补,(R)替补队员,(T)参加团体】"));
    EXPECT_TRUE(lines.contains("【联合组队说明】"));
    // A joint-team line holds group and event name, team name and member delegations, separated by
    // double tabs. The organiser sees both delegations joined by 、, while a unit user gets the
    // same line with its own delegation alone.
    EXPECT_TRUE(lines.contains("男子甲组团体接力\t\t城区联队\t\t东城区代表队、西城区代表队"));
}

TEST_F(EntryForm, BibRequestCarriesTheUserAndTheSportInOrder)
{
    ASSERT_TRUE(build("S4622"));
    const auto calls = server().requests("Interface_Entry_Function");
    ASSERT_EQ(calls.size(), 1u);
    // The parsed body is optional and is dereferenced on the next line, so the test has to stop
    // here when it is missing.
    ASSERT_TRUE(calls[0].json);
    const JsonValue& j = *calls[0].json;
    const std::vector<std::pair<std::string, std::string>> expected{
        {"orgid", "DEMO04"}, {"userid", "13800000004"}, {"mstaffid", "S4622"}, {"functionpass", "F4600"},
        {"gameid", "46"},    {"sportid", "YY"},         {"testmode", "0"},     {"functitle", "setbibid"}};
    // Equal sizes rule out an extra key and keep keyAt(i) within the object during the loop.
    ASSERT_EQ(j.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Compares position as well as name, so a request with the right keys in another order
        // fails.
        EXPECT_EQ(j.keyAt(i), expected[i].first);
        EXPECT_EQ(calls[0].value(expected[i].first), expected[i].second);
    }
    // Every bib number is set now: a second form asks nothing.
    ASSERT_TRUE(build("S4622"));
    // The first build stored its numbers in the database and build() cleared the recorded
    // requests, so the empty list speaks for the second build alone.
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());
}

TEST_F(EntryForm, GroupKeyChoosesTheWholeSportAGroupNameOrAGroupId)
{
    // Forty characters, longer than the thirty that are kept: the count query is expected to hold
    // the name cut to its first 30 characters.
    const QString longName = QString(40, QChar(u'组'));
    // One group key and the traces it must leave. An empty countSqlPart means the count query may
    // hold no group condition at all, and an empty groupHeader means no form is expected to look
    // at, as for the cut name that matches no group.
    struct Case {
        QString key;
        std::string countSqlPart;  // in the entry count
        QString groupHeader;       // the fourth column
    };
    // A leading bar makes the rest a group name; without the bar the key is a group id, trimmed of
    // spaces, so " 4601 " is searched as '4601'. An empty key and a bar alone both mean the whole
    // sport.
    const std::vector<Case> cases{
        {"|", "", "年龄组别"},
        {"", "", "年龄组别"},
        {"|" + longName, "GroupName='" + QString(30, QChar(u'组')).toStdString() + "'", ""},
        {" 4601 ", "a.GroupID='4601'", "性别"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const bool built = build("S4622", c.key);
        // The count is sent in every case, even when no form follows, because its result decides
        // whether there is anything to write. That makes it the dependable place to read the group
        // condition.
        const std::string countSql = sqlWith("select Count(*) as Counts from Entry_Game_Event_Athletes");
        ASSERT_FALSE(countSql.empty());
        if (c.countSqlPart.empty()) {
            EXPECT_TRUE(built);
            EXPECT_EQ(countSql.find("GroupName="), std::string::npos);
            EXPECT_EQ(countSql.find("GroupID="), std::string::npos);
        } else {
            EXPECT_NE(countSql.find(c.countSqlPart), std::string::npos) << countSql;
        }
        if (!c.groupHeader.isEmpty()) {
            ASSERT_TRUE(built);
            EXPECT_EQ(row(0).value(3), c.groupHeader);
        }
    }
    // A chosen group id: only its athletes and events, gender column.
    ASSERT_TRUE(build("S4622", "4602"));
    // Compared with the whole sport, the fourth column changes from age group to sex, the shirt
    // number goes because it belongs to the first group, and one event column is left because this
    // group has a single event name.
    EXPECT_EQ(row(0), QStringList({"队伍", "姓名", "注册号", "性别", "参赛\r年龄", "比赛号", "单打"}));
    ASSERT_EQ(table()->rows(), 2);
    EXPECT_EQ(row(1).mid(0, 4), QStringList({"东城", "李梅◎", "R4603", "女子"}));
    // Either spelling of the sex stored reads as the word.
    const std::pair<const char*, const char*> genders[] = {{"F", "女子"}, {"女", "女子"}, {"M", "男子"}, {"男", "男子"}};
    // A4603 is 李梅, the one athlete of group 4602. The database may hold the sex as a letter or as
    // a character, and both must print as 女子 or 男子.
    for (const auto& [stored, shown] : genders) {
        SCOPED_TRACE(stored);
        runSql(std::string("update Entry_Game_AthleteInfo set Gender = '") + stored
               + "' where OrgID = 'DEMO04' and GameID = 46 and AthleteID = 'A4603';");
        ASSERT_TRUE(build("S4622", "4602"));
        // Column 3 is the sex column only because a group id was chosen; with the whole sport it
        // would hold the age group.
        EXPECT_EQ(row(1).value(3), shown);
    }
}

TEST_F(EntryForm, UnitUserGetsItsDelegationWithSealStaffAndContacts)
{
    // The third argument asks for the seal, staff and contact lines, which the other tests mostly
    // leave out.
    ASSERT_TRUE(build("S4624", QString(), true));
    // One delegation: no delegation column; the first group is after its
    // entry period, so the bib column stays.
    EXPECT_EQ(row(0).mid(0, 4), QStringList({"姓名", "注册号", "年龄组别", "参赛\r年龄"}));
    // Header plus the three athletes of 东城区; the fourth athlete belongs to 西城区 and must not
    // appear.
    ASSERT_EQ(table()->rows(), 4);
    // The name sits in column 0 here, since the delegation column in front of it is gone.
    for (int r = 1; r < 4; ++r)
        EXPECT_NE(row(r).value(0), "王五*");
    const QStringList lines = paragraphs();
    // The seal line carries the unit's own name, 东城区, while the contact line below uses the
    // delegation name, 东城区代表队.
    EXPECT_TRUE(lines.contains("单位盖章:东城区"));
    // People of one role are separated by a single tab and roles by two. A woman is marked (女),
    // and a coach bound to the men's team carries 【男队】.
    EXPECT_TRUE(lines.contains("领队:赵领\t\t教练:钱教(女)\t孙教【男队】"));
    EXPECT_TRUE(lines.contains("东城区代表队\t\t医务单位盖章:\t\t医生:李医\t\t联系人:周联(女)【电话:13900004601】"));
    EXPECT_TRUE(lines.contains("男子甲组团体接力\t\t城区联队\t\t东城区代表队"));
    const std::string athletes = sqlWith("as GroupName1");
    // Checks the limit in the athlete query itself, so the right rows cannot come from the seed
    // data by luck.
    EXPECT_NE(athletes.find("e.DelegationEnroll='东城区'"), std::string::npos);
}

TEST_F(EntryForm, CoachSeesOnlyTheLinkedAthletes)
{
    // S4623 has one linked athlete and S4629 has none, which exercises the same restriction with
    // and without entries.
    for (const char* staff : {"S4623", "S4629"}) {
        SCOPED_TRACE(staff);
        const bool built = build(staff);
        // When nobody is linked the build ends after the count and the athlete query is never
        // sent, so the restriction has to be looked for in the count query.
        const std::string athletes = sqlWith(built ? "as GroupName1" : "select Count(*) as Counts");
        const std::string relation = std::string(staff) == "S4623" ? "RelationType=23" : "RelationType=29";
        EXPECT_NE(athletes.find("StaffID='" + std::string(staff) + "'"), std::string::npos) << athletes;
        if (std::string(staff) == "S4623") {
            ASSERT_TRUE(built);
            EXPECT_NE(athletes.find(relation), std::string::npos);
            ASSERT_EQ(table()->rows(), 2);
            // The name is in column 1, so a coach's form keeps the delegation column even though
            // only linked athletes are listed.
            EXPECT_EQ(row(1).value(1), "王五*");
        } else {
            // Nobody linked: the count finds none and the paper says so.
            EXPECT_FALSE(built);
            EXPECT_TRUE(documentTables(document()).empty());
        }
    }
}

TEST_F(EntryForm, RefusedWithoutAStaffIdOrAStaffRow)
{
    // An empty id and an id without a staff row must end alike: the build returns false before any
    // entry table is read or any bib number is requested, and the page stays blank.
    for (const char* staff : {"", "S4699"}) {
        SCOPED_TRACE(staff);
        EXPECT_FALSE(build(staff));
        EXPECT_TRUE(document()->toPlainText().trimmed().isEmpty());
        EXPECT_TRUE(sqlWith("Entry_Game_Event_Athletes").empty());
        EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());
    }
}

TEST_F(EntryForm, NoEntriesGivesThePaperUnlessAppending)
{
    // Group 9999 has no entries, so the count finds none and the build returns false.
    EXPECT_FALSE(build("S4622", "9999"));
    EXPECT_TRUE(document()->toPlainText().contains("没有报名数据！"));
    // Without a new report the message from the first build would still be in the document,
    // because an appended form leaves the earlier content in place, and the last expectation would
    // fail.
    window->myRVE->NewReport();
    // An appended form is one link in a chain of group forms, so a group without entries adds
    // nothing; the caller learns of it from the false result.
    EXPECT_FALSE(build("S4622", "9999", false, 0, true));
    EXPECT_FALSE(document()->toPlainText().contains("没有报名数据！"));
}

TEST_F(EntryForm, FailingEventQueryStopsWithTheIncompleteNote)
{
    // The pattern is a regular expression, hence the escaped parentheses. It matches the query
    // that lists the event columns, which comes after the entry count and before the athlete rows.
    server().answerSql(devserver::Role::Org, "select min\\(a.EventID\\) as EventID",
                       devserver::Reply::error(-1, "库忙"));
    // The interruption is reported on the paper and not by the return value, which is still true.
    EXPECT_TRUE(build("S4622"));
    EXPECT_TRUE(paragraphs().join("\n").contains("报表未完整生成："));
    // Without event columns the rows cannot be laid out, so the athlete query must not follow.
    EXPECT_TRUE(sqlWith("as GroupName1").empty());
}

TEST_F(EntryForm, BibColumnOnlyAfterTheEntryPeriodOrForTheOrganiser)
{
    struct Case {
        const char* staff;
        const char* group;
        bool bibColumn;
    };
    // 4601's entry period is over, 4602's still runs.
    const std::vector<Case> cases{{"S4624", "4601", true}, {"S4624", "4602", false}, {"S4622", "4602", true}};
    // The three rows separate the two reasons for the column: an ended entry period is enough for
    // a unit user, and the organiser gets the column while entry is still open.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.staff) + " " + c.group);
        ASSERT_TRUE(build(c.staff, c.group));
        EXPECT_EQ(row(0).contains("比赛号"), c.bibColumn);
    }
}

// One record changed from the seed, the cell it gives. Rows: 1 李梅, 2 and 3
// the two 张三 (A4601, A4602), 4 王五; columns 7 单打, 8 双打, 9 团体接力.
struct EntryFormCellCase {
    // Becomes part of the test name, so it has to be unique and made of letters, digits or
    // underscores, as googletest requires.
    const char* name;
    // May hold several statements separated by semicolons, because some cells depend on both the
    // event and the entry.
    const char* sql;
    int row;
    int column;
    // UTF-8 text of the whole cell, compared exactly, including any carriage return between
    // results.
    const char* cell;
};

// Inherits build() and row() from the plain fixture, and each parameter runs as a test of its own
// with its own set-up.
class EntryFormCells : public EntryForm, public ::testing::WithParamInterface<EntryFormCellCase> {};

TEST_P(EntryFormCells, CellOfTheChangedRecord)
{
    const EntryFormCellCase& c = GetParam();
    // The change has to come before the build, since the form reads the records while it is
    // written.
    runSql(c.sql);
    ASSERT_TRUE(build("S4622"));
    EXPECT_EQ(row(c.row).value(c.column), QString::fromUtf8(c.cell));
}

// These are macros and not constants so that the compiler can join them with the neighbouring
// string literals into one statement.
#define EF_ATHLETE "update Entry_Game_Event_Athletes set "
#define EF_ENTRY "update Entry_Game_Event_Entries set "
#define EF_EVENT "update Info_Game_Sport_Events set "
#define EF_INFO "update Entry_Game_AthleteInfo set "
// Begins with a space and ends in "and ", so it fits directly after "where" and a case adds just
// the last condition, for example EntryID = 'N4602'.
#define EF_G46 " OrgID = 'DEMO04' and GameID = 46 and "

// Read each case against the unchanged cell: row 4 column 7 holds 11.5, row 3 column 8 (替补东城一),
// row 4 column 9 [城区联队]. A further result adds a carriage return and its text, so 12.0 after an
// empty first result gives \r12.0, and after 11.5 it gives 11.5\r12.0. Quota marks follow the
// result, as in 11.5◇. If event and athlete both have a quota value, only the event's mark is
// shown. The lambda at the end takes the test name from the case.
INSTANTIATE_TEST_SUITE_P(
    EntryForm, EntryFormCells,
    ::testing::Values(
        EntryFormCellCase{"PairsOneEntryEmptyGivesTick", EF_EVENT "EntriesLimited = 1 where" EF_G46 "EventID = '460102'",
                          2, 8, "√"},
        EntryFormCellCase{"PairsOneEntryReserved", EF_EVENT "EntriesLimited = 1 where" EF_G46 "EventID = '460102'", 3, 8,
                          "(替补)"},
        EntryFormCellCase{"PendingJointReserved",
                          EF_ENTRY "IsNonQuota = 9 where" EF_G46 "EntryID = 'N4602';" EF_EVENT
                                   "EnableCrossDelegation = 1 where" EF_G46 "EventID = '460102'",
                          3, 8, "[待联合](R)"},
        EntryFormCellCase{"PendingJointWithResultsShown",
                          EF_ENTRY "IsNonQuota = 9 where" EF_G46 "EntryID = 'N4602';" EF_EVENT
                                   "EnableCrossDelegation = 1 where" EF_G46 "EventID = '460102'",
                          2, 8, "[待联合]"},
        EntryFormCellCase{"RelayReservedWithoutTeamWord", EF_ENTRY "IsCrossDelegation = null where" EF_G46 "EntryID = 'N4603'",
                          3, 9, "(替补城区联)"},
        EntryFormCellCase{"RelayMixedReserved",
                          EF_ENTRY "IsCrossDelegation = null where" EF_G46 "EntryID = 'N4603';" EF_ATHLETE
                                   "IsGenderX = '1' where" EF_G46 "EventID = '460103'",
                          3, 9, "[男子甲组](替补城区联)"},
        EntryFormCellCase{"RelayOneEntryWithResult",
                          EF_ENTRY "IsCrossDelegation = null, Result = '42.1' where" EF_G46 "EntryID = 'N4603';" EF_EVENT
                                   "EntriesLimited = 1 where" EF_G46 "EventID = '460103'",
                          4, 9, "42.1"},
        EntryFormCellCase{"RelayWithResultAndShortName",
                          EF_ENTRY "IsCrossDelegation = null, Result = '42.1' where" EF_G46 "EntryID = 'N4603'", 4, 9,
                          "42.1(城区联)"},
        EntryFormCellCase{"TeamEventPlainGivesTick",
                          EF_ENTRY "IsCrossDelegation = null where" EF_G46 "EntryID = 'N4603';" EF_EVENT
                                   "EventTypeNo = 8 where" EF_G46 "EventID = '460103'",
                          4, 9, "√"},
        EntryFormCellCase{"TeamEventMixed",
                          EF_ENTRY "IsCrossDelegation = null where" EF_G46 "EntryID = 'N4603';" EF_EVENT
                                   "EventTypeNo = 8 where" EF_G46 "EventID = '460103';" EF_ATHLETE
                                   "IsGenderX = '1' where" EF_G46 "EventID = '460103'",
                          4, 9, "[男子甲组]"},
        EntryFormCellCase{"JointWithResult", EF_ENTRY "Result = '42.1' where" EF_G46 "EntryID = 'N4603'", 4, 9,
                          "42.1[城区联队]"},
        EntryFormCellCase{"TeamMemberWithResult", EF_ATHLETE "IsTeamMember = '1' where" EF_G46 "EntryID = 'N4604'", 4, 7,
                          "11.5√(+团体)"},
        EntryFormCellCase{"TeamMemberWithoutResult", EF_ATHLETE "IsTeamMember = '1' where" EF_G46 "EntryID = 'N4605'", 1,
                          7, "(+团体)★"},
        EntryFormCellCase{"FurtherResultOnly", EF_ENTRY "Result = '', Result2 = '12.0' where" EF_G46 "EntryID = 'N4604'",
                          4, 7, "\r12.0"},
        EntryFormCellCase{"ResultsJoined", EF_ENTRY "Result3 = '12.0' where" EF_G46 "EntryID = 'N4604'", 4, 7,
                          "11.5\r12.0"},
        EntryFormCellCase{"RankAlone",
                          "update Info_Game_Sport_Groups set NeedRank = '1' where" EF_G46 "GroupID = '4601'", 2, 7,
                          "√[P2]"},
        EntryFormCellCase{"RankAfterMark",
                          "update Info_Game_Sport_Groups set NeedRank = '1' where" EF_G46 "GroupID = '4601'", 3, 7,
                          "△[P2]"},
        EntryFormCellCase{"Quota5", EF_ATHLETE "IsNonQuota = 5 where" EF_G46 "EntryID = 'N4604'", 4, 7, "11.5◇"},
        EntryFormCellCase{"Quota19", EF_ATHLETE "IsNonQuota = 19 where" EF_G46 "EntryID = 'N4604'", 4, 7, "11.5(测)"},
        EntryFormCellCase{"Quota2", EF_ATHLETE "IsNonQuota = 2 where" EF_G46 "EntryID = 'N4604'", 4, 7, "11.5※"},
        EntryFormCellCase{"Quota7", EF_ATHLETE "IsNonQuota = 7 where" EF_G46 "EntryID = 'N4604'", 4, 7, "11.5※"},
        EntryFormCellCase{"Quota6", EF_ATHLETE "IsNonQuota = 6 where" EF_G46 "EntryID = 'N4604'", 4, 7, "11.5□"},
        EntryFormCellCase{"AthleteQuota3", EF_INFO "IsNonQuota = 3 where" EF_G46 "AthleteID = 'A4604'", 4, 7, "11.5★"},
        EntryFormCellCase{"AthleteQuota10", EF_INFO "IsNonQuota = 10 where" EF_G46 "AthleteID = 'A4604'", 4, 7, "11.5Θ"},
        EntryFormCellCase{"EventQuotaBeforeAthleteQuota",
                          EF_ATHLETE "IsNonQuota = 6 where" EF_G46 "EntryID = 'N4604';" EF_INFO
                                     "IsNonQuota = 1 where" EF_G46 "AthleteID = 'A4604'",
                          4, 7, "11.5□"}),
    [](const ::testing::TestParamInfo<EntryFormCellCase>& info) { return std::string(info.param.name); });

TEST_F(EntryForm, TestDataSetReadsItsOwnTablesAndMarksTheTitle)
{
    // The test tables hold a copy of the game whose joint team has another
    // name: the joint-team lines come from the data set's own tables.
    for (const char* t : {"Entry_Game_Event_Athletes", "Entry_Game_Event_Entries", "Entry_Game_AthleteInfo"})
        runSql(std::string("insert into ") + t + "_Test select * from " + t
               + " where OrgID = 'DEMO04' and GameID = 46;");
    // Only the copy is renamed, so 测试联队 on the paper can come from nowhere but the test tables.
    runSql("update Entry_Game_Event_Entries_Test set EntryName = '测试联队' where OrgID = 'DEMO04' and GameID = 46 and "
           "EntryID = 'N4603';");
    // Data sets 1 and 2 both read the test tables; what differs is the marking, which only 1 adds
    // to title and heading.
    struct Case {
        int dataMode;
        const char* title;
        const char* heading;
    };
    for (const Case& c : {Case{1, "示范市第三届全民运动会_羽毛球_报名表_测试", "羽毛球  【测试】"},
                          Case{2, "示范市第三届全民运动会_羽毛球_报名表", "羽毛球  "}}) {
        SCOPED_TRACE(c.dataMode);
        ASSERT_TRUE(build("S4622", QString(), false, c.dataMode));
        EXPECT_EQ(window->myRVE->ReportTitle, QString::fromUtf8(c.title));
        const QStringList lines = paragraphs();
        EXPECT_EQ(lines.value(1), QString::fromUtf8(c.heading));
        EXPECT_TRUE(lines.contains("男子甲组团体接力\t\t测试联队\t\t东城区代表队、西城区代表队"));
        // The two tabs tie the search to the joint-team line, where the team name follows the
        // event.
        EXPECT_FALSE(lines.join("\n").contains("\t\t城区联队"));
        EXPECT_EQ(row(4).value(9), "[测试联队]");
        // Both sides of the join must be test tables; a mix would pair test athletes with entries
        // of the real data set.
        EXPECT_NE(sqlWith("from Entry_Game_Event_Athletes_Test a left outer join Entry_Game_Event_Entries_Test b"), "");
    }
}

TEST_F(EntryForm, StaffLinesFollowTheChosenGroupsGender)
{
    // The women's group leaves the men's-team coach out; the men's keeps him.
    ASSERT_TRUE(build("S4624", "4602", true));
    // The list's contains() compares whole paragraphs, so this match also proves that no further
    // coach stands at the end of the line.
    EXPECT_TRUE(paragraphs().contains("领队:赵领\t\t教练:钱教(女)"));
    ASSERT_TRUE(build("S4624", "4601", true));
    EXPECT_TRUE(paragraphs().contains("领队:赵领\t\t教练:钱教(女)\t孙教【男队】"));
}

TEST_F(EntryForm, GroupPagesChainIntoOneDocumentWithTheNoticeOnTheFirst)
{
    // build() is not used here because it starts a separate builder run for each form and passes
    // no notice.
    signIn("S4622");
    bool first = false, second = false;
    // Both forms are written inside one builder run, the second with append set, so they end up in
    // the same document.
    window->RunReportBuilder([&] {
        first = window->BuildEntryForm("DEMO04", 46, "YY", "|甲组", "规则提示", 0, false, true, false);
        second = window->BuildEntryForm("DEMO04", 46, "YY", "|乙组", QString(), 0, true, true, false);
    });
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // One table per group shows that the second form was added and did not replace the first.
    EXPECT_EQ(documentTables(document()).size(), 2u);
    const QStringList lines = paragraphs();
    // The notice is handed to the first call alone, and the second must not repeat it.
    EXPECT_EQ(lines.count("规则提示"), 1);
    EXPECT_TRUE(lines.contains("羽毛球  甲组"));
    EXPECT_TRUE(lines.contains("羽毛球  乙组"));
    // Each call sets the title; an appended page adds no group part.
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第三届全民运动会_羽毛球_报名表");
}

// The registration number gives way when the event columns need the room. The bound is 12 events,
// or 10 when the county column takes part of the width, and each bound is tested on both sides.
TEST_F(EntryForm, RegistrationNumberColumnByEventCountAndGameKind)
{
    struct Case {
        bool county;
        int events;
        bool regNo;
    };
    for (const Case& c : {Case{false, 12, true}, Case{false, 13, false}, Case{true, 10, true}, Case{true, 11, false}}) {
        SCOPED_TRACE(std::to_string(c.events) + (c.county ? " county" : ""));
        // Removes the events added in the previous round; otherwise the inserts would collide with
        // them and the count would be wrong. For 12 events the loop below runs from 3 to 11 and
        // adds nine to the three of the seed.
        runSql("delete from Info_Game_Sport_Events where OrgID = 'DEMO04' and GameID = 46 and EventID like '4601E%';");
        runSql(std::string("update Info_Games set NeedCountyScore = '") + (c.county ? "1" : "")
               + "' where OrgID = 'DEMO04' and GameID = 46;");
        // Three named events in the seed; the rest added to the first group.
        for (int i = 3; i < c.events; ++i)
            runSql("insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, "
                   "OnlyResultFlag) values ('DEMO04', 46, 'YY', '4601E"
                   + std::to_string(i) + "', '4601', '项目" + std::to_string(i) + "', 0, 0);");
        ASSERT_TRUE(build("S4622"));
        EXPECT_EQ(row(0).contains("注册号"), c.regNo);
        EXPECT_EQ(row(0).contains("所属\r县区"), c.county);
    }
}

TEST_F(EntryForm, PositionHeaderByGameType)
{
    // Set for every group of the game, which brings in the position column for the whole-sport
    // form.
    runSql("update Info_Game_Sport_Groups set NeedPosition = '1' where OrgID = 'DEMO04' and GameID = 46;");
    for (const auto& [gameType, header] : {std::pair{40, "场上位置"}, std::pair{41, "申报考点"}}) {
        SCOPED_TRACE(gameType);
        runSql("update Info_Games set GameType = " + std::to_string(gameType) + " where OrgID = 'DEMO04' and GameID = 46;");
        ASSERT_TRUE(build("S4622"));
        // Index 7 directly follows the shirt number at 6, so the first event column moves to 8.
        // The game type changes the header text and not the place.
        EXPECT_EQ(row(0).value(7), QString::fromUtf8(header));
    }
}

// The delegation a user's form is limited to, by role, game class and data
// set: read from the entry count's scope piece.
TEST_F(EntryForm, ScopeByRoleGameClassAndDataSet)
{
    // Unit and UnitDeclare differ on purpose, so the expected scope shows which of the two was
    // used. The school is named 东城区, which lets its user match by school id or by delegation name.
    runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
           "('DEMO04', 'R4620', '区局', 20, '东城区', '东城申报', ''),"
           "('DEMO04', 'R4634', '申报单位', 34, '东城区', '西城区', ''),"
           "('DEMO04', 'R4630', '学校', 30, '', '', 'SCH46');"
           "insert into School_Info_School (SchoolID, SchoolName, OrgID) values ('SCH46', '东城区', 'DEMO04');");
    // A user, the game class and data set to build with, and the condition expected in the count
    // query.
    struct Case {
        const char* staff;
        int gameClass;
        int dataMode;
        const char* scope;  // nullptr: the whole sport
    };
    // For data set 0, user R4634 is limited by Unit in class 0 and by UnitDeclare in class 1,
    // while R4620 loses its limit in class 1. In data sets 8 and 9 the two unit users see the
    // whole sport, but the school user stays limited by its school id.
    const Case cases[] = {
        {"R4620", 0, 0, " e.DelegationEnroll='东城区' "},
        {"R4634", 0, 0, " e.DelegationEnroll='东城区' "},
        {"R4630", 0, 0, " (b.SchoolID='SCH46' or e.DelegationEnroll='东城区') "},
        {"R4620", 1, 0, nullptr},
        {"R4634", 1, 0, " e.DelegationEnroll='西城区' "},
        {"R4630", 1, 0, " (b.SchoolID='SCH46' or e.DelegationEnroll='东城区') "},
        {"R4620", 0, 8, nullptr},
        {"R4634", 0, 9, nullptr},
        {"R4630", 1, 8, " (b.SchoolID='SCH46' or e.DelegationEnroll='') "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.staff) + " class " + std::to_string(c.gameClass) + " mode "
                     + std::to_string(c.dataMode));
        runSql("update Info_Games set GameClass = " + std::to_string(c.gameClass)
               + " where OrgID = 'DEMO04' and GameID = 46;");
        // The result is ignored: some scopes or data sets have no entries, yet the count query
        // carrying the scope is sent all the same.
        build(c.staff, QString(), false, c.dataMode);
        const std::string count = sqlWith("select Count(*) as Counts from ");
        ASSERT_FALSE(count.empty());
        if (c.scope) {
            // The scope text starts with its own blank, so two blanks after "and" are expected.
            EXPECT_NE(count.find(std::string(" and ") + c.scope), std::string::npos) << count;
        } else {
            // For the whole sport neither kind of limit may appear, by delegation or by school.
            EXPECT_EQ(count.find("DelegationEnroll"), std::string::npos) << count;
            EXPECT_EQ(count.find("SchoolID"), std::string::npos) << count;
        }
    }
}

// A fetched-in athlete is marked Θ; a stored 0 or blank is no mark.
TEST_F(EntryForm, FetchedInMarkOnlyForASetFlag)
{
    // Θ comes after the other name marks, so 王五* becomes 王五*Θ when the flag is 1.
    const std::pair<const char*, const char*> cases[] = {{"1", "王五*Θ"}, {"0", "王五*"}, {"", "王五*"}};
    for (const auto& [flag, name] : cases) {
        SCOPED_TRACE(flag);
        runSql(std::string("update Entry_Game_AthleteInfo set IsFetchin = '") + flag
               + "' where OrgID = 'DEMO04' and GameID = 46 and AthleteID = 'A4604';");
        ASSERT_TRUE(build("S4622"));
        EXPECT_EQ(row(4).value(1), name);
    }
}

// Equestrian forms read the horses as their results, judo its weight class
// for the events that have one; other sports the entries' results.
TEST_F(EntryForm, ResultFieldsOfEquestrianAndJudo)
{
    // Builds a small sport from that of the seed: copied settings and groups, one event with a
    // weight class and one athlete. %1 is the sport id and %2 its name. The athlete has a horse
    // name and a passport while the entry has the result 90.5, so the cell reveals which fields
    // the sport read.
    const char* copyRows =
        "insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, NeedBibID, NeedResult, "
        " NonQuotaLimited, NonQuotaTitle) select OrgID, GameID, '%1', '%2', '%2', NeedBibID, NeedResult, NonQuotaLimited, "
        " NonQuotaTitle from Info_Game_Sports where OrgID = 'DEMO04' and GameID = 46 and SportID = 'YY';"
        "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, EntryStartDate, "
        " EntryEndDate, GroupShowOrder) select OrgID, GameID, '%1', GroupID, GroupName, Gender, EntryStartDate, "
        " EntryEndDate, GroupShowOrder from Info_Game_Sport_Groups where OrgID = 'DEMO04' and GameID = 46 and SportID = 'YY';"
        "insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, "
        " EntriesLimited, OnlyResultFlag, EnableCrossDelegation, EventClassNo) values "
        " ('DEMO04', 46, '%1', '%101', '4601', '个人赛', 0, 2, 0, 0, 1);"
        "insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder) "
        " select OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder from Info_Game_Delegations "
        " where 0;"
        "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, EnrollID, BibID, "
        " DelegationID, GroupID, IsNonQuota, ScoreType, HorseName, HorsePassport, IsFetchin, IsGoalKeeper, "
        " AgreementDelegationID, DoubleDelegationID) values "
        " ('DEMO04', 46, '%1', 'A%1', '骑手', '男', '20', 'R%1', 1, 'D462', '4601', 0, 0, '追风', 'P001', '', '', '', '');"
        "insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, "
        " Result, RankNo) values ('DEMO04', 46, '%1', '%101', 'N%1', 'D462', '', '90.5', '');"
        "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
        " DelegationID, EntryNo, IsReserved, IsTeamMember, IsNonQuota) values "
        " ('DEMO04', 46, '%1', '%101', 'N%1', 'A%1', '4601', 'D462', 1, '', '', 0);";
    struct Case {
        const char* sport;
        const char* enroll;
        const char* results;  // the athlete query's result columns
        const char* cell;     // the event cell
    };
    // With the same records in each sport, equestrian joins horse name and passport to 追风\rP001,
    // judo shows 追风 because the event's class number 1 is above 0, and tennis falls back to the
    // entry's 90.5.
    const Case cases[] = {
        // the passport on the horse's second line
        {"MS", "马术", "b.HorseName as Result,b.HorsePassport as Result2,b.HorseName2 as Result3,", "追风\rP001"},
        {"RD", "柔道", "case when d.EventClassNo>0 then b.HorseName else '' end as Result,'' as Result2,", "追风"},
        {"WQ", "网球", "c.Result,c.Result2,c.Result3,", "90.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sport);
        runSql(QString::fromUtf8(copyRows).arg(c.sport, QString::fromUtf8(c.enroll)).toStdString());
        // Repeats the steps of build(), whose sport is fixed to YY.
        signIn("S4622");
        server().clearRequests();
        bool built = false;
        window->RunReportBuilder(
            [&] { built = window->BuildEntryForm("DEMO04", 46, c.sport, "|", QString(), 0, false, false, true); });
        ASSERT_TRUE(built);
        const std::string athletes = sqlWith("as GroupName1");
        EXPECT_NE(athletes.find(c.results), std::string::npos) << athletes;
        EXPECT_EQ(row(1).value(1), "骑手");
        // The sport has a single event, so the last column is its cell whatever base columns come
        // before.
        EXPECT_EQ(row(1).last().toStdString(), c.cell);
    }
}

// A traditional-school game with more events than the number column leaves
// room for: no "注册号" header and no registration cell, so the workbook
// holds each row's texts under their own headers.
TEST_F(EntryForm, TraditionalSchoolFormWithoutNumbersExportsAlignedColumns)
{
    // Ten events are added to the three of the seed, which makes 13 and passes the bound of 12 for
    // the registration number.
    runSql("update Info_Games set GameType = 30 where OrgID = 'DEMO04' and GameID = 46;"
           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 10) "
           "insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, "
           "EntriesLimited, OnlyResultFlag, EnableCrossDelegation) select 'DEMO04', 46, 'YY', printf('4619%02d', i), "
           "'4601', printf('项目%02d', i), 0, 2, 0, 0 from n;");
    ASSERT_TRUE(build("S4622"));
    QTextTable* t = table();
    ASSERT_NE(t, nullptr);
    QStringList headers = row(0);
    EXPECT_FALSE(headers.contains("注册号"));
    EXPECT_EQ(headers.mid(0, 4), QStringList({"队伍", "姓名", "年龄组别", "参赛\r年龄"}));
    EXPECT_EQ(row(1).value(1), "李梅◎");
    // The group follows the name directly: dropping the header without the cell would leave a
    // number here and shift the rest of the row.
    EXPECT_EQ(row(1).value(2), "女子乙组");

    window->myRVE->ExportExcelFile();
    // The workbook is opened only after the export has reported the expected status, as the path
    // below is read from the same object.
    ASSERT_EQ(window->myRVE->ExportStatus, 9);
    TWorkbook book;
    ASSERT_TRUE(book.Open(window->myRVE->ResultFilePath)) << book.ErrorText().toStdString();
    // Headers such as 参赛\r年龄 contain line breaks that a sheet may store in another form, so both
    // sides are compared without them.
    const auto plain = [](QString text) { return text.remove('\r').remove('\n'); };
    // The sheet's first row is the title; the table follows, row for row.
    for (int r = 0; r < t->rows(); ++r) {
        SCOPED_TRACE(r);
        const QStringList cells = row(r);
        for (int c = 0; c < cells.size(); ++c)
            EXPECT_EQ(plain(book.CellText(r + 2, c + 1)).trimmed(), plain(cells[c]).trimmed()) << c;
        // The cell after the last column must be empty; text there would mean that a row is wider
        // than its headers.
        EXPECT_TRUE(book.CellText(r + 2, cells.size() + 1).isEmpty());
    }
}

// The twenty base column sets: by age group or sex, school, county or
// plain, with or without the delegation and the registration number.
TEST_F(EntryForm, TwentyBaseColumnSets)
{
    // Five switches select the leading columns. A school form has neither county nor registration
    // number, which leaves 4 sets with a school and 16 without.
    struct Case {
        bool ageGroup, school, county, delegation, regNo;
        const char* headers;
    };
    const Case cases[] = {
        {true, true, false, true, false, "队伍;姓名;就读学校;年龄组别;参赛\r年龄"},
        {true, true, false, false, false, "姓名;就读学校;年龄组别;参赛\r年龄"},
        {true, false, true, true, true, "队伍;姓名;注册号;年龄组别;参赛\r年龄;所属\r县区"},
        {true, false, true, false, true, "姓名;注册号;年龄组别;参赛\r年龄;所属\r县区"},
        {true, false, true, true, false, "队伍;姓名;年龄组别;参赛\r年龄;所属\r县区"},
        {true, false, true, false, false, "姓名;年龄组别;参赛\r年龄;所属\r县区"},
        {true, false, false, true, true, "队伍;姓名;注册号;年龄组别;参赛\r年龄"},
        {true, false, false, false, true, "姓名;注册号;年龄组别;参赛\r年龄"},
        {true, false, false, true, false, "队伍;姓名;年龄组别;参赛\r年龄"},
        {true, false, false, false, false, "姓名;年龄组别;参赛\r年龄"},
        {false, true, false, true, false, "队伍;姓名;就读学校;性别;参赛\r年龄"},
        {false, true, false, false, false, "姓名;就读学校;性别;参赛\r年龄"},
        {false, false, true, true, true, "队伍;姓名;注册号;性别;参赛\r年龄;所属\r县区"},
        {false, false, true, false, true, "姓名;注册号;性别;参赛\r年龄;所属\r县区"},
        {false, false, true, true, false, "队伍;姓名;性别;参赛\r年龄;所属\r县区"},
        {false, false, true, false, false, "姓名;性别;参赛\r年龄;所属\r县区"},
        {false, false, false, true, true, "队伍;姓名;注册号;性别;参赛\r年龄"},
        {false, false, false, false, true, "姓名;注册号;性别;参赛\r年龄"},
        {false, false, false, true, false, "队伍;姓名;性别;参赛\r年龄"},
        {false, false, false, false, false, "姓名;性别;参赛\r年龄"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers);
        // Each round starts from the events of the seed, since the previous one may have added
        // ten.
        runSql("delete from Info_Game_Sport_Events where OrgID = 'DEMO04' and GameID = 46 and EventID like '4601E%';");
        runSql(std::string("update Info_Games set NeedSchoolGrade = '") + (c.school ? "1" : "") + "', NeedCountyScore = '"
               + (c.county ? "1" : "") + "' where OrgID = 'DEMO04' and GameID = 46;");
        // Three events of the seed and ten more make 13 for the whole sport, above the bound of 12
        // and also above the 10 that applies with the county column.
        if (!c.regNo)
            for (int i = 0; i < 10; ++i)
                runSql("insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, "
                       "EventTypeNo, OnlyResultFlag) values ('DEMO04', 46, 'YY', '4601E"
                       + std::to_string(i) + "', '4601', '项目" + std::to_string(i) + "', 0, 0);");
        // Two switches are set through the call and not the database: S4622 gets the delegation
        // column and S4624 does not, and a group id in place of the empty key turns age group into
        // sex.
        ASSERT_TRUE(build(c.delegation ? "S4622" : "S4624", c.ageGroup ? QString() : QStringLiteral(" 4601 ")));
        const QStringList expected = QString::fromUtf8(c.headers).split(';');
        // Only the leading columns are compared, because bib, shirt number and event columns
        // follow and vary with user and group.
        EXPECT_EQ(row(0).mid(0, expected.size()), expected);
    }
}
