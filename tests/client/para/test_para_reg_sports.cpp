// Registration sports: the list, adding a chosen base sport and deleting one.
#include "ParaTestSupport.h"

#include "ItemListView.h"

#include <QLabel>
#include <QListWidget>

namespace {

using devserver::Reply;
using devserver::Role;

}  // namespace

// Fixture whose server answers each list query with one sport (12, 射击, order 3) and accepts every
// "newsport" request until a test stubs a refusal. Adding and deleting both go out under that
// title, so the tests tell them apart by paratype: 0 adds, 9 deletes.
class ParaRegSportsTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answerSql(Role::Org, "from Info_Sports",
                           rowsJson(R"([{"OrgID":"ORG1","fEventOrder":"3","fEventName":"射击","fEventID":"12"}])"));
        server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), "newsport");
        page->cmbSportBase->addItems({u8("田径"), u8("游泳")});
        // Filling an empty combo box makes Qt select its first item. Going back to -1 lets a test
        // start with no sport chosen.
        page->cmbSportBase->setCurrentIndex(-1);
    }

    // Counts the list queries sent so far. A rise after an action shows that the list was loaded
    // again.
    int listQueries()
    {
        int n = 0;
        for (const std::string& sql : SqlTexts(server()))
            n += Contains(sql, "from Info_Sports") ? 1 : 0;
        return n;
    }
};

TEST_F(ParaRegSportsTest, ListShowsOrderAndIdOfEachSport)
{
    // The quote has to arrive doubled in the SQL text, as 'O''1'. The item's orgid is still ORG1,
    // because it comes from the answered row and not from the login.
    DM->Login.orgid = "O'1";
    page->LoadRegistrationSports(page->ListOrgSports);
    ASSERT_EQ(page->ListOrgSports->count(), 1);
    const QListWidgetItem* item = page->ListOrgSports->item(0);
    EXPECT_EQ(item->text(), u8("射击"));
    EXPECT_EQ(TDM::ListItemDetail(item), "3\t(12)");
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"orgid", "ORG1"}, {"sportid", "12"}, {"sportname", "射击"}, {"order", "3"}})
        EXPECT_EQ(TDM::ListItemData(item, key), u8(value)) << key;
    EXPECT_EQ(page->ListOrgSports->currentItem(), nullptr);
    EXPECT_TRUE(Contains(SqlTexts(server()).back(), "select * from Info_Sports where OrgID='O''1' and Type=0 order by fEventName"));
}

TEST_F(ParaRegSportsTest, TheBaseSportChoiceIsCaptioned)
{
    QStringList captions;
    for (auto* label : page->tabSports->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(u8("选择项目添加"))) << captions.join(" | ").toStdString();
}

TEST_F(ParaRegSportsTest, ChoosingABaseSportAsksAndAdds)
{
    // With index -1 the handler returns without a question, so no answer may be queued before this
    // call.
    page->cmbSportBaseChange();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    DialogService::PushAnswer(DialogService::No);
    page->cmbSportBase->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it by hand.
    emit page->cmbSportBase->activated(1);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("是否真的添加该注册项目？"));
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "newsport").empty());
    // Refusing the question leaves the choice in place. That is why the repeated signal below
    // counts as no change and the number of texts stays at 1.
    EXPECT_EQ(page->cmbSportBase->currentIndex(), 1);
    // The shown item chosen again is no change.
    emit page->cmbSportBase->activated(1);
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);

    DialogService::PushAnswer(DialogService::Yes);
    page->cmbSportBase->setCurrentIndex(0);
    emit page->cmbSportBase->activated(0);
    const auto adds = titled("Interface_Org_Para_Function", "newsport");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "sportname", "paratype",
                                                         "functionpass", "functitle"}));
    EXPECT_EQ(adds[0].value("sportname"), "田径");
    EXPECT_EQ(adds[0].value("paratype"), "0");
    EXPECT_EQ(adds[0].value("functype"), "3");
    // The accepted add loads the list once. The refused one further down must leave this count at
    // 1.
    EXPECT_EQ(listQueries(), 1);

    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-1, "该注册项目已存在！"), "newsport");
    DialogService::PushAnswer(DialogService::Yes);
    page->cmbSportBaseChange();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("该注册项目已存在！"));
    EXPECT_EQ(listQueries(), 1);
}

TEST_F(ParaRegSportsTest, DeleteAsksAndSendsTheItemsSport)
{
    page->LoadRegistrationSports(page->ListOrgSports);
    DialogService::PushAnswer(DialogService::No);
    page->ListOrgSportsButtonClick(page->ListOrgSports->item(0));
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("删除操作有风险，请谨慎操作。\r\r是否真的删除该注册项目？"));
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "newsport").empty());
    DialogService::PushAnswer(DialogService::Yes);
    page->ListOrgSportsButtonClick(page->ListOrgSports->item(0));
    const auto deletes = titled("Interface_Org_Para_Function", "newsport");
    // One request after two clicks: the click answered No sent nothing.
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].value("sportname"), "射击");
    EXPECT_EQ(deletes[0].value("paratype"), "9");
    EXPECT_FALSE(hasKey(deletes[0], "userid"));
    // One query is the load at the start of the test, the second follows the accepted delete.
    EXPECT_EQ(listQueries(), 2);
}
