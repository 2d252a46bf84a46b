// The on-site results page's shell: creation, opening, game and sport
// choice, the title, the label and QR clicks and the sport picture.
#include "VrsPageTestSupport.h"

#include "DeploySettings.h"
#include "FileDrag.h"
#include "FrmMainNew.h"
#include "LED_Image_Frame.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>

namespace {

// Gives the SQL text of a recorded request as the sqlstr field holds it, so a test can search it
// for table names and literals.
std::string decodedSql(const devserver::RecordedRequest& r)
{
    return r.value("sqlstr");
}

}  // namespace

// Pins the state of a page that has been created but not opened. The opening test checks how
// several of these move on, for example PageMode from 4 to 3 and OpenState from 0 to 2.
TEST_F(VrsPageTest, CreationGivesTheMembersTheirFirstValues)
{
    EXPECT_EQ(page->PageMode, 4);
    EXPECT_EQ(page->OpenState, 0);
    EXPECT_EQ(page->ChosenGameId, -1);
    EXPECT_EQ(page->LedTextColor.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(page->LedTextSize, 72);
    EXPECT_EQ(page->LedBackColor.rgba(), 0xFF000080u);
    // Checked as one sum, so a failure prints the total and not which of the three differs.
    EXPECT_EQ(page->LedPageIndex + page->LedPageKind + page->LedPageCount, 0);
    EXPECT_EQ(page->plLED->height(), 292);
    EXPECT_EQ(page->plmyLED->width(), 516);
    EXPECT_TRUE(page->plQueryGame->isHidden());
    EXPECT_TRUE(page->lbLEDFileName->isHidden());
    EXPECT_EQ(page->frmLED->WelcomeImageName, "quorvane");
    EXPECT_EQ(page->frmLED->TitleLeft, 360);
    EXPECT_EQ(page->frmLED->PreviewBackColor.rgba(), 0xFF000080u);
    EXPECT_EQ(page->MenuItems().size(), 29u);
    EXPECT_EQ(page->ButtonPanels().size(), 12u);
    for (QAction* item : page->MenuItems())
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
    EXPECT_EQ(page->plQueryGame->width(), 290);
    EXPECT_EQ(page->imgQRCode->size(), QSize(102, 102));

    // The input filters.
    struct Filter {
        // Each row names an edit, the text typed into it and the text that must remain. The
        // filters work on characters: "1a.8-5" loses the a and the minus and becomes 1.85, while
        // the wind field drops the comma and the x but keeps a sign at either end. In edtLEDIP1
        // the letters go, then only two of the four nines fit, because the text stops at 15
        // characters, the length of the longest dotted IPv4 address.
        const char* edit;
        QString typed, kept;
    } filters[] = {{"edtNewHeight", "1a.8-5", "1.85"},
                   {"edtResultWind", "+1,2x-", "+12-"},
                   {"edtLEDIP1", "192.168.1.100abc9999", "192.168.1.10099"},
                   {"edtLEDIP2", "10.0.0.x7", "10.0.0.7"}};
    for (const Filter& f : filters) {
        type(f.edit, f.typed);
        EXPECT_EQ(control<QLineEdit>(f.edit)->text(), f.kept) << f.edit;
    }
}

// The server offers a single game, so the opening has to select it without a click: ChosenGameId
// goes from -1 to 29, and the name, title and sport list follow from that choice.
TEST_F(VrsPageTest, TheOpeningListsTheGamesAndTheOneGameChoosesItself)
{
    // Creating the page may already have been recorded, so the log is emptied to count only what
    // the opening sends.
    server().clearRequests();
    page->OpenOnsiteResults();
    const auto lists = server().requests("Interface_Get_GameList");
    ASSERT_EQ(lists.size(), 1u);
    // The keys are compared as a vector, so their order counts as well as their presence.
    EXPECT_EQ(lists[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functype", "functitle",
                                                         "listmode", "functionpass"}));
    EXPECT_EQ(lists[0].value("functitle"), "resultgamelist");
    EXPECT_EQ(lists[0].value("listmode"), "6");
    EXPECT_EQ(lists[0].value("mstaffid"), "S0001");
    EXPECT_EQ(page->PageMode, 3);
    EXPECT_EQ(page->OpenState, 2);
    EXPECT_FALSE(page->plQueryGame->isHidden());
    ASSERT_EQ(page->cmbEntryGame->count(), 1);
    EXPECT_EQ(page->ChosenGameId, 29);
    EXPECT_EQ(page->CurGameId, 29);
    EXPECT_EQ(page->CurGameName, utf8Text("示范市青少年田径游泳锦标赛"));
    EXPECT_EQ(DM->GameOrgId, "DEMO03");
    EXPECT_EQ(page->lbFormTitle->text(), page->CurGameName + utf8Text("-赛事编排及现场成绩处理"));
    EXPECT_EQ(page->cmbGameSport_VRS->count(), 2);
    EXPECT_EQ(page->SportIdList.size(), 2);
    // Unlike the game, the sport is not preselected even though the list is filled; the user has
    // to choose it.
    EXPECT_EQ(page->cmbGameSport_VRS->currentIndex(), -1);
    EXPECT_EQ(page->plResultVRS_Left->width(), 330);

    // A second opening asks nothing and keeps everything.
    page->cmbGameSport_VRS->setCurrentIndex(page->cmbGameSport_VRS->findText(utf8Text("田径")));
    const int items = page->treeSchedlues->topLevelItemCount();
    // Cleared after the sport choice, because that choice sends requests of its own and the check
    // below expects none at all.
    server().clearRequests();
    page->OpenOnsiteResults();
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(page->treeSchedlues->topLevelItemCount(), items);
    EXPECT_EQ(page->CurSportName, utf8Text("田径"));
}

