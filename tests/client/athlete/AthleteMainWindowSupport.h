#pragma once
// The main window over the whole demo scenario, signed in through the login
// window with a demo account, its function buttons pressed as a user does.

#include "HostedPageTestSupport.h"
#include "MainWindowTestSupport.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QTest>

class AthleteDemoLoginTest : public DemoScenarioTest<DemoLoginTest> {
protected:
    void logIn(const char* mobile)
    {
        QTest::keyClicks(login->edtuser->lineEdit(), mobile);
        QTest::keyClicks(login->edtpwd, "demo1234");
        QTest::mouseClick(login->btnLogin, Qt::LeftButton);
        ASSERT_TRUE(window->isVisible()) << mobile << DialogService::ShownTexts().join('|').toStdString();
        window->resize(1380, 800);
    }

    // A function button: on a narrow screen the list comes back under the
    // pointer at the top bar, and a folded group is opened by its header.
    void press(const char* name)
    {
        QPushButton* b = button(name);
        ASSERT_TRUE(b);
        if (window->VBFuncList->isHidden()) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(window->TopToolBar, &enter);
        }
        if (!b->isVisible()) {
            QWidget* group = b->parentWidget() ? b->parentWidget()->parentWidget() : nullptr;
            ASSERT_TRUE(group);
            auto* header = group->findChild<QPushButton*>(group->objectName() + QStringLiteral("Header"));
            ASSERT_TRUE(header) << name;
            QTest::mouseClick(header, Qt::LeftButton);
        }
        ASSERT_TRUE(b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};
