// Ranking scores and age bands: the four loaders, the tree clicks, the
// type, place and band writes with their questions and refusals.
#include "ParaTestSupport.h"

#include "DataModule_TreeBuild.h"

#include <QTreeWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// One row per type and place. Type 1 has two rows, so its node gets places 1 and 2, while type 2
// comes with an empty Place. The order matters, because typeNode finds the nodes by position.
const char* kScoreTypes = R"([{"GameID":"7","ScoreTypeNo":"1","ScoreTypeName":"个人","Place":"1","Score":"9"},
 {"GameID":"7","ScoreTypeNo":"1","ScoreTypeName":"个人","Place":"2","Score":"7"},
 {"GameID":"7","ScoreTypeNo":"2","ScoreTypeName":"团体","Place":""}])";

// Some values sit at the edge on purpose: TiedScoreType 2 has no entry in its list, DoubleScore is
// empty and DoubleMedal is null. The loader has to cope with each of them.
const char* kType = R"([{"ScoreTypeName":"个人","MaxRank":"8","ScoreRank1":"9","ScoreDiff1":"2","ScoreDiff2":"1",
 "ScoreMulti":"1","MedalRatio":"100","TiedScoreType":"2","AgreementScoreType":"1","AgreementScore":"50",
 "AgreementMedal":"50","DoubleScoreType":"0","DoubleScore":"","DoubleMedal":null}])";

// GenderTitle is 女子 here but 男子 in the node that bandTree builds, so a test can tell whether a
// field was filled from the server or from the tree. AthletesLimited -1 is the value that ticks
// the no-entry box.
const char* kBand = R"([{"GroupName":"甲组","GenderTitle":"女子","StartBirthYear":"2008","EndBirthYear":"2009",
 "AthletesLimited":"-1","AthletesPercent":"","EventAthletesLimited":"2","EventsLimited":"3","Gender":"女",
 "AthletesTeam":"4"}])";

}  // namespace