// Choosing a sport binds the client, reads the judge power and the lists, and fills the tree. The
// test follows that one choice through the page's fields, the enabled controls and the recorded
// requests.
TEST_F(VrsPageTest, TheSportChoiceBindsTheClientAndBuildsTheTree)
{
    openSport(utf8Text("田径"));
    EXPECT_EQ(page->CurSportCaption, utf8Text("田径"));
    EXPECT_EQ(page->ChosenSportId, "XTJ");
    EXPECT_EQ(page->CurSportName, utf8Text("田径"));
    EXPECT_EQ(page->JudgePower, 8);
    // The binding works here without a sport token, which matches the empty functionpass and
    // gametoken checked further down.
    EXPECT_FALSE(page->OnsiteClient->HasSportToken());
    EXPECT_EQ(page->lbGameName_VRS->text(), page->CurGameName + utf8Text("【田径】"));
    EXPECT_FALSE(page->imgQRCode->pixmap().isNull());
    EXPECT_FALSE(page->plResultVRS_ArrangeInfo->isEnabled());
    EXPECT_TRUE(page->btnAddSchedule_VRS->isEnabled());
    EXPECT_FALSE(page->btnSaveSchedule_VRS->isEnabled());
    EXPECT_TRUE(page->dtScheduleList->isEnabled());
    EXPECT_GT(page->edtScheduleGroup_VRS->count(), 0);
    ASSERT_EQ(page->treeSchedlues->topLevelItemCount(), 1);
    EXPECT_TRUE(page->treeSchedlues->topLevelItem(0)->text(0).endsWith(utf8Text("【共12项】")));
    // One sport choice must send each of these reads exactly once; a handler that runs twice would
    // show up here as a count of 2.
    for (const char* title : {"get_judge_power", "get_schedules_list", "get_sport_groupnames", "get_sport_eventnames"})
        EXPECT_EQ(titled(title).size(), 1u) << title;
    EXPECT_EQ(titled("get_judge_power")[0].value("functionpass"), "");
    EXPECT_EQ(titled("get_judge_power")[0].value("mstaffid"), "S0001");
    for (const auto& r : titled("get_schedules_list"))
        EXPECT_EQ(r.value("gametoken"), "");

    // Clicking the label opens the arrangement page of the game.
    ShellOpen::ClearOpened();
    page->lbGameName_VRSClick();
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    // The address carries the organisation and the id of the chosen game, the same DEMO03 and 29
    // that the opening stored.
    EXPECT_TRUE(ShellOpen::OpenedUrls()[0].toString().contains("/mainArrange?orgid=DEMO03&gameid=29"));
}

