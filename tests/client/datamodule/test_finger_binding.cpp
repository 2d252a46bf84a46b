// The fingerprint library binding against a recording stand-in of the
// library: kept callbacks handed over while binding or at once, the binding
// steps and the window place, starts, missing library or export, exceptions
// and quitting.
#include "DataModuleTestSupport.h"
#include "RecorderLibrary.h"

#include "CodePage.h"
#include "DialogService.h"
#include "LibraryLoader.h"

#include <QTemporaryDir>

using devserver::Role;

namespace {

using FireMatch = int (*)(int, const char*, const char*);

class FingerBindingTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
        DialogService::ClearShownTexts();
        dm->Login.orgid = "O1";
        dm->Login.userid = "u1";
        dm->Login.staffid = "s1";
        dm->Login.functionpass = "p1";
    }

    void TearDown() override
    {
        recorder.reset();
        recorder.throwOn("");
        LibraryLoader::UseFolder(QString());
        DataModuleTest::TearDown();
    }

    // The binding's lines; the callbacks as set or null in the library's order.
    QStringList bindingLines(const QString& position, const char* formHide, const char* formShow,
                             const char* workEnd, const char* matchOK, const char* matchFail) const
    {
        return {QStringLiteral("SetAfterFormHide(%1)").arg(formHide),
                QStringLiteral("SetAfterFormShow(%1)").arg(formShow),
                "SetUser(u1|s1|p1)",
                QStringLiteral("SetOrgServer(O1|127.0.0.1|%1)").arg(portText(Role::Org)),
                "SetPosition(" + position + ")",
                "GetDLLVersion()",
                "SetAfterWorkStart(null)",
                QStringLiteral("SetAfterWorkEnd(%1)").arg(workEnd),
                QStringLiteral("SetAfterMatchOK(%1)").arg(matchOK),
                QStringLiteral("SetAfterMatchFail(%1)").arg(matchFail),
                "SetAfterVerifyOK(null)",
                "SetAfterVerifyFail(null)"};
    }

    RecorderLibrary recorder{QStringLiteral("bindings"), QStringLiteral("Dactyra")};
};

