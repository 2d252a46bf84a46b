// The record tab's related-record button: which menu it opens, which items it
// shows and enables, what each item opens with and without an athlete, the
// tabs' resets on switching, and the fitness hand-over to the registration
// plug-in.

#include "AthleteDemoSupport.h"

#include "ComboEdit.h"
#include "FrmMain.h"
#include "LibraryLoader.h"
#include "RecorderLibrary.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

using devserver::Role;

namespace {

// The tests share one path: log in, fill the list with openSchoolPage, choose an entry with
// pickAthlete, then open a menu item through one of the two openFrom helpers. The order matters,
// because pickAthlete can find only what the query has listed. A failed ASSERT inside a helper
// ends that helper alone, and the calling test goes on to its next line.
class AthleteInfoEntryTest : public AthleteSchoolDemoFixture {
protected:
    // The school's athletes of a sport, listed with the query button.
    void openSchoolPage(int code, int view, const char* sport = "乒乓球")
    {
        // The code decides which menu the record button opens later: the tests that pass 12 work
        // with pmInfoEntry_School, those that pass 1 with pmInfoEntry_Enroll.
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, code, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(view);
        page->OpenAthletePage(nullptr);
        // The sport is put in as typed text instead of being chosen by index, so a caller can also
        // pass a sport that no athlete has and get an empty list.
        page->cmbSport->setEditText(u8(sport));
        click("btnQuery");
    }

    // Selects by the athleteid stored in the list item, not by the text shown, and does it with a
    // real mouse click so that the page's own selection handling fills CurrentAthlete.
    void pickAthlete(const char* athleteId)
    {
        for (int i = 0; i < page->ListAthletes->count(); ++i) {
            QListWidgetItem* item = page->ListAthletes->item(i);
            if (TDM::ListItemData(item, "athleteid") != athleteId)
                continue;
            // The click lands at the centre of the item's rectangle in the viewport; for an item
            // scrolled out of view that point would lie outside it.
            page->ListAthletes->scrollToItem(item);
            QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                              page->ListAthletes->visualItemRect(item).center());
            ASSERT_EQ(page->CurrentAthlete.athleteid, athleteId);
            return;
        }
        FAIL() << athleteId << " is not listed";
    }

    // The record tab is brought to the front first because btnInfoEntry is clicked there, and an
    // earlier round may have left another tab open. The menu argument is the one the caller
    // expects to pop up.
    void openFromRecord(QMenu* menu, const char* item)
    {
        page->TabControl1->setCurrentWidget(page->tbEntry);
        ASSERT_TRUE(page->btnInfoEntry->isVisible());
        click("btnInfoEntry");
        clickMenuItem(menu, item);
    }

    // Unlike openFromRecord this leaves the current tab alone, so the caller must already be where
    // btnTeamManage can be clicked.
    void openFromTeamMenu(const char* item)
    {
        click("btnTeamManage");
        clickMenuItem(page->pmTeamManage, item);
    }
};

TEST_F(AthleteInfoEntryTest, EachSchoolItemOpensItsTabForTheShownAthlete)
{
    struct Case {
        int orgFunction;
        const char* item;
        // A pointer to member lets the table name a tab without a page object; it is resolved
        // against the fixture's page as page.get()->*c.tab.
        QWidget* TFrmAthlete::*tab;
    };
    // The level tab is reached by two items, and each is tried under the function type that shows
    // it: mInfo_AthleteLevel under 2, mRequest_AthleteLevel under 6.
    const Case cases[] = {
        {2, "mInfo_ResultTest", &TFrmAthlete::tabTestResult},
        {2, "mInfo_ResultLevel", &TFrmAthlete::tabOutlineResult},
        {2, "mInfo_ResultCulture", &TFrmAthlete::tabCultrueResult},
        {2, "mInfo_ResultGame", &TFrmAthlete::tabGameResult},
        {2, "mInfo_AthleteLevel", &TFrmAthlete::tabLevel},
        {6, "mRequest_AthleteLevel", &TFrmAthlete::tabLevel},
        {2, "mInfo_AthleteResume", &TFrmAthlete::tabResume},
        {2, "mInfo_AthleteFamily", &TFrmAthlete::tabFamily},
        {2, "mInfo_AthleteMedical", &TFrmAthlete::tabMedical},
    };
    logInAsSchoolUser();
    openSchoolPage(12, 2);
    pickAthlete("A00003");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Set before the button is pressed, since the menu settles which items it shows while it
        // opens.
        DM->Login.orgfunctype = c.orgFunction;
        // A value neither level item leaves behind, so the 0 or 9 found afterwards must have been
        // written by the item in this round.
        page->LevelEntryKind = 5;
        // Emptied in each round; otherwise the requests of picking the athlete or of an earlier
        // item would satisfy the check below.
        server().clearRequests();
        openFromRecord(page->pmInfoEntry_School, c.item);
        EXPECT_EQ(page->TabControl1->currentWidget(), page.get()->*c.tab);
        // The tab's list is loaded for the shown athlete.
        EXPECT_FALSE(server().requests().empty());
        // Both items end on the same tab, and LevelEntryKind is what tells them apart: 0 after the
        // request item, 9 after the information item.
        if (c.tab == &TFrmAthlete::tabLevel)
            EXPECT_EQ(page->LevelEntryKind, c.orgFunction == 6 ? 0 : 9);
    }
}

