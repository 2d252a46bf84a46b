// Second-level declaring units: the switches, the list, single and batch
// adds, rename and the delete menu.
#include "ParaTestSupport.h"

#include "ItemListView.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

using devserver::Reply;
using devserver::Role;

// Both units allow subunits, but EnableSubunitDeclare is 0 for the first and 1 for the second.
// That difference lets a test see whose values the switches show.
const char* kUnit = R"([{"OrgID":"ORG1","fUnitID":"1","fUnitName":"东城区","fUnitShortName":"东城","Type":"0",
 "EnableSubunit":"1","EnableSubunitDeclare":"0"},
 {"OrgID":"ORG1","fUnitID":"2","fUnitName":"西城区","fUnitShortName":"西城","Type":"0",
 "EnableSubunit":"1","EnableSubunitDeclare":"1"}])";

}  // namespace

// Fixture with two units loaded and the second-level units of one listed. Each test begins with an
// empty request list, so what it finds there comes from its own steps.
class ParaSubunitsTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        page->OwnOrgType = 1;
        page->OwnOrgFuncType = 4;
        // The alias after the table name matters: "from Info_Unit a" does not match the query on
        // Info_Unit_Declare, which gets its own rows below.
        server().answerSql(Role::Org, "from Info_Unit a", rowsJson(kUnit));
        server().answerSql(Role::Org, "from Info_Unit_Declare",
                           rowsJson(R"([{"fUnitName":"东城区","fUnitName_Declare":"少年宫","AdminMobile":"139"},
                                       {"fUnitName":"东城区","fUnitName_Declare":"体校","AdminMobile":""}])"));
        // Every change succeeds with an empty reply unless a test scripts another answer for the
        // same title.
        for (const char* title : {"subunit", "subdeclare", "newsubunit", "subunitname", "deletesubunit"})
            server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), title);
        // Runs after the scripting, because loading the units asks for these rows at once. The
        // requests it causes are cleared afterwards.
        page->LoadRegistrationUnits(page->ListOrgUnits);
        server().clearRequests();
    }

    // Number of times the second-level list was read since the requests were last cleared. Tests
    // use it to tell one reload per operation from one per name.
    int subunitQueries()
    {
        int n = 0;
        for (const std::string& sql : SqlTexts(server()))
            n += Contains(sql, "from Info_Unit_Declare") ? 1 : 0;
        return n;
    }

    // One value from each "newsubunit" request, in the order sent, by default the name of the new
    // second-level unit.
    std::vector<std::string> sentNames(const char* key = "unit2")
    {
        std::vector<std::string> out;
        for (const auto& r : titled("Interface_Org_Para_Function", "newsubunit"))
            out.push_back(r.value(key));
        return out;
    }
};

// Loading the units is enough to fill the second list; the test clicks nothing.
TEST_F(ParaSubunitsTest, ChosenUnitListsItsSecondLevelUnits)
{
    ASSERT_FALSE(page->plAddUnitDeclare->isHidden());
    ASSERT_EQ(page->ListUnitDeclare->count(), 2);
    const QListWidgetItem* first = page->ListUnitDeclare->item(0);
    EXPECT_EQ(first->text(), u8("少年宫"));
    // The mobile number follows the unit name in brackets. The second row has no number, so its
    // detail is the bare name without an empty pair of brackets.
    EXPECT_EQ(TDM::ListItemDetail(first), u8("东城区[139]"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListUnitDeclare->item(1)), u8("东城区"));
    EXPECT_EQ(TDM::ListItemData(first, "unitdeclare"), u8("少年宫"));
    EXPECT_EQ(TDM::ListItemData(first, "unitname"), u8("东城区"));
    // Quotes in the organisation id and in the unit name must both be doubled in the query: O'1
    // becomes 'O''1'.
    DM->Login.orgid = "O'1";
    page->LoadSubUnits(u8("东'城"));
    EXPECT_TRUE(Contains(SqlTexts(server()).back(),
                         "select * from Info_Unit_Declare where OrgID='O''1' and fUnitName='东''城' order by fUnitName_Declare"));
}

// Showing a unit sets the ticks from its row, and that must not be taken for a change by the user.
TEST_F(ParaSubunitsTest, OnlyAClickOnASwitchSendsAndTheUnitStaysChosen)
{
    page->ListOrgUnits->setCurrentRow(1);
    page->ListOrgUnitsItemClick(page->ListOrgUnits->item(1));
    // The tick was set by the program from the second unit's value 1, and still no request went
    // out.
    EXPECT_TRUE(page->chkEnableUnitDeclare->isChecked());
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());

    clickTick("chkEnableUnitDeclare");
    const auto sent = titled("Interface_Org_Para_Function", "subdeclare");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "unitname", "fieldvalue",
                                                         "paratype", "functionpass", "userid", "functitle"}));
    EXPECT_EQ(sent[0].value("unitname"), "西城区");
    // The tick was on, so the click turns it off and the new state 0 is sent.
    EXPECT_EQ(sent[0].value("fieldvalue"), "0");
    EXPECT_EQ(sent[0].value("functype"), "12");
    // After the change the second unit must still be chosen, otherwise the next switch would act
    // on another one.
    EXPECT_EQ(page->ListOrgUnits->currentRow(), 1);
    EXPECT_EQ(page->edtOldUnitName->text(), u8("西城区"));

    clickTick("chkEnableSubunit");
    const auto subunit = titled("Interface_Org_Para_Function", "subunit");
    ASSERT_EQ(subunit.size(), 1u);
    EXPECT_EQ(subunit[0].value("functype"), "14");
    EXPECT_EQ(subunit[0].value("fieldvalue"), "0");
}

