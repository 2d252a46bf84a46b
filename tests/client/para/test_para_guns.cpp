// Gun-holding units: the unit list by role, the sheet of the chosen unit, its
// save in the request path, the refused separators and the unsaved-edit
// question.
#include "ParaTestSupport.h"

#include "ItemListView.h"

#include <QListWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// Checks the gun-holding unit sheet from list to save against scripted SQL answers: choosing a
// unit reads its sheet into twelve fields, an edit turns the save button on, and a save sends the
// values joined by bars in the path of a GET request. The selected unit's id picks the sheet to
// read, and its name goes into the save. Unsaved edits hold back a change of unit until the user
// agrees to drop them. Unit 3 has a stored sheet and unit 5 has none, which gives the tests a
// filled and an empty starting point.
const char* kGunUnits = R"([
 {"OrgID":"ORG1","fUnitID":"3","fUnitName":"东城区"},
 {"OrgID":"ORG1","fUnitID":"5","fUnitName":"西城区"}])";

// The values differ from one another, so a column shown in the wrong field is noticed.
const char* kSheet = R"([{"OrgID":"ORG1","UnitID":"3","UnitName":"东城区","UnitFullName":"东城区体育局",
 "Address":"体育路1号","LegalPerson":"赵","Telephone":"020-1","Manager":"钱","ManagerTele":"139",
 "Contact":"孙","ContactTele":"138","GunCounts":"12","AthleteCounts":"8","AthleteCounts2":"20","remark":"a@b"}])";

// The load test pairs these names by index with its list of expected texts, so the two orders must
// stay in step. This is not the order in which a save joins the values.
const char* kEdits[] = {"edtUnitFullName", "edtUnitAddress",  "edtName_Legal",     "edtTele_Legal",
                        "edtName_Manager", "edtTele_Manager", "edtName_Linkman",   "edtTele_Linkman",
                        "edtAthleteCounts1", "edtAthleteCounts2", "edtGunCounts", "edtRemark"};

}  // namespace

class ParaGunsTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answerSql(Role::Org, "from Info_Unit", rowsJson(kGunUnits));
        // The narrow pattern for unit 3 is scripted ahead of the general one, whose text it also
        // contains. Sheets of other units fall to the general pattern and come back empty.
        server().answerSql(Role::Org, "from Info_Gun_Unit where OrgID='ORG1' and UnitID='3'", rowsJson(kSheet));
        server().answerSql(Role::Org, "from Info_Gun_Unit", rowsJson("[]"));
        server().answer(Role::Org, "APP_Gun_Set_UnitInfo", Reply());
        page->Control_OrgInfo->setCurrentWidget(page->tabUnitGun);
    }

    QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }

    std::vector<devserver::RecordedRequest> saves() { return server().requests("APP_Gun_Set_UnitInfo"); }

    // Counts the sheet queries recorded so far. Tests compare it with an earlier count, because
    // loading the list has already read a sheet.
    int sheetReads()
    {
        int n = 0;
        for (const std::string& sql : SqlTexts(server()))
            n += Contains(sql, "from Info_Gun_Unit") ? 1 : 0;
        return n;
    }

    // Moves the current row before it emits the signal, so the list already stands on the new unit
    // when the page asks about unsaved edits. After a No the page has to move it back.
    void clickUnit(int row)
    {
        QListWidgetItem* item = page->ListUnits->item(row);
        page->ListUnits->setCurrentItem(item);
        emit page->ListUnits->itemClicked(item);
    }
};

