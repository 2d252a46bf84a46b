// Batch text entry: the splitting of a memo line, the competition results read
// by fixed columns (what each line sends, the game checks, the title, blank
// and short lines, the stop question) and the athlete-list shortcut.
#include "AthleteBatchSupport.h"

#include "PastedRowImport.h"

#include <QTreeWidget>

using devserver::Reply;
using devserver::Role;

TEST(BatchLineSplit, PastedRowsKeepTheirCellsOtherLinesSplitAtBlanks)
{
    struct Case {
        const char* line;
        int columns;
        std::vector<const char*> cells;
    };
    const Case cases[] = {
        // A pasted spreadsheet row: blanks inside a cell stay, an empty cell keeps its place.
        {"张 三\t男子甲组\t100 米\t12.5\t\t李四", 4, {"张 三", "男子甲组", "100 米", "12.5", "", "李四"}},
        {"张三\t\t跳远\t5.20\r", 4, {"张三", "", "跳远", "5.20"}},
        {"张三\t甲组\t跳远\t", 4, {"张三", "甲组", "跳远", ""}},
        // The blanks a spreadsheet leaves at a cell's edges are no text; a full-width blank is.
        {" 张三 \t甲组\t跳远 \t 3", 4, {"张三", "甲组", "跳远", "3"}},
        {"　张三\t甲组\t跳远\t1", 4, {"　张三", "甲组", "跳远", "1"}},
        // The athlete-list shortcut: name|id, a tab, then cells typed with blanks.
        {"张三|10025\t男子甲组 100米 12.5 1 李四", 4, {"张三|10025", "男子甲组", "100米", "12.5", "1", "李四"}},
        // A typed line: runs of blanks are one separator, no empty cell.
        {"  张三   甲组 跳远  5.20 3 ", 4, {"张三", "甲组", "跳远", "5.20", "3"}},
        // A full-width blank is no separator.
        {"张　三 甲组 跳远 5.20", 4, {"张　三", "甲组", "跳远", "5.20"}},
        // Fewer tab cells than the member's columns: read as typed.
        {"张三\t甲组 跳远\t5.20", 4, {"张三", "甲组", "跳远", "5.20"}},
        // The same line is a pasted row of a member with three columns.
        {"张三\t甲组 跳远\t5.20", 3, {"张三", "甲组 跳远", "5.20"}},
        // A member without a column count reads every line as typed.
        {"张 三\t甲组\t跳远\t5.20", 0, {"张", "三", "甲组", "跳远", "5.20"}},
        {"张三 ！ 柔道\r", 4, {"张三", "！", "柔道"}},
    };
    for (const Case& c : cases) {
        QStringList expected;
        for (const char* cell : c.cells)
            expected << QString::fromUtf8(cell);
        EXPECT_EQ(SplitBatchLine(QString::fromUtf8(c.line), c.columns), expected) << c.line;
    }
}