TEST_F(ParaSubunitsTest, ADoubleClickOnTheBatchBoxStartsItAfresh)
{
    page->edtUnitDeclareList->setPlainText(u8("旧的内容"));
    // A scroll area receives its mouse events through the viewport, so the double click has to go
    // there.
    QTest::mouseDClick(page->edtUnitDeclareList->viewport(), Qt::LeftButton);
    EXPECT_EQ(page->edtUnitDeclareList->toPlainText(), u8("【批量添加二级单位名称】"));
}

// The single field is trimmed and can be sent with Return. Text in the batch box takes precedence
// over it.
TEST_F(ParaSubunitsTest, SingleAndBatchAdds)
{
    // Only the prompt line and nothing typed: nothing happens.
    page->btnAddUnitDeclareClick();
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());

    page->edtUnitDeclare->setText(u8(" 少体校 "));
    QTest::keyClick(page->edtUnitDeclare, Qt::Key_Return);
    EXPECT_EQ(sentNames(), std::vector<std::string>{"少体校"});
    EXPECT_EQ(page->edtUnitDeclare->text(), "");
    EXPECT_EQ(subunitQueries(), 1);

    server().clearRequests();
    page->edtUnitDeclare->setText(u8("不用"));
    page->edtUnitDeclareList->setPlainText(u8("【批量添加二级单位名称】\n 甲街道 \n   \n例如：乙\n丙"));
    page->btnAddUnitDeclareClick();
    // Of five lines two are sent: the heading, the blank line and the one starting with 例如 are
    // skipped. Unlike the single field, a batch line keeps its outer blanks. The name 不用 in the
    // single field is not sent.
    EXPECT_EQ(sentNames(), (std::vector<std::string>{" 甲街道 ", "丙"}));
    EXPECT_EQ(page->edtUnitDeclareList->toPlainText(), u8("【批量添加二级单位名称】"));
    // One reload for the whole batch, not one for each name.
    EXPECT_EQ(subunitQueries(), 1);

    // All lines skipped: nothing sent, the list still reloaded.
    server().clearRequests();
    page->edtUnitDeclareList->setPlainText(u8("【批量添加二级单位名称】\n例如"));
    page->btnAddUnitDeclareClick();
    EXPECT_TRUE(sentNames().empty());
    EXPECT_EQ(subunitQueries(), 1);
}

// A failed row does not end the batch by itself; the user decides after each failure.
TEST_F(ParaSubunitsTest, BatchAsksAfterAFailedRowWhetherToStop)
{
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-1, "该二级单位已存在！"), "newsubunit");
    page->edtUnitDeclareList->setPlainText(u8("【】\n甲\n乙\n丙"));
    // The answers go to the two stop questions, not to the error messages. 甲 fails and No carries
    // on, 乙 fails and Yes stops, so 丙 is not sent.
    DialogService::PushAnswer(DialogService::No);
    DialogService::PushAnswer(DialogService::Yes);
    page->btnAddUnitDeclareClick();
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("该二级单位已存在！"), u8("是否终止添加后续记录？"), u8("该二级单位已存在！"),
                           u8("是否终止添加后续记录？")}));
    // The list is read again even when the batch was stopped.
    EXPECT_EQ(subunitQueries(), 1);
}

// Rename works on the clicked item, delete on the item whose button was pressed, which need not be
// the selected one.
TEST_F(ParaSubunitsTest, RenameAndDeleteThePressedUnit)
{
    // No second-level unit has been clicked yet, so there is no old name and nothing is sent.
    page->btnRenameUnit2Click();
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());
    page->ListUnitDeclareItemClick(page->ListUnitDeclare->item(1));
    EXPECT_EQ(page->edtOldUnitName2->text(), u8("体校"));
    page->edtNewUnitName2->setText(u8("少体校"));
    page->btnRenameUnit2Click();
    const auto renames = titled("Interface_Org_Para_Function", "subunitname");
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "unitname", "unitname2",
                                                            "value", "paratype", "functionpass", "userid", "functitle"}));
    // unitname2 carries the old name and value the new one.
    EXPECT_EQ(renames[0].value("unitname2"), "体校");
    EXPECT_EQ(renames[0].value("value"), "少体校");

    // The second item's button, while the first is the selected one.
    page->ListUnitDeclare->setCurrentRow(0);
    page->ListUnitDeclareButtonClick(page->ListUnitDeclare->item(1));
    EXPECT_TRUE(page->pmDeleteList->isVisible());
    // The menu is closed before its action is triggered, so the page has to remember the pressed
    // item beyond the life of the menu.
    page->pmDeleteList->hide();
    DialogService::PushAnswer(DialogService::No);
    page->mDeleteListItem->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将删除该二级申报单位记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？"));
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "deletesubunit").empty());
    page->ListUnitDeclareButtonClick(page->ListUnitDeclare->item(1));
    page->pmDeleteList->hide();
    DialogService::PushAnswer(DialogService::Yes);
    page->mDeleteListItem->trigger();
    const auto deletes = titled("Interface_Org_Para_Function", "deletesubunit");
    ASSERT_EQ(deletes.size(), 1u);
    // 体校 is the item whose button was pressed, although row 0 with 少年宫 is selected.
    EXPECT_EQ(deletes[0].value("unit2"), "体校");
    EXPECT_EQ(deletes[0].value("unitname"), "东城区");
    EXPECT_EQ(deletes[0].value("functype"), "18");
}
