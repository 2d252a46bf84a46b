// The result publishing page's bulk import of pasted results: the columns and
// their title line, the line grammar, the checks, the requests of every type,
// the heat rules of type 1 and the order rules of type 9, the stop question.
#include "IrsPageTestSupport.h"

#include "UForm_Result_IRS_PastedLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

// The helpers are meant to be called in the order prepare, tick, paste, run: ticks build the
// columns and the title line, paste puts rows below that line, and run confirms and starts the
// import. The tests then read the recorded requests and the texts shown.
class IrsImportTest : public IrsPageTest {
protected:
    // Manage mode on schedule item 1 of 田径, in import mode with the type chosen.
    void prepare(int type)
    {
        openSport(utf8Text("田径"));
        clickSchedule(1);
        page->btnChangeFuncClick();
        // The type numbers used throughout the tests are the positions in this combo box.
        page->cmbImportType->setCurrentIndex(type);
    }

    // The boxes ticked by the user, in this order.
    void tick(std::initializer_list<QCheckBox*> boxes)
    {
        for (QCheckBox* box : boxes) {
            const bool enabled = box->isEnabled();
            // click() does nothing on a disabled box, and some types disable boxes. Enabling it
            // for the click and then restoring its state lets a test choose any column under any
            // type.
            box->setEnabled(true);
            box->click();
            box->setEnabled(enabled);
        }
    }

    void paste(const QStringList& rows)
    {
        // Only the first line, the title, is kept; rows from an earlier paste are replaced, so
        // paste can be called repeatedly in a loop.
        QStringList lines = page->edtResults->toPlainText().split('\n').mid(0, 1);
        lines << rows;
        page->edtResults->setPlainText(lines.join('\n'));
    }

    void run()
    {
        // The answer must be queued before the click, because the question is asked while the
        // click is handled. Tests that expect a second question queue both answers themselves, in
        // the order of the questions.
        DialogService::PushAnswer(DialogService::Yes);
        page->btnAddRankClick();
    }
};

