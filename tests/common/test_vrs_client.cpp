// The on-site client's guards, codes, bindings, helpers and publishing.
#include "DemoReplies.h"
#include "ShellOpen.h"
#include "VrsTestSupport.h"

#include <QDate>
#include <QTemporaryDir>

namespace {

// Builds a one-row reply whose only field is docurl, so that a test can make the server hand out
// an address of the test's choosing. PublishedReportsOpenOnlyWebAddresses uses it for addresses
// that must not be opened.
devserver::Reply rowsOfDocUrl(const std::string& address)
{
    return devserver::rowsOf({{"docurl", address}});
}

}  // namespace

class VrsClientTest : public VrsTest {};

// Runs the calls first on a client that knows nothing, then on one with an organisation but no
// game. The second client passes the server guard and must stop at the game guard, which shows the
// order in which the guards are asked.
TEST_F(VrsClientTest, GuardsRefuseWithoutARequest)
{
    auto fresh = newClient();
    JsonValue request = JsonValue::object();
    request.add("functitle", "get_matches_list");

    // Each row carries its call as a function, so one loop can compare the returned code, the
    // stored code and the stored text. A guard that returned -999 without storing it would pass
    // the first check and fail the second.
    struct Case {
        const char* name;
        std::function<int(TSQLServerFunc&)> run;
        int code;
        const char* text;
    };
    // All rows share the code -999, so only the text tells the guards apart. The raw call paths
    // name the missing server address, the list, the single write, publishing and judge power name
    // the organisation, and the queues, the qualify plan and the file check name the game.
    const std::vector<Case> unbound = {
        {"call path", [&](TSQLServerFunc& f) { return f.CallVrsInfo(request); }, -999, "服务器地址没有初始化！"},
        {"by mode", [&](TSQLServerFunc& f) { return f.CallVrsByMode(request); }, -999, "服务器地址没有初始化！"},
        {"list", [](TSQLServerFunc& f) { return f.GetMatchesList(""); }, -999, "赛事机构未设置！"},
        {"single write", [](TSQLServerFunc& f) { return f.DeleteSchedule(1); }, -999, "赛事机构未设置！"},
        {"publish", [](TSQLServerFunc& f) { return f.PublishStartList(1, 0, "", "", ""); }, -999, "赛事机构未设置！"},
        {"judge power", [](TSQLServerFunc& f) { return f.GetJudgePower("S0001"); }, -999, "赛事机构未设置！"},
        {"queue begin", [](TSQLServerFunc& f) { return f.BeginScheduleQueue(); }, -999, "赛事未设置！"},
        {"result queue", [](TSQLServerFunc& f) { return f.SendHeatResults(1, 1, nullptr); }, -999, "赛事未设置！"},
        {"queue row", [](TSQLServerFunc& f) { return f.AddLapResultRow(1, "1", 1); }, -999, "赛事未设置！"},
        {"qualify plan", [](TSQLServerFunc& f) { return f.AddQualifyPlan(nullptr); }, -999, "赛事未设置！"},
        {"check file", [](TSQLServerFunc& f) { int a, b, c; return f.CheckResultFileName("x.xls", a, b, c); }, -999, "赛事未设置！"},
    };
    for (const Case& c : unbound) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(*fresh), c.code);
        EXPECT_EQ(fresh->ErrorCode(), c.code);
        EXPECT_EQ(fresh->ErrorText(), QString::fromUtf8(c.text));
    }

    // The session's lookup finds the server; without a game the call paths
    // and the lists stop at the game.
    auto session = newClient();
    // The client has no server yet, so giving it a session with an organisation id makes it look
    // the server up. That binds the organisation only; CallVrsInfo, refused above for the missing
    // server address, is now refused for the missing game.
    session->SetUserSession("DEMO01", "U0001", "S0001", "F0001");
    EXPECT_TRUE(session->IsOrgBound());
    EXPECT_FALSE(session->GetServerHost().isEmpty());
    EXPECT_EQ(session->CallVrsInfo(request), -999);
    EXPECT_EQ(session->ErrorText(), QStringLiteral("赛事未设置！"));
    EXPECT_EQ(session->GetMatchesList(""), -999);
    EXPECT_EQ(session->ErrorText(), QStringLiteral("赛事未设置！"));
    // Covers both clients of the test. The lookup made for the session is not among these
    // requests, which is why the list can be empty although the host is known by now.
    EXPECT_TRUE(vrsRequests().empty());
}

