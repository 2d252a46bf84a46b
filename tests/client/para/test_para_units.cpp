// Registration units: the list loader by role and search, adding and deleting
// a unit, choosing one, the commands on the chosen unit, and the demo units.
#include "ParaDemoSupport.h"

#include "ItemListView.h"

#include <QListWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// Loads units into the list and checks their texts, the data kept on each item, the panels opened
// for a chosen unit and the commands sent for it. Most tests run on three scripted rows of type 0,
// 4 and 9, and a unit must be chosen before a command on it can be sent. Counts of commands and
// queries rest on the server's record, so tests clear it just before the step they measure. The
// demo tests at the end run the same page on seeded data and can read the stored rows back.
const char* kUnits = R"([
 {"OrgID":"ORG1","fUnitID":"3","fUnitName":"东城区","fUnitShortName":"东城","CreditNo":"C0","Type":"0",
  "AdminUnit":"市局","AdminMobile":"13900000000","EnableSubunitDeclare":"1","EnableSubunit":"1",
  "fUnitFullName":"东城全称","EnableUnitDeclare":"1"},
 {"OrgID":"ORG1","fUnitID":"0","fUnitName":"星河俱乐部","fUnitShortName":"星河","CreditNo":"C4","Type":"4",
  "AdminUnit":"东城区","AdminMobile":"","EnableSubunitDeclare":"","EnableSubunit":"","fUnitFullName":""},
 {"OrgID":"ORG1","fUnitID":"0","fUnitName":"晨光","fUnitShortName":"晨","CreditNo":"","Type":"9",
  "AdminUnit":"","AdminMobile":"","EnableUnitDeclare":"x"}])";

}  // namespace

// Holds the scripted rows and one success answer per command title, so a test needs to script just
// the refusals it wants.
class ParaUnitsTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        units(kUnits);
        for (const char* title : {"newunit", "unitname", "unitorder", "adminunit", "adminmobile", "unitfullname",
                                  "unitapprove", "unitmerge", "unitcreditno"})
            server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), title);
    }

    // Matches on the table with its alias, the same text that lastUnitSql and unitQueries look
    // for; all three must change together if the query's wording does.
    void units(const char* rows) { server().answerSql(Role::Org, "from Info_Unit a", rowsJson(rows)); }

    // Returns the newest unit query still in the record, or an empty string when there is none.
    std::string lastUnitSql()
    {
        std::string last;
        for (const std::string& sql : SqlTexts(server()))
            if (Contains(sql, "from Info_Unit a"))
                last = sql;
        return last;
    }

    // Counts unit queries since the record was last cleared. Tests use it to prove that a command
    // reloaded the list exactly once, or not at all.
    int unitQueries()
    {
        int n = 0;
        for (const std::string& sql : SqlTexts(server()))
            n += Contains(sql, "from Info_Unit a") ? 1 : 0;
        return n;
    }

    // Setting the current row in code does not emit Qt's item click, so the click handler is
    // called by hand after it.
    void choose(int row)
    {
        page->ListOrgUnits->setCurrentRow(row);
        page->ListOrgUnitsItemClick(page->ListOrgUnits->item(row));
    }
};