TEST_F(AthleteBatchTest, EachLineByItsFixedColumns)
{
    struct Case {
        const char* line;
        const char *athlete, *gender, *group, *event, *result, *place, *coach, *record;
    };
    const Case cases[] = {
        {"张三|10025\t男子甲组 100米 12.5 1 李四", "张三|10025", "男子", "甲组", "100米", "12.5", "1", "李四", ""},
        // The group in the third cell: the second is the event.
        {"张三 100米 女子乙组 第一名 王五", "张三", "女子", "乙组", "100米", "", "第一名", "王五", ""},
        // Five cells: a result of more than two characters, then the place ...
        {"张三 甲组 跳远 5.20 3", "张三", "", "甲组", "跳远", "5.20", "3", "", ""},
        // ... a short number is a place, and the cell after it the coach.
        {"张三 甲组 跳远 12 李四", "张三", "", "甲组", "跳远", "", "12", "李四", ""},
        {"张三 ！ 柔道 ！ 2 ！", "张三", "", "", "柔道", "", "2", "", ""},
        // Four cells: the place; a gender word makes its cell the group.
        {"王五 男女混合接力 4x100米 第二名", "王五", "混合", "接力", "4x100米", "", "第二名", "", ""},
        {"王五 跳高 混合组 3", "王五", "混合", "组", "跳高", "", "3", "", ""},
        // Seven cells and more: the record type, later cells ignored.
        {"王五 女子组 跳高 1.85 1 李卫东 破省纪录 多余", "王五", "女子", "组", "跳高", "1.85", "1", "李卫东", "破省纪录"},
        // Every mark empties group, result, coach and record type; the place goes as it stands.
        {"赵六 ~ 铅球 ! 3 ~ ！", "赵六", "", "", "铅球", "", "3", "", ""},
        {"孙七 甲组 跳远 5.20 ！", "孙七", "", "甲组", "跳远", "5.20", "！", "", ""},
        // A pasted row: blanks inside a cell, an empty place keeps its column.
        {"吴九\t男子 甲组\t100 米\t11.2\t\t李四", "吴九", "男子", "甲组", "100 米", "11.2", "", "李四", ""},
    };
    QString memo = QStringLiteral("【】\n");
    for (const Case& c : cases)
        memo += QString::fromUtf8(c.line) + u'\n';
    fillGame();
    paste(memo);
    runBatch();
    const auto sent = gameWrites();
    ASSERT_EQ(sent.size(), std::size(cases));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const Case& c = cases[i];
        const auto& r = sent[i];
        SCOPED_TRACE(c.line);
        EXPECT_EQ(r.value("athleteid"), c.athlete);
        EXPECT_EQ(r.value("gender"), c.gender);
        EXPECT_EQ(r.value("groupname"), c.group);
        EXPECT_EQ(r.value("eventname"), c.event);
        EXPECT_EQ(r.value("result"), c.result);
        EXPECT_EQ(r.value("place"), c.place);
        EXPECT_EQ(r.value("coach"), c.coach);
        EXPECT_EQ(r.value("recordtype"), c.record);
    }
    EXPECT_TRUE(shown().size() == 1) << shown().join(u'|').toStdString();  // the question alone
}

TEST_F(AthleteBatchTest, TheRequestHoldsTheGameAndSessionInItsOrder)
{
    server().answerSql(Role::Org, "select FunctionPass from Info_Staff", replyRows(R"([{"FunctionPass":"FP2"}])"));
    page->cmbSport->addItems({u8("田径"), u8("游泳")});
    page->cmbSport->setCurrentIndex(0);
    fillGame(6, "  省运会 ", " 省城 ", " 2024-06-01 ");
    paste(u8("【】\n张三 甲组 跳远 5.20 3\n李四 甲组 跳远 5.10 4"));
    runBatch();
    auto sent = gameWrites();
    ASSERT_EQ(sent.size(), 2u);
    const std::vector<std::string> keys{"datatype", "orgid", "athleteid", "sportname", "gamename", "gameclass",
                                        "gameaddress", "gamedate", "groupname", "eventname", "result", "place",
                                        "recordtype", "remark", "coach", "gender", "functionpass", "schoolid",
                                        "userid", "mstaffid", "functitle"};
    EXPECT_EQ(sent[0].keys(), keys);
    const std::pair<const char*, const char*> values[] = {
        {"datatype", "1"},       {"orgid", "ORG1"},           {"sportname", "田径"},  {"gamename", "省运会"},
        {"gameclass", "省运会"}, {"gameaddress", "省城"},     {"gamedate", "2024-06-01"}, {"remark", ""},
        {"functionpass", "FP2"}, {"schoolid", "S1"},          {"userid", "13800000001"}, {"mstaffid", "5001"},
        {"functitle", "gamenew"}};
    for (const auto& [key, value] : values)
        EXPECT_EQ(sent[1].value(key), value) << key;
    // The function pass is read again before every line.
    EXPECT_EQ(sqlCount("select FunctionPass from Info_Staff"), 3);
    EXPECT_EQ(resultListLoads(), 0);  // no athlete chosen: nothing to list

    // A school keeps its results apart; with no sport chosen the key is left out.
    server().clearRequests();
    DM->Login.MainOrgFunction = false;
    page->cmbSport->setCurrentIndex(-1);
    runBatch();
    sent = gameWrites();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("datatype"), "0");
    auto without = keys;
    without.erase(without.begin() + 3);
    EXPECT_EQ(sent[0].keys(), without);
}

