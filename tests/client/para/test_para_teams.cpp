// Teams of a game: the list and its tags, the shown team, the search, the
// adds and the delete, and the field and switch saves.
#include "ParaTestSupport.h"

#include "ItemListView.h"

namespace {

using devserver::Reply;
using devserver::Role;

// Drives the team list against a scripted server and checks both what the widgets show and which
// requests go out. The fixture scripts the answers first and loads the list last, so each test
// starts with two teams listed. Tests then act by clicks and typing, and read the traffic back
// from the server's record. That record builds up during a test, so a count or an index such as
// [1] covers everything sent since the test began.
const char* kTeams = R"([{"OrgID":"ORG1","GameID":"7","DelegationID":"1","DelegationName":"一队","DelegationEnroll":"甲校",
  "ShortName":"甲","ShowOrder":"3","AutoDoubleScore":"1","AutoDoubleMedal":"","NoScorePlace":"0","Status":"1"},
 {"OrgID":"ORG1","GameID":"7","DelegationID":"2","DelegationName":"二队","DelegationEnroll":"甲校",
  "ShortName":"","ShowOrder":"0","AutoDoubleScore":"0","AutoDoubleMedal":"1","NoScorePlace":" ","Status":"0"}])";

// The detail answer for team 1. AutoDoubleMedal is 2 here but empty in the list row, so a test can
// tell which of the two answers filled the check boxes.
const char* kTeam = R"([{"DelegationID":"1","DelegationName":"一队","DelegationEnroll":"甲校","ShortName":"甲",
  "ShowOrder":"3","AdminUnit":"区体育局","NoScorePlace":"0","AutoDoubleScore":"1","AutoDoubleMedal":"2"}])";

}  // namespace

class ParaTeamsTest : public ParaTest {
protected:
    // The order matters: LoadAllDelegations queries as soon as it is called, so its answer must be
    // scripted before it.
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answerSql(Role::Org, "from Info_Game_Delegations", rowsJson(kTeams));
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(kTeam), "delegationinfo");
        // An empty Reply counts as success, so saves and adds go through unless a test scripts an
        // error for the title.
        for (const char* title : {"setdelegation", "newdelegation"})
            server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), title);
        page->CurrentGameID = 7;
        // These two units are the ones the bulk add walks through, which is why that test expects
        // two adds.
        page->cmbDelegationEnroll->addItems({u8("甲校"), u8("乙校")});
        page->plDelegationInfo->show();
        page->LoadAllDelegations(page->listDelegations, 7);
    }

    std::vector<devserver::RecordedRequest> game(const char* functitle) const
    {
        return titled("Interface_Game_Para_Function", functitle);
    }

    // Clicks the middle of the row's rectangle on the viewport, so the press passes through the
    // list's own hit testing and handlers as a user's would.
    void clickTeam(int row)
    {
        auto* list = page->listDelegations;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Keeps overwriting the result, so the latest matching statement remains. It is empty if there
    // was none, and a delete on the table matches as well as a select.
    std::string lastSql()
    {
        std::string out;
        for (const std::string& sql : SqlTexts(server()))
            if (Contains(sql, "Info_Game_Delegations"))
                out = sql;
        return out;
    }
};

// Row one has order 3 and short name 甲, giving "3-" in front and 【甲】 behind. Row two has order 0
// and no short name, so its title is the bare name. In the details a switch of "1" adds its tag,
// while "0" and "" add nothing.
TEST_F(ParaTeamsTest, ListTagsOnlySwitchesThatAreOn)
{
    ASSERT_EQ(page->listDelegations->count(), 2);
    EXPECT_EQ(page->listDelegations->item(0)->text(), u8("3-一队【甲】※"));
    EXPECT_EQ(TDM::ListItemDetail(page->listDelegations->item(0)), u8("甲校\t自动双计分"));
    EXPECT_EQ(page->listDelegations->item(1)->text(), u8("二队"));
    EXPECT_EQ(TDM::ListItemDetail(page->listDelegations->item(1)), u8("甲校\t自动双计牌"));
    EXPECT_EQ(TDM::ListItemData(page->listDelegations->item(1), "DelegationID"), "2");
    EXPECT_TRUE(Contains(lastSql(), "where a.orgid='ORG1' and a.GameID=7 order by a.DelegationEnroll,a.DelegationName"));
}

