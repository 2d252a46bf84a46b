// Both real libraries in one client process, through the client's own
// bindings: the data module loads Dactyra, the plug-in host Whorlex. Only
// paths that show no message box: each library has its own dialog service.
#include "DataModuleTestSupport.h"
#include "DemoMethods.h"
#include "WaitUntil.h"

#include "FingerImageGenerator.h"
#include "Dactyra_Exports.h"
#include "FrmMain.h"
#include "LibraryLoader.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QLibrary>
#include <QWidget>

#include <iterator>

using devserver::Role;

namespace {

QStringList& results()
{
    static QStringList r;
    return r;
}

void workEnd(int32_t number)
{
    results() << QStringLiteral("workend %1").arg(number);
}

void matchOk(int32_t, PluginText, PluginText) {}

QWidget* fingerWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FingerForm") && w->isVisible())
            return w;
    return nullptr;
}

}  // namespace

class FingerLibrariesTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        qputenv("QV_FINGER_SENSOR", "simulated");
        replay.reset(new QTemporaryDir);
        QFile list(replay->filePath("replay.txt"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        for (int shift : {0, 3, -2}) {
            const QString name = QStringLiteral("press%1.png").arg(shift + 5);
            FingerImageGenerator::Make({200, shift, shift, 10, 3}).save(replay->filePath(name));
            list.write(name.toUtf8() + "\n");
        }
        list.close();
        qputenv("QV_FINGER_REPLAY", replay->filePath("replay.txt").toLocal8Bit());
        DataModuleTest::SetUp();
        devserver::registerMediaMethods(server());
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
        // A library's own message box would wait for a user: the test closes
        // it and fails instead of hanging.
        QObject::connect(&boxWatch, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxes << box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                box->close();
            }
        });
        boxWatch.start(50);
        dm->Login.orgid = "O1";
        dm->Login.userid = "u1";
        dm->Login.staffid = "s1";
        dm->Login.functionpass = "p1";
    }

    void TearDown() override
    {
        boxWatch.stop();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        LibraryLoader::UseFolder(QString());
        DataModuleTest::TearDown();
        qunsetenv("QV_FINGER_SENSOR");
        qunsetenv("QV_FINGER_REPLAY");
    }

    std::unique_ptr<QTemporaryDir> replay;
    QTimer boxWatch;
    QStringList boxes;
};

#define QV_EXPORT_NAME(name, ...) #name,

TEST(FingerLibraryFiles, ExportEveryNameOfTheirHeaders)
{
    const char* const dactyra[] = {DACTYRA_EXPORTS(QV_EXPORT_NAME, QV_EXPORT_NAME)
                                       DACTYRA_LIBRARY_EXPORTS(QV_EXPORT_NAME)};
    const char* const whorlex[] = {QV_WHORLEX_EXPORTS(QV_EXPORT_NAME, QV_EXPORT_NAME)
                                       QV_WHORLEX_LIBRARY_EXPORTS(QV_EXPORT_NAME)};
    EXPECT_EQ(std::size(dactyra), 24u);
    EXPECT_EQ(std::size(whorlex), 24u);
    const auto folder = QDir(QCoreApplication::applicationDirPath());
    QLibrary first(folder.filePath(QStringLiteral("libDactyra.so")));
    QLibrary second(folder.filePath(QStringLiteral("libWhorlex.so")));
    ASSERT_TRUE(first.load()) << first.errorString().toStdString();
    ASSERT_TRUE(second.load()) << second.errorString().toStdString();
    for (const char* name : dactyra)
        EXPECT_TRUE(first.resolve(name)) << name;
    for (const char* name : whorlex)
        EXPECT_TRUE(second.resolve(name)) << name;
    // Nothing of the shared units is visible.
    EXPECT_FALSE(first.resolve("_ZN13FingerLibrary9ShowFormEv"));
    // The version text is one text, the same on every call.
    const auto version = reinterpret_cast<const char* (*)()>(first.resolve("GetDLLVersion"));
    const char* text = version();
    EXPECT_STREQ(text, "2.0.2021.0326");
    EXPECT_EQ(version(), text);
    const auto older = reinterpret_cast<PluginText (*)()>(second.resolve("GetDLLVersion"));
    EXPECT_EQ(QString::fromUtf16(older()), QStringLiteral("1.1.2021.0201"));
}

TEST_F(FingerLibrariesTest, BothBuildsRunAFlowInOneProcess)
{
    results().clear();
    QStringList matched;
    dm->SetFingerAfterWorkEnd([&](int number) { matched << QStringLiteral("dactyra workend %1").arg(number); });
    dm->SetFingerAfterMatchOK(
        [&](int device, const QString& athlete, const QString& finger) { matched << "dactyra ok " + athlete + " " + finger; });
    dm->StartFingerTake(QStringLiteral("L1"), QStringLiteral("张三"), 0);
    ASSERT_TRUE(dm->FingerModuleBound());
    EXPECT_EQ(dm->DactyraVersion, QStringLiteral("2.0.2021.0326"));
    ASSERT_TRUE(waitUntil([&] { return matched.size() == 2; }, 10000)) << matched.join('|').toStdString();
    EXPECT_EQ(matched, QStringList({"dactyra workend 1", "dactyra ok L1 左手大拇指"}));
    ASSERT_TRUE(waitUntil([] { return fingerWindow() == nullptr; }));

    // The plug-in host's picture conversion through the older build.
    TFrmMainForm host;
    host.SetHostWindowRect(0, 0, 800, 600);
    const QByteArray jpeg = FingerImageGenerator::Jpeg(FingerImageGenerator::Make({201}));
    ASSERT_TRUE(host.TakeFingerFromImage(QStringLiteral("L2"), QStringLiteral("李四"), QStringLiteral("右手食指"),
                                         QString::fromLatin1(jpeg.toBase64()), workEnd, matchOk, matchOk));
    EXPECT_EQ(dm->DactyraVersion, QStringLiteral("1.1.2021.0201"));
    ASSERT_TRUE(waitUntil([&] { return server().requests("Interface_Athlete_Info_Function").size() == 4; }, 10000));
    const auto requests = server().requests("Interface_Athlete_Info_Function");
    EXPECT_EQ(requests[2].value("athleteid"), "L2");
    EXPECT_EQ(requests[2].value("mstaffid"), "s1|p1");
    EXPECT_EQ(requests[2].value("orgid"), "O1");
    EXPECT_TRUE(results().isEmpty());
    // The older build's window closes itself after the conversion.
    EXPECT_TRUE(waitUntil([] { return fingerWindow() == nullptr; }));
    dm->QuitFingerModule();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(waitUntil([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FingerForm"))
                return false;
        return true;
    }));
}