TEST_F(AthleteInfoEntryTest, TheGameResultTabIsPreparedOncePerSetUp)
{
    logInAsSchoolUser(6);
    openSchoolPage(12, 6);
    pickAthlete("A00003");
    openFromRecord(page->pmInfoEntry_School, "mInfo_ResultGame");
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabGameResult);
    // The prepared text is a title row with nothing between the brackets, followed by a line
    // holding one space. Preparing the tab a second time would bring this text back over the
    // user's.
    EXPECT_EQ(page->edtResults->toPlainText(), u8("【】\n "));
    // A training-base school enters one result at a time.
    EXPECT_TRUE(page->plGameResultEntry->isVisible());
    EXPECT_FALSE(page->chkGameSport->isChecked());

    // What the user typed stays on the second opening.
    page->edtResults->setPlainText(u8("【姓名】\n张三"));
    click("btnToImport_GameResult");
    // The second opening goes through the team menu, so the test shows that both ways in share the
    // one preparation.
    openFromTeamMenu("mAthlete_GameResult");
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabGameResult);
    EXPECT_EQ(page->edtResults->toPlainText(), u8("【姓名】\n张三"));
    EXPECT_FALSE(page->plGameResultEntry->isVisible());
}

TEST_F(AthleteInfoEntryTest, WithNoAthleteShownTheTeamItemsSayOrSwitchOnly)
{
    logInAsSchoolUser(6);
    // The sport matches no athlete, which leaves the list empty and CurrentAthlete without an id,
    // the state this test needs.
    openSchoolPage(12, 6, "无此项目");
    ASSERT_EQ(page->ListAthletes->count(), 0);
    ASSERT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    // A training group picked in the coach tree offers the team menu.
    QTreeWidget* tree = page->treeCoachs;
    ASSERT_TRUE(tree->isVisible());
    // Guards the topLevelItem(0) call below, which returns null on an empty tree.
    ASSERT_GT(tree->topLevelItemCount(), 0);
    // A child under a collapsed parent has no valid visual rectangle, so the click on the group
    // would miss it.
    tree->expandAll();
    QTreeWidgetItem* group = tree->topLevelItem(0)->child(0);
    ASSERT_TRUE(group);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(group).center());
    ASSERT_TRUE(page->btnTeamManage->isVisible());
    openFromTeamMenu("mSportLevel");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择运动员！")});
    // The level item needs an athlete: it shows the message and leaves the tab as it was, whereas
    // the game result item below switches without one.
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);

    server().clearRequests();
    openFromTeamMenu("mAthlete_GameResult");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabGameResult);
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
}

// Opening the enroll menu also sets the visibility of items in the school menu. The test therefore
// opens one menu and reads the actions of the other.
TEST_F(AthleteInfoEntryTest, TheEnrollMenuSetsTheSchoolItemsAndOpensTheCultureTests)
{
    logInAsSchoolUser();
    openSchoolPage(1, 2);
    pickAthlete("A00003");
    ASSERT_EQ(page->InfoEntryMode, 1);
    page->TabControl1->setCurrentWidget(page->tbEntry);
    click("btnInfoEntry");
    ASSERT_TRUE(waitUntil([&] { return page->pmInfoEntry_Enroll->isVisible(); }, 2000));
    QStringList texts;
    // Separators become "-", so the comparison fixes the texts, their order and the place of the
    // divider. actions() returns hidden entries too, so an extra hidden item would also fail it.
    for (QAction* a : page->pmInfoEntry_Enroll->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{u8("年度赛事体能测试成绩管理"), u8("年度赛事文化测试成绩管理"), "-",
                                  u8("批量导入运动员资料")}));
    // Not a training base: the grade record and the fitness item, no declaration.
    auto school = [&](const char* name) { return page->pmInfoEntry_School->findChild<QAction*>(name)->isVisible(); };
    EXPECT_TRUE(school("mInfo_AthleteLevel"));
    EXPECT_TRUE(school("mAthleteFitness_School"));
    EXPECT_TRUE(school("mBreaker_Info_1"));
    EXPECT_FALSE(school("mRequest_AthleteLevel"));
    page->pmInfoEntry_Enroll->close();

    DM->Login.orgfunctype = 6;
    // Changing the function type does nothing to items already set; the popup handler is called
    // directly to set them again without showing the menu.
    page->pmInfoEntry_EnrollPopup(page->pmInfoEntry_Enroll);
    EXPECT_FALSE(school("mInfo_AthleteLevel"));
    EXPECT_FALSE(school("mAthleteFitness_School"));
    EXPECT_FALSE(school("mBreaker_Info_1"));
    EXPECT_TRUE(school("mRequest_AthleteLevel"));

    // Back to the function type of the login before the menu is used for real.
    DM->Login.orgfunctype = 2;
    openFromRecord(page->pmInfoEntry_Enroll, "mInfo_Culture");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabCultureResult_Enroll);
}

