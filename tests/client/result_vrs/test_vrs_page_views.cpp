// The selection and the lists of the schedule tree's nodes: the read each
// node sends, the grid's columns and title, the menu items and panels shown.
#include "VrsPageTestSupport.h"

#include "FrmMainNew.h"
#include "LED_Image_Frame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// A column's title without the grid's mark of an editable column.
QString headerOf(QTableWidget* table, int column)
{
    // horizontalHeaderItem gives null for a column without a header, so this helper needs a column
    // that the page has already titled.
    QString text = table->horizontalHeaderItem(column)->text();
    // "分组数量*" is compared as "分组数量", while a title without the star passes unchanged.
    if (text.endsWith(QLatin1Char('*')))
        text.chop(1);
    return text;
}

// Joining the titles into one string lets a single comparison check the number, the order and the
// wording of the columns. A grid without columns gives an empty string.
QString headerTitles(const TfrmStringGrid* grid)
{
    QStringList titles;
    for (int c = 0; c < grid->myStringGrid->columnCount(); ++c)
        titles << headerOf(grid->myStringGrid, c);
    return titles.join(';');
}

// Judges a column by the flags of its cell in row 0. A grid without rows gives an empty list as
// well, so an empty result speaks for a read-only list just where rows are known to exist.
QStringList editableTitles(const TfrmStringGrid* grid)
{
    QStringList titles;
    QTableWidget* table = grid->myStringGrid;
    // A cell without an item counts as not editable, because item() returns null there.
    for (int c = 0; table->rowCount() > 0 && c < table->columnCount(); ++c)
        if (table->item(0, c) && (table->item(0, c)->flags() & Qt::ItemIsEditable))
            titles << headerOf(table, c);
    return titles;
}

}  // namespace