// Loads, edits and deletes ranking scores and age bands through the page's own widgets, with fixed
// server answers instead of a database. SetUp registers an answer for each function title and
// places the page in a game, sport and group. The helpers then open a tree and click a node, which
// loads that node's fields. The tests read the recorded requests through game() to see which keys
// a load or write sent, and the dialog texts to see what was asked or refused.
class ParaScoresTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        // The type list is read by SQL and matched on a piece of the statement. The other calls
        // share one method name, so their answers are told apart by functitle.
        server().answerSql(Role::Org, "from Info_Rank_ScoreType", rowsJson(kScoreTypes));
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(kType), "scoretypeinfo");
        server().answer(Role::Org, "Interface_Game_Para_Function",
                        rowsJson(R"([{"Place":"2","Score":"7","MedalType":"4","MedalAmount":"1.5"}])"), "scoreplaceinfo");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(kBand), "groupageinfo");
        server().answer(Role::Org, "Interface_Game_Para_Function",
                        rowsJson(R"([{"StartBirthYear":"2008","EndBirthYear":"2010","DelegationName":"一队",
                                     "AthletesLimited":"6"}])"),
                        "groupagedelegation");
        // The server's band tree is empty, so the nodes that the tests click come from bandTree.
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson("[]"), "groupagetree");
        // The default Reply accepts the writes. A test that needs a refusal registers another
        // answer for the same title.
        for (const char* title : {"newscoretype", "newgroupage", "newgroupagedelegation"})
            server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), title);
        page->Control_OrgInfo->setCurrentWidget(page->tabGames);
        // The keys are set directly, without choosing a game, sport and group in the page's trees.
        page->CurrentGameID = 7;
        page->CurrentSportID = "S1";
        page->CurrentGroupID = "G1";
    }

    // Requests with this functitle, oldest first: tests take back() for the load a click has just
    // caused and count the entries to prove that nothing was sent.
    std::vector<devserver::RecordedRequest> game(const char* functitle) const
    {
        return titled("Interface_Game_Para_Function", functitle);
    }

    void openScores()
    {
        page->btnGoRankScoreClick();
        // A node under a collapsed parent has no visible rectangle, so chooseNode could not click
        // it.
        page->treeScoreTypes->expandAll();
    }

    void chooseNode(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        // The rectangle is relative to the viewport, so the scroll has to come before it is read.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // Both arguments are zero-based positions in the tree and not the numbers sent to the server:
    // typeNode(0, 1) is type 1, place 2. Without a place the type's own node is returned.
    QTreeWidgetItem* typeNode(int type, int place = -1)
    {
        QTreeWidgetItem* t = page->treeScoreTypes->topLevelItem(0)->child(type);
        return place < 0 ? t : t->child(place);
    }

    // A band tree of one group, one band and one team band.
    void bandTree()
    {
        // The button opens the panel and loads the tree, so it goes first. Nodes built before it
        // could be replaced by the load.
        page->btnGroupAgeInfoClick();
        QTreeWidget* tree = page->treeGroupAges;
        tree->clear();
        auto* root = TreeBuild::AddItem(nullptr, u8("年龄组分段设置"));
        auto* group = TreeBuild::AddItem(root, u8("甲组"),
                                         TreeBuild::NodeObject({{"GroupID", "G1"}, {"GroupName", u8("甲组")},
                                                                {"GenderTitle", u8("男子")}}));
        // The keys stored in a node grow with its depth: a band adds StartBirthYear to the group's
        // GroupID, and a team band adds DelegationID. The requests sent after a click take their
        // values from here.
        auto* band = TreeBuild::AddItem(group, "2008", TreeBuild::NodeObject({{"GroupID", "G1"}, {"StartBirthYear", "2008"}}));
        TreeBuild::AddItem(band, u8("一队"),
                           TreeBuild::NodeObject({{"GroupID", "G1"}, {"DelegationID", "D3"}, {"StartBirthYear", "2008"}}));
        // The root is built without a parent. Adding it hands the whole branch to the tree, which
        // deletes it on clear, so tests look nodes up again instead of keeping pointers.
        tree->addTopLevelItem(root);
        tree->expandAll();
    }

    // Level 1 is the root, 2 the group, 3 the band and 4 the team band. The loop steps down level
    // - 1 times through first children, so level 4 takes three steps.
    QTreeWidgetItem* bandNode(int level)
    {
        QTreeWidgetItem* item = page->treeGroupAges->topLevelItem(0);
        for (int l = 1; l < level; ++l)
            item = item->child(0);
        return item;
    }
};

TEST_F(ParaScoresTest, TypeAndPlaceLoadersFillCleanAndSendNoSave)
{
    openScores();
    EXPECT_TRUE(page->plRankScore->isVisible());
    chooseNode(page->treeScoreTypes, typeNode(0));
    EXPECT_EQ(page->CurrentScoreTypeNo, 1);
    const auto r = game("scoretypeinfo").back();
    // The whole key list is compared, order included, so an added, dropped or moved key fails
    // here.
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"functitle", "orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                  "scoretype"}));
    EXPECT_EQ(r.value("scoretype"), "1");
    EXPECT_EQ(page->edtMaxRank->text(), "8");
    EXPECT_EQ(page->edtDoubleMedal->text(), "");
    EXPECT_EQ(page->cmbTiedScoreType->currentIndex(), -1);  // 2 is out of range
    EXPECT_EQ(page->cmbAgreementScoreType->currentIndex(), 1);
    // Filling the fields from the server must not count as editing. If it did, the save button
    // would light up and the next click in the tree would ask about unsaved changes.
    EXPECT_FALSE(page->btnSaveScoreType->isEnabled());
    EXPECT_TRUE(page->btnDeleteScoreType->isEnabled());
    EXPECT_FALSE(page->EditingFlag);

    chooseNode(page->treeScoreTypes, typeNode(0, 1));
    const auto p = game("scoreplaceinfo").back();
    EXPECT_EQ(p.value("scoretype"), "1");
    EXPECT_EQ(p.value("place"), "2");
    EXPECT_EQ(page->edtPlace->text(), "2");
    EXPECT_EQ(page->edtMedalAmount->text(), "1.5");
    // MedalType 4 has no entry in the list either, so no choice is shown.
    EXPECT_EQ(page->cmbMedalType->currentIndex(), -1);
    EXPECT_FALSE(page->btnSaveScorePlace->isEnabled());
    // While a place is chosen, the fields of its type are locked.
    EXPECT_FALSE(page->plScoreTypeEntry->isEnabled());
    EXPECT_TRUE(game("newscoretype").empty());

    // The root clears the type, so a save does nothing.
    chooseNode(page->treeScoreTypes, page->treeScoreTypes->topLevelItem(0));
    EXPECT_EQ(page->CurrentScoreTypeNo, -1);
    EXPECT_EQ(page->edtScoreTypeName->text(), "");
    // The root empties the type's fields but leaves the place's fields as they were.
    EXPECT_EQ(page->edtPlace->text(), "2");
    page->btnSaveScoreTypeClick();
    EXPECT_TRUE(game("newscoretype").empty());
}