TEST_F(ParaUnitsTest, LoaderShowsEachKindAndSelectsTheFirstUnit)
{
    page->LoadRegistrationUnits(page->ListOrgUnits);
    ASSERT_EQ(page->ListOrgUnits->count(), 3);
    const QListWidgetItem* first = page->ListOrgUnits->item(0);
    // The type picks the bracketed kind: 0 is 注册单位, 4 is 参赛单位, and 9 is a 参赛单位 still waiting for
    // approval.
    EXPECT_EQ(first->text(), u8("东城区【注册单位】"));
    // A registration unit hides its credit code and administering unit.
    EXPECT_EQ(TDM::ListItemDetail(first), u8("3-东城（Tel:13900000000）√"));
    EXPECT_EQ(page->ListOrgUnits->item(1)->text(), u8("星河俱乐部【参赛单位】"));
    // Traced from row two: id 0, a dash, the short name, then [C4] and 【东城区】. It has no mobile, so
    // no Tel part appears.
    EXPECT_EQ(TDM::ListItemDetail(page->ListOrgUnits->item(1)), u8("0-星河[C4]【东城区】"));
    EXPECT_EQ(page->ListOrgUnits->item(2)->text(), u8("晨光【参赛单位，待审核】"));
    // Empty parts leave no empty brackets behind, and an EnableUnitDeclare of "x" does not earn
    // the check mark.
    EXPECT_EQ(TDM::ListItemDetail(page->ListOrgUnits->item(2)), u8("0-晨"));
    // The data keys are lower case and shorter than the column names, for example fUnitShortName
    // is kept as shortname.
    const std::pair<const char*, const char*> data[] = {
        {"orgid", "ORG1"},          {"unitid", "3"},          {"unitname", "东城区"},     {"shortname", "东城"},
        {"creditno", "C0"},         {"fullname", "东城全称"}, {"adminunit", "市局"},      {"adminmobile", "13900000000"},
        {"subunitdeclare", "1"},    {"enablesubunit", "1"},   {"unittype", "0"},
    };
    for (const auto& [key, value] : data)
        EXPECT_EQ(TDM::ListItemData(first, key), u8(value)) << key;
    // The loader itself chooses the first row and fills the boxes; no click has happened yet.
    EXPECT_EQ(page->ListOrgUnits->currentRow(), 0);
    EXPECT_EQ(page->edtOldUnitName->text(), u8("东城区"));
    EXPECT_EQ(page->edtOldUnitID->text(), "3");
    EXPECT_EQ(page->edtCreditNo2->text(), "C0");
    // The check mark's column is asked for.
    const auto queries = server().requests("APP_Open_Sql");
    ASSERT_FALSE(queries.empty());
    EXPECT_TRUE(Contains(queries.back().value("titles"), ";funitfullname;enableunitdeclare"));
    // Loading and choosing set boxes and switches in code, which must not send a command.
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());

    // The old rows are dropped from the script first, so the empty answer is the one that counts.
    server().clearScript();
    units("[]");
    page->LoadRegistrationUnits(page->ListOrgUnits);
    EXPECT_EQ(page->ListOrgUnits->count(), 0);
    // With no unit left, the previous unit's name must go too, since commands take their target
    // from this box.
    EXPECT_EQ(page->edtOldUnitName->text(), "");
}

TEST_F(ParaUnitsTest, QueryNarrowsByRoleAndSearch)
{
    struct Case {
        int role;
        const char* search;
        const char* part;
        // Tells whether the statement should contain "like", that is, whether the search text had
        // any effect.
        bool searched;
    };
    // Role 22 sees all three types, role 20 its own unit and those it administers, and role 24
    // just its own. A search of blanks adds no condition, and role 24 ignores the search text. A
    // name matches in part but a credit code must be equal: O'K gives like '%O''K%' or ='O''K'.
    const Case cases[] = {
        {22, "  ", "a.Type in (0,4,9) order by a.Type", false},
        {22, "O'K", "a.Type in (0,4,9) and (a.fUnitName like '%O''K%' or a.CreditNo='O''K')", true},
        {20, "x", "and (a.fUnitName='本''单位' or (a.AdminUnit='本''单位' and (a.fUnitName like '%x%'", true},
        {20, "", "and (a.fUnitName='本''单位' or (a.AdminUnit='本''单位')) order by", false},
        {24, "x", "and a.fUnitName='本''单位' order by", false},
    };
    // The quotes in the unit and in orgid prove that login values are doubled in the SQL as well
    // as typed text.
    DM->Login.unit = u8("本'单位");
    DM->Login.orgid = "O'1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        DM->Login.userflag = c.role;
        page->edtSearchName->setText(u8(c.search));
        page->LoadRegistrationUnits(page->ListOrgUnits);
        const std::string sql = lastUnitSql();
        EXPECT_TRUE(Contains(sql, "a.orgid='O''1'")) << sql;
        EXPECT_TRUE(Contains(sql, c.part)) << sql;
        EXPECT_EQ(Contains(sql, "like"), c.searched) << sql;
        // Within a type, registration units sort by their own number. The others get a fixed 999
        // or 9999, so the name decides among them.
        EXPECT_TRUE(Contains(sql, "order by a.Type, case when a.Type=0 then a.fUnitID when a.Type=4 then 999 else "
                                  "9999 end, a.fUnitName"))
            << sql;
    }
}

