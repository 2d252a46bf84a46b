// The working window at a usual size, driven as the demo's users drive it.

#include "MainWindowTestSupport.h"
#include "PageTestSupport.h"
#include "PaintCounter.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"
#include "WaitUntil.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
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

class LaptopWindowTest : public DemoWindowTest {
protected:
    // The room the window's content area gives the page, in window coordinates.
    QRect pageRoom() const
    {
        QWidget* view = window->Viewport3DForm->viewport();
        return QRect(view->mapTo(window.get(), QPoint()), view->size());
    }

    // The list's first person clicked as a user clicks it, clear of an item button.
    static void showFirst(TItemListView* list)
    {
        const QRect first = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(first.left() + 20, first.center().y()));
        QCoreApplication::processEvents();
    }

    // Visible controls of the page that stand outside the room the window
    // gives it, or outside the widget that holds them (cut). A scroll box's
    // content counts as reachable only in the directions its scroll bars
    // move: a box that scrolls only downwards must hold its content's width.
    QStringList controlsOutside(QWidget* page, const QRect& room) const
    {
        QStringList outside;
        constexpr int far = 1 << 20;
        std::function<void(QWidget*, const QRect&)> walk = [&](QWidget* w, const QRect& bounds) {
            const QRect own(w->mapTo(window.get(), QPoint()), w->size());
            for (QObject* o : w->children()) {
                auto* c = qobject_cast<QWidget*>(o);
                if (!c || c->isWindow() || !c->isVisibleTo(window.get()) || c->width() <= 0 || c->height() <= 0)
                    continue;
                const QRect inWindow(c->mapTo(window.get(), QPoint()), c->size());
                if (!bounds.adjusted(-1, -1, 1, 1).contains(inWindow)) {
                    const bool cut = !own.adjusted(-1, -1, 1, 1).contains(inWindow);
                    QString name = c->objectName();
                    if (name.isEmpty()) {
                        if (auto* b = qobject_cast<QAbstractButton*>(c))
                            name = b->text();
                        else if (auto* l = qobject_cast<QLabel*>(c))
                            name = l->text();
                    }
                    outside << QStringLiteral("%1(%2)%3").arg(name, QString::fromLatin1(c->metaObject()->className()),
                                                            cut ? QStringLiteral(" cut") : QString());
                    const auto text = [](const QRect& r) {
                        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                    };
                    outside.last() += QStringLiteral(" [%1 in %2]").arg(text(inWindow), text(bounds));
                    continue;
                }
                if (auto* scroll = qobject_cast<QScrollArea*>(c)) {
                    QWidget* view = scroll->viewport();
                    QRect reach = QRect(view->mapTo(window.get(), QPoint()), view->size()) & bounds;
                    if (scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                        reach.setLeft(-far), reach.setRight(far);
                    if (scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                        reach.setTop(-far), reach.setBottom(far);
                    walk(view, reach);
                } else if (!qobject_cast<QAbstractScrollArea*>(c)) {
                    walk(c, bounds & inWindow);
                }
            }
        };
        walk(page, room);
        return outside;
    }
};

class LaptopPagesTest : public LaptopWindowTest, public ::testing::WithParamInterface<DemoAccount> {};

// Every function button a demo account is offered opens its page within the
// content area of the window a laptop's screen gets (1200 × 688 on 1366 × 768,
// 1200 × 720 on 1380 × 800): no visible control of the page stands past the
// window's edge or is cut off by the panel that holds it. The function list's
// buttons and the game's QR code stand whole beside the list's scroll bar.
TEST_P(LaptopPagesTest, EveryFunctionButtonOpensAPageThatFitsALaptopScreen)
{
    const DemoAccount account = GetParam();
    if (account.role)
        login->findChild<QCheckBox*>(QString::fromLatin1(account.role))->setChecked(true);
    logIn(account.mobile);
    // One login for both screens: the pages are opened again at each size.
    for (const QSize screen : {QSize(1366, 768), QSize(1380, 800), QSize(1600, 1000)}) {
        QTest::mouseClick(window->btnHome, Qt::LeftButton);
        window->resize(TNewMainForm::WindowSizeForScreen(screen));
        QCoreApplication::processEvents();
        const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " ";
        int checked = 0;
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
            if (b->isHidden() || !b->isEnabled() || !window->plFuncButtons->isAncestorOf(b))
                continue;
            press(b);
            ++checked;
            const std::string where = size + b->objectName().toStdString() + " " + pageTitle().toStdString();
            QWidget* page = window->CurrentLayout;
            ASSERT_NE(page, nullptr) << where;
            QWidget* view = window->Viewport3DForm->viewport();
            waitUntil([&] { return window->Panel1->width() <= view->width(); }, 2000);
            QCoreApplication::processEvents();
            const QRect room = pageRoom();
            EXPECT_LE(page->minimumSizeHint().width(), room.width()) << where;
            EXPECT_LE(page->minimumSizeHint().height(), room.height()) << where;
            EXPECT_EQ(controlsOutside(page, room), QStringList()) << where;
            // The record as a user brings it up: the list's first person clicked.
            auto* list = page->findChild<TItemListView*>(QStringLiteral("ListAthletes"));
            if (!list || !list->isVisibleTo(window.get()) || list->count() == 0)
                continue;
            showFirst(list);
            EXPECT_EQ(controlsOutside(page, pageRoom()), QStringList()) << where << " with a record";
        }
        EXPECT_GT(checked, 0) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, LaptopPagesTest,
                         ::testing::Values(DemoAccount{"13800000001", nullptr}, DemoAccount{"13800000002", nullptr},
                                           DemoAccount{"13800000002", "chkAsCoach"},
                                           DemoAccount{"13800000003", nullptr},
                                           DemoAccount{"13800000003", "chkAsJudge"},
                                           DemoAccount{"13800000004", nullptr}, DemoAccount{"13800000005", nullptr}));


// The training base's result and medical pages beside the coach tree: on a
// laptop's screen the list gives way so the tab stands whole, and where the
// window grows again with the page open the list takes back its 360.
TEST_F(LaptopWindowTest, TrainingBaseListGivesWayOnlyAsFarAsTheWindowNeeds)
{
    logIn("13800000004");
    for (const char* name : {"btnResult_Game", "btnSchoolMedical"}) {
        window->resize(TNewMainForm::WindowSizeForScreen(QSize(1366, 768)));
        QCoreApplication::processEvents();
        press(name);
        ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm) << name;
        ASSERT_TRUE(athlete->plLeft_Coach->isVisible()) << name;
        QWidget* page = athlete->LayoutForm;
        const auto fits = [&] { return page->minimumSizeHint().width() <= pageRoom().width(); };
        waitUntil(fits, 2000);
        EXPECT_TRUE(fits()) << name << " " << page->minimumSizeHint().width() << " in " << pageRoom().width();
        EXPECT_LT(athlete->plLeft->width(), 360) << name;
        EXPECT_GE(athlete->plLeft->width(), 200) << name;
        EXPECT_EQ(controlsOutside(page, pageRoom()), QStringList()) << name;

        window->resize(TNewMainForm::WindowSizeForScreen(QSize(1600, 1000)));
        waitUntil([&] { return athlete->plLeft->width() == 360; }, 2000);
        EXPECT_EQ(athlete->plLeft->width(), 360) << name;
        EXPECT_TRUE(fits()) << name;

        window->resize(TNewMainForm::WindowSizeForScreen(QSize(1366, 768)));
        waitUntil([&] { return athlete->plLeft->width() < 360 && fits(); }, 2000);
        EXPECT_TRUE(fits()) << name << " narrowed again";
        EXPECT_EQ(controlsOutside(page, pageRoom()), QStringList()) << name << " narrowed again";
    }
}