TEST(PastedRows, TheLineGrammar)
{
    // With a tab in the line, only tabs separate and a cell may contain spaces; otherwise a run of
    // spaces counts as one separator. Two tabs in a row give an empty cell, a trailing tab gives
    // none. A lone "！" or "~" stands for an empty cell, while "!" inside a cell turns into "~", as
    // in "a!b".
    struct Case {
        QString line;
        QStringList cells;
    } cases[] = {
        {"1 示范一中 10.85", {"1", "示范一中", "10.85"}},
        {"1\t示范 一中\t10.85", {"1", "示范 一中", "10.85"}},
        {"1\t\t10.85\t", {"1", "", "10.85"}},
        {"1   ！ 10.85", {"1", "", "10.85"}},
        {"1 a!b ~", {"1", "a~b", ""}},
        {"  1  2  ", {"1", "2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitPastedResultLine(c.line), c.cells) << c.line.toStdString();

    // Slashes become hyphens in every cell, not only in a date.
    TPastedResultLine reader;
    reader.SetColumns({"名次", "比赛日期", "队伍或单位", "比赛成绩"});
    // The C++ literal holds one backslash, so the last cell is 10\85 and shows that both kinds of
    // slash are replaced.
    EXPECT_TRUE(reader.ReadLine("1/2 2024/06/01 a/b 10\\85"));
    EXPECT_EQ(reader.Value("名次"), "1-2");
    EXPECT_EQ(reader.Value("比赛日期"), "2024-06-01");
    EXPECT_EQ(reader.Value("队伍或单位"), "a-b");
    EXPECT_EQ(reader.Value("比赛成绩"), "10-85");
    EXPECT_FALSE(reader.ReadLine("1 2"));
    // The type 9 test reads lines with three cells for four columns, so it is the bracketed title
    // and not the number of cells that refuses this line.
    EXPECT_FALSE(reader.ReadLine("【名次】 1 2"));
    // A refused line also clears the values of the one before; otherwise the "1-2" read above
    // could be taken for this line's place.
    EXPECT_TRUE(reader.Value("名次").isEmpty());
}

TEST_F(IrsImportTest, TheColumnsFollowTheUsersTicks)
{
    prepare(0);
    tick({page->chkRankPlace, page->chkRankDelegation, page->chkRankResult});
    EXPECT_EQ(page->ImportColumns, (QStringList{utf8Text("名次"), utf8Text("队伍或单位"), utf8Text("比赛成绩")}));
    EXPECT_EQ(page->edtResults->toPlainText(), utf8Text("【名次 队伍或单位 比赛成绩】\n "));
    // The first click removes the column and the second appends it again, so it moves from the
    // middle to the end: the order follows the clicks, not the layout of the boxes.
    tick({page->chkRankDelegation, page->chkRankDelegation});
    EXPECT_EQ(page->ImportColumns.last(), utf8Text("队伍或单位"));
    // The program's ticks and a type change leave the columns alone.
    page->chkRankAthlete->setChecked(true);
    // Type 6 disables the delegation box but leaves it ticked, and its column stays. Of the four
    // boxes now ticked only three are columns, since setChecked() does not count as a click of the
    // user.
    page->cmbImportType->setCurrentIndex(6);
    EXPECT_FALSE(page->chkRankDelegation->isEnabled());
    EXPECT_TRUE(page->chkRankDelegation->isChecked());
    EXPECT_TRUE(page->chkNoImport3->isEnabled());
    EXPECT_EQ(page->ImportColumns.size(), 3);
    // The reset.
    page->edtResults->setPlainText("x\n1 2 3");
    // The reset replaces just the first line, whatever it held, and leaves the pasted rows in
    // place.
    page->Panel7DblClick();
    EXPECT_TRUE(page->ImportColumns.isEmpty());
    EXPECT_EQ(page->edtResults->toPlainText(), utf8Text("【】\n1 2 3"));
    for (QCheckBox* box : page->ColumnBoxes())
        EXPECT_FALSE(box->isChecked());
    // The number is fixed on purpose of comparison: adding or removing a column box on the page
    // means changing it here.
    EXPECT_EQ(page->ColumnBoxes().size(), 27u);
}

TEST_F(IrsImportTest, TheChecksComeInOrder)
{
    // No schedule item is clicked here, unlike in prepare(), because the second case needs it to
    // be absent.
    openSport(utf8Text("田径"));
    page->btnChangeFuncClick();
    // A title without any row ends the import silently, before even the type is checked.
    page->edtResults->setPlainText(utf8Text("【】"));
    page->btnAddRankClick();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    enum Step { Nothing, NoSport, TwoColumns, ResultColumn };
    struct Case {
        int type;
        Step step;
        const char* message;
    } cases[] = {
        {-1, Nothing, "请选择成绩类别"},
        {0, Nothing, "请选择合适的日程项"},
        {3, NoSport, "请先选择比赛项目!"},
        {3, Nothing, "导入的资料项必须包含有队伍或单位！"},
        {3, TwoColumns, "选择的资料项太少！"},
        {8, ResultColumn, "导入的资料项必须包含有破纪录类别！"},
    };
    // The case without a sport deselects it, so each case starts by restoring this position.
    const int sport = page->cmbGameSport->currentIndex();
    for (const Case& c : cases) {
        page->cmbGameSport->setCurrentIndex(sport);
        page->cmbImportType->setCurrentIndex(c.type);
        if (c.step == NoSport)
            page->cmbGameSport->setCurrentIndex(-1);
        else if (c.step == TwoColumns)
            tick({page->chkRankDelegation, page->chkRankPlace});
        else if (c.step == ResultColumn)
            tick({page->chkRankResult});
        page->edtResults->setPlainText(page->edtResults->toPlainText().split('\n').first() + "\n1 2 3");
        DialogService::ClearShownTexts();
        // Choosing the sport and type above may cause traffic; cleared here, the empty list below
        // shows that a refused import sends nothing.
        server().clearRequests();
        page->btnAddRankClick();
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text(c.message)}) << c.message;
        EXPECT_TRUE(server().requests().empty());
    }
    // All checks passed: the question; No ends it.
    page->cmbImportType->setCurrentIndex(3);
    DialogService::ClearShownTexts();
    page->btnAddRankClick();
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{utf8Text("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！")});
}

