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
    EXPECT_EQ(page->edtName_Staff->text(), u8("吴建峰"));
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

// The home page's review buttons open the reviews with the server's prepared
// filter: the opening query runs with it and greets with the list, not with a
// request to choose a unit or sport first.
TEST_F(StaffTest, HomeReviewButtonsOpenTheirListsWithoutAQuestion)
{
    auto window = std::make_unique<TNewMainForm>();
    auto home = std::make_unique<TFrmHome>();
    NewMainForm = window.get();
    FrmStaff = page.get();
    FrmHome = home.get();
    home->RefreshHome(nullptr);
    home->show();
    const struct {
        int tag;
        const char* title;
    } reviews[] = {{82, "教练员注册审核"}, {92, "裁判员注册审核"}};
    for (const auto& r : reviews) {
        SCOPED_TRACE(r.tag);
        QPushButton* button = nullptr;
        for (QPushButton* b : home->btnFast_Button)
            if (!b->isHidden() && TFrmHome::ButtonTag(b) == r.tag)
                button = b;
        ASSERT_NE(button, nullptr);
        DialogService::ClearShownTexts();
        server().clearRequests();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(window->CurrentLayout, page->LayoutForm);
        EXPECT_EQ(page->lbFormTitle->text(), u8(r.title));
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
        const auto lists = titled("Interface_Staff_Function", "stafflist");
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].value("addon"), " a.EnrollStatus=2 ");
        EXPECT_GT(page->ListAthletes->count(), 0);
        EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：%1 人").arg(page->ListAthletes->count()));
    }
    FrmHome = nullptr;
    FrmStaff = nullptr;
    NewMainForm = nullptr;
    page->LayoutForm->setParent(page.get());
    home->LayoutForm->setParent(home.get());
    window.reset();
}
