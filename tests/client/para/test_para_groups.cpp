// The age groups: the group panel's load and field saves, and the operations
// of the sport panel, the group panel and the rule tree's menu.
#include "ParaRuleTreeSupport.h"

#include "OptionalDateEdit.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

using devserver::Reply;
using devserver::Role;

}  // namespace

// Drives the rule tree page against a scripted server and checks two sides of each action: the
// requests it sends, picked out by function name and functitle, and what the page shows
// afterwards. The fixture scripts a group record for G1, and a test then picks a tree level, 2 for
// the sport or 3 for the group, before it types, clicks or triggers a menu action. Dialog answers
// are queued before the action that asks for them, and the texts shown are kept in order, so the
// last one tells where an operation ended. Recorded requests add up within a test, so the counts
// depend on where they were last cleared.
class ParaGroupsTest : public ParaRuleTreeTest {
protected:
    void SetUp() override
    {
        ParaRuleTreeTest::SetUp();
        // Scripted after the base set-up so that group loads in these tests return a record. Its
        // switches are set apart on purpose for the load test: BoneAgeNeedMonth is 1 and
        // NonLocalGroupsAge is 0.
        answerGroup(R"([{"GroupID":"G1","GroupName":"甲组","EntrySourceType":"16","NonLocalPercent":"30",
                        "NonLocalGroupsAge":"0","BoneAgeNeedMonth":"1","StartDate":"2008-01-01"}])");
    }

    // Sets the reply for requests titled groupinfo only. Calling it again changes what the next
    // load returns, which the load test uses to swap the record under an open panel.
    void answerGroup(const char* row)
    {
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(row), "groupinfo");
    }
};

TEST_F(ParaGroupsTest, LoadFillsTheRecordAndItsEnabledFields)
{
    // The test stops at the sport and then clicks the group by hand, so the click below is the one
    // groupinfo load that the size check counts.
    choose(2);
    page->treeGameInfo->setCurrentItem(page->treeGameInfo->topLevelItem(0)->child(0)->child(0));
    page->treeGameInfoClick();
    const auto loads = titled("Interface_Game_Para_Function", "groupinfo");
    ASSERT_EQ(loads.size(), 1u);
    // The keys are compared as an ordered list, so a missing, an extra or a moved key fails alike.
    EXPECT_EQ(keysOf(loads[0]), (std::vector<std::string>{"functitle", "orgid", "userid", "mstaffid", "functionpass",
                                                          "gameid", "sportid", "groupid"}));
    EXPECT_EQ(loads[0].value("groupid"), "G1");
    EXPECT_FALSE(page->plGroupInfo->isHidden());
    EXPECT_EQ(page->edtGroupName->text(), u8("甲组"));
    EXPECT_EQ(page->edtGroupNonLocalPercent->text(), "30");
    // The list holds codes, not positions: code 16 sits at index 8, and the save test below finds
    // code 1 at index 2.
    EXPECT_EQ(page->cmbGroupEntrySourceType->currentIndex(), 8);
    EXPECT_TRUE(page->edtGroupStartDate->isEnabled());
    EXPECT_FALSE(page->edtNonLocalStartBirthYear->isEnabled());

    // Birth dates follow the game's month switch; an unknown source code chooses nothing.
    answerGroup(R"([{"GroupID":"G1","EntrySourceType":"77","NonLocalGroupsAge":"1"}])");
    // The new row has no BoneAgeNeedMonth, which closes both dates, while NonLocalGroupsAge 1
    // opens the birth years that the first row kept closed.
    page->treeGameInfoClick();
    EXPECT_FALSE(page->edtGroupStartDate->isEnabled());
    EXPECT_FALSE(page->edtGroupEndDate->isEnabled());
    // Index -1 is Qt's empty choice, so the 8 from the first load must not survive an unknown
    // code.
    EXPECT_EQ(page->cmbGroupEntrySourceType->currentIndex(), -1);
    EXPECT_TRUE(page->edtNonLocalEndBirthYear->isEnabled());

    // A failed load says so and keeps what the panel showed.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "读取失败"), "groupinfo");
    // A name that no scripted row contains: had the failed load cleared or refilled the panel,
    // this text would be gone.
    page->edtGroupName->setText(u8("旧名"));
    page->treeGameInfoClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("读取失败"));
    EXPECT_EQ(page->edtGroupName->text(), u8("旧名"));
}

