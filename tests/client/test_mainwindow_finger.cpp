// The main window around a fingerprint use, end to end: the demo login, the
// athlete page from its function button, a take with the real fingerprint
// library over the simulated sensor, and the page usable again afterwards.

#include "MainWindowTestSupport.h"

#include "DemoSeed.h"
#include "ComboEdit.h"
#include "FingerImageGenerator.h"
#include "ItemListView.h"
#include "LibraryLoader.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QWidget* shownFingerWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FingerForm") && w->isVisible())
            return w;
    return nullptr;
}

}  // namespace

class FingerHostTest : public DemoLoginTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        // The same press three times: the take and its confirming match agree.
        qputenv("QV_FINGER_SENSOR", "simulated");
        ASSERT_TRUE(replay.isValid());
        QFile list(replay.filePath("replay.txt"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        for (int shift : {0, 3, -2}) {
            const QString name = QStringLiteral("press%1.png").arg(shift + 5);
            FingerImageGenerator::Make({200, shift, shift, 10, 3}).save(replay.filePath(name));
            list.write(name.toUtf8() + "\n");
        }
        list.close();
        qputenv("QV_FINGER_REPLAY", replay.filePath("replay.txt").toLocal8Bit());
        DemoLoginTest::SetUp();
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
        // The library's own message box would wait for a user.
        QObject::connect(&boxWatch, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                    boxes << label->text();
                box->close();
            }
        });
        boxWatch.start(50);
    }

    void TearDown() override
    {
        boxWatch.stop();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        DM->QuitFingerModule();
        LibraryLoader::UseFolder(QString());
        DemoLoginTest::TearDown();
        qunsetenv("QV_FINGER_SENSOR");
        qunsetenv("QV_FINGER_REPLAY");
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
    QTemporaryDir replay;
    QTimer boxWatch;
    QStringList boxes;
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
    ASSERT_NE(shownFingerWindow(), nullptr);
    EXPECT_FALSE(athlete->LayoutForm->isEnabled());
    // The take ends with the window closing itself.
    ASSERT_TRUE(waitUntil([&] { return shownFingerWindow() == nullptr; }, 15000)) << boxes.join('|').toStdString();
    int templates = 0;
    for (const auto& sent : server().requests("Interface_Athlete_Info_Function"))
        templates += sent.value("functitle") == "photoupload" && sent.value("phototype") == "98";
    EXPECT_EQ(templates, 1) << "the take reached the server";
    EXPECT_TRUE(athlete->LayoutForm->isEnabled()) << "the athlete page stays greyed out after the take";
    EXPECT_TRUE(window->LayoutMain->isEnabled());
}
