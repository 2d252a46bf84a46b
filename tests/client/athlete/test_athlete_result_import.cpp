// The column-chosen import of competition results: the column boxes and the
// title row they write, the checks before a run, what each line sends by its
// ticked columns, the progress bar and the end of a run.
#include "AthleteBatchSupport.h"

#include <QCheckBox>
#include <QTreeWidget>

using devserver::Reply;
using devserver::Role;

class AthleteResultImportTest : public AthleteBatchTest {
protected:
    void SetUp() override
    {
        AthleteBatchTest::SetUp();
        page->cmbSport_GameResult->addItems({u8("田径"), u8("游泳")});
    }

    // Ticks the boxes of the titles, in this order, as the user clicks them.
    void tickTitles(std::initializer_list<const char*> titles)
    {
        for (const char* title : titles) {
            QCheckBox* box = boxOf(title);
            ASSERT_TRUE(box) << title;
            PageDrive::clickTick(box);
        }
    }

    QCheckBox* boxOf(const char* title) const
    {
        for (QCheckBox* box : page->GameResultColumnBoxes)
            if (box->text() == u8(title))
                return box;
        return nullptr;
    }

    QString firstLine() const { return page->edtResults->toPlainText().section(u'\n', 0, 0); }
};

TEST_F(AthleteResultImportTest, EachBoxAddsItsTitleInTheOrderTicked)
{
    const std::pair<const char*, const char*> boxes[] = {
        {"chkGameSport", "队伍或项目"},   {"chkGameName", "比赛名称"},     {"chkGameAddress", "比赛地点"},
        {"chkGameType", "比赛类别"},      {"chkGameYear", "比赛年份"},     {"chkGameDate", "比赛时间"},
        {"chkGameAthlete", "运动员姓名"}, {"chkGameGender", "运动员性别"}, {"chkGameGroup", "年龄组别"},
        {"chkGameEvent", "参赛小项"},     {"chkGameResult", "获得成绩"},   {"chkGamePlace", "获得名次"},
        {"chkGameCoach", "带训教练员"},   {"chkGameRecord", "破纪录类别"}, {"chkGameRemark", "备注及说明"},
        {"CheckBox1", "不导入列1"},       {"CheckBox2", "不导入列2"},      {"CheckBox3", "不导入列3"},
        {"CheckBox4", "不导入列4"},       {"CheckBox5", "不导入列5"},      {"CheckBox6", "不导入列6"},
    };
    ASSERT_EQ(page->GameResultColumnBoxes.size(), static_cast<qsizetype>(std::size(boxes)));
    QStringList titles;
    for (const auto& [name, title] : boxes) {
        auto* box = control<QCheckBox>(name);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), u8(title));
        EXPECT_TRUE(box->isVisible()) << name;
        PageDrive::clickTick(box);
        titles << u8(title);
        EXPECT_EQ(page->GameResultColumnTitles, titles) << name;
    }
    EXPECT_TRUE(page->GameResultColumnMode);
    EXPECT_EQ(firstLine(), u8("【") + titles.join(u' ') + u8("】"));
}

TEST_F(AthleteResultImportTest, TheTitleRowFollowsTheTicksAndKeepsTheRows)
{
    EXPECT_FALSE(page->GameResultColumnMode);
    paste(u8("【】\n张三 100米 12.5 1"));
    tickTitles({"运动员姓名", "参赛小项", "获得成绩", "获得名次"});
    EXPECT_EQ(page->edtResults->toPlainText(), u8("【运动员姓名 参赛小项 获得成绩 获得名次】\n张三 100米 12.5 1"));
    EXPECT_TRUE(page->GameResultColumnMode);
    // Unticking shifts the later columns one place to the left.
    tickTitles({"参赛小项"});
    EXPECT_EQ(firstLine(), u8("【运动员姓名 获得成绩 获得名次】"));
    EXPECT_EQ(page->GameResultColumnTitles, (QStringList{u8("运动员姓名"), u8("获得成绩"), u8("获得名次")}));
    // A tick the program sets changes no title.
    page->chkGameRemark->setChecked(true);
    EXPECT_EQ(page->GameResultColumnTitles.size(), 3);
    // An empty memo gets the title row and a line of one blank; rows pasted first keep their first row.
    paste(QString());
    tickTitles({"参赛小项"});
    EXPECT_EQ(page->edtResults->toPlainText(), u8("【运动员姓名 获得成绩 获得名次 参赛小项】\n "));
    paste(u8("张三 12.5 1 100米\n李四 12.6 2 100米"));
    tickTitles({"带训教练员"});
    EXPECT_EQ(page->edtResults->toPlainText(),
              u8("【运动员姓名 获得成绩 获得名次 参赛小项 带训教练员】\n张三 12.5 1 100米\n李四 12.6 2 100米"));
    tickTitles({"带训教练员"});
    // The mode stays when every title is gone.
    tickTitles({"运动员姓名", "获得成绩", "获得名次", "参赛小项"});
    EXPECT_TRUE(page->GameResultColumnTitles.isEmpty());
    EXPECT_EQ(firstLine(), u8("【】"));
    EXPECT_TRUE(page->GameResultColumnMode);

    // A page set-up's first opening starts the tab over, every box unticked.
    page->ResetGameResultImport();
    EXPECT_FALSE(page->GameResultColumnMode);
    EXPECT_EQ(page->edtResults->toPlainText(), u8("【】\n "));
    for (QCheckBox* box : page->GameResultColumnBoxes)
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(page->chkGameSport->isEnabled());
    page->PageUserClass = 23;
    page->ResetGameResultImport();
    EXPECT_FALSE(page->chkGameSport->isEnabled());
}

