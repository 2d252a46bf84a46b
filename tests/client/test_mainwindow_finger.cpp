// The main window around a fingerprint use, end to end: the demo login, the
// athlete page from its function button, a take with the real fingerprint
// library over the simulated sensor, and the page usable again afterwards.

#include "MainWindowTestSupport.h"

#include "DemoSeed.h"
#include "ComboEdit.h"
#include "FingerImageGenerator.h"
#include "ItemListView.h"
#include "WaitUntil.h"
#include "athlete/FingerWindowSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <memory>

class FingerHostTest : public RealFingerLibraryTest<DemoLoginTest> {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    // The same press three times: the take and its confirming match agree.
    QStringList Presses() override
    {
        QStringList lines;
        for (int shift : {0, 3, -2}) {
            const QString name = QStringLiteral("press%1.png").arg(shift + 5);
            EXPECT_TRUE(FingerImageGenerator::Make({200, shift, shift, 10, 3}).save(replay.FilePath(name)));
            lines << name;
        }
        return lines;
    }

    void logIn(const char* mobile)
    {
        QTest::keyClicks(login->edtuser->lineEdit(), mobile);
        QTest::keyClicks(login->edtpwd, "demo1234");
        QTest::mouseClick(login->btnLogin, Qt::LeftButton);
        ASSERT_TRUE(window->isVisible()) << mobile << DialogService::ShownTexts().join("|").toStdString();
    }

    QTemporaryDir databaseFolder;
    std::string database;
};

TEST_F(FingerHostTest, ThePageIsUsableAgainAfterATake)
{
    logIn("13800000002");
    window->resize(1380, 920);
    // The school's athlete button, its group opened first when it is folded.
    QPushButton* open = window->FunctionButton(QStringLiteral("btnSchool_Athlete"));
    ASSERT_NE(open, nullptr);
    if (!open->isVisible())
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("gbSchoolHeader")), Qt::LeftButton);
    ASSERT_TRUE(open->isVisible()) << shownGroups().join(',').toStdString();
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    // The school's list comes with a sport and its query; the first athlete is shown.
    ASSERT_GT(athlete->cmbSport->count(), 0);
    for (int i = 0; i < athlete->cmbSport->count() && athlete->cmbSport->currentText().trimmed().isEmpty(); ++i)
        athlete->cmbSport->setCurrentIndex(i);
    QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
    ASSERT_FALSE(athlete->CurrentAthlete.athleteid.isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    ASSERT_TRUE(athlete->btnFinger1->isVisible());

    QTest::mouseClick(athlete->btnFinger1, Qt::LeftButton);
    // While the window is up the page waits for it.
    ASSERT_NE(ShownFingerWindow(), nullptr);
    EXPECT_FALSE(athlete->LayoutForm->isEnabled());
    // The take ends with the window closing itself.
    ASSERT_TRUE(waitUntil([&] { return ShownFingerWindow() == nullptr; }, 15000)) << boxes.Texts.join('|').toStdString();
    int templates = 0;
    for (const auto& sent : server().requests("Interface_Athlete_Info_Function"))
        templates += sent.value("functitle") == "photoupload" && sent.value("phototype") == "98";
    EXPECT_EQ(templates, 1) << "the take reached the server";
    EXPECT_TRUE(athlete->LayoutForm->isEnabled()) << "the athlete page stays greyed out after the take";
    EXPECT_TRUE(window->LayoutMain->isEnabled());
}
