// Row queues: begin, add, send; a send that got no answer keeps its rows for
// a retry of the same heat; each queue keeps its own context.
#include "VrsTestSupport.h"

#include <algorithm>
#include <iterator>

// Drives the client's row queues against the scripted server and checks what goes out on the wire.
// The fixture turns a recorded write into one short text line, so a whole run of saves can be
// compared as a list of strings. The tests cover row numbering, the table of save sequences with
// refused and dropped answers, the separate context of two open queues, the effect of a new
// binding, and a plan sent in one call. Answers are scripted before a save and cleared after it,
// so one step's script does not reach the next.
class VrsQueueTest : public VrsTest {
protected:
    // A result write as "functitle sport scheduleid/heatno [row values]...";
    // empty for any other request.
    static std::string sentLine(const devserver::RecordedRequest& r)
    {
        // A new kind of row write has to be added here as well, or its requests come back as empty
        // text and the sequence test drops them without a word.
        static const char* const writes[] = {"add_result_heat", "add_check_heat", "add_result_heat_laps",
                                             "add_result_height", "add_result_distance", "modify_startlist_lane"};
        if (std::find(std::begin(writes), std::end(writes), r.value("functitle")) == std::end(writes))
            return {};
        // Lane changes carry no heat number, so their line has nothing after the slash, as in
        // "modify_startlist_lane TJ 7/ [1,11,2,5]".
        std::string line =
            r.value("functitle") + " " + r.value("sportid") + " " + r.value("scheduleid") + "/" + r.value("heatno") + " ";
        const JsonValue rows = decodedRows(r);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string values;
            // Values are taken by position and without their keys, so a changed key order shows up
            // as a changed line. An empty value still gets its comma: a distance row with an empty
            // remark ends as "-0.3,]".
            for (std::size_t k = 0; k < rows.at(i).size(); ++k)
                values += (k ? "," : "") + rows.at(i).at(k).valueText();
            line += "[" + values + "]";
        }
        return line;
    }
};

// Rows are numbered from 1 in the order they are added, and a new begin starts the count again.
// Three rows go out in the first send and one in the second, whose row must carry 1 and not 4.
TEST_F(VrsQueueTest, ScheduleQueueNumbersItsRows)
{
    auto f = boundClient();
    ASSERT_EQ(f->BeginScheduleQueue(), 0);
    EXPECT_EQ(f->AddScheduleRow("甲组", "M", "100米", "预赛", "", "2024-06-01", "09:00", "主场"), 0);
    EXPECT_EQ(f->AddScheduleRow("甲组", "F", "100米", "预赛", "", "2024-06-01", "09:30", "主场"), 0);
    EXPECT_EQ(f->AddScheduleRow("甲组", "M", "跳远", "决赛", "", "2024-06-01", "14:00", "副场"), 0);
    EXPECT_EQ(f->SendScheduleQueue(), 0);
    EXPECT_EQ(f->BeginScheduleQueue(), 0);
    EXPECT_EQ(f->AddScheduleRow("乙组", "X", "50米", "决赛", "", "2024-06-02", "10:00", "泳池"), 0);
    EXPECT_EQ(f->SendScheduleQueue(), 0);
    const auto sent = titled("add_schedule_data");
    // The size is asserted first because the lines below index into the list and would read past
    // its end.
    ASSERT_EQ(sent.size(), 2u);
    const JsonValue first = decodedRows(sent[0]);
    ASSERT_EQ(first.size(), 3u);
    // The full text is compared, which fixes the key names, their order and the rule that an empty
    // matchno is still sent as a key.
    EXPECT_EQ(first.at(0).toJson(),
              R"({"rowno":"1","gender":"M","groupname":"甲组","eventname":"100米","round":"预赛","matchno":"",)"
              R"("gamedate":"2024-06-01","resulttime":"09:00","venue":"主场"})");
    EXPECT_EQ(first.at(2).find("rowno")->valueText(), "3");
    EXPECT_EQ(decodedRows(sent[1]).at(0).find("rowno")->valueText(), "1");
}