TEST_F(AthleteResultImportTest, FiveChecksInOrderBeforeTheQuestion)
{
    struct Case {
        bool gameClass, gameName, sport;
        std::initializer_list<const char*> titles;
        const char* message;
    };
    const Case cases[] = {
        {false, true, true, {"运动员姓名", "参赛小项", "获得成绩", "获得名次"}, "请先选择赛事类别！"},
        {true, false, true, {"运动员姓名", "参赛小项", "获得成绩", "获得名次"}, "请先输入赛事名称及相关信息！"},
        {true, true, true, {"参赛小项", "获得成绩", "获得名次", "带训教练员"}, "导入的资料项必须包含有运动员姓名！"},
        {true, true, true, {"运动员姓名", "获得成绩", "获得名次"}, "选择的资料项太少！"},
        {true, true, false, {"运动员姓名", "参赛小项", "获得成绩", "获得名次"}, "请先选择导入项目！"},
        // The ticked columns stand in for the fields they feed.
        {false, false, false, {"比赛类别", "比赛名称", "队伍或项目", "运动员姓名"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "ready");
        page->ResetGameResultImport();
        page->cmbGameClass->setCurrentIndex(c.gameClass ? 6 : -1);
        page->edtGameName->setText(c.gameName ? u8("省运会") : u8(" "));
        page->cmbSport_GameResult->setCurrentIndex(c.sport ? 0 : -1);
        tickTitles(c.titles);
        page->edtResults->appendPlainText(u8("张三 100米 12.5 1"));
        DialogService::ClearShownTexts();
        server().clearRequests();
        if (!c.message)
            DialogService::PushAnswer(DialogService::No);
        click("btnAddResult");
        const char* expected = c.message ? c.message : "是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！";
        EXPECT_EQ(shown(), QStringList{u8(expected)});
        EXPECT_TRUE(server().requests().empty());
        EXPECT_FALSE(page->ProgressBar1->isVisible());
    }
    // A memo of one line does nothing at all.
    paste(u8("【运动员姓名 参赛小项 获得成绩 获得名次】"));
    DialogService::ClearShownTexts();
    click("btnAddResult");
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(AthleteResultImportTest, GroupResultAndMarksByTheirColumns)
{
    struct Case {
        const char* line;
        const char *athlete, *gender, *group, *event, *result, *place;
    };
    const Case cases[] = {
        // No gender or group column: the event cell gives both, the group keeping its "组".
        {"张三 男子甲组100米 12.5 1", "张三", "男子", "甲组", "100米", "12.5", "1"},
        {"孙七 女子乙组跳高 1.85 2", "孙七", "女子", "乙组", "跳高", "1.85", "2"},
        {"周八 跳高 1.85 2 多余", "周八", "", "", "跳高", "1.85", "2"},
        // No place: a result that reads as a place is the place.
        {"李四 跳远 第3名 ！", "李四", "", "", "跳远", "", "第3名"},
        {"李四 跳远 7 ~", "李四", "", "", "跳远", "", "7"},
        {"王五 跳远 12.85 !", "王五", "", "", "跳远", "12.85", ""},
        // A mark inside a longer cell is text.
        {"赵六 跳远 12！ 2", "赵六", "", "", "跳远", "12！", "2"},
        // A pasted row: an empty cell keeps its column; slashes are no date here.
        {"吴 九\t\t5/20\t3", "吴 九", "", "", "", "5/20", "3"},
        // A line with "姓名" but no "【" is data.
        {"姓名 项目 成绩 名次", "姓名", "", "", "项目", "成绩", "名次"},
    };
    fillGame();
    page->cmbSport_GameResult->setCurrentIndex(1);
    tickTitles({"运动员姓名", "参赛小项", "获得成绩", "获得名次"});
    QString memo = firstLine() + u'\n';
    // The spreadsheet's own header line of the ticked titles is passed over.
    memo += u8("运动员姓名\t参赛小项\t获得成绩\t获得名次\n");
    for (const Case& c : cases)
        memo += QString::fromUtf8(c.line) + u'\n';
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
        // The fields stand in for the columns not ticked.
        EXPECT_EQ(r.value("sportname"), "游泳");
        EXPECT_EQ(r.value("gamename"), "省运会");
        EXPECT_EQ(r.value("gameclass"), "省运会");
        EXPECT_EQ(r.value("gameaddress"), "省城");
        EXPECT_EQ(r.value("gamedate"), "2024-06-01");
        EXPECT_EQ(r.value("coach"), "");
    }
}

TEST_F(AthleteResultImportTest, GenderGroupAndDateByTheirColumns)
{
    struct Case {
        const char* line;
        const char *gender, *group, *date, *result, *place;
    };
    const Case cases[] = {
        {"张三 序号1 女 甲组 跳远 2023 5月1日 5.20", "女子", "甲组", "2023年5月1日", "5.20", ""},
        // The gender column alone: a word in it gives the gender, the rest the group.
        {"李四 序号2 男女 ！ 跳远 2023 2023-05-01 5.20", "混合", "", "2023-05-01", "5.20", ""},
        {"王五 序号3 男子甲组 ！ 跳远 2023 2023/5/1 5.20", "男子", "甲组", "2023-5-1", "5.20", ""},
        {"周八 序号4 男 ！ 跳远 ！ ！ 5.3", "男子", "", "", "5.3", ""},
        // The group column alone.
        {"赵六 序号5 ！ 女子乙组 跳远 ！ 2023\\5\\1 6", "女子", "乙组", "2023-5-1", "", "6"},
        // Both given: as they stand, but the short gender words.
        {"孙七 序号6 混 女子丙组 跳远 2022 ！ 7.10", "混合", "女子丙组", "2022", "7.10", ""},
    };
    fillGame();
    page->cmbSport_GameResult->setCurrentIndex(0);
    // "不导入列1" as the second box: the second cell of every line is passed over.
    tickTitles({"运动员姓名", "不导入列1", "运动员性别", "年龄组别", "参赛小项", "比赛年份", "比赛时间", "获得成绩"});
    QString memo = firstLine() + u'\n';
    for (const Case& c : cases)
        memo += QString::fromUtf8(c.line) + u'\n';
    paste(memo);
    runBatch();
    const auto sent = gameWrites();
    ASSERT_EQ(sent.size(), std::size(cases));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const Case& c = cases[i];
        const auto& r = sent[i];
        SCOPED_TRACE(c.line);
        EXPECT_EQ(r.value("gender"), c.gender);
        EXPECT_EQ(r.value("groupname"), c.group);
        EXPECT_EQ(r.value("eventname"), "跳远");
        EXPECT_EQ(r.value("gamedate"), c.date);
        EXPECT_EQ(r.value("result"), c.result);
        EXPECT_EQ(r.value("place"), c.place);
    }
}