// Walks a table of tree nodes: find the node by its path, click it once, then compare the one list
// read that went out and what the page shows afterwards.
TEST_F(VrsPageTest, EveryNodeShowsItsListWithItsTitleItemsAndPanels)
{
    // functitle picks the expected read out of the recorded requests. The path holds parts of
    // captions, from the unit down to the list or heat.
    struct Case {
        const char* sport;
        std::vector<const char*> path;
        const char* functitle;
        std::vector<std::pair<const char*, const char*>> keys;  // request values
        const char* titles;
        const char* title;
        // These are complete expected lists in display order, so an empty one means that nothing
        // is shown or editable, not that the check is skipped.
        QStringList items, panels, editable;
    } cases[] = {
        {"田径", {"第一单元", "100米", "编排及录取计划"}, "get_plan_list_track", {{"scheduleid", "1"}, {"eventid", ""}},
         "序号;小项代码;比赛小项;全能名称;赛程;分组数量;每组按名次录取;按成绩录取数", "男子甲组100米-预赛-编排及录取计划，共1行",
         {}, {}, {"分组数量", "每组按名次录取", "按成绩录取数"}},
        {"田径", {"第一单元", "100米", "参赛或录取名单"}, "get_event_entrylist", {{"round", ""}, {"eventclass", ""}},
         "序号;比赛小项;单位;成绩;名次;姓名;比赛号;备注", "男子甲组100米-预赛-录取名单，共12行", {}, {}, {}},
        {"田径", {"第一单元", "100米", "秩序编排"}, "get_event_startlist", {{"heatno", "0"}},
         "序号;比赛小项;组次;道次;单位;姓名;比赛号;编排码", "男子甲组100米-预赛-小项秩序单，共12行",
         {"mArrangeAuto", "mPublishStartList", "mPrintStartList", "mPublishReportStartlist", "mUnPublishReportStartlist",
          "mViewPublishedReport"},
         {}, {"组次", "道次"}},
        {"田径", {"第一单元", "100米", "检录结果"}, "get_event_checklist", {{"heatno", "0"}},
         "序号;组次;道次;单位;姓名;比赛号;检录结果;检录时间;备注", "男子甲组100米-预赛-小项检录结果，共12行",
         {"mPrintStartList"}, {}, {}},
        {"田径", {"第一单元", "100米", "轮次汇总成绩"}, "get_event_resultlist", {{"heatno", "0"}},
         "序号;比赛小项;组次;道次;出发反应;成绩;落后;小组名次;综合名次;单位;姓名;比赛号;备注",
         "男子甲组100米-预赛-小项成绩清单，共12行",
         {"mConfirmResultRound", "mPublishResult", "mPrintResultList", "mPublishReportResultlist",
          "mUnPublishReportResultlist", "mViewPublishedReport"},
         {}, {}},
        {"田径", {"第一单元", "跳高", "轮次汇总成绩"}, "get_event_resultlist", {{"heatno", "0"}},
         "序号;比赛小项;出场序;名次;成绩;落后;单位;姓名;比赛号;备注", "女子甲组跳高-决赛-小项成绩清单，共6行",
         {"mConfirmResultRound", "mPublishResult", "mPrintResultList", "mPublishReportResultlist",
          "mUnPublishReportResultlist", "mViewPublishedReport"},
         {}, {}},
        {"田径", {"第一单元", "跳高", "小项名次"}, "get_event_ranklist", {{"eventid", ""}},
         "序号;比赛小项;名次;单位;姓名;比赛号;成绩;破纪录;备注", "女子甲组跳高-决赛-小项名次公告，共6行",
         {"mPrintRankList", "mPublishReportRanklist", "mUnPublishReportRanklist", "mViewPublishedReport",
          "mPublishEventRank", "mUnPublishEventRank"},
         {}, {}},
        {"田径", {"第二单元", "跳远", "参赛名单"}, "get_event_entrylist", {},
         "序号;比赛小项;单位;成绩;姓名;比赛号;备注", "女子甲组跳远-决赛-报名名单，共6行", {}, {}, {}},
        {"田径", {"第二单元", "十项全能", "轮次汇总成绩"}, "get_event_resultlist", {},
         "序号;比赛小项;组次;道次;出发反应;成绩;全能分;综合名次;单位;姓名;比赛号;备注",
         "男子甲组十项全能100米（十项全能）-决赛-小项成绩清单，共6行",
         {"mConfirmResultRound", "mPublishResult", "mResultListAllround", "mPrintResultList", "mPrintResultAllround",
          "mPublishReportResultlist", "mUnPublishReportResultlist", "mViewPublishedReport"},
         {}, {}},
        // Heat views.
        {"田径", {"第一单元", "100米", "检录结果", "第1组检录"}, "get_event_checklist", {{"heatno", "1"}},
         "序号;组次;道次;单位;姓名;比赛号;检录结果;检录时间;备注", "男子甲组100米-预赛-小项检录结果-第1组，共6行",
         {"mPrintCheckList", "mPrintStartListHeat"}, {"plCheckAll"}, {"检录结果"}},
        {"田径", {"第一单元", "跳高", "检录结果"}, "get_event_checklist", {{"heatno", "1"}},
         "序号;组次;道次;单位;姓名;比赛号;检录结果;检录时间;备注", "女子甲组跳高-决赛-小项检录结果-第1组，共6行",
         {"mPrintCheckList", "mPrintResultListHeat", "mPrintStartListHeat"}, {"plCheckAll"}, {"检录结果"}},
        {"田径", {"第一单元", "100米", "轮次汇总成绩", "第1组"}, "get_event_resultlist", {{"heatno", "1"}},
         "序号;组次;道次;单位;姓名;比赛号;名次;成绩;反应时;备注", "男子甲组100米-预赛-小项小组成绩-第1组，共6行",
         {"mPublishResultHeat", "mPrintResultListHeat", "mPrintStartListHeat", "mPublishReportResultlist",
          "mUnPublishReportResultlist", "mViewPublishedReport"},
         {"plResultWind"}, {"成绩", "反应时"}},
        {"田径", {"第一单元", "跳高", "轮次汇总成绩", "第1组"}, "get_event_startlist_height", {{"heightno", "-1"}},
         "序号;组次;出场序;单位;姓名;比赛号;轮次;高度;第一次;第二次;第三次;允许;已跳;失败;备注",
         "女子甲组跳高-决赛-试跳成绩-第1组-当前高度:1.55，共6行", {}, {"plResultHeight"}, {"第一次", "第二次", "第三次"}},
        {"田径", {"第二单元", "跳远", "轮次汇总成绩", "第1组"}, "get_event_startlist_distance", {{"trialround", "1"}},
         "序号;组次;出场序;单位;姓名;比赛号;成绩;第1轮;风速1;第2轮;风速2;第3轮;风速3;备注",
         "女子甲组跳远-决赛-轮次成绩-第1组-当前轮次（前3轮），共6行", {}, {"plResultDistance"},
         {"第1轮", "风速1", "第2轮", "风速2", "第3轮", "风速3"}},
        {"游泳", {"第一单元", "200米自由泳", "轮次汇总成绩", "第1组"}, "get_event_resultlist_lap", {{"lapno", "0"}},
         "序号;组次;道次;单位;姓名;比赛号;分段号;成绩;名次;备注", "男子乙组200米自由泳-预赛-小项小组分段成绩-第1组，共7行",
         {"mPublishResultHeat", "mPrintResultListHeat", "mPrintStartListHeat", "mPublishReportResultlist",
          "mUnPublishReportResultlist", "mViewPublishedReport"},
         {"plBtnLapResultNew"}, {"成绩", "名次"}},
        {"游泳", {"第二单元", "50米蛙泳", "轮次汇总成绩", "第1组"}, "get_event_resultlist", {{"heatno", "1"}},
         "序号;组次;道次;单位;姓名;比赛号;名次;成绩;反应时;备注", "男子乙组50米蛙泳-决赛-小项小组成绩-第1组，共8行",
         {"mUnPublishResultHeat", "mPrintResultListHeat", "mPrintStartListHeat", "mPublishReportResultlist",
          "mUnPublishReportResultlist", "mViewPublishedReport"},
         {}, {"成绩", "反应时"}},
    };
    // Remembers the sport opened last. The table groups its cases by sport, so the page is opened
    // twice, for 田径 and then for 游泳. Cases of one sport share the page, and an item or panel left
    // over from the node before would fail the next case.
    QString sport;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (sport != utf8Text(c.sport)) {
            sport = utf8Text(c.sport);
            openSport(sport);
        }
        std::vector<QString> path;
        // The path starts below the first top-level item, so that item is not named in the table.
        QTreeWidgetItem* item = page->treeSchedlues->topLevelItem(0);
        for (const char* step : c.path) {
            QTreeWidgetItem* found = nullptr;
            // Captions can carry a suffix such as "【已发布：成绩信息】" and steps may be shortened ("第1组"
            // finds "第1组检录"), hence contains instead of equality. The first matching child wins,
            // so a step must be distinct enough among its siblings.
            for (int i = 0; item && i < item->childCount() && !found; ++i)
                if (item->child(i)->text(0).contains(utf8Text(step)))
                    found = item->child(i);
            ASSERT_NE(found, nullptr) << step;
            item = found;
        }
        // Opening the sport sends requests too. Clearing right before the click leaves just those
        // that the click causes.
        server().clearRequests();
        clickNode(item);
        const auto sent = titled(c.functitle);
        // A node that reads its list twice fails here, as does one that reads none. Reads with
        // another functitle are not counted.
        ASSERT_EQ(sent.size(), 1u);
        // Just the keys that tell this node's read from its neighbours' are listed, such as heatno
        // 0 for the whole round and 1 for the first heat. Further keys in the request are not
        // compared.
        for (const auto& [k, v] : c.keys)
            EXPECT_EQ(sent[0].value(k), v) << k;
        EXPECT_EQ(headerTitles(page->ResultGrid_VRS), utf8Text(c.titles));
        EXPECT_EQ(gridTitle(), utf8Text(c.title));
        // Row 0 exists in every case, since the expected titles count from 1 to 12 rows.
        EXPECT_EQ(page->ResultGrid_VRS->myStringGrid->rowHeight(0), 24);
        EXPECT_EQ(visibleItems(), c.items);
        EXPECT_EQ(shownPanels(), c.panels);
        // An editable column without its flag, or an extra one, shows up here by its title, in
        // column order.
        EXPECT_EQ(editableTitles(page->ResultGrid_VRS), c.editable);
    }
}

