// The grid's save protocol and every save built on it: the rows that travel,
// nothing sent without changes, failures that keep what was typed, the retry,
// discarding, and two operators on one heat.
#include "VrsPageTestSupport.h"
#include "DuringHeldCall.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// The tests compare the complete message with ShownTexts(), so the \r between the two sentences
// has to match as well, and any further message in the list fails the comparison.
const QString Refusal = QString::fromUtf8("请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。");
const QString NothingToSave = QString::fromUtf8("没有要提交的数据！");

// Joins the keys in the order keyAt() gives them, with a comma only once something is in front: a
// row with rowno and laneno gives "rowno,laneno", an empty row gives "". A comparison with this
// string therefore pins the order of the keys as well as which keys are there.
std::string keysOf(const JsonValue& row)
{
    std::string out;
    for (std::size_t i = 0; i < row.size(); ++i)
        out += (out.empty() ? "" : ",") + row.keyAt(i);
    return out;
}

}  // namespace

// Adds to the page fixture two ways of opening a view and one way of making the next call of a
// given functitle fail. The tests share the fixture's page and server, so each one clears the
// recorded requests just before the action it measures.
class VrsSaveTest : public VrsPageTest {
protected:
    // Leads to a leaf directly below the event, with no heat level. The sport is opened first
    // because the node is then looked up in the tree of that sport.
    void openHundredMetres(const QString& leaf)
    {
        openSport(utf8Text("田径"));
        clickNode(node({utf8Text("第一单元"), utf8Text("100米"), leaf}));
    }

    // Takes a path of any depth, usually down to one heat; only the swimming test passes a sport
    // of its own.
    void openHeat(std::initializer_list<QString> path, const QString& sport = QString::fromUtf8("田径"))
    {
        openSport(sport);
        clickNode(node(path));
    }

    // Scripts a failure for the next call with this functitle and leaves other titles alone. With
    // drop false the server answers with the error below; with drop true the connection is cut
    // instead. The script is used up by that one action, so the click after it reaches the normal
    // server again.
    void failNext(const std::string& functitle, bool drop)
    {
        devserver::Reply reply = devserver::Reply::error(-31, "服务器忙，请稍后再试");
        reply.drop = drop;
        // The network layer sends a request again once when its connection
        // drops: an outage drops that one too.
        for (int i = drop ? 2 : 1; i > 0; --i)
            server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", reply, functitle);
    }
};

// Follows one lane change through the whole save: the panel appears with the edit, one request
// carries one row, and after success the panel hides, the grid counts as unmodified and the list
// has been read again.
TEST_F(VrsSaveTest, TheLaneSaveSendsOnlyTheChangedRowsAndShowsTheStoredList)
{
    openHundredMetres(utf8Text("秩序编排"));
    EXPECT_TRUE(page->plbtnStartList->isHidden());
    const int lane = columnOf(utf8Text("道次"));
    // The arrangement code is noted before the edit because the list read after the save may put
    // the row elsewhere; the loop at the end finds the row by this code and not by its index.
    const QString arrangeId = cellText(1, columnOf(utf8Text("编排码")));
    ASSERT_TRUE(typeIntoCell(1, lane, "8"));
    EXPECT_FALSE(page->plbtnStartList->isHidden());
    server().clearRequests();
    PageDrive::click(page->btnSaveStartList);
    const auto sent = titled("modify_startlist_lane");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("scheduleid"), "1");
    const JsonValue rows = sentRows(sent[0]);
    ASSERT_EQ(rows.size(), 1u);
    // Only the lane was typed, yet the row also carries its number, code and heat, so the server
    // can tell which entry is meant.
    EXPECT_EQ(keysOf(rows.at(0)), "rowno,arrangeid,heatno,laneno");
    EXPECT_EQ(rows.at(0).find("laneno")->valueText(), "8");
    EXPECT_EQ(rows.at(0).find("arrangeid")->valueText(), arrangeId.toStdString());
    EXPECT_TRUE(page->plbtnStartList->isHidden());
    EXPECT_FALSE(page->ResultGrid_VRS->IsModified());
    EXPECT_EQ(gridTitle(), utf8Text("男子甲组100米-预赛-小项秩序单，共12行"));
    // The re-read list allows the lane only; the stored lane is read back.
    EXPECT_FALSE(page->ResultGrid_VRS->myStringGrid->item(0, columnOf(utf8Text("组次")))->flags() & Qt::ItemIsEditable);
    bool found = false;
    for (int r = 0; r < page->ResultGrid_VRS->myStringGrid->rowCount(); ++r)
        found |= cellText(r, columnOf(utf8Text("编排码"))) == arrangeId && cellText(r, lane) == "8";
    EXPECT_TRUE(found);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// Runs through seven views whose save buttons share one rule: without an edit the click gives a
// message and no request. Nothing is typed in any case, so one page serves them all; a pending
// edit would make the page refuse the next change of sport.
TEST_F(VrsSaveTest, EverySaveWithNothingChangedSendsNothing)
{
    struct Case {
        std::vector<const char*> path;
        const char* sport;
        // A pointer to member names the button without needing a page, so the table can be written
        // as plain data and applied to the current page in the loop.
        QPushButton* TFrmResult_VRS::*button;
    } cases[] = {
        {{"第一单元", "100米", "秩序编排"}, "田径", &TFrmResult_VRS::btnSaveStartList},
        {{"第一单元", "100米", "编排及录取计划"}, "田径", &TFrmResult_VRS::btnSavePlanList},
        {{"第一单元", "100米", "检录结果", "第1组"}, "田径", &TFrmResult_VRS::btnSaveCheckList},
        {{"第一单元", "100米", "轮次汇总成绩", "第1组"}, "田径", &TFrmResult_VRS::btnSaveResultHeat},
        {{"第一单元", "跳高", "轮次汇总成绩", "第1组"}, "田径", &TFrmResult_VRS::btnSaveResultHeight},
        {{"第二单元", "跳远", "轮次汇总成绩", "第1组"}, "田径", &TFrmResult_VRS::btnSaveResultDistance},
        {{"第一单元", "200米自由泳", "轮次汇总成绩", "第1组"}, "游泳", &TFrmResult_VRS::btnSaveLapResult},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.back());
        openSport(utf8Text(c.sport));
        QTreeWidgetItem* item = nodeByPath(c.path);
        clickNode(item);
        DialogService::ClearShownTexts();
        // Emptied after the node is open, so that neither messages nor requests from opening it
        // are counted. The click that follows uses the button's own click(), which Qt carries out
        // on a hidden button too; without edits the save panel is hidden.
        server().clearRequests();
        (page.get()->*c.button)->click();
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{NothingToSave});
        EXPECT_EQ(onsiteRequestCount(), 0u);
    }
}