// The rows form one sequence on a single client, and each depends on the queue state left by the
// rows before it. Reordering them, or giving each its own client, would change the expected codes.
TEST_F(VrsClientTest, QueueCodesAndTexts)
{
    auto f = boundClient();
    struct Case {
        const char* name;
        std::function<int()> run;
        int code;
        const char* text;
    };
    // The codes follow the life of a queue: -997 before it is begun, -998 when it is begun a
    // second time, -990 when it is sent without rows. Checks and heat results use one queue, so
    // SendHeatChecks is refused after SendHeatResults, while the lap queue still opens beside it.
    const std::vector<Case> steps = {
        {"schedule row before begin", [&] { return f->AddScheduleRow("甲组", "M", "100米", "预赛", "", "", "", ""); }, -997, "日程队列尚未初始化！"},
        {"schedule send before begin", [&] { return f->SendScheduleQueue(); }, -997, "日程队列尚未初始化！"},
        {"heat row before begin", [&] { return f->AddHeatResultRow(1, "10.1", 0, ""); }, -997, "即时成绩队列尚未初始化！"},
        {"check send before begin", [&] { return f->SendHeatCheckQueue(); }, -997, "即时成绩队列尚未初始化！"},
        {"lap row before begin", [&] { return f->AddLapResultRow(1, "1", 1); }, -997, "即时成绩队列尚未初始化！"},
        {"lane row before begin", [&] { return f->AddLaneChangeRow(1, 1, 1); }, -997, "编排秩序队列尚未初始化！"},
        {"lane send before begin", [&] { return f->SendLaneChangeQueue(); }, -997, "编排秩序队列尚未初始化！"},
        {"schedule begin", [&] { return f->BeginScheduleQueue(); }, 0, ""},
        {"schedule begin again", [&] { return f->BeginScheduleQueue(); }, -998, "前序操作未完成！"},
        {"add schedule while open", [&] { return f->AddSchedule("甲组", "M", "100米", "预赛", "", "", "", ""); }, -998, "前序操作未完成！"},
        {"schedule send empty", [&] { return f->SendScheduleQueue(); }, -990, "没有日程数据！"},
        {"heat begin empty", [&] { return f->SendHeatResults(1, 1, nullptr); }, 0, ""},
        {"checks share the heat queue", [&] { return f->SendHeatChecks(1, 1, nullptr); }, -998, "前序操作未完成！"},
        {"heat send empty", [&] { return f->SendHeatResultQueue(); }, -990, "没有即时成绩数据！"},
        {"lap queue is its own", [&] { return f->SendLapResults(2, 1, 0, nullptr); }, 0, ""},
        {"lane begin empty", [&] { return f->SendLaneChanges(1, nullptr); }, 0, ""},
        {"lane send empty", [&] { return f->SendLaneChangeQueue(); }, -990, "没有编排调整数据！"},
        {"qualify plan without rows", [&] { return f->AddQualifyPlan(nullptr); }, -998, "数据无效！"},
        {"qualify plan empty", [&] { JsonValue none = JsonValue::array(); return f->AddQualifyPlan(&none); }, -998, "没有有效数据！"},
    };
    for (const Case& c : steps) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), c.code);
        // The stored text is compared only after a failure, because a success does not clear the
        // text of the failure before it; the empty text in a success row is just a filler.
        if (c.code != 0) {
            EXPECT_EQ(f->ErrorCode(), c.code);
            EXPECT_EQ(f->ErrorText(), QString::fromUtf8(c.text));
        }
    }
    EXPECT_TRUE(vrsRequests().empty());
    // The open queues still take rows.
    EXPECT_EQ(f->AddScheduleRow("甲组", "M", "100米", "预赛", "", "", "", ""), 0);
    EXPECT_EQ(f->AddHeatResultRow(3, "10.2", 0, ""), 0);
    EXPECT_EQ(f->SendScheduleQueue(), 0);
    EXPECT_EQ(f->SendHeatResultQueue(), 0);
    // The heat queue was opened by SendHeatResults with a null array, and the -990 answer to its
    // empty send left it open. One request for the schedule and one for the heat are expected; the
    // lap and lane queues are open too but are not sent.
    EXPECT_EQ(vrsRequests().size(), 2u);
}

