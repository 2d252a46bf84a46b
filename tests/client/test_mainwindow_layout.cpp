// The working window at a usual size, driven as the demo's users drive it.

#include "MainWindowTestSupport.h"

#include "WaitUntil.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

class DemoWindowTest : public DemoAccountTest {
protected:
    // As the demo's users see it: a window of 1380 × 800.
    void logIn(const char* mobile)
    {
        DemoAccountTest::logIn(mobile);
        window->resize(1380, 800);
        QCoreApplication::processEvents();
    }

    void press(const char* name)
    {
        QPushButton* b = button(name);
        ASSERT_NE(b, nullptr);
        // A screen narrower than 1200 hides the list for a page; the pointer on the tool bar brings it back.
        if (window->VBFuncList->isHidden()) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(window->TopToolBar, &enter);
        }
        ASSERT_TRUE(b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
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