// Checks both kinds of failure with the same steps: edit, failed save, refused change of node,
// successful retry. The rows of the first attempt are kept as JSON text, and the retry must
// produce exactly the same text, so an edit lost or added by the failure would show.
TEST_F(VrsSaveTest, AFailedSaveKeepsWhatWasTypedAndTheRetrySendsTheSameRowsOnce)
{
    for (bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped connection" : "negative Ret");
        openHeat({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第2组")});
        const int result = columnOf(utf8Text("成绩"));
        // Row 0 gets a different result in each pass, so the second pass cannot succeed by merely
        // finding the 10.95 that the first pass stored.
        ASSERT_TRUE(typeIntoCell(0, result, drop ? "11.07" : "10.95"));
        ASSERT_TRUE(typeIntoCell(2, result, "11.30"));
        failNext("add_result_heat", drop);
        DialogService::ClearShownTexts();
        server().clearRequests();
        PageDrive::click(page->btnSaveResultHeat);
        // Only asks for at least one request: after a dropped connection the network layer sends
        // the request a second time, so the record may hold two attempts for one click.
        ASSERT_FALSE(titled("add_result_heat").empty());
        const JsonValue first = sentRows(titled("add_result_heat")[0]);
        ASSERT_EQ(first.size(), 2u);
        // A resent request has to carry the same rows as the first, not rows collected anew.
        for (const auto& attempt : titled("add_result_heat"))
            EXPECT_EQ(sentRows(attempt).toJson(), first.toJson());
        ASSERT_EQ(DialogService::ShownTexts().size(), 1);
        EXPECT_FALSE(DialogService::ShownTexts()[0].isEmpty());
        // Cells, marks, the modified state and the panel stay; the tree refuses.
        EXPECT_EQ(cellText(0, result), drop ? "11.07" : "10.95");
        EXPECT_TRUE(page->ResultGrid_VRS->IsModified());
        EXPECT_EQ(page->ResultGrid_VRS->RowChangeMark(0), 1);
        EXPECT_FALSE(page->plBtnHeatResult->isHidden());
        DialogService::ClearShownTexts();
        // Any other node would do. The click must be refused because loading another view would
        // replace the grid that still holds the unsaved results.
        clickNode(node({utf8Text("第一单元"), utf8Text("跳高")}));
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{Refusal});
        // The server answers again: the same rows go, each once, and no queue refusal.
        DialogService::ClearShownTexts();
        server().clearRequests();
        PageDrive::click(page->btnSaveResultHeat);
        ASSERT_EQ(titled("add_result_heat").size(), 1u);
        const JsonValue retry = sentRows(titled("add_result_heat")[0]);
        EXPECT_EQ(retry.toJson(), first.toJson());
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        EXPECT_TRUE(page->plBtnHeatResult->isHidden());
        EXPECT_FALSE(page->ResultGrid_VRS->IsModified());
        EXPECT_EQ(cellText(0, result), drop ? "11.07" : "10.95");  // read back from the server
        // Place and reaction go along although only the result was typed, and the place that
        // nobody entered travels as "0" and not as an empty text.
        EXPECT_EQ(keysOf(retry.at(0)), "rowno,laneno,result,place,reaction");
        EXPECT_EQ(retry.at(0).find("place")->valueText(), "0");
    }
}

// Goes through both answers to the question: No leaves the edit as it is, Yes restores the cell.
// The save panel stays visible after discarding, so the save itself has to notice that nothing is
// pending.
TEST_F(VrsSaveTest, DiscardingPutsTheCellsBackAndKeepsThePanel)
{
    openHundredMetres(utf8Text("秩序编排"));
    const int lane = columnOf(utf8Text("道次"));
    const QString before = cellText(0, lane);
    ASSERT_TRUE(typeIntoCell(0, lane, "7"));
    // The answer is queued before the call because the dialog is answered while
    // plResultFuntionDblClick() runs.
    DialogService::PushAnswer(DialogService::No);
    page->plResultFuntionDblClick();
    EXPECT_TRUE(page->ResultGrid_VRS->IsModified());
    EXPECT_EQ(cellText(0, lane), "7");
    DialogService::PushAnswer(DialogService::Yes);
    page->plResultFuntionDblClick();
    EXPECT_EQ(DialogService::ShownTexts().last(),
              utf8Text("继续操作将放弃当前已做的修改操作。\r请谨慎操作！\r是否确认放弃？"));
    EXPECT_FALSE(page->ResultGrid_VRS->IsModified());
    EXPECT_EQ(cellText(0, lane), before);
    EXPECT_FALSE(page->plbtnStartList->isHidden());
    server().clearRequests();
    // The panel is still open here, so this click shows that the save goes by the grid's changes
    // and not by the visibility of its button.
    PageDrive::click(page->btnSaveStartList);
    EXPECT_EQ(DialogService::ShownTexts().last(), NothingToSave);
    EXPECT_EQ(onsiteRequestCount(), 0u);
    // Editing again reveals the same save button.
    ASSERT_TRUE(typeIntoCell(0, lane, "6"));
    EXPECT_FALSE(page->plbtnStartList->isHidden());
}

// Joins three rules in one run: a save without an answer leaves the edit pending, a pending edit
// blocks the change of sport, and an edit given up afterwards must not turn up in a later save.
TEST_F(VrsSaveTest, EditsGivenUpAfterASaveWithoutAnswerNeverTravelAndPendingEditsHoldTheSport)
{
    openHeat({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第2组")});
    const int result = columnOf(utf8Text("成绩"));
    const int lane = columnOf(utf8Text("道次"));
    const QString sport = page->OnsiteClient->GetSportId();
    ASSERT_TRUE(typeIntoCell(0, result, "19.95"));
    devserver::Reply dropped;
    dropped.drop = true;
    // answer() keeps dropping the call, however often it is sent again, until clearScript() below
    // ends it. Without that clearScript() the later save would be dropped too.
    server().answer(devserver::Role::Org, "Interface_VRS_Arrange_Func", dropped, "add_result_heat");
    PageDrive::click(page->btnSaveResultHeat);
    server().clearScript();
    ASSERT_FALSE(titled("add_result_heat").empty());
    EXPECT_TRUE(page->ResultGrid_VRS->IsModified());

    // Another sport would clear the grid: refused, the choice goes back.
    DialogService::ClearShownTexts();
    server().clearRequests();
    // Setting the index triggers the page's own handling of the choice. With an edit pending the
    // box must return to the old text, and the client's sport id must stay as it was.
    page->cmbGameSport_VRS->setCurrentIndex(page->cmbGameSport_VRS->findText(utf8Text("游泳")));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{Refusal});
    EXPECT_EQ(page->cmbGameSport_VRS->currentText(), utf8Text("田径"));
    EXPECT_EQ(page->OnsiteClient->GetSportId(), sport);
    EXPECT_EQ(onsiteRequestCount(), 0u);
    EXPECT_EQ(cellText(0, result), "19.95");

    // The operator gives the edits up by a double-click on the button column's blank area.
    QWidget* column = page->plResultFuntion;
    // A point 4 pixels from the left edge and 4 above the QR image. The check that no child widget
    // lies there makes sure the double-click lands on the column itself.
    const QPoint blank(4, page->imgQRCode->y() - 4);
    ASSERT_EQ(column->childAt(blank), nullptr);
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseDClick(column, Qt::LeftButton, Qt::NoModifier, blank);
    EXPECT_EQ(DialogService::ShownTexts().last(),
              utf8Text("继续操作将放弃当前已做的修改操作。\r请谨慎操作！\r是否确认放弃？"));
    EXPECT_FALSE(page->ResultGrid_VRS->IsModified());

    // Another row than the one given up: if the discarded 19.95 of row 0 were still marked, the
    // save would send two rows and not just this one.
    ASSERT_TRUE(typeIntoCell(1, result, "20.10"));
    server().clearRequests();
    PageDrive::click(page->btnSaveResultHeat);
    const auto sent = titled("add_result_heat");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("heatno"), "2");
    const JsonValue rows = sentRows(sent[0]);
    ASSERT_EQ(rows.size(), 1u);
    // rowno counts from 0, so the second grid row travels as "1"; the lane is compared with the
    // cell because it is what names the athlete's entry within the heat.
    EXPECT_EQ(rows.at(0).find("rowno")->valueText(), "1");
    EXPECT_EQ(rows.at(0).find("laneno")->valueText(), cellText(1, lane).toStdString());
    EXPECT_EQ(rows.at(0).find("result")->valueText(), "20.10");

    // With nothing pending the sport choice goes through.
    page->cmbGameSport_VRS->setCurrentIndex(page->cmbGameSport_VRS->findText(utf8Text("游泳")));
    EXPECT_EQ(page->OnsiteClient->GetSportId(), QStringLiteral("XYY"));
}

// Two actions that would replace the grid's contents must stop at the refusal while a cell is
// changed: drawing the start list, and moving on to the next group of trials.
TEST_F(VrsSaveTest, TheDrawAndTheNextTrialGroupRefuseWhileEditsArePending)
{
    openHundredMetres(utf8Text("秩序编排"));
    ASSERT_TRUE(typeIntoCell(0, columnOf(utf8Text("道次")), "7"));
    server().clearRequests();
    page->mArrangeAutoClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), Refusal);
    EXPECT_TRUE(titled("create_startlist_lane").empty());

    // The lane edit has to be given up first, otherwise the tree would refuse the click on the
    // long jump node.
    DialogService::PushAnswer(DialogService::Yes);
    page->plResultFuntionDblClick();
    clickNode(node({utf8Text("第二单元"), utf8Text("跳远"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    ASSERT_TRUE(typeIntoCell(0, columnOf(utf8Text("第2轮")), "5.80"));
    server().clearRequests();
    PageDrive::click(page->btnDistanceNext);
    // The view opens with trial group 1, which covers rounds 1 to 3; a refused step leaves that
    // number unchanged, since the save sends it as trialround.
    EXPECT_EQ(page->CurTrialNo, 1);
    EXPECT_EQ(DialogService::ShownTexts().last(), Refusal);
    EXPECT_EQ(onsiteRequestCount(), 0u);
}

// The draw sends one request for the schedule of the selected node and then reads the list once.
// The new caption of the node is checked by looking the node up under it.
TEST_F(VrsSaveTest, TheDrawShowsTheDrawnListForTheSport)
{
    openSport(utf8Text("田径"));
    clickNode(node({utf8Text("第二单元"), utf8Text("100米"), utf8Text("秩序编排")}));
    server().clearRequests();
    page->mArrangeAutoClick();
    ASSERT_EQ(titled("create_startlist_lane").size(), 1u);
    EXPECT_EQ(titled("create_startlist_lane")[0].value("scheduleid"), "4");
    ASSERT_EQ(titled("get_event_startlist_arrange").size(), 1u);
    EXPECT_EQ(gridTitle(), utf8Text("男子甲组100米-小项秩序单，共8行"));
    EXPECT_EQ(page->ResultGrid_VRS->myStringGrid->columnCount(), 8);
    EXPECT_TRUE(node({utf8Text("第二单元"), utf8Text("100米"), utf8Text("秩序编排（已编排）")}) != nullptr);
    // No item selected: nothing is drawn.
    server().clearRequests();
    // The test does not select a node again after the first draw, and this second call must then
    // send nothing at all.
    page->mArrangeAutoClick();
    EXPECT_EQ(onsiteRequestCount(), 0u);
}

// One typed count is enough to send the row with its event, class and round as well as the three
// counts. After the save the list is read again and must show the stored 4.
TEST_F(VrsSaveTest, ThePlanSaveSendsTheEditablePlanColumns)
{
    openHundredMetres(utf8Text("编排及录取计划"));
    ASSERT_TRUE(typeIntoCell(0, columnOf(utf8Text("每组按名次录取")), "4"));
    EXPECT_FALSE(page->plSavePlanList->isHidden());
    server().clearRequests();
    PageDrive::click(page->btnSavePlanList);
    ASSERT_EQ(titled("add_qualify_Plan_data").size(), 1u);
    const JsonValue rows = sentRows(titled("add_qualify_Plan_data")[0]);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(keysOf(rows.at(0)), "rowno,eventid,eventclass,round,heatcounts,placecounts,resultcounts");
    EXPECT_TRUE(page->plSavePlanList->isHidden());
    EXPECT_EQ(cellText(0, columnOf(utf8Text("每组按名次录取"))), "4");
    EXPECT_EQ(gridTitle(), utf8Text("男子甲组100米-预赛-编排及录取计划，共1行"));
}

// The button fills the check column of all six rows as if each had been typed, so the save sends
// six rows. Row index 5 is the last one and shows that the fill does not stop early.
TEST_F(VrsSaveTest, CheckAllMarksEveryRowAndTheSaveSendsTheCheckFlags)
{
    openHeat({utf8Text("第一单元"), utf8Text("100米"), utf8Text("检录结果"), utf8Text("第2组")});
    PageDrive::click(page->btnCheckAll);
    EXPECT_FALSE(page->plBtnCheckList->isHidden());
    server().clearRequests();
    PageDrive::click(page->btnSaveCheckList);
    ASSERT_EQ(titled("add_check_heat").size(), 1u);
    EXPECT_EQ(titled("add_check_heat")[0].value("heatno"), "2");
    const JsonValue rows = sentRows(titled("add_check_heat")[0]);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(keysOf(rows.at(0)), "rowno,laneno,checkflag");
    EXPECT_EQ(rows.at(5).find("checkflag")->valueText(), "已检");
    EXPECT_TRUE(page->plBtnCheckList->isHidden());
    EXPECT_EQ(gridTitle(), utf8Text("男子甲组100米-小项检录结果-第2组，共6行"));
    EXPECT_EQ(cellText(3, columnOf(utf8Text("检录结果"))), utf8Text("已检"));
    // With edits pending the fill changes nothing but reveals the save button.
    ASSERT_TRUE(typeIntoCell(0, columnOf(utf8Text("检录结果")), "x"));
    // Hidden by hand, so that the panel being visible at the end can only come from the click on
    // btnCheckAll.
    page->plBtnCheckList->hide();
    PageDrive::click(page->btnCheckAll);
    EXPECT_EQ(cellText(1, columnOf(utf8Text("检录结果"))), utf8Text("已检"));
    EXPECT_FALSE(page->plBtnCheckList->isHidden());
}

// The lap number moves in steps of 50 and starts again at 0 where the step would reach the full
// 200 metres: 50, 100, 150, 0. The same number goes out as lapno with the save, so a wrong value
// would store the laps under another distance.
TEST_F(VrsSaveTest, LapsStepBy50AndTheLapSaveSendsItsLap)
{
    openHeat({utf8Text("第一单元"), utf8Text("200米自由泳"), utf8Text("轮次汇总成绩"), utf8Text("第1组")},
             utf8Text("游泳"));
    EXPECT_EQ(page->CurLapNo, 0);
    for (int expected : {50, 100, 150, 0}) {
        PageDrive::click(page->btnNextLapNo);
        EXPECT_EQ(page->CurLapNo, expected);
        EXPECT_EQ(gridTitle(), utf8Text("男子乙组200米自由泳-小项小组分段成绩-第1组，共7行"));
    }
    // Another failure: back by 50 above 50, kept at 50.
    for (const auto& [from, after] : {std::pair{0, 50}, std::pair{50, 50}}) {
        page->CurLapNo = from;
        failNext("get_event_resultlist_lap", false);
        PageDrive::click(page->btnNextLapNo);
        EXPECT_EQ(page->CurLapNo, after) << from;
        // A failed read is reported in the grid's title, with the server's text behind it, and not
        // in a dialog.
        EXPECT_TRUE(gridTitle().contains(utf8Text("-读取数据失败-服务器忙，请稍后再试")));
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }
    // Starts over from 0 after the failures, so that the next click loads lap 50 and the save
    // below can be checked for that number.
    page->CurLapNo = 0;
    PageDrive::click(page->btnNextLapNo);
    ASSERT_TRUE(typeIntoCell(0, columnOf(utf8Text("成绩")), "27.90"));
    server().clearRequests();
    PageDrive::click(page->btnNextLapNo);  // refused while edits are pending, without a message
    EXPECT_EQ(onsiteRequestCount(), 0u);
    PageDrive::click(page->btnSaveLapResult);
    ASSERT_EQ(titled("add_result_heat_laps").size(), 1u);
    EXPECT_EQ(titled("add_result_heat_laps")[0].value("lapno"), "50");
    const JsonValue rows = sentRows(titled("add_result_heat_laps")[0]);
    EXPECT_EQ(keysOf(rows.at(0)), "rowno,laneno,result,place");
    EXPECT_EQ(cellText(0, columnOf(utf8Text("成绩"))), "27.90");
    // After a lap save the lap number column can still be edited, unlike the start list, which
    // after its save allows only the lane.
    EXPECT_TRUE(page->ResultGrid_VRS->myStringGrid->item(0, columnOf(utf8Text("分段号")))->flags() & Qt::ItemIsEditable);
}

// The view opens at height number 2, 1.55. Creating 1.6 makes it number 3 and the current one;
// from then on the save carries 1.6, and the two stepping buttons move CurTrialNo, which selects
// the height that is read.
TEST_F(VrsSaveTest, HeightsOpenStepAndSaveTheTrialsOfTheCurrentHeight)
{
    openHeat({utf8Text("第一单元"), utf8Text("跳高"), utf8Text("轮次汇总成绩"), utf8Text("第1组")});
    EXPECT_EQ(page->CurTrialNo, 2);
    EXPECT_DOUBLE_EQ(page->CurHeight, 1.55);
    // A height that is no number is refused before anything is sent.
    for (const char* bad : {".", "1..6"}) {
        type("edtNewHeight", bad);
        server().clearRequests();
        PageDrive::click(page->btnHeightNew);
        EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("新高度数值无效！"));
        EXPECT_EQ(onsiteRequestCount(), 0u);
    }
    type("edtNewHeight", "1.6");
    server().clearRequests();
    PageDrive::click(page->btnHeightNew);
    ASSERT_EQ(titled("create_result_height").size(), 1u);
    EXPECT_EQ(titled("create_result_height")[0].value("height"), "1.6");
    EXPECT_EQ(page->CurTrialNo, 3);
    EXPECT_EQ(gridTitle(), utf8Text("女子甲组跳高-决赛-试跳成绩-第1组-当前高度:1.6，共6行"));

    const int first = columnOf(utf8Text("第一次"));
    ASSERT_TRUE(typeIntoCell(0, first, "O"));
    // The columns of the trials lie side by side, so first + 1 is the second trial. The save turns
    // each filled cell into a row of its own: this one goes with trialno "2", while the O of row 0
    // belongs to the first trial.
    ASSERT_TRUE(typeIntoCell(1, first + 1, "X"));
    server().clearRequests();
    PageDrive::click(page->btnLastHeightNo);  // refused with edits pending
    EXPECT_EQ(page->CurTrialNo, 3);
    PageDrive::click(page->btnSaveResultHeight);
    ASSERT_EQ(titled("add_result_height").size(), 1u);
    EXPECT_EQ(titled("add_result_height")[0].value("height"), "1.6");
    const JsonValue rows = sentRows(titled("add_result_height")[0]);
    ASSERT_EQ(rows.size(), 2u);  // only the non-empty trials
    EXPECT_EQ(keysOf(rows.at(0)), "rowno,laneno,trialno,result");
    EXPECT_EQ(rows.at(1).find("trialno")->valueText(), "2");
    EXPECT_EQ(cellText(1, first + 1), "X");

    // Stepping: back to 2 and 1, no further; past the last height an empty list.
    PageDrive::click(page->btnLastHeightNo);
    // From 3 the first click leads to 2 and this one to 1; a third must stay at 1 without asking
    // the server.
    PageDrive::click(page->btnLastHeightNo);
    EXPECT_EQ(page->CurTrialNo, 1);
    server().clearRequests();
    PageDrive::click(page->btnLastHeightNo);
    EXPECT_EQ(onsiteRequestCount(), 0u);
    // Set directly to the last existing height, so that one click on Next goes beyond it to 4,
    // where the server has no trials to list.
    page->CurTrialNo = 3;
    PageDrive::click(page->btnNextHeightNo);
    EXPECT_EQ(page->CurTrialNo, 4);
    EXPECT_TRUE(gridTitle().endsWith(utf8Text("第1组，共0行")));
    // Here the failed step from 4 to 3 leaves 4. The lap view behaves differently: a failed step
    // from 0 keeps the new 50.
    failNext("get_event_startlist_height", false);
    PageDrive::click(page->btnLastHeightNo);
    EXPECT_EQ(page->CurTrialNo, 4);  // the failed change keeps the height shown before
}

// The six rounds are split into three groups, and btnDistanceNext goes 2, 3 and back to 1. In each
// group only the rounds of that group and their winds may be edited; the group number also goes
// out with the save.
TEST_F(VrsSaveTest, DistanceGroupsCycleWithTheirColumnsAndTheSaveSendsTheGroup)
{
    openHeat({utf8Text("第二单元"), utf8Text("跳远"), utf8Text("轮次汇总成绩"), utf8Text("第1组")});
    struct Step {
        int group;
        const char* ending;
        QStringList editable;
    } steps[] = {{2, "（第4-5轮）", {"第4轮", "风速4", "第5轮", "风速5"}},
                 {3, "（第6轮）", {"第6轮", "风速6"}},
                 {1, "（前3轮）", {"第1轮", "风速1", "第2轮", "风速2", "第3轮", "风速3"}}};
    for (const Step& s : steps) {
        PageDrive::click(page->btnDistanceNext);
        EXPECT_EQ(page->CurTrialNo, s.group);
        EXPECT_TRUE(gridTitle().contains(utf8Text(s.ending))) << gridTitle().toStdString();
        QStringList editable;
        QTableWidget* grid = page->ResultGrid_VRS->myStringGrid;
        // The flags of row 0 stand for the column. A star in the header text is removed first, so
        // the names can be compared with the plain ones in the table above.
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->item(0, c)->flags() & Qt::ItemIsEditable)
                editable << grid->horizontalHeaderItem(c)->text().remove(QLatin1Char('*'));
        EXPECT_EQ(editable, s.editable);
    }
    ASSERT_TRUE(typeIntoCell(2, columnOf(utf8Text("第2轮")), "5.71"));
    // Trial and wind of the same round belong together: two typed cells make one sent row, which
    // carries both result and wind.
    ASSERT_TRUE(typeIntoCell(2, columnOf(utf8Text("风速2")), "-0.4"));
    EXPECT_FALSE(page->plSaveResultDistance->isHidden());
    server().clearRequests();
    PageDrive::click(page->btnSaveResultDistance);
    ASSERT_EQ(titled("add_result_distance").size(), 1u);
    EXPECT_EQ(titled("add_result_distance")[0].value("trialround"), "1");
    const JsonValue rows = sentRows(titled("add_result_distance")[0]);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(keysOf(rows.at(0)), "rowno,laneno,trialno,result,wind,remark");
    EXPECT_EQ(rows.at(0).find("wind")->valueText(), "-0.4");
    // The test did not type into this column. After the list is read again it shows the 5.71
    // entered for round 2.
    EXPECT_EQ(cellText(2, columnOf(utf8Text("成绩"))), "5.71");
    EXPECT_TRUE(page->plSaveResultDistance->isHidden());
    server().clearRequests();
    page->btnSumDistanceClick();
    EXPECT_EQ(onsiteRequestCount(), 0u);
}

// Enter in the wind box saves without a click on the button. An empty text is not sent; a success
// disables the button and a failure leaves it enabled, so the button's state tells whether a wind
// still waits to be saved.
TEST_F(VrsSaveTest, AWindCommittedInTheBoxIsSavedAtOnce)
{
    openHeat({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")});
    ASSERT_FALSE(page->plResultWind->isHidden());
    enterField("edtResultWind");
    type("edtResultWind", "");
    server().clearRequests();
    pressEnter("edtResultWind");
    EXPECT_TRUE(titled("set_wind_heat").empty());
    EXPECT_TRUE(page->btnSaveResultWind->isEnabled());
    type("edtResultWind", "+1.3");
    pressEnter("edtResultWind");
    ASSERT_EQ(titled("set_wind_heat").size(), 1u);
    EXPECT_EQ(titled("set_wind_heat")[0].value("wind"), "+1.3");
    EXPECT_FALSE(page->btnSaveResultWind->isEnabled());
    // A failure leaves the button for another try.
    failNext("set_wind_heat", false);
    type("edtResultWind", "-0.2");
    pressEnter("edtResultWind");
    // The requests were not cleared after +1.3, so the count of two is that save plus the one the
    // server refused.
    EXPECT_EQ(titled("set_wind_heat").size(), 2u);
    EXPECT_TRUE(page->btnSaveResultWind->isEnabled());
    // Opening the heat again reads the stored wind. It is +1.3, because the failed -0.2 was not
    // stored.
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    EXPECT_EQ(page->edtResultWind->text(), "+1.3");
}

// Two confirmations send two requests but put the mark into the caption only once. The item is
// kept from the start, so the caption must change on the existing node.
TEST_F(VrsSaveTest, TheRoundConfirmationMarksTheCaptionOnce)
{
    openHundredMetres(utf8Text("轮次汇总成绩"));
    QTreeWidgetItem* results = page->treeSchedlues->currentItem();
    page->mConfirmResultRoundClick();
    page->mConfirmResultRoundClick();
    EXPECT_EQ(titled("sum_result_round").size(), 2u);
    EXPECT_EQ(results->text(0), utf8Text("轮次汇总成绩（已确认）"));
    failNext("sum_result_round", false);
    page->mConfirmResultRoundClick();
    EXPECT_FALSE(DialogService::ShownTexts().isEmpty());
}

// The column titles after the first seven come from a text sent by the server. Each title is tied
// to a numbered score, so a piece dropped in the wrong way would put scores under the wrong event.
TEST_F(VrsSaveTest, TheAllRoundSheetTakesItsColumnsFromTheNotice)
{
    openSport(utf8Text("田径"));
    clickNode(node({utf8Text("第二单元"), utf8Text("十项全能"), utf8Text("轮次汇总成绩")}));
    page->mResultListAllroundClick();
    QStringList titles;
    for (int c = 0; c < page->ResultGrid_VRS->myStringGrid->columnCount(); ++c)
        titles << page->ResultGrid_VRS->myStringGrid->horizontalHeaderItem(c)->text();
    // The notice "100米|跳远||铅球|  |跳高": the empty piece is dropped, the blank one keeps its number.
    EXPECT_EQ(titles.join(';'), utf8Text("序号;全能项目;单位;姓名;比赛号;名次;全能分;100米;跳远;铅球;跳高"));
    EXPECT_EQ(gridTitle(), utf8Text("十项全能-决赛-全能成绩单，共6行"));
    const JsonValue* kept = page->ResultGrid_VRS->DataArray();
    ASSERT_NE(kept, nullptr);
    // The pieces count as 100米 1, 跳远 2, 铅球 3, blank 4 and 跳高 5, since the empty one does not
    // count. The blank one gets no column, so 跳高 stands in column 10, after seven fixed columns
    // and three events, but takes its value from score5.
    EXPECT_EQ(cellText(0, 10), QString::fromStdString(kept->at(0).find("score5")->valueText()));
}

// Spreads two edits over two pages of the grid and expects both in a single request, so changes
// made on a page must survive turning to the next.
TEST_F(VrsSaveTest, ASixHundredRowStartListSavesEveryChangedRow)
{
    std::string sql = "delete from VRS_Onsite_Entry where ScheduleID = 1;";
    // Eight lanes to a heat: entry 9 becomes heat 2, lane 1, and entry 600 becomes heat 75, lane
    // 8. That is why HeatCounts is set to 75 below.
    for (int i = 1; i <= 600; ++i)
        sql += "insert into VRS_Onsite_Entry (OrgID, GameID, ScheduleID, ArrangeID, HeatNo, LaneNo, Delegation, "
               "AthleteNames, AthleteNumbers) values ('DEMO03', 29, 1, " + std::to_string(i) + ", "
               + std::to_string((i - 1) / 8 + 1) + ", " + std::to_string((i - 1) % 8 + 1) + ", 'T', 'A', '"
               + std::to_string(1000 + i) + "');";
    runSql(sql + "update VRS_Onsite_Schedule set HeatCounts = 75 where ScheduleID = 1;");
    openHundredMetres(utf8Text("秩序编排"));
    const int lane = columnOf(utf8Text("道次"));
    ASSERT_TRUE(typeIntoCell(3, lane, "2"));
    PageDrive::click(page->ResultGrid_VRS->btnNext);
    ASSERT_TRUE(typeIntoCell(50, lane, "5"));
    server().clearRequests();
    PageDrive::click(page->btnSaveStartList);
    ASSERT_EQ(titled("modify_startlist_lane").size(), 1u);
    const JsonValue rows = sentRows(titled("modify_startlist_lane")[0]);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0).find("arrangeid")->valueText(), "4");
    // Row 50 of the second page is entry 551: the first page holds 500 rows and the row index
    // starts at 0.
    EXPECT_EQ(rows.at(1).find("arrangeid")->valueText(), "551");
}

// Both pages load the heat before either saves, so each holds an outdated copy of the other's row.
// Since a save sends only changed rows, the second one does not overwrite 10.91 with the empty
// cell it still shows.
TEST_F(VrsSaveTest, TwoOperatorsOnOneHeatKeepEachOthersRows)
{
    auto second = newPage();
    // The array behind a named initializer_list lives as long as the list itself, so the same path
    // can be used again for every later lookup in this test.
    const std::initializer_list<QString> heat = {utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"),
                                                 utf8Text("第2组")};
    openHeat(heat);
    openSport(utf8Text("田径"), second.get());
    clickNode(node(heat, second.get()), second.get());
    const int result = columnOf(utf8Text("成绩"));
    ASSERT_TRUE(typeIntoCell(0, result, "10.91"));
    ASSERT_TRUE(typeIntoCell(1, result, "11.02", second.get()));
    PageDrive::click(page->btnSaveResultHeat);
    PageDrive::click(second->btnSaveResultHeat);
    // Each client shows the server's state when it re-reads.
    EXPECT_EQ(cellText(0, result, second.get()), "10.91");
    EXPECT_EQ(cellText(1, result, second.get()), "11.02");
    // The first page read the list before the second operator saved and does not learn of 11.02
    // until the heat is opened again.
    EXPECT_EQ(cellText(1, result), "");
    clickNode(node(heat));
    EXPECT_EQ(cellText(0, result), "10.91");
    EXPECT_EQ(cellText(1, result), "11.02");
    // One row saved by both: the later save wins.
    ASSERT_TRUE(typeIntoCell(2, result, "11.50"));
    ASSERT_TRUE(typeIntoCell(2, result, "11.45", second.get()));
    PageDrive::click(page->btnSaveResultHeat);
    PageDrive::click(second->btnSaveResultHeat);
    clickNode(node(heat));
    EXPECT_EQ(cellText(2, result), "11.45");
}

// Follows the caption through publishing, a failed and a successful withdrawal, and a published
// report. The caption may change only after the server has agreed, and the menu entries on offer
// must match it.
TEST_F(VrsSaveTest, PublishingTheStartListRefreshesTheCaptionAndAFailureLeavesIt)
{
    openHundredMetres(utf8Text("秩序编排"));
    QTreeWidgetItem* startList = page->treeSchedlues->currentItem();
    page->mPublishStartListClick();
    ASSERT_EQ(titled("publish_event_startlist").size(), 1u);
    EXPECT_EQ(titled("publish_event_startlist")[0].value("heatno"), "0");
    EXPECT_EQ(startList->text(0), utf8Text("秩序编排（已编排）【已发布：编排信息】"));
    // The visible menu entries depend on the node's state at the time it is clicked, so the node
    // is clicked again after each change before they are read.
    clickNode(startList);
    EXPECT_TRUE(visibleItems().contains("mUnPublishStartList"));
    EXPECT_FALSE(visibleItems().contains("mPublishStartList"));
    failNext("publish_undo_startlist", false);
    page->mUnPublishStartListClick();
    EXPECT_EQ(startList->text(0), utf8Text("秩序编排（已编排）【已发布：编排信息】"));
    EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("服务器忙，请稍后再试"));
    page->mUnPublishStartListClick();
    EXPECT_EQ(startList->text(0), utf8Text("秩序编排（已编排）"));
    // A report published alone still offers the information's publishing.
    runSql("update VRS_Onsite_Schedule set StartlistPublished = 1 where ScheduleID = 1;");
    page->treeSchedluesDblClick();
    EXPECT_EQ(startList->text(0), utf8Text("秩序编排（已编排）【已发布：秩序单报表】"));
    clickNode(startList);
    EXPECT_TRUE(visibleItems().contains("mPublishStartList"));
}

