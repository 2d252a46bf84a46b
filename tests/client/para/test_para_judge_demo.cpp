// The judge, team and scoring panels against the demo database: the demo
// manager lists and changes officiating games and duties, and adds, saves and
// deletes teams and score types of the demo game.
#include "ParaDemoSupport.h"

#include "ItemListView.h"

#include <QTreeWidget>

// Both tests take their expected counts, names and ids from the rows these four scripts load, so a
// change to the demo data has to be matched here.
class ParaJudgeDemoTest : public ParaDemoBase {
protected:
    ParaJudgeDemoTest() : ParaDemoBase({"demo.sql", "demo_games.sql", "demo_para.sql", "demo_judge.sql"}) {}

    // Gives the first value of the first row as text, so the query should select a single column.
    // A query without rows gives a marker text instead, which keeps a missing row apart from an
    // empty value.
    std::string one(const std::string& sql)
    {
        const auto rows = devserver::demoQuery(database, sql, {});
        return rows.empty() ? std::string("<none>") : rows[0].begin()->second;
    }
};

TEST_F(ParaJudgeDemoTest, ManagerListsOfficiatingGamesAndDuties)
{
    open(2);
    ASSERT_EQ(page->ListJudgeGames->count(), 2);
    EXPECT_EQ(page->ListJudgeGames->item(1)->text(), u8("示范市第一届运动会田径比赛【市级比赛】-田径"));
    page->ListJudgeGamesItemClick(page->ListJudgeGames->item(1));
    EXPECT_EQ(page->edtJudgeGameAddress->text(), u8("示范市体育中心"));
    EXPECT_EQ(page->cmbEntryMode->currentIndex(), 1);
    typeInto("edtContacterTele", "13900000009");
    leaveField("edtContacterTele");
    // Leaving the field saves it. A refusal would show a dialog, and its text is printed when this
    // check fails.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_EQ(one("select ContacterTele from Info_Games_Judge where JudgeGameID = 1"), "13900000009");

    page->btnJudgeDutyClick();
    ASSERT_EQ(page->ListDutys->count(), 3);
    page->ListDutysItemClick(page->ListDutys->item(1));  // 田径-裁判长
    ASSERT_EQ(page->ListDutyScores->count(), 2);
    type("edtDutyName", u8("发令裁判"));
    page->cmbSports_Duty->setCurrentText(u8("田径"));
    click("btnAddDuty");
    // The list held 3 rows before the add too, so this count alone does not prove the new duty;
    // the query below does.
    EXPECT_EQ(page->ListDutys->count(), 3);  // the sport's duties only
    EXPECT_EQ(one("select count(*) from Info_Judge_Duty where DutyName = '发令裁判' and Status = 0"), "1");
}

TEST_F(ParaJudgeDemoTest, TeamsAndScoreTypesOfTheDemoGame)
{
    open(3);
    ASSERT_EQ(page->CurrentGameID, 1);
    click("btnGoDelegation");
    ASSERT_EQ(page->listDelegations->count(), 3);
    EXPECT_EQ(page->listDelegations->item(0)->text(), u8("1-示范市第一中学【一中】"));
    page->listDelegationsItemClick(page->listDelegations->item(0));
    typeInto("edtAdminUnit", u8("示范市教育局"));
    leaveField("edtAdminUnit");
    EXPECT_EQ(one("select AdminUnit from Info_Game_Delegations where DelegationID = 'D01'"), "示范市教育局");
    // The answer is queued before the click, because the question is asked and answered while the
    // click is still running.
    DialogService::PushAnswer(DialogService::Yes);
    page->listDelegationsButtonClick(page->listDelegations->item(2));
    EXPECT_EQ(page->listDelegations->count(), 2);

    click("btnGoRankScore");
    ASSERT_EQ(page->treeScoreTypes->topLevelItemCount(), 1);
    type("edtScoreTypeNameNew", u8("团体计分"));
    DialogService::PushAnswer(DialogService::Yes);
    click("btnAddScoreType");
    // The game starts with one score type, so the added one gets number 2.
    EXPECT_EQ(one("select ScoreTypeNo from Info_Rank_ScoreType where ScoreTypeName = '团体计分'"), "2");
    // One question for the delete and one for the add; a third text would be a refusal or an
    // error.
    EXPECT_EQ(DialogService::ShownTexts().size(), 2) << DialogService::ShownTexts().join('|').toStdString();
}