TEST_F(ParaScoresTest, TypeWritesSendTheirKindsAndNumbers)
{
    openScores();
    // The name is typed with a blank on each side and is expected in the request without them.
    type("edtScoreTypeNameNew", u8(" 接力 "));
    DialogService::PushAnswer(DialogService::Yes);
    click("btnAddScoreType");
    chooseNode(page->treeScoreTypes, typeNode(0));
    typeInto("edtScoreRank1", "12");
    EXPECT_TRUE(page->btnSaveScoreType->isEnabled());
    // A list without a choice is sent as -1. The tied-score list is already in that state after
    // loading, so both go out as -1 below.
    page->cmbDoubleScoreType->setCurrentIndex(-1);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnSaveScoreType");
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteScoreType");
    const auto writes = game("newscoretype");
    ASSERT_EQ(writes.size(), 3u);
    // One function title serves three writes. An add has funcmode 0 and type number -1, a change
    // carries the number of the chosen type, and a delete is marked by functype 9 and has no
    // funcmode.
    EXPECT_EQ(writes[0].value("funcmode"), "0");
    EXPECT_EQ(writes[0].value("scoretypeno"), "-1");
    EXPECT_EQ(writes[0].value("scoretypename"), "接力");
    EXPECT_EQ(writes[1].value("scoretypeno"), "1");
    EXPECT_EQ(writes[1].value("scorerank1"), "12");
    EXPECT_EQ(writes[1].value("medalratio"), "100");
    EXPECT_EQ(writes[1].value("tiedscoretype"), "-1");
    EXPECT_EQ(writes[1].value("doublescoretype"), "-1");
    EXPECT_EQ(writes[1].value("agreementscoretype"), "1");
    EXPECT_EQ(writes[2].value("functype"), "9");
    EXPECT_FALSE(hasKey(writes[2], "funcmode"));
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("继续操作将添加新的名次计分类别，请谨慎操作。\r\r是否真的添加？"),
                           u8("继续操作将修改该计分类别设置，请谨慎操作。\r\r是否保存修改？"),
                           u8("删除操作有风险，请谨慎操作。\r\r是否真的删除该类名次计分？")}));
    // The deleted type is gone from the page too.
    EXPECT_EQ(page->CurrentScoreTypeNo, -1);
    // The handler is called directly, past the state of the button, to show that it sends nothing
    // by itself when no type is chosen. The count stays at 3.
    page->btnDeleteScoreTypeClick();
    EXPECT_EQ(game("newscoretype").size(), 3u);

    // A No sends nothing; a refusal shows the server's text.
    chooseNode(page->treeScoreTypes, typeNode(1));
    // No answer is queued, and the dialog then counts as answered with No.
    click("btnDeleteScoreType");
    EXPECT_EQ(game("newscoretype").size(), 3u);
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-2, "已被引用"), "newscoretype");
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteScoreType");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("已被引用"));
}