TEST_F(AthleteResultImportTest, ALineCarriesItsOwnGameInTheRequestsOrder)
{
    server().answerSql(Role::Org, "select FunctionPass from Info_Staff", replyRows(R"([{"FunctionPass":"FP2"}])"));
    type("edtGameDate", u8(" 2024-06-01 "));
    tickTitles({"队伍或项目", "比赛名称", "比赛地点", "比赛类别", "运动员姓名", "参赛小项", "带训教练员",
                "破纪录类别", "备注及说明"});
    paste(firstLine() + u8("\n田径 市运会 市体育场 市运会 张三 100米 李卫东 破市纪录 预赛第一\n"
                           "游泳 省锦标赛 省游泳馆 省级锦标赛 李四 50米 ！ ！ ！"));
    runBatch();
    const auto sent = gameWrites();
    ASSERT_EQ(sent.size(), 2u);
    const std::vector<std::string> keys{"datatype", "orgid", "athleteid", "sportname", "gamename", "gameclass",
                                        "gameaddress", "gamedate", "groupname", "eventname", "result", "place",
                                        "recordtype", "remark", "coach", "gender", "functionpass", "schoolid",
                                        "userid", "mstaffid", "functitle"};
    EXPECT_EQ(sent[0].keys(), keys);
    const std::pair<const char*, const char*> first[] = {
        {"datatype", "1"},           {"orgid", "ORG1"},         {"athleteid", "张三"},   {"sportname", "田径"},
        {"gamename", "市运会"},      {"gameclass", "市运会"},   {"gameaddress", "市体育场"},
        {"gamedate", "2024-06-01"},  {"eventname", "100米"},    {"coach", "李卫东"},
        {"recordtype", "破市纪录"},  {"remark", "预赛第一"},    {"functionpass", "FP2"}, {"schoolid", "S1"},
        {"userid", "13800000001"},   {"mstaffid", "5001"},      {"functitle", "gamenew"}};
    for (const auto& [key, value] : first)
        EXPECT_EQ(sent[0].value(key), value) << key;
    EXPECT_EQ(sent[1].value("gamename"), "省锦标赛");
    EXPECT_EQ(sent[1].value("gameclass"), "省级锦标赛");
    EXPECT_EQ(sent[1].value("coach"), "");
    EXPECT_EQ(sent[1].value("remark"), "");
    // The function pass is read once for the whole run.
    EXPECT_EQ(sqlCount("select FunctionPass from Info_Staff"), 1);

    server().clearRequests();
    DM->Login.MainOrgFunction = false;
    runBatch();
    EXPECT_EQ(gameWrites().at(0).value("datatype"), "0");
}