// Follows what a click on a heat does besides reading the list: it readies the LED picture and
// reads the schedule's status, from which the wind panel is filled or hidden.
TEST_F(VrsPageTest, HeatViewsPrepareTheLedPanelAndTheWindReading)
{
    openSport(utf8Text("田径"));
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    EXPECT_FALSE(page->plLED->isHidden());
    // An empty pixmap would give an invalid colour, so the match shows that the picture was really
    // painted with the background.
    EXPECT_EQ(page->frmLED->imgLED->pixmap().toImage().pixelColor(0, 0), page->LedBackColor);
    EXPECT_TRUE(page->btnLedPagePrior->isHidden());
    EXPECT_FALSE(page->plResultWind->isHidden());
    EXPECT_EQ(page->edtResultWind->text(), "+0.6");
    // Filling the field with the stored reading leaves the save button disabled.
    EXPECT_FALSE(page->btnSaveResultWind->isEnabled());
    // The latest status read carries the number of the clicked heat, 1 for 第1组.
    EXPECT_EQ(titled("get_schedule_status").back().value("heatno"), "1");
    // Another heat without a distance: no wind panel.
    clickNode(node({utf8Text("第三单元"), utf8Text("200米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    // The distance changes after the tree was built and the heat already clicked. The panel hidden
    // by the second click therefore rests on a fresh read, not on values kept from the first.
    runSql("update VRS_Onsite_Schedule set EventDistance = 0 where GameID = 29 and ScheduleID = 6;");
    clickNode(node({utf8Text("第三单元"), utf8Text("200米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    EXPECT_TRUE(page->plResultWind->isHidden());
    // A failed status read leaves the caption and the panel, and reads the list all the same.
    QTreeWidgetItem* heat = node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第2组")});
    const QString caption = heat->text(0);
    // The error is bound to get_schedule_status and used once, so the list read of the same click
    // still gets its normal answer.
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::error(-3, "忙"),
                        "get_schedule_status");
    server().clearRequests();
    clickNode(heat);
    EXPECT_EQ(heat->text(0), caption);
    // The panel stays as the heat before left it, hidden, although 第1组 of this same race showed it
    // after a successful read.
    EXPECT_TRUE(page->plResultWind->isHidden());
    EXPECT_EQ(titled("get_event_resultlist").size(), 1u);
}

// Repeats nodes of the big table with lesser rights. What is missing here compared with that table
// is what the page withholds from a reader.
TEST_F(VrsPageTest, AReadOnlyNodeHidesWhatOnlyAnEditorMayUse)
{
    // The rights must be in the database before the sport is opened, as the check of JudgePower
    // right after it shows. The update has no condition, so it holds for whichever judge is logged
    // in.
    runSql("update VRS_Onsite_Judges set Power = 7;");
    openSport(utf8Text("田径"));
    ASSERT_EQ(page->JudgePower, 7);
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("秩序编排")}));
    EXPECT_TRUE(page->ViewReadOnly);
    // With full rights the same node has rows and lets 组次 and 道次 be edited, so the empty list here
    // comes from the rights.
    EXPECT_TRUE(editableTitles(page->ResultGrid_VRS).isEmpty());
    EXPECT_TRUE(visibleItems().contains("mArrangeAuto"));
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩")}));
    // Against the editor's list, mConfirmResultRound and mPublishResult are gone, while printing
    // and the three report items stay.
    EXPECT_EQ(visibleItems(), (QStringList{"mPrintResultList", "mPublishReportResultlist", "mUnPublishReportResultlist",
                                           "mViewPublishedReport"}));
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("检录结果"), utf8Text("第1组")}));
    EXPECT_TRUE(page->plCheckAll->isHidden());
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    // Publishing the heat is withheld and printing it is not. Both items are visible to an editor
    // on this node.
    EXPECT_FALSE(visibleItems().contains("mPublishResultHeat"));
    EXPECT_TRUE(visibleItems().contains("mPrintResultListHeat"));
}

// Turns the plain high jump into an all-round event before the sport is opened. Compared with its
// usual columns, 全能分 takes the place of 落后 and the number of columns stays at ten.
TEST_F(VrsPageTest, TheRoundResultsOfAnAllRoundFieldEventShowTheirRemark)
{
    runSql("update VRS_Onsite_Schedule set IsAllround = 1, EventClass = '七项全能' where GameID = 29 and ScheduleID = 2;");
    openSport(utf8Text("田径"));
    clickNode(node({utf8Text("第一单元"), utf8Text("跳高"), utf8Text("轮次汇总成绩")}));
    EXPECT_EQ(headerTitles(page->ResultGrid_VRS), utf8Text("序号;比赛小项;出场序;名次;成绩;全能分;单位;姓名;比赛号;备注"));
    // Counted from zero, column 9 is 备注, the last one. Its width shows that the remark is not
    // collapsed.
    EXPECT_EQ(page->ResultGrid_VRS->myStringGrid->columnWidth(9), 60);
}

TEST_F(VrsPageTest, AFailedReadSaysSoInTheTitleAndShowsNoBox)
{
    openSport(utf8Text("田径"));
    // The start list's read fails once, with a text from the server that the page has to pass on.
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::error(-7, "数据库维护中"),
                        "get_event_startlist");
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("秩序编排")}));
    // The server's text follows the failure words where the list's name and row count would
    // otherwise stand.
    EXPECT_EQ(gridTitle(), utf8Text("男子甲组100米-预赛-读取数据失败-数据库维护中"));
    // The eight columns of the start list are set up even without data, so the grid has its
    // headers and no rows.
    EXPECT_EQ(page->ResultGrid_VRS->myStringGrid->columnCount(), 8);
    EXPECT_EQ(page->ResultGrid_VRS->myStringGrid->rowCount(), 0);
    EXPECT_TRUE(visibleItems().contains("mArrangeAuto"));
    // The title is the sole report of the failure, with no message box that the user would have to
    // close.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// An unsaved cell must block leaving the list by click and by double-click, without a request and
