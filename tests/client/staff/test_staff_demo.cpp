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