// Adds a sport, one schedule and two entries of its own, then checks the column titles twice: for
// the list of participants and for the start list after a draw. The start list has a starting
// position where other sports show a lane.
TEST_F(VrsSaveTest, ArtisticSwimmingListsItsOwnColumns)
{
    runSql("insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values "
           "('DEMO03', 29, 'XHY', '花样游泳', '花样游泳');"
           "insert into VRS_Onsite_Schedule (OrgID, GameID, SportID, ScheduleID, MatchID, MatchName, GameDate, Session, "
           "StartTime, EventID, Gender, EventName, GroupName, SportEnroll, Round, RoundNo, EventTitle, ArrangeStatus, "
           "HeatCounts) values ('DEMO03', 29, 'XHY', 40, 9, '第九单元', '2024-06-02', '下午', '15:00', 'XHY01', 'F', "
           "'双人技术自选', '甲组', '花样游泳', '决赛', 0, '女子甲组双人技术自选', 0, 0);"
           "insert into VRS_Onsite_Entry (OrgID, GameID, ScheduleID, ArrangeID, Delegation, AthleteNames, AthleteNumbers) "
           "values ('DEMO03', 29, 40, 1, '示范一中', '王一/李二', '301'), ('DEMO03', 29, 40, 2, '示范二中', '张三/赵四', '302');");
    openSport(utf8Text("花样游泳"));
    clickNode(node({utf8Text("第九单元"), utf8Text("双人"), utf8Text("参赛名单")}));
    QStringList titles;
    for (int c = 0; c < page->ResultGrid_VRS->myStringGrid->columnCount(); ++c)
        titles << page->ResultGrid_VRS->myStringGrid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles.join(';'), utf8Text("序号;比赛小项;单位;姓名;比赛号;备注"));
    clickNode(node({utf8Text("第九单元"), utf8Text("双人"), utf8Text("秩序编排")}));
    page->mArrangeAutoClick();
    titles.clear();
    for (int c = 0; c < page->ResultGrid_VRS->myStringGrid->columnCount(); ++c)
        titles << page->ResultGrid_VRS->myStringGrid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles.join(';'), utf8Text("序号;比赛小项;组次;出场序号;单位;姓名;编排码"));
    EXPECT_EQ(cellText(0, 0), cellText(0, 6));  // the arrangement code under "序号" and "编排码"
    // Two empty cells would pass the comparison above as well; this makes sure a code is really
    // there.
    EXPECT_FALSE(cellText(0, 0).isEmpty());
}