// A request picked in 业务申请审核 at a laptop's size: its record and the
// application panel under it stand whole in the record column's width.
TEST_F(LaptopWindowTest, TheApplicationPanelStandsWholeBesideTheRecord)
{
    logIn("13800000001");
    window->resize(TNewMainForm::WindowSizeForScreen(QSize(1366, 768)));
    QCoreApplication::processEvents();
    press("btnRequestApprove");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    TItemListView* list = athlete->ListAthletes;
    ASSERT_GT(list->count(), 0);
    showFirst(list);
    ASSERT_TRUE(athlete->plRequest2->isVisibleTo(window.get()));
    QWidget* view = static_cast<QScrollArea*>(athlete->plInfo1)->viewport();
    int fields = 0;
    for (QWidget* w : athlete->plRequest2->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window.get()) || (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w)))
            continue;
        ++fields;
        const int right = w->mapTo(view, QPoint(w->width(), 0)).x();
        EXPECT_LE(right, view->width()) << w->objectName().toStdString();
    }
    EXPECT_GE(fields, 3);
    EXPECT_EQ(controlsOutside(window->CurrentLayout, pageRoom()), QStringList());
}

// The athlete page at every size and in either order of opening and
// resizing, also where the record column is given less than its least
// width, so that its scroll bar has no room: each step ends, and the layout
// settles within a few passes of the event loop, since no resize handler
// calls itself again for the resizes its own sizing causes.
TEST_F(LaptopWindowTest, TheAthletePageSettlesAtEverySizeAndInEitherOrder)
{
    logIn("13800000001");
    press("btnRequestApprove");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    // The controls the page's resize handlers watch and size.
    EventCounter resizes(QEvent::Resize, {athlete->LayoutForm, athlete->Layout_Info, athlete->plLeft,
                                          athlete->plInfo1, athlete->plImage1});
    struct Step {
        const char* button;
        QSize screen;
        bool openFirst;
        bool recordWithoutBarRoom;
    };
    const Step steps[] = {
        {"btnRequestApprove", {1366, 768}, false, false}, {"btnRequestApprove", {1600, 1000}, true, false},
        {"btnRequestApprove", {1366, 768}, true, false},  {"btnAthleteManage", {1024, 700}, false, false},
        {"btnAthleteManage", {1600, 1000}, true, false},  {"btnRequestApprove", {1366, 768}, true, true},
        {"btnRequestApprove", {1600, 1000}, false, true}, {"btnAthleteManage", {1024, 700}, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.button << " " << s.screen.width() << "x" << s.screen.height()
                                        << (s.openFirst ? ", opened first" : ", resized first")
                                        << (s.recordWithoutBarRoom ? ", no room for the record's bar" : ""));
        QWidget* record = athlete->plInfo1;
        const int bar = record->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        record->setMaximumWidth(s.recordWithoutBarRoom ? record->minimumSizeHint().width() - bar : QWIDGETSIZE_MAX);
        resizes.count = 0;
        const auto open = [&] {
            press(s.button);
            ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
            if (athlete->ListAthletes->count() > 0)
                showFirst(athlete->ListAthletes);
        };
        const auto size = [&] { window->resize(TNewMainForm::WindowSizeForScreen(s.screen)); };
        if (s.openFirst) {
            open();
            size();
        } else {
            size();
            open();
        }
        EXPECT_NE(passesUntilSettled([&] { return resizes.count; }), -1) << resizes.count << " resizes";
        EXPECT_LT(resizes.count, 200);
    }
    athlete->plInfo1->setMaximumWidth(QWIDGETSIZE_MAX);
}