TEST_F(ParaUnitsTest, TheSearchButtonQueriesTheTypedName)
{
    DM->Login.userflag = 22;
    page->edtSearchName->setText(u8("晨"));
    // The count is taken before the click and compared after it, so earlier queries do not matter.
    const int before = unitQueries();
    click("btnSearchUnit");
    EXPECT_EQ(unitQueries(), before + 1);
    EXPECT_TRUE(Contains(lastUnitSql(), "a.fUnitName like '%晨%'")) << lastUnitSql();
}

TEST_F(ParaUnitsTest, AddChecksItsInputsThenSendsAndReloads)
{
    struct Case {
        const char *name, *shortName, *credit;
        int kind;
        const char* message;
    };
    // Each row passes one check more than the row before, which fixes their order: name, short
    // name, kind, credit code. Blanks count as empty, and kind -1 means nothing is chosen in the
    // combo box.
    const Case refusals[] = {
        {" ", "S", "", 0, "请输入单位名称！"},
        {"N", " ", "", 0, "请输入单位简称！"},
        {"N", "S", "", -1, "请选择单位类别！"},
        {"N", "S", "  ", 1, "请输入单位统一社会信用代码！"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.message);
        page->edtOrgUnitName->setText(u8(c.name));
        page->edtShortName->setText(u8(c.shortName));
        page->edtCreditNo->setText(u8(c.credit));
        page->cmbUnitType->setCurrentIndex(c.kind);
        page->btnAddUnitClick();
        EXPECT_EQ(DialogService::ShownTexts().last(), u8(c.message));
    }
    // None of the four refused tries may have reached the server.
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "newunit").empty());

    // Combo index 0 is sent as type 0 and index 1 as type 4, so the index itself must not be sent.
    // Index 0 also shows that a registration unit needs no credit code.
    const std::pair<int, const char*> kinds[] = {{0, "0"}, {1, "4"}};
    for (const auto& [kind, paratype] : kinds) {
        // Clearing per pass lets each kind expect exactly one add and one reload.
        server().clearRequests();
        page->edtOrgUnitName->setText(u8(" 新单位 "));
        page->edtShortName->setText("NS");
        page->edtCreditNo->setText(kind ? "CR1" : "");
        page->cmbUnitType->setCurrentIndex(kind);
        page->btnAddUnitClick();
        const auto adds = titled("Interface_Org_Para_Function", "newunit");
        ASSERT_EQ(adds.size(), 1u);
        EXPECT_EQ(keysOf(adds[0]), (std::vector<std::string>{"orgid", "mstaffid", "functype", "unitname", "shortname",
                                                              "creditno", "paratype", "functionpass", "functitle"}));
        EXPECT_EQ(adds[0].value("unitname"), "新单位");
        EXPECT_EQ(adds[0].value("creditno"), kind ? "CR1" : "");
        EXPECT_EQ(adds[0].value("paratype"), paratype);
        EXPECT_EQ(adds[0].value("functype"), "2");
        EXPECT_EQ(page->edtOrgUnitName->text(), "");
        // The name is emptied after a success but the kind stays, so several units of one kind can
        // be entered in a row.
        EXPECT_EQ(page->cmbUnitType->currentIndex(), kind);
        EXPECT_EQ(unitQueries(), 1);
    }

    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-1, "该单位名称已存在！"), "newunit");
    page->edtOrgUnitName->setText("N");
    page->edtShortName->setText("S");
    page->cmbUnitType->setCurrentIndex(0);
    page->btnAddUnitClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("该单位名称已存在！"));
    // On a refusal the typed name stays for correction.
    EXPECT_EQ(page->edtOrgUnitName->text(), "N");
}