// without a change to what is shown.
TEST_F(VrsPageTest, UnsavedEditsKeepTheListTitleAndItems)
{
    openSport(utf8Text("田径"));
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("秩序编排")}));
    // Column 3 is 道次, which this list lets an editor change. Typing there is what makes the list
    // unsaved.
    ASSERT_TRUE(typeIntoCell(0, 3, "7"));
    // Title and items are taken after the edit, so they describe the state that the refused clicks
    // have to preserve.
    const QString title = gridTitle();
    const QStringList items = visibleItems();
    server().clearRequests();
    // One target is an event and the other is another list of the same event, so the block does
    // not depend on the kind of node.
    for (const auto& path : {std::initializer_list<QString>{utf8Text("第一单元"), utf8Text("跳高")},
                             std::initializer_list<QString>{utf8Text("第一单元"), utf8Text("100米"), utf8Text("参赛")}}) {
        clickNode(node(path));
        page->treeSchedluesDblClick();
    }
    // Two nodes with a click and a double-click on each make four identical warnings.
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList(4, utf8Text("请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。")));
    // The warning comes before any read, so nothing has reached the server.
    EXPECT_EQ(onsiteRequestCount(), 0u);
    EXPECT_EQ(gridTitle(), title);
    EXPECT_EQ(visibleItems(), items);
    EXPECT_EQ(cellText(0, 3), "7");
    EXPECT_FALSE(page->plbtnStartList->isHidden());
}