// One step of a save sequence: a save of one heat's rows with the answer the
// stand-in gives it, or a step of the page between saves.
struct QueueStep {
    // The values up to RetryLaps are indexes into the titles array of the sequence test, so both
    // must keep the same order. Discard and BindSwimming have no title there and must stay behind
    // the others; the loop handles them before it looks a title up.
    enum Kind { HeatResults, HeatChecks, Laps, Heights, Distances, LaneChanges, RetryLaps, Discard, BindSwimming };
    // Refused is an answer from the server with an error code; Dropped is a request that gets no
    // answer at all. The client must forget the rows after the first and keep them after the
    // second.
    enum Answer { Answered, Refused, Dropped };
    Kind kind;
    // The defaults let a step name just what matters to it: {S::RetryLaps} alone is an answered
    // step that expects code 0.
    int scheduleId = 0;
    int heatNo = 0;
    const char* rows = "[]";
    Answer answer = Answered;
    int code = 0;
};

struct QueueSequence {
    const char* name;
    std::vector<QueueStep> steps;
    // Each send as it went: functitle, sport, schedule id/heat, then each
    // row's values in order. A dropped send that the network layer repeats
    // stands here once.
    std::vector<std::string> sent;
};

// Each sequence runs on one client, and the lines it sent are compared in order with the expected
// list. A step checks the return code at once, while the rows are judged at the end of the
// sequence.
TEST_F(VrsQueueTest, OnlyRowsThatGotNoAnswerWaitForARetryOfTheirOwnHeatAndSport)
{
    using S = QueueStep;
    const char* lane3 = R"([{"laneno":"3","result":"19.95","reactiontime":"0.151"}])";
    const char* lane4 = R"([{"laneno":"4","result":"20.10","reactiontime":"0.162"}])";
    // Two lanes in one save, so that a later save of lane 3 alone shows whether lane 4 is still
    // kept.
    const char* lanes34 = R"([{"laneno":"3","result":"10.52","reactiontime":"0.15"},{"laneno":"4","result":"10.61","reactiontime":"0.17"}])";
    const char* lane3Again = R"([{"laneno":"3","result":"10.50","reactiontime":"0.15"}])";
    const char* check1 = R"([{"laneno":"1","checkstatus":"已检"}])";
    const char* lap3 = R"([{"laneno":"3","result":"31.20","place":"2"}])";
    const char* lap5 = R"([{"laneno":"5","result":"30.80","place":"1"}])";
    const char* high2 = R"([{"laneno":"2","trial1":"O"}])";
    const char* high6 = R"([{"laneno":"6","trial2":"X"}])";
    // A lane number above 10000 goes out as a bib number, so this row appears as 12 in the
    // expected lines: [1,12,4,7.85,+1.2,].
    const char* far10012 = R"([{"laneno":"10012","trial4":"7.85","wind4":"+1.2"}])";
    const char* far5 = R"([{"laneno":"5","trial1":"6.90","wind1":"-0.3"}])";
    const char* move11 = R"([{"arrangeid":"11","heatno":"2","laneno":"5"}])";
    const char* move12 = R"([{"arrangeid":"12","heatno":"1","laneno":"3"}])";
    const int none = InterfaceCode::NoConnection;

    // In the second sequence lanes 3 and 4 get no answer and are kept. The next save of heat 7/1
    // brings lane 3 with 10.50, which takes the place of the kept 10.52, while lane 4 goes again
    // with 10.61: two rows, numbered 1 and 2. The lap row is then dropped and sent again by the
    // bare retry; once that is answered, the last save carries lane 5 alone.
    const QueueSequence sequences[] = {
        {"a refusal blocks no later save and is not sent again",
         {{S::HeatResults, 7, 1, lane3, S::Refused, -5},
          {S::HeatChecks, 7, 2, check1},
          {S::HeatChecks, 7, 3, check1},
          {S::HeatChecks, 7, 4, check1},
          {S::HeatResults, 7, 1, lane4},
          {S::Laps, 7, 1, lap3, S::Refused, -5},
          {S::Laps, 7, 2, lap5},
          {S::Heights, 3, 1, high2, S::Refused, -5},
          {S::Heights, 3, 1, high6},
          {S::Distances, 5, 1, far10012, S::Refused, -5},
          {S::Distances, 5, 1, far5},
          {S::LaneChanges, 7, 0, move11, S::Refused, -5},
          {S::LaneChanges, 7, 0, move12}},
         {"add_result_heat TJ 7/1 [1,3,19.95,0,0.151]", "add_check_heat TJ 7/2 [1,1,已检]",
          "add_check_heat TJ 7/3 [1,1,已检]", "add_check_heat TJ 7/4 [1,1,已检]",
          "add_result_heat TJ 7/1 [1,4,20.10,0,0.162]", "add_result_heat_laps TJ 7/1 [1,3,31.20,2]",
          "add_result_heat_laps TJ 7/2 [1,5,30.80,1]", "add_result_height TJ 3/1 [1,2,1,O]",
          "add_result_height TJ 3/1 [1,6,2,X]", "add_result_distance TJ 5/1 [1,12,4,7.85,+1.2,]",
          "add_result_distance TJ 5/1 [1,5,1,6.90,-0.3,]", "modify_startlist_lane TJ 7/ [1,11,2,5]",
          "modify_startlist_lane TJ 7/ [1,12,1,3]"}},
        {"a send that got no answer goes again with the retry of its heat, each lane once",
         {{S::HeatResults, 7, 1, lanes34, S::Dropped, none},
          {S::HeatResults, 7, 1, lane3Again},
          {S::Laps, 7, 1, lap3, S::Dropped, none},
          {S::RetryLaps},
          {S::Laps, 7, 1, lap5}},
         {"add_result_heat TJ 7/1 [1,3,10.52,0,0.15][2,4,10.61,0,0.17]",
          "add_result_heat TJ 7/1 [1,3,10.50,0,0.15][2,4,10.61,0,0.17]", "add_result_heat_laps TJ 7/1 [1,3,31.20,2]",
          "add_result_heat_laps TJ 7/1 [1,3,31.20,2]",
          "add_result_heat_laps TJ 7/1 [1,5,30.80,1]"}},
        {"discarded edits are not sent with the next save",
         {{S::HeatResults, 7, 1, lane3, S::Dropped, none},
          {S::Discard},
          {S::HeatResults, 7, 1, lane4},
          {S::Distances, 5, 1, far5, S::Dropped, none},
          {S::Discard},
          {S::Distances, 5, 1, far10012}},
         {"add_result_heat TJ 7/1 [1,3,19.95,0,0.151]",
          "add_result_heat TJ 7/1 [1,4,20.10,0,0.162]", "add_result_distance TJ 5/1 [1,5,1,6.90,-0.3,]", "add_result_distance TJ 5/1 [1,12,4,7.85,+1.2,]"}},
        {"rows kept for one heat neither go with nor stop another heat",
         {{S::HeatResults, 7, 1, lane3, S::Dropped, none},
          {S::HeatChecks, 7, 2, check1},
          {S::HeatResults, 7, 1, lane4}},
         {"add_result_heat TJ 7/1 [1,3,19.95,0,0.151]",
          "add_check_heat TJ 7/2 [1,1,已检]", "add_result_heat TJ 7/1 [1,4,20.10,0,0.162]"}},
        {"kept rows stay with the sport they were typed for",
         {{S::Laps, 7, 1, lap3, S::Dropped, none},
          {S::Heights, 3, 1, high2, S::Dropped, none},
          {S::Distances, 5, 1, far5, S::Dropped, none},
          {S::BindSwimming},
          {S::Laps, 7, 1, lap5},
          {S::Heights, 3, 1, high6},
          {S::Distances, 5, 1, far10012}},
         {"add_result_heat_laps TJ 7/1 [1,3,31.20,2]",
          "add_result_height TJ 3/1 [1,2,1,O]",
          "add_result_distance TJ 5/1 [1,5,1,6.90,-0.3,]",
          "add_result_heat_laps YY 7/1 [1,5,30.80,1]",
          "add_result_height YY 3/1 [1,6,2,X]", "add_result_distance YY 5/1 [1,12,4,7.85,+1.2,]"}},
    };

    // Indexed by QueueStep::Kind. The last entry repeats the lap title because RetryLaps sends the
    // lap queue again under the same functitle.
    static const char* const titles[] = {"add_result_heat", "add_check_heat", "add_result_heat_laps",
                                         "add_result_height", "add_result_distance", "modify_startlist_lane",
                                         "add_result_heat_laps"};
    for (const QueueSequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // A new client for each sequence, so rows kept at the end of one cannot turn up in the
        // next.
        auto f = boundClient();
        std::vector<std::string> sent;
        for (std::size_t n = 0; n < sequence.steps.size(); ++n) {
            const QueueStep& step = sequence.steps[n];
            SCOPED_TRACE("step " + std::to_string(n + 1));
            if (step.kind == S::Discard) {
                f->DiscardKeptRows();
                continue;
            }
            if (step.kind == S::BindSwimming) {
                // The same client is bound again to the same game with another sport, so rows it
                // still keeps for TJ are the ones that must not appear under YY.
                f->BindOrgGameSportById("DEMO01", "1", "YY");
                ASSERT_TRUE(f->IsGameBound());
                continue;
            }
            const char* title = titles[step.kind];
            if (step.answer == S::Refused) {
                // One refusal for this title only; its code and text must both reach the caller,
                // which the checks after the send confirm.
                server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func",
                                    devserver::Reply::error(-5, "该组成绩已确认，不能修改！"), title);
            } else if (step.answer == S::Dropped) {
                // Standing for this step: the network layer may send the request again.
                devserver::Reply dropped;
                dropped.drop = true;
                server().answer(devserver::Role::Org, "Interface_VRS_Arrange_Func", dropped, title);
            }
            // Taken before the send, so that the loop below looks only at the requests of this
            // step.
            const std::size_t before = vrsRequests().size();
            JsonValue rows = jsonRows(step.rows);
            int code = 0;
            switch (step.kind) {
            case S::HeatResults: code = f->SendHeatResults(step.scheduleId, step.heatNo, &rows); break;
            case S::HeatChecks: code = f->SendHeatChecks(step.scheduleId, step.heatNo, &rows); break;
            // The lap distance, the height and the trial round are fixed for all steps. The
            // sequences therefore vary the heat and the sport, not these parts of a queue's
            // context.
            case S::Laps: code = f->SendLapResults(step.scheduleId, step.heatNo, 50, &rows); break;
            case S::Heights: code = f->SendHeightResults(step.scheduleId, step.heatNo, 1.85, &rows); break;
            case S::Distances: code = f->SendDistanceResults(step.scheduleId, step.heatNo, 1, &rows); break;
            case S::LaneChanges: code = f->SendLaneChanges(step.scheduleId, &rows); break;
            // Nothing is begun or added here: what goes out is just what the queue kept from the
            // dropped lap save.
            case S::RetryLaps: code = f->SendLapResultQueue(); break;
            default: break;
            }
            EXPECT_EQ(code, step.code) << f->ErrorText().toStdString();
            if (step.answer == S::Refused) {
                EXPECT_EQ(f->ErrorText(), QStringLiteral("该组成绩已确认，不能修改！"));
            }
            // A scripted drop stands until it is cleared; left in place, it would also swallow the
            // next save with the same title.
            server().clearScript();
            const auto requests = vrsRequests();
            for (std::size_t i = before; i < requests.size(); ++i) {
                const std::string line = sentLine(requests[i]);
                // After a drop, a line equal to the one before it counts as a repeat by the
                // network layer and is skipped. In the other steps a second equal line is kept, so
                // a save that goes out twice makes the comparison fail.
                if (!line.empty() && (step.answer != S::Dropped || i == before || line != sentLine(requests[i - 1])))
                    sent.push_back(line);
            }
        }
        EXPECT_EQ(sent, sequence.sent);
    }
}

