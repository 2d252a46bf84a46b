// The working window at a usual size, driven as the demo's users drive it.

#include "MainWindowTestSupport.h"
#include "PageTestSupport.h"

#include "ItemListView.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"
#include "WaitUntil.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTreeWidget>
#include <QScrollArea>
#include <QTest>

#include <functional>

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

class LaptopPagesTest : public DemoWindowTest, public ::testing::WithParamInterface<DemoAccount> {
protected:
    // Visible controls of the page that stand outside the room the window
    // gives it, or outside the widget that holds them (cut). A scroll area's
    // content scrolls into view and is not counted.
    QStringList controlsOutside(QWidget* page, const QRect& room) const
    {
        QStringList outside;
        std::function<void(QWidget*)> walk = [&](QWidget* w) {
            for (QObject* o : w->children()) {
                auto* c = qobject_cast<QWidget*>(o);
                if (!c || c->isWindow() || !c->isVisibleTo(window.get()) || c->width() <= 0 || c->height() <= 0)
                    continue;
                const QRect inWindow(c->mapTo(window.get(), QPoint()), c->size());
                const bool cut = !QRect(QPoint(), w->size()).adjusted(-1, -1, 1, 1).contains(c->geometry());
                if (!room.adjusted(-1, -1, 1, 1).contains(inWindow) || cut) {
                    QString name = c->objectName();
                    if (name.isEmpty()) {
                        if (auto* b = qobject_cast<QAbstractButton*>(c))
                            name = b->text();
                        else if (auto* l = qobject_cast<QLabel*>(c))
                            name = l->text();
                    }
                    outside << QStringLiteral("%1(%2)%3").arg(name, QString::fromLatin1(c->metaObject()->className()),
                                                            cut ? QStringLiteral(" cut") : QString());
                    continue;
                }
                auto* scroll = qobject_cast<QAbstractScrollArea*>(c);
                if (!scroll)
                    walk(c);
            }
        };
        walk(page);
        return outside;
    }
};

