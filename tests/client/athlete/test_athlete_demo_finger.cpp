// A fingerprint as the demo's reviewer takes it: the demo login, the review
// page from its function button, 第一指纹采集 through the real fingerprint
// library over the demo's presses, the record showing the finger taken, and
// 已采指纹比对 verifying against the stored template.
#include "MainWindowTestSupport.h"

#include "FingerWindowSupport.h"
#include "PhotoColumn.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>

class AthleteDemoFingerTest : public RealFingerLibraryTest<DemoAccountTest> {
protected:
    // The demo's own pictures, at the tests' pace: the list names no delay.
    QStringList Presses() override
    {
        const QDir demo(SourcePath(QStringLiteral("devserver/demo/fingers")));
        QStringList lines;
        for (const QString& name : demo.entryList({QStringLiteral("press*.jpg")}, QDir::Files, QDir::Name)) {
            EXPECT_TRUE(QFile::copy(demo.filePath(name), replay.FilePath(name))) << name.toStdString();
            lines << name + QStringLiteral(" 40");
        }
        EXPECT_EQ(lines.size(), 4);
        return lines;
    }

    // Pressed as a user does, then waited on until the library's window has
    // closed itself; warned tells whether it showed its failed-match warning.
    void runFingerWindow(QPushButton* button, bool& warned)
    {
        warned = false;
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_NE(ShownFingerWindow(), nullptr) << DialogService::ShownTexts().join('|').toStdString();
        ASSERT_TRUE(waitUntil([&] {
            QWidget* shown = ShownFingerWindow();
            if (!shown)
                return true;
            for (QWidget* panel : shown->findChildren<QWidget*>(QStringLiteral("ShowPanel_Match")))
                warned = warned || panel->isVisible();
            return false;
        }, 20000)) << boxes.Texts.join('|').toStdString();
    }

    std::vector<devserver::RecordedRequest> sent(const char* title)
    {
        std::vector<devserver::RecordedRequest> found;
        for (const auto& r : server().requests("Interface_Athlete_Info_Function"))
            if (r.value("functitle") == title)
                found.push_back(r);
        return found;
    }
};

TEST_F(AthleteDemoFingerTest, ATakenFingerIsShownAndVerifiesAgainstItsTemplate)
{
    logIn("13800000001");
    press("btnAthleteApprove");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    const QString shown = athlete->CurrentAthlete.athleteid;
    ASSERT_FALSE(shown.isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_TRUE(athlete->lbStatus_Finger->text().endsWith(QStringLiteral("...未采集指纹")))
        << athlete->lbStatus_Finger->text().toStdString();
    EXPECT_FALSE(athlete->btnMatchFinger->isVisible());

    bool warned = false;
    runFingerWindow(athlete->btnFinger1, warned);
    EXPECT_FALSE(warned) << "the confirming match failed";
    ASSERT_EQ(sent("photoupload").size(), 2u) << "template and picture";
    // The record shows the finger taken and offers the second finger and the check.
    ASSERT_EQ(athlete->CurrentAthlete.athleteid, shown);
    ASSERT_EQ(athlete->cmbFingers->count(), 1);
    EXPECT_EQ(athlete->cmbFingers->itemText(0), QStringLiteral("左手大拇指"));
    EXPECT_TRUE(athlete->lbStatus_Finger->text().endsWith(QStringLiteral("...已采集1枚指纹")))
        << athlete->lbStatus_Finger->text().toStdString();
    EXPECT_FALSE(athlete->btnFinger1->isVisible());
    EXPECT_TRUE(athlete->btnFinger2->isVisible());
    EXPECT_TRUE(athlete->btnMatchFinger->isVisible());
    // The stored picture comes back for the chosen finger, whose name the box shows whole.
    PageDrive::chooseItem(athlete->cmbFingers, 0);
    EXPECT_FALSE(athlete->imgPhoto->pixmap().isNull());
    QCoreApplication::processEvents();
    QStyleOptionComboBox box;
    box.initFrom(athlete->cmbFingers);
    box.currentText = athlete->cmbFingers->currentText();
    const QRect field = athlete->cmbFingers->style()->subControlRect(QStyle::CC_ComboBox, &box,
                                                                    QStyle::SC_ComboBoxEditField, athlete->cmbFingers);
    EXPECT_GE(field.width(), athlete->cmbFingers->fontMetrics().horizontalAdvance(box.currentText))
        << "the box is " << athlete->cmbFingers->width() << " wide";

    // The check asks the stored templates and passes the live finger at once.
    server().clearRequests();
    runFingerWindow(athlete->btnMatchFinger, warned);
    EXPECT_FALSE(warned) << "the finger did not match its stored template";
    const auto asked = sent("fingermark");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value("athleteid"), shown.toStdString());
}
