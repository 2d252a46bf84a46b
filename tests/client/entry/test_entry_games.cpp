// The game list, the game information with its entry QR code and the sports
// list of the entry page against the demo.
#include "EntryTestSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// Drives the entry page from its opening to the first choice of a game or sport, and checks both
// what the page shows and which requests reach the demo server. A test first shapes the database
// rows or canned replies, then open() hands the login's role and staff to the page and starts it.
// The page asks for the game list, takes or waits for a game, and in the usual modes loads that
// game's information before its sports. The request log, the shown dialog texts and DM->Login are
// shared state, so tests clear or set them before the step they look at. Cases that need untouched
// page state build a new TFrmEntry first.
class EntryGamesTest : public EntryTest {
protected:
    // A gameId of 0 names no game: with the demo's single game the page takes it by itself, while
    // with two games it waits for a pick.
    void open(int mode, int dataSet, int gameId = 0)
    {
        // The log is emptied before the page is opened, so that lastRequest() and requests()
        // afterwards see what this opening sent and nothing from an earlier case.
        server().clearRequests();
        page->SetEntryContext(DM->Login.userflag, DM->Login.staffid, gameId, QString(), mode, dataSet);
        page->OpenEntryPage(0);
    }
    // Changes game 1 directly in the database, so it has to run before open(), which reads the
    // game. The assignments become part of the SQL text, while the values are bound to its
    // placeholders, ?1 being the first. Columns left out keep what an earlier call gave them.
    void setGame(const std::string& assignments, const std::vector<std::string>& values)
    {
        devserver::demoQuery(database, "update Info_Games set " + assignments + " where OrgID = 'DEMO01' and GameID = 1",
                             values, true);
    }
};

TEST_F(EntryGamesTest, SportsOfTheChosenGameCarryTheirEntryParameters)
{
    open(1, 0);
    EXPECT_TRUE(shown().empty()) << shown();
    ASSERT_EQ(page->ListSports->count(), 2);
    // The second of the two sports is the one inspected, so the check also fixes the order of the
    // list. Its parameters travel with the item, which lets a later click on the sport work from
    // the item alone.
    const QListWidgetItem* item = page->ListSports->item(1);
    EXPECT_EQ(item->text(), utf8Text("游泳"));
    EXPECT_EQ(item->data(TDM::ListDetailRole).toString(), utf8Text("报名期：2024-05-01~~2099-12-31"));
    EXPECT_EQ(TDM::ListItemData(item, "sportid"), "YY");
    EXPECT_EQ(TDM::ListItemData(item, "nonquotatitle"), utf8Text("自费"));
    EXPECT_EQ(TDM::ListItemData(item, "enablenonquota"), "1");
    EXPECT_EQ(TDM::ListItemData(item, "inentrytime"), "1");
    EXPECT_EQ(page->lbSportCounts->text(), utf8Text("共有：2 项"));
    EXPECT_EQ(page->GameEnrollYear, "2024");
    EXPECT_EQ(page->CurGameType, 21);

    const auto sports = lastRequest("Interface_Entry_Function", "sportlist");
    // The whole key list is compared, so an added, missing or reordered field fails the test and
    // not just a wrong value.
    EXPECT_EQ(sports.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                       "functitle", "stafftype", "gameid", "queryflag", "testmode",
                                                       "logflag"}));
    EXPECT_EQ(sports.value("stafftype"), "22");
    EXPECT_EQ(sports.value("gameid"), "1");
    EXPECT_EQ(sports.value("logflag"), "1");
    const auto games = lastRequest("Interface_Get_GameList", "entrygamelist");
    EXPECT_EQ(games.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functype", "functitle",
                                                      "listmode", "functionpass", "querymode"}));
    EXPECT_EQ(lastRequest("Interface_Game_Para_Function", "gameinfo").value("gameid"), "1");

    // The game's own entry link becomes the main window's QR code.
    EXPECT_EQ(page->GameQrText, "http://127.0.0.1:6818/entry/1");
    EXPECT_EQ(page->GameQrCaption, utf8Text("微信扫码报名"));
    EXPECT_EQ(page->GameQrHint, utf8Text("示范市第一届运动会-微信报名-二维码"));
}