// Each opening of the school menu: its items shown by the organisation's
// function type, its record items enabled by the page's user class and power.
TEST_F(AthleteInfoEntryTest, TheSchoolMenuShowsAndEnablesItsItemsAsItOpens)
{
    // The ten items whose state depends on the login or the page; mAthleteImport is kept out
    // because it is expected to be usable in each case.
    const QStringList records{"mInfo_ResultTest",      "mInfo_ResultLevel",   "mInfo_ResultCulture",
                              "mInfo_ResultGame",      "mInfo_AthleteLevel",  "mRequest_AthleteLevel",
                              "mInfo_AthleteResume",   "mInfo_AthleteFamily", "mInfo_AthleteMedical",
                              "mAthleteFitness_School"};
    const QStringList hiddenAtSchools{"mInfo_ResultTest", "mInfo_ResultLevel", "mInfo_ResultCulture",
                                      "mInfo_AthleteLevel", "mAthleteFitness_School"};
    struct Case {
        int orgFunction, userClass, power;
        QStringList enabled;  // "*": all ten
    };
    // For class 30 under function type 2 the power picks the items: 4 and 5 give the culture
    // results, 0 the tests and fitness, 1 the medical record, 9 all ten. Under type 6 the same
    // class gets all of them even with power 2. Class 23 gets all at power 0 as well as 9, while
    // 20 and 22 get none even at 9 and 99.
    const Case cases[] = {
        {2, 30, 4, {"mInfo_ResultCulture"}},
        {2, 30, 5, {"mInfo_ResultCulture"}},
        {2, 30, 0, {"mInfo_ResultTest", "mAthleteFitness_School"}},
        {2, 30, 1, {"mInfo_AthleteMedical"}},
        {2, 30, 9, {"*"}},
        {6, 30, 2, {"*"}},
        {2, 23, 0, {"*"}},
        {6, 23, 9, {"*"}},
        {2, 20, 9, {}},
        {6, 22, 99, {}},
    };
    logInAsSchoolUser();
    openSchoolPage(12, 2);
    pickAthlete("A00003");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orgfunctype " << c.orgFunction << ", class " << c.userClass << ", power "
                                        << c.power);
        DM->Login.orgfunctype = c.orgFunction;
        // The power is read from the login but the user class from the page, so the two are set in
        // different places.
        DM->Login.userpower = c.power;
        page->PageUserClass = c.userClass;
        page->TabControl1->setCurrentWidget(page->tbEntry);
        click("btnInfoEntry");
        ASSERT_TRUE(waitUntil([&] { return page->pmInfoEntry_School->isVisible(); }, 2000));
        const bool school = c.orgFunction == 6;
        for (const QString& name : records) {
            QAction* a = page->pmInfoEntry_School->findChild<QAction*>(name);
            // With type 6, mRequest_AthleteLevel is shown and the five of hiddenAtSchools are not;
            // with type 2 it is the other way round. Items in neither group, such as
            // mInfo_ResultGame, are shown in both.
            const bool shown = name == "mRequest_AthleteLevel" ? school : !(school && hiddenAtSchools.contains(name));
            EXPECT_EQ(a->isVisible(), shown) << name.toStdString();
            // Qt reports a hidden action disabled.
            if (shown)
                EXPECT_EQ(a->isEnabled(), c.enabled.contains("*") || c.enabled.contains(name)) << name.toStdString();
        }
        QAction* import = page->pmInfoEntry_School->findChild<QAction*>("mAthleteImport");
        EXPECT_TRUE(import->isVisible() && import->isEnabled());
        // No item is clicked, so nothing else closes the menu. Left open, it would satisfy the
        // next round's wait at once, without having been opened for the new case.
        page->pmInfoEntry_School->close();
    }
}

