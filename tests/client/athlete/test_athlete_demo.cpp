// The page against the demo database: the demo manager lists the demo
// athletes, narrows them by unit, sport and name, and the first is shown.
#include "AthleteDemoSupport.h"

#include "ComboEdit.h"
#include "DemoMethods.h"
#include "DemoSeed.h"

#include <QComboBox>

#include <QDir>
#include <QTemporaryDir>

class AthleteDemoTest : public AthleteDemoFixture {};

TEST_F(AthleteDemoTest, ManagerListsFiltersAndSelectsTheDemoAthletes)
{
    open(22, 11, 9, true);
    ASSERT_EQ(page->ListAthletes->count(), 300);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：300 人"));
    EXPECT_EQ(page->CurrentAthlete, "A00001");
    EXPECT_EQ(page->PhotoTitleIds, (QStringList{"0", "11", "92"}));
    EXPECT_TRUE(page->CodeListsLoaded);
    EXPECT_EQ(page->cmbNationality->count(), 4);
    EXPECT_EQ(page->AthleteFlagIds, (QStringList{"1", "2"}));

    page->cmbUnit->setEditText(u8("示范县体育局"));
    click("btnQuery");
    EXPECT_EQ(page->ListAthletes->count(), 100);
    page->cmbSport->setEditText(u8("游泳"));
    click("btnQuery");
    ASSERT_EQ(page->ListAthletes->count(), 25);
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        EXPECT_TRUE(TDM::ListItemDetail(page->ListAthletes->item(i)).startsWith(u8("示范县体育局\t游泳\t")));
    const QString name = TDM::ListItemData(page->ListAthletes->item(3), "name");
    page->edtName_Search->setText(name);
    click("btnQuery");
    ASSERT_GE(page->ListAthletes->count(), 1);
    EXPECT_EQ(TDM::ListItemData(page->ListAthletes->item(0), "name"), name);
    EXPECT_EQ(page->ShownAthleteName, name);
    EXPECT_EQ(page->ShownUnit, u8("示范县体育局"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}