TEST_F(ParaGroupsTest, FieldSavesSendTheirColumnAndTheNameRebuildsTheTree)
{
    choose(3);
    // Entering and leaving unchanged still sends the text; Enter after a change sends once.
    typeInto("edtGroupTotal", u8(" 总分 "));
    pressEnter("edtGroupTotal");
    // Leaving after Enter is the case under test: Enter has already saved the change, so this must
    // not add a second save.
    leaveField("edtGroupTotal");
    auto saves = titled("Interface_Game_Para_Function", "setgroup");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].value("fieldname"), "GroupTotal");
    // The text was typed with a blank on both sides and is sent trimmed, unlike the import lines
    // further down.
    EXPECT_EQ(saves[0].value("fieldvalue"), "总分");
    EXPECT_EQ(saves[0].value("fieldtitle"), "");
    EXPECT_EQ(saves[0].value("functype"), "23");
    EXPECT_EQ(saves[0].value("paratype"), "0");
    EXPECT_EQ(saves[0].value("groupid"), "G1");
    // A rulelist request means the tree is being rebuilt. The total does not cause one; the name
    // saved next does.
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "rulelist").empty());

    server().clearRequests();
    typeInto("edtGroupName", u8("乙组"));
    pressEnter("edtGroupName");
    EXPECT_EQ(titled("Interface_Game_Para_Function", "setgroup").size(), 1u);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);
    // The rebuild selects the group again without loading its record a second time.
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "groupinfo").empty());
    EXPECT_EQ(page->treeGameInfo->currentItem(), page->treeGameInfo->topLevelItem(0)->child(0)->child(0));
    // Both pointers must refer to the item in the rebuilt tree, since one kept from before the
    // rebuild could name an item that is gone.
    EXPECT_EQ(page->LastExpandedItem, page->treeGameInfo->currentItem());

    // Leaving an untouched field sends it and is quiet about a refusal; Enter is not.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "保存失败"), "setgroup");
    enterField("edtEventsLimited");
    leaveField("edtEventsLimited");
    // Counted since the last clear: one save is the name's above, the other comes from leaving
    // this untouched field.
    EXPECT_EQ(titled("Interface_Game_Para_Function", "setgroup").size(), 2u);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    typeInto("edtEventsLimited", "4");
    pressEnter("edtEventsLimited");
    leaveField("edtEventsLimited");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("保存失败"));
    // Puts the successful reply back, so that the list and switch saves below are not refused.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setgroup");

    // The list sends the code of the choice; closing on the same choice sends nothing.
    server().clearRequests();
    chooseItem("cmbGroupEntrySourceType", 2);
    chooseItem("cmbGroupEntrySourceType", 2);
    saves = titled("Interface_Game_Para_Function", "setgroup");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].value("fieldname"), "EntrySourceType");
    // The code belonging to index 2 is sent, not the index itself.
    EXPECT_EQ(saves[0].value("fieldvalue"), "1");

    // The non-local switch saves and opens its two years.
    server().clearRequests();
    // The record starts with the switch off, so the first click sends 1 and opens the years, and
    // the second sends 0 and closes them.
    clickTick("chkNonLocalGroupsAge");
    EXPECT_TRUE(page->edtNonLocalStartBirthYear->isEnabled());
    clickTick("chkNonLocalGroupsAge");
    EXPECT_FALSE(page->edtNonLocalStartBirthYear->isEnabled());
    saves = titled("Interface_Game_Para_Function", "setgroup");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].value("fieldvalue"), "1");
    EXPECT_EQ(saves[1].value("fieldvalue"), "0");

    // On the sport level no group field is saved.
    choose(2);
    // The state is forced and the handler called directly, with the edit flag set, so that the
    // empty group id is what has to stop the save. The handler takes the field being left as its
    // argument, here the total. The empty count also relies on choose(2) having dropped the two
    // switch saves recorded above.
    page->CurrentGroupID.clear();
    page->EditingFlag = true;
    page->edtGroupNameExit(page->edtGroupTotal);
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "setgroup").empty());
}

