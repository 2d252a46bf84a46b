#pragma once
// The working window over the real pages and a data module pointed at the
// stand-in: every page exists once, as in the program.

#include "DataModuleTestSupport.h"
#include "HostedPageTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"
#include "DialogService.h"
#include "FrmMain.h"
#include "FrmMainNew.h"
#include "ItemListView.h"
#include "UForm_Athlete.h"
#include "UForm_Building.h"
#include "UForm_Entry.h"
#include "UForm_Home.h"
#include "UForm_InterfaceTest.h"
#include "UForm_Para.h"
#include "UForm_Personal.h"
#include "UForm_Result.h"
#include "UForm_Result_IRS.h"
#include "UForm_Result_VRS.h"
#include "UForm_SchoolPara.h"
#include "UForm_Staff.h"
#include "UForm_Total.h"
#include "ULogin.h"

#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

class MainWindowTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
        DM->Login.AppTitle = QStringLiteral("岚拓衡屿云终端");
        DM->Login.orgname = QStringLiteral("示范体育局");
        DM->Login.staffid = QStringLiteral("S1");
        window = std::make_unique<TNewMainForm>();
        NewMainForm = window.get();
        // As the program: the window makes the pages and renews them at logout.
        window->CreatePages();
    }

    void TearDown() override
    {
        // The window's pages go with it, the retired ones of a logout too.
        window.reset();
        DataModuleTest::TearDown();
    }

    QPushButton* button(const char* name) const
    {
        QPushButton* b = window->FunctionButton(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    // The groups in the visible panel, in order.
    QStringList shownGroups() const
    {
        QStringList names;
        auto* layout = window->plFuncButtons->layout();
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* w = layout->itemAt(i)->widget(); w && w->objectName().startsWith("gb"))
                names << w->objectName();
        return names;
    }

    void click(const char* name) { window->btnTestInterfaceClick(button(name)); }

public:
    std::unique_ptr<TNewMainForm> window;
    // The pages of the current session: a logout replaces them.
    TFrmHome*& home = FrmHome;
    TFrmAthlete*& athlete = FrmAthlete;
    TFrmEntry*& entry = FrmEntry;
    TFrmPara*& para = FrmPara;
    TFrmTotal*& total = FrmTotal;
    TFrmStaff*& staff = FrmStaff;
    TFrmPersonal*& personal = FrmPersonal;
    TFrmSchoolPara*& schoolPara = FrmSchoolPara;
    TFrmInterfaceTest*& interfaceTest = FrmInterfaceTest;
    TFrmResult*& result = FrmResult;
    TFrmResult_IRS*& resultIrs = FrmResult_IRS;
    TFrmResult_VRS*& resultVrs = FrmResult_VRS;
    TFrmBuilding*& building = FrmBuilding;
};

// The main window behind the real login window, against the demo's own answers.
class DemoLoginTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        devserver::registerDemoMethods(server());
        login = std::make_unique<TLoginForm>();
        LoginForm = login.get();
        login->show();
    }
    void TearDown() override
    {
        LoginForm = nullptr;
        login.reset();
        MainWindowTest::TearDown();
    }
    // 注销该帐号 in the user centre, as the user reaches it.
    void logOut()
    {
        QTest::mouseClick(window->btnPersonal, Qt::LeftButton);
        ASSERT_EQ(window->CurrentLayout, personal->LayoutForm);
        QTest::mouseClick(personal->btnLogOut, Qt::LeftButton);
        ASSERT_FALSE(window->isVisible());
        ASSERT_TRUE(login->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<TLoginForm> login;
};

// The same over the whole demo scenario: a demo account logs in as a user does.
class DemoAccountTest : public DemoScenarioTest<DemoLoginTest> {
protected:
    // As the demo's users see it: a window of 1380 × 800.
    void logIn(const char* mobile, const char* password = "demo1234")
    {
        QTest::keyClicks(login->edtuser->lineEdit(), mobile);
        QTest::keyClicks(login->edtpwd, password);
        QTest::mouseClick(login->btnLogin, Qt::LeftButton);
        ASSERT_FALSE(login->isVisible()) << mobile << DialogService::ShownTexts().join("|").toStdString();
        ASSERT_TRUE(window->isVisible());
        window->resize(1380, 800);
        QCoreApplication::processEvents();
    }

    // A screen narrower than 1200 hides the list for a page; the pointer on the tool bar brings it back.
    void pointAtToolBar()
    {
        if (window->VBFuncList->isHidden()) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(window->TopToolBar, &enter);
        }
        QCoreApplication::processEvents();
    }

    // A function button as a user reaches it: its group opened by its header when it is closed.
    void press(QPushButton* b)
    {
        ASSERT_NE(b, nullptr);
        pointAtToolBar();
        if (!b->isVisible())
            if (auto* head = window->findChild<QPushButton*>(b->parentWidget()->parentWidget()->objectName() + "Header"))
                QTest::mouseClick(head, Qt::LeftButton);
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        pointAtToolBar();
    }
    void press(const char* name) { press(button(name)); }

    // The athlete page's list: the athlete's row clicked as a user clicks it.
    void clickAthlete(const char* name)
    {
        const QList<QListWidgetItem*> listed =
            athlete->ListAthletes->findItems(QString::fromUtf8(name), Qt::MatchStartsWith);
        ASSERT_EQ(listed.size(), 1) << name;
        athlete->ListAthletes->scrollToItem(listed[0]);
        QTest::mouseClick(athlete->ListAthletes->viewport(), Qt::LeftButton, {},
                          athlete->ListAthletes->visualItemRect(listed[0]).center());
        ASSERT_EQ(athlete->CurrentAthlete.name, QString::fromUtf8(name));
    }
};
