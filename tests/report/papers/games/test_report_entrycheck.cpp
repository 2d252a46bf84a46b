// The entry form with the server's entry check, built by type codes 1 and 15
// on a report window against the demo seed: the check's request and its
// failure text, the unit counts that decide between one form and a form per
// group, the two group queries and what each form call receives.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <set>

namespace detail {
struct EntryCheckCall {
    QString groupKey, notice;
    int dataMode;
    bool append, withStaff, caretToTop;
    bool operator==(const EntryCheckCall&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const EntryCheckCall& c)
{
    return os << "{" << c.groupKey.toStdString() << ", " << c.notice.toStdString() << ", " << c.dataMode << ", "
              << c.append << c.withStaff << c.caretToTop << "}";
}
}  // namespace detail
using detail::EntryCheckCall;

class EntryCheck : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        devserver::registerEntryMethods(server());
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
               "('DEMO04', 'EC22', '管理员', 22, '示范市第一中学', '', ''),"
               "('DEMO04', 'EC24', '一中参赛', 24, '示范市第一中学', '东城区', ''),"
               "('DEMO04', 'EC34', '县区', 34, '示范县体育局', '示范市第一中学', ''),"
               "('DEMO04', 'EC29', '家长', 29, '示范市第一中学', '', ''),"
               "('DEMO04', 'EC27', '裁判', 27, '示范市第一中学', '', ''),"
               "('DEMO04', 'EC30', '体校', 30, '示范县体育局', '', 'SCH02'),"
               "('DEMO04', 'EC31', '无校', 30, '示范市第一中学', '', 'NONE');");
        as("EC20");
        window->EntryFormCall = [this](const QString& key, const QString& notice, int dataMode, bool append,
                                       bool withStaff, bool caretToTop) {
            calls.push_back({key, notice, dataMode, append, withStaff, caretToTop});
            return !emptyGroups.count(key);
        };
    }
    void as(const QString& staffId) { window->SetUserIdentity("DEMO04", "U46", staffId, "F46"); }
    void build(int code, const QString& sport = "WS", int dataMode = 0, int game = 461)
    {
        calls.clear();
        server().clearRequests();
        window->BuildGameReport(code, "DEMO04", game, sport, dataMode, false);
    }
    std::vector<devserver::RecordedRequest> checks() { return server().requests("Interface_Entry_Function"); }
    // The SQL texts sent that contain a piece.
    std::vector<std::string> sqlWith(const std::string& piece)
    {
        std::vector<std::string> out;
        for (const std::string& s : sqlSent())
            if (s.find(piece) != std::string::npos)
                out.push_back(s);
        return out;
    }
    void addWushuAthlete(const char* group = "W1", const char* delegation = "D01")
    {
        runSql(std::string("insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, "
                           "GroupID, DelegationID) values ('DEMO04', 461, 'WS', 'WE1', '46199', 'A00016', '")
               + group + "', '" + delegation + "');");
    }
    std::vector<EntryCheckCall> calls;
    std::set<QString> emptyGroups;  // form calls for these keys write nothing
};

TEST_F(EntryCheck, CheckRequestAndOneFormBelowFiveAthletesPerGroup)
{
    build(1);
    const auto sent = checks();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                         "sportid", "groupid", "testmode", "functitle"}));
    const std::vector<std::pair<std::string, std::string>> values{
        {"orgid", "DEMO04"}, {"userid", "U46"},  {"mstaffid", "EC20"},   {"functionpass", "F46"},        {"gameid", "461"},
        {"sportid", "WS"},   {"groupid", ""}, {"testmode", "0"}, {"functitle", "entrycheck"}};
    for (const auto& [key, value] : values)
        EXPECT_EQ(sent[0].value(key), value) << key;

    // Nine athletes of the unit in two group names: one form with the seal block.
    const auto counts = sqlWith("Count(distinct AthleteID)");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_NE(counts[0].find("from ( Entry_Game_Event_Athletes a left outer join Info_Game_Delegations b"),
              std::string::npos);
    EXPECT_NE(counts[0].find(" and b.DelegationEnroll='示范市第一中学' "), std::string::npos) << counts[0];
    EXPECT_EQ(calls, (std::vector<EntryCheckCall>{{"", "", 0, false, true, true}}));
    EXPECT_TRUE(sqlWith("select GroupID,").empty());
    EXPECT_TRUE(sqlWith("select  GroupName").empty());

    // The tenth reaches the bound: a form per group id, men before women of
    // one show order, the show group left out.
    addWushuAthlete();
    build(1);
    EXPECT_EQ(calls, (std::vector<EntryCheckCall>{{"W1", "", 0, false, true, false},
                                                  {"W2", "", 0, true, true, false},
                                                  {"W3", "", 0, true, true, false}}));
    const auto byId = sqlWith("select GroupID,GroupShowOrder");
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_NE(byId[0].find(" and a.GroupShowOrder<999 "), std::string::npos);
    EXPECT_NE(byId[0].find(" order by GroupShowOrder,GroupIndex"), std::string::npos);
    EXPECT_TRUE(sqlWith("select  GroupName").empty());
}