// The entry page at a laptop's size with its three columns filled: a game,
// a sport, an athlete and one of the athlete's events chosen as a coach
// chooses them; nothing of the page stands past the window or is cut.
TEST_F(LaptopWindowTest, EntryPageWithAnAthleteAndAnEventFitsALaptopScreen)
{
    logIn("13800000002");
    window->resize(TNewMainForm::WindowSizeForScreen(QSize(1366, 768)));
    QCoreApplication::processEvents();
    press("btnAthlete_Entry");
    ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
    ASSERT_TRUE(entry->cmbEntryGame->isVisible());
    ASSERT_GT(entry->cmbEntryGame->count(), 0);
    PageDrive::chooseItem(entry->cmbEntryGame, 0);
    auto clickFirst = [](QListWidget* list) {
        ASSERT_GT(list->count(), 0) << list->objectName().toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCoreApplication::processEvents();
    };
    clickFirst(entry->ListSports);
    clickFirst(entry->ListAthletes);
    clickFirst(entry->ListEntry);
    ASSERT_TRUE(entry->Layout_AthleteInfo_Result->isVisible());
    ASSERT_GT(entry->treeEntryAthletes->topLevelItemCount(), 0);
    EXPECT_EQ(controlsOutside(window->CurrentLayout, pageRoom()), QStringList());
    EXPECT_LE(window->CurrentLayout->minimumSizeHint().width(), pageRoom().width());
}