// Binding gives the client a game but no user. Writes must be refused in that state while reads
// are allowed, and a heat that was refused must survive until a session is set.
TEST_F(VrsClientTest, WritesWaitForTheUserSession)
{
    auto f = newClient();
    f->BindOrgGameSport("DEMO01", "1", "TJ", "TJ-2024-5F3A");
    ASSERT_TRUE(f->IsGameBound());
    // The requests recorded so far are dropped, so that the counts below cover only the calls made
    // by this test after the binding.
    server().clearRequests();
    JsonValue rows = jsonRows(R"([{"laneno":"3","result":"10.5"}])");
    // The array is captured by reference, so its size after the loop shows whether a refused write
    // took rows out of it. The upload gets an empty path and still reports the missing user, so
    // the session is checked before the file is opened.
    const std::vector<std::function<int()>> writes = {
        [&] { return f->AddSchedule("甲组", "M", "100米", "预赛", "", "", "", ""); },
        [&] { return f->SendHeatResults(1, 1, &rows); },
        [&] { return f->DeleteSchedule(1); },
        [&] { return f->SetMatchResult(1, "1:0"); },
        [&] { return f->AddQualifyPlan(&rows); },
        [&] { return f->SumRoundResults(1); },
        [&] { return f->PublishResultList(1, 0, "", "", ""); },
        [&] { return f->UploadResultFile("", 22, "TJ"); },
    };
    for (const auto& write : writes) {
        EXPECT_EQ(write(), VrsCode::NoUserSession);
        EXPECT_EQ(f->ErrorText(), QStringLiteral("用户未登录，不能提交数据！"));
    }
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_TRUE(vrsRequests().empty());

    // Reads go out under the processor id and the built-in staff key.
    EXPECT_EQ(f->GetMatchesList(""), 0);
    ASSERT_EQ(vrsRequests().size(), 1u);
    const QString processorId = CCPUInfo().ReadProcessorId();
    // The id is two 32-bit words written as eight hexadecimal digits each, hence 16 characters;
    // ProcessorIdText shows the layout.
    EXPECT_EQ(processorId.size(), 16);
    EXPECT_EQ(vrsRequests()[0].value("userid"), processorId.toStdString());
    EXPECT_EQ(vrsRequests()[0].value("mstaffid"), f->DefaultStaffId().toStdString());

    // After the session the heat kept in the queue goes out once.
    f->SetUserSession("DEMO01", "U0001", "S0001", "F0001");
    EXPECT_EQ(f->SendHeatResultQueue(), 0);
    EXPECT_EQ(f->GetOrgId(), QStringLiteral("DEMO01"));
    // The two requests are the matches list read above and the queued heat. A third would mean
    // that the heat was sent twice or that one of the refused writes had gone out after all.
    EXPECT_EQ(server().requests("Interface_VRS_Arrange_Func").size(), 2u);
}

// The same call is made twice and only the mode changes in between, so the refusal can come from
// nothing but the mode. It is decided in the client: no request is recorded until the mode is back
// at 0.
TEST_F(VrsClientTest, MatchResultOnlyInInformationMode)
{
    auto f = boundClient();
    f->SetArrangeMode(1);
    EXPECT_EQ(f->SetMatchResult(1, "2:1"), VrsCode::ModeRefused);
    EXPECT_EQ(f->ErrorText(), QStringLiteral("编排模式下不能设置比赛结果！"));
    EXPECT_TRUE(vrsRequests().empty());
    f->SetArrangeMode(0);
    EXPECT_EQ(f->SetMatchResult(1, "2:1"), 0);
}

// GetJudgePower folds three outcomes into one number: the power from the reply, 0 when the reply
// has no row, and -1 when the call failed. Callers who need the server's own code, here -7, have
// to ask ErrorCode().
TEST_F(VrsClientTest, JudgePowerAndFailedCalls)
{
    auto f = boundClient();
    EXPECT_EQ(f->GetJudgePower("S0001"), 9);
    // The prepared answer is tied to get_judge_power and serves a single call. The next call
    // therefore needs an answer of its own, and the matches list further down gets the server's
    // normal reply.
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::rows(JsonValue::array()),
                        "get_judge_power");
    EXPECT_EQ(f->GetJudgePower("S0001"), 0);
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::error(-7, "裁判不存在！"),
                        "get_judge_power");
    EXPECT_EQ(f->GetJudgePower("S9999"), -1);
    EXPECT_EQ(f->ErrorCode(), -7);
    EXPECT_EQ(f->ErrorText(), QStringLiteral("裁判不存在！"));
    // A later success keeps the text of the last failure.
    EXPECT_EQ(f->GetMatchesList(""), 0);
    // The code follows the latest call: the -7 of the failed one gives way to 0. To learn whether
    // a call worked, look at the code and not at the text.
    EXPECT_EQ(f->ErrorCode(), 0);
    EXPECT_GT(f->ResultCount(), 0);
    EXPECT_FALSE(f->RowTextAt(0, "matchname").isEmpty());
    // A key that the row does not have reads as 0, just like a field that holds 0, so a misspelt
    // key raises no error.
    EXPECT_EQ(f->RowIntAt(0, "nosuchkey"), 0);
    EXPECT_EQ(f->RowIntAt(0, "matchsession"), 1);
}

TEST_F(VrsClientTest, ProcessorIdText)
{
    // The first argument is written first and keeps its leading zeros: 0x000906EA gives 000906EA,
    // followed by BFEBFBFF. Without the padding the length would depend on the processor.
    EXPECT_EQ(CCPUInfo::FormatProcessorId(0x000906EAu, 0xBFEBFBFFu), QStringLiteral("000906EABFEBFBFF"));
    EXPECT_EQ(newClient()->GetUserId(), CCPUInfo().ReadProcessorId());
}

// ---- bindings -----------------------------------------------------------------