TEST_F(ParaTeamsTest, ChosenTeamShowsWithoutSendingAndSavesItsFields)
{
    clickTeam(0);
    EXPECT_EQ(page->CurrentDelegationId, "1");
    // The newest detail request is the one the click caused.
    const auto info = game("delegationinfo").back();
    EXPECT_EQ(info.keys(), (std::vector<std::string>{"functitle", "orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                     "delegationid"}));
    EXPECT_EQ(page->edtAdminUnit->text(), u8("区体育局"));
    EXPECT_FALSE(page->chkNoScorePlace->isChecked());
    EXPECT_TRUE(page->chkAutoDoubleScore->isChecked());
    // The answer holds 2 for this switch, so a value other than 1 also ticks the box.
    EXPECT_TRUE(page->chkAutoDoubleMedal->isChecked());
    // Filling the boxes from the answer must not look like a user edit, or choosing a team would
    // write its own values back.
    EXPECT_TRUE(game("setdelegation").empty());

    // Left unchanged it is still sent; Enter and leaving send once.
    enterField("edtShortNameDelgation");
    leaveField("edtShortNameDelgation");
    typeInto("edtAdminUnit", u8("市局"));
    pressEnter("edtAdminUnit");
    leaveField("edtAdminUnit");
    clickTick("chkNoScorePlace");
    const auto saves = game("setdelegation");
    // One save for the short name, one for AdminUnit although it got both Enter and a leave, and
    // one for the tick.
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0].value("fieldname"), "ShortName");
    EXPECT_EQ(saves[0].value("fieldvalue"), "甲");
    EXPECT_EQ(saves[0].value("delegationid"), "1");
    EXPECT_EQ(saves[0].value("functype"), "26");
    // A field save carries paratype 0; the delete uses the same functitle with 9.
    EXPECT_EQ(saves[0].value("paratype"), "0");
    EXPECT_EQ(saves[1].value("fieldvalue"), "市局");
    EXPECT_EQ(saves[2].value("fieldname"), "NoScorePlace");
    EXPECT_EQ(saves[2].value("fieldvalue"), "1");
}

// After a reload the boxes may still hold text, but with no current team neither leaving a field
// nor ticking a switch may send anything.
TEST_F(ParaTeamsTest, AReloadLeavesNoTeamToSaveInto)
{
    clickTeam(0);
    page->LoadAllDelegations(page->listDelegations, 7);
    EXPECT_EQ(page->CurrentDelegationId, "");
    EXPECT_EQ(page->edtDelegationName->text(), "");
    EXPECT_EQ(page->edtAdminUnit->text(), u8("区体育局"));  // kept, as the list leaves it
    typeInto("edtDelegationName", u8("新名"));
    leaveField("edtDelegationName");
    clickTick("chkAutoDoubleMedal");
    EXPECT_TRUE(game("setdelegation").empty());
}

TEST_F(ParaTeamsTest, SearchQuotesItsTextAndEmptiesTheBox)
{
    // Counts statements of every kind, so a search of blanks must cause no query at all.
    const auto before = SqlTexts(server()).size();
    typeInto("edtSearchDelegation", "  ");
    pressEnter("edtSearchDelegation");
    EXPECT_EQ(SqlTexts(server()).size(), before);
    // Traced: the outer blanks are trimmed and the quote is doubled, so " 一'队 " becomes '%一''队%'
    // and stays one SQL literal.
    typeInto("edtSearchDelegation", u8(" 一'队 "));
    pressEnter("edtSearchDelegation");
    EXPECT_TRUE(Contains(lastSql(), "a.GameID=7 and DelegationName like '%一''队%' order by"));
    EXPECT_EQ(page->edtSearchDelegation->text(), "");
}

TEST_F(ParaTeamsTest, AddsAndDeleteAskAndReload)
{
    // Typed add: a blank unit says nothing; an empty team name goes empty.
    click("btnDelegationNew");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    type("edtDelegationNameNew", u8(" 丙校 "));
    // Answers are queued before the click because the question is asked while the click is being
    // handled.
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDelegationNew");
    ASSERT_EQ(game("newdelegation").size(), 1u);
    auto r = game("newdelegation")[0];
    EXPECT_EQ(r.value("delegationenroll"), "丙校");
    EXPECT_EQ(r.value("delegationname"), "");
    EXPECT_FALSE(hasKey(r, "functype"));
    EXPECT_EQ(page->edtDelegationNameNew->text(), "");

    page->cmbDelegationEnroll->setCurrentIndex(1);
    click("btnAddDelegationEnroll");  // No
    EXPECT_EQ(game("newdelegation").size(), 1u);
    // The unit is chosen again, so the second try does not depend on what the refused one left in
    // the combo box.
    page->cmbDelegationEnroll->setCurrentIndex(1);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnAddDelegationEnroll");
    ASSERT_EQ(game("newdelegation").size(), 2u);
    EXPECT_EQ(game("newdelegation")[1].value("delegationenroll"), "乙校");

    // Shown texts pile up; without this the exact comparison below would also see the earlier
    // questions.
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    auto* list = page->listDelegations;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->buttonRect(list->item(1)).center());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("删除操作有风险，请谨慎操作。\r\r是否真的删除该参赛队伍？")});
    ASSERT_EQ(game("setdelegation").size(), 1u);
    r = game("setdelegation")[0];
    // Row 1 was never chosen, so the id 2 comes from the row whose button was pressed and not from
    // the current team.
    EXPECT_EQ(r.value("delegationid"), "2");
    EXPECT_EQ(r.value("paratype"), "9");
    EXPECT_EQ(r.value("fieldname"), "");

    // The next delete is refused, and the server's own message must reach the user.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-4, "有报名"), "setdelegation");
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->buttonRect(list->item(1)).center());
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("有报名"));
}