TEST_F(EntryCheck, FailureTextGoesToTheFirstFormWritten)
{
    // Swimming fails the check; with no unit the forms are split by name,
    // and the first group writes nothing.
    as("EC22");
    runSql("insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder) "
           "values ('DEMO04', 461, 'YY', 'Y3', '乙组', 'M', 2), ('DEMO04', 461, 'YY', 'Y4', '丙组', 'M', 3);");
    emptyGroups = {"|甲组"};
    build(1, "YY");
    ASSERT_EQ(checks().size(), 1u);
    const QString failure =
        QStringLiteral("报名规则检查未通过：游泳每个代表队每个小项限报2人，请核对报名数据！\r");
    EXPECT_EQ(calls, (std::vector<EntryCheckCall>{{"|甲组", failure, 0, false, true, false},
                                                  {"|乙组", failure, 0, false, true, false},
                                                  {"|丙组", "", 0, true, true, false}}));
    // No unit: no count of its entries.
    EXPECT_TRUE(sqlWith("Count(distinct AthleteID)").empty());
    EXPECT_EQ(sqlWith("upper(Gender)='X' and GroupShowOrder<999").size(), 1u);

    // The check passes for wushu: no text.
    build(1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].notice, "");
}

TEST_F(EntryCheck, UnitByRole)
{
    struct Row {
        const char* staff;
        const char* unit;  // nullptr: no unit count
    } rows[] = {
        {"EC20", "示范市第一中学"}, {"EC24", "示范市第一中学"}, {"EC34", "示范市第一中学"},
        {"EC30", "示范市第一中学"}, {"EC31", nullptr},         {"EC22", nullptr},
        {"EC27", nullptr},         {"NOROW", nullptr},        {"", nullptr},
    };
    for (const Row& r : rows) {
        as(r.staff);
        build(1);
        const auto counts = sqlWith("Count(distinct AthleteID)");
        // Every role but 23 and 29 gets the check, even without a staff row.
        EXPECT_EQ(checks().size(), 1u) << r.staff;
        if (!r.unit) {
            EXPECT_TRUE(counts.empty()) << r.staff;
            // Without a unit the count stays above the bound: always split.
            EXPECT_EQ(calls.size(), 3u) << r.staff;
            continue;
        }
        ASSERT_EQ(counts.size(), 1u) << r.staff;
        EXPECT_NE(counts[0].find(std::string(" and b.DelegationEnroll='") + r.unit + "' "), std::string::npos)
            << r.staff << counts[0];
        EXPECT_EQ(calls.size(), 1u) << r.staff;
    }
}

TEST_F(EntryCheck, CoachAndParentRolesSplitByNameWithoutCheckOrCounts)
{
    runSql("update Info_Staff set Unit = '示范市第一中学' where OrgID = 'DEMO04' and StaffID = 'EC23';");
    for (const char* staff : {"EC23", "EC29"}) {
        as(staff);
        build(1);
        EXPECT_TRUE(checks().empty()) << staff;
        EXPECT_TRUE(sqlWith("Count(").empty()) << staff;
        EXPECT_EQ(calls, (std::vector<EntryCheckCall>{{"|甲组", "", 0, false, true, false},
                                                      {"|乙组", "", 0, true, true, false}}))
            << staff;
        const auto byName = sqlWith("select  GroupName,min(GroupShowOrder) as ShowOrder");
        ASSERT_EQ(byName.size(), 1u);
        EXPECT_NE(byName[0].find(" group by GroupName order by min(GroupShowOrder),GroupName"), std::string::npos);
    }
}

TEST_F(EntryCheck, OtherDataSetsSkipTheCheckAndCountTheirOwnTable)
{
    for (const char* table : {"VRS_Entry_Game_Event_Athletes", "Entry_Game_Event_Athletes_IRS",
                              "Entry_Game_Event_Athletes_Test"})
        runSql(std::string("insert into ") + table
               + " (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID) select OrgID, GameID, "
                 "SportID, EventID, EntryID, AthleteID, GroupID, DelegationID from Entry_Game_Event_Athletes where "
                 "GameID = 461;");
    const std::pair<int, const char*> sets[] = {{8, "from ( VRS_Entry_Game_Event_Athletes a "},
                                                {9, "from ( Entry_Game_Event_Athletes_IRS a "},
                                                {1, "from ( Entry_Game_Event_Athletes_Test a "}};
    for (const auto& [mode, table] : sets) {
        build(1, "WS", mode);
        EXPECT_TRUE(checks().empty()) << mode;
        EXPECT_EQ(sqlWith(table).size(), 1u) << mode;
        EXPECT_EQ(calls, (std::vector<EntryCheckCall>{{"", "", mode, false, true, true}})) << mode;
    }
}

TEST_F(EntryCheck, DirectCodeWritesOneFormWithoutCheckOrSealBlock)
{
    addWushuAthlete();
    for (int mode : {0, 8}) {
        build(15, "WS", mode);
        EXPECT_TRUE(checks().empty());
        EXPECT_TRUE(sqlWith("Count(").empty());
        EXPECT_EQ(calls, (std::vector<EntryCheckCall>{{"", "", mode, false, false, true}}));
    }
}