TEST_F(ParaGroupsTest, NewGroupsGoOnePerGenderAndRefreshToTheSport)
{
    choose(2);
    // Refusals in order: the question, the genders, the start year.
    DialogService::PushAnswer(DialogService::No);
    click("btnGroupNew");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("继续操作将导入左侧的年龄组设置！\r\r是否真的导入？"));
    // Yes is queued again for each attempt because the question comes before the checks on genders
    // and year.
    DialogService::PushAnswer(DialogService::Yes);
    click("btnGroupNew");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("请至少勾选一个年龄组性别！"));
    page->chkMale->setChecked(true);
    page->chkFemale->setChecked(true);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnGroupNew");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("请先输入起始出生年份！"));
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "newgroup").empty());

    // The first refused still sends the second; the tree shows the sport again.
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "重复"), "newgroup");
    page->edtGroupNewStartYear->setText(" 2008 ");
    DialogService::PushAnswer(DialogService::Yes);
    click("btnGroupNew");
    const auto sent = titled("Interface_Game_Para_Function", "newgroup");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "gender", "groupname", "startdate",
                                                          "enddate", "limited", "eventlimited", "functionpass", "userid",
                                                          "mstaffid", "functitle"}));
    EXPECT_EQ(sent[0].value("gender"), "男子");
    EXPECT_EQ(sent[1].value("gender"), "女子");
    // The year is trimmed for the request, while the field itself keeps its blanks, as the last
    // check of this test shows.
    EXPECT_EQ(sent[0].value("startdate"), "2008");
    EXPECT_EQ(sent[0].value("groupname"), "");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("重复"));
    EXPECT_EQ(page->CurrentSportID, "S1");
    EXPECT_TRUE(page->CurrentGroupID.isEmpty());
    EXPECT_FALSE(page->plSportInfo->isHidden());
    // The ticks are cleared but the year stays, so another click would stop at the gender check,
    // not at the year.
    EXPECT_FALSE(page->chkMale->isChecked());
    EXPECT_FALSE(page->chkFemale->isChecked());
    EXPECT_EQ(page->edtGroupNewStartYear->text(), " 2008 ");
}

TEST_F(ParaGroupsTest, ImportSendsEachLineAndAsksAfterAFailure)
{
    choose(2);
    page->edtGroups->setPlainText("");
    // Even an empty box is asked about first; the complaint about missing input comes after the
    // Yes.
    DialogService::PushAnswer(DialogService::Yes);
    click("btnImportGroup");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("没有输入要导入的信息！"));

    // Example lines, marks and blanks are skipped; a line goes untrimmed.
    page->edtGroups->setPlainText(u8("【例如：甲组 男子2001-2003】\n  甲组 男子2001-2003\n例如 乙组\n   \n乙组 女子2004\n丙组 混合2006"));
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "无法识别"), "newgroup");
    DialogService::PushAnswer(DialogService::Yes);
    // The second answer belongs to the question whether to stop after the failure, so No means
    // carry on with the remaining lines.
    DialogService::PushAnswer(DialogService::No);
    click("btnImportGroup");
    auto sent = titled("Interface_Game_Para_Function", "newgroup");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "sportenroll", "grouptitle",
                                                          "functionpass", "intelligentmode", "userid", "mstaffid",
                                                          "functitle"}));
    EXPECT_EQ(sent[0].value("grouptitle"), "  甲组 男子2001-2003");
    EXPECT_EQ(sent[0].value("sportenroll"), "田径");
    EXPECT_EQ(sent[0].value("intelligentmode"), "1");
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("  甲组 男子2001-2003\r添加年龄组数据失败！\r无法识别\r\r 是否终止添加后续记录？"));
    // Three lines lead to one rulelist request: the tree is refreshed once after the loop, not
    // once per line.
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);

    // Yes stops after the failed line, and the tree is still refreshed.
    server().clearRequests();
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "无法识别"), "newgroup");
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    // The box is not refilled before this click, so it also shows that the first import left its
    // lines in place.
    click("btnImportGroup");
    EXPECT_EQ(titled("Interface_Game_Para_Function", "newgroup").size(), 1u);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);
}