TEST_F(ParaUnitsTest, DeleteAsksAndNamesThePressedUnit)
{
    page->LoadRegistrationUnits(page->ListOrgUnits);
    server().clearRequests();
    // Answered No first: the question is shown but nothing may be sent.
    DialogService::PushAnswer(DialogService::No);
    page->ListOrgUnitsButtonClick(page->ListOrgUnits->item(1));
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("删除操作有风险，请谨慎操作。\r\r是否真的删除该注册单位？"));
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "newunit").empty());

    DialogService::PushAnswer(DialogService::Yes);
    page->ListOrgUnitsButtonClick(page->ListOrgUnits->item(1));
    const auto deletes = titled("Interface_Org_Para_Function", "newunit");
    ASSERT_EQ(deletes.size(), 1u);
    // A delete travels under the add's functitle. It leaves out shortname and creditno and is told
    // apart by paratype 9.
    EXPECT_EQ(keysOf(deletes[0]), (std::vector<std::string>{"orgid", "mstaffid", "functype", "unitname", "paratype",
                                                             "functionpass", "functitle"}));
    // The loader left row 0 current, so this name proves that the delete takes the pressed item
    // and not the chosen one.
    EXPECT_EQ(deletes[0].value("unitname"), "星河俱乐部");
    EXPECT_EQ(deletes[0].value("paratype"), "9");
    EXPECT_EQ(unitQueries(), 1);
}

TEST_F(ParaUnitsTest, PanelsCarryTheirHeadingsAndEveryBoxItsLabel)
{
    // Panels are given as member pointers, so a renamed panel fails to compile; the boxes below
    // are looked up by object name at run time.
    const std::pair<QWidget* TFrmPara::*, const char*> headings[] = {
        {&TFrmPara::plUnitRename, "变更单位名称或简称（名称简称可同时变更，也可只变更其中一项）"},
        {&TFrmPara::plUnitMobile, "设置单位管理员手机号（用于发送用户审核通知短信）"},
        {&TFrmPara::plUnitOther, "其他设置"},
        {&TFrmPara::plSetUnitID, "单位显示顺序设置"},
    };
    for (const auto& [panel, heading] : headings)
        EXPECT_EQ(headingOf(page.get()->*panel), u8(heading)) << heading;
    const std::pair<const char*, const char*> captions[] = {
        {"edtOldUnitName", "原单位名称"},        {"edtNewUnitName", "新单位名称"},
        {"edtNewShortName", "新单位简称"},       {"edtFullName", "二级平台显示名称"},
        {"edtCreditNo2", "单位统一社会信用代码"}, {"edtOldAdminMobile", "原管理员手机："},
        {"edtNewAdminMobile", "新管理员手机："}, {"edtOldAdminUnit", "原管辖单位："},
        {"edtNewAdminUnit", "新管辖单位："},     {"edtOldUnitID", "原显示顺序号："},
        {"edtNewUnitID", "新显示顺序号："},
        // The new unit's inputs.
        {"cmbUnitType", "单位类别"},             {"edtOrgUnitName", "单位名称"},
        {"edtShortName", "单位简称"},            {"edtCreditNo", "单位统一社会信用代码"},
    };
    for (const auto& [control, caption] : captions)
        EXPECT_EQ(captionOf(control), u8(caption)) << control;
}

