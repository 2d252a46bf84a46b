// The shell around the pages: pictures of the shared image list, the user
// centre's button, the second road to the interface console, the schools
// flag, the wait cursor during slow calls, message boxes as the user sees
// them, and the exception box of a page that throws.

#include "MainWindowTestSupport.h"

#include "Application.h"
#include "DialogService.h"
#include "FrmMainNew.h"
#include "UForm_Home.h"
#include "UForm_InterfaceTest.h"
#include "UForm_Personal.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

using devserver::Reply;
using devserver::Role;

using MainWindowShellTest = MainWindowTest;

TEST_F(MainWindowShellTest, EveryPictureIndexTheClientShowsHasItsThemeIcon)
{
    const struct {
        int index;
        const char* themeName;
        const char* shownBy;
    } images[] = {
        {0, "window-close-symbolic", "the user centre's close buttons"},
        {2, "emoji-activities-symbolic", "event items of the entry tree"},
        {24, "go-home-symbolic", "btnHome"},
        {30, "go-next-symbolic", "the grid's btnNext"},
        {35, "application-exit-symbolic", "btnClose"},
        {45, "window-restore-symbolic", "btnChangeState while minimised"},
        {47, "window-minimize-symbolic", "btnChangeState"},
        {56, "avatar-default-symbolic", "athlete items of the entry tree"},
        {61, "emblem-documents-symbolic", "entry items of the entry tree"},
        {64, "user-info-symbolic", "btnPersonal; team items of the entry tree"},
        {65, "system-users-symbolic", "group items of the entry tree"},
        {99, "go-previous-symbolic", "the grid's btnPrev"},
        {108, "document-print-symbolic", "btnPrnMsg"},
        {109, "x-office-document-symbolic", "btnSaveToDoc"},
    };
    ASSERT_EQ(DM->ImageList1.size(), 119);
    for (const auto& image : images) {
        EXPECT_EQ(TDM::ImageThemeName(image.index), image.themeName) << image.shownBy;
        const QIcon icon = DM->ImageList1.value(image.index);
        EXPECT_FALSE(icon.isNull()) << image.index << " " << image.shownBy;
        EXPECT_EQ(icon.name(), image.themeName) << image.shownBy;
    }

    // The controls show those pictures.
    EXPECT_EQ(window->btnHome->icon().name(), "go-home-symbolic");
    EXPECT_EQ(window->btnClose->icon().name(), "application-exit-symbolic");
    EXPECT_EQ(window->btnPersonal->icon().name(), "user-info-symbolic");
    EXPECT_EQ(home->btnSaveToDoc->icon().name(), "x-office-document-symbolic");
    EXPECT_EQ(home->btnPrnMsg->icon().name(), "document-print-symbolic");
    EXPECT_EQ(personal->RectBtClose->icon().name(), "window-close-symbolic");
    window->setWindowState(Qt::WindowNoState);
    window->btnChangeStateClick();
    EXPECT_EQ(window->btnChangeState->icon().name(), "window-restore-symbolic");
    window->btnChangeStateClick();
    EXPECT_EQ(window->btnChangeState->icon().name(), "window-minimize-symbolic");
}

TEST_F(MainWindowShellTest, WindowStartsCentredOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = window->geometry().center() - screen.center();
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
}

TEST_F(MainWindowShellTest, UserCentreButtonOpensWithLoginAndClosesWithLogout)
{
    EXPECT_FALSE(window->btnPersonal->isEnabled());

    window->show();
    ASSERT_TRUE(window->btnPersonal->isEnabled());
    QTest::mouseClick(window->btnPersonal, Qt::LeftButton);
    EXPECT_EQ(window->CurrentLayout, personal->LayoutForm);
    EXPECT_TRUE(personal->LayoutForm->isVisible());
    EXPECT_EQ(window->CurrentButton, window->btnPersonal);
    EXPECT_FALSE(window->btnPersonal->isEnabled()) << "stays pressed while its page is current";

    window->btnHomeClick();
    EXPECT_TRUE(window->btnPersonal->isEnabled());
    window->btnPersonalClick();
    ASSERT_EQ(window->CurrentLayout, personal->LayoutForm);

    personal->btnLogOutClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->btnPersonal->isEnabled());

    window->show();
    EXPECT_TRUE(window->btnPersonal->isEnabled()) << "the next login opens it again";
    EXPECT_EQ(window->CurrentLayout, home->LayoutForm);
}