// Two queues are open at the same time. If they shared the schedule id or heat, the lap row added
// after the height send would go out for 3/2 instead of 1/1.
TEST_F(VrsQueueTest, EachQueueKeepsItsOwnContext)
{
    auto f = boundClient();
    // The lap queue is begun for item 1, heat 1; the height queue then
    // begins for item 3, heat 2 and is sent.
    ASSERT_EQ(f->SendLapResults(1, 1, 100, nullptr), 0);
    // Lane 2 has an empty trial2 and lane 6 has no trial at all. Both are left out, so two rows
    // remain, numbered 1 and 2, with trial numbers 1 and 3.
    JsonValue trials = jsonRows(R"([{"laneno":"2","trial1":"O","trial2":"","trial3":"X"},{"laneno":"6"}])");
    ASSERT_EQ(f->SendHeightResults(3, 2, 1.85, &trials), 0);
    // Joins the lap queue that was begun before the height send; no new begin is made in between.
    ASSERT_EQ(f->AddLapResultRow(4, "32.10", 1), 0);
    ASSERT_EQ(f->SendLapResultQueue(), 0);

    const auto height = titled("add_result_height");
    ASSERT_EQ(height.size(), 1u);
    EXPECT_EQ(height[0].value("scheduleid"), "3");
    EXPECT_EQ(height[0].value("heatno"), "2");
    EXPECT_EQ(decodedRows(height[0]).toJson(),
              R"([{"rowno":"1","laneno":"2","trialno":"1","result":"O"},{"rowno":"2","laneno":"2","trialno":"3","result":"X"}])");
    const auto lap = titled("add_result_heat_laps");
    // One request also shows that the opening call with null rows began the queue without sending
    // anything.
    ASSERT_EQ(lap.size(), 1u);
    EXPECT_EQ(lap[0].value("scheduleid"), "1");
    EXPECT_EQ(lap[0].value("heatno"), "1");
    EXPECT_EQ(lap[0].value("lapno"), "100");
}