TEST_F(EntryGamesTest, SportListModesAndQueryFlags)
{
    struct Case {
        int mode, dataSet;
        const char* testmode;
        const char* queryflag;
    };
    // In mode 1 the data set decides testmode, and not always by its own number: set 1 is sent as
    // 6, while 8 and 9 go out unchanged. Modes 0, 2 and 3 are tried with data set 0 and send 0, 10
    // and 11. The query flag is 1 for mode 0 and for sets 8 and 9.
    const Case cases[] = {
        {0, 0, "0", "1"}, {1, 0, "0", "0"}, {1, 1, "6", "0"}, {1, 8, "8", "1"},
        {1, 9, "9", "1"}, {2, 0, "10", "0"}, {3, 0, "11", "0"},
    };
    for (const Case& c : cases) {
        // A new page for each pair keeps the game and sport list of the previous case from
        // influencing this one.
        page = std::make_unique<TFrmEntry>();
        open(c.mode, c.dataSet);
        const auto sports = lastRequest("Interface_Entry_Function", "sportlist");
        const std::string label = std::to_string(c.mode) + "/" + std::to_string(c.dataSet);
        EXPECT_EQ(sports.value("testmode"), c.testmode) << label;
        EXPECT_EQ(sports.value("queryflag"), c.queryflag) << label;
    }
    // The judge modes skip the game information.
    EXPECT_TRUE(server().requests("Interface_Game_Para_Function").empty());
}

TEST_F(EntryGamesTest, ListModesOfTheGameChooser)
{
    struct Case {
        int scope, mode, dataSet, role;
        const char* listMode;
    };
    // A scope of -1 marks the cases that go through SetEntryContext; the others pass their scope
    // to SetJudgeEntryContext. With role 34 and data set 1, modes 0 and 1 give list modes 9 and
    // 10. With data set 0 in mode 1 the role decides: 34 gives 5 and 22 gives 1.
    const Case cases[] = {
        {0, 1, 1, 34, "4"}, {1, 0, 1, 34, "5"}, {-1, 0, 1, 34, "9"}, {-1, 1, 1, 34, "10"},
        {-1, 1, 0, 34, "5"}, {-1, 1, 0, 22, "1"}, {-1, 5, 0, 20, "1"},
    };
    for (const Case& c : cases) {
        // The login's role and the role passed to the page are kept equal, so the expected list
        // mode belongs to one role whichever of the two is read.
        DM->Login.userflag = c.role;
        page = std::make_unique<TFrmEntry>();
        server().clearRequests();
        if (c.scope == -1)
            page->SetEntryContext(c.role, "S0001", 0, QString(), c.mode, c.dataSet);
        else
            page->SetJudgeEntryContext(c.role, "S0001", 0, QString(), c.mode, c.dataSet, c.scope);
        page->OpenEntryPage(0);
        const std::string label = std::to_string(c.scope) + "/" + std::to_string(c.mode) + "/" +
                                  std::to_string(c.dataSet) + "/" + std::to_string(c.role);
        EXPECT_EQ(lastRequest("Interface_Get_GameList", "entrygamelist").value("listmode"), c.listMode) << label;

        // The reload by the label asks as the first load did.
        server().clearRequests();
        page->lbSelectGameDblClick();
        const auto again = lastRequest("Interface_Get_GameList", "entrygamelist");
        EXPECT_EQ(again.value("listmode"), c.listMode) << label;
        // The query mode follows the entry mode alone in these cases: mode 0 gives 1, and modes 1
        // and 5 give 0.
        EXPECT_EQ(again.value("querymode"), c.mode == 0 ? "1" : "0") << label;
    }
}

