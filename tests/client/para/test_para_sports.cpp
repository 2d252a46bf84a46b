// The rule tab's game and sport operations: a new game, deleting a sport,
// copying sports of other games, publishing and the entry windows.
#include "ParaTestSupport.h"
#include "../RightClickTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QTreeWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// Game 7 of ORG1 with two sports and no groups. The ids 7, S1 and S2 come back in the tree
// lookups, the expected keys and the SQL texts of the tests below, so a change here has to be
// carried through to them.
const char* const kSportRules = R"([{
 "orgid":"ORG1","gameid":7,"gametype":"21","gamename":"市运会","sportcounts":"2",
 "sports":[
  {"sportid":"S1","sportname":"田径","sportenroll":"田径","groupcounts":"0","groups":[]},
  {"sportid":"S2","sportname":"游泳","sportenroll":"游泳","groupcounts":"0","groups":[]}]
}])";

}  // namespace

// Fixture for tests that need the rule tree. Each test starts with the tree's replies already
// scripted, then opens the page itself, either plainly with open() or on a chosen sport with
// openOnSport().
class ParaSportsTest : public ParaTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since it prepares the server and page that the rest of the
        // fixture works on.
        ParaTest::SetUp();
        answerTree();
    }

    // A new page over a fresh script.
    void freshPage()
    {
        // Script, recorded requests and shown texts are all emptied, so that a test which calls
        // this in a loop can still expect exactly one request per round. Emptying the script also
        // drops the tree's replies, hence the second answerTree() before the page is built.
        server().clearScript();
        server().clearRequests();
        DialogService::ClearShownTexts();
        answerTree();
        // The new page is constructed before the assignment destroys the old one, so both exist
        // for a moment.
        page = std::make_unique<TFrmPara>();
        page->resize(1400, 900);
        page->show();
    }

    // Scripts the replies used for building the tree and showing a game or a sport. Several of
    // them share one interface function and are told apart by the title in the last argument.
    void answerTree()
    {
        server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(parsedJson(kSportRules), 8), "rulelist");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"GameID":"7","GameName":"市运会"}])"),
                        "gameinfo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"photo":""}])"), "gamelogo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"sportlogo":""}])"), "sportlogo");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"SportID":"S1"}])"), "sportinfo");
    }

    // The demo game open with its sport S1 chosen.
    void openOnSport(const char* sportId = "S1")
    {
        // The game list must be scripted before open(), which loads it. A failed ASSERT further
        // down leaves this helper but not the calling test, which then runs on with the failure
        // recorded.
        server().answerSql(Role::Org, "from Info_Games", rowsJson(R"([{"GameName":"市运会","GameID":"7"}])"));
        open(3);
        QTreeWidgetItem* item = TDM::SelectGameTreeItem(page->treeGameInfo, "7", sportId);
        ASSERT_NE(item, nullptr);
        // Making the item current does not stand in for a click, so the click handler is called as
        // well. The check on CurrentSportID proves that the choice arrived.
        page->treeGameInfo->setCurrentItem(item);
        page->treeGameInfoClick();
        ASSERT_EQ(page->CurrentSportID, sportId);
        // Forgets the traffic of opening the page. Tests that later expect one "rulelist" request
        // count on this, because loading the tree has already sent one.
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // Texts of the SQL requests in the order they were sent, so a test can check that a read came
    // before its write. The cast is needed because server() is called from a const method.
    std::vector<std::string> sqlTexts() const
    {
        std::vector<std::string> out;
        for (auto& r : const_cast<ParaSportsTest*>(this)->server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }
};

// Covers the blank name, the organisation type that is sent, the trimming of the inputs and the
// state of the page after a success.
TEST_F(ParaSportsTest, NewGameSendsItsKeysAndBecomesTheCurrentGame)
{
    open(3);
    ASSERT_FALSE(page->plNewGame->isHidden());
    server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"gameid":"7","gamename":"市运会"}])"),
                    "newgame");

    // Blanks only: nothing is sent.
    page->edtNewGameName->setText("   ");
    click("btnNewGame");
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "newgame").empty());

    // Pairs the OrgType read from Info_Org with the orgtype that must be sent. Type 9 goes out as
    // 8, 8 and 3 stay as they are, and an empty type becomes 0.
    struct Case {
        const char* orgType;
        const char* sent;
    };
    for (const Case& c : {Case{"9", "8"}, Case{"8", "8"}, Case{"3", "3"}, Case{"", "0"}}) {
        SCOPED_TRACE(c.orgType);
        // Each round needs its own page and an empty request list; otherwise the second round
        // would find two "newgame" requests.
        freshPage();
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"gameid":"7","gamename":"市运会"}])"),
                        "newgame");
        // The row is put together around the case's type. For "9" the text becomes
        // [{"OrgName":"示范","OrgType":"9"}].
        server().answerSql(Role::Org, "from Info_Org",
                           rowsJson((std::string(R"([{"OrgName":"示范","OrgType":")") + c.orgType + "\"}]").c_str()));
        open(3);
        page->edtNewGameName->setText(u8("  新赛事 "));
        page->edtNewGame_Sport->setEditText(u8(" 田径 "));
        click("btnNewGame");
        const auto sent = titled("Interface_Game_Para_Function", "newgame");
        ASSERT_EQ(sent.size(), 1u);
        // Comparing vectors checks the order of the keys as well as their names.
        EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"userid", "mstaffid", "orgid", "enrollyear", "address",
                                                              "gamecode", "gamename", "orgtype", "gametype",
                                                              "sportenroll", "functionpass", "functitle"}));
        EXPECT_EQ(sent[0].value("orgtype"), c.sent);
        // Typed with blanks on both sides, the name and the sport must be sent without them.
        EXPECT_EQ(sent[0].value("gamename"), "新赛事");
        EXPECT_EQ(sent[0].value("sportenroll"), "田径");
        EXPECT_EQ(sent[0].value("gametype"), "12");
        // Compared with the current date instead of a fixed year, so the expectation moves along
        // with the calendar.
        EXPECT_EQ(sent[0].value("enrollyear"), std::to_string(QDate::currentDate().year()));
        // The number is taken from the gameid in the reply row, which is how the page learns the
        // id of the game it has just added.
        EXPECT_EQ(page->CurrentGameID, 7);
        EXPECT_TRUE(page->edtNewGameName->text().isEmpty());
        EXPECT_TRUE(page->edtNewGame_Sport->currentText().isEmpty());
    }
}