// An event node fills the schedule fields and a unit node empties them again. Neither test step
// expects a list.
TEST_F(VrsPageTest, ScheduleItemAndUnitClicksFillTheScheduleFields)
{
    openSport(utf8Text("田径"));
    clickNode(node({utf8Text("第一单元"), utf8Text("跳高")}));
    EXPECT_EQ(page->CurScheduleId, 2);
    EXPECT_EQ(page->CurGameDate, "2024-06-01");
    EXPECT_EQ(page->edtScheduleGender_VRS->currentText(), utf8Text("女子"));
    EXPECT_EQ(page->edtScheduleEvent_VRS->currentText(), utf8Text("跳高"));
    EXPECT_EQ(page->edtScheduleRound_VRS->currentText(), utf8Text("决赛"));
    EXPECT_EQ(page->edtScheduleTime_VRS->text(), "09:40");
    EXPECT_TRUE(page->btnDeleteSchdule_VRS->isEnabled());
    EXPECT_FALSE(page->plResultVRS_ArrangeInfo->isEnabled());
    // An event node has no list of its own, so the grid is left without columns.
    EXPECT_EQ(page->ResultGrid_VRS->myStringGrid->columnCount(), 0);
    // A lower-case "m" still counts as 男子, while an empty or unknown value falls back to 混合.
    for (const auto& [gender, shown] : {std::pair{"m", "男子"}, std::pair{"", "混合"}, std::pair{"X", "混合"}}) {
        runSql(std::string("update VRS_Onsite_Schedule set Gender = '") + gender + "' where GameID = 29 and ScheduleID = 2;");
        // The tree is reloaded for the new gender to reach it, and the node is looked up again
        // afterwards, so no item pointer is carried across the reload.
        page->ReloadScheduleTree();
        clickNode(node({utf8Text("第一单元"), utf8Text("跳高")}));
        EXPECT_EQ(page->edtScheduleGender_VRS->currentText(), utf8Text(shown)) << gender;
    }
    clickNode(node({utf8Text("第二单元")}));
    EXPECT_EQ(page->CurMatchName, utf8Text("第二单元"));
    // -1 stands for no schedule chosen, and with it the time is blank and deleting is disabled.
    EXPECT_EQ(page->CurScheduleId, -1);
    EXPECT_TRUE(page->edtScheduleTime_VRS->text().isEmpty());
    EXPECT_FALSE(page->btnDeleteSchdule_VRS->isEnabled());
}