TEST_F(MainWindowShellTest, ShadowEllipseDoubleClickOpensTheConsoleForAnAdministrator)
{
    ASSERT_NE(window->EllipseShadowMenu, nullptr);
    EXPECT_EQ(window->EllipseShadowMenu->objectName(), "EllipseShadowMenu");
    EXPECT_EQ(window->EllipseShadowMenu->parentWidget(), static_cast<QWidget*>(window->BottomToolBar));
    window->show();

    const struct {
        int userflag, userpower;
        bool opens;
    } cases[] = {{22, 8, false}, {20, 9, false}, {22, 9, true}};
    for (const auto& c : cases) {
        window->btnHomeClick();
        DM->Login.userflag = c.userflag;
        DM->Login.userpower = c.userpower;
        QTest::mouseDClick(window->EllipseShadowMenu, Qt::LeftButton);
        EXPECT_EQ(window->CurrentLayout == interfaceTest->LayoutForm, c.opens) << c.userflag << "/" << c.userpower;
        EXPECT_EQ(window->CurrentButton == window->FunctionButton("btnTestInterface"), c.opens);
    }
}

TEST_F(MainWindowShellTest, SchoolQueryGroupFollowsTheSessionsSchoolsFlag)
{
    const struct {
        int orgfunctype;
        bool schoolsOn;
        bool shown;
    } cases[] = {{0, false, false}, {1, true, true}, {4, true, true}, {2, false, false}};
    for (const auto& c : cases) {
        DM->Login = LoginRecord();
        DM->Login.userflag = 20;
        DM->Login.userpower = 1;
        DM->Login.orgfunctype = c.orgfunctype;
        DM->Login.SchoolFunctionsOn = c.schoolsOn;
        window->ApplyMenuRights();
        EXPECT_EQ(shownGroups().contains("gbSchoolQuery"), c.shown) << c.orgfunctype;
        EXPECT_EQ(window->FunctionButton("btnSchool_Para_Manage")->isHidden(), c.shown) << c.orgfunctype;
    }
}

// The data module shows the wait cursor once a call has run this long.
constexpr qint64 kBusyCursorDelayMs = 300;

// Whether the wait cursor showed while the operation ran, how long it ran,
// and whether the cursor is gone once the program is idle again.
struct CursorWatch {
    bool seen = false;
    bool gone = false;
    qint64 ms = 0;
};

// A held answer goes once the cursor shows.
CursorWatch watchCursor(devserver::Server& server, const std::function<void()>& operation)
{
    CursorWatch watch;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&watch, &server] {
        if (const QCursor* c = QGuiApplication::overrideCursor(); c && c->shape() == Qt::WaitCursor) {
            watch.seen = true;
            server.releaseHeld();
        }
    });
    QElapsedTimer clock;
    clock.start();
    poll.start();
    operation();
    poll.stop();
    watch.ms = clock.elapsed();
    watch.gone = waitUntil([] { return QGuiApplication::overrideCursor() == nullptr; }, 2000);
    return watch;
}