TEST_F(ParaScoresTest, APlaceIsSavedUnderItsOwnType)
{
    openScores();
    chooseNode(page->treeScoreTypes, typeNode(0, 1));
    typeInto("edtScore", "8.5");
    EXPECT_TRUE(page->btnSaveScorePlace->isEnabled());
    // Type 2 is now the chosen one, but the place fields still hold place 2 of type 1. The save
    // must go to type 1, so the page has to remember the place's type apart from the current type.
    chooseNode(page->treeScoreTypes, typeNode(1));  // another type chosen since
    DialogService::PushAnswer(DialogService::Yes);
    click("btnSaveScorePlace");
    ASSERT_EQ(game("newscoretype").size(), 1u);
    const auto r = game("newscoretype")[0];
    // funcmode 1 marks a place write, where the type writes use 0.
    EXPECT_EQ(r.value("funcmode"), "1");
    EXPECT_EQ(r.value("scoretypeno"), "1");
    EXPECT_EQ(r.value("place"), "2");
    EXPECT_EQ(r.value("score"), "8.5");
    // The loaded medal type had no entry in the list, so the save sends -1 for it.
    EXPECT_EQ(r.value("medaltype"), "-1");
}

TEST_F(ParaScoresTest, ChangedTypeInputsAreDroppedOnlyOnTheUsersWord)
{
    openScores();
    chooseNode(page->treeScoreTypes, typeNode(0));
    typeInto("edtMaxRank", "6");
    // With no answer queued the question counts as No: the selection stays on type 1 and the typed
    // "6" is kept. The Yes below lets the same click go through and load type 2.
    chooseNode(page->treeScoreTypes, typeNode(1));  // No
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("当前计分类别的修改尚未保存。\r\r是否放弃这些修改？")});
    EXPECT_EQ(page->CurrentScoreTypeNo, 1);
    EXPECT_EQ(page->edtMaxRank->text(), "6");
    DialogService::PushAnswer(DialogService::Yes);
    chooseNode(page->treeScoreTypes, typeNode(1));
    EXPECT_EQ(page->CurrentScoreTypeNo, 2);
    EXPECT_EQ(game("scoretypeinfo").back().value("scoretype"), "2");
}

