// The on-site requests on the wire: every sub-command's keys in order, its
// server method and its fixed values, against the demo's stand-in.
#include "VrsTestSupport.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// One row of the request table: a client call and what its single request must look like. The test
// runs the call on a bound client and compares the server method, the key list and the chosen
// values. The name doubles as the expected functitle, up to its first space, so words may follow
// it to tell two cases of one sub-command apart.
struct RequestCase {
    const char* name;
    // Returns 0 when the call succeeded. A call whose good result is another number has to be
    // mapped to 0 inside the lambda. The folder is the temporary one that holds the file to
    // upload.
    std::function<int(TSQLServerFunc&, const QString& folder)> run;
    const char* method;
    // The expected keys in wire order, as one comma-separated text; an added, lost or moved key
    // makes it differ.
    std::string keys;
    // Only values worth fixing for this case are listed, and an empty list leaves the key order as
    // the case's own check. The pairs hold plain pointers, so they should be given string
    // literals, which outlive the table.
    std::vector<std::pair<const char*, const char*>> values;
};

// One pair of rows serves every row-sending call in the table: it holds lap, check, trial, wind
// and lane change fields side by side, and each call picks out the ones it sends. The value is
// built on the first call and shared by the tests after that, so it is handed out as const. A call
// that empties its rows, as AddQualifyPlan does, must be given a copy.
const JsonValue* twoRows()
{
    static const JsonValue rows = jsonRows(
        R"([{"laneno":"3","result":"10.52","place":"1","reactiontime":"0.145","checkstatus":"1","trial1":"O",)"
        R"("trial4":"7.85","wind4":"+1.2","arrangeid":"11","heatno":"2"},)"
        R"({"laneno":"4","result":"10.61","place":"2","reactiontime":"0.152","checkstatus":"0","trial2":"X",)"
        R"("trial1":"7.10","wind1":"-0.3","arrangeid":"12","heatno":"1"}])");
    return &rows;
}