// With no athlete on the page the record items change nothing, not even the
// tab; the competition results still come up, prepared, with nothing loaded.
TEST_F(AthleteInfoEntryTest, WithNoAthleteTheSchoolItemsKeepThePageAsItIs)
{
    struct Case {
        const char* item;
        QWidget* TFrmAthlete::*tab;  // the tab after the item
    };
    const Case cases[] = {
        {"mInfo_ResultTest", &TFrmAthlete::tbEntry},      {"mInfo_ResultLevel", &TFrmAthlete::tbEntry},
        {"mInfo_ResultCulture", &TFrmAthlete::tbEntry},   {"mInfo_AthleteLevel", &TFrmAthlete::tbEntry},
        {"mInfo_AthleteResume", &TFrmAthlete::tbEntry},   {"mInfo_AthleteFamily", &TFrmAthlete::tbEntry},
        {"mInfo_AthleteMedical", &TFrmAthlete::tbEntry},  {"mInfo_ResultGame", &TFrmAthlete::tabGameResult},
    };
    logInAsSchoolUser();
    openSchoolPage(12, 2);
    pickAthlete("A00003");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        page->TabControl1->setCurrentWidget(page->tbEntry);
        // The previous round cleared the athlete's id, so the athlete has to be picked again
        // before each opening.
        pickAthlete("A00003");
        // The steps of openFromRecord are written out because the athlete must vanish between the
        // opening of the menu and the click on its item.
        click("btnInfoEntry");
        ASSERT_TRUE(waitUntil([&] { return page->pmInfoEntry_School->isVisible(); }, 2000));
        // The athlete goes while the menu is open.
        page->CurrentAthlete.athleteid.clear();
        // Cleared after the picking, which may load data of its own, so that the empty list below
        // speaks for the item alone.
        server().clearRequests();
        clickMenuItem(page->pmInfoEntry_School, c.item);
        EXPECT_EQ(page->TabControl1->currentWidget(), page.get()->*c.tab);
        EXPECT_TRUE(server().requests().empty());
    }
    // The last case is the one that opens the game result tab, and its preparation does not depend
    // on an athlete.
    EXPECT_TRUE(page->GameResultTabPrepared);
}

// The test and outline tabs start afresh on every switch to them: no column
// box ticked or shown, and the next athlete shown sets the type choices up
// again; the outline types are fetched anew, a single one chosen with its items.
TEST_F(AthleteInfoEntryTest, TheTestAndOutlineOpenersResetTheirTabOnEverySwitch)
{
    logInAsSchoolUser();
    openSchoolPage(12, 2);
    pickAthlete("A00003");
    openFromRecord(page->pmInfoEntry_School, "mInfo_ResultTest");
    chooseItem("cmbTestTypes", 0);
    ASSERT_EQ(page->cmbTestTypes->currentIndex(), 0);
    // isHidden reads the box's own flag, so the answer does not depend on whether its tab is in
    // front.
    ASSERT_FALSE(page->TestChecks[0]->isHidden());
    clickTick("chkTest_01");
    // Back on the record, the same athlete shown again: the choice is gone.
    click("btnToEntry4");
    EXPECT_EQ(page->cmbTestTypes->currentIndex(), -1);
    // The box is ticked and shown by hand after the return to the record, so the clean state found
    // below can come only from the next opening.
    page->TestChecks[0]->setChecked(true);
    page->TestChecks[0]->show();
    openFromRecord(page->pmInfoEntry_School, "mInfo_ResultTest");
    EXPECT_FALSE(page->TestChecks[0]->isChecked());
    EXPECT_TRUE(page->TestChecks[0]->isHidden());

    click("btnToEntry4");
    page->OutlineChecks[3]->setChecked(true);
    page->OutlineChecks[3]->show();
    server().clearRequests();
    openFromRecord(page->pmInfoEntry_School, "mInfo_ResultLevel");
    EXPECT_FALSE(page->OutlineChecks[3]->isChecked());
    EXPECT_TRUE(page->OutlineChecks[3]->isHidden());
    // Many calls share the one interface name and differ in functitle, so the requests are
    // filtered by that value to be counted per purpose.
    auto titled = [&](const char* functitle) {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("Interface_School_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    };
    const auto types = titled("outlinetypelist");
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].value("schoolid"), "SCH01");
    EXPECT_EQ(types[0].value("sport"), "乒乓球");
    // Two types: the user chooses.
    EXPECT_EQ(page->cmbOutlineTypes->count(), 2);
    EXPECT_EQ(page->cmbOutlineTypes->currentIndex(), -1);
    // With no type chosen there is nothing to list items for, yet the athlete's results are still
    // loaded.
    EXPECT_TRUE(titled("outlineitemlist").empty());
    EXPECT_FALSE(titled("outlineresultlist").empty());

    click("btnToEntry5");
    // Replaces the next type list with a single row. Clearing the recorded requests afterwards
    // does not drop this answer, as the count of 1 below shows.
    server().answerOnce(Role::Org, "Interface_School_Function",
                        replyRows(R"([{"typename":"专项技术考核","typeno":"1"}])"), "outlinetypelist");
    server().clearRequests();
    openFromRecord(page->pmInfoEntry_School, "mInfo_ResultLevel");
    EXPECT_EQ(page->cmbOutlineTypes->count(), 1);
    EXPECT_EQ(page->cmbOutlineTypes->currentIndex(), 0);
    // The combo box shows the typename while the matching typeno is kept in OutlineTypeNos; here
    // index 0 stands for "1".
    EXPECT_EQ(page->OutlineTypeNos, QStringList{"1"});
    EXPECT_FALSE(titled("outlineitemlist").empty());
}