TEST_F(ParaScoresTest, BandTreeLevelsSetTheSelectionAndLoadTheBands)
{
    // Without a group the button must not open the panel. The group is put back before bandTree,
    // which presses the same button.
    page->CurrentGroupID.clear();
    page->btnGroupAgeInfoClick();
    EXPECT_FALSE(page->plGroupAgeInfo->isVisible());
    page->CurrentGroupID = "G1";
    bandTree();
    EXPECT_TRUE(page->plGroupAgeInfo->isVisible());

    chooseNode(page->treeGroupAges, bandNode(2));
    EXPECT_EQ(page->AgeBandGroupId, "G1");
    // On the group level the name and gender come from the node's own data, here 男子. There is no
    // band yet, so the delete button stays off.
    EXPECT_EQ(page->edtGroupAge_Name->text(), u8("甲组"));
    EXPECT_EQ(page->cmbGroupAge_Gender->currentText(), u8("男子"));
    EXPECT_FALSE(page->btnGroupAgeDelete->isEnabled());

    chooseNode(page->treeGroupAges, bandNode(3));
    const auto r = game("groupageinfo").back();
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"functitle", "orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                  "sportid", "groupid", "startyear"}));
    EXPECT_EQ(r.value("groupid"), "G1");
    EXPECT_EQ(r.value("startyear"), "2008");
    // The band's answer has replaced the 男子 that the group node had put there.
    EXPECT_EQ(page->cmbGroupAge_Gender->currentText(), u8("女子"));
    EXPECT_EQ(page->edtGroupAge_Athletes->text(), "-1");
    EXPECT_TRUE(page->chkGroupAge_NoEntry->isChecked());
    EXPECT_EQ(page->edtGroupAge_AthletesTeam->text(), "4");
    // The start year identifies the band in the requests, so it is locked while an existing band
    // is shown.
    EXPECT_FALSE(page->edtGroupAge_Start->isEnabled());
    EXPECT_TRUE(page->btnGroupAgeDelete->isEnabled());

    chooseNode(page->treeGroupAges, bandNode(4));
    const auto d = game("groupagedelegation").back();
    EXPECT_EQ(d.value("delegationid"), "D3");
    // A team band is looked up by delegation and not by group. Its start year comes from the node,
    // and the band's own year stays set beside it.
    EXPECT_FALSE(hasKey(d, "groupid"));
    EXPECT_EQ(page->CurrentDelegationId, "D3");
    EXPECT_EQ(page->TeamBandStartYear, "2008");
    EXPECT_EQ(page->AgeBandStartYear, "2008");
    EXPECT_EQ(page->edtGroupAge_D_Name->text(), u8("一队"));
    EXPECT_FALSE(page->plGroupAgeEntry->isEnabled());
    EXPECT_TRUE(page->btnGroupAgeDelete_D->isEnabled());

    // Going back to the root empties the group, the delegation and the fields, so a later write
    // cannot reuse keys from a node that is no longer chosen.
    chooseNode(page->treeGroupAges, bandNode(1));
    EXPECT_EQ(page->AgeBandGroupId, "");
    EXPECT_EQ(page->CurrentDelegationId, "");
    EXPECT_EQ(page->edtGroupAge_AthletesTeam->text(), "");
    EXPECT_TRUE(game("newgroupage").empty());
}

TEST_F(ParaScoresTest, BandAddChecksInOrderAndRefusesABlankEndYear)
{
    bandTree();
    chooseNode(page->treeGroupAges, bandNode(1));
    // Each refusal, then the input it asked for (an empty field sets the gender).
    struct Step {
        const char* message;
        const char* field;
        const char* text;
    } steps[] = {
        {"请先选择年龄组性别！", "", nullptr},
        {"请输入年龄组名称！", "edtGroupAge_Name", "乙组"},
        {"请输入起始年份！", "edtGroupAge_Start", "2010"},
        {"请输入截止年份！", "edtGroupAge_End", " "},
        {"请输入截止年份！", "edtGroupAge_End", "2011"},  // blanks would send the delete form
        {"请至少输入一个控制数据！", nullptr, nullptr},
    };
    QStringList expected;
    // Each round clicks once, expects one more refusal and then supplies what was asked for, so
    // the next click gets one check further. This proves the order of the checks as well as their
    // texts. A null field means there is nothing to fill in, as in the last step.
    for (const Step& s : steps) {
        click("btnGroupAgeNew");
        expected << u8(s.message);
        if (s.field && *s.field)
            control<QLineEdit>(s.field)->setText(u8(s.text));
        else if (s.field)
            page->cmbGroupAge_Gender->setCurrentIndex(2);
    }
    EXPECT_EQ(DialogService::ShownTexts(), expected);
    EXPECT_TRUE(game("newgroupage").empty());

    // The tick stands for an athlete limit of -1, which also counts as control data, so the last
    // refusal no longer applies.
    clickTick("chkGroupAge_NoEntry");
    page->edtGroupAge_AthletesTeam->setText("5");
    click("btnGroupAgeNew");
    ASSERT_EQ(game("newgroupage").size(), 1u);
    const auto r = game("newgroupage")[0];
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid", "sportid",
                                                  "functitle", "gender", "groupname", "startyear", "endyear",
                                                  "athleteslimited", "eventslimited", "athleteslimitedevent",
                                                  "athletespercent", "athletegender", "athletesteam"}));
    EXPECT_EQ(r.value("gender"), "混合");
    EXPECT_EQ(r.value("athleteslimited"), "-1");
    EXPECT_EQ(r.value("endyear"), "2011");
    EXPECT_EQ(r.value("athletesteam"), "5");
    EXPECT_EQ(page->edtGroupAge_AthletesTeam->text(), "");  // cleared with the rest
}