TEST_F(AthleteBatchTest, TheGameIsCheckedAndTheQuestionAskedBeforeAnythingIsSent)
{
    struct Case {
        int gameClass;
        const char *name, *address, *date, *message;
    };
    const Case cases[] = {
        {-1, "省运会", "省城", "2024-06-01", "请先选择赛事类别！"},
        {6, "", "省城", "2024-06-01", "请先输入赛事信息！"},
        {6, "省运会", "省城", "", "请先输入赛事信息！"},
        {6, "省运会", "", "2024-06-01", "请先输入赛事信息！"},
        // Blanks are no game name: it would go out empty.
        {6, "  ", "省城", "2024-06-01", "请先输入赛事信息！"},
    };
    paste(u8("【】\n张三 甲组 跳远 5.20 3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        page->cmbGameClass->setCurrentIndex(-1);
        fillGame(c.gameClass, c.name, c.address, c.date);
        DialogService::ClearShownTexts();
        click("btnAddResult");
        EXPECT_EQ(shown(), QStringList{u8(c.message)});
        EXPECT_TRUE(gameWrites().empty());
    }
    // Answered No, the question ends the run.
    page->cmbGameClass->setCurrentIndex(-1);
    fillGame();
    DialogService::ClearShownTexts();
    server().clearRequests();
    runBatch({DialogService::No});
    EXPECT_EQ(shown(), QStringList{u8("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！")});
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(AthleteBatchTest, TitleBlankAndShortLinesAreNotSentAndTheShortOnesNamed)
{
    QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                      page->ListAthletes->visualItemRect(page->ListAthletes->item(0)).center());
    ASSERT_EQ(page->CurrentAthlete.athleteid, "A1");
    fillGame();
    // Only the title row and a blank line: nothing is sent, the list is reloaded.
    server().clearRequests();
    runBatch();
    EXPECT_TRUE(gameWrites().empty());
    EXPECT_EQ(resultListLoads(), 1);

    const QString memo = u8("【】\n \n【姓名 组别 项目 成绩 名次】\n张三 甲组 跳远 5.20 3\n姓名\t组别\t项目\t名次\n"
                            "李四 甲组 跳远\n\n王五 甲组 跳远 1\n赵六 组");
    paste(memo);
    server().clearRequests();
    DialogService::ClearShownTexts();
    runBatch();
    const auto sent = gameWrites();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("athleteid"), "张三");
    EXPECT_EQ(sent[1].value("athleteid"), "王五");
    // One message at the end names the short rows, counted from 1 under the title row.
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], u8("以下行的资料项不足，未导入：第5、8行"));
    EXPECT_EQ(resultListLoads(), 1);
    // The memo keeps every line: a repeated line is the server's to judge.
    EXPECT_EQ(page->edtResults->toPlainText(), memo);
}

TEST_F(AthleteBatchTest, AFailedLineAsksWhetherToStop)
{
    QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                      page->ListAthletes->visualItemRect(page->ListAthletes->item(0)).center());
    fillGame();
    paste(u8("【】\n甲 甲组 跳远 5.20 1\n乙 甲组 跳远 5.10 2\n丙 甲组 跳远 5.00 3\n丁 甲组 跳远 4.90 4\n戊 甲组 跳远 4.80 5"));
    const QString question =
        u8("丙 甲组 跳远 5.00 3\r添加成绩数据失败！\r未找到运动员：丙\r\r 是否终止添加后续记录？");
    for (const int answer : {DialogService::Yes, DialogService::No}) {
        SCOPED_TRACE(answer);
        server().clearScript();
        server().clearRequests();
        DialogService::ClearShownTexts();
        server().answerOnce(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "gamenew");
        server().answerOnce(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "gamenew");
        server().answerOnce(Role::Org, "Interface_School_Athlete_Function", Reply::error(-1, "未找到运动员：丙"),
                            "gamenew");
        server().answer(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "gamenew");
        runBatch({DialogService::Yes, answer});
        ASSERT_EQ(shown().size(), 2);
        EXPECT_EQ(shown()[1], question);
        EXPECT_EQ(gameWrites().size(), answer == DialogService::Yes ? 3u : 5u);
        // Stopping leaves the list as it was.
        EXPECT_EQ(resultListLoads(), answer == DialogService::Yes ? 0 : 1);
    }
}

