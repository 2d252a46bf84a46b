// Registration status texts, the group count of a sport and the identity-check
// reports, against the stand-in organisation server.
#include "TreesTestSupport.h"

using devserver::Reply;
using devserver::Role;

// For type 20 the kind picks the wording: kind 1 gives 确认 texts, kind 0 gives 注册 texts. For type 5
// the kind alone separates most rows; kind 4 reads 体校未申报 for status 1 and 9 alike. Types 21, 23,
// 26 and 40 go by status, so 23 with kind 10 and 21 with kind 0 both read 待审核 for status 2.
// Combinations without a text of their own give 未知状态 or, for an unlisted kind of type 5, 未知类别.
TEST(RegistrationStatusText, ByAthleteTypeKindAndStatus)
{
    struct Case {
        int athleteType, kind, status;
        const char* text;
    } cases[] = {
        {20, 1, 4, "确认可参赛"}, {20, 0, 0, "注册未申报"}, {20, 0, 3, "注册未通过"}, {3, 0, 5, "未知状态"},
        {20, 1, 1, "确认被冻结"}, {20, 1, -1, "未知状态"}, {5, 4, 1, "体校未申报"}, {5, 5, 4, "注册已审核"},
        {5, 4, 9, "体校未申报"},  {5, 2, 4, "二级单位登记"}, {5, 3, 0, "过期状态"},  {5, 6, 0, "输送离校"},
        {5, 7, 0, "毕业离校"},    {5, 8, 0, "备案状态"},     {5, 9, 0, "已退役"},    {5, 10, 0, "未知类别"},
        {23, 10, 2, "待审核"},    {26, 0, 3, "需修改"},      {23, 0, 1, "未知状态"}, {21, 0, 2, "待审核"},
        {21, 0, 0, "未申报"},     {40, 0, 4, "可参赛"},      {21, 0, 1, "未知状态"},
    };
    // The inputs are printed with a failure because all rows share this one check.
    for (const Case& c : cases)
        EXPECT_EQ(TDM::RegistrationStatusText(c.athleteType, c.kind, c.status), QString::fromUtf8(c.text))
            << c.athleteType << "/" << c.kind << "/" << c.status;
}

// Sets up a session whose staff id holds a quote, so the tests can tell SQL text, where it is
// doubled, from request values, where it stays single. The session starts with the pass "old"
// while the server answers "fp2", which shows whether a call reads the pass anew.
class ChecksTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        dm->Login.orgid = "O1";
        dm->Login.userid = "u1";
        dm->Login.staffid = "s'1";
        dm->Login.functionpass = "old";
        server().answerSql(Role::Org, "FunctionPass", Reply::rows(parsedJson(R"([{"FunctionPass":"fp2"}])"), 8));
    }
};

TEST_F(ChecksTest, SportGroupCountQueryAndFailure)
{
    // The two answers differ in how the statement goes on after OrgID: the first needs a sport
    // condition, the second ends there. One count comes as a number and the other as a string, and
    // both must be read.
    server().answerSql(Role::Org, "OrgID='O''1' and SportID", Reply::rows(parsedJson(R"([{"Counts":3}])"), 8));
    server().answerSql(Role::Org, "OrgID='O''1'$", Reply::rows(parsedJson(R"([{"Counts":"7"}])"), 8));
    EXPECT_EQ(dm->SportGroupCount("O'1", 5, "S'1"), 3);
    // A sport of blanks only counts as no sport, so its condition is left out of the statement and
    // the count covers the whole game.
    EXPECT_EQ(dm->SportGroupCount("O'1", 5, "  "), 7);
    const auto sql = SqlTexts(server());
    ASSERT_EQ(sql.size(), 2u);
    EXPECT_EQ(sql[0], "select count(*) as Counts from Info_Game_Sport_Groups where GameID=5 and OrgID='O''1' "
                      "and SportID='S''1'");
    EXPECT_EQ(sql[1], "select count(*) as Counts from Info_Game_Sport_Groups where GameID=5 and OrgID='O''1'");
    EXPECT_EQ(server().requests("APP_Open_Sql")[0].value("titles"), "counts");

    server().clearScript();
    server().answerSql(Role::Org, "Info_Game_Sport_Groups", Reply::error(-4, "失败"));
    // A failed query gives 0, not the server's -4, so a caller cannot tell a failure from a sport
    // without groups by the count.
    EXPECT_EQ(dm->SportGroupCount("O1", 5, "S1"), 0);
}