// Every switch to the culture tests writes the memo's title row from the subject boxes.
TEST_F(AthleteInfoEntryTest, TheCultureTestsTitleRowIsRewrittenOnSwitching)
{
    logInAsSchoolUser();
    openSchoolPage(1, 2);
    pickAthlete("A00003");
    openFromRecord(page->pmInfoEntry_Enroll, "mInfo_Culture");
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabCultureResult_Enroll);
    // Only the first line of the memo is looked at, so the test says nothing about the lines below
    // the title row.
    auto title = [&] { return page->edtCulture_Enroll->toPlainText().section(u'\n', 0, 0); };
    const QString first = title();
    EXPECT_TRUE(first.startsWith(u8("【"))) << first.toStdString();
    // Flips the box whatever its state was. That is why the last check compares the title with the
    // box instead of expecting the subject to be there.
    clickTick("chkMaths");
    // Overwrites the whole memo after the tick, so a title row seen later must come from the next
    // switch and not from the ticking.
    page->edtCulture_Enroll->setPlainText(u8("蒋诗涵 90"));
    click("btnToEntry2");
    openFromRecord(page->pmInfoEntry_Enroll, "mInfo_Culture");
    EXPECT_NE(title(), first);
    EXPECT_TRUE(title().startsWith(u8("【"))) << title().toStdString();
    EXPECT_EQ(title().contains(u8("数学")), page->chkMaths->isChecked()) << title().toStdString();
}

TEST_F(AthleteInfoEntryTest, TheFitnessItemsHandEveryListedAthleteToThePlugIn)
{
    // The recorder takes the place of the plug-in and keeps the calls it receives; the loader is
    // pointed at its folder before the page can ask for the library.
    RecorderLibrary admittor("full", "Admittor", RecorderLibrary::Hold::Unpinned);
    LibraryLoader::UseFolder(RecorderLibrary::folder("full"));
    TFrmMainForm host;
    // The global points at a local object, so it is set back to null at the end, before host goes
    // out of scope.
    FrmMainForm = &host;
    logInAsSchoolUser();
    openSchoolPage(12, 2);
    pickAthlete("A00003");
    // Built in list order and with each id in single quotes, the form the filter text carries: two
    // ids A1 and A2 would give 'A1','A2'.
    QStringList quoted;
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        quoted << u'\'' + TDM::ListItemData(page->ListAthletes->item(i), "athleteid") + u'\'';
    // The result is dropped on purpose: taking the calls recorded so far leaves only those the
    // menu item causes.
    admittor.take<char16_t>();

    openFromRecord(page->pmInfoEntry_School, "mAthleteFitness_School");
    const QStringList sent = admittor.take<char16_t>();
    EXPECT_TRUE(sent.contains(QStringLiteral("SetQueryAddon( a.fGlid in (") + quoted.join(u',') + " ))"))
        << sent.join(u'\n').toStdString();
    ASSERT_FALSE(sent.isEmpty());
    // The filter covers the whole list, but this call names the picked athlete alone. As it must
    // be the last one, the filter has to be sent before it.
    EXPECT_EQ(sent.last(), "GoFitnessResult_Athlete(4|A00003)");
    // The plug-in's window stands in for the tab: the page stays where it was.
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);

    FrmMainForm = nullptr;
    LibraryLoader::UseFolder(QString());
}

}  // namespace