TEST_F(VrsClientTest, BindingOutcomes)
{
    const QString orgPort = portText(devserver::Role::Org);
    // The dates are taken from the clock at run time, so that the rows for an expired token and
    // for one ending today hold on whatever day the tests run.
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    struct Case {
        const char* name;
        // The placeholder %Y becomes yesterday's date and %T today's. For example '%T 18:00:00'
        // turns into today's date with a time behind it, and the binding is still expected to
        // succeed on that last day.
        const char* setup;  // SQL run first
        std::function<void(TSQLServerFunc&)> bind;
        // Three separate outcomes. With a wrong token the server is known, but neither the game
        // nor the organisation counts as bound; with an unknown organisation all three are false.
        bool bound, known, org;
        const char* host;     // the object's host after the binding ("*" the org server)
        // Compared on its own because the two hosts can differ: after an unknown game the object's
        // host is empty, while the REST client already points at the organisation's server.
        const char* restHost;
        const char* text;     // ErrorText after a failure
    };
    // The sport decides what the token must be: a blank sport binds the whole game, YY has no
    // token and accepts an empty one, and TJ has a token, so an empty one is a mismatch. The game
    // text must be a full id or name; a text that merely starts with 1 does not select game 1.
    const std::vector<Case> table = {
        {"by id and name", "", [](auto& f) { f.BindOrgGameSport("DEMO01", "1", "田径", "TJ-2024-5F3A"); }, true, true, true, "*", "*", ""},
        {"game by name", "", [](auto& f) { f.BindOrgGameSport("DEMO01", "示范市第一届运动会", "TJ", "TJ-2024-5F3A"); }, true, true, true, "*", "*", ""},
        {"whole game", "", [](auto& f) { f.BindOrgGameSport("DEMO01", "1", "  ", ""); }, true, true, true, "*", "*", ""},
        {"empty token, sport without one", "", [](auto& f) { f.BindOrgGameSport("DEMO01", "1", "YY", ""); }, true, true, true, "*", "*", ""},
        {"unknown organisation", "", [](auto& f) { f.BindOrgGameSport("NOPE", "1", "TJ", ""); }, false, false, false, "", "", "机构代码错误！"},
        {"unknown game", "", [](auto& f) { f.BindOrgGameSport("DEMO01", "99", "TJ", ""); }, false, true, false, "", "*", "赛事名称未设置！"},
        {"game text only beginning with digits", "", [](auto& f) { f.BindOrgGameSport("DEMO01", "1届", "", ""); }, false, true, false, "", "*", "赛事名称未设置！"},
        {"unknown sport", "", [](auto& f) { f.BindOrgGameSportWithoutToken("DEMO01", "1", "XYZ"); }, false, true, false, "", "*", "大项名称未设置！"},
        {"token mismatch", "", [](auto& f) { f.BindOrgGameSport("DEMO01", "1", "TJ", "wrong"); }, false, true, false, "*", "*", "赛事授权大项令牌不匹配！"},
        {"empty token, sport with one", "", [](auto& f) { f.BindOrgGameSport("DEMO01", "1", "TJ", ""); }, false, true, false, "*", "*", "赛事授权大项令牌不匹配！"},
        {"token expired", "update Info_Game_Sports set TokenEndDate = '%Y' where SportID = 'TJ';",
         [](auto& f) { f.BindOrgGameSport("DEMO01", "1", "TJ", "TJ-2024-5F3A"); }, false, true, false, "*", "*", "赛事授权大项令牌已失效！"},
        {"token ends today", "update Info_Game_Sports set TokenEndDate = '%T 18:00:00' where SportID = 'TJ';",
         [](auto& f) { f.BindOrgGameSport("DEMO01", "1", "TJ", "TJ-2024-5F3A"); }, true, true, true, "*", "*", ""},
        {"without token check", "update Info_Game_Sports set TokenEndDate = '%Y' where SportID = 'TJ';",
         [](auto& f) { f.BindOrgGameSportWithoutToken("DEMO01", "1", "TJ"); }, true, true, true, "*", "*", ""},
        {"by id, whole game", "", [](auto& f) { f.BindOrgGameSportById("DEMO01", "1", "XX"); }, true, true, true, "*", "*", ""},
        {"by id, sport", "", [](auto& f) { f.BindOrgGameSportById("DEMO01", "1", "YY"); }, true, true, true, "*", "*", ""},
        {"by id, unknown organisation", "", [](auto& f) { f.BindOrgGameSportById("NOPE", "1", "TJ"); }, false, false, false, "", "", "赛事代码无效！"},
        {"by id, unknown game", "", [](auto& f) { f.BindOrgGameSportById("DEMO01", "7", "TJ"); }, false, true, false, "*", "*", "赛事代码无效！"},
        {"by id, unknown sport", "", [](auto& f) { f.BindOrgGameSportById("DEMO01", "1", "ZZ"); }, false, true, false, "*", "*", "大项代码无效！"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        QString sql = QString::fromUtf8(c.setup);
        sql.replace("%Y", yesterday).replace("%T", today);
        // The token date is reset before every row, with the row's own SQL behind it in the same
        // text. The reset has to come first: otherwise the date set for the expired token would
        // remain in force for later rows, or would overwrite the row's own.
        runSql("update Info_Game_Sports set TokenEndDate = '2099-12-31' where SportID = 'TJ';" + sql.toStdString());
        auto f = newClient();
        // An earlier binding that worked does not outlive a failed one.
        f->BindOrgGameSportById("DEMO01", "1", "XX");
        // Makes sure there is a working binding to lose. Without it, a false IsGameBound() after
        // the failing call might just be the state of a new client.
        ASSERT_TRUE(f->IsGameBound());
        c.bind(*f);
        EXPECT_EQ(f->IsGameBound(), c.bound) << f->ErrorText().toStdString();
        EXPECT_EQ(f->IsServerKnown(), c.known);
        EXPECT_EQ(f->IsOrgBound(), c.org);
        auto expectedHost = [&](const char* h) { return QString(h) == "*" ? QStringLiteral("127.0.0.1") : QString(h); };
        EXPECT_EQ(f->GetServerHost(), expectedHost(c.host));
        EXPECT_EQ(f->RestClient()->GetOrgServerHost(), expectedHost(c.restHost));
        if (!c.bound) {
            EXPECT_EQ(f->ErrorText(), QString::fromUtf8(c.text));
        } else {
            EXPECT_EQ(f->GetServerPort(), orgPort);
            // Holds for the row that binds by game name as well, so the name has to be resolved to
            // the id and not stored as given.
            EXPECT_EQ(f->GetGameId(), QStringLiteral("1"));
        }
    }
}

TEST_F(VrsClientTest, BindingValuesAndTheArrangePage)
{
    auto f = newClient();
    // Without a binding the address is empty, not a page path with blank parameters.
    EXPECT_TRUE(f->ArrangePageUrl().isEmpty());
    runSql("update Info_Games set LanguageType = 2 where GameID = 1;");
    f->BindOrgGameSport("DEMO01", "1", "TJ", "TJ-2024-5F3A");
    ASSERT_TRUE(f->IsGameBound());
    EXPECT_EQ(f->GameLanguageType(), 2);
    EXPECT_EQ(f->SportEnrollName(), QStringLiteral("田径"));
    EXPECT_EQ(f->ArrangePageUrl(), QStringLiteral("https://results.sfsports.example/mainArrange?orgid=DEMO01&gameid=1"));

    // A binding by id keeps the token of the binding before.
    f->SetUserSession("DEMO01", "U0001", "S0001", "F0001");
    f->BindOrgGameSportById("DEMO01", "1", "TJ");
    ASSERT_TRUE(f->IsGameBound());
    server().clearRequests();
    EXPECT_EQ(f->GetMatchesList(""), 0);
    EXPECT_EQ(vrsRequests().at(0).value("gametoken"), "TJ-2024-5F3A");

    // An organisation without a web address.
    runSql("update Info_Org set Info_Web_Address = '' where OrgID = 'DEMO01';");
    f->BindOrgGameSportById("DEMO01", "1", "XX");
    // With no web address the host part is simply missing and the path remains. The result is then
    // not empty, so a test for emptiness does not tell a full address from a bare path.
    EXPECT_EQ(f->ArrangePageUrl(), QStringLiteral("/mainArrange?orgid=DEMO01&gameid=1"));
}

TEST_F(VrsClientTest, NumericGameTextPrefersTheGameId)
{
    // Game 5 is given the name 7, so the text 7 matches game 5 by name and game 7 by id. Game 7
    // has a different name, which makes the two matches distinguishable.
    runSql("insert into Info_Games (OrgID, GameID, GameName, ParentOrgID, OrgType) values "
           "('DEMO01', 5, '7', 'DEMO00', 8), ('DEMO01', 7, '第七届运动会', 'DEMO00', 8);"
           "insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values "
           "('DEMO01', 5, 'TJ', '田径', '田径'), ('DEMO01', 7, 'TJ', '田径', '田径七');");
    struct Case {
        const char* game;
        const char* gameId;
    };
    // The text 7 must select game 7 by its id and not game 5 by its name, 5 must select game 5,
    // and the full name of game 7 must still lead to id 7.
    for (const Case& c : {Case{"7", "7"}, Case{"5", "5"}, Case{"第七届运动会", "7"}}) {
        SCOPED_TRACE(c.game);
        auto f = newClient();
        f->BindOrgGameSportWithoutToken("DEMO01", c.game, "TJ");
        ASSERT_TRUE(f->IsGameBound()) << f->ErrorText().toStdString();
        EXPECT_EQ(f->GetGameId(), QString(c.gameId));
    }
}

TEST_F(VrsClientTest, MemberOrganisationHoldsTheSport)
{
    // DEMO00 is of type 9: the game and its sport belong to the member DEMO01.
    auto f = newClient();
    f->BindOrgGameSport("DEMO00", "1", "TJ", "TJ-2024-5F3A");
    ASSERT_TRUE(f->IsGameBound()) << f->ErrorText().toStdString();
    EXPECT_EQ(f->GetOrgId(), QStringLiteral("DEMO01"));
    EXPECT_EQ(f->GetSportId(), QStringLiteral("TJ"));
    // The organisation id changes to the member's, but the connection does not: the port is still
    // that of the parent's server, the one found for the organisation that was asked for.
    EXPECT_EQ(f->GetServerPort(), portText(devserver::Role::Parent));
}

TEST_F(VrsClientTest, TokenDatesAreComparedAsDates)
{
    // An end date written without leading zeros, before today, sorts after
    // today's text character by character.
    const QDate today = QDate::currentDate();
    QString unpadded;
    // Looks back for a day whose unpadded text sorts after today's padded one. If today is
    // 2024-06-15, the day before gives 2024-6-14, and at the sixth character 6 is greater than 0,
    // so a plain text comparison would take the expired date for a later one.
    for (int back = 1; back <= 40 && unpadded.isEmpty(); ++back) {
        const QDate d = today.addDays(-back);
        const QString text = QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day());
        if (text > today.toString("yyyy-MM-dd"))
            unpadded = text;
    }
    // Some days have no such date within reach. On 1 December the search gets back only to
    // October, and both 2024-11-30 and 2024-10-31 sort before 2024-12-01; the test is then
    // skipped, not failed.
    if (unpadded.isEmpty())
        GTEST_SKIP() << "no such date in the last 40 days";
    runSql("update Info_Game_Sports set TokenEndDate = '" + unpadded.toStdString() + "' where SportID = 'TJ';");
    auto f = newClient();
    f->BindOrgGameSport("DEMO01", "1", "TJ", "TJ-2024-5F3A");
    EXPECT_FALSE(f->IsGameBound());
    EXPECT_EQ(f->ErrorText(), QStringLiteral("赛事授权大项令牌已失效！"));
}