// The number 12 passed to SendVerifyResult travels as "groupno" for verify type 38 and as "gameid"
// for type 9, in the same place among the keys. The passed row expects functype 31 with
// "verifyok", the failed one 32 with "verifyfail".
TEST_F(ChecksTest, VerifyResultReports)
{
    server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply());
    struct Case {
        int verifyType;
        bool passed;
        std::vector<std::string> keys;
        const char* idKey;
        const char* functype;
        const char* functitle;
    } cases[] = {
        {38, true,
         {"orgid", "userid", "mstaffid", "athleteid", "groupno", "finger", "idcardno", "functype", "functitle",
          "verifytype", "verifymode", "remark", "functionpass"},
         "groupno", "31", "verifyok"},
        {9, false,
         {"orgid", "userid", "mstaffid", "athleteid", "gameid", "finger", "idcardno", "functype", "functitle",
          "verifytype", "verifymode", "remark", "functionpass"},
         "gameid", "32", "verifyfail"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm->SendVerifyResult("A'1", 12, c.verifyType, 1, "右手食指", c.passed), 0);
        const auto requests = server().requests("Interface_Athlete_Flags_Function");
        ASSERT_FALSE(requests.empty());
        // Requests pile up over the loop, so the last one belongs to this round.
        const auto& req = requests.back();
        // The whole key list is compared, so the order of the fields is fixed as well as their
        // names.
        EXPECT_EQ(req.keys(), c.keys);
        EXPECT_EQ(req.value(c.idKey), "12");
        EXPECT_EQ(req.value("athleteid"), "A'1");
        EXPECT_EQ(req.value("mstaffid"), "s'1");
        EXPECT_EQ(req.value("finger"), "右手食指");
        EXPECT_EQ(req.value("idcardno"), "");
        EXPECT_EQ(req.value("functype"), c.functype);
        EXPECT_EQ(req.value("functitle"), c.functitle);
        EXPECT_EQ(req.value("verifytype"), std::to_string(c.verifyType));
        EXPECT_EQ(req.value("verifymode"), "1");
        EXPECT_EQ(req.value("functionpass"), "fp2");
    }
    // The function pass was read for the session's own organisation and staff.
    EXPECT_TRUE(Contains(SqlTexts(server()).front(), "'O1'")) << SqlTexts(server()).front();
    // The same staff id that went out as s'1 in the request has its quote doubled inside the SQL
    // text.
    EXPECT_TRUE(Contains(SqlTexts(server()).front(), "'s''1'"));

    server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply::error(-21, "已核验"));
    // The server's negative code is returned unchanged, and its message stays readable through
    // CallErrorText.
    EXPECT_EQ(dm->SendVerifyResult("A1", 12, 9, 9, "人脸识别", true), -21);
    EXPECT_EQ(dm->CallErrorText(), "已核验");
}

// SendGroupVerify returns the number in the "no" field of the reply, here "17" as 17. A reply
// without that field gives 0 and a server error gives its own negative code, so the three outcomes
// stay apart.
TEST_F(ChecksTest, GroupVerifyAndStaffGroup)
{
    server().answerOnce(Role::Org, "APP_Athlete_Set_Flags", Reply::rows(parsedJson(R"([{"no":"17"}])")));
    EXPECT_EQ(dm->SendGroupVerify("A'1", 4, "人脸识别"), 17);
    const auto req = server().lastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->method, "APP_Athlete_Set_Flags");
    EXPECT_EQ(req->mode, 0);
    ASSERT_FALSE(req->args.empty());
    // The staff id has no key in this call: it goes as the last plain argument, with its quote
    // left single.
    EXPECT_EQ(req->args.back(), "s'1");
    EXPECT_EQ(req->keys(), (std::vector<std::string>{"orgid", "athleteid", "groupno", "verifytype", "finger",
                                                     "idcardno", "functype", "remark", "functionpass"}));
    EXPECT_EQ(req->value("groupno"), "4");
    // The caller passes neither of these two codes; the method fills in 38 and 30 itself.
    EXPECT_EQ(req->value("verifytype"), "38");
    EXPECT_EQ(req->value("functype"), "30");
    EXPECT_EQ(req->value("functionpass"), "fp2");

    server().answerOnce(Role::Org, "APP_Athlete_Set_Flags", Reply::rows(parsedJson(R"([{"other":"1"}])")));
    EXPECT_EQ(dm->SendGroupVerify("A1", 4, "人脸识别"), 0);
    server().answerOnce(Role::Org, "APP_Athlete_Set_Flags", Reply::error(-30, "不在组内"));
    EXPECT_EQ(dm->SendGroupVerify("A1", 4, "人脸识别"), -30);

    server().answerOnce(Role::Org, "Interface_Staff_Function", Reply::rows(parsedJson(R"([{"groupno":"6"}])")));
    EXPECT_EQ(dm->ReadStaffGroupNo(), 6);
    const auto staff = server().lastRequest();
    EXPECT_EQ(staff->keys(),
              (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "staffid", "functitle"}));
    EXPECT_EQ(staff->value("staffid"), "s'1");
    EXPECT_EQ(staff->value("functitle"), "groupno");
    server().answerOnce(Role::Org, "Interface_Staff_Function", Reply::error(-1, "无"));
    // Unlike SendGroupVerify, this read turns a server error into 0, so the -1 does not reach the
    // caller as a group number.
    EXPECT_EQ(dm->ReadStaffGroupNo(), 0);
}