TEST_F(EntryGamesTest, ChooserWithSeveralGamesWaitsForAPick)
{
    // The second game has to be in the table before the page opens, because the chooser is filled
    // during the opening.
    devserver::demoQuery(database,
                         "insert into Info_Games (OrgID, GameID, GameName, GameType, EnrollYear, EntryStatus) "
                         "values ('DEMO01', 2, '示范市传统项目学校联赛', '1', '2024', 1)",
                         {}, true);
    open(1, 0);
    ASSERT_EQ(page->cmbEntryGame->count(), 2);
    // An index of -1 and a game id of 0 together mean that nothing is chosen yet. Without a game
    // there are no sports to ask for, hence the empty request list below.
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(page->CurGameId, 0);
    // The ids stand in the same order as the chooser's rows, so picking row 1 below leads to game
    // 2.
    EXPECT_EQ(page->GameIdList.join(','), "1,2");
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());

    chooseItem("cmbEntryGame", 1);
    EXPECT_EQ(page->CurGameId, 2);
    EXPECT_EQ(page->CurGameName, utf8Text("示范市传统项目学校联赛"));
    // "传统" and "校" in the name make it a traditional-school game.
    EXPECT_TRUE(page->TraditionalSchool);
    // The insert above gives game 2 no sports, so the pick ends with an empty list.
    EXPECT_EQ(page->ListSports->count(), 0);

    // A double click clears the choice and keeps the game.
    page->cmbEntryGameDblClick();
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(page->CurGameId, 2);
}

TEST_F(EntryGamesTest, ClassOneGameOfAnotherUnitRefusesEntry)
{
    setGame("GameClass = 1, GameUnit = ?1", {"示范市第二体育局"});
    open(1, 0);
    EXPECT_EQ(shown(), "用户没有该赛事报名权限！");
    // The refusal comes after the game is taken: its id is set, but the sport list is not
    // requested.
    EXPECT_EQ(page->CurGameId, 1);
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());

    // The unit is compared by its name.
    DialogService::ClearShownTexts();
    // GameClass is not mentioned here and so stays 1 from the first call. It is the matching unit
    // name, not another class, that lets the user in this time.
    setGame("GameUnit = ?1", {"示范市体育局"});
    page = std::make_unique<TFrmEntry>();
    open(1, 0);
    EXPECT_TRUE(shown().empty()) << shown();
    EXPECT_EQ(page->ListSports->count(), 2);
}

TEST_F(EntryGamesTest, GameTypeAndFailedInformation)
{
    // Type 48 swaps the school card captions for those of a junior middle school graduation
    // certificate. The second half expects the usual captions again.
    setGame("GameType = '48'", {});
    open(1, 0);
    EXPECT_EQ(page->btnUploadSchoolCard->text(), utf8Text("上传初中毕业证明"));
    EXPECT_EQ(page->btnQuerySchoolCard->text(), utf8Text("查看初中毕业证明"));

    // Without game information the platform's entry page stands in, and the
    // game counts as type 0.
    server().answer(devserver::Role::Org, "Interface_Game_Para_Function", devserver::Reply::error(-1, "x"), "gameinfo");
    page = std::make_unique<TFrmEntry>();
    open(1, 0);
    EXPECT_EQ(page->btnUploadSchoolCard->text(), utf8Text("上传年度学籍证明"));
    EXPECT_EQ(page->CurGameType, 0);
    EXPECT_EQ(page->GameQrText,
              "https://127.0.0.1:6818/VerifyServlet/MappingServlet.do?listmode=1&orgid=DEMO01&gameid=1");
    // Failing game information does not stop the opening: both sports are still loaded.
    EXPECT_EQ(page->ListSports->count(), 2);
}

TEST_F(EntryGamesTest, FailedSportListShowsTheError)
{
    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "没有可报名的项目"), "sportlist");
    open(1, 0);
    // The server's text is searched for within the message, so wording around it does not matter
    // here.
    EXPECT_NE(shown().find("没有可报名的项目"), std::string::npos) << shown();
    EXPECT_EQ(page->lbSportCounts->text(), "");
    EXPECT_EQ(page->ListSports->count(), 0);
}