TEST_F(ParaGunsTest, ListByRoleShowsTheFirstUnitsSheet)
{
    struct Case {
        int role;
        bool ownOnly;
    };
    for (const Case c : {Case{22, false}, Case{24, false}, Case{20, true}}) {
        SCOPED_TRACE(c.role);
        DM->Login.userflag = c.role;
        // The quote in the unit name must arrive doubled in the query, or it would end the SQL
        // string early.
        DM->Login.unit = u8("本'单位");
        page->btnParaUnitGunClick();
        std::string sql;
        // Queries from the earlier roles are still recorded, so the loop keeps the last match,
        // which belongs to the current role.
        for (const std::string& s : SqlTexts(server()))
            if (Contains(s, "from Info_Unit"))
                sql = s;
        EXPECT_EQ(sql, c.ownOnly ? "select * from Info_Unit where OrgID='ORG1' and fUnitName='本''单位' order by fUnitName"
                                 : "select * from Info_Unit where OrgID='ORG1' order by fUnitName");
    }
    EXPECT_EQ(page->lbFormTitle->text(), u8("持枪单位信息设置"));
    // Both units are listed even after the last role, whose query asks for its own unit only,
    // because the scripted reply does not apply the filter.
    ASSERT_EQ(page->ListUnits->count(), 2);
    const QListWidgetItem* first = page->ListUnits->item(0);
    EXPECT_EQ(first->text(), u8("东城区"));
    EXPECT_EQ(TDM::ListItemDetail(first), "(3)");
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"orgid", "ORG1"}, {"unitid", "3"}, {"unitname", "东城区"}})
        EXPECT_EQ(TDM::ListItemData(first, key), u8(value)) << key;
    EXPECT_EQ(page->ListUnits->currentRow(), 0);
    EXPECT_EQ(page->SelectedUnitID, "3");
    EXPECT_EQ(page->SelectedUnitName, u8("东城区"));
    const char* shown[] = {"东城区体育局", "体育路1号", "赵", "020-1", "钱", "139", "孙", "138", "8", "20", "12", "a@b"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(edit(kEdits[i])->text(), u8(shown[i])) << kEdits[i];
    // Filling the fields from the server must not count as an edit.
    EXPECT_FALSE(page->btnSaveUnitInfo->isEnabled());
    EXPECT_TRUE(saves().empty());
    // The sheet is the unit id's, whatever name it was stored under.
    EXPECT_EQ(SqlTexts(server()).back(), "select * from Info_Gun_Unit where OrgID='ORG1' and UnitID='3'");

    // A unit without a sheet empties the twelve fields.
    clickUnit(1);
    for (const char* name : kEdits)
        EXPECT_EQ(edit(name)->text(), "") << name;
    EXPECT_EQ(page->SelectedUnitName, u8("西城区"));

    // An empty list leaves the fields and the button as they were.
    server().clearScript();
    server().answerSql(Role::Org, "from Info_Unit", rowsJson("[]"));
    edit("edtRemark")->setText("x");
    page->btnSaveUnitInfo->setEnabled(true);
    page->LoadGunUnits();
    EXPECT_EQ(page->ListUnits->count(), 0);
    EXPECT_EQ(edit("edtRemark")->text(), "x");
    EXPECT_TRUE(page->btnSaveUnitInfo->isEnabled());
    EXPECT_TRUE(page->SelectedUnitName.isEmpty());
}

TEST_F(ParaGunsTest, SaveSendsTheSheetInThePathEachValueDecodedAsTyped)
{
    page->LoadGunUnits();
    // Unit 5 has no sheet, so the save starts from twelve empty fields. Twelve values need eleven
    // separators, hence one letter followed by eleven bars.
    clickUnit(1);
    // Only the full name: after the unit name, that letter and eleven bars.
    typeInto("edtUnitFullName", "A");
    leaveField("edtUnitFullName");
    EXPECT_TRUE(page->btnSaveUnitInfo->isEnabled());
    click("btnSaveUnitInfo");
    const auto sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    const auto& first = sent[0];
    EXPECT_EQ(first.role, Role::Org);
    EXPECT_EQ(first.httpMethod, "GET");
    ASSERT_EQ(first.args.size(), 6u);
    EXPECT_EQ(first.args[1], "13800000001");
    EXPECT_EQ(first.args[2], "ORG1");
    EXPECT_EQ(first.args[3], "5001|FP");
    EXPECT_EQ(first.args[4], "西城区");
    EXPECT_EQ(first.args[5], "A|||||||||||");
    EXPECT_FALSE(page->btnSaveUnitInfo->isEnabled());

    // Characters a path would take for its own arrive as typed, in the save's order.
    const std::pair<const char*, const char*> typed[] = {
        {"edtUnitFullName", "射击?队"}, {"edtUnitAddress", "路#3"},   {"edtName_Legal", "100%"},
        {"edtTele_Legal", "020-8"},     {"edtName_Manager", "钱 明"}, {"edtTele_Manager", "139"},
        {"edtName_Linkman", "孙&亮"},   {"edtTele_Linkman", "138"},   {"edtAthleteCounts1", "8"},
        {"edtAthleteCounts2", "20"},    {"edtGunCounts", "12"},       {"edtRemark", "a+b@c.d"}};
    for (const auto& [name, text] : typed) {
        typeInto(name, u8(text));
        leaveField(name);
    }
    click("btnSaveUnitInfo");
    const auto again = saves();
    ASSERT_EQ(again.size(), 2u);
    const auto& second = again[1];
    // The typed table follows the form, but the save has its own order: the legal person comes
    // before the address, for instance, and the athlete counts before the manager.
    EXPECT_EQ(second.args[5], "射击?队|100%|路#3|020-8|8|20|钱 明|139|孙&亮|138|12|a+b@c.d");
    // Left unescaped, a question mark would start the query and a hash the fragment, and the rest
    // of the values would be cut from the path.
    EXPECT_EQ(second.rawPath.find('?'), std::string::npos);
    EXPECT_EQ(second.rawPath.find('#'), std::string::npos);

    // A refusal is shown; the button stays on and the texts stay.
    server().answer(Role::Org, "APP_Gun_Set_UnitInfo", Reply::error(-1, "保存失败"));
    // The successful save turned the button off and no edit follows, so it is switched on by hand
    // to reach the refusal.
    page->btnSaveUnitInfo->setEnabled(true);
    click("btnSaveUnitInfo");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("保存失败"));
    EXPECT_TRUE(page->btnSaveUnitInfo->isEnabled());
    EXPECT_EQ(edit("edtUnitAddress")->text(), u8("路#3"));
}