// Builds the table of sub-commands. To cover a new one, add a line with its call, method, keys and
// fixed values; the test needs no change as long as the call sends exactly one request and the
// name begins with its functitle.
std::vector<RequestCase> cases()
{
    using F = TSQLServerFunc;
    // Three keys that many reads and publish calls carry together in this order. The rank list
    // calls send only some of them and so write their keys out. The finished list is stored as a
    // std::string, so it does not depend on this local after the return.
    const std::string evt = "eventid,round,eventclass";
    // Some lines need a closer look. An upload with an empty path still sends its request but
    // leaves out the filename key. The file name check is given "/x/田径纪录表.xlsx" and must send the
    // name without its folder. GetJudgePower returns the power itself, so 6 is turned into 0 and
    // anything else into -1. RemoveSchedule is run after the arrange mode is set to 1, where the
    // expected method is kArrange. A height of 2 goes out as "2", and 1.85 as "1.85".
    return {
        {"upload_result_file", [](F& f, const QString& dir) { return f.UploadResultFile(dir + "/成绩公告.pdf", 21, "TJ"); },
         kInfo, k({"functitle,filename", S, "doctype,scheduleid,gametoken"}), {{"doctype", "21"}, {"scheduleid", "1"}}},
        {"upload_result_file without a file", [](F& f, const QString&) { return f.UploadResultFile("", 22, "TJ"); },
         kInfo, k({"functitle", S, "doctype,scheduleid,gametoken"}), {{"doctype", "22"}, {"scheduleid", "1"}}},
        {"check_result_filename", [](F& f, const QString&) { int s, d, st; return f.CheckResultFileName("/x/田径纪录表.xlsx", s, d, st); },
         kInfo, k({"functitle,workmode,datamode", S, "filename,gametoken"}),
         {{"workmode", "1"}, {"datamode", "6"}, {"filename", "田径纪录表.xlsx"}}},
        {"add_schedule_data", [](F& f, const QString&) { return f.AddSchedule("甲组", "M", "100米", "预赛", "", "2024-06-01", "09:00", "主场"); },
         kInfo, k({"functitle,testmode,doctype,docsuffix", S, "datamode,sourcemode,resultdata,gametoken"}),
         {{"testmode", "9"}, {"doctype", "6"}, {"docsuffix", "xls"}, {"datamode", "6"}, {"sourcemode", "9"}}},
        {"delete_vrs_schedule", [](F& f, const QString&) { return f.DeleteSchedule(5); },
         kInfo, k({"functitle", S, "scheduleid,datamode,gametoken"}), {{"scheduleid", "5"}, {"datamode", "6"}}},
        {"delete_arrange_event", [](F& f, const QString&) { f.SetArrangeMode(1); return f.RemoveSchedule(6); },
         kArrange, k({"functitle", S, "scheduleid,datamode,gametoken"}), {{"scheduleid", "6"}}},
        {"set_match_result", [](F& f, const QString&) { return f.SetMatchResult(1, "3:1"); },
         kInfo, k({"functitle", S, "scheduleid,result,gametoken"}), {{"result", "3:1"}}},
        {"add_arrange_event", [](F& f, const QString&) { return f.AddArrangeEvent("第1单元", "100米", "甲组", "M", "1", "预赛", "2024-06-01", "09:00", "主场"); },
         kArrange, k({"functitle", S, "matchname,eventname,groupname,gender,round,gamedate,starttime,eventclass,venue,datamode,gametoken"}),
         {{"eventclass", "1"}, {"round", "预赛"}}},
        {"get_judge_power", [](F& f, const QString&) { return f.GetJudgePower("S0003") == 6 ? 0 : -1; },
         kArrange, k({"functitle", S, "datamode,gametoken"}), {{"mstaffid", "S0003"}, {"functionpass", ""}}},
        {"get_schedule_status", [](F& f, const QString&) { return f.GetScheduleStatus(1, -1); },
         kArrange, k({"functitle", S, "scheduleid,heatno,datamode,gametoken"}), {{"heatno", "-1"}}},
        {"create_startlist_lane", [](F& f, const QString&) { return f.CreateStartListLanes("1", "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,eventid,round,eventclass,datamode,gametoken"}), {{"scheduleid", "1"}}},
        {"add_qualify_Plan_data", [](F& f, const QString&) { JsonValue rows = *twoRows(); return f.AddQualifyPlan(&rows); },
         kArrange, k({"functitle,testmode", S, "gametoken,datamode,resultdata"}), {{"testmode", "8"}}},
        {"add_result_heat", [](F& f, const QString&) { return f.SendHeatResults(1, 1, twoRows()); },
         kArrange, k({"functitle,testmode", S, "gametoken,scheduleid,heatno,datamode,resultdata"}), {{"testmode", "8"}}},
        {"add_check_heat", [](F& f, const QString&) { return f.SendHeatChecks(1, 2, twoRows()); },
         kArrange, k({"functitle,testmode", S, "scheduleid,heatno,datamode,gametoken,resultdata"}), {{"heatno", "2"}}},
        {"add_result_heat_laps", [](F& f, const QString&) { return f.SendLapResults(1, 1, 50, twoRows()); },
         kArrange, k({"functitle,testmode", S, "gametoken,scheduleid,heatno,lapno,datamode,resultdata"}), {{"lapno", "50"}}},
        {"add_result_height", [](F& f, const QString&) { return f.SendHeightResults(3, 1, 1.85, twoRows()); },
         kArrange, k({"functitle,testmode", S, "scheduleid,heatno,height,datamode,gametoken,resultdata"}), {{"height", "1.85"}}},
        {"add_result_distance", [](F& f, const QString&) { return f.SendDistanceResults(3, 1, 2, twoRows()); },
         kArrange, k({"functitle,testmode", S, "scheduleid,heatno,trialround,datamode,gametoken,resultdata"}), {{"trialround", "2"}}},
        {"modify_startlist_lane", [](F& f, const QString&) { return f.SendLaneChanges(1, twoRows()); },
         kArrange, k({"functitle,testmode", S, "scheduleid,datamode,gametoken,resultdata"}), {{"scheduleid", "1"}}},
        {"create_result_height", [](F& f, const QString&) { return f.CreateHeightResult(3, 1, 2); },
         kArrange, k({"functitle", S, "scheduleid,heatno,height,datamode,gametoken"}), {{"height", "2"}}},
        {"set_wind_heat", [](F& f, const QString&) { return f.SetHeatWind(1, 1, "+0.8"); },
         kArrange, k({"functitle", S, "scheduleid,heatno,wind,datamode,gametoken"}), {{"wind", "+0.8"}}},
        {"sum_result_round", [](F& f, const QString&) { return f.SumRoundResults(1); },
         kArrange, k({"functitle", S, "scheduleid,datamode,gametoken"}), {}},
        {"get_matches_list", [](F& f, const QString&) { return f.GetMatchesList(""); },
         kArrange, k({"functitle", S, "match,datamode,gametoken"}), {{"datamode", "6"}}},
        {"get_schedules_list", [](F& f, const QString&) { return f.GetSchedulesList("2"); },
         kArrange, k({"functitle", S, "match,datamode,gametoken"}), {{"match", "2"}}},
        {"get_plan_list_track", [](F& f, const QString&) { return f.GetTrackPlanList(1, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid", evt.c_str(), "datamode,gametoken"}), {}},
        {"get_event_startlist", [](F& f, const QString&) { return f.GetEventStartList(1, 0, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno", evt.c_str(), "datamode,gametoken"}), {{"heatno", "0"}}},
        {"get_event_startlist_arrange", [](F& f, const QString&) { return f.GetArrangeStartList(1, 2, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno", evt.c_str(), "datamode,gametoken"}), {{"heatno", "2"}}},
        {"get_event_checklist", [](F& f, const QString&) { return f.GetEventCheckList(1, 0, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno", evt.c_str(), "datamode,gametoken"}), {}},
        {"get_event_startlist_height", [](F& f, const QString&) { return f.GetHeightStartList(3, 0, -1, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno,heightno", evt.c_str(), "datamode,gametoken"}), {{"heightno", "-1"}}},
        {"get_event_startlist_distance", [](F& f, const QString&) { return f.GetDistanceStartList(3, 0, 2, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno,trialround", evt.c_str(), "datamode,gametoken"}), {{"trialround", "2"}}},
        {"get_event_resultlist_lap", [](F& f, const QString&) { return f.GetLapResultList(1, 0, 100, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno,lapno", evt.c_str(), "datamode,gametoken"}), {{"lapno", "100"}}},
        {"get_allround_resultlist", [](F& f, const QString&) { return f.GetAllroundResultList(5, "TJ0103"); },
         kArrange, k({"functitle", S, "scheduleid,eventid,datamode,gametoken"}), {{"eventid", "TJ0103"}}},
        {"get_event_resultlist", [](F& f, const QString&) { return f.GetEventResultList(1, 0, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno", evt.c_str(), "datamode,gametoken"}), {}},
        {"get_event_ranklist", [](F& f, const QString&) { return f.GetEventRankList(4, ""); },
         kArrange, k({"functitle", S, "scheduleid,eventid,datamode,gametoken"}), {}},
        {"get_event_entrylist", [](F& f, const QString&) { return f.GetEventEntryList(4, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid", evt.c_str(), "datamode,gametoken"}), {}},
        {"get_sport_groupnames", [](F& f, const QString&) { return f.GetSportGroupNames("M"); },
         kArrange, k({"functitle", S, "gender,datamode,gametoken"}), {{"gender", "M"}}},
        {"get_sport_eventnames", [](F& f, const QString&) { return f.GetSportEventNames("M", "甲组"); },
         kArrange, k({"functitle", S, "gender,groupname,datamode,gametoken"}), {{"groupname", "甲组"}}},
        {"publish_event_startlist", [](F& f, const QString&) { return f.PublishStartList(1, 0, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno", evt.c_str(), "datamode,enablecallback,gametoken"}), {{"enablecallback", "1"}}},
        {"publish_undo_startlist", [](F& f, const QString&) { return f.UndoPublishStartList(1, 2, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno", evt.c_str(), "datamode,enablecallback,gametoken"}), {{"heatno", "2"}}},
        {"publish_event_resultlist", [](F& f, const QString&) { return f.PublishResultList(1, 3, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno", evt.c_str(), "datamode,enablecallback,gametoken"}), {{"heatno", "3"}}},
        {"publish_undo_resultlist", [](F& f, const QString&) { return f.UndoPublishResultList(1, 0, "", "", ""); },
         kArrange, k({"functitle", S, "scheduleid,heatno", evt.c_str(), "datamode,enablecallback,gametoken"}), {}},
        {"publish_event_ranklist", [](F& f, const QString&) { return f.PublishRankList(4, "", ""); },
         kArrange, k({"functitle", S, "scheduleid,eventid,eventclass,datamode,enablecallback,gametoken"}), {}},
        {"publish_undo_ranklist", [](F& f, const QString&) { return f.UndoPublishRankList(4, "", ""); },
         kArrange, k({"functitle", S, "scheduleid,eventid,eventclass,datamode,enablecallback,gametoken"}), {}},
        {"publish_game_report", [](F& f, const QString&) { return f.PublishGameReport(2, 1, 0, "", "", ""); },
         kArrange, k({"functitle,functype", S, "scheduleid,heatno", evt.c_str(), "datamode,enablecallback,gametoken"}), {{"functype", "2"}}},
        {"publish_undo_game_report", [](F& f, const QString&) { return f.UndoPublishGameReport(9, 4, 0, "", "", ""); },
         kArrange, k({"functitle,functype", S, "scheduleid,heatno", evt.c_str(), "datamode,enablecallback,gametoken"}), {{"functype", "9"}}},
        {"get_published_report", [](F& f, const QString&) { return f.GetPublishedReport(1, 1, 0, "", "", ""); },
         kArrange, k({"functitle,functype", S, "scheduleid,heatno", evt.c_str(), "datamode,gametoken"}), {{"functype", "1"}}},
    };
}

}  // namespace

// Adds nothing to the shared fixture; the name groups the request tests.
class VrsRequestTest : public VrsTest {};

// Runs the whole table, each case on its own client. The checks that hold for all cases, such as
// user, organisation and game, stand here once instead of in each line of the table.
TEST_F(VrsRequestTest, EverySubCommandSendsItsKeysInOrder)
{
    QTemporaryDir folder;
    // Without the folder the upload case would fail for a reason that has nothing to do with the
    // request.
    ASSERT_TRUE(folder.isValid());
    // The name must match the one the first upload case appends to the folder path, or that case
    // has no file to send.
    QFile file(folder.filePath("成绩公告.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 demo");
    // Closing writes out the buffered bytes, so the upload finds the complete file on disk.
    file.close();

    for (const RequestCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // A fresh client per case, because some calls leave state behind: the delete_arrange_event
        // case sets the arrange mode, which would change the method of later calls.
        auto client = boundClient();
        EXPECT_EQ(c.run(*client, folder.path()), 0) << client->ErrorText().toStdString();
        const auto requests = vrsRequests();
        // Exactly one request is required, so a hidden second call is noticed too. As an assertion
        // it ends the whole test, and the cases after the failing one are not run.
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        EXPECT_EQ(r.method, c.method);
        // Cuts the case name at its first space: "upload_result_file without a file" becomes
        // "upload_result_file". With no space, find returns npos and substr keeps the whole name.
        EXPECT_EQ(r.value("functitle"), std::string(c.name).substr(0, std::string(c.name).find(' ')));
        // Comparing the joined text checks names, number and order of the keys in one step.
        EXPECT_EQ(joined(r.keys()), c.keys);
        EXPECT_EQ(r.value("userid"), "U0001");
        EXPECT_EQ(r.value("gametoken"), "TJ-2024-5F3A");
        EXPECT_EQ(r.value("orgid"), "DEMO01");
        EXPECT_EQ(r.value("gameid"), "1");
        // Only the pairs named by the case are compared; the key in the failure message tells
        // which one differed.
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(r.value(key), value) << key;
    }
}

// A client bound without a token must leave the key out of its requests altogether. A list read, a
// row send and a publish stand for the different ways in which requests are put together.
TEST_F(VrsRequestTest, WithoutTokenNoRequestCarriesGametoken)
{
    auto client = newClient();
    // This binding is given the title of the game and the name of the sport instead of their ids.
    client->BindOrgGameSportWithoutToken("DEMO01", "示范市第一届运动会", "田径");
    ASSERT_TRUE(client->IsGameBound()) << client->ErrorText().toStdString();
    client->SetUserSession("DEMO01", "U0001", "S0001", "F0001");
    // Drops whatever was recorded up to here, so that the count below covers the three calls
    // alone.
    server().clearRequests();
    EXPECT_EQ(client->GetMatchesList(""), 0);
    EXPECT_EQ(client->SendHeatResults(1, 1, twoRows()), 0);
    EXPECT_EQ(client->PublishRankList(4, "", ""), 0);
    const auto requests = vrsRequests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& r : requests) {
        // The sport was given by its name, 田径, yet the requests must carry its id.
        EXPECT_EQ(r.value("sportid"), "TJ");
        // Looks at the key list and not at the value, so a gametoken key sent with an empty value
        // fails as well.
        for (const std::string& key : r.keys())
            EXPECT_NE(key, "gametoken") << r.value("functitle");
    }
}

// The arrange mode selects both the server method and the testmode of a schedule upload, and the
// two do not change together: modes 1 and 2 share the method, while modes 0 and 2 share the
// testmode.
TEST_F(VrsRequestTest, ModeChoosesTheMethodAndTestmode)
{
    // One mode with the method and testmode expected for it. For example, mode 2 must send the
    // schedule to kArrange with testmode "9".
    struct Case {
        int mode;
        const char* method;
        const char* testmode;
    };
    for (const Case& c : {Case{0, kInfo, "9"}, Case{1, kArrange, "8"}, Case{2, kArrange, "9"}}) {
        SCOPED_TRACE(c.mode);
        // Each mode is set on a newly bound client, so no result depends on the mode tried before
        // it.
        auto client = boundClient();
        client->SetArrangeMode(c.mode);
        EXPECT_EQ(client->AddSchedule("甲组", "M", "100米", "预赛", "", "2024-06-01", "09:00", "主场"), 0);
        // A request built by hand, to show that CallVrsByMode follows the mode for any sub-command
        // and not just for schedule rows. It has no testmode of its own, so only its method is
        // checked.
        JsonValue probe = JsonValue::object();
        probe.add("functitle", "add_athleteinfo_data");
        probe.add("orgid", "DEMO01");
        probe.add("gameid", "1");
        EXPECT_EQ(client->CallVrsByMode(probe), 0);
        const auto requests = vrsRequests();
        // The requests are in call order: the schedule row first, then the probe.
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(requests[0].value("testmode"), c.testmode);
        EXPECT_EQ(requests[1].method, c.method);
    }
}

// Checks how the page's row fields become the keys of the wire rows for heat, height and distance
// results. The whole JSON text is compared, so order and spelling count.
TEST_F(VrsRequestTest, ResultRowsCarryTheirKeys)
{
    auto client = boundClient();
    // The rows hold places 1 and 2, but a heat result goes out with place "0" in both. The field
    // reactiontime is sent under the key reaction.
    ASSERT_EQ(client->SendHeatResults(1, 1, twoRows()), 0);
    // One input row can become several wire rows, one per trial, numbered straight through: lane 4
    // gives rows 2 and 3. Its trial2 stands before trial1 in the input and still goes out second.
    // Lane 3 also holds a trial4, which the height rows do not include.
    ASSERT_EQ(client->SendHeightResults(3, 1, 2, twoRows()), 0);
    // Above 10000 the lane is a bib number: 10012 is bib 12.
    JsonValue bib = jsonRows(R"([{"laneno":"10012","trial4":"7.85","wind4":"+1.2"},{"laneno":"10000","trial1":"6.5"}])");
    // The limit itself is still a lane: 10000 goes out as laneno, while 10012 becomes bibnumber 12
    // and has no laneno key. The trial numbers 4 and 1 come from the field names, not from the
    // trial round 2 given here.
    ASSERT_EQ(client->SendDistanceResults(3, 1, 2, &bib), 0);
    const auto requests = vrsRequests();
    // Three calls, three requests; the checks below rely on their order.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(decodedRows(requests[0]).toJson(),
              R"([{"rowno":"1","laneno":"3","result":"10.52","place":"0","reaction":"0.145"},)"
              R"({"rowno":"2","laneno":"4","result":"10.61","place":"0","reaction":"0.152"}])");
    EXPECT_EQ(requests[1].value("height"), "2");
    // Only the trials that hold a text, in trial order.
    EXPECT_EQ(decodedRows(requests[1]).toJson(),
              R"([{"rowno":"1","laneno":"3","trialno":"1","result":"O"},{"rowno":"2","laneno":"4","trialno":"1","result":"7.10"},)"
              R"({"rowno":"3","laneno":"4","trialno":"2","result":"X"}])");
    // The second row was given no wind, yet it carries an empty wind key, and both rows carry an
    // empty remark. A distance row thus keeps the same keys whether or not these texts are filled.
    EXPECT_EQ(decodedRows(requests[2]).toJson(),
              R"([{"rowno":"1","bibnumber":"12","trialno":"4","result":"7.85","wind":"+1.2","remark":""},)"
              R"({"rowno":"2","laneno":"10000","trialno":"1","result":"6.5","wind":"","remark":""}])");
}