TEST_F(EntryGamesTest, FiltersByRoleAndDataSet)
{
    struct Case {
        int role, power, dataSet;
        bool delegations, groups, blackList;
        const char* sportsMenu;
    };
    // Role 22 gets the delegation filter at power 9 but not at 5. Roles 20 and 24 get the group
    // filter instead. Data set 9 takes the black list button from role 22 and swaps the sport menu
    // for pmReport_Game, and role 21 gets none of the three controls and no menu.
    const Case cases[] = {
        {22, 9, 0, true, false, true, "pmSport"},   {22, 5, 0, false, false, true, "pmSport"},
        {20, 9, 0, false, true, false, "pmSport"},  {24, 0, 0, false, true, false, "pmSport"},
        {22, 0, 9, true, false, false, "pmReport_Game"}, {21, 0, 0, false, false, false, ""},
    };
    for (const Case& c : cases) {
        DM->Login.userflag = c.role;
        DM->Login.userpower = c.power;
        page = std::make_unique<TFrmEntry>();
        open(1, c.dataSet);
        const std::string label = std::to_string(c.role) + "/" + std::to_string(c.power) + "/" + std::to_string(c.dataSet);
        // The page is not shown here, so isVisible() would be false for all its widgets.
        // isHidden() tells whether the widget itself was hidden, which is what the role decides.
        EXPECT_EQ(!page->edtEntryDelegations->isHidden(), c.delegations) << label;
        EXPECT_EQ(!page->cmbEntryGroups->isHidden(), c.groups) << label;
        EXPECT_EQ(!page->btnBlackList->isHidden(), c.blackList) << label;
        EXPECT_EQ(page->SportsMenu, c.sportsMenu) << label;
    }
}

// The sport list's menu as the user opens it with a right click: the staff
// switches and the sport's prints are gone for the publishing tables and
// back, every one, for the normal tables.
TEST_F(EntryGamesTest, SportMenuOffersItsItemsByDataSet)
{
    const char* const items[] = {
        "mStaffEntryGo",          "mGameStaff",           "mDelegationEntryGo",     "mGameDelegationStaff",
        "mSheet_EntryAthleteList", "mSheet_EntryList_Event", "mSheet_EntryList_Event1", "mSheet_EntryList_Event2",
        "mSheet_EntryList_Delegation", "mSportTotal",     "mGameTotal",             "mEntryTotalSimple",
        "mGameTotalEnd",          "mGameTotalSimple",     "mGameTotalStaff",
    };
    auto* menu = page->findChild<QMenu*>("pmSport");
    ASSERT_NE(menu, nullptr);
    // The event goes to the viewport because visualItemRect() gives viewport coordinates. The page
    // is shown first so that the list is laid out. An ASSERT in a lambda leaves just the lambda,
    // so the test itself would run on after an empty list.
    auto rightClickSport = [&] {
        ASSERT_GT(page->ListSports->count(), 0);
        page->show();
        QWidget* viewport = page->ListSports->viewport();
        const QPoint at = page->ListSports->visualItemRect(page->ListSports->item(0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        QCoreApplication::processEvents();
    };
    // What the opened menu shows, its sub-menus included.
    auto offered = [&] {
        QStringList names;
        // An entry that is hidden is skipped together with its sub-menu, since the user cannot
        // reach what lies below it. One level of sub-menus is followed.
        for (QAction* a : menu->actions()) {
            if (!a->isVisible())
                continue;
            names << a->objectName();
            if (a->menu())
                for (QAction* inner : a->menu()->actions())
                    if (inner->isVisible())
                        names << inner->objectName();
        }
        return names;
    };

    // The publishing data set comes first and the same page is then reopened with data set 0, so
    // the second half proves that the items hidden here are brought back.
    open(1, 9);
    rightClickSport();
    EXPECT_FALSE(menu->isVisible());
    for (const char* name : items) {
        // With the menu closed there is nothing for offered() to describe, so each action is
        // looked up by its object name and asked for its own visibility.
        const auto* item = page->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_FALSE(item->isVisible()) << name;
    }

    open(1, 0);
    rightClickSport();
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }, 2000));
    const QStringList shown = offered();
    for (const char* name : items) {
        if (qstrcmp(name, "mSportTotal") == 0)  // the menu's rule hides it for every role
            continue;
        EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name;
    }
    // Closes the popup so that it does not stay open beyond the test.
    menu->hide();
}