TEST_F(VrsClientTest, NoServerDateDoesNotLetAnExpiredTokenPass)
{
    runSql("update Info_Game_Sports set TokenEndDate = '2020-01-01' where SportID = 'TJ';");
    // The organisation row is made by hand with the test server's real address and port, so the
    // binding gets as far as the token check, but it has no field with the server's date. An
    // absent date must not be taken for a token without an end.
    JsonValue org = JsonValue::array();
    JsonValue row = JsonValue::object();
    row.add("orgid", "DEMO01");
    row.add("orgname", "示范市体育局");
    row.add("orgtype", "8");
    row.add("app_server_address", "127.0.0.1");
    row.add("app_server_port", portText(devserver::Role::Org));
    row.add("info_web_address", "");
    org.append(std::move(row));
    // Only the central server's answer to queries containing this text is replaced. The token date
    // still comes from the table changed above, which is why the failure expected below is the
    // expired token.
    server().answerSql(devserver::Role::Central, "from Info_Org", devserver::Reply::rows(std::move(org), 8));
    auto f = newClient();
    f->BindOrgGameSport("DEMO01", "1", "TJ", "TJ-2024-5F3A");
    EXPECT_FALSE(f->IsGameBound());
    EXPECT_EQ(f->ErrorText(), QStringLiteral("赛事授权大项令牌已失效！"));
}