// Two things narrow the sport list: the sports registered for the staff member, and the login's
// own sport for user flag 27. The cases cover each one alone, both together and neither.
TEST_F(VrsPageTest, TheSportListFollowsTheUsersPowerAndRole)
{
    // S0009 is registered for one real sport. S0008 has only the entry "全部项目", which must act as
    // no restriction and not as a sport of that name.
    runSql("insert into Info_Staff_Sports (OrgID, StaffID, SportName) values ('DEMO03', 'S0009', '游泳');"
           "insert into Info_Staff_Sports (OrgID, StaffID, SportName) values ('DEMO03', 'S0008', '全部项目');");
    struct Case {
        const char* staff;
        int power, flag;
        const char* sport;
        QStringList sports;
        // Whether the page is expected to count the staff member's registered sports. With power 6
        // it does; with power 7 it must skip that query and show both sports. In the fifth case
        // the count finds 游泳, so that sport is listed although the login names 田径.
        bool countRead;
    } cases[] = {
        {"S0009", 6, 22, "", {utf8Text("游泳")}, true},                        // own registration sports
        {"S0009", 7, 22, "", {utf8Text("游泳"), utf8Text("田径")}, false},     // above 6: no restriction
        {"S0008", 5, 22, "", {utf8Text("游泳"), utf8Text("田径")}, true},      // only "全部项目": none
        {"S0008", 9, 27, "田径", {utf8Text("田径")}, false},                   // a judge: the login's sport
        {"S0009", 6, 27, "田径", {utf8Text("游泳")}, true},                    // the restriction comes first
        {"S0008", 9, 27, "O'Neil", {}, false},                                 // a quote stays inside its literal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.staff + std::string(" ") + std::to_string(c.power) + " " + std::to_string(c.flag));
        DM->Login.staffid = c.staff;
        DM->Login.userpower = c.power;
        DM->Login.userflag = c.flag;
        DM->Login.sport = QString::fromUtf8(c.sport);
        // Each case needs its own page, since a page that is already open asks nothing when opened
        // again. The login is set first so that this page opens with it.
        auto fresh = newPage();
        server().clearRequests();
        fresh->OpenOnsiteResults();
        QStringList shown;
        for (int i = 0; i < fresh->cmbGameSport_VRS->count(); ++i)
            shown << fresh->cmbGameSport_VRS->itemText(i);
        // QStringList equality includes the order, so 游泳 must come before 田径 when both are shown.
        EXPECT_EQ(shown, c.sports);
        bool counted = false;
        std::string sportSql;
        for (const auto& r : server().requests("APP_Open_Sql")) {
            const std::string sql = decodedSql(r);
            // The flag collects over all statements of the opening, because the count query can be
            // anywhere among them.
            counted |= sql.find("count(*) as Counts from Info_Staff_Sports") != std::string::npos;
            if (sql.find("from Info_Game_Sports") != std::string::npos)
                sportSql = sql;
        }
        EXPECT_EQ(counted, c.countRead);
        if (std::string(c.sport) == "O'Neil") {
            // SQL writes a quote inside a literal as two quotes, so O'Neil must arrive as
            // 'O''Neil'. No sport has that name, which is why this case expects an empty list.
            EXPECT_NE(sportSql.find("SportEnroll = 'O''Neil'"), std::string::npos) << sportSql;
        }
    }
}

