// The lookup lists and the server-side score sums against the stand-in
// servers: which server and method each reaches, its keys in order, the
// reply handed back, and the failures.
#include "DataModuleTestSupport.h"

#include "DialogService.h"
#include "HeldPort.h"

#include <functional>

using devserver::Reply;
using devserver::Role;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace

class LookupListsTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        dm->Login.orgid = "ORG1";
        dm->Login.userid = "13800000001";
        dm->Login.staffid = "S01";
        dm->Login.functionpass = "FP1";
        DialogService::ClearShownTexts();
    }
};

TEST_F(LookupListsTest, EachListAsksItsServerWithItsKeys)
{
    struct Case {
        const char* name;
        std::function<const JsonValue*(TDM&)> call;
        Role role;
        const char* method;
        Pairs keys;  // after orgid, userid, mstaffid and functionpass
    } cases[] = {
        {"OrgSportsList", [](TDM& d) { return d.OrgSportsList(); }, Role::Org, "Interface_Org_Para_Function",
         {{"functitle", "sportslist"}}},
        {"AthleteSportList -1", [](TDM& d) { return d.AthleteSportList(-1, 0); }, Role::Org,
         "Interface_Athlete_Info_Function", {{"gameid", "0"}, {"schoolid", ""}, {"functitle", "sportlist"}}},
        {"AthleteSportList 1", [](TDM& d) { return d.AthleteSportList(1, 5); }, Role::Org,
         "Interface_Athlete_Info_Function",
         {{"gameid", "5"}, {"schoolid", ""}, {"athletetype", "1"}, {"functitle", "sportlist"}}},
        {"AthleteSportListOfSchool", [](TDM& d) { return d.AthleteSportListOfSchool(2, 3, "SC'1"); }, Role::Org,
         "Interface_Athlete_Info_Function",
         {{"gameid", "3"}, {"schoolid", "SC'1"}, {"athletetype", "2"}, {"functitle", "sportlist"}}},
        {"DelegationList 0", [](TDM& d) { return d.DelegationList(0, 9); }, Role::Org,
         "Interface_Athlete_Info_Function", {{"gameid", "0"}, {"functitle", "delegationlist"}}},
        {"DelegationList 3", [](TDM& d) { return d.DelegationList(3, 9); }, Role::Org,
         "Interface_Athlete_Info_Function", {{"gameid", "0"}, {"athletetype", "3"}, {"functitle", "delegationlist"}}},
        {"SchoolList", [](TDM& d) { return d.SchoolList(""); }, Role::Org, "Interface_School_Function",
         {{"name", ""}, {"functitle", "schoollist"}}},
        {"PortalList", [](TDM& d) { return d.PortalList("nationalitylist"); }, Role::Org,
         "Interface_Common_Function_Portal", {{"functitle", "nationalitylist"}}},
        {"PlatformPortalList", [](TDM& d) { return d.PlatformPortalList("basesports"); }, Role::Central,
         "Interface_Common_Function_Portal", {{"functitle", "basesports"}}},
        {"CoachDelegationList", [](TDM& d) { return d.CoachDelegationList(); }, Role::Org,
         "Interface_Coach_Function", {{"functitle", "delegationlist"}}},
        {"CoachSportList", [](TDM& d) { return d.CoachSportList(); }, Role::Org, "Interface_Coach_Function",
         {{"functitle", "sportlist"}}},
        {"PhotoTitleList -5", [](TDM& d) { return d.PhotoTitleList(-5); }, Role::Org, "Interface_Coach_Function",
         {{"stafftype", "20"}, {"functitle", "phototitles"}}},
        {"PhotoTitleList 0", [](TDM& d) { return d.PhotoTitleList(0); }, Role::Org, "Interface_Coach_Function",
         {{"stafftype", "0"}, {"functitle", "phototitles"}}},
        {"SchoolPowerList", [](TDM& d) { return d.SchoolPowerList("SC1"); }, Role::Org, "Interface_School_Function",
         {{"schoolid", "SC1"}, {"functitle", "powerlist"}}},
        {"UserPowerList", [](TDM& d) { return d.UserPowerList(23); }, Role::Org, "Interface_Common_Function_Portal",
         {{"stafftype", "23"}, {"functitle", "userpowers"}}},
    };
    for (const Role role : {Role::Org, Role::Central})
        for (const char* method : {"Interface_Org_Para_Function", "Interface_Athlete_Info_Function",
                                   "Interface_School_Function", "Interface_Common_Function_Portal",
                                   "Interface_Coach_Function"})
            server().answer(role, method,
                            Reply::rows(parsedJson(std::string(R"([{"sportname":")") + devserver::roleName(role)
                                                   + R"("},{"sportname":"游泳"}])"),
                                        8));

    for (const Case& c : cases) {
        server().clearRequests();
        const JsonValue* reply = c.call(*dm);
        ASSERT_NE(reply, nullptr) << c.name;
        QString message = "stale";
        EXPECT_EQ(dm->RowCountMsg(reply, message), 2) << c.name;
        EXPECT_EQ(dm->ValueText(reply, 0, "sportname"), devserver::roleName(c.role)) << c.name;

        const auto requests = server().requests(c.method);
        ASSERT_EQ(requests.size(), 1u) << c.name;
        const auto& r = requests.front();
        EXPECT_EQ(r.role, c.role) << c.name;
        Pairs expected{{"orgid", "ORG1"}, {"userid", "13800000001"}, {"mstaffid", "S01"}, {"functionpass", "FP1"}};
        expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        Pairs sent;
        for (const auto& key : r.keys())
            sent.emplace_back(key, r.value(key));
        EXPECT_EQ(sent, expected) << c.name;
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(LookupListsTest, FailedListIsNullAndSilent)
{
    server().answer(Role::Org, "Interface_Coach_Function", Reply::error(-7, "无此功能"));
    EXPECT_EQ(dm->PhotoTitleList(20), nullptr);
    EXPECT_EQ(dm->CallErrorCode(), -7);
    EXPECT_EQ(dm->CallErrorText(), QString::fromUtf8("无此功能"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// ---- score sums --------------------------------------------------------------

TEST_F(LookupListsTest, ScoreSumRequests)
{
    int starts = 0, ends = 0;
    dm->SetOnWorkStart([&] { ++starts; });
    dm->SetOnWorkEnd([&] { ++ends; });
    server().answer(Role::Org, "Interface_Game_Info_Func", Reply::rows(parsedJson(R"([{"x":"1"}])"), 8));
    server().answer(Role::Org, "Interface_VRS_Info_Func", Reply::rows(parsedJson("[]"), 8));

    EXPECT_EQ(dm->RecalcSchoolScore("O'RG", "7"), 0);
    EXPECT_EQ(dm->SumSportScore("O'RG", "", "SP1"), 0);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);

    const auto school = server().requests("Interface_Game_Info_Func");
    ASSERT_EQ(school.size(), 1u);
    EXPECT_EQ(school[0].keys(), (std::vector<std::string>{"functitle", "userid", "mstaffid", "functionpass", "orgid",
                                                          "gameid"}));
    EXPECT_EQ(school[0].value("functitle"), "schoolscore");
    EXPECT_EQ(school[0].value("orgid"), "O'RG");
    EXPECT_EQ(school[0].value("mstaffid"), "S01");
    const auto sport = server().requests("Interface_VRS_Info_Func");
    ASSERT_EQ(sport.size(), 1u);
    EXPECT_EQ(sport[0].keys(), (std::vector<std::string>{"functitle", "summode", "userid", "mstaffid", "functionpass",
                                                         "orgid", "gameid", "sportid"}));
    EXPECT_EQ(sport[0].value("functitle"), "sum_sport_score");
    EXPECT_EQ(sport[0].value("summode"), "1");
    EXPECT_EQ(sport[0].value("gameid"), "");
    EXPECT_EQ(sport[0].value("sportid"), "SP1");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(LookupListsTest, ScoreSumFailuresAreShown)
{
    server().answer(Role::Org, "Interface_VRS_Info_Func", Reply::error(-20, "统计失败"));
    EXPECT_EQ(dm->SumSportScore("ORG1", "7", "SP1"), -20);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QString::fromUtf8("统计失败")});

    // With the server gone the menu command reports the connection failure.
    DialogService::ClearShownTexts();
    const devserver::HeldPort refused;
    dm->Login.serverporttext = QString::number(refused.port());
    dm->Login.serverport = refused.port();
    EXPECT_EQ(dm->RecalcSchoolScore("ORG1", "7"), -999);
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_EQ(DialogService::ShownTexts().front(), dm->CallErrorText());
    EXPECT_FALSE(dm->CallErrorText().isEmpty());
}

TEST_F(LookupListsTest, TimerShowsAnOutageOnce)
{
    server().answer(Role::Org, "Interface_Game_Info_Func", Reply::error(-999, "服务器无响应"));
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(dm->RecalcSchoolScore("ORG1", "7", true), -999);
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);

    // The menu command always says so; a success starts a new outage.
    EXPECT_EQ(dm->RecalcSchoolScore("ORG1", "7"), -999);
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
    server().clearScript();
    server().answer(Role::Org, "Interface_Game_Info_Func", Reply::rows(parsedJson("[]"), 8));
    EXPECT_EQ(dm->RecalcSchoolScore("ORG1", "7", true), 0);
    server().clearScript();
    server().answer(Role::Org, "Interface_Game_Info_Func", Reply::error(-999, "服务器无响应"));
    dm->RecalcSchoolScore("ORG1", "7", true);
    dm->RecalcSchoolScore("ORG1", "7", true);
    EXPECT_EQ(DialogService::ShownTexts().size(), 3);
}