TEST_F(AthleteBatchDemoTest, TheStandInStoresEachLineAndRefusesAnUnknownAthlete)
{
    fillGame(6, "示范测试赛", "体育中心", "2024-05-01");
    paste(u8("【】\n蒋诗涵|A00003 男子甲组 100米 12.5 1 李卫东\n范宏伟 女子乙组 跳远 5.20 2\n无名氏 甲组 跳远 5.00 3\n"
             "蒋诗涵|A09999 甲组 跳远 4.90 4\n蒋诗涵|A00003 甲组 跳高 1.60 5"));
    // Yes on the third line of five: two stored, the list not reloaded.
    runBatch({DialogService::Yes, DialogService::Yes});
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], u8("无名氏 甲组 跳远 5.00 3\r添加成绩数据失败！\r未找到运动员：无名氏\r\r 是否终止添加后续记录？"));
    auto stored = rows("select AthleteID, SchoolID, Type, EnrollYear, gameClass, gameName, gameAddr, gameDate, GameGroup, "
                       "EventName, gameResult, gameRank, IDCardNo, ResultID from IRS_GameResult_Athlete "
                       "where gameName = '示范测试赛' order by ResultID");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].at("AthleteID"), "A00003");
    EXPECT_EQ(stored[0].at("SchoolID"), "SCH01");
    EXPECT_EQ(stored[0].at("Type"), "0");
    EXPECT_EQ(stored[0].at("EnrollYear"), "2024");
    EXPECT_EQ(stored[0].at("GameGroup"), "甲组");
    EXPECT_EQ(stored[0].at("EventName"), "100米");
    EXPECT_EQ(stored[0].at("gameResult"), "12.5");
    EXPECT_EQ(stored[0].at("gameRank"), "1");
    EXPECT_EQ(stored[0].at("IDCardNo"), "110101200804220003");  // the identity number the list's union reads
    EXPECT_EQ(stored[1].at("AthleteID"), "A00006");  // found by its name alone
    const auto coaches = rows("select StaffID from IRS_GameResult_Athlete_Coach where ResultID = "
                              + stored[0].at("ResultID"));
    ASSERT_EQ(coaches.size(), 1u);
    EXPECT_EQ(coaches[0].at("StaffID"), "S0002");
    EXPECT_EQ(resultListLoads(), 0);

    // No to every stop: the other unknown athlete (an id no athlete has) is refused too.
    DialogService::ClearShownTexts();
    DM->Login.MainOrgFunction = false;
    runBatch({DialogService::Yes, DialogService::No, DialogService::No});
    ASSERT_EQ(shown().size(), 3);
    EXPECT_EQ(shown()[2], u8("蒋诗涵|A09999 甲组 跳远 4.90 4\r添加成绩数据失败！\r未找到运动员：蒋诗涵|A09999\r\r"
                             " 是否终止添加后续记录？"));
    stored = rows("select AthleteID, GameGroup, eventname, gamerank, id from School_Result_Game "
                  "where gameName = '示范测试赛' order by id");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[2].at("AthleteID"), "A00003");
    EXPECT_EQ(stored[2].at("eventname"), "跳高");
    EXPECT_EQ(rows("select masterID from School_Result_Game_Master where SchoolID = 'SCH01' and id = "
                   + stored[0].at("id"))
                  .size(),
              1u);
}