TEST_F(ParaUnitsTest, ChoosingAUnitShowsItsPanelsByKindAndRole)
{
    // With these two values the organisation has second-level units, which the sub-unit and
    // declare columns below depend on.
    page->OwnOrgType = 1;
    page->OwnOrgFuncType = 5;
    struct Case {
        int row;
        int role;
        bool other, merge, approve, credit, subunit, declare;
    };
    // Row 0 is type 0, row 1 type 4 and row 2 type 9. Role 22 gets the other settings and the
    // merge for rows 1 and 2, and the approval just for the pending row 2. Role 20 gets neither,
    // but still sees the credit button on row 2 and the declare panel on row 0.
    const Case cases[] = {
        {0, 22, false, false, false, false, true, true},
        {1, 22, true, true, false, true, false, false},
        {2, 22, true, true, true, true, false, false},
        {2, 20, false, false, false, true, false, false},
        {0, 20, false, false, false, false, false, true},
    };
    page->LoadRegistrationUnits(page->ListOrgUnits);
    for (const Case& c : cases) {
        // Packs both values into one number for the failure text: 222 is row 2 with role 22.
        SCOPED_TRACE(c.row * 100 + c.role);
        // The role changes without a reload, so what is shown must be worked out again at each
        // choice.
        DM->Login.userflag = c.role;
        choose(c.row);
        // isHidden tells what was set on the widget itself. isVisible would also be false whenever
        // a parent is not shown.
        EXPECT_EQ(!page->plUnitOther->isHidden(), c.other);
        EXPECT_EQ(!page->btnUnitMerge->isHidden(), c.merge);
        EXPECT_EQ(!page->btnApproveOK->isHidden(), c.approve);
        EXPECT_EQ(!page->btnCreditNo->isHidden(), c.credit);
        EXPECT_EQ(!page->chkEnableSubunit->isHidden(), c.subunit);
        EXPECT_EQ(!page->plAddUnitDeclare->isHidden(), c.declare);
        if (c.credit) {
            // A visible credit button starts disabled; it opens once the code box has been
            // confirmed.
            EXPECT_FALSE(page->btnCreditNo->isEnabled());
        }
    }
    DM->Login.userflag = 22;
    choose(0);
    EXPECT_TRUE(page->chkEnableSubunit->isChecked());
    EXPECT_TRUE(page->chkEnableUnitDeclare->isChecked());
    // Not an organisation with second-level units: both switches off.
    page->OwnOrgFuncType = 9;
    // The organisation's kind is read when a unit is chosen, so the same row is chosen again to
    // apply the change.
    choose(0);
    EXPECT_FALSE(page->chkEnableSubunit->isChecked());
    EXPECT_FALSE(page->chkEnableUnitDeclare->isChecked());
    EXPECT_TRUE(page->plAddUnitDeclare->isHidden());
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());
}

TEST_F(ParaUnitsTest, EachCommandSendsItsKeysAndReloads)
{
    struct Case {
        const char* button;
        const char* field;  // typed into before the click
        const char* value;
        const char* functitle;
        const char* functype;  // "" not sent
        // The keys special to this command, in the order in which they are expected between the
        // fixed leading and trailing keys.
        std::vector<std::pair<std::string, std::string>> own;
        bool asks;
    };
    // A rename may change one name alone. With just the short name typed, newunitname repeats the
    // old name; with just the new name typed, shortname goes empty. btnSetAdminUNit aims at no
    // single unit and sends XX for both unitname and adminunit. The rows marked true ask first.
    const std::vector<Case> cases = {
        {"btnRenameUnit", "edtNewShortName", "星", "unitname", "8",
         {{"unitname", "星河俱乐部"}, {"newunitname", "星河俱乐部"}, {"shortname", "星"}}, false},
        {"btnRenameUnit", "edtNewUnitName", "银河", "unitname", "8",
         {{"unitname", "星河俱乐部"}, {"newunitname", "银河"}, {"shortname", ""}}, false},
        {"btnSaveUnitID", "edtNewUnitID", "12", "unitorder", "10", {{"unitname", "星河俱乐部"}, {"unitid", "12"}}, false},
        {"btnSaveAdminUnit", "edtNewAdminUnit", "西城", "adminunit", "11",
         {{"unitname", "星河俱乐部"}, {"adminunit", "西城"}}, false},
        {"btnSetAdminUNit", "", "", "adminunit", "11", {{"unitname", "XX"}, {"adminunit", "XX"}}, true},
        {"btnSaveAdminMobile", "edtNewAdminMobile", "139-1", "adminmobile", "13",
         {{"unitname", "星河俱乐部"}, {"fieldvalue", "139-1"}}, false},
        {"btnSaveFullName", "edtFullName", "全称", "unitfullname", "", {{"unitname", "星河俱乐部"}, {"fullname", "全称"}},
         false},
        {"btnApproveOK", "", "", "unitapprove", "52", {{"unitname", "星河俱乐部"}}, true},
        {"btnUnitMerge", "edtNewUnitName", "东城区", "unitmerge", "51",
         {{"unitname", "星河俱乐部"}, {"newunitname", "东城区"}}, true},
        {"btnCreditNo", "edtCreditNo2", "CR9", "unitcreditno", "", {{"unitname", "星河俱乐部"}, {"creditno", "CR9"}},
         false},
    };
    page->LoadRegistrationUnits(page->ListOrgUnits);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Chosen afresh for each case, because every command reloads the list and the inputs of
        // one case must not leak into the next.
        choose(1);
        if (*c.field)
            control<QLineEdit>(c.field)->setText(u8(c.value));
        // Setting the text in code does not confirm it. Without this call the button stays
        // disabled, and click() on a disabled button does nothing.
        if (QByteArray(c.field) == "edtCreditNo2")
            page->edtCreditNo2Validating();
        server().clearRequests();
        if (c.asks) {
            // For commands that ask, a No must send nothing; the Yes queued after it serves the
            // second click.
            DialogService::PushAnswer(DialogService::No);
            page->findChild<QPushButton*>(c.button)->click();
            EXPECT_TRUE(titled("Interface_Org_Para_Function", c.functitle).empty());
            DialogService::PushAnswer(DialogService::Yes);
        }
        page->findChild<QPushButton*>(c.button)->click();
        const auto sent = titled("Interface_Org_Para_Function", c.functitle);
        ASSERT_EQ(sent.size(), 1u);
        // Builds the expected key list. For btnSaveUnitID it is orgid, mstaffid, functype,
        // unitname, unitid, then paratype, functionpass, userid and functitle.
        std::vector<std::string> keys{"orgid", "mstaffid"};
        if (*c.functype)
            keys.push_back("functype");
        for (const auto& [key, value] : c.own) {
            keys.push_back(key);
            EXPECT_EQ(sent[0].value(key), value) << key;
        }
        for (const char* key : {"paratype", "functionpass", "userid", "functitle"})
            keys.push_back(key);
        EXPECT_EQ(keysOf(sent[0]), keys);
        // A key that was not sent reads as an empty string, so this also holds for the two
        // commands without a functype.
        EXPECT_EQ(sent[0].value("functype"), c.functype);
        EXPECT_EQ(sent[0].value("paratype"), "0");
        EXPECT_EQ(unitQueries(), 1);
    }
}