// The on-site view at a laptop's size: a heat's results bring the LED panel,
// whose button column stands in view beside the settings and the preview;
// an event caption that runs past the schedule tree's edge shows whole in
// its tooltip, one that fits shows none.
TEST_F(LaptopWindowTest, OnSiteViewKeepsTheLedButtonsInViewAndShowsWholeEventNames)
{
    // The on-site client reaches the stand-in as the organisation's results server.
    std::string error;
    ASSERT_TRUE(devserver::Server::seedDatabase(database,
                                                "update Info_Org set APP_Server_Address = '127.0.0.1', "
                                                "APP_Server_Port = '"
                                                    + portText(devserver::Role::Org).toStdString() + "';",
                                                &error))
        << error;
    logIn("13800000001");
    window->resize(TNewMainForm::WindowSizeForScreen(QSize(1366, 768)));
    QCoreApplication::processEvents();
    press("btnGame_VRS");
    ASSERT_EQ(window->CurrentLayout, resultVrs->LayoutForm);
    const int athletics = resultVrs->cmbGameSport_VRS->findText(QStringLiteral("田径"));
    ASSERT_GE(athletics, 0);
    PageDrive::chooseItem(resultVrs->cmbGameSport_VRS, athletics);
    QTreeWidget* tree = resultVrs->treeSchedlues;
    tree->expandAll();
    QCoreApplication::processEvents();
    QTreeWidgetItem* heat = nullptr;
    QTreeWidgetItem* cut = nullptr;
    QTreeWidgetItem* whole = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (!heat && item->text(0).startsWith(QStringLiteral("第1组小组成绩")))
            heat = item;
        const QRect rect = tree->visualItemRect(item);
        if (!rect.isValid())
            continue;
        const int end = rect.left() + tree->fontMetrics().horizontalAdvance(item->text(0));
        if (!cut && end > tree->viewport()->width())
            cut = item;
        if (!whole && end + 30 < tree->viewport()->width())
            whole = item;
    }
    ASSERT_NE(heat, nullptr);
    ASSERT_NE(cut, nullptr) << "no caption runs past the tree at this size";
    ASSERT_NE(whole, nullptr);

    auto hover = [&](QTreeWidgetItem* item) {
        tree->scrollToItem(item);
        const QPoint at(tree->visualItemRect(item).left() + 10, tree->visualItemRect(item).center().y());
        QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(tree->viewport(), &help);
    };
    hover(whole);
    EXPECT_FALSE(QToolTip::isVisible());
    hover(cut);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), cut->text(0));
    QToolTip::hideText();

    tree->scrollToItem(heat);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(heat).center());
    ASSERT_TRUE(waitUntil([&] { return resultVrs->plLED->isVisible(); }, 3000));
    QCoreApplication::processEvents();
    const QRect room = pageRoom();
    int buttons = 0;
    for (QPushButton* b : resultVrs->GridLayout1->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(window.get()))
            continue;
        ++buttons;
        const QRect inWindow(b->mapTo(window.get(), QPoint()), b->size());
        const QRect inPanel(b->mapTo(resultVrs->plLED, QPoint()), b->size());
        EXPECT_TRUE(room.contains(inWindow)) << b->objectName().toStdString();
        EXPECT_TRUE(resultVrs->plLED->rect().contains(inPanel)) << b->objectName().toStdString();
    }
    EXPECT_GE(buttons, 10);
    EXPECT_EQ(controlsOutside(window->CurrentLayout, room), QStringList());
}

// The rule page at a laptop's size: the game, a sport, an age group and an
// event each fit the record panel's width, which scrolls only downwards; a
// choice box narrower than its chosen text holds the whole text in its
// tooltip, and its list opens wide enough to read every item.
TEST_F(LaptopWindowTest, RulePanelsFitTheirWidthAndScrollOnlyDown)
{
    logIn("13800000001");
    window->resize(TNewMainForm::WindowSizeForScreen(QSize(1366, 768)));
    QCoreApplication::processEvents();
    press("btnGame_Rules");
    ASSERT_EQ(window->CurrentLayout, para->LayoutForm);
    ASSERT_GT(para->cmbGames->count(), 0);
    PageDrive::chooseItem(para->cmbGames, 0);
    QTreeWidget* tree = para->treeGameInfo;
    QTreeWidgetItem* item = tree->topLevelItem(0);
    const std::vector<QWidget*> panels = {para->plGameInfo, para->plSportInfo, para->plGroupInfo, para->plEventInfo};
    for (QWidget* panel : panels) {
        ASSERT_NE(item, nullptr) << panel->objectName().toStdString();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QCoreApplication::processEvents();
        const std::string where = panel->objectName().toStdString();
        ASSERT_TRUE(panel->isVisible()) << where;
        EXPECT_EQ(para->plVBGamePara->horizontalScrollBar()->maximum(), 0) << where;
        EXPECT_LE(para->plGamePara->width(), para->plVBGamePara->viewport()->width()) << where;
        item->setExpanded(true);
        item = item->childCount() ? item->child(0) : nullptr;
    }

    // The game's athlete data mode reads longer than its box.
    tree->scrollToItem(tree->topLevelItem(0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(0)).center());
    QComboBox* mode = para->cmbEntrySourceType;
    ASSERT_TRUE(mode->isVisible());
    ASSERT_FALSE(mode->currentText().isEmpty());
    EXPECT_GT(mode->fontMetrics().horizontalAdvance(mode->currentText()), mode->width());
    EXPECT_EQ(mode->toolTip(), mode->currentText());
    mode->showPopup();
    ASSERT_TRUE(waitUntil([&] { return mode->view()->isVisible(); }, 2000));
    int widest = 0;
    for (int i = 0; i < mode->count(); ++i)
        widest = std::max(widest, mode->fontMetrics().horizontalAdvance(mode->itemText(i)));
    EXPECT_GE(mode->view()->viewport()->width(), widest);
    mode->hidePopup();
}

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
