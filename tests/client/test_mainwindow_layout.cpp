// The working window at a usual size, driven as the demo's users drive it.

#include "MainWindowTestSupport.h"

#include "LocalClock.h"
#include "OptionalDateEdit.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

class DemoWindowTest : public DemoAccountTest {
protected:
    QString pageTitle() const
    {
        auto* title = window->CurrentLayout ? window->CurrentLayout->findChild<QLabel*>("lbFormTitle") : nullptr;
        return title ? title->text() : QString();
    }
};

// The training base's school pages in the order of their buttons, and a new
// athlete typed in after the school parameters: a page sizes its panels from
// the room it gets, and the window must give it that room, not what it asks.
TEST_F(DemoWindowTest, TrainingBaseSchoolPagesStandOneAfterAnother)
{
    logIn("13800000004");
    for (const char* name : {"btnSchool_Athlete", "btnSchool_Request", "btnSchool_Coach", "btnSchool_Total",
                             "btnResult_Test"})
        press(name);
    EXPECT_EQ(window->CurrentLayout, athlete->LayoutForm);
    EXPECT_EQ(athlete->TabControl1->currentWidget(), athlete->tabTestResult);

    press("btnSchool_Para");
    EXPECT_EQ(window->CurrentLayout, schoolPara->LayoutForm);
    press("btnSchool_Athlete");
    ASSERT_TRUE(athlete->btnAddAthlete->isVisible());
    QTest::mouseClick(athlete->btnAddAthlete, Qt::LeftButton);
    // A Chinese name arrives as the input method commits it.
    athlete->edtName_Athlete->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("王小明"));
    QCoreApplication::sendEvent(athlete->edtName_Athlete, &typed);
    QCoreApplication::processEvents();
    EXPECT_EQ(athlete->edtName_Athlete->text(), "王小明");

    // The page fills the window's content area: no scroll box grew around it.
    EXPECT_LE(window->Panel1->height(), window->Viewport3DForm->viewport()->height() + 1);
}


// What the training base saw squeezed: the test tab's hints and date, and the
// coach tree of its teams.
TEST_F(DemoWindowTest, TrainingBaseTestTabAndCoachTreeShowTheirWholeTexts)
{
    logIn("13800000004");
    press("btnResult_Test");
    ASSERT_EQ(athlete->TabControl1->currentWidget(), athlete->tabTestResult);
    QLabel* hint = nullptr;
    for (QLabel* l : athlete->tabTestResult->findChildren<QLabel*>())
        if (l->text() == "勾选上面需要的测试项，生成标题")
            hint = l;
    ASSERT_NE(hint, nullptr);
    // At most two lines, not a character a line.
    EXPECT_GE(2 * hint->width(), hint->fontMetrics().horizontalAdvance(hint->text()));
    TOptionalDateEdit* date = athlete->edtTestDate;
    EXPECT_EQ(date->text(), LocalClock::Today().toString("yyyy-MM-dd"));
    EXPECT_GE(date->width(), date->fontMetrics().horizontalAdvance(date->text()) + 20);

    press("btnSchoolTeam");
    ASSERT_TRUE(athlete->plLeft_Coach->isVisible());
    QTreeWidget* tree = athlete->treeCoachs;
    ASSERT_GT(tree->topLevelItemCount(), 0);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith("示范市体育运动学校【共"));
    EXPECT_LE(tree->header()->sectionSize(0), tree->viewport()->width());
}

struct DemoAccount {
    const char* mobile;
    const char* role;  // the login window's role box, when one is ticked
};

void PrintTo(const DemoAccount& a, std::ostream* os) { *os << a.mobile << (a.role ? a.role : ""); }

class DemoAccountPagesTest : public DemoWindowTest, public ::testing::WithParamInterface<DemoAccount> {};

// Every function button a demo account is offered opens its page within the
// content area of a 1380 × 800 window: no page asks for more room than the
// window has, so nothing of it is cut off or pushed past the window's edge.
TEST_P(DemoAccountPagesTest, EveryFunctionButtonOpensAPageThatFitsTheWindow)
{
    const DemoAccount account = GetParam();
    if (account.role)
        login->findChild<QCheckBox*>(QString::fromLatin1(account.role))->setChecked(true);
    logIn(account.mobile);
    int pressed = 0;
    for (QPushButton* b : window->FunctionButtons()) {
        if (b->isHidden() || !b->isEnabled() || !window->plFuncButtons->isAncestorOf(b))
            continue;
        press(b);
        ++pressed;
        ASSERT_TRUE(window->isVisible()) << b->objectName().toStdString();
        QWidget* page = window->CurrentLayout;
        ASSERT_NE(page, nullptr) << b->objectName().toStdString();
        EXPECT_EQ(page->parentWidget(), window->RectForm) << b->objectName().toStdString();
        // A scroll bar that comes with the page narrows the room; the content
        // follows in the next layout pass.
        const auto room = [&] { return window->Viewport3DForm->viewport()->size(); };
        waitUntil([&] { return window->Panel1->width() <= room().width(); }, 2000);
        const QSize wanted = page->minimumSizeHint();
        EXPECT_LE(wanted.width(), room().width()) << b->objectName().toStdString() << " " << pageTitle().toStdString();
        EXPECT_LE(wanted.height(), room().height()) << b->objectName().toStdString() << " " << pageTitle().toStdString();
        EXPECT_LE(window->Panel1->width(), room().width()) << b->objectName().toStdString() << " " << pageTitle().toStdString();
    }
    EXPECT_GT(pressed, 3);
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoAccountPagesTest,
                         ::testing::Values(DemoAccount{"13800000001", nullptr}, DemoAccount{"13800000002", nullptr},
                                           DemoAccount{"13800000002", "chkAsCoach"},
                                           DemoAccount{"13800000003", nullptr},
                                           DemoAccount{"13800000003", "chkAsJudge"},
                                           DemoAccount{"13800000004", nullptr}, DemoAccount{"13800000005", nullptr}));