TEST_F(MainWindowShellTest, SlowCallsShowTheWaitCursorUntilTheyEnd)
{
    dm->InterfaceClient->SetOrgAndServer("ORG1", "127.0.0.1", portText(Role::Org));
    dm->InterfaceClient->SetSessionUser("ORG1", "u1", "s1", "p1");
    DM->Login.userflag = 22;
    DM->Login.userpower = 9;
    Reply slow;
    slow.held = true;

    const struct {
        const char* name;
        Role role;
        const char* method;
        std::function<void()> run;
    } calls[] = {
        {"login", Role::Central, "Interface_User_Login",
         [] {
             JsonValue request = JsonValue::object();
             request.add("userid", JsonValue::string("13800000001"));
             DM->CallPlatform(QStringLiteral("Interface_User_Login"), QString(), &request);
         }},
        {"home page", Role::Org, "Interface_Athlete_Enroll_Function", [this] { home->RefreshHome(nullptr); }},
        {"message console", Role::Org, "Interface_Wechat_Function",
         [this] { home->SendSmartMessage(QStringLiteral("运动员?#110101200001011234")); }},
    };
    for (const auto& call : calls) {
        server().clearScript();
        server().answer(call.role, call.method, slow);
        const CursorWatch slowWatch = watchCursor(server(), call.run);
        EXPECT_TRUE(slowWatch.seen) << call.name;
        EXPECT_TRUE(slowWatch.gone) << call.name;
        EXPECT_EQ(server().requests(call.method).size(), 1u) << call.name;

        server().clearScript();
        server().answer(call.role, call.method, Reply());
        const CursorWatch quickWatch = watchCursor(server(), call.run);
        // A load that slows the quick answer past the delay shows the cursor rightly.
        EXPECT_TRUE(!quickWatch.seen || quickWatch.ms >= kBusyCursorDelayMs)
            << call.name << ": a quick answer shows no wait cursor";
        server().clearRequests();
    }
}

// Reads the next real message box while it is open, then presses a button.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton press)
    {
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [this, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box && clock.elapsed() < 5000)
                return;
            poll.stop();
            if (!box)
                return;
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QStringLiteral("(&Y)")).remove(QStringLiteral("(&N)"));
            buttons.sort();
            box->button(press)->click();
        });
        poll.start(10);
    }

    QString text;
    QStringList buttons;

private:
    QTimer poll;
    QElapsedTimer clock;
};

TEST_F(MainWindowShellTest, MessageBoxesBreakLinesAtCarriageReturnsAndSpeakChinese)
{
    QTranslator* translator = TClientApplication::InstallQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translations are missing";
    DialogService::UseScript(false);

    const QString message = QStringLiteral("登录失败！\r\r通常可点击“新版本在线升级”进行升级。\r\n请稍后再试");
    {
        BoxAnswerer box(QMessageBox::Ok);
        DialogService::ShowMessage(message);
        EXPECT_EQ(box.text, "登录失败！\n\n通常可点击“新版本在线升级”进行升级。\n请稍后再试");
        EXPECT_EQ(box.buttons, QStringList{"确定"});
    }
    {
        BoxAnswerer box(QMessageBox::Yes);
        EXPECT_EQ(DialogService::Confirm(QStringLiteral("是否真的退出系统？\r确认后将关闭所有页面")), DialogService::Yes);
        EXPECT_EQ(box.text, "是否真的退出系统？\n确认后将关闭所有页面");
        EXPECT_EQ(box.buttons, (QStringList{"否", "是"}));
    }

    // The script keeps the texts as the system wrote them.
    DialogService::UseScript(true);
    DialogService::ShowMessage(message);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{message});

    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(ExceptionBox, APageThatThrowsShowsTheTextAndEndsTheProgramInOrder)
{
    const struct {
        const char* kind;
        QString shown;
    } cases[] = {
        {"std", QStringLiteral("shown:读取运动员资料失败：数据格式错误\n")},
        {"other", QStringLiteral("shown:\n")},
    };
    for (const auto& c : cases) {
        QProcess probe;
        probe.start(BuildPath(QStringLiteral("exception_probe")), {QString::fromLatin1(c.kind)});
        ASSERT_TRUE(probe.waitForFinished(30000)) << c.kind;
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << c.kind << probe.readAllStandardError().toStdString();
        EXPECT_EQ(probe.exitCode(), 1) << c.kind;
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), c.shown) << c.kind;
    }
}
