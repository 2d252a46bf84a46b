// The demo: the demo manager opens "教练资料管理" through the main window and
// finds the demo coaches of a sport.
#include "StaffTestSupport.h"

#include "FrmMainNew.h"
#include "UForm_Home.h"

#include <QPushButton>

TEST_F(StaffTest, DemoManagerListsTheDemoCoaches)
{
    auto window = std::make_unique<TNewMainForm>();
    NewMainForm = window.get();
    FrmStaff = page.get();
    QPushButton* button = window->FunctionButton(QStringLiteral("btnCoach_Info"));
    ASSERT_NE(button, nullptr);
    window->btnTestInterfaceClick(button);
    EXPECT_EQ(window->CurrentLayout, page->LayoutForm);
    EXPECT_EQ(page->lbFormTitle->text(), u8("教练员注册管理"));
    PageDrive::chooseItem(page->cmbSport, page->cmbSport->findText(u8("游泳")));
    PageDrive::click(page->btnQuery);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：3 人"));
    ASSERT_EQ(page->ListAthletes->count(), 3);
    EXPECT_EQ(page->ShownStaffId, "S0102");
    EXPECT_EQ(page->edtName_Staff->text(), u8("吴教练"));
    FrmStaff = nullptr;
    NewMainForm = nullptr;
    // The window gives the hosted layout back before it goes.
    page->LayoutForm->setParent(page.get());
    window.reset();
}

// The duty field through the function buttons a user presses in turn: hidden
// in the judge layouts only, whichever function came before.
TEST_F(StaffTest, DutyFieldFollowsTheFunctionsPressed)
{
    auto window = std::make_unique<TNewMainForm>();
    NewMainForm = window.get();
    FrmStaff = page.get();
    const struct {
        const char* button;
        bool duty;
    } steps[] = {
        {"btnJudge_Info", false},   {"btnUser_Query", true},    {"btnJudge_Approve", false}, {"btnUser_Approve", true},
        {"btnJudge_Resume", false}, {"btnSchool_User", true},   {"btnJudge_Declare", false}, {"btnCoach_Info", true},
        {"btnJudge_Info", false},   {"btnStaff_Game", true},    {"btnJudge_Info", false},    {"btnSchool_Coach", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        QPushButton* button = window->FunctionButton(QString::fromLatin1(s.button));
        ASSERT_NE(button, nullptr);
        PageDrive::click(button);
        ASSERT_EQ(window->CurrentLayout, page->LayoutForm);
        EXPECT_EQ(!page->edtDuty_Staff->isHidden(), s.duty);
        EXPECT_EQ(!page->lbDuty_Staff->isHidden(), s.duty);
    }
    FrmStaff = nullptr;
    NewMainForm = nullptr;
    page->LayoutForm->setParent(page.get());
    window.reset();
}