// Checks the captions by text, by their link to the input and by position, so a layout change that
// clips or moves one of them is noticed.
TEST_F(ParaSportsTest, NewGameInputsSitUnderTheirCaptions)
{
    open(3);
    // isVisible() also requires the parents to be shown. The positions below mean something only
    // once the panel has really been laid out.
    ASSERT_TRUE(page->plNewGame->isVisible());
    for (const auto& [control, caption] : std::vector<std::pair<const char*, const char*>>{
             {"edtNewGameName", "输入新赛事名称"}, {"edtNewGame_Sport", "单项赛事选择项目"}}) {
        EXPECT_EQ(captionOf(control), u8(caption)) << control;
        auto* input = page->findChild<QWidget*>(QString::fromLatin1(control));
        QLabel* label = nullptr;
        // The label is found through its buddy, so a text that merely stands near the input does
        // not count as its caption.
        for (QLabel* l : page->plNewGame->findChildren<QLabel*>())
            if (l->buddy() == input)
                label = l;
        ASSERT_NE(label, nullptr) << control;
        // Above its input, inside the tool bar.
        EXPECT_LE(label->geometry().bottom(), input->geometry().top()) << control;
        // Both rectangles are mapped into the tool bar's coordinates, and contains() wants the
        // whole rectangle inside. An input that sticks out by a few pixels fails.
        EXPECT_TRUE(page->TopToolBar->rect().contains(
            QRect(label->mapTo(page->TopToolBar, QPoint(0, 0)), label->size())))
            << control;
        EXPECT_TRUE(page->TopToolBar->rect().contains(
            QRect(input->mapTo(page->TopToolBar, QPoint(0, 0)), input->size())))
            << control;
    }
    EXPECT_EQ(page->btnNewGame->text(), u8("添加新赛事"));
}