TEST_F(FingerBindingTest, CallbacksSetBeforeBindingAreHandedOverWhileBinding)
{
    int shown = 0;
    QString matched;
    dm->SetFingerAfterFormShow([&] { ++shown; });
    dm->SetFingerAfterMatchOK([&](int kind, const QString& athlete, const QString& finger) {
        matched = QStringLiteral("%1 %2 %3").arg(kind).arg(athlete, finger);
    });
    EXPECT_TRUE(recorder.take().isEmpty()) << "setting a callback must not bind";

    dm->StartFingerMatch("A1", "张三 田径");
    EXPECT_TRUE(dm->FingerModuleBound());
    EXPECT_EQ(recorder.take(), bindingLines("580|260|210|330", "null", "set", "null", "set", "null")
                                   << "ShowForm()" << "SetFingerType(1)" << "StartMatch(A1|张三 田径)");
    EXPECT_EQ(dm->DactyraVersion, QStringLiteral("指纹 1.7"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // The library's callbacks reach the kept ones, texts decoded from GBK.
    EXPECT_EQ(recorder.entry<int (*)()>("Recorder_FireFormShow")(), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(recorder.entry<FireMatch>("Recorder_FireMatchOK")(1, "A1", AnsiText("左手大拇指")), 1);
    EXPECT_EQ(matched, QStringLiteral("1 A1 左手大拇指"));
    // Empty callbacks were handed over as null.
    EXPECT_EQ(recorder.entry<FireMatch>("Recorder_FireMatchFail")(0, "A1", ""), 0);
    EXPECT_EQ(recorder.entry<int (*)()>("Recorder_FireFormHide")(), 0);
}

TEST_F(FingerBindingTest, CallbacksSetAfterBindingAreHandedOverAtOnce)
{
    dm->StartFingerTake("A1", "t", 0);
    recorder.take();

    int failed = -1, ended = 0, hidden = 0;
    dm->SetFingerAfterMatchFail([&](int kind, const QString&, const QString&) { failed = kind; });
    dm->SetFingerAfterWorkEnd([&](int result) { ended = result; });
    dm->SetFingerAfterFormHide([&] { ++hidden; });
    dm->SetFingerAfterMatchOK({});
    EXPECT_EQ(recorder.take(), QStringList({"SetAfterMatchFail(set)", "SetAfterWorkEnd(set)",
                                            "SetAfterFormHide(set)", "SetAfterMatchOK(null)"}));

    EXPECT_EQ(recorder.entry<FireMatch>("Recorder_FireMatchFail")(0, "A1", AnsiText("左手食指")), 1);
    EXPECT_EQ(recorder.entry<int (*)(int)>("Recorder_FireWorkEnd")(-3), 1);
    EXPECT_EQ(recorder.entry<int (*)()>("Recorder_FireFormHide")(), 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(ended, -3);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(recorder.entry<FireMatch>("Recorder_FireMatchOK")(1, "A1", ""), 0);
}

TEST_F(FingerBindingTest, WindowIsPlacedAtTheLowerRightOfTheMainWindowWhenBinding)
{
    struct Case {
        int left, top, width, height;
        QString position;
    };
    const Case cases[] = {
        {0, 0, 800, 600, "580|260|210|330"},
        {100, 50, 1300, 900, "1180|610|210|330"},
        {-1920, 0, 1920, 1080, "-220|740|210|330"},
    };
    for (const Case& c : cases) {
        makeDataModule();
        dm->Login.orgid = "O1";
        dm->Login.userid = "u1";
        dm->Login.staffid = "s1";
        dm->Login.functionpass = "p1";
        recorder.reset();
        dm->SetMainWindowRect(c.left, c.top, c.width, c.height);
        dm->LoadFingerModule();
        EXPECT_EQ(recorder.take(), bindingLines(c.position, "null", "null", "null", "null", "null"))
            << c.position.toStdString();

        // Later moves of the main window do not reach the fingerprint window.
        dm->SetMainWindowRect(0, 0, 10, 10);
        dm->StartFingerMatch("A2", "");
        EXPECT_EQ(recorder.take(), QStringList({"ShowForm()", "SetFingerType(1)", "StartMatch(A2|)"}));
    }
}

TEST_F(FingerBindingTest, SecondStartOrLoadDoesNotBindAgain)
{
    dm->StartFingerTake("A1", "一号", 0);
    recorder.take();

    dm->StartFingerTake("A1", "一号", 5);
    EXPECT_EQ(recorder.take(), QStringList({"ShowForm()", "SetFingerType(1)", "StartTake(A1|一号|5)"}));

    // Loading a bound library is no failure: nothing changes, nothing is shown.
    dm->LoadFingerModule();
    EXPECT_TRUE(recorder.take().isEmpty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(FingerBindingTest, MissingLibraryShowsTheMessageOnEveryStart)
{
    QTemporaryDir empty;
    LibraryLoader::UseFolder(empty.path());
    dm->QuitFingerModule();
    dm->StartFingerMatch("A1", "t");
    dm->StartFingerTake("A1", "t", 0);
    dm->QuitFingerModule();
    EXPECT_FALSE(dm->FingerModuleBound());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList({"指纹模块未正常启动！", "指纹模块未正常启动！"}));

    // Found on a later start.
    LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
    DialogService::ClearShownTexts();
    dm->StartFingerMatch("A1", "t");
    EXPECT_TRUE(dm->FingerModuleBound());
    const QStringList calls = recorder.take();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.last(), "StartMatch(A1|t)");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(FingerBindingTest, LibraryWithoutStartMatchOnlyShowsItsWindow)
{
    RecorderLibrary partial(QStringLiteral("bindings-no-match"), QStringLiteral("Dactyra"));
    LibraryLoader::UseFolder(RecorderLibrary::folder("bindings-no-match"));

    dm->StartFingerMatch("A1", "t");
    EXPECT_EQ(partial.take(), bindingLines("580|260|210|330", "null", "null", "null", "null", "null")
                                  << "ShowForm()" << "SetFingerType(1)");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(FingerBindingTest, ExceptionWhileBindingShowsItsMessage)
{
    recorder.throwOn("SetUser");
    dm->StartFingerMatch("A1", "t");

    EXPECT_EQ(DialogService::ShownTexts(), QStringList({"通用指纹采集模块启动异常！\r因为：SetUser 失败"}));
    EXPECT_TRUE(dm->FingerModuleBound());
    EXPECT_EQ(recorder.take(), QStringList({"SetAfterFormHide(null)", "SetAfterFormShow(null)", "SetUser(u1|s1|p1)",
                                            "ShowForm()", "SetFingerType(1)", "StartMatch(A1|t)"}));
}

TEST_F(FingerBindingTest, QuitClosesTheWindowAndKeepsTheBinding)
{
    dm->QuitFingerModule();
    EXPECT_TRUE(recorder.take().isEmpty());

    dm->StartFingerMatch("A1", "t");
    recorder.take();
    dm->QuitFingerModule();
    EXPECT_EQ(recorder.take(), QStringList({"QuitForm()"}));
    EXPECT_TRUE(dm->FingerModuleBound());

    // A failing quit at shutdown is swallowed.
    recorder.throwOn("QuitForm");
    dm->DataModuleDestroy();
    EXPECT_EQ(recorder.take(), QStringList({"QuitForm()"}));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

}  // namespace