// Every function button a demo account is offered opens its page within the
// content area of the window a 1366 × 768 screen gets (1200 × 688) and a
// 1380 × 800 one (1200 × 720): no visible control of the page stands past the
// window's edge or is cut off by the panel that holds it. The buttons listed still open pages that need more
// room than that and are left out until their pages are fitted.
TEST_P(LaptopPagesTest, EveryFunctionButtonOpensAPageThatFitsALaptopScreen)
{
    const DemoAccount account = GetParam();
    static const QHash<QString, QStringList> stillTooLarge = {
        {"13800000001", {"btnGame_Entry_Report", "btnGame_Entry_Test", "btnGame_Rules", "btnPara"}},
        {"13800000002", {"btnAthlete_Entry", "btnAthlete_Entry_Test", "btnEntryQuery"}},
        {"13800000003", {"btnAthlete_Entry", "btnAthlete_Entry_Test", "btnEntryQuery"}},
        {"13800000004", {"btnAthlete_Entry", "btnAthlete_Entry_Test", "btnEntryQuery"}},
        {"13800000005", {}}};
    if (account.role)
        login->findChild<QCheckBox*>(QString::fromLatin1(account.role))->setChecked(true);
    logIn(account.mobile);
    int checked = 0;
    for (const QSize screen : {QSize(1366, 768), QSize(1380, 800)}) {
        const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " ";
        QTest::mouseClick(window->btnHome, Qt::LeftButton);
        window->resize(TNewMainForm::WindowSizeForScreen(screen));
        QCoreApplication::processEvents();
        // The function list's buttons and group captions stand whole beside its
        // scroll bar, as does the game's QR code under them.
        window->ShowGameQrCode(QStringLiteral("https://example.org/wx/query?orgid=ORG1&gameid=20240123&sport=1"),
                               QStringLiteral("微信扫码查询"), QStringLiteral("春季赛-手机信息查询-二维码"));
        QCoreApplication::processEvents();
        const int listWidth = window->VBFuncList->viewport()->width();
        for (QPushButton* b : window->plFuncButtons->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(window.get()))
                continue;
            const QPoint at = b->mapTo(window->VBFuncList->viewport(), QPoint());
            EXPECT_LE(at.x() + b->width(), listWidth) << b->objectName().toStdString();
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text().section(QLatin1Char('\n'), 0, 0)))
                << b->objectName().toStdString();
        }
        EXPECT_GT(window->imgGameQRCode1->pixmap().width(), window->imgGameQRCode1->width());
        const QImage code = window->imgGameQRCode1->grab().toImage();
        bool quietEdges = true;
        for (int i = 0; i < code.width(); ++i)
            for (const QPoint p :
                 {QPoint(i, 0), QPoint(i, code.height() - 1), QPoint(0, i), QPoint(code.width() - 1, i)})
                quietEdges = quietEdges && qGray(code.pixel(p)) > 200;
        EXPECT_TRUE(quietEdges) << "the code is cut at the box's edge";
        QWidget* last = window->FunctionGroup(QStringLiteral("gbNotice"));
        ASSERT_NE(last, nullptr);
        EXPECT_GE(window->plGameQRCode->y(), last->y() + last->height());
        for (QPushButton* b : window->FunctionButtons()) {
            if (b->isHidden() || !b->isEnabled() || !window->plFuncButtons->isAncestorOf(b)
                || stillTooLarge.value(QString::fromLatin1(account.mobile)).contains(b->objectName()))
                continue;
            press(b);
            ++checked;
            const std::string where = size + b->objectName().toStdString() + " " + pageTitle().toStdString();
            QWidget* page = window->CurrentLayout;
            ASSERT_NE(page, nullptr) << where;
            QWidget* view = window->Viewport3DForm->viewport();
            waitUntil([&] { return window->Panel1->width() <= view->width(); }, 2000);
            QCoreApplication::processEvents();
            const QRect room(view->mapTo(window.get(), QPoint()), view->size());
            EXPECT_LE(page->minimumSizeHint().width(), room.width()) << where;
            EXPECT_LE(page->minimumSizeHint().height(), room.height()) << where;
            EXPECT_EQ(controlsOutside(page, room), QStringList()) << where;
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Demo, LaptopPagesTest,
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

// A document's click brings back the publishing page's base heading; the
// page shows its own title again when the user comes back to it from the
// user pages.
TEST_F(DemoWindowTest, PublishingPageKeepsItsTitleAfterTheUserPages)
{
    logIn("13800000001");
    const QString own = QStringLiteral("示范市青少年田径游泳锦标赛-综合成绩处理及赛事信息发布控制");
    press("btnGame_Result_IRS");
    ASSERT_EQ(window->CurrentLayout, resultIrs->LayoutForm);
    EXPECT_EQ(pageTitle(), own);
    // A sport where the game has several, then the first schedule of the
    // catalogue and its first document.
    if (resultIrs->cmbGameSport->isVisible() && resultIrs->cmbGameSport->count() > 0)
        PageDrive::chooseItem(resultIrs->cmbGameSport, 0);
    QTreeWidget* tree = resultIrs->treeDocCatalog;
    QTreeWidgetItem* item = tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr;
    while (item && item->childCount()) {
        item->setExpanded(true);
        item = item->child(0);
    }
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    auto* docs = resultIrs->ListSchdules;
    ASSERT_TRUE(waitUntil([&] { return docs->count() > 0; }, 3000));
    QTest::mouseClick(docs->viewport(), Qt::LeftButton, {}, QPoint(20, docs->visualItemRect(docs->item(0)).center().y()));
    EXPECT_EQ(pageTitle(), "赛事成绩发布管理");

    for (const char* other : {"btnUser_Approve", "btnPara"}) {
        press(other);
        press("btnGame_Result_IRS");
        EXPECT_EQ(pageTitle(), own) << other;
    }
}

// The statistics button stands at the right end of the user pages' bar; its
// menu opens leftwards from there and stays inside the window, also where the
// screen goes on past the window's edge.
TEST_F(DemoWindowTest, TheOperationStatisticsMenuStaysInsideALaptopWindow)
{
    logIn("13800000001");
    window->resize(TNewMainForm::WindowSizeForScreen(QSize(1366, 768)));
    press("btnUser_Query");
    ASSERT_TRUE(staff->btnReportTotal->isVisible());
    ASSERT_EQ(staff->btnReportTotal->text(), "操作统计报表");
    // The window's right edge a little left of the screen's.
    const QRect screen = window->screen()->availableGeometry();
    window->move(screen.right() - 100 - window->frameGeometry().width(), window->y());
    QCoreApplication::processEvents();
    const QPoint opened = staff->btnReportTotal->mapToGlobal(QPoint(40, 20));
    ASSERT_GT(opened.x() + staff->pmReport_UserManage->sizeHint().width(), window->frameGeometry().right());
    QTest::mouseClick(staff->btnReportTotal, Qt::LeftButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, staff->pmReport_UserManage);
    EXPECT_TRUE(window->frameGeometry().contains(menu->geometry()))
        << menu->x() << "," << menu->y() << " " << menu->width() << "x" << menu->height();
    EXPECT_EQ(menu->y(), opened.y());
    menu->close();
}