TEST_F(VrsClientTest, SessionLookupOnlyWhenTheServerIsUnknown)
{
    auto f = newClient();
    f->SetUserSession("", "U1", "K1", "P1");
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
    // The id is kept even though the lookup fails, so a filled GetOrgId() does not prove that the
    // organisation is bound; IsOrgBound() does.
    f->SetUserSession("NOPE", "U1", "K1", "P1");
    EXPECT_EQ(f->GetOrgId(), QStringLiteral("NOPE"));
    EXPECT_FALSE(f->IsOrgBound());
    EXPECT_EQ(f->ErrorText(), QStringLiteral("机构代码错误！"));

    auto bound = boundClient();
    // This client already knows its server, so the other organisation in the session is ignored
    // and DEMO01 stays, while the user id is taken over.
    bound->SetUserSession("DEMO03", "U2", "K2", "P2");
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
    EXPECT_EQ(bound->GetOrgId(), QStringLiteral("DEMO01"));
    EXPECT_EQ(bound->GetUserId(), QStringLiteral("U2"));
}

// ---- helpers ------------------------------------------------------------------

TEST_F(VrsClientTest, Base64AndRowArrays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("报告.pdf");
    EXPECT_EQ(TSQLServerFunc::TextToBase64("成绩"), QString::fromLatin1(QByteArray("成绩").toBase64()));
    EXPECT_TRUE(TSQLServerFunc::ReadFileBase64(path).isEmpty());

    EXPECT_TRUE(TSQLServerFunc::SaveBase64ToFile(QString::fromLatin1(QByteArray("PDF bytes").toBase64()), path));
    EXPECT_EQ(TSQLServerFunc::ReadFileBase64(path), QString::fromLatin1(QByteArray("PDF bytes").toBase64()));
    // A text that is no Base64, or a folder that does not exist, writes nothing.
    EXPECT_FALSE(TSQLServerFunc::SaveBase64ToFile("not*base64", path));
    // The earlier content must still be there: the text has to be checked before the file is
    // opened for writing, since opening it first would already have emptied it.
    EXPECT_EQ(TSQLServerFunc::ReadFileBase64(path), QString::fromLatin1(QByteArray("PDF bytes").toBase64()));
    EXPECT_FALSE(TSQLServerFunc::SaveBase64ToFile("UERG", folder.filePath("missing/报告.pdf")));
    EXPECT_FALSE(QFile::exists(folder.filePath("missing/报告.pdf")));
    EXPECT_FALSE(TSQLServerFunc::SaveBase64ToFile("UERG", folder.path()));

    JsonValue rows = JsonValue::array();
    // Each row has a number, a text and a null, so that the copies below show every conversion:
    // the number 45 becomes the text 45, and the null becomes an empty text.
    for (int i = 0; i < 45; ++i) {
        JsonValue row = JsonValue::object();
        row.add("rowno", JsonValue::number(static_cast<long long>(i + 1)));
        row.add("name", "张三");
        row.add("empty", JsonValue::null());
        rows.append(std::move(row));
    }
    JsonValue* copy = TSQLServerFunc::CopyArrayAsText(&rows);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->size(), 45u);
    EXPECT_EQ(copy->at(44).toJson(), R"({"rowno":"45","name":"张三","empty":""})");
    // Asks for 20 rows from index 40 of 45, so only five are left and the slice is shorter than
    // requested. Index 40 holds row number 41, because the numbers start at 1.
    JsonValue* slice = TSQLServerFunc::SliceArrayAsText(&rows, 40, 20);
    ASSERT_TRUE(slice);
    EXPECT_EQ(slice->size(), 5u);
    EXPECT_EQ(slice->at(0).toJson(), R"({"rowno":"41","name":"张三","empty":""})");
    // A start equal to the size leaves nothing, and the result is a null pointer and not an empty
    // array; code that pages through rows has to test for it.
    EXPECT_EQ(TSQLServerFunc::SliceArrayAsText(&rows, 45, 20), nullptr);
    EXPECT_EQ(TSQLServerFunc::SliceArrayAsText(nullptr, 0, 20), nullptr);
    EXPECT_EQ(TSQLServerFunc::CopyArrayAsText(nullptr), nullptr);
    // The caller owns what the copy and slice functions return and gives it back here. FreeArray
    // also sets the caller's pointer to null, so the pointer cannot be used again by mistake.
    TSQLServerFunc::FreeArray(copy);
    TSQLServerFunc::FreeArray(slice);
    EXPECT_EQ(copy, nullptr);

    JsonValue empty = JsonValue::array();
    // An empty array gives an empty text, not the Base64 form of two brackets, so emptiness of the
    // result is enough to see that there is nothing to send.
    EXPECT_TRUE(TSQLServerFunc::ArrayToBase64(&empty).isEmpty());
    EXPECT_TRUE(TSQLServerFunc::ArrayToBase64(nullptr).isEmpty());
    EXPECT_EQ(TSQLServerFunc::ArrayToBase64(&rows), TSQLServerFunc::TextToBase64(rows.toQJson()));
    TSQLServerFunc::ClearArray(&rows);
    EXPECT_TRUE(rows.isArray() && rows.empty());
}