// The database is changed behind the page's back, so the caption stays out of date until the
// double-click reads the status again.
TEST_F(VrsPageTest, TheDoubleClickRefreshesTheCaptionFromThePublicationState)
{
    openSport(utf8Text("游泳"));
    QTreeWidgetItem* results = node({utf8Text("第二单元"), utf8Text("50米蛙泳"), utf8Text("轮次汇总成绩")});
    // The caption must start with a publication mark, or its disappearance below would prove
    // nothing.
    ASSERT_TRUE(results->text(0).endsWith(utf8Text("【已发布：成绩信息】")));
    clickNode(results);
    runSql("update VRS_Onsite_Schedule set ResultPublished = 0, ResultlistPublished = 0 where ScheduleID = 8;");
    page->treeSchedluesDblClick();
    EXPECT_EQ(results->text(0), utf8Text("轮次汇总成绩"));
    runSql("update VRS_Onsite_Schedule set ResultlistPublished = 1 where ScheduleID = 8;");
    page->treeSchedluesDblClick();
    EXPECT_EQ(results->text(0), utf8Text("轮次汇总成绩【已发布：成绩公告】"));
    // A failed read leaves it.
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::error(-3, "忙"),
                        "get_schedule_status");
    page->treeSchedluesDblClick();
    EXPECT_EQ(results->text(0), utf8Text("轮次汇总成绩【已发布：成绩公告】"));
    // This node stands for the whole round, so it asks with heatno -1 where a heat sends its own
    // number.
    EXPECT_EQ(titled("get_schedule_status").back().value("heatno"), "-1");
}

// The page hosted in the main window, as the function button hosts it.
class VrsFitTest : public VrsPageTest {
protected:
    // The globals are plain pointers to the window and the page. They are reset before the window
    // is destroyed, and the window goes before the base fixture takes down the rest.
    void TearDown() override
    {
        FrmResult_VRS = nullptr;
        NewMainForm = nullptr;
        window.reset();
        VrsPageTest::TearDown();
    }
    // Owns the main window. NewMainForm merely borrows the pointer.
    std::unique_ptr<TNewMainForm> window;
};