TEST_F(ParaScoresTest, BandDeletesSendTheShownKeysWithZeroLimits)
{
    bandTree();
    // The button is off at this point, so the handler is called directly to show that it checks
    // for a chosen band itself.
    page->btnGroupAgeDeleteClick();  // no band chosen
    chooseNode(page->treeGroupAges, bandNode(3));
    click("btnGroupAgeDelete");  // No
    EXPECT_TRUE(game("newgroupage").empty());
    DialogService::PushAnswer(DialogService::Yes);
    click("btnGroupAgeDelete");
    ASSERT_EQ(game("newgroupage").size(), 1u);
    auto r = game("newgroupage")[0];
    EXPECT_EQ(r.value("gender"), "女子");
    EXPECT_EQ(r.value("groupname"), "甲组");
    EXPECT_EQ(r.value("startyear"), "2008");
    // Adding and deleting use the same function title. The delete is the form with an empty end
    // year and zero limits, which is why an add must never go out with a blank end year.
    EXPECT_EQ(r.value("endyear"), "");
    EXPECT_EQ(r.value("athletespercent"), "0");
    EXPECT_FALSE(hasKey(r, "athletesteam"));

    // A team band delete needs a team band chosen since the last band click.
    bandTree();  // the delete refilled the tree from the stand-in
    chooseNode(page->treeGroupAges, bandNode(3));
    // Clicking the band has dropped any team band, so this call must send nothing. The count of
    // one further down confirms it.
    page->btnGroupAgeDelete_DClick();
    chooseNode(page->treeGroupAges, bandNode(4));
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    click("btnGroupAgeDelete_D");
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{u8("继续操作将修改删除该项代表队年龄分段设置！\r\r\r请谨慎操作！\n\n是否继续执行？")});
    ASSERT_EQ(game("newgroupagedelegation").size(), 1u);
    r = game("newgroupagedelegation")[0];
    EXPECT_EQ(r.value("delegationname"), "一队");
    EXPECT_EQ(r.value("athleteslimited"), "0");
    // A team band is named by its delegation, so neither the gender nor the group goes with the
    // delete.
    EXPECT_FALSE(hasKey(r, "gender"));
    EXPECT_FALSE(hasKey(r, "groupid"));
}

TEST_F(ParaScoresTest, TeamBandAddChecksItsInputs)
{
    bandTree();
    chooseNode(page->treeGroupAges, bandNode(1));
    // The three arrays run in parallel: click i is refused with messages[i], and values[i] in
    // inputs[i] then satisfies that check. The fifth click, after the loop, is the first one that
    // sends a request.
    const char* messages[] = {"请输入起始年份！", "请输入截止年份！", "请输入代表队名称！", "请至少限报数量！"};
    QLineEdit* inputs[] = {page->edtGroupAge_D_Start, page->edtGroupAge_D_End, page->edtGroupAge_D_Name,
                           page->edtGroupAge_D_Athletes};
    const char* values[] = {"2009", "2010", "二队", "3"};
    QStringList expected;
    for (int i = 0; i < 4; ++i) {
        click("btnGroupAgeNew_D");
        expected << u8(messages[i]);
        inputs[i]->setText(u8(values[i]));
    }
    EXPECT_EQ(DialogService::ShownTexts(), expected);
    click("btnGroupAgeNew_D");
    ASSERT_EQ(game("newgroupagedelegation").size(), 1u);
    const auto r = game("newgroupagedelegation")[0];
    EXPECT_EQ(r.value("delegationname"), "二队");
    EXPECT_EQ(r.value("endyear"), "2010");
    EXPECT_FALSE(hasKey(r, "groupid"));
    // The inputs are emptied after an accepted add, so a second click cannot repeat it.
    EXPECT_EQ(page->edtGroupAge_D_Name->text(), "");
}