TEST_F(EntryCheck, MixedGroupsAndNamedSportsSplitByName)
{
    as("EC22");
    // Taekwondo has a mixed group.
    build(1, "TKD");
    EXPECT_EQ(calls, (std::vector<EntryCheckCall>{{"|甲组", "", 0, false, true, false},
                                                  {"|公开组", "", 0, true, true, false}}));
    // A mixed group at 999 does not count.
    runSql("update Info_Game_Sport_Groups set GroupShowOrder = 999 where GameID = 461 and GroupID = 'T2';");
    build(1, "TKD");
    EXPECT_EQ(calls, (std::vector<EntryCheckCall>{{"T1", "", 0, false, true, false}}));

    // Every sport of the list by its entry word (trimmed); another word by id.
    const char* named[] = {"田径", "游泳", "蹦床", "帆板", "帆船", "高尔夫球", "击剑", "激流回旋", "皮划艇",
                           "赛艇", "乒乓球", "羽毛球", "网球", "射箭", "体操", "跳水", "自行车", " 田径 "};
    for (const char* word : named) {
        runSql(std::string("update Info_Game_Sports set SportEnroll = '") + word
               + "' where OrgID = 'DEMO04' and GameID = 461 and SportID = 'WS';");
        build(1);
        EXPECT_EQ(calls.size(), 2u) << word;
        EXPECT_EQ(sqlWith("select  GroupName").size(), 1u) << word;
        EXPECT_TRUE(sqlWith("select GroupID,").empty()) << word;
    }
    for (const char* word : {"武术", "田径赛", "乒乓"}) {
        runSql(std::string("update Info_Game_Sports set SportEnroll = '") + word
               + "' where OrgID = 'DEMO04' and GameID = 461 and SportID = 'WS';");
        build(1);
        EXPECT_EQ(calls.size(), 3u) << word;
        EXPECT_EQ(sqlWith("select GroupID,").size(), 1u) << word;
    }
}

TEST_F(EntryCheck, NoGroupsOrFailedGroupQueryWriteNoForm)
{
    as("EC22");
    runSql("update Info_Game_Sport_Groups set GroupShowOrder = 1000 where GameID = 461 and SportID = 'WS';");
    build(1);
    EXPECT_TRUE(calls.empty());
    server().answerSql(devserver::Role::Org, "select GroupID,GroupShowOrder", devserver::Reply::error(-1, "失败"));
    runSql("update Info_Game_Sport_Groups set GroupShowOrder = 1 where GameID = 461 and SportID = 'WS';");
    build(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EntryCheck, NonNumericRoleOrCountStopsTheBuild)
{
    // A role that is no number: nothing is checked or built.
    runSql("update Info_Staff set StaffType = '2x' where OrgID = 'DEMO04' and StaffID = 'EC20';");
    build(1);
    EXPECT_TRUE(checks().empty());
    EXPECT_TRUE(calls.empty());

    // A count without an answer ends the build after the check.
    runSql("update Info_Staff set StaffType = '20' where OrgID = 'DEMO04' and StaffID = 'EC20';");
    server().answerSql(devserver::Role::Org, "Count\\(distinct AthleteID\\)", devserver::Reply::error(-1, "失败"));
    build(1);
    EXPECT_EQ(checks().size(), 1u);
    EXPECT_TRUE(sqlWith("upper(Gender)='X'").empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(EntryCheck, QuotedValuesStayValues)
{
    runSql("update Info_Staff set Unit = 'x'' or ''1''=''1' where OrgID = 'DEMO04' and StaffID = 'EC20';");
    build(1, "W'S");
    const auto counts = sqlWith("Count(distinct AthleteID)");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_NE(counts[0].find(" and a.SportID='W''S' "), std::string::npos) << counts[0];
    EXPECT_NE(counts[0].find(" and b.DelegationEnroll='x'' or ''1''=''1' "), std::string::npos) << counts[0];
    // The unit has no entries (0 in 0 groups is not below the bound): split,
    // and the sport has no groups.
    EXPECT_TRUE(calls.empty());
}

// Without the stand-in for the forms: the real forms of the groups follow
// each other in one document, each with its seal block.
TEST_F(EntryCheck, RealFormsOfTheGroupsInOneDocument)
{
    window->EntryFormCall = nullptr;
    // The user declares for 东城区: its forms list the athletes declared there.
    runSql("update Entry_Game_AthleteInfo set Unit2 = '东城区' where OrgID = 'DEMO04' and GameID = 461;");
    addWushuAthlete();
    build(1);
    QTextDocument* doc = window->myRVE->rve->document();
    EXPECT_EQ(documentTables(doc).size(), 3u);
    const QStringList lines = documentParagraphs(doc);
    EXPECT_EQ(lines.filter("单位盖章:示范市第一中学").size(), 3) << lines.join("|").toStdString();
}
