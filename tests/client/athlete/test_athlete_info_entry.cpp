// The record tab's related-record button: which menu it opens, what each item
// opens, and the fitness hand-over to the registration plug-in.

#include "AthleteDemoSupport.h"

#include "ComboEdit.h"
#include "FrmMain.h"
#include "LibraryLoader.h"
#include "RecorderLibrary.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

class AthleteInfoEntryTest : public AthleteSchoolDemoFixture {
protected:
    // The school's athletes of a sport, listed with the query button.
    void openSchoolPage(int code, int view, const char* sport = "乒乓球")
    {
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, code, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(view);
        page->OpenAthletePage(nullptr);
        page->cmbSport->setEditText(u8(sport));
        click("btnQuery");
    }

    void pickAthlete(const char* athleteId)
    {
        for (int i = 0; i < page->ListAthletes->count(); ++i) {
            QListWidgetItem* item = page->ListAthletes->item(i);
            if (TDM::ListItemData(item, "athleteid") != athleteId)
                continue;
            page->ListAthletes->scrollToItem(item);
            QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                              page->ListAthletes->visualItemRect(item).center());
            ASSERT_EQ(page->CurrentAthlete.athleteid, athleteId);
            return;
        }
        FAIL() << athleteId << " is not listed";
    }

    void openFromRecord(QMenu* menu, const char* item)
    {
        page->TabControl1->setCurrentWidget(page->tbEntry);
        ASSERT_TRUE(page->btnInfoEntry->isVisible());
        click("btnInfoEntry");
        clickMenuItem(menu, item);
    }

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
        QWidget* TFrmAthlete::*tab;
    };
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
        DM->Login.orgfunctype = c.orgFunction;
        page->LevelEntryKind = 5;
        server().clearRequests();
        openFromRecord(page->pmInfoEntry_School, c.item);
        EXPECT_EQ(page->TabControl1->currentWidget(), page.get()->*c.tab);
        // The tab's list is loaded for the shown athlete.
        EXPECT_FALSE(server().requests().empty());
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
    EXPECT_EQ(page->edtResults->toPlainText(), u8("【】\n "));
    // A training-base school enters one result at a time.
    EXPECT_TRUE(page->plGameResultEntry->isVisible());
    EXPECT_FALSE(page->chkGameSport->isChecked());

    // What the user typed stays on the second opening.
    page->edtResults->setPlainText(u8("【姓名】\n张三"));
    click("btnToImport_GameResult");
    openFromTeamMenu("mAthlete_GameResult");
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabGameResult);
    EXPECT_EQ(page->edtResults->toPlainText(), u8("【姓名】\n张三"));
    EXPECT_FALSE(page->plGameResultEntry->isVisible());
}

TEST_F(AthleteInfoEntryTest, WithNoAthleteShownTheTeamItemsSayOrSwitchOnly)
{
    logInAsSchoolUser(6);
    openSchoolPage(12, 6, "无此项目");
    ASSERT_EQ(page->ListAthletes->count(), 0);
    ASSERT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    // A training group picked in the coach tree offers the team menu.
    QTreeWidget* tree = page->treeCoachs;
    ASSERT_TRUE(tree->isVisible());
    ASSERT_GT(tree->topLevelItemCount(), 0);
    tree->expandAll();
    QTreeWidgetItem* group = tree->topLevelItem(0)->child(0);
    ASSERT_TRUE(group);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(group).center());
    ASSERT_TRUE(page->btnTeamManage->isVisible());
    openFromTeamMenu("mSportLevel");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择运动员！")});
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);

    server().clearRequests();
    openFromTeamMenu("mAthlete_GameResult");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabGameResult);
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
}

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
    page->pmInfoEntry_EnrollPopup(page->pmInfoEntry_Enroll);
    EXPECT_FALSE(school("mInfo_AthleteLevel"));
    EXPECT_FALSE(school("mAthleteFitness_School"));
    EXPECT_FALSE(school("mBreaker_Info_1"));
    EXPECT_TRUE(school("mRequest_AthleteLevel"));

    DM->Login.orgfunctype = 2;
    openFromRecord(page->pmInfoEntry_Enroll, "mInfo_Culture");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabCultureResult_Enroll);
}

TEST_F(AthleteInfoEntryTest, TheFitnessItemsHandEveryListedAthleteToThePlugIn)
{
    RecorderLibrary admittor("full", "Admittor", RecorderLibrary::Hold::Unpinned);
    LibraryLoader::UseFolder(RecorderLibrary::folder("full"));
    TFrmMainForm host;
    FrmMainForm = &host;
    logInAsSchoolUser();
    openSchoolPage(12, 2);
    pickAthlete("A00003");
    QStringList quoted;
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        quoted << u'\'' + TDM::ListItemData(page->ListAthletes->item(i), "athleteid") + u'\'';
    admittor.take<char16_t>();

    openFromRecord(page->pmInfoEntry_School, "mAthleteFitness_School");
    const QStringList sent = admittor.take<char16_t>();
    EXPECT_TRUE(sent.contains(QStringLiteral("SetQueryAddon( a.fGlid in (") + quoted.join(u',') + " ))"))
        << sent.join(u'\n').toStdString();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last(), "GoFitnessResult_Athlete(4|A00003)");
    // The plug-in's window stands in for the tab: the page stays where it was.
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);

    FrmMainForm = nullptr;
    LibraryLoader::UseFolder(QString());
}

}  // namespace