// Switching to a sport that cannot be bound must not leave the old sport's schedule on screen
// under the new sport's name.
TEST_F(VrsPageTest, AFailedBindingLeavesNoItemOfThePreviousSport)
{
    openSport(utf8Text("田径"));
    // Without items here, the empty tree checked below would prove nothing.
    ASSERT_GT(page->treeSchedlues->topLevelItem(0)->childCount(), 0);
    // The server no longer knows the other sport.
    runSql("delete from Info_Game_Sports where OrgID = 'DEMO03' and GameID = 29 and SportID = 'XYY';");
    // The combo box was filled before the row was deleted, so it still offers the sport and the
    // failure comes only at the binding.
    page->cmbGameSport_VRS->setCurrentIndex(page->cmbGameSport_VRS->findText(utf8Text("游泳")));
    EXPECT_FALSE(page->OnsiteClient->IsGameBound());
    EXPECT_EQ(page->treeSchedlues->topLevelItemCount(), 0);
    EXPECT_EQ(page->JudgePower, 0);
    // The label follows the user's choice even though the binding failed; the tree and the judge
    // power are what get reset, and no dialog appears.
    EXPECT_EQ(page->lbGameName_VRS->text(), page->CurGameName + utf8Text("【游泳】"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// The index goes to -1, but the page must not take that as leaving the game: the game id and the
// built tree stay.
TEST_F(VrsPageTest, TheDoubleClickOnTheGameClearsOnlyItsSelection)
{
    openSport(utf8Text("田径"));
    page->cmbEntryGameDblClick();
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(page->CurGameId, 29);
    EXPECT_GT(page->treeSchedlues->topLevelItemCount(), 0);
}

TEST_F(VrsPageTest, TheLabelOpensTheDefaultAddressBeforeAnySportIsBound)
{
    page->lbGameName_VRSClick();
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());  // no address set: nothing opens
    DeploySettings::Override("Results", "PublicResultsUrl", "https://results.example.org/live");
    // The QR picture and the label lead to the same address, so the test uses one for the https
    // case and the other for the file case.
    page->imgQRCodeClick();
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toString(), "https://results.example.org/live");
    DeploySettings::Override("Results", "PublicResultsUrl", "file:///etc/passwd");
    page->lbGameName_VRSClick();
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);  // only http and https open
}

// Hovering is enough to change the title; nothing is dropped in this test.
TEST_F(VrsPageTest, TheTitleTurnsBackWhenAFileIsDraggedOverTheDropTarget)
{
    page->OpenOnsiteResults();
    // Makes sure the opening really replaced the default title, so that finding it again
    // afterwards is due to the drag.
    ASSERT_NE(page->lbFormTitle->text(), utf8Text("竞赛现场成绩处理"));
    filedrag::HoverFiles(page->dtScheduleList, {"/tmp/schedule.xlsx"}, Qt::CopyAction);
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("竞赛现场成绩处理"));
}

TEST_F(VrsPageTest, TheSportPictureOpensTheRulesOnlyForAManagerAbovePower8)
{
    // The double click needs a main window behind the global NewMainForm. The unique_ptr owns it
    // and the global only points to it.
    auto window = std::make_unique<TNewMainForm>();
    NewMainForm = window.get();
    struct Case {
        int flag, power;
        // Flag 22 with power 9 opens the rules, power 8 is just too low, and flag 27 is refused
        // even with power 9.
        bool opens;
    } cases[] = {{22, 9, true}, {22, 8, false}, {27, 9, false}};
    page->OpenOnsiteResults();
    for (const Case& c : cases) {
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        // Set back before each case; otherwise the 29 left by the first case would make the later
        // refusals look like openings.
        DM->GameToOpen = -1;
        page->ImageSportDblClick();
        EXPECT_EQ(DM->GameToOpen, c.opens ? 29 : -1) << c.flag << " " << c.power;
    }
    // Cleared before the window is destroyed at the end of the scope, so that the global does not
    // keep a dangling pointer for later tests.
    NewMainForm = nullptr;
}