TEST_F(ParaTeamsTest, BulkAddDeletesFirstAndStopsWhenTheDeleteFails)
{
    server().clearScript();
    // The delete statement also contains "from Info_Game_Delegations", so the ^ anchor is what
    // tells it from the list query.
    server().answerSql(Role::Org, "^delete from Info_Game_Delegations", Reply::error(-5, "删除失败"));
    server().answerSql(Role::Org, "from Info_Game_Delegations", rowsJson(kTeams));
    DialogService::PushAnswer(DialogService::Yes);
    // One Yes is queued for two questions. The first is accepted, the second falls back to No, and
    // both texts are recorded.
    click("btnAllDelegationEnroll");  // second question No
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnAllDelegationEnroll");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("删除失败"));
    // A failed delete must end the run before any add, or new teams would be mixed with the old
    // ones.
    EXPECT_TRUE(game("newdelegation").empty());
    EXPECT_EQ(page->listDelegations->count(), 2);

    server().clearScript();
    server().answerSql(Role::Org, "^delete from Info_Game_Delegations", Reply());
    server().answerSql(Role::Org, "from Info_Game_Delegations", rowsJson(kTeams));
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "newdelegation");
    // Fails just the first add. The next one gets the standing success answer, which shows that
    // the loop carries on after a refusal.
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "甲校已存在"), "newdelegation");
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnAllDelegationEnroll");
    bool deleted = false;
    for (const std::string& sql : SqlTexts(server()))
        deleted = deleted || sql == "delete from Info_Game_Delegations where OrgID='ORG1' and GameID=7";
    EXPECT_TRUE(deleted);
    const auto adds = game("newdelegation");
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[1].value("delegationenroll"), "乙校");
    // The refusal of the first unit is still reported although the second add succeeded.
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("甲校已存在"));
    EXPECT_EQ(page->listDelegations->count(), 2);
}