// A new binding closes the heat check and lane change queues, even for the same game and sport, so
// adding a row then needs a new begin. The distance queue stays open with the trial round it was
// begun with.
TEST_F(VrsQueueTest, BindingClosesTheHeatAndLaneQueues)
{
    auto f = boundClient();
    // Null rows begin a queue and leave it empty, ready for single rows.
    ASSERT_EQ(f->SendHeatChecks(1, 1, nullptr), 0);
    ASSERT_EQ(f->SendLaneChanges(1, nullptr), 0);
    ASSERT_EQ(f->SendDistanceResults(3, 1, 1, nullptr), 0);
    f->BindOrgGameSportById("DEMO01", "1", "TJ");
    EXPECT_EQ(f->AddHeatCheckRow(1, "1"), VrsCode::QueueNotBegun);
    EXPECT_EQ(f->AddLaneChangeRow(11, 1, 2), VrsCode::QueueNotBegun);
    // Accepted without a new begin; the request must still carry trial round 1 from the call made
    // before the binding.
    EXPECT_EQ(f->AddDistanceTrialRow(3, 1, "6.50", "+0.1", ""), 0);
    EXPECT_EQ(f->SendDistanceTrialQueue(), 0);
    EXPECT_EQ(titled("add_result_distance").at(0).value("trialround"), "1");
}

TEST_F(VrsQueueTest, QualifyPlanRowsAreSentWholeAndCleared)
{
    auto f = boundClient();
    JsonValue plan = jsonRows(R"([{"rowno":"1","eventid":"TJ0101","eventtitle":"甲组100米","eventclass":"1","round":"预赛",)"
                              R"("heatcounts":"2","placecounts":"3","resultcounts":"2"}])");
    // The text is taken before the call, because the call empties the array it is given.
    const std::string text = plan.toJson();
    EXPECT_EQ(f->AddQualifyPlan(&plan), 0);
    // The caller's value stays an array and can be filled again for the next plan.
    EXPECT_TRUE(plan.isArray() && plan.empty());
    EXPECT_EQ(decodedRows(titled("add_qualify_Plan_data").at(0)).toJson(), text);
}