// Starts from a chosen sport to show that a success leaves it, then runs through two failures: one
// from the server's refusal and one from the read that comes before the request.
TEST_F(ParaSportsTest, NewGameAfterASportShowsTheGameAndAFailureKeepsTheInputs)
{
    openOnSport();
    server().answerSql(Role::Org, "from Info_Org", rowsJson(R"([{"OrgName":"示范","OrgType":"3"}])"));
    server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"gameid":"7","gamename":"市运会"}])"),
                    "newgame");
    page->edtNewGameName->setText(u8("新赛事"));
    page->btnNewGameClick();
    // The sport is dropped and the panels swap, because the page now stands on the game and no
    // longer on S1.
    EXPECT_TRUE(page->CurrentSportID.isEmpty());
    EXPECT_FALSE(page->plGameInfo->isHidden());
    EXPECT_TRUE(page->plSportInfo->isHidden());
    EXPECT_EQ(page->LastExpandedItem, page->treeGameInfo->topLevelItem(0));

    // The same function and title scripted again: from here on the error takes the place of the
    // earlier success.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "赛事名称重复"), "newgame");
    page->edtNewGameName->setText(u8("新赛事"));
    page->btnNewGameClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("赛事名称重复"));
    // After a success the field is emptied; after a refusal the name stays, so it can be corrected
    // without typing it again.
    EXPECT_EQ(page->edtNewGameName->text(), u8("新赛事"));

    // The organisation row cannot be read: nothing is sent, nothing shown.
    freshPage();
    // The type for the request comes from this row, so a failed read ends the operation before
    // "newgame" is sent. Its error text "x" must not reach the user.
    server().answerSql(Role::Org, "from Info_Org", Reply::error(-1, "x"));
    page->edtNewGameName->setText(u8("新赛事"));
    page->btnNewGameClick();
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "newgame").empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// The question comes before the request: No sends nothing, Yes sends one request, after which the
// page moves from the sport to its game.
TEST_F(ParaSportsTest, DeletingASportAsksOnceThenShowsTheGame)
{
    openOnSport();
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setsport");
    // Answers are queued before the action is triggered, because the dialog is asked for inside
    // trigger() and the test gets no turn in between.
    DialogService::PushAnswer(DialogService::No);
    page->mSportDelete->trigger();
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "setsport").empty());

    DialogService::PushAnswer(DialogService::Yes);
    page->mSportDelete->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将删除该比赛大项！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的删除该比赛大项？"));
    const auto sent = titled("Interface_Game_Para_Function", "setsport");
    // Counts both triggers together, so one request means that the refused attempt added none.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "mstaffid", "functype",
                                                          "paratype", "fieldname", "fieldvalue", "fieldtitle",
                                                          "functionpass", "userid", "functitle"}));
    EXPECT_EQ(sent[0].value("paratype"), "9");
    EXPECT_EQ(sent[0].value("sportid"), "S1");
    // The scripted tree still contains S1 after the reload, so the page itself has to let go of
    // the deleted sport.
    EXPECT_TRUE(page->CurrentSportID.isEmpty());
    EXPECT_FALSE(page->plGameInfo->isHidden());
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);

    // A double click on the sport panel's entry area asks the same question.
    openOnSport("S2");
    DialogService::PushAnswer(DialogService::No);
    QTest::mouseDClick(page->plSportInfoEntry, Qt::LeftButton);
    // One text is the question alone. After No there must be no further message.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "setsport").empty());
}

// The year is checked before the type, and neither check may send a search. After that the search
// request and its optional name condition are looked at.
TEST_F(ParaSportsTest, CopySportsChecksItsInputsAndQuotesTheName)
{
    openOnSport();
    page->edtSport_Type->setText(u8("锦标赛"));
    page->btnCopySportClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("请输入赛事年份"));
    page->edtSport_Year->setText("2024");
    page->edtSport_Type->clear();
    page->btnCopySportClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("请输入赛事类别"));
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "gamesportlist").empty());

    // Nothing found: nothing is asked or copied, and the page says so.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(JsonValue::array(), 8), "gamesportlist");
    page->edtSport_Type->setText(u8(" 锦标赛 "));
    page->edtSport_Name->setText(u8("田'径"));
    page->btnCopySportClick();
    const auto found = titled("Interface_Game_Para_Function", "gamesportlist");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(keysOf(found[0]), (std::vector<std::string>{"userid", "mstaffid", "orgid", "enrollyear", "gametype",
                                                           "addon", "functionpass", "functitle"}));
    // The addon is a piece of an SQL condition, so the quote in the name is doubled: 田'径 becomes
    // '%田''径%'. A single quote would end the text literal early.
    EXPECT_EQ(found[0].value("addon"), " and sportname like '%田''径%'");
    EXPECT_EQ(found[0].value("gametype"), "锦标赛");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("没有找到匹配的赛事项目信息！"));
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "newsportfrom").empty());

    // Without a name there is no condition.
    server().clearRequests();
    page->edtSport_Name->clear();
    page->btnCopySportClick();
    // The key itself is left out, not sent with an empty value. The requests were cleared first,
    // since the earlier search did carry an addon.
    EXPECT_FALSE(hasKey(titled("Interface_Game_Para_Function", "gamesportlist").at(0), "addon"));
}