// Opens a heat with its LED, wind and save controls on view, then checks at two window sizes that
// these controls lie inside the page and the page inside its host.
TEST_F(VrsFitTest, TheHeatViewKeepsItsControlsInsideThePageAtTheOpeningAndTheSmallestSize)
{
    window = std::make_unique<TNewMainForm>();
    NewMainForm = window.get();
    // Both globals are set before the button's handler runs. The visible LayoutForm after it shows
    // that the handler brought up this fixture's page.
    FrmResult_VRS = page.get();
    window->show();
    auto* button = window->findChild<QPushButton*>("btnGame_VRS");
    ASSERT_NE(button, nullptr);
    window->btnTestInterfaceClick(button);
    ASSERT_TRUE(page->LayoutForm->isVisible());
    const int index = page->cmbGameSport_VRS->findText(utf8Text("田径"));
    // findText gives -1 for a missing sport, and setting that index would clear the choice instead
    // of opening a sport.
    ASSERT_GE(index, 0);
    page->cmbGameSport_VRS->setCurrentIndex(index);
    // A heat of results with its wind: the LED panel, the wind box and, after an edit, the save button.
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    ASSERT_FALSE(page->plLED->isHidden());
    ASSERT_FALSE(page->plResultWind->isHidden());
    // The save button for the heat sits on a panel that has to be in view for the geometry checks,
    // and the edit makes sure of that.
    ASSERT_TRUE(typeIntoCell(0, columnOf(utf8Text("成绩")), "10.88"));
    ASSERT_FALSE(page->plBtnHeatResult->isHidden());

    // The opening size on a 1600 x 1000 screen, with the function list shown as
    // there; and the smallest opening size (a 1024 x 768 screen).
    const QSize sizes[] = {TNewMainForm::WindowSizeForScreen({1600, 1000}), TNewMainForm::WindowSizeForScreen({1024, 768})};
    // Pins the computed size, because the loop recognises the larger round by its width of 1380.
    ASSERT_EQ(sizes[0], QSize(1380, 920));
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        window->VBFuncList->show();
        window->resize(size);
        // Lets the layouts settle. Geometry read straight after resize could still be that of the
        // size before.
        QCoreApplication::processEvents();
        // A window whose minimum size is larger than the request would stay bigger, and the checks
        // would then run at the wrong size.
        ASSERT_EQ(window->size(), size);
        // The title has to fit uncut at the opening size. At the smallest size it may be cut.
        if (size.width() == 1380) {
            EXPECT_GE(page->lbFormTitle->width(), page->lbFormTitle->sizeHint().width());
        }
        // Page and host are both mapped into the window's coordinates, as rectangles of different
        // parents cannot be compared directly.
        const QRect pageRect(page->LayoutForm->mapTo(window.get(), QPoint()), page->LayoutForm->size());
        EXPECT_TRUE(window->rect().contains(pageRect));
        const QRect hostRect(window->RectForm->mapTo(window.get(), QPoint()), window->RectForm->size());
        EXPECT_TRUE(hostRect.contains(pageRect));
        for (QWidget* control : std::initializer_list<QWidget*>{page->RectBtClose, page->edtResultWind,
                                                                 page->btnSaveResultWind, page->imgQRCode,
                                                                 page->btnSaveResultHeat, page->ResultGrid_VRS,
                                                                 page->plLED}) {
            SCOPED_TRACE(control->objectName().toStdString());
            // A hidden control may keep an old geometry, so its position counts just when it is
            // visible.
            ASSERT_TRUE(control->isVisible());
            const QRect at(control->mapTo(page->LayoutForm, QPoint()), control->size());
            EXPECT_TRUE(page->LayoutForm->rect().contains(at))
                << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " in "
                << page->LayoutForm->width() << "x" << page->LayoutForm->height();
        }
    }
}