TEST_F(IrsImportTest, EveryTypeSendsItsKeysInOrder)
{
    using Keys = std::vector<std::string>;
    // Keys are compared as ordered lists, so a key that is moved fails the test just as a missing
    // one does.
    const Keys rank{"orgid", "gameid", "sportid", "groupname", "gender", "scheduleid", "eventname", "delegationname",
                    "gamedate", "resulttime", "result", "place", "recordstatus", "recordtype", "venue",
                    "athletenames", "athleteids", "functionpass"};
    Keys summaryRank = rank;
    // Position 5 is scheduleid, the only key the summary types leave out. A key inserted before it
    // in the full list would shift the position, here and for the start list below.
    summaryRank.erase(summaryRank.begin() + 5);
    const Keys start{"orgid", "gameid", "sportid", "groupname", "gender", "scheduleid", "eventname",
                     "delegationname", "deleteflag", "round", "phase", "heatno", "laneno", "lotno", "lotcode",
                     "lotno_against", "lotcode_against", "gamedate", "starttime", "venue", "matchcode",
                     "delegationname_against", "athletenames", "athletenames_against", "athleteids", "functionpass"};
    Keys summaryStart = start;
    summaryStart.erase(summaryStart.begin() + 5);
    // tail tells whether the request's last segment is "S0001". Type 1 is not in the table because
    // it gathers its lines into a single request and has its own test.
    struct Case {
        int type;
        const char* procedure;
        Keys keys;
        bool tail;
    } cases[] = {
        {0, "APP_Add_VRS_RankList", rank, true},
        {2, "APP_Add_VRS_StartList", start, true},
        {4, "APP_Add_VRS_ResultList",
         {"orgid", "gameid", "sportid", "groupname", "gender", "eventname", "round", "phase", "delegationname",
          "heatno", "laneno", "lotno", "lotcode", "lotno_against", "lotcode_against", "result", "place",
          "place_group", "recordStatus", "recordtype", "result1", "result2", "winflag", "place_against", "gamedate",
          "starttime", "venue", "matchcode", "detailsinfo", "delegationname_against", "athletenames",
          "athletenames_against", "athleteids", "functionpass"},
         true},
        {5, "APP_Add_VRS_StartList", summaryStart, true},
        {6, "APP_Add_VRS_Schedule",
         {"orgid", "gameid", "sportid", "groupname", "gender", "eventname", "gamedate", "starttime", "round", "phase",
          "venue", "isfinal", "functionpass"},
         true},
        {7, "APP_Add_VRS_AthleteInfo",
         {"orgid", "gameid", "sportid", "groupname", "gender", "delegationname", "athleteid", "name", "birthyear",
          "height", "weight", "schollgrade", "shirtno", "bibid", "idcardno", "regid", "eventname", "functionpass"},
         true},
        {8, "APP_Add_VRS_RecordList",
         {"orgid", "gameid", "sportid", "groupname", "gender", "eventname", "delegationname", "round", "phase",
          "result", "resultold", "recordbreak", "gamedate", "resulttime", "athletenames", "functionpass"},
         true},
        {9, "APP_Add_VRS_ResultList_Order",
         {"orgid", "staffid", "gameid", "sportid", "groupname", "gender", "eventname", "round", "phase",
          "scheduleid", "heatno", "orderno", "delegationname", "athletenames", "result", "place", "recordbreak",
          "titles", "details", "gamedate", "resulttime", "venue", "allplaces", "functionpass"},
         false},
        // Last: the summary ranks reload the game.
        {3, "APP_Add_VRS_RankList", summaryRank, true},
    };
    prepare(0);
    // Seven ticks match the seven cells of the row below, one by one. The columns survive each
    // change of type, so one set serves all types.
    tick({page->chkRankDelegation, page->chkRankGender, page->chkRecorderType, page->chkRankLaneNo,
          page->chkRankAthlete, page->chkRankDate, page->chkPlaces});
    for (const Case& c : cases) {
        page->cmbImportType->setCurrentIndex(c.type);
        paste({utf8Text("示范一中/东校 男 破省纪录 3 张三；李四 2024/06/01 1")});
        server().clearRequests();
        DialogService::ClearShownTexts();
        run();
        const auto sent = server().requests(c.procedure);
        ASSERT_EQ(sent.size(), 1u) << c.type;
        // The cells arrive converted: the slash in the delegation becomes a hyphen, 男 becomes 男子,
        // and the full-width semicolon between the athletes a plain one. Types whose request has
        // no such key are left out of the checks.
        EXPECT_EQ(sent[0].keys(), c.keys) << c.type;
        EXPECT_EQ(sent[0].value("orgid"), "DEMO03");
        EXPECT_EQ(sent[0].value("gender"), "男子");
        if (c.type != 6) {
            EXPECT_EQ(sent[0].value("delegationname"), "示范一中-东校") << c.type;
        }
        EXPECT_EQ(sent[0].segments.back() == "S0001", c.tail) << c.type;
        if (c.type != 6 && c.type != 7) {
            EXPECT_EQ(sent[0].value("athletenames"), "张三;李四") << c.type;
        }
        if (c.type == 0 || c.type == 4 || c.type == 6) {
            EXPECT_EQ(sent[0].value(c.type == 6 ? "gamedate" : "gamedate"), c.type == 0 || c.type == 4 || c.type == 6
                                                                                 ? "2024-06-01"
                                                                                 : "");
        }
        EXPECT_EQ(DialogService::ShownTexts().last(),
                  utf8Text("导入完成！\r\r请自行确认所导入的成绩，完成成绩发布！"))
            << c.type;
        if (c.type != 3) {
            EXPECT_EQ(page->lbTarget1_Title->text(), utf8Text("已导入第1行数据！"));
        }
    }
}