// Three sports are found, two copies succeed and the third fails. The page must then show the work
// done so far and also name the copy that failed.
TEST_F(ParaSportsTest, CopiesRunInOrderAndAStopShowsWhatWasCopied)
{
    openOnSport();
    server().answer(Role::Org, "Interface_Game_Para_Function",
                    rowsJson(R"([{"sportid":"A1","gameid":"3"},{"sportid":"A2","gameid":"4"},{"sportid":"A3","gameid":"5"}])"),
                    "gamesportlist");
    // The one-time replies are used up in order before the standing one, so the first copy gets
    // S1, the second S2 and the third the error.
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"sportid":"S1"}])"), "newsportfrom");
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"sportid":"S2"}])"), "newsportfrom");
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "复制失败"), "newsportfrom");
    page->edtSport_Year->setText("2024");
    page->edtSport_Type->setText(u8("锦标赛"));
    DialogService::PushAnswer(DialogService::Yes);
    page->btnCopySportClick();
    EXPECT_EQ(DialogService::ShownTexts().value(0), u8("已发现3条匹配的赛事项目信息。\r\r是否确实要复制？"));
    const auto copies = titled("Interface_Game_Para_Function", "newsportfrom");
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(keysOf(copies[0]), (std::vector<std::string>{"orgid", "gameid", "fromgameid", "fromsportid",
                                                            "functionpass", "userid", "mstaffid", "functitle"}));
    for (int i = 0; i < 3; ++i) {
        // Row by row the source changes, A1 of game 3, A2 of game 4 and A3 of game 5, while the
        // target stays game 7.
        EXPECT_EQ(copies[i].value("fromsportid"), "A" + std::to_string(i + 1));
        EXPECT_EQ(copies[i].value("fromgameid"), std::to_string(i + 3));
        EXPECT_EQ(copies[i].value("gameid"), "7");
    }
    // The two copies that landed are shown; the failed one is named.
    EXPECT_EQ(page->CurrentSportID, "S2");
    // The tree is loaded once for the whole run, not after each copy.
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);
    // The failed copy is named by its source as game/sport, here 5/A3, followed by the server's
    // own message.
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("复制项目失败：5/A3\r复制失败"));
}

// Publishing goes to an interface function of its own as a POST with a JSON body. Success and
// refusal each end in a message.
TEST_F(ParaSportsTest, PublishingPostsTheSportAndSaysSo)
{
    openOnSport();
    server().answer(Role::Org, "APP_VRS_Copy_EntryData", Reply());
    DialogService::PushAnswer(DialogService::Yes);
    page->mSportToInfo->trigger();
    const auto posts = server().requests("APP_VRS_Copy_EntryData");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].httpMethod, "POST");
    ASSERT_TRUE(posts[0].json.has_value());
    EXPECT_EQ(keysOf(posts[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "functionpass"}));
    EXPECT_EQ(posts[0].value("sportid"), "S1");
    // Guards the next index: with fewer than two arguments, size() - 2 would wrap around to a huge
    // unsigned number.
    ASSERT_GE(posts[0].args.size(), 2u);
    EXPECT_EQ(posts[0].args[posts[0].args.size() - 2], "ORG1");
    EXPECT_EQ(posts[0].args.back(), "5001");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("导入完成！"));

    server().answer(Role::Org, "APP_VRS_Copy_EntryData", Reply::error(-1, "发布失败"));
    DialogService::PushAnswer(DialogService::Yes);
    page->mSportToInfo->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("发布失败"));
}