// Puts every button through two kinds of repeated input, a double-click and a click that arrives
// while the first call is still waiting, and expects one request each time. A second one would
// write the same data twice.
TEST_F(VrsSaveTest, EveryWriteButtonSendsOneRequestForADoubleClickAndForAClickDuringItsCall)
{
    using Prepare = std::function<void()>;
    const auto editCell = [this](std::initializer_list<QString> path, const QString& sport, const char* column,
                                 const QString& text) {
        // Returns the preparation for later. The path is copied into a vector because the array
        // behind the initializer_list ends with the call's expression, long before the loop runs.
        // Capturing this and not the page matters too, as the loop replaces the page before each
        // run.
        return [this, path = std::vector<QString>(path), sport, column, text] {
            openSport(sport);
            // Walks down from the first top-level node, at each level into the first child whose
            // caption contains the step.
            QTreeWidgetItem* item = page->treeSchedlues->topLevelItem(0);
            for (const QString& step : path)
                for (int i = 0; item && i < item->childCount(); ++i)
                    if (item->child(i)->text(0).contains(step)) {
                        item = item->child(i);
                        // The loop must end here: item is now the child, and going on would
                        // compare its own children with the same step.
                        break;
                    }
            clickNode(item);
            ASSERT_TRUE(typeIntoCell(0, columnOf(utf8Text(column)), text));
        };
    };
    const QString athletics = utf8Text("田径");
    struct Case {
        const char* button;
        const char* functitle;
        Prepare prepare;
    } cases[] = {
        {"btnSaveStartList", "modify_startlist_lane",
         editCell({utf8Text("第一单元"), utf8Text("100米"), utf8Text("秩序编排")}, athletics, "道次", "8")},
        {"btnSavePlanList", "add_qualify_Plan_data",
         editCell({utf8Text("第一单元"), utf8Text("100米"), utf8Text("编排及录取计划")}, athletics, "分组数量", "3")},
        {"btnSaveCheckList", "add_check_heat",
         [this] {
             openHeat({utf8Text("第一单元"), utf8Text("100米"), utf8Text("检录结果"), utf8Text("第1组")});
             QTest::mouseClick(page->btnCheckAll, Qt::LeftButton);
         }},
        {"btnSaveLapResult", "add_result_heat_laps",
         editCell({utf8Text("第一单元"), utf8Text("200米自由泳"), utf8Text("轮次汇总成绩"), utf8Text("第1组")},
                  utf8Text("游泳"), "成绩", "31.20")},
        {"btnSaveResultHeat", "add_result_heat",
         editCell({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}, athletics,
                  "成绩", "10.88")},
        {"btnHeightNew", "create_result_height",
         [this] {
             openHeat({utf8Text("第一单元"), utf8Text("跳高"), utf8Text("轮次汇总成绩"), utf8Text("第1组")});
             page->edtNewHeight->clear();
             QTest::keyClicks(page->edtNewHeight, "1.95");
         }},
        {"btnSaveResultHeight", "add_result_height",
         editCell({utf8Text("第一单元"), utf8Text("跳高"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}, athletics,
                  "第一次", "O")},
        {"btnSaveResultDistance", "add_result_distance",
         editCell({utf8Text("第二单元"), utf8Text("跳远"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}, athletics,
                  "第1轮", "7.85")},
        {"btnSaveResultWind", "set_wind_heat",
         [this] {
             openHeat({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")});
             // A commit the server refuses leaves the button for the user.
             failNext("set_wind_heat", false);
             type("edtResultWind", "+1.1");
             pressEnter("edtResultWind");
             ASSERT_TRUE(page->btnSaveResultWind->isEnabled());
         }},
        {"btnSaveSchedule_VRS", "add_arrange_event",
         [this] {
             openSport(utf8Text("田径"));
             QTest::mouseClick(page->btnAddSchedule_VRS, Qt::LeftButton);
             page->edtScheduleEvent_VRS->setEditText(utf8Text("铅球"));
             page->edtScheduleMatch_VRS->setText(utf8Text("第四单元"));
         }},
        {"btnDeleteSchdule_VRS", "delete_arrange_event",
         [this] {
             openSport(utf8Text("田径"));
             clickNode(node({utf8Text("第二单元"), utf8Text("跳远")}));
             // The answers are queued ahead for the questions of the delete. There are several, so
             // that a delete let through a second time would find an answer too and show up as a
             // second request.
             for (int i = 0; i < 4; ++i)
                 DialogService::PushAnswer(DialogService::Yes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = page->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr);
        // The scripted slow answer writes nothing, so the double-click's real write comes last.
        for (bool duringCall : {true, false}) {
            SCOPED_TRACE(duringCall ? "click during the call" : "double-click");
            // A new page for each run, so that edits left pending by the run before cannot block
            // this preparation. It ends the old page and its widgets, hence the second lookup of
            // the button below.
            page = newPage();
            DialogService::ClearShownTexts();
            c.prepare();
            button = page->findChild<QPushButton*>(c.button);
            ASSERT_TRUE(button->isVisible() && button->isEnabled());
            // Must come after the preparation, which may send the very request that is counted:
            // the wind case has already sent one refused set_wind_heat.
            server().clearRequests();
            if (duringCall) {
                devserver::Reply slow;
                slow.held = true;
                server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", slow, c.functitle);
                // Arranges the second click for the time when the first call is held by the
                // server. The object is created before the click that starts the call and has to
                // stay alive until that call is over.
                const TDuringHeldCall second(server(), [button] { QTest::mouseClick(button, Qt::LeftButton); });
                QTest::mouseClick(button, Qt::LeftButton);
                // Delivers whatever is still queued, so that a click put off during the call would
                // send its request now and be counted.
                QCoreApplication::processEvents();
                // Without this check a second click that did not take place would pass as a click
                // that was ignored.
                EXPECT_TRUE(second.ran());
            } else {
                // What the button gets of a double-click: press, release, double-click, release.
                QTest::mouseClick(button, Qt::LeftButton);
                QTest::mouseDClick(button, Qt::LeftButton);
                QTest::mouseRelease(button, Qt::LeftButton);
            }
            EXPECT_EQ(titled(c.functitle).size(), 1u);
        }
    }
}

// A text typed into the open editor key by key, also where a key gives a
// full-width character, and confirmed with Enter; true once the editor is gone.
static bool typeMarkKeys(QTableWidget* grid, int row, int column, const QString& text)
{
    // Returns false when the cell opens no editor, so the caller's assertion fails at once with
    // the row it was trying.
    QLineEdit* editor = openCellEditor(grid, row, column);
    if (!editor)
        return false;
    // With the old text selected, the first character typed replaces it; otherwise the new text
    // would be added to what the cell already shows.
    editor->selectAll();
    for (const QChar c : text) {
        // The key code is 0 and only the text of the event carries the character. The line edit
        // inserts that text, so a full-width digit, for which there is no key code, goes in like
        // any other.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &release);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    // The view removes its editor only after events have been processed, so this waits up to two
    // seconds for the index to have no widget. Reading the cell earlier could show the old value.
    return waitUntil([&] { return grid->indexWidget(grid->model()->index(row, column)) == nullptr; }, 2000);
}

namespace {

// The result views of the demo: a column of one of them, the write its save
// sends and the key under which a row of that write carries the column.
struct MarkView {
    const char* sport;
    std::vector<const char*> path;
    const char* column;
    int scheduleId;
    // Pointers to members and not to widgets: the tests make a new page for each case, and these
    // stay valid for every page.
    QPushButton* TFrmResult_VRS::*save;
    QWidget* TFrmResult_VRS::*savePanel;
    const char* functitle;
    // Views can share a write and differ only in this key: the trial and the wind of the distance
    // view both travel with add_result_distance, one as result and the other as wind.
    const char* sentKey;
};
const MarkView HeatResult{"田径", {"第一单元", "100米", "轮次汇总成绩", "第1组"}, "成绩", 1,
                          &TFrmResult_VRS::btnSaveResultHeat, &TFrmResult_VRS::plBtnHeatResult,
                          "add_result_heat", "result"};
const MarkView HeatReaction{"田径", {"第一单元", "100米", "轮次汇总成绩", "第1组"}, "反应时", 1,
                            &TFrmResult_VRS::btnSaveResultHeat, &TFrmResult_VRS::plBtnHeatResult,
                            "add_result_heat", "reaction"};
const MarkView LapResult{"游泳", {"第一单元", "200米自由泳", "轮次汇总成绩", "第1组"}, "成绩", 7,
                         &TFrmResult_VRS::btnSaveLapResult, &TFrmResult_VRS::plBtnLapResult,
                         "add_result_heat_laps", "result"};
const MarkView DistanceTrial{"田径", {"第二单元", "跳远", "轮次汇总成绩", "第1组"}, "第1轮", 3,
                             &TFrmResult_VRS::btnSaveResultDistance, &TFrmResult_VRS::plSaveResultDistance,
                             "add_result_distance", "result"};
// The next test recognises this view by its address, because a wind needs a trial typed beside it;
// a copy of the constant would not be recognised.
const MarkView DistanceWind{"田径", {"第二单元", "跳远", "轮次汇总成绩", "第1组"}, "风速1", 3,
                            &TFrmResult_VRS::btnSaveResultDistance, &TFrmResult_VRS::plSaveResultDistance,
                            "add_result_distance", "wind"};
const MarkView HeightTrial{"田径", {"第一单元", "跳高", "轮次汇总成绩", "第1组"}, "第一次", 2,
                           &TFrmResult_VRS::btnSaveResultHeight, &TFrmResult_VRS::plSaveResultHeight,
                           "add_result_height", "result"};

}  // namespace

// The grid neither checks nor rewrites a mark: the cell holds what was typed,
// and the save sends that text, which the server alone judges.
TEST_F(VrsSaveTest, AResultCellSendsItsMarkAsTyped)
{
    // In each pair both texts are the same, down to the spaces of " 9.9 ", the small letters of
    // "dns" and the full-width digits. Any trimming or conversion by the page would therefore
    // fail.
    struct Case {
        const MarkView* view;
        const char* typed;
        const char* sent;
    } cases[] = {
        {&HeatResult, "NM", "NM"},           {&HeatResult, "O", "O"},
        {&HeatResult, "dns", "dns"},         {&HeatResult, "1/02.35", "1/02.35"},
        {&HeatResult, "１０．８５", "１０．８５"}, {&HeatResult, " 9.9 ", " 9.9 "},
        {&HeatResult, "10,85", "10,85"},     {&HeatResult, "abc", "abc"},
        {&HeatReaction, "DNS", "DNS"},       {&HeatReaction, "abc", "abc"},
        {&LapResult, "NM", "NM"},            {&LapResult, "abc", "abc"},
        {&DistanceTrial, "NM", "NM"},        {&DistanceTrial, "DNF", "DNF"},
        {&DistanceTrial, "x", "x"},          {&DistanceTrial, "7,85", "7,85"},
        {&DistanceWind, "1,2", "1,2"},       {&DistanceWind, "abc", "abc"},
        {&HeightTrial, "NM", "NM"},          {&HeightTrial, "o", "o"},
        {&HeightTrial, "1.85", "1.85"},      {&HeightTrial, "XO", "XO"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(std::string(c.view->column) + " " + c.typed);
        // The server may refuse the mark of the case before, which leaves an edit pending; a new
        // page starts without it.
        page = newPage();
        openSport(utf8Text(c.view->sport));
        clickNode(nodeByPath(c.view->path));
        QTableWidget* grid = page->ResultGrid_VRS->myStringGrid;
        // A wind travels with the trial of its row.
        if (c.view == &DistanceWind)
            ASSERT_TRUE(typeMarkKeys(grid, 0, columnOf(utf8Text("第1轮")), QStringLiteral("7.86")));
        const int column = columnOf(utf8Text(c.view->column));
        DialogService::ClearShownTexts();
        ASSERT_TRUE(typeMarkKeys(grid, 0, column, typed));
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
        EXPECT_EQ(cellText(0, column), typed);
        EXPECT_EQ(page->ResultGrid_VRS->RowChangeMark(0), 1);
        EXPECT_FALSE((page.get()->*c.view->savePanel)->isHidden());
        server().clearRequests();
        // Only the request is checked from here on, not the answer: a text such as "O" for a
        // running time does travel, although the server turns it down.
        PageDrive::click(page.get()->*c.view->save);
        const auto writes = titled(c.view->functitle);
        ASSERT_EQ(writes.size(), 1u);
        QStringList sent;
        const JsonValue rows = sentRows(writes[0]);
        // Collects the value from every sent row that has the key, as one save may send several
        // rows; the typed text has to be among them.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (const JsonValue* value = rows.at(i).find(c.view->sentKey))
                sent << QString::fromStdString(value->valueText());
        EXPECT_TRUE(sent.contains(QString::fromUtf8(c.sent))) << sent.join('|').toStdString();
    }
}

// The server stores and ranks a mark of a form it takes, in its plain form,
// and refuses any other with its forms; then nothing of it is stored or ranked.
TEST_F(VrsSaveTest, MarksTheServerRefusesAreNeitherStoredNorRanked)
{
    const char* const timeForms = "请输入时间（如 10.85、1:02.35、1:02:03.4）或 DNS、DNF、DQ、DSQ、NM！";
    const char* const distanceForms = "请输入远度（米，如 7.85）、X（犯规）、-（免跳）或 DNS、DQ、NM！";
    const char* const heightForms = "请输入 O（成功）、X（失败）、-（免跳）或 DNS、DQ！";
    struct Case {
        const MarkView* view;
        const char* typed;
        const char* stored;  // nullptr: refused by the server with the forms
        const char* forms = nullptr;
    } cases[] = {
        {&HeatResult, "10.85", "10.85"},       {&HeatResult, " 9.9 ", "9.9"},      {&HeatResult, "1:02.35", "1:02.35"},
        {&HeatResult, "1:02:03.4", "1:02:03.4"}, {&HeatResult, "dns", "DNS"},      {&HeatResult, "DNF", "DNF"},
        {&HeatResult, "dq", "DQ"},             {&HeatResult, "DSQ", "DSQ"},        {&HeatResult, "１０．８５", "10.85"},
        {&HeatResult, "nm", "NM"},             {&HeatResult, "10.8.5", nullptr, timeForms},
        {&HeatResult, "1:75.00", nullptr, timeForms}, {&HeatResult, "O", nullptr, timeForms},
        {&LapResult, "31.20", "31.20"},        {&LapResult, "2:01.05", "2:01.05"}, {&DistanceTrial, "7.85", "7.85"},
        {&DistanceTrial, "x", "X"},            {&DistanceTrial, "-", "-"},         {&DistanceTrial, "dns", "DNS"},
        {&DistanceTrial, "NM", "NM"},          {&DistanceTrial, "0", nullptr, distanceForms},
        {&DistanceTrial, "1:02.35", nullptr, distanceForms}, {&DistanceTrial, "DNF", nullptr, distanceForms},
        {&HeightTrial, "o", "O"},              {&HeightTrial, "X", "X"},           {&HeightTrial, "-", "-"},
        {&HeightTrial, "1.85", nullptr, heightForms},
    };
    // Asks through the client of the page that is current at the time of the call, and gives "-"
    // when the call reports anything but 0.
    const auto rankList = [this](int scheduleId) {
        return page->OnsiteClient->GetEventRankList(scheduleId, QString()) == 0 ? page->OnsiteClient->ResultArray()->toJson()
                                                                             : std::string("-");
    };
    // Counts over three tables, since the view decides whether a mark is kept with the entry, the
    // lap or the trial.
    const auto storedAnywhere = [this](const std::string& text) {
        int n = 0;
        for (const char* sql : {"select count(*) as N from VRS_Onsite_Entry where Result = ?1",
                                "select count(*) as N from VRS_Onsite_Lap where Result = ?1",
                                "select count(*) as N from VRS_Onsite_Trial where Result = ?1"})
            for (const auto& row : devserver::demoQuery(database, sql, {text}))
                n += std::stoi(row.at("N"));
        return n;
    };
    // Joins lane and mark of every stored row of one schedule into a text, so that two states can
    // be compared at once. The number is passed as a string, and adding 0 turns it back into a
    // number for the comparison.
    const auto storedMarks = [this](int scheduleId) {
        std::string all;
        for (const char* sql : {"select LaneNo || '=' || Result as M from VRS_Onsite_Entry where ScheduleID = ?1 + 0",
                                "select LaneNo || '=' || Result as M from VRS_Onsite_Lap where ScheduleID = ?1 + 0",
                                "select LaneNo || '=' || Result as M from VRS_Onsite_Trial where ScheduleID = ?1 + 0"})
            for (const auto& row : devserver::demoQuery(database, sql, {std::to_string(scheduleId)}))
                all += row.at("M") + ";";
        return all;
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        page = newPage();
        openSport(utf8Text(c.view->sport));
        clickNode(nodeByPath(c.view->path));
        const int column = columnOf(utf8Text(c.view->column));
        // Taken anew in every case, before anything is typed, because marks accepted in earlier
        // cases may have changed both the ranking and the tables.
        const std::string ranksBefore = rankList(c.view->scheduleId);
        const std::string marksBefore = storedMarks(c.view->scheduleId);
        ASSERT_TRUE(typeMarkKeys(page->ResultGrid_VRS->myStringGrid, 0, column, typed));
        // Until the save the cell shows the text as typed; only the list read afterwards may show
        // the plain form.
        ASSERT_EQ(cellText(0, column), typed);
        DialogService::ClearShownTexts();
        PageDrive::click(page.get()->*c.view->save);
        if (c.stored) {
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
            // The list read again shows what the server stored.
            EXPECT_EQ(cellText(0, column), QString::fromUtf8(c.stored));
            // At least one, not exactly one: other entries or earlier cases may hold the same
            // mark.
            EXPECT_GE(storedAnywhere(c.stored), 1);
        } else {
            // The message quotes the text as it was typed, so for "10.8.5" it starts with
            // 成绩“10.8.5”无效 and continues with the forms for a time.
            EXPECT_EQ(DialogService::ShownTexts(),
                      QStringList{utf8Text("成绩“") + typed + utf8Text("”无效，") + utf8Text(c.forms)});
            // The edit stays for correcting; the stand-in keeps and ranks nothing of it.
            EXPECT_EQ(cellText(0, column), typed);
            EXPECT_TRUE(page->ResultGrid_VRS->IsModified());
            EXPECT_EQ(storedMarks(c.view->scheduleId), marksBefore);
            EXPECT_EQ(rankList(c.view->scheduleId), ranksBefore);
        }
    }
}