TEST_F(AthleteResultImportTest, TheProgressBarFollowsTheRunAndTheEndIsReported)
{
    QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                      page->ListAthletes->visualItemRect(page->ListAthletes->item(0)).center());
    fillGame();
    page->cmbSport_GameResult->setCurrentIndex(0);
    tickTitles({"运动员姓名", "参赛小项", "获得成绩", "获得名次"});
    paste(firstLine() + u8("\n甲 跳远 5.20 1\n乙 跳远\n丙 跳远 5.00 3\n\n丁 跳远 4.90 4"));
    std::vector<std::pair<int, bool>> seen;
    QObject::connect(page->ProgressBar1, &QProgressBar::valueChanged, page.get(),
                     [&](int value) { seen.emplace_back(value, page->ProgressBar1->isVisible()); });
    server().clearRequests();
    runBatch();
    EXPECT_EQ(gameWrites().size(), 3u);
    EXPECT_EQ(page->ProgressBar1->maximum(), 6);
    // Shown from the start, at each sent line's number; hidden at the end.
    const std::vector<std::pair<int, bool>> expected{{0, true}, {2, true}, {4, true}, {6, true}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(page->ProgressBar1->isVisible());
    EXPECT_EQ(resultListLoads(), 1);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], u8("导入完成！\r\r以下行的资料项不足，未导入：第2行"));

    // Yes to the stop question: the bar goes, the list stays, no closing message.
    server().clearScript();
    server().answerOnce(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "gamenew");
    server().answerOnce(Role::Org, "Interface_School_Athlete_Function", Reply::error(-1, "未找到运动员：丙"),
                        "gamenew");
    server().clearRequests();
    DialogService::ClearShownTexts();
    // The reloaded list cleared the import sport.
    page->cmbSport_GameResult->setCurrentIndex(0);
    runBatch({DialogService::Yes, DialogService::Yes});
    EXPECT_EQ(gameWrites().size(), 2u);
    ASSERT_EQ(shown().size(), 3);
    EXPECT_EQ(shown()[1], u8("丙 跳远 5.00 3\r添加成绩数据失败！\r未找到运动员：丙\r\r 是否终止添加后续记录？"));
    // The short line before the stop was not stored either.
    EXPECT_EQ(shown()[2], u8("以下行的资料项不足，未导入：第2行"));
    EXPECT_FALSE(page->ProgressBar1->isVisible());
    EXPECT_EQ(resultListLoads(), 0);
}

TEST_F(AthleteResultImportTest, FunctionThirtyOneRefillsTheTreeAndKeepsTheAthlete)
{
    DM->Login.orgfunctype = 6;
    openResultTab(31);
    page->cmbSport_GameResult->clear();
    page->cmbSport_GameResult->addItems({u8("田径"), u8("游泳")});
    page->cmbSport_GameResult->setCurrentIndex(0);
    page->CurrentAthlete.athleteid = "A1";
    page->ResultTreeYear = "2024";
    fillGame();
    tickTitles({"运动员姓名", "参赛小项", "获得成绩", "获得名次"});
    page->edtResults->appendPlainText(u8("张三 跳远 5.20 1"));
    runBatch();
    EXPECT_EQ(gameWrites().size(), 1u);
    EXPECT_EQ(resultTreeLoads(), 1);
    EXPECT_EQ(page->CurrentAthlete.athleteid, "A1");
    EXPECT_TRUE(page->ResultTreeYear.isEmpty());
    EXPECT_EQ(page->cmbSport_GameResult->currentIndex(), -1);
    EXPECT_EQ(shown().back(), u8("导入完成！"));
}