TEST_F(ParaUnitsTest, CommandsNeedTheirFieldsAndKeepThePageOnARefusal)
{
    page->LoadRegistrationUnits(page->ListOrgUnits);
    choose(1);
    server().clearRequests();
    // Nothing typed: no command but the set-all one goes out.
    for (const char* button : {"btnRenameUnit", "btnSaveUnitID", "btnSaveAdminUnit", "btnSaveAdminMobile", "btnUnitMerge"})
        page->findChild<QPushButton*>(button)->click();
    // With no old name the page has no unit to act on, so these commands must stay silent too.
    page->edtOldUnitName->clear();
    for (const char* button : {"btnSaveFullName", "btnApproveOK", "btnCreditNo"})
        page->findChild<QPushButton*>(button)->click();
    EXPECT_TRUE(server().requests("Interface_Org_Para_Function").empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // Puts back the old name that was cleared above, so the next command really is sent.
    choose(1);
    server().clearRequests();
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-1, "单位不存在！"), "unitorder");
    page->edtNewUnitID->setText("7");
    page->btnSaveUnitIDClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("单位不存在！"));
    EXPECT_EQ(page->edtNewUnitID->text(), "7");
    // A refusal does not reload; a reload would choose a unit again and could wipe the typed
    // value.
    EXPECT_EQ(unitQueries(), 0);
}

TEST_F(ParaUnitsTest, AfterACommandTheChangedUnitIsChosenAgain)
{
    page->LoadRegistrationUnits(page->ListOrgUnits);
    // Row 2 is used because a plain reload chooses row 0, so staying on row 2 proves that the page
    // restored the choice.
    choose(2);
    page->edtNewAdminUnit->setText(u8("西城"));
    page->btnSaveAdminUnitClick();
    EXPECT_EQ(page->ListOrgUnits->currentRow(), 2);
    EXPECT_EQ(page->edtOldUnitName->text(), u8("晨光"));
    EXPECT_EQ(page->edtNewAdminUnit->text(), "");
}