// A second game's pick starts afresh: the last game's sport title, groups,
// athletes and counts go; a sport without entry dates shows no period.
TEST_F(EntryGamesTest, PickingAnotherGameLeavesNothingOfTheLast)
{
    devserver::demoQuery(database,
                         "insert into Info_Games (OrgID, GameID, GameName, GameType, EnrollYear, Status, EntryStatus) "
                         "values ('DEMO01', 2, '示范市第二届运动会', 21, '2024', 1, 1)",
                         {}, true);
    // This sport is given no entry dates, which is what the empty detail at the end of the test
    // rests on.
    devserver::demoQuery(database,
                         "insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) "
                         "values ('DEMO01', 2, 'PP', '乒乓球', '乒乓球')",
                         {}, true);
    // Role 20 is a role that sees the group filter, so there are groups to be left behind by the
    // first game.
    DM->Login.userflag = 20;
    page->SetEntryContext(20, "S0001", 0, QString(), 1, 0);
    page->OpenEntryPage(0);
    ASSERT_EQ(page->cmbEntryGame->count(), 2);
    page->show();
    chooseItem("cmbEntryGame", 0);
    ASSERT_EQ(page->CurGameId, 1);
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("示范市第一届运动会--参赛报名"));
    page->ListSportsItemClick(page->ListSports->item(0));
    page->ListAthletesItemClick(page->ListAthletes->item(0));
    // These two checks make sure that game 1 really filled the groups and the counts. Were they
    // empty already, the checks after the second pick would prove nothing.
    ASSERT_GT(page->cmbEntryGroups->count(), 0);
    ASSERT_FALSE(page->lbEntryCounts->text().isEmpty());

    chooseItem("cmbEntryGame", 1);
    ASSERT_EQ(page->CurGameId, 2);
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("示范市第二届运动会--参赛报名"));
    EXPECT_EQ(page->cmbEntryGroups->count(), 0);
    EXPECT_EQ(page->ListAthletes->count(), 0);
    EXPECT_EQ(page->lbAthleteCounts->text(), "");
    EXPECT_EQ(page->lbEntryCounts->text(), "");
    EXPECT_EQ(page->ListEntry->count(), 0);
    EXPECT_EQ(page->CurSportId, "");
    EXPECT_TRUE(page->Layout_AthleteInfo_Result->isHidden());
    ASSERT_EQ(page->ListSports->count(), 1);
    EXPECT_EQ(page->ListSports->item(0)->text(), utf8Text("乒乓球"));
    EXPECT_EQ(page->ListSports->item(0)->data(TDM::ListDetailRole).toString(), "");
}

// Judge work opens on the officiating games without a message, the first
// one's judges a click away, and the page fits the main window's room.
TEST_F(EntryGamesTest, JudgeWorkOpensOnTheOfficiatingGames)
{
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        page = std::make_unique<TFrmEntry>();
        open(mode, 0);
        EXPECT_TRUE(shown().empty()) << shown();
        EXPECT_EQ(lastRequest("Interface_Entry_Function", "sportlist").value("testmode"), mode == 2 ? "10" : "11");
        ASSERT_EQ(page->ListSports->count(), 2);
        // In the judge modes the rows of the sport list are officiating games, so the text is a
        // competition's name and not that of a sport.
        EXPECT_EQ(page->ListSports->item(0)->text(), utf8Text("示范市第一届运动会田径比赛"));
        EXPECT_EQ(page->Tab_Entry->currentWidget(), page->tabJudgeEntry);
        // The layout's minimum width is the least the page can be squeezed to. A wider one would
        // push the hosting window beyond its room.
        EXPECT_LE(page->LayoutForm->minimumSizeHint().width(), 1240);
        EXPECT_TRUE(page->edtEntryDelegations->isHidden());
        EXPECT_TRUE(page->cmbEntryGroups->isHidden());
        page->ListSportsItemClick(page->ListSports->item(0));
        EXPECT_TRUE(shown().empty()) << shown();
        // Clicking such a row sets JudgeGameId, which a click on an ordinary sport leaves at -1.
        EXPECT_EQ(page->JudgeGameId, 1);
        EXPECT_EQ(page->ListJudges->count(), 2);
    }
}