TEST_F(ParaGunsTest, SeparatorsAreRefusedBeforeAnythingIsSent)
{
    page->LoadGunUnits();
    // Typed: the field takes neither character.
    for (const char* name : {"edtUnitFullName", "edtUnitAddress", "edtName_Legal", "edtRemark"}) {
        // The slash divides the parts of the request path and the bar divides the values, so
        // either one inside a value would shift what comes after it.
        typeInto(name, "a/b|c");
        EXPECT_EQ(edit(name)->text(), "abc") << name;
    }
    // A telephone keeps digits and the hyphen, while the gun count below keeps digits only: 1-2
    // becomes 12.
    typeInto("edtTele_Legal", "02a0-1");
    EXPECT_EQ(edit("edtTele_Legal")->text(), "020-1");
    typeInto("edtGunCounts", "1-2");
    EXPECT_EQ(edit("edtGunCounts")->text(), "12");
    // From the server, or pasted in by code: the save refuses it.
    edit("edtUnitAddress")->setText("1/2号");
    click("btnSaveUnitInfo");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("单位信息中不能含有“/”或“|”字符！"));
    EXPECT_TRUE(saves().empty());
    // Without a unit there is nothing to save.
    page->SelectedUnitName.clear();
    // The refused address is replaced by a plain one, so that the missing unit is the remaining
    // reason for sending nothing.
    edit("edtUnitAddress")->setText("ok");
    click("btnSaveUnitInfo");
    EXPECT_TRUE(saves().empty());
}

TEST_F(ParaGunsTest, ChangingUnitWithUnsavedEditsAsksFirst)
{
    page->LoadGunUnits();
    const int reads = sheetReads();
    typeInto("edtGunCounts", "99");
    leaveField("edtGunCounts");
    DialogService::PushAnswer(DialogService::No);
    clickUnit(1);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("当前单位信息已修改但未保存，是否放弃修改？")});
    // No new read shows that the question comes before the sheet is fetched; the typed 99, the row
    // and the selected name all stay with the first unit.
    EXPECT_EQ(sheetReads(), reads);
    EXPECT_EQ(edit("edtGunCounts")->text(), "99");
    EXPECT_EQ(page->ListUnits->currentRow(), 0);
    EXPECT_EQ(page->SelectedUnitName, u8("东城区"));
    EXPECT_TRUE(page->btnSaveUnitInfo->isEnabled());

    DialogService::PushAnswer(DialogService::Yes);
    clickUnit(1);
    EXPECT_EQ(sheetReads(), reads + 1);
    EXPECT_EQ(edit("edtGunCounts")->text(), "");
    EXPECT_EQ(page->SelectedUnitName, u8("西城区"));

    // Saved edits, or none, change the unit without a word.
    typeInto("edtGunCounts", "5");
    leaveField("edtGunCounts");
    click("btnSaveUnitInfo");
    clickUnit(0);
    // The two texts are the questions answered above, so neither the save nor the changes of unit
    // after it showed another.
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
    // The 12 comes from unit 3's scripted sheet: the 99 typed there earlier was dropped, and the 5
    // was saved for the other unit.
    EXPECT_EQ(edit("edtGunCounts")->text(), "12");
    clickUnit(1);
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
}