TEST_F(ParaUnitsTest, CreditCodeButtonOpensOnConfirmingTheCode)
{
    page->LoadRegistrationUnits(page->ListOrgUnits);
    choose(1);
    ASSERT_FALSE(page->btnCreditNo->isEnabled());
    typeInto("edtCreditNo2", "X");
    // Return in the box confirms the code and enables the button; this is the user's way to what
    // the command test does by calling the handler.
    QTest::keyClick(page->edtCreditNo2, Qt::Key_Return);
    EXPECT_TRUE(page->btnCreditNo->isEnabled());
}

// Builds the page on the seeded demo scripts in place of scripted answers, so changes are stored
// and show up in the next query.
class ParaUnitsDemoTest : public ParaDemoBase {
protected:
    ParaUnitsDemoTest() : ParaDemoBase({"demo.sql", "demo_para.sql", "demo_org.sql"}) {}
};

TEST_F(ParaUnitsDemoTest, DemoUnitsListAddAndRename)
{
    page->btnParaUnitsClick();
    ASSERT_EQ(page->ListOrgUnits->count(), 5);
    EXPECT_EQ(page->ListOrgUnits->item(0)->text(), u8("东城区体育局【注册单位】"));
    EXPECT_TRUE(TDM::ListItemDetail(page->ListOrgUnits->item(0)).endsWith(u8("√")));
    EXPECT_EQ(page->ListOrgUnits->item(4)->text(), u8("晨光田径俱乐部【参赛单位，待审核】"));

    page->edtOrgUnitName->setText(u8("南城区体育局"));
    page->edtShortName->setText(u8("南城"));
    page->cmbUnitType->setCurrentIndex(0);
    page->btnAddUnitClick();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    ASSERT_EQ(page->ListOrgUnits->count(), 6);
    // The list sorts by type first, so the new registration unit lands on row 3, ahead of the
    // pending club, and not at the end.
    EXPECT_EQ(page->ListOrgUnits->item(3)->text(), u8("南城区体育局【注册单位】"));

    page->ListOrgUnits->setCurrentRow(3);
    page->ListOrgUnitsItemClick(page->ListOrgUnits->item(3));
    page->edtNewUnitName->setText(u8("南城区教育体育局"));
    page->btnRenameUnitClick();
    // Reads the stored row directly. Just the new name was typed, so this shows that an empty
    // short name in a rename keeps the old one.
    const auto rows = devserver::demoQuery(database, "select fUnitShortName from Info_Unit where fUnitName = ?1",
                                           {"南城区教育体育局"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("fUnitShortName"), "南城");
    // The renamed unit is chosen again under its new name, although the name it was chosen by no
    // longer exists.
    EXPECT_EQ(page->edtOldUnitName->text(), u8("南城区教育体育局"));
}

TEST_F(ParaUnitsDemoTest, TheDemoDeclaringUnitFindsItsOwnUnit)
{
    DM->Login.userflag = 20;
    DM->Login.userpower = 9;
    DM->Login.unit = u8("示范市第一中学");
    open(1);
    ASSERT_EQ(page->Control_OrgInfo->currentWidget(), page->tabUnits);
    // At least one and not exactly one, since role 20 also sees units that it administers.
    ASSERT_GE(page->ListOrgUnits->count(), 1);
    EXPECT_EQ(page->ListOrgUnits->item(0)->text(), u8("示范市第一中学【注册单位】"));
    EXPECT_EQ(page->edtOldAdminMobile->text(), "13800000003");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

TEST_F(ParaUnitsDemoTest, DemoSportsListAndAdd)
{
    page->btnParaSportsClick();
    ASSERT_EQ(page->ListOrgSports->count(), 2);
    EXPECT_EQ(page->ListOrgSports->item(0)->text(), u8("游泳"));
    page->cmbSportBase->addItem(u8("射击"));
    page->cmbSportBase->setCurrentIndex(page->cmbSportBase->count() - 1);
    // Adding a sport asks first, so the Yes must be queued before the change handler runs.
    DialogService::PushAnswer(DialogService::Yes);
    page->cmbSportBaseChange();
    EXPECT_EQ(page->ListOrgSports->count(), 3);
}