// The pages and titles a demo account's buttons open, as the navigation table
// and the athlete page's set-up per function code give them: the result and
// test pages, the club review and the business requests carry the titles of
// their function codes (the school's name for a school coach), and the fitness
// results stay on the home page when the outside fitness plug-in is missing.
struct OpenedPage {
    const char* button;
    const char* page;  // FrmHome or FrmAthlete
    const char* tab;   // the athlete page's tab on show, where it is that page
    const char* title;
};

struct AccountPages {
    DemoAccount account;
    std::vector<OpenedPage> pages;
};

void PrintTo(const AccountPages& a, std::ostream* os) { PrintTo(a.account, os); }

class DemoAccountTitlesTest : public DemoWindowTest, public ::testing::WithParamInterface<AccountPages> {};

TEST_P(DemoAccountTitlesTest, ButtonsOpenTheirPagesUnderTheirTitles)
{
    const AccountPages& c = GetParam();
    if (c.account.role)
        login->findChild<QCheckBox*>(QString::fromLatin1(c.account.role))->setChecked(true);
    logIn(c.account.mobile);
    for (const OpenedPage& p : c.pages) {
        press(p.button);
        const QWidget* expected = QLatin1String(p.page) == QLatin1String("FrmHome") ? home->LayoutForm
                                                                                     : athlete->LayoutForm;
        EXPECT_EQ(window->CurrentLayout, expected) << p.button;
        EXPECT_EQ(window->CurrentLayout->parentWidget(), window->RectForm) << p.button;
        if (p.tab) {
            EXPECT_EQ(athlete->TabControl1->currentWidget()->objectName(), QString::fromLatin1(p.tab)) << p.button;
        }
        if (p.title) {
            EXPECT_EQ(pageTitle(), QString::fromUtf8(p.title)) << p.button;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Demo, DemoAccountTitlesTest,
    ::testing::Values(
        AccountPages{{"13800000001", nullptr},
                     {{"btnAthleteApprove", "FrmAthlete", "tbEntry", "运动员注册审核"},
                      {"btnRequestApprove", "FrmAthlete", "tbEntry", "业务申请审核"},
                      {"btnApprove_School_Org", "FrmAthlete", "tbEntry", "运动员资料管理"}}},
        AccountPages{{"13800000002", nullptr},
                     {{"btnSchool_Athlete", "FrmAthlete", "tbEntry", "运动员资料管理"},
                      {"btnSchool_Request", "FrmAthlete", "tbEntry", "体校业务申请审核"},
                      {"btnResult_Test", "FrmAthlete", "tabTestResult", "运动员资料管理"},
                      {"btnResult_Culture", "FrmAthlete", "tabCultrueResult", "运动员资料管理"},
                      {"btnResult_Outline", "FrmAthlete", "tabOutlineResult", "运动员资料管理"},
                      {"btnResult_Game", "FrmAthlete", "tabGameResult", "运动员资料管理"},
                      {"btnSchool_Athlete_Enroll", "FrmAthlete", "tbEntry", "运动员注册申报"}}},
        AccountPages{{"13800000002", "chkAsCoach"},
                     {{"btnSchool_Request", "FrmAthlete", "tbEntry", "示范市体育运动学校业务审核"},
                      {"btnResult_Test", "FrmAthlete", "tabTestResult", "示范市体育运动学校"},
                      {"btnResult_Game", "FrmAthlete", "tabGameResult", "示范市体育运动学校"}}},
        AccountPages{{"13800000003", nullptr},
                     {{"btnAthlete_Fitness", "FrmHome", nullptr, nullptr},
                      {"btnAthleteDeclare", "FrmAthlete", "tbEntry", "运动员注册申报"},
                      {"btnAthlete_Record", "FrmAthlete", "tbEntry", "备案运动员名单"}}}));
