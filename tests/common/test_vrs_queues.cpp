// Row queues: begin, add, send; a failed send keeps its rows and context for
// one retry; each queue keeps its own context.
#include "VrsTestSupport.h"

class VrsQueueTest : public VrsTest {
protected:
    void failNext(const char* functitle)
    {
        server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func",
                            devserver::Reply::error(-5, "成绩服务暂不可用！"), functitle);
    }

    static std::string rowLanes(const JsonValue& rows)
    {
        std::string out;
        for (std::size_t i = 0; i < rows.size(); ++i)
            out += (out.empty() ? "" : ",") + rows.at(i).find("rowno")->valueText() + ":" +
                   rows.at(i).find("laneno")->valueText() + "=" + rows.at(i).find("result")->valueText();
        return out;
    }
};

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
    ASSERT_EQ(sent.size(), 2u);
    const JsonValue first = decodedRows(sent[0]);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.at(0).toJson(),
              R"({"rowno":"1","gender":"M","groupname":"甲组","eventname":"100米","round":"预赛","matchno":"",)"
              R"("gamedate":"2024-06-01","resulttime":"09:00","venue":"主场"})");
    EXPECT_EQ(first.at(2).find("rowno")->valueText(), "3");
    EXPECT_EQ(decodedRows(sent[1]).at(0).find("rowno")->valueText(), "1");
}

TEST_F(VrsQueueTest, FailedSendIsKeptAndTravelsOnce)
{
    auto f = boundClient();
    JsonValue lanes = jsonRows(R"([{"laneno":"3","result":"10.52"},{"laneno":"4","result":"10.61"}])");
    failNext("add_result_heat");
    EXPECT_EQ(f->SendHeatResults(7, 1, &lanes), -5);
    EXPECT_EQ(f->ErrorText(), QStringLiteral("成绩服务暂不可用！"));

    // The page saves the same heat again, lane 3 corrected: each lane once.
    JsonValue again = jsonRows(R"([{"laneno":"3","result":"10.50"},{"laneno":"4","result":"10.61"}])");
    EXPECT_EQ(f->SendHeatResults(7, 1, &again), 0);
    auto sent = titled("add_result_heat");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(rowLanes(decodedRows(sent[1])), "1:3=10.50,2:4=10.61");
    EXPECT_EQ(sent[1].value("scheduleid"), "7");

    // After the success the queue is closed and begins anew.
    EXPECT_EQ(f->SendHeatResultQueue(), VrsCode::QueueNotBegun);

    // A retry through the send operation sends the kept rows as they are.
    failNext("add_result_heat_laps");
    EXPECT_EQ(f->SendLapResults(7, 1, 50, &lanes), -5);
    EXPECT_EQ(f->SendLapResultQueue(), 0);
    sent = titled("add_result_heat_laps");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("resultdata"), sent[1].value("resultdata"));
    EXPECT_EQ(sent[1].value("lapno"), "50");
}

TEST_F(VrsQueueTest, KeptRowsOfAnotherHeatGoFirstUnderTheirOwnHeat)
{
    auto f = boundClient();
    JsonValue heat1 = jsonRows(R"([{"laneno":"3","result":"10.52"}])");
    JsonValue heat2 = jsonRows(R"([{"laneno":"5","result":"11.02"}])");
    failNext("add_result_heat");
    EXPECT_EQ(f->SendHeatResults(7, 1, &heat1), -5);
    EXPECT_EQ(f->SendHeatResults(8, 2, &heat2), 0);
    const auto sent = titled("add_result_heat");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].value("scheduleid"), "7");
    EXPECT_EQ(sent[1].value("heatno"), "1");
    EXPECT_EQ(rowLanes(decodedRows(sent[1])), "1:3=10.52");
    EXPECT_EQ(sent[2].value("scheduleid"), "8");
    EXPECT_EQ(sent[2].value("heatno"), "2");
    EXPECT_EQ(rowLanes(decodedRows(sent[2])), "1:5=11.02");
    EXPECT_EQ(f->PreparedScheduleId(), 8);

    // A retry that fails again keeps both apart: the new heat is not begun.
    failNext("add_result_heat");
    EXPECT_EQ(f->SendHeatResults(9, 1, &heat1), -5);
    failNext("add_result_heat");
    EXPECT_EQ(f->SendHeatResults(10, 1, &heat2), -5);
    EXPECT_EQ(titled("add_result_heat").back().value("scheduleid"), "9");
}

TEST_F(VrsQueueTest, EachQueueKeepsItsOwnContext)
{
    auto f = boundClient();
    // The lap queue is begun for item 1, heat 1; the height queue then
    // begins for item 3, heat 2 and is sent.
    ASSERT_EQ(f->SendLapResults(1, 1, 100, nullptr), 0);
    JsonValue trials = jsonRows(R"([{"laneno":"2","trial1":"O","trial2":"","trial3":"X"},{"laneno":"6"}])");
    ASSERT_EQ(f->SendHeightResults(3, 2, 1.85, &trials), 0);
    ASSERT_EQ(f->AddLapResultRow(4, "32.10", 1), 0);
    ASSERT_EQ(f->SendLapResultQueue(), 0);

    const auto height = titled("add_result_height");
    ASSERT_EQ(height.size(), 1u);
    EXPECT_EQ(height[0].value("scheduleid"), "3");
    EXPECT_EQ(height[0].value("heatno"), "2");
    EXPECT_EQ(decodedRows(height[0]).toJson(),
              R"([{"rowno":"1","laneno":"2","trialno":"1","result":"O"},{"rowno":"2","laneno":"2","trialno":"3","result":"X"}])");
    const auto lap = titled("add_result_heat_laps");
    ASSERT_EQ(lap.size(), 1u);
    EXPECT_EQ(lap[0].value("scheduleid"), "1");
    EXPECT_EQ(lap[0].value("heatno"), "1");
    EXPECT_EQ(lap[0].value("lapno"), "100");
}

TEST_F(VrsQueueTest, BindingClosesTheHeatAndLaneQueues)
{
    auto f = boundClient();
    ASSERT_EQ(f->SendHeatChecks(1, 1, nullptr), 0);
    ASSERT_EQ(f->SendLaneChanges(1, nullptr), 0);
    ASSERT_EQ(f->SendDistanceResults(3, 1, 1, nullptr), 0);
    f->BindOrgGameSportById("DEMO01", "1", "TJ");
    EXPECT_EQ(f->AddHeatCheckRow(1, "1"), VrsCode::QueueNotBegun);
    EXPECT_EQ(f->AddLaneChangeRow(11, 1, 2), VrsCode::QueueNotBegun);
    EXPECT_EQ(f->AddDistanceTrialRow(3, 1, "6.50", "+0.1", ""), 0);
    EXPECT_EQ(f->SendDistanceTrialQueue(), 0);
    EXPECT_EQ(titled("add_result_distance").at(0).value("trialround"), "1");
}

TEST_F(VrsQueueTest, QualifyPlanRowsAreSentWholeAndCleared)
{
    auto f = boundClient();
    JsonValue plan = jsonRows(R"([{"rowno":"1","eventid":"TJ0101","eventtitle":"甲组100米","eventclass":"1","round":"预赛",)"
                              R"("heatcounts":"2","placecounts":"3","resultcounts":"2"}])");
    const std::string text = plan.toJson();
    EXPECT_EQ(f->AddQualifyPlan(&plan), 0);
    EXPECT_TRUE(plan.isArray() && plan.empty());
    EXPECT_EQ(decodedRows(titled("add_qualify_Plan_data").at(0)).toJson(), text);
}