TEST_F(AthleteBatchTest, FunctionThirtyOneRefillsTheResultTree)
{
    DM->Login.orgfunctype = 6;
    openResultTab(31);
    page->CurrentAthlete.athleteid = "A1";
    page->ResultTreeYear = "2024";
    page->ResultTreeGameClass = u8("省运会");
    page->ResultTreeGameName = u8("省运会");
    fillGame();
    paste(u8("【】\n张三 甲组 跳远 5.20 3"));
    runBatch();
    EXPECT_EQ(gameWrites().size(), 1u);
    EXPECT_EQ(resultTreeLoads(), 1);
    EXPECT_EQ(resultListLoads(), 0);
    EXPECT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    EXPECT_TRUE(page->ResultTreeYear.isEmpty());
    EXPECT_TRUE(page->ResultTreeGameClass.isEmpty());
    EXPECT_TRUE(page->ResultTreeGameName.isEmpty());
}

TEST_F(AthleteBatchTest, ADoubleClickedAthleteIsTypedIntoTheActiveTabsMemo)
{
    TItemListView* list = page->ListAthletes;
    const auto doubleClick = [&](int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    // The batch panel: a new line with the athlete and a tab, then the cells typed after it.
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabGameResult);
    doubleClick(0);
    EXPECT_EQ(page->edtResults->toPlainText(), u8("【】\n \n张三|A1\t"));
    typeIntoMemo(u8("男子甲组 100米 12.5 1 李四"));
    fillGame();
    runBatch();
    const auto sent = gameWrites();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("athleteid"), "张三|A1");
    EXPECT_EQ(sent[0].value("groupname"), "甲组");
    EXPECT_EQ(sent[0].value("coach"), "李四");

    // The single-result entry: a new result takes another athlete than the one shown into its
    // empty athlete field, and the double-click's first click keeps that entry open.
    const QString memo = page->edtResults->toPlainText();
    click("btnToEntry_Result");
    ASSERT_TRUE(page->plGameResultEntry->isVisible());
    page->ListAthletes->setCurrentRow(0);
    click("btnAdd_GameResult");
    server().clearRequests();
    doubleClick(1);
    EXPECT_EQ(page->edtResult_AthleteName->text(), u8("李四|A2"));
    EXPECT_TRUE(page->plGameResultInfo->isEnabled());
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty()) << "the open entry was reloaded";
    PageDrive::enterField(page->edtResult_GameName);
    PageDrive::type(page->edtResult_GameName->lineEdit(), u8("省运会"));
    PageDrive::leaveField(page->edtResult_GameName);
    ASSERT_TRUE(page->btnSave_GameResult->isEnabled());
    server().clearRequests();
    click("btnSave_GameResult");
    ASSERT_EQ(gameWrites().size(), 1u);
    EXPECT_EQ(gameWrites()[0].value("athleteid"), "李四|A2");
    // With no new result open a double-click shows that athlete's results and names nobody.
    EXPECT_FALSE(page->plGameResultInfo->isEnabled());
    server().clearRequests();
    doubleClick(0);
    EXPECT_FALSE(server().requests("APP_Open_Sql").empty());
    EXPECT_TRUE(page->edtResult_AthleteName->text().isEmpty());
    EXPECT_EQ(page->edtResults->toPlainText(), memo);
    click("btnToImport_GameResult");

    // The subject tabs' memos, as far as their tabs have them.
    for (const auto& [tab, memoName] : {std::pair{page->tabCultrueResult, "edtCulture"},
                                        {page->tabCultureResult_Enroll, "edtCulture_Enroll"},
                                        {page->tabTestResult, "edtTestResult"},
                                        {page->tabOutlineResult, "edtOutlineResult"}}) {
        auto* memo = tab->findChild<QPlainTextEdit*>(memoName);
        if (!memo)
            continue;
        page->TabControl1->setCurrentWidget(tab);
        memo->setPlainText(u8("【姓名】"));
        doubleClick(1);
        EXPECT_EQ(memo->toPlainText(), u8("【姓名】\n李四|A2\t")) << memoName;
    }

    // Another tab, or no athlete chosen: nothing is typed anywhere.
    page->TabControl1->setCurrentWidget(page->tabLevel);
    const QString before = page->edtResults->toPlainText();
    doubleClick(0);
    page->TabControl1->setCurrentWidget(page->tabGameResult);
    list->clearSelection();
    page->ListAthletesDblClick(list);
    EXPECT_EQ(page->edtResults->toPlainText(), before);
}