// Three actions write the same table with different reach: the two copy actions set the dates for
// every sport of the game, the clearing one for the chosen sport.
TEST_F(ParaSportsTest, EntryWindowsAreCopiedAndClearedWithQuotedValues)
{
    openOnSport();
    // The pattern fits a select of any two columns, so this one row serves both the entry and the
    // test window. The stray quote in the end date is there to check the quoting.
    server().answerSql(Role::Org, "^select \\w+,\\w+ from Info_Game_Sports",
                       rowsJson(R"([{"EntryStartDate":"2024-05-01","EntryEndDate":"2024-05-2'0",
                                     "TestStartDate":"","TestEndDate":""}])"));
    server().answerSql(Role::Org, "^update", Reply());

    DialogService::PushAnswer(DialogService::Yes);
    page->mSportEntryTime->trigger();
    auto sql = sqlTexts();
    ASSERT_EQ(sql.size(), 2u);
    // The two columns by name: a server may title the result columns by position.
    EXPECT_EQ(sql[0],
              "select EntryStartDate,EntryEndDate from Info_Game_Sports where OrgID='ORG1' and GameID='7' and SportID='S1'");
    // The condition names no sport, so the dates of S1 go to the whole game. The quote read from
    // the row is doubled again before it is written: 2024-05-2'0 becomes '2024-05-2''0'.
    EXPECT_EQ(sql[1], "update Info_Game_Sports set EntryStartDate='2024-05-01',EntryEndDate='2024-05-2''0' "
                      "where OrgID='ORG1' and GameID=7");
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将修改该赛事中所有项目的报名时间！\r\r\r请谨慎操作！\n\n是否继续执行？"));
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);
    // The tree was reloaded after the write, and the sport chosen before has to be chosen again.
    EXPECT_EQ(page->CurrentSportID, "S1");

    // The test window: empty texts, no reload.
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    page->mSportJudgeTime->trigger();
    sql = sqlTexts();
    ASSERT_EQ(sql.size(), 2u);
    // Empty dates are copied like any others, so they overwrite the test window of the game's
    // other sports too.
    EXPECT_EQ(sql[1], "update Info_Game_Sports set TestStartDate='',TestEndDate='' where OrgID='ORG1' and GameID=7");
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "rulelist").empty());

    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    page->mClearEntryTime->trigger();
    sql = sqlTexts();
    ASSERT_EQ(sql.size(), 1u);
    // Here the condition does include the sport, so S2 keeps its dates.
    EXPECT_EQ(sql[0], "update Info_Game_Sports set EntryStartDate='',EntryEndDate='' where OrgID='ORG1' and GameID=7 "
                      "and SportID='S1'");
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);
}

// The sport menu of a right-click acts on the sport under the pointer, not on
// the one clicked before.
TEST_F(ParaSportsTest, TheRightClickMenuActsOnTheSportUnderThePointer)
{
    server().answerSql(Role::Org, "from Info_Games", rowsJson(R"([{"GameName":"市运会","GameID":"7"}])"));
    open(3);
    QTreeWidget* tree = page->treeGameInfo;
    QTreeWidgetItem* athletics = TDM::SelectGameTreeItem(tree, "7", "S1");
    QTreeWidgetItem* swimming = TDM::SelectGameTreeItem(tree, "7", "S2");
    ASSERT_TRUE(athletics && swimming);
    // S1 is made current by a real click first. If the menu then worked on the current sport and
    // not on the one under the pointer, the update below would name S1.
    leftClickAt(tree, shownItemPoint(tree, athletics));
    ASSERT_EQ(page->CurrentSportID, "S1");
    server().answerSql(Role::Org, "^update", Reply());
    server().clearRequests();

    rightClickAt(tree, shownItemPoint(tree, swimming));
    // Makes sure the sport menu is the one that opened before an entry is chosen from it.
    ASSERT_EQ(openedMenu(), page->pmSportFunc);
    DialogService::PushAnswer(DialogService::Yes);
    ASSERT_TRUE(chooseMenuItem(page->pmSportFunc, page->mClearEntryTime));
    const auto sql = sqlTexts();
    ASSERT_EQ(sql.size(), 1u);
    EXPECT_EQ(sql[0], "update Info_Game_Sports set EntryStartDate='',EntryEndDate='' where OrgID='ORG1' and GameID=7 "
                      "and SportID='S2'");
}

// Two ways to end early: a read that succeeds with no rows, and a write that the server refuses.
TEST_F(ParaSportsTest, AWindowReadWithoutARowAsksNothing)
{
    openOnSport();
    server().answerSql(Role::Org, "^select \\w+,\\w+ from Info_Game_Sports", Reply::rows(JsonValue::array(), 8));
    page->mSportEntryTime->trigger();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // The single statement is the read. Without a row there are no dates to copy, so neither
    // question nor update follows.
    EXPECT_EQ(sqlTexts().size(), 1u);

    freshPage();
    openOnSport();
    server().answerSql(Role::Org, "^update", Reply::error(-1, "写入失败"));
    DialogService::PushAnswer(DialogService::Yes);
    page->mClearEntryTime->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("写入失败"));
    // Nothing was changed on the server, so the tree is not loaded again.
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "rulelist").empty());
}