TEST_F(ParaGroupsTest, ListingWritesOneLinePerGroup)
{
    choose(2);
    // The rows cover the cases of the listing. M and a lower-case f give the two genders and an
    // empty value gives mixed; dates are written as stored; a limit that is empty or 0 is left
    // out. The first row, with limits 3, 2 and 0, thus ends after its second limit.
    server().answerSql(Role::Org, "from Info_Game_Sport_Groups", rowsJson(R"([
        {"Gender":"M","GroupName":"甲组","StartDate":"2001","EndDate":"2003","AthletesLimited":"3","EventsLimited":"2","AthletesPerEvent":"0"},
        {"Gender":"f","GroupName":"乙组","StartDate":"2004-01-01","EndDate":"2005-12-31","AthletesLimited":"","EventsLimited":"0","AthletesPerEvent":"2"},
        {"Gender":"","GroupName":"丙组","StartDate":"2006","EndDate":"2007","AthletesLimited":"0","EventsLimited":"","AthletesPerEvent":""}])"));
    page->edtGroups->setPlainText(u8("旧行"));
    DialogService::PushAnswer(DialogService::No);
    // A QPlainTextEdit is a scroll area and gets its mouse events through the viewport, so the
    // double click has to go there.
    QTest::mouseDClick(page->edtGroups->viewport(), Qt::LeftButton);
    EXPECT_EQ(page->edtGroups->toPlainText(), u8("旧行"));
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseDClick(page->edtGroups->viewport(), Qt::LeftButton);
    // The listing is added below the text already in the box and does not replace it.
    EXPECT_EQ(page->edtGroups->toPlainText(),
              u8("旧行\n男子甲组，2001至2003，限报3人，每人限报2项\n女子乙组，2004-01-01至2005-12-31，每项限报2人\n"
                 "混合丙组，2006至2007"));
    const auto sql = server().requests("APP_Open_Sql");
    ASSERT_FALSE(sql.empty());
    EXPECT_NE(sql.back().sqlText.find("OrgID='ORG1' and GameID=7 and SportID='S1'"), std::string::npos);
}

TEST_F(ParaGroupsTest, DeletesAskOnceAndNameTheirTarget)
{
    choose(3);
    DialogService::PushAnswer(DialogService::No);
    page->mGroupDelete->trigger();
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "setgroup").empty());
    DialogService::PushAnswer(DialogService::Yes);
    // The declined delete came from the menu and this one comes from a double click on the panel;
    // both lead to the same question.
    QTest::mouseDClick(page->plGroupInfoEntry, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将删除该该年龄组！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的删除该年龄组？"));
    auto sent = titled("Interface_Game_Para_Function", "setgroup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "groupid", "mstaffid", "functype",
                                                          "paratype", "fieldname", "fieldvalue", "fieldtitle",
                                                          "functionpass", "userid", "functitle"}));
    // The group record's save, as a delete: type 9 with empty field keys.
    EXPECT_EQ(sent[0].value("functype"), "23");
    EXPECT_EQ(sent[0].value("paratype"), "9");
    // Joining the three values lets one comparison prove that each of them is empty.
    EXPECT_EQ(sent[0].value("fieldname") + sent[0].value("fieldvalue") + sent[0].value("fieldtitle"), "");
    EXPECT_EQ(sent[0].value("groupid"), "G1");
    EXPECT_FALSE(page->plSportInfo->isHidden());
    EXPECT_TRUE(page->CurrentGroupID.isEmpty());

    // All the group's events: no event id; the group stays and is shown again.
    choose(3);
    DialogService::PushAnswer(DialogService::Yes);
    page->mGroupDeleteEvent->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将删除该组所有比赛小项！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的删除？"));
    sent = titled("Interface_Game_Para_Function", "setevent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "groupid", "mstaffid", "functype",
                                                          "paratype", "fieldname", "fieldvalue", "fieldtitle",
                                                          "functionpass", "userid", "functitle"}));
    EXPECT_EQ(sent[0].value("functype"), "25");
    EXPECT_EQ(titled("Interface_Game_Para_Function", "groupinfo").size(), 1u);
    EXPECT_EQ(page->CurrentGroupID, "G1");

    // A refused delete says so and leaves the tree; "0" names no group.
    server().clearRequests();
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "删除失败"), "setgroup");
    DialogService::PushAnswer(DialogService::Yes);
    page->mGroupDelete->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("删除失败"));
    // A refusal ends the operation before the refresh, so no rulelist request follows.
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "rulelist").empty());
    page->CurrentGroupID = "0";
    // No answer is queued here. An unchanged number of shown texts proves that the question was
    // not even asked.
    const int asked = DialogService::ShownTexts().size();
    page->mGroupDelete->trigger();
    EXPECT_EQ(DialogService::ShownTexts().size(), asked);
}
