// The page against the demo database: the demo manager finds the demo game's
// rule tree and record, a field save lands in the database, and the
// registration years show.
#include "ParaDemoSupport.h"

#include "DemoMethods.h"
#include "OptionalDateEdit.h"
#include "DemoSeed.h"

#include <QFile>

// Runs the page on a database filled from the three demo scripts instead of scripted answers, so
// the values expected below must be kept in step with those scripts.
class ParaDemoTest : public ParaDemoBase {
protected:
    ParaDemoTest() : ParaDemoBase({"demo.sql", "demo_games.sql", "demo_para.sql"}) {}
};

TEST_F(ParaDemoTest, ManagerFindsTheDemoGameAndSavesAField)
{
    open(3);
    ASSERT_EQ(page->cmbGames->count(), 1);
    EXPECT_EQ(page->cmbGames->itemText(0), u8("示范市第一届运动会"));
    EXPECT_EQ(page->CurrentGameID, 1);
    // The caption carries the number of sports, 【2项】, which must agree with the two children
    // checked next. value(0) gives an empty string for an empty tree, so the test fails without
    // crashing.
    EXPECT_EQ(Outline(*page->treeGameInfo).value(0), u8("示范市第一届运动会【2项】"));
    EXPECT_EQ(page->treeGameInfo->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(page->edtGameAddress->text(), u8("示范市体育中心"));
    EXPECT_EQ(page->edtStartDate->dateText(), "2024-06-01");
    EXPECT_EQ(page->edtEntryStartTime->text(), "08:00");
    EXPECT_EQ(page->edtGameToken->text(), "DEMO-TOKEN-1");
    EXPECT_FALSE(page->chkStatus->isChecked());
    // A message box here means that some part of loading failed; the texts are added to the
    // failure output to show which.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();

    typeInto("edtGameAddress", u8("示范市奥体中心"));
    leaveField("edtGameAddress");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    // Read straight from the database, since the edit box would show the new address even if the
    // save had been lost.
    const auto rows = devserver::demoQuery(database, "select GameAddress from Info_Games where GameID = 1", {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("GameAddress"), "示范市奥体中心");

    // Picking a sport in the tree shows its panel.
    page->treeGameInfo->setCurrentItem(page->treeGameInfo->topLevelItem(0)->child(1));
    // setCurrentItem() only moves the selection; the panel follows the click handler, so that is
    // called too.
    page->treeGameInfoClick();
    EXPECT_EQ(page->CurrentSportID, "YY");
    EXPECT_FALSE(page->plSportInfo->isHidden());
}

// Shows the athlete, coach and judge years one after the other from the stored rows, then adds a
// new athlete year.
TEST_F(ParaDemoTest, RegistrationParametersShowTheThreeYears)
{
    open(1);
    EXPECT_EQ(page->edtEnrollYear->text(), "2024");
    EXPECT_EQ(page->findChild<TOptionalDateEdit*>("edtDeclare_End")->dateText(), "2024-06-30");
    EXPECT_EQ(page->edtMinBirthYear->text(), "2016");
    EXPECT_FALSE(page->btnDeclareTime_Coach->parentWidget()->isHidden());
    EXPECT_EQ(page->btnDeclareTime_Coach->parentWidget(), page->plGridButtons);
    page->btnDeclareTime_CoachClick();
    EXPECT_EQ(page->edtEnrollYear_Coach->text(), "2024");
    page->btnDeclareTime_JudgeClick();
    EXPECT_EQ(page->edtEnrollYear_Judge->text(), "2024");
    EXPECT_EQ(page->JudgeYearInitFlag, 1);

    // A new athlete year becomes the shown one.
    page->btnDeclareTimeClick();
    page->edtEnrollYear_New->setText("2025");
    page->btnEnrollYear_AddClick();
    EXPECT_EQ(page->edtEnrollYear->text(), "2025");
    // The added year 2025 starts as not initialised, whatever flag the year shown before it had.
    EXPECT_EQ(page->AthleteYearInitFlag, 0);
}
