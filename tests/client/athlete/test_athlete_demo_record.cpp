// The record tab against the demo database, as the demo manager: a demo
// athlete shown whole, a change saved with "__" for the locked fields, a new
// athlete registered, and a declaration and an approval changing the list.
#include "AthleteDemoSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Takes the record tab through showing, changing, adding, declaring and approving an athlete, with
// each click reaching the demo database. SetUp sets the login before it opens the page, and the
// tests then pick an athlete with choose() or start a new one. What a click did is checked in the
// page's fields and list, and for a change also in the recorded request and the stored row.
// DialogService collects the messages, so an empty list of shown texts means that the server and
// the page raised no objection.
class AthleteDemoRecordTest : public AthleteDemoFixture {
protected:
    void SetUp() override
    {
        AthleteDemoFixture::SetUp();
        DM->Login.userflag = 22;
        DM->Login.userpower = 9;
        open(22, 11, 3, true);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on an
        // empty list.
        ASSERT_GT(page->ListAthletes->count(), 0);
    }

    // Finds a row by the athleteid in its data, because the row's text changes with the
    // registration state. Gives null when no row matches. Look the item up again after an action
    // that may rebuild the list instead of keeping the pointer.
    QListWidgetItem* itemOf(const char* athleteId) const
    {
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "athleteid") == QLatin1String(athleteId))
                return page->ListAthletes->item(i);
        return nullptr;
    }

    // Making an item current does not emit Qt's click signal, so the click handler is called as
    // well. A failed ASSERT leaves only this helper; the calling test goes on.
    void choose(const char* athleteId)
    {
        QListWidgetItem* item = itemOf(athleteId);
        ASSERT_NE(item, nullptr) << athleteId;
        page->ListAthletes->setCurrentItem(item);
        page->ListAthletesItemClick(page->ListAthletes, item);
        ASSERT_EQ(page->CurrentAthlete.athleteid, athleteId);
    }

    // Reads the table directly, past page and server. A missing row and an empty value both
    // compare equal to an empty string.
    QString stored(const char* athleteId, const char* key) const
    {
        const auto rows = devserver::demoQuery(database, "select InfoValue from tbAthlete_Info_Extra where fGlid = ?1 "
                                                         "and InfoKey = ?2", {athleteId, key});
        return rows.empty() ? QString() : QString::fromStdString(rows.front().at("InfoValue"));
    }
};

TEST_F(AthleteDemoRecordTest, ADemoAthleteIsShownWholeAndAChangeKeepsTheLockedFields)
{
    choose("A00002");
    EXPECT_FALSE(control<QLineEdit>("edtName_Athlete")->text().isEmpty());
    EXPECT_EQ(control<QLineEdit>("edtParantAddress_Athlete")->text(), u8("示范市示范路2号"));
    EXPECT_EQ(control<QLineEdit>("edtPolice_Athlete")->text(), u8("示范路派出所"));
    EXPECT_EQ(page->cmbGrade_Athlete->currentText(), u8("初三"));
    EXPECT_EQ(page->lbStatus_Athlete->text(), u8("待审核"));
    ASSERT_FALSE(control<QPushButton>("btnModify_Athlete")->isHidden());
    click("btnModify_Athlete");
    PageDrive::type(control<QLineEdit>("edtPolice_Athlete"), u8("东湖派出所"));
    click("btnSave_Athlete");
    const auto saves = titled("infomodify");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].value("coach"), "__");  // a reviewer does not change the coach
    // The table is checked as well as the field, since the field alone could still be showing the
    // typed text.
    EXPECT_EQ(stored("A00002", "policestation"), u8("东湖派出所"));
    EXPECT_EQ(control<QLineEdit>("edtPolice_Athlete")->text(), u8("东湖派出所"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

TEST_F(AthleteDemoRecordTest, ANewAthleteIsRegisteredAndShown)
{
    const int before = page->ListAthletes->count();
    click("btnAddAthlete");
    // findText gives -1 for an unknown unit, which would clear the box; the check of
    // CurrentAthlete.unit below would then fail.
    page->cmbUnit_Athlete->setCurrentIndex(page->cmbUnit_Athlete->findText(u8("示范县体育局")));
    page->cmbSport_Athlete->setCurrentIndex(page->cmbSport_Athlete->findText(u8("田径")));
    // Index 0 is the grade that the last check reads back as 初一.
    page->cmbGrade_Athlete->setCurrentIndex(0);
    enterField("edtName_Athlete");
    type("edtName_Athlete", u8("新队员"));
    type("edtIDCard_Athlete", "110101201001019992");
    leaveField("edtName_Athlete");
    ASSERT_TRUE(control<QPushButton>("btnSave_Athlete")->isEnabled());
    click("btnSave_Athlete");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_EQ(page->ListAthletes->count(), before + 1);
    EXPECT_EQ(page->CurrentAthlete.name, u8("新队员"));
    EXPECT_EQ(page->CurrentAthlete.unit, u8("示范县体育局"));
    EXPECT_EQ(page->cmbGrade_Athlete->currentText(), u8("初一"));
}

TEST_F(AthleteDemoRecordTest, ADeclarationAndAnApprovalChangeTheList)
{
    choose("A00010");  // not declared
    ASSERT_FALSE(control<QPushButton>("btnDeclare")->isHidden());
    click("btnDeclare");
    // The state is the tail of the row's text, so only the end is compared. The review buttons
    // must follow without the athlete being chosen again.
    EXPECT_TRUE(itemOf("A00010")->text().endsWith(u8("注册待审核")));
    EXPECT_EQ(page->lbStatus_Athlete->text(), u8("待审核"));
    ASSERT_FALSE(control<QPushButton>("btnApproveOK")->isHidden());
    click("btnApproveOK");
    EXPECT_TRUE(itemOf("A00010")->text().endsWith(u8("注册已审核")));
    EXPECT_EQ(page->lbStatus_Athlete->text(), u8("已通过"));
    EXPECT_FALSE(control<QPushButton>("btnApproveUndo")->isHidden());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

TEST_F(AthleteDemoRecordTest, ADuplicateIdentityNumberIsRefusedAndTheSaveStaysClosed)
{
    click("btnAddAthlete");
    page->cmbUnit_Athlete->setCurrentIndex(page->cmbUnit_Athlete->findText(u8("示范县体育局")));
    enterField("edtName_Athlete");
    type("edtName_Athlete", u8("重复者"));
    enterField("edtIDCard_Athlete");
    type("edtIDCard_Athlete", "110101200501080015");  // A00010's number
    leaveField("edtIDCard_Athlete");
    // The number is looked up on leaving the field, so the message is there before any save is
    // tried.
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    // Only the start and the end are compared; what stands between them is left open.
    EXPECT_TRUE(DialogService::ShownTexts()[0].startsWith(u8("该身份证已经注册登记!\r登记单位：示范县体育局")));
    EXPECT_TRUE(DialogService::ShownTexts()[0].endsWith(u8("该运动员资料将无法保存，请修改身份证号！")));
    EXPECT_FALSE(control<QPushButton>("btnSave_Athlete")->isEnabled());
    // Another number is free.
    enterField("edtIDCard_Athlete");
    type("edtIDCard_Athlete", "110101201201018888");
    leaveField("edtIDCard_Athlete");
    // Leaving the field with a free number has to lift the block without the form being started
    // again.
    EXPECT_TRUE(control<QPushButton>("btnSave_Athlete")->isEnabled());
}