// ---- result files -------------------------------------------------------------

TEST_F(VrsClientTest, UploadAndCheckResultFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("男子甲组100米预赛成绩公告.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 result notice");
    // Closing writes the buffered bytes to disk; the upload opens the file by its path and would
    // otherwise find it incomplete.
    file.close();

    auto f = boundClient();
    int callbacks = 0;
    f->SetStartCallback([&] { ++callbacks; });
    f->SetEndCallback([&] { ++callbacks; });
    EXPECT_EQ(f->UploadResultFile(path, 21, "YY"), 0);
    EXPECT_EQ(callbacks, 2);
    auto r = vrsRequests().back();
    EXPECT_EQ(r.value("filename"), "男子甲组100米预赛成绩公告.pdf");
    EXPECT_EQ(r.value("sportid"), "YY");
    // The content travels as Base64 beside the named fields, and the filename field holds the bare
    // name without its folder.
    EXPECT_EQ(r.bodyExtra.value_or(""), QByteArray("%PDF-1.4 result notice").toBase64().toStdString());

    server().clearRequests();
    EXPECT_EQ(f->UploadResultFile(folder.filePath("无此文件.pdf"), 21, "TJ"), VrsCode::FileOpen);
    EXPECT_EQ(f->ErrorText(), QStringLiteral("文档打开失败！"));
    EXPECT_TRUE(vrsRequests().empty());

    int scheduleId = 0, docType = 0, docStatus = 0;
    EXPECT_EQ(f->CheckResultFileName(folder.filePath("男子甲组跳远决赛名次表.xlsx"), scheduleId, docType, docStatus), 0);
    EXPECT_EQ(scheduleId, 3);
    EXPECT_EQ(docType, 16);
    EXPECT_EQ(docStatus, 11);
    // A name the server does not recognise is not an error: the call returns 0 again, and only the
    // id -1 tells. The earlier 3, 16 and 11 must be overwritten so that no stale values reach the
    // caller.
    EXPECT_EQ(f->CheckResultFileName(folder.filePath("无名文档.xlsx"), scheduleId, docType, docStatus), 0);
    EXPECT_EQ(scheduleId, -1);
    EXPECT_EQ(docType, 0);
    EXPECT_EQ(docStatus, 0);
}