// The lines are not sent one by one: each fills the keys laneN and detailsN of one request, which
// goes out after the last line and carries the heat number once.
TEST_F(IrsImportTest, TypeOneCollectsOneHeat)
{
    prepare(1);
    tick({page->chkRankDelegation, page->chkRankHeatNo, page->chkRankLaneNo, page->chkRankResult,
          page->chkTitles, page->chkDetails});
    // Lane 3 twice: the second line's entry.
    paste({"A 2 3 10.1 t d1", "B 2 3 10.2 t d2", "C 2 4 10.3 ! !"});
    server().clearRequests();
    run();
    auto sent = server().requests("APP_Add_VRS_ResultList_Heat");
    ASSERT_EQ(sent.size(), 1u) << DialogService::ShownTexts().join("|").toStdString();
    // The later line replaces the earlier entry for the lane completely, with its details, instead
    // of adding to it or being refused.
    EXPECT_EQ(sent[0].value("lane3"), "|B||10.2|");
    EXPECT_EQ(sent[0].value("details3"), "d2");
    EXPECT_EQ(sent[0].value("lane4"), "|C||10.3|");
    EXPECT_EQ(sent[0].value("details4"), "");
    EXPECT_EQ(sent[0].value("heatno"), "2");
    // The "!" in the last row is an empty cell; it does not wipe the title given by the rows
    // before.
    EXPECT_EQ(sent[0].value("titles"), "t");
    EXPECT_TRUE(sent[0].segments.back() != "S0001");
    EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("导入完成！\r\r成绩已自动发布！"));

    struct Case {
        QStringList rows;
        const char* message;  // the end; empty: the heat request goes out
        // A null heatno means that no request may go out. A first heat of 0 switches the
        // comparison off: heats 3 and 5 are then accepted and 0 is sent. A blank row leaves the
        // heat at -1, and the request goes out without lanes.
        const char* heatno;
    } cases[] = {
        {{"A 2 100 10.1"}, "\r添加成绩数据失败！\r\r道次信息不符合规范要求！", nullptr},
        {{"A 2 1 10.1", "B 3 2 10.2"}, "\r添加成绩数据失败！\r\r该操作类别只接受同一组次的成绩！", nullptr},
        {{"A 0 1 10.1", "B 3 2 10.2", "C 5 3 10.3"}, "", "0"},
        {{" "}, "", "-1"},
    };
    for (const Case& c : cases) {
        paste(c.rows);
        server().clearRequests();
        DialogService::ClearShownTexts();
        run();
        sent = server().requests("APP_Add_VRS_ResultList_Heat");
        if (c.heatno) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].value("heatno"), c.heatno);
            if (c.rows == QStringList{" "}) {
                EXPECT_EQ(sent[0].keys().size(), 16u);  // no lane keys
            }
        } else {
            EXPECT_TRUE(sent.empty());
            ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
            // The message begins with the offending line, so in the refused cases that line has to
            // be the last row. These errors end the import without a question.
            EXPECT_EQ(DialogService::ShownTexts().last(), c.rows.last() + utf8Text(c.message));
        }
    }
    // A heat that is no number asks whether to stop.
    paste({"A x 1 10.1", "B 2 2 10.2"});
    DialogService::ClearShownTexts();
    // The first answer confirms the import, the second declines to stop.
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    server().clearRequests();
    page->btnAddRankClick();
    // Text 0 is the opening question, so the question about the bad line is text 1.
    EXPECT_EQ(DialogService::ShownTexts().at(1),
              utf8Text("A x 1 10.1\r添加成绩数据失败！\r组次信息必须为数字类别！\r\r 是否终止添加后续记录？"));
    sent = server().requests("APP_Add_VRS_ResultList_Heat");
    ASSERT_EQ(sent.size(), 1u);
    // The refused line left no heat number behind, so heat 2 of the next line is accepted as the
    // first one.
    EXPECT_EQ(sent[0].value("lane2"), "|B||10.2|");
}

