// The organisation record and the gun-holding units of the demo city, read
// from and written to the demo database as the demo manager sees them.
#include "ParaDemoSupport.h"

#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QListWidget>

class ParaOrgDemoTest : public ParaDemoBase {
protected:
    ParaOrgDemoTest() : ParaDemoBase({}) {}

    std::string stored(const char* sql)
    {
        const auto rows = devserver::demoQuery(database, sql, {});
        return rows.empty() ? std::string("<none>") : rows[0].begin()->second;
    }
};

TEST_F(ParaOrgDemoTest, ManagerSeesTheDemoRecordUnlocksAndSavesRules)
{
    page->btnParaOrgsClick();
    EXPECT_EQ(page->edtOrgID->text(), "DEMO01");
    EXPECT_EQ(page->edtOrgName->text(), u8("示范市体育局"));
    EXPECT_EQ(page->edtOrgPrefix->text(), "SF");
    EXPECT_EQ(page->edtInfo_Web_Address->text(), "https://results.sfsports.example");
    EXPECT_EQ(page->edtExpiringDate->dateText(), "2027-12-31");
    EXPECT_EQ(page->cmbOrgFuncType->currentText(), u8("运动员注册+赛事报名及成绩处理功能"));
    EXPECT_EQ(page->cmbStatus->currentText(), u8("正常"));
    EXPECT_TRUE(page->chkOnlyAddAthleteByIDCard->isChecked());
    EXPECT_FALSE(page->chkEnableAppEnroll->isChecked());
    EXPECT_EQ(page->OwnOrgPrefix, "SF");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_FALSE(page->plOrgPara->isEnabled());

    // Level 9 opens the rules and limits, not the administrator's fields.
    QTest::mouseDClick(page->plGridButtons, Qt::LeftButton);
    EXPECT_TRUE(page->plOrgPara->isEnabled());
    EXPECT_FALSE(page->plOrgPara_Admin->isEnabled());
    clickTick("chkEnableAppEnroll");
    typeInto("edtMaxEnrollAge", "30");
    pressEnter("edtMaxEnrollAge");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_EQ(stored("select EnableAppEnroll from Info_Org where OrgID = 'DEMO01'"), "1");
    EXPECT_EQ(stored("select MaxEnrollAge from Info_Org where OrgID = 'DEMO01'"), "30");
}

TEST_F(ParaOrgDemoTest, GunUnitsShowAndSaveTheirSheets)
{
    page->btnParaUnitGunClick();
    ASSERT_EQ(page->ListUnits->count(), 5);
    EXPECT_EQ(page->ListUnits->item(0)->text(), u8("东城区体育局"));
    EXPECT_EQ(page->edtUnitFullName->text(), u8("示范市东城区体育局"));
    EXPECT_EQ(page->edtGunCounts->text(), "12");

    typeInto("edtUnitAddress", u8("体育路#2号?"));
    leaveField("edtUnitAddress");
    click("btnSaveUnitInfo");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_EQ(stored("select Address from Info_Gun_Unit where OrgID = 'DEMO01' and UnitID = '1'"), "体育路#2号?");
    EXPECT_EQ(stored("select LegalPerson from Info_Gun_Unit where OrgID = 'DEMO01' and UnitID = '1'"), "赵东");

    // A unit without a sheet gets one from its first save.
    const int west = page->ListUnits->count() - 1;
    page->ListUnits->setCurrentRow(west);
    emit page->ListUnits->itemClicked(page->ListUnits->item(west));
    EXPECT_EQ(page->SelectedUnitName, u8("西城区体育局"));
    EXPECT_EQ(page->edtUnitFullName->text(), "");
    typeInto("edtUnitFullName", u8("示范市西城区体育局"));
    typeInto("edtGunCounts", "3");
    leaveField("edtGunCounts");
    click("btnSaveUnitInfo");
    EXPECT_EQ(stored("select GunCounts from Info_Gun_Unit where UnitID = '2'"), "3");
    EXPECT_EQ(stored("select UnitFullName from Info_Gun_Unit where UnitID = '2'"), "示范市西城区体育局");

    // The two competing units have ids of their own: each keeps its own sheet.
    for (const int row : {1, 2}) {
        page->ListUnits->setCurrentRow(row);
        emit page->ListUnits->itemClicked(page->ListUnits->item(row));
        EXPECT_EQ(page->edtGunCounts->text(), "") << row;
        typeInto("edtGunCounts", QString::number(row));
        leaveField("edtGunCounts");
        click("btnSaveUnitInfo");
    }
    EXPECT_EQ(stored("select count(*) from Info_Gun_Unit where OrgID = 'DEMO01'"), "4");
    page->ListUnits->setCurrentRow(1);
    emit page->ListUnits->itemClicked(page->ListUnits->item(1));
    EXPECT_EQ(page->edtGunCounts->text(), "1");

    // A sheet stored under the unit's former name is still the unit's: it is
    // read by the id, so a save cannot send the empty fields of a blank sheet.
    devserver::demoQuery(database, "update Info_Gun_Unit set UnitName = '东城区体育总会' where UnitID = '1'", {}, true);
    page->ListUnits->setCurrentRow(0);
    emit page->ListUnits->itemClicked(page->ListUnits->item(0));
    EXPECT_EQ(page->edtUnitFullName->text(), u8("示范市东城区体育局"));
    EXPECT_EQ(page->edtGunCounts->text(), "12");
    typeInto("edtGunCounts", "13");
    leaveField("edtGunCounts");
    click("btnSaveUnitInfo");
    EXPECT_EQ(stored("select count(*) from Info_Gun_Unit where UnitID = '1'"), "1");
    EXPECT_EQ(stored("select GunCounts || '|' || LegalPerson || '|' || UnitName from Info_Gun_Unit where UnitID = '1'"),
              "13|赵东|东城区体育局");
}