// ---- publishing ---------------------------------------------------------------

TEST_F(VrsClientTest, PublishedReportsOpenOnlyWebAddresses)
{
    // While the script is on, opened addresses are collected for OpenedUrls(). The switch is set
    // through a static call and outlives the test, so it is turned off again at the end.
    ShellOpen::UseScript(true);
    ShellOpen::ClearOpened();
    auto f = boundClient();
    const QString address = f->OpenPublishedReport(2, 1, 0, false);
    EXPECT_EQ(address, QStringLiteral("https://results.sfsports.example/reports/1/1-2.pdf"));
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    EXPECT_EQ(f->OpenPublishedReport(2, 1, 0, true), address);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0], QUrl(address));

    struct Case {
        const char* name;
        devserver::Reply reply;
        const char* text;
    };
    // An address that is not a web address is still returned to the caller but not opened. The row
    // with the failure must stay last, because the text checked after the loop is its text.
    const std::vector<Case> replies = {
        {"a local file", rowsOfDocUrl("file:///etc/passwd"), "file:///etc/passwd"},
        {"a program", rowsOfDocUrl("/usr/bin/xterm"), "/usr/bin/xterm"},
        {"no row", devserver::Reply::rows(JsonValue::array(), 8), ""},
        {"a failure", devserver::Reply::error(-3, "报告未发布！"), ""},
    };
    for (const Case& c : replies) {
        SCOPED_TRACE(c.name);
        ShellOpen::ClearOpened();
        server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", c.reply, "get_published_report");
        EXPECT_EQ(f->OpenPublishedReport(1, 1, 0, true), QString::fromUtf8(c.text));
        EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    }
    EXPECT_EQ(f->ErrorText(), QStringLiteral("报告未发布！"));
    ShellOpen::UseScript(false);
}

TEST_F(VrsClientTest, PublishingAndRoundTotalsAskForTheWaitFeedback)
{
    auto f = boundClient();
    int starts = 0, ends = 0;
    f->SetStartCallback([&] { ++starts; });
    f->SetEndCallback([&] { ++ends; });
    struct Case {
        const char* name;
        std::function<int()> run;
        // The number of start callbacks expected from the call, and of end callbacks as well, so
        // every start must be matched by an end.
        int feedback;
    };
    const std::vector<Case> table = {
        {"publish start list", [&] { return f->PublishStartList(1, 0, "", "", ""); }, 1},
        {"withdraw start list", [&] { return f->UndoPublishStartList(1, 0, "", "", ""); }, 0},
        {"publish rank list", [&] { return f->PublishRankList(4, "", ""); }, 1},
        {"publish game report", [&] { return f->PublishGameReport(1, 1, 0, "", "", ""); }, 1},
        {"published report", [&] { return f->GetPublishedReport(1, 1, 0, "", "", ""); }, 0},
        {"round totals", [&] { return f->SumRoundResults(1); }, 1},
        {"wind", [&] { return f->SetHeatWind(1, 1, "+1.0"); }, 0},
        {"new height", [&] { return f->CreateHeightResult(3, 1, 1.85); }, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        starts = ends = 0;
        EXPECT_EQ(c.run(), 0);
        EXPECT_EQ(starts, c.feedback);
        EXPECT_EQ(ends, c.feedback);
    }
    // After a published game report the address is the reply's docurl.
    EXPECT_EQ(f->PublishGameReport(9, 4, 0, "", "", ""), 0);
    // The file name has the second argument first: a call with 9 and 4 gives 4-9, just as 2 and 1
    // gave 1-2 in the test above.
    EXPECT_EQ(f->ResultField("docurl")->AsString(), QStringLiteral("https://results.sfsports.example/reports/1/4-9.pdf"));
}