TEST_F(IrsImportTest, TypeNineChecksTheOrderAndTheTitles)
{
    prepare(9);
    tick({page->chkRankDelegation, page->chkRankLaneNo, page->chkRankResult, page->chkTitles});
    // The first row has three cells for four columns and still reaches the check of the order
    // number: cells at the end may be left out. In the second case the titles t1 and t2 differ,
    // and the later line is the one reported.
    struct Case {
        QStringList rows;
        const char* last;
    } cases[] = {
        {{"A 100 10.1"}, "A 100 10.1\r添加成绩数据失败！\r\r出场序号信息不符合规范要求！"},
        {{"A 1 10.1 t1", "B 2 10.2 t2"}, "B 2 10.2 t2\r添加成绩数据失败！\r\r各序号明细标题必须一致！"},
    };
    for (const Case& c : cases) {
        paste(c.rows);
        DialogService::ClearShownTexts();
        run();
        EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text(c.last));
    }
    paste({"A x 10.1"});
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    // Yes stops the import, so the question stays the last text and no completion message follows.
    DialogService::PushAnswer(DialogService::Yes);
    page->btnAddRankClick();
    EXPECT_EQ(DialogService::ShownTexts().last(),
              utf8Text("A x 10.1\r添加成绩数据失败！\r出场序号信息必须为数字类别！\r\r 是否终止添加后续记录？"));
}

TEST_F(IrsImportTest, ARefusedLineAsksWhetherToStop)
{
    prepare(0);
    tick({page->chkRankDelegation, page->chkRankPlace, page->chkRankResult});
    for (const int answer : {DialogService::Yes, DialogService::No}) {
        paste({"A 1 10.1", "B 2 10.2", "C 3 10.3"});
        // Only the first line is refused; the lines after it get the server's normal answer.
        server().answerOnce(devserver::Role::Org, "APP_Add_VRS_RankList", devserver::Reply::error(-1, "单位不存在"));
        server().clearRequests();
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(answer);
        page->btnAddRankClick();
        ASSERT_GE(DialogService::ShownTexts().size(), 2);
        // Beginning and end are compared separately because the reason from the server stands
        // between them.
        EXPECT_TRUE(DialogService::ShownTexts().at(1).startsWith(utf8Text("A 1 10.1\r添加成绩数据失败！\r")));
        EXPECT_TRUE(DialogService::ShownTexts().at(1).endsWith(utf8Text("\r\r 是否终止添加后续记录？")));
        const auto sent = server().requests("APP_Add_VRS_RankList");
        // Stopping leaves one request and two texts, the two questions. Going on sends all three
        // lines and adds the completion message as a third text.
        EXPECT_EQ(sent.size(), answer == DialogService::Yes ? 1u : 3u);
        EXPECT_EQ(DialogService::ShownTexts().size(), answer == DialogService::Yes ? 2 : 3);
    }
    // Nothing to send.
    paste({" "});
    DialogService::ClearShownTexts();
    run();
    // Here a blank row is reported after the opening question, whereas type 1 sends its request
    // even without any lane.
    EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("没有要提交的数据！"));
}
