// The plug-in host window against recording stand-ins of Whorlex, Verdance
// and Admittor: loaders, calling sequences, callbacks and the release of
// Verdance from inside its own code.

#include "DataModuleTestSupport.h"
#include "DialogService.h"
#include "FrmMain.h"
#include "LibraryLoader.h"
#include "RecorderLibrary.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>

namespace {

using Caller = TFrmMainForm::FitnessCaller;

// Asks the dynamic loader itself, so a reference held by Qt counts too.
bool isLoaded(const QString& path)
{
    // RTLD_NOLOAD never brings the library in: it yields a handle when the file is already
    // resident and null otherwise. A handle obtained this way still adds one to the loader's
    // count, so it is closed at once. Without that close the probe itself would keep the library
    // resident and every wait for an unload would time out.
    void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// A stand-in reached without keeping a reference: the host alone holds it.
RecorderLibrary unpinned(const QString& variant, const QString& name)
{
    return RecorderLibrary(variant, name, RecorderLibrary::Hold::Unpinned);
}

// Expected lines are compared as whole lists, so order and the absence of extra calls count too.
// With the host rectangle read as left, top, width, height, the place is 210 by 330, set 10 in
// from the right and bottom edges: 100+1300-210-10 = 1180 and 50+900-330-10 = 610.
const QStringList WhorlexLoaderLines{"SetAfterFormHide(cb)",        "SetAfterFormShow(cb)",
                                     "SetUserID(u1)",               "SetOrgServer(10.0.0.5|6818)",
                                     "SetLocalIP(192.168.1.20)",    "SetPosition(1180|610|210|330)",
                                     "GetDLLVersion()"};
// The last port is login.serverport (6818); the first two are not set by the fixture and differ
// from Admittor's. The place is the host rectangle unchanged, unlike Whorlex's corner.
const QStringList VerdanceLoaderLines{"SetAfterFormHide(cb)",  "SetAfterFormShow(cb)",
                                      "SetAfterFormClose(cb)", "InitDataServer(10.0.0.5|6859|6858|6818)",
                                      "SetPosition(100|50|1300|900)", "GetDLLVersion()"};
const QStringList AdmittorLoaderLines{"SetAfterFormHide(cb)",  "SetAfterFormShow(cb)",
                                      "SetAfterFormClose(cb)", "InitDataServer(10.0.0.5|6809|6808|6818)",
                                      "SetPosition(100|50|1300|900)", "SetLocalIP(192.168.1.20)",
                                      "GetDLLVersion()"};

// What the page's own fingerprint callbacks received.
struct PageCallbacks {
    // Starts at -1 so that a callback that never ran cannot be mistaken for one that reported a
    // number.
    int workEndNumber = -1;
    QString matched;
};
// Global because the callbacks are plain function pointers without a context argument. SetUp
// resets it, so results do not leak from one test to the next.
PageCallbacks pageCallbacks;

void pageWorkEnd(int32_t number)
{
    pageCallbacks.workEndNumber = number;
}

void pageMatchOk(int32_t device, PluginText athleteId, PluginText fingerName)
{
    // QString::fromUtf16 copies the text, so the record does not depend on the caller's buffers
    // after the return. The two texts are filled in by one arg call, which keeps a percent sign in
    // an id from being taken as a placeholder.
    pageCallbacks.matched = QStringLiteral("ok %1 %2 %3")
                                .arg(device)
                                .arg(QString::fromUtf16(athleteId), QString::fromUtf16(fingerName));
}

void pageMatchFail(int32_t device, PluginText athleteId, PluginText fingerName)
{
    // The same layout as the success record with another first word, so a test can tell which of
    // the two callbacks was chosen.
    pageCallbacks.matched = QStringLiteral("fail %1 %2 %3")
                                .arg(device)
                                .arg(QString::fromUtf16(athleteId), QString::fromUtf16(fingerName));
}

// A Verdance window that closes inside GoAthleteQuery and runs an event loop.
void (*closeFromInside)() = nullptr;
// Written by closeAndSpin while the query is still running and read by the test after it has
// returned.
bool loadedAfterNestedLoop = false;

void closeAndSpin()
{
    // This runs with the library's own GoAthleteQuery still on the call stack. If the library were
    // unmapped now, the return from this function would land in code that is gone.
    closeFromInside();
    // Several passes give an unload that was merely queued on the event loop the chance to run too
    // early, which is the situation under test.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // Sampled before returning, because by the time the query is over an unload is allowed.
    loadedAfterNestedLoop = isLoaded(RecorderLibrary::filePath("full", "Verdance"));
}

class PluginHostTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        useVariant("full");
        host = std::make_unique<TFrmMainForm>();
        // The global is a plain pointer to the form owned by the unique_ptr, so TearDown has to
        // clear it before the form is destroyed.
        FrmMainForm = host.get();
        host->SetHostWindowRect(100, 50, 1300, 900);
        // Equal to the host's rectangle by default. A test that must know which of the two a call
        // uses has to change one of them first.
        DM->MainWindowRect = {100, 50, 1300, 900};
        LoginRecord& login = DM->Login;
        login.serverip = "10.0.0.5";
        login.serverport = 6818;
        login.orgid = "O1";
        login.orgname = "示范市体育局";
        login.userid = "u1";
        login.staffid = "S9";
        login.functionpass = "FP";
        // Role 22 is the plain case: the user text carries just organisation, user, staff and the
        // unchanged power, as in O1|u1|S9|3. Other roles add fields and an offset to the power.
        login.userflag = 22;
        login.userpower = 3;
        login.unit = "U1";
        login.schoolid = "SC3";
        login.schoolname = "少体校";
        login.enrollyear = "2024";
        DM->LocalIp = "192.168.1.20";
        // The stand-ins stay loaded between tests: start from empty records.
        for (const char* variant : {"full", "partial"})
            for (const char* name : {"Whorlex", "Verdance", "Admittor"})
                if (isLoaded(RecorderLibrary::filePath(variant, name)))
                    unpinned(variant, name).take<char16_t>();
        // Many tests assert that no dialog text was shown at all, so texts left by an earlier test
        // would fail them.
        DialogService::ClearShownTexts();
        pageCallbacks = PageCallbacks();
    }

    void TearDown() override
    {
        // The release need not unmap the library at once, hence the wait that follows. Both
        // variants are checked because a test may have switched folders. Verdance must be gone
        // here so that the next test starts with a newly loaded copy.
        host->ReleaseSchoolPlugin();
        EXPECT_TRUE(waitUntil([] {
            return !isLoaded(RecorderLibrary::filePath("full", "Verdance")) &&
                   !isLoaded(RecorderLibrary::filePath("partial", "Verdance"));
        }, 2000));
        // Cleared before the reset below, so the global never points at a destroyed form.
        FrmMainForm = nullptr;
        host.reset();
        // The folder is set through a static call and is not tied to the host, so a test's choice
        // has to be undone here.
        LibraryLoader::UseFolder(QString());
        DataModuleTest::TearDown();
    }

    // Keeps two things in step: the folder the host loads from and the variant whose records the
    // helpers read. Changing one alone would make lines() look at a library the host is not using.
    void useVariant(const QString& name)
    {
        variant = name;
        LibraryLoader::UseFolder(RecorderLibrary::folder(name));
    }

    QString path(const QString& name) const { return RecorderLibrary::filePath(variant, name); }
    RecorderLibrary recorder(const QString& name) const { return unpinned(variant, name); }
    // Taking the record also empties it. Tests therefore call this and drop the result to discard
    // earlier lines, and must store the result if they need it twice.
    QStringList lines(const QString& name) const { return recorder(name).take<char16_t>(); }

    // Calls an export that takes no arguments, such as the form events. ASSERT leaves this helper
    // but not the calling test, so after a missing symbol the test records a failure and goes on
    // with its next line.
    void fire(const QString& name, const char* symbol) const
    {
        auto function = recorder(name).entry<void (*)()>(symbol);
        ASSERT_NE(function, nullptr) << symbol;
        function();
    }

    std::unique_ptr<TFrmMainForm> host;
    QString variant;
};

TEST_F(PluginHostTest, LoadersHandOverCallbacksServerPlaceAndVersion)
{
    // Pointers to members let one loop drive three plug-ins that have separate loaders, state
    // queries and version fields.
    struct Case {
        const char* library;
        void (TFrmMainForm::*load)();
        bool (TFrmMainForm::*loaded)() const;
        QStringList lines;
        QString TDM::*version;
        const char* versionText;
    };
    const Case cases[] = {
        {"Whorlex", &TFrmMainForm::LoadFingerPlugin, &TFrmMainForm::FingerPluginLoaded, WhorlexLoaderLines,
         &TDM::DactyraVersion, "7.2.2019.1101"},
        {"Verdance", &TFrmMainForm::LoadSchoolPlugin, &TFrmMainForm::SchoolPluginLoaded, VerdanceLoaderLines,
         &TDM::SchoolVersion, "3.1.2021.0601"},
        {"Admittor", &TFrmMainForm::LoadEnrollPlugin, &TFrmMainForm::EnrollPluginLoaded, AdmittorLoaderLines,
         &TDM::EnrollVersion, "4.0.2022.0301"},
    };
    // The rows share one host, so the later loaders run while the earlier plug-ins are still
    // loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        (host.get()->*c.load)();
        EXPECT_TRUE((host.get()->*c.loaded)());
        EXPECT_EQ(lines(c.library), c.lines);
        EXPECT_EQ(DM->*c.version, c.versionText);
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// The data module's telling of a new session reaches every loaded plug-in
// in the form its own calls use; a logout tells each an empty session.
TEST_F(PluginHostTest, LoadedPluginsAreToldEachSessionAndTheLogout)
{
    host->LoadFingerPlugin();
    host->LoadSchoolPlugin();
    host->LoadEnrollPlugin();
    for (const char* name : {"Whorlex", "Verdance", "Admittor"})
        lines(name);

    // Each value set here differs from the one in SetUp, so a plug-in that was told old data shows
    // up in the comparison.
    LoginRecord& login = DM->Login;
    login.orgid = "O2";
    login.userid = "u2";
    login.staffid = "S2";
    login.serverip = "10.0.0.9";
    login.serverport = 7000;
    login.userflag = 30;
    login.userpower = 1;
    login.unit = "U2";
    login.schoolid = "SC4";
    login.schoolname = "体校二";
    DM->TellLibrariesSession();
    struct Case {
        const char* library;
        QStringList signedIn, signedOut;
    };
    // Whorlex is told the user first, the other two the server first. Admittor's last field
    // combines role and power: role 30 adds 70, so power 1 gives 71. At logout Verdance gets five
    // empty fields, while Admittor gets the short four-field form ending in 0.
    const Case cases[] = {
        {"Whorlex", {"SetUserID(u2)", "SetOrgServer(10.0.0.9|7000)"}, {"SetUserID()", "SetOrgServer(|0)"}},
        {"Verdance", {"SetOrgServer(10.0.0.9|7000)", "SetUserID(O2|u2|S2|SC4|体校二)"},
         {"SetOrgServer(|0)", "SetUserID(||||)"}},
        {"Admittor", {"SetOrgServer(10.0.0.9|7000)", "SetUserID(O2|u2|U2|SC4|体校二|S2|71)"},
         {"SetOrgServer(|0)", "SetUserID(|||0)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines(c.library), c.signedIn) << c.library;

    // The test leaves DM->Login filled in, so the empty values have to follow from the SignedOut
    // argument.
    DM->TellLibrariesSession(TDM::LibrarySession::SignedOut);
    for (const Case& c : cases)
        EXPECT_EQ(lines(c.library), c.signedOut) << c.library;
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(PluginHostTest, SecondLoaderRunIsSuccessAndChangesNothing)
{
    struct Case {
        const char* library;
        void (TFrmMainForm::*load)();
        bool (TFrmMainForm::*loaded)() const;
    };
    const Case cases[] = {
        {"Whorlex", &TFrmMainForm::LoadFingerPlugin, &TFrmMainForm::FingerPluginLoaded},
        {"Verdance", &TFrmMainForm::LoadSchoolPlugin, &TFrmMainForm::SchoolPluginLoaded},
        {"Admittor", &TFrmMainForm::LoadEnrollPlugin, &TFrmMainForm::EnrollPluginLoaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        (host.get()->*c.load)();
        // Drops the lines of the first load, so the emptiness check below speaks for the second
        // run alone.
        lines(c.library);
        (host.get()->*c.load)();
        EXPECT_TRUE((host.get()->*c.loaded)());
        EXPECT_TRUE(lines(c.library).isEmpty());
    }
    // An unchanged address after another run shows that the entry table still refers to the same
    // loaded code.
    const auto setPosition = host->FingerEntries().SetPosition;
    host->LoadFingerPlugin();
    EXPECT_EQ(host->FingerEntries().SetPosition, setPosition);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(PluginHostTest, MissingLibraryLeavesSlotsEmptyAndCallersSilentButThePictureCommand)
{
    // The folder exists but holds no library, so each load attempt fails. It is deleted when the
    // test body ends.
    QTemporaryDir empty;
    LibraryLoader::UseFolder(empty.path());
    // Copies taken before the attempts. The failed loads must leave these texts as they were,
    // whatever they held.
    const QString versions[] = {DM->DactyraVersion, DM->SchoolVersion, DM->EnrollVersion};

    host->LoadFingerPlugin();
    host->LoadSchoolPlugin();
    host->LoadEnrollPlugin();
    // These commands load their plug-in on demand, so they try again here and must return without
    // a message.
    host->ShowAthleteStatisticsQuery("H", "SC3", "少体校");
    host->ShowFitnessResults(Caller::MainFunction, "x");
    host->ShowFitnessResults(Caller::SchoolFunction, "x");
    EXPECT_FALSE(host->FingerPluginLoaded());
    EXPECT_FALSE(host->SchoolPluginLoaded());
    EXPECT_FALSE(host->EnrollPluginLoaded());
    EXPECT_EQ(host->FingerEntries().ShowForm, nullptr);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // All arguments are filled in, so the call gets past its argument checks and fails on the
    // absent module. Comparing the whole list also proves that just one message was shown.
    EXPECT_FALSE(host->TakeFingerFromImage("A7", "T", "右手食指", "QUJD", pageWorkEnd, pageMatchOk, pageMatchFail));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"指纹模块未正常启动！"});
    EXPECT_EQ(DM->DactyraVersion, versions[0]);
    EXPECT_EQ(DM->SchoolVersion, versions[1]);
    EXPECT_EQ(DM->EnrollVersion, versions[2]);
}

TEST_F(PluginHostTest, MissingExportsAreSkipped)
{
    useVariant("partial");
    const QString versions[] = {DM->DactyraVersion, DM->SchoolVersion, DM->EnrollVersion};

    // No loader was called first: the command loads Whorlex itself, which is why the loader's
    // lines head the record. SetUserID appears twice, once from the loader and once from the
    // command.
    ASSERT_TRUE(host->TakeFingerFromImage("A7", "T", "右手食指", "QUJD", pageWorkEnd, pageMatchOk, pageMatchFail));
    // Compared with the full variant, SetPosition, GetDLLVersion and SetAthlete are absent, and
    // the remaining calls keep their order.
    EXPECT_EQ(lines("Whorlex"),
              (QStringList{"SetAfterFormHide(cb)", "SetAfterFormShow(cb)", "SetUserID(u1)",
                           "SetOrgServer(10.0.0.5|6818)", "SetLocalIP(192.168.1.20)", "ShowForm()", "SetUserID(u1)",
                           "SetAfterWorkEnd(cb)", "SetAfterMatchOK(cb)", "SetAfterMatchFail(cb)", "SetFingerType(1)",
                           "StartTakeByImage(A7|T|右手食指|QUJD)"}));

    host->ShowAthleteStatisticsQuery("H", "SC3", "少体校");
    // Here GetDLLVersion and SetUserID are left out, yet the query is still reached.
    EXPECT_EQ(lines("Verdance"),
              (QStringList{"SetAfterFormHide(cb)", "SetAfterFormShow(cb)", "SetAfterFormClose(cb)",
                           "InitDataServer(10.0.0.5|6859|6858|6818)", "SetPosition(100|50|1300|900)",
                           "SetOrgServer(10.0.0.5|6818)", "SetTitle(H--综合管理系统--运动员分类统计查询)",
                           "GoAthleteQuery()", "GoAthleteQueryDone()"}));

    host->ShowFitnessResults(Caller::MainFunction, "x");
    // GetDLLVersion, SetGame, SetQueryAddon and GoFitnessResult are left out. SetPosition occurs
    // twice because the loader sends it and the command sends it again.
    EXPECT_EQ(lines("Admittor"),
              (QStringList{"SetAfterFormHide(cb)", "SetAfterFormShow(cb)", "SetAfterFormClose(cb)",
                           "InitDataServer(10.0.0.5|6809|6808|6818)", "SetPosition(100|50|1300|900)",
                           "SetLocalIP(192.168.1.20)", "SetOrgServer(10.0.0.5|6818)", "SetUserID(O1|u1|S9|3)",
                           "SetTitle(示范市体育局--身体机能素质测试成绩管理)", "SetPosition(100|50|1300|900)"}));

    // None of the three records above contains GetDLLVersion, so there was nothing to replace the
    // stored version texts with.
    EXPECT_EQ(DM->DactyraVersion, versions[0]);
    EXPECT_EQ(DM->SchoolVersion, versions[1]);
    EXPECT_EQ(DM->EnrollVersion, versions[2]);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(PluginHostTest, FingerPictureBecomesTemplateAndOutcomeReachesThePage)
{
    host->LoadFingerPlugin();
    lines("Whorlex");
    ASSERT_TRUE(host->TakeFingerFromImage("A7", "张三", "右手食指", "QUJD", pageWorkEnd, pageMatchOk, pageMatchFail));
    // The three page callbacks are handed over before StartTakeByImage, so a result produced
    // during that call already has somewhere to go.
    EXPECT_EQ(lines("Whorlex"),
              (QStringList{"ShowForm()", "SetUserID(u1)", "SetAfterWorkEnd(cb)", "SetAfterMatchOK(cb)",
                           "SetAfterMatchFail(cb)", "SetFingerType(1)", "SetAthlete(A7|张三|S9|FP|O1)",
                           "StartTakeByImage(A7|张三|右手食指|QUJD)"}));

    using FireMatch = void (*)(int32_t passed, int32_t device, PluginText athleteId, PluginText fingerName);
    // A looked-up symbol carries no type, so FireMatch has to agree with the exported function by
    // hand. Its first argument selects the outcome and is not passed on to the page.
    auto fireMatch = recorder("Whorlex").entry<FireMatch>("Recorder_FireMatch");
    auto fireWorkEnd = recorder("Whorlex").entry<void (*)(int32_t)>("Recorder_FireWorkEnd");
    ASSERT_TRUE(fireMatch && fireWorkEnd);
    // With passed 1 the page's success callback receives device 1, the id and the finger name. The
    // next call changes passed to 0 alone and must reach the failure callback.
    fireMatch(1, 1, u"A7", u"右手食指");
    EXPECT_EQ(pageCallbacks.matched, "ok 1 A7 右手食指");
    fireMatch(0, 1, u"A7", u"右手食指");
    EXPECT_EQ(pageCallbacks.matched, "fail 1 A7 右手食指");
    fireWorkEnd(12);
    EXPECT_EQ(pageCallbacks.workEndNumber, 12);
}

TEST_F(PluginHostTest, FingerPictureNeedsPictureKindAndAthleteBeforeLoading)
{
    struct Case {
        const char* picture;
        const char* kind;
        const char* athlete;
        QStringList shown;
    };
    // Each row leaves out one argument. A missing picture is refused silently, the other two with
    // a message. No row lacks two arguments, so the order of the checks is not fixed here.
    const Case cases[] = {
        {"", "右手食指", "A7", {}},
        {"QUJD", "", "A7", {"请选择图片类别！"}},
        {"QUJD", "右手食指", "", {"请选择运动员"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.join("").toStdString());
        DialogService::ClearShownTexts();
        EXPECT_FALSE(host->TakeFingerFromImage(c.athlete, "T", c.kind, c.picture, pageWorkEnd, pageMatchOk,
                                               pageMatchFail));
        EXPECT_EQ(DialogService::ShownTexts(), c.shown);
        // The refusal comes before any loading, so a rejected call leaves the plug-in slot unused.
        EXPECT_FALSE(host->FingerPluginLoaded());
    }
}

TEST_F(PluginHostTest, StatisticsQueryLoadsOnFirstUseThenQueries)
{
    host->ShowAthleteStatisticsQuery("市体校", "SC5", "市体校");
    // The loader's lines come first because the query itself triggered the load. The title uses
    // the first argument, while SetUserID carries the school passed in (SC5) and not the login's
    // SC3.
    EXPECT_EQ(lines("Verdance"),
              (VerdanceLoaderLines + QStringList{"SetOrgServer(10.0.0.5|6818)", "SetUserID(O1|u1|S9|SC5|市体校)",
                                                "SetTitle(市体校--综合管理系统--运动员分类统计查询)",
                                                "GoAthleteQuery()", "GoAthleteQueryDone()"}));
}

TEST_F(PluginHostTest, ThirdSlotBindsTheMedicalPrintComponentOnce)
{
    EXPECT_EQ(host->MedicalPrintHandle(), 0);
    EXPECT_EQ(host->MedicalEntries().MedicalPaper, nullptr);
    host->MarkPluginHandleLoaded();
    EXPECT_EQ(host->MedicalPrintHandle(), 1);
    const MedicalPrintEntries& entries = host->MedicalEntries();
    ASSERT_TRUE(entries.SetOrgServer && entries.SetPosition && entries.ShowForm && entries.MedicalPaper);
    // Kept so the second call can be shown to leave the binding alone, with the handle still 1 and
    // not counted up.
    const auto paper = entries.MedicalPaper;
    host->MarkPluginHandleLoaded();
    EXPECT_EQ(host->MedicalPrintHandle(), 1);
    EXPECT_EQ(host->MedicalEntries().MedicalPaper, paper);

    // The set-up calls keep their values for the component.
    entries.SetOrgServer("10.0.0.5", 6818);
    // The last two numbers are width and height, as the comparison with QRect(x, y, width, height)
    // shows.
    entries.SetPosition(100, 50, 1300, 900);
    EXPECT_EQ(TMedicalRecordPrint::OrgServerHost(), "10.0.0.5");
    EXPECT_EQ(TMedicalRecordPrint::OrgServerPort(), 6818);
    EXPECT_EQ(TMedicalRecordPrint::WindowPosition(), QRect(100, 50, 1300, 900));
}

TEST_F(PluginHostTest, FitnessFunctionForRole20SendsUnitAndStaffWithLevelPlus80)
{
    // Role 20 adds 80 to the power, so 2 becomes 82. Both school fields stay empty although the
    // login has a school, which gives the run of separators in U1|||S9.
    LoginRecord& login = DM->Login;
    login.userflag = 20;
    login.userpower = 2;
    DM->MainWindowRect.left = 120;  // the main window's left, the host's other sides

    host->ShowFitnessResults(Caller::MainFunction, " a.fType in (0,2,8) ");
    // The loader's SetPosition has the host's left 100 and the command's has 120 from the main
    // window. The condition text is passed on with its outer spaces.
    EXPECT_EQ(lines("Admittor"),
              (AdmittorLoaderLines + QStringList{"SetOrgServer(10.0.0.5|6818)", "SetUserID(O1|u1|U1|||S9|82)",
                                                "SetGame(0||2024)",
                                                "SetTitle(示范市体育局--身体机能素质测试成绩管理)",
                                                "SetPosition(120|50|1300|900)",
                                                "SetQueryAddon( a.fType in (0,2,8) )", "GoFitnessResult(3)"}));
}

TEST_F(PluginHostTest, SchoolFitnessFunctionTreatsRole34AsPlainStaff)
{
    host->LoadEnrollPlugin();
    lines("Admittor");
    DM->Login.userflag = 34;
    DM->Login.userpower = 2;

    host->ShowFitnessResults(Caller::SchoolFunction, "q");
    // From the school page role 34 gets no offset and no unit, so power 2 stays 2. The title names
    // the school instead of the organisation, and SetGame is not sent.
    EXPECT_EQ(lines("Admittor"),
              (QStringList{"SetOrgServer(10.0.0.5|6818)", "SetUserID(O1|u1|S9|2)",
                           "SetTitle(少体校--身体机能素质测试成绩管理)", "SetPosition(100|50|1300|900)",
                           "SetQueryAddon(q)", "GoFitnessResult_School(3)"}));
}

TEST_F(PluginHostTest, FitnessStaffTextAndLevelByRoleAndCaller)
{
    struct Case {
        Caller caller;
        int userflag;
        int userpower;
        // Set in a single row, role 34 on the athlete page, where the text with unit and offset 80
        // is expected.
        bool contextFlag;
        const char* userLine;
        const char* goLine;
    };
    // Role offsets seen with power 3 are 50 for role 25 (53), 80 for 20 and 34 (83), 70 for 30
    // (73), 90 for 23 (93) and none for 22. The school caller drops the offset for 25 and 34 and
    // sends 3 as the result number throughout; the main caller sends 3 for roles 20 and 34 and
    // otherwise 4.
    const Case cases[] = {
        {Caller::MainFunction, 25, 3, false, "SetUserID(O1|u1|S9|53)", "GoFitnessResult(4)"},
        {Caller::MainFunction, 20, 3, false, "SetUserID(O1|u1|U1|||S9|83)", "GoFitnessResult(3)"},
        {Caller::MainFunction, 34, 3, false, "SetUserID(O1|u1|U1|||S9|83)", "GoFitnessResult(3)"},
        {Caller::MainFunction, 30, 3, false, "SetUserID(O1|u1|U1|SC3|少体校|S9|73)", "GoFitnessResult(4)"},
        {Caller::MainFunction, 23, 3, false, "SetUserID(O1|u1|U1|SC3|少体校|S9|93)", "GoFitnessResult(4)"},
        {Caller::MainFunction, 22, 3, false, "SetUserID(O1|u1|S9|3)", "GoFitnessResult(4)"},
        {Caller::SchoolFunction, 25, 3, false, "SetUserID(O1|u1|S9|3)", "GoFitnessResult_School(3)"},
        {Caller::SchoolFunction, 20, 3, false, "SetUserID(O1|u1|U1|||S9|83)", "GoFitnessResult_School(3)"},
        {Caller::SchoolFunction, 34, 3, false, "SetUserID(O1|u1|S9|3)", "GoFitnessResult_School(3)"},
        {Caller::SchoolFunction, 30, 3, false, "SetUserID(O1|u1|U1|SC3|少体校|S9|73)", "GoFitnessResult_School(3)"},
        {Caller::SchoolFunction, 23, 3, false, "SetUserID(O1|u1|U1|SC3|少体校|S9|93)", "GoFitnessResult_School(3)"},
        {Caller::SchoolFunction, 22, 3, false, "SetUserID(O1|u1|S9|3)", "GoFitnessResult_School(3)"},
        {Caller::AthletePage, 25, 3, false, "SetUserID(O1|u1|S9|53)", "GoFitnessResult_Athlete(4|A7)"},
        {Caller::AthletePage, 34, 3, true, "SetUserID(O1|u1|U1|||S9|83)", "GoFitnessResult_Athlete(3|A7)"},
        {Caller::AthletePage, 22, 10, false, "SetUserID(O1|u1|S9|10)", "GoFitnessResult_Athlete(3|A7)"},
        {Caller::AthletePage, 30, 9, false, "SetUserID(O1|u1|U1|SC3|少体校|S9|79)", "GoFitnessResult_Athlete(4|A7)"},
    };
    host->LoadEnrollPlugin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userLine);
        SCOPED_TRACE(c.goLine);
        // Clears the record of the previous row, since one loaded Admittor serves the whole table.
        lines("Admittor");
        DM->Login.userflag = c.userflag;
        DM->Login.userpower = c.userpower;
        host->ShowFitnessResults(c.caller, "q", "A7", c.contextFlag);
        const QStringList sent = lines("Admittor");
        // Guards the indexing below: the server line is expected at 0 and the user line at 1.
        ASSERT_GE(sent.size(), 2);
        EXPECT_EQ(sent[1], c.userLine);
        // Demands presence for the main and athlete callers and absence for the school caller in
        // one comparison.
        EXPECT_EQ(sent.contains("SetGame(0||2024)"), c.caller != Caller::SchoolFunction);
        EXPECT_EQ(sent.last(), c.goLine);
    }
}

TEST_F(PluginHostTest, AthleteConditionQuotesEveryId)
{
    // A quote inside an id is doubled, as SQL string literals require: O'B becomes 'O''B'. Left
    // single, it would end the literal early.
    EXPECT_EQ(TFrmMainForm::FitnessQueryAddon({"A1", "O'B"}), " a.fGlid in ('A1','O''B' )");
    EXPECT_EQ(TFrmMainForm::FitnessQueryAddon({"7"}), " a.fGlid in ('7' )");
    // Without ids there is no condition at all, as an empty "in" list would not be valid SQL in
    // many databases.
    EXPECT_TRUE(TFrmMainForm::FitnessQueryAddon({}).isEmpty());
}

TEST_F(PluginHostTest, SchoolWindowClosingUnloadsAfterItsCallReturnedAndNextQueryReloads)
{
    const QString verdance = path("Verdance");
    host->LoadSchoolPlugin();
    ASSERT_TRUE(isLoaded(verdance));
    auto closeWindow = recorder("Verdance").entry<void (*)()>("Recorder_FireFormClose");
    ASSERT_NE(closeWindow, nullptr);
    // A non-zero start value makes the later comparison with 0 meaningful.
    DM->IdleCount = 7;

    closeWindow();  // the library calls the host back from its own code
    // Closing has two stages. The host forgets its entries immediately, so nothing new can be
    // called through them, but the code stays mapped because the callback still has to return into
    // it.
    EXPECT_TRUE(isLoaded(verdance));
    EXPECT_FALSE(host->SchoolPluginLoaded());
    EXPECT_EQ(host->SchoolEntries().GoAthleteQuery, nullptr);
    EXPECT_EQ(DM->IdleCount, 0);
    // The actual unload happens after the call has returned, so it is polled for with a limit of
    // 2000 ms.
    EXPECT_TRUE(waitUntil([&] { return !isLoaded(verdance); }, 2000));

    host->ShowAthleteStatisticsQuery("H", "SC3", "少体校");
    EXPECT_TRUE(host->SchoolPluginLoaded());
    // The loader's lines appear again, which shows that the reloaded library was set up from the
    // start and not merely queried.
    EXPECT_EQ(lines("Verdance"),
              (VerdanceLoaderLines + QStringList{"SetOrgServer(10.0.0.5|6818)", "SetUserID(O1|u1|S9|SC3|少体校)",
                                                "SetTitle(H--综合管理系统--运动员分类统计查询)",
                                                "GoAthleteQuery()", "GoAthleteQueryDone()"}));
}

TEST_F(PluginHostTest, SchoolWindowClosingInsideAQueryWaitsForTheQueryToReturn)
{
    const QString verdance = path("Verdance");
    host->LoadSchoolPlugin();
    // This address lies inside Verdance and is valid just as long as the library stays loaded, so
    // it has to be looked up again after a reload.
    closeFromInside = recorder("Verdance").entry<void (*)()>("Recorder_FireFormClose");
    auto setHook = recorder("Verdance").entry<void (*)(void (*)())>("Recorder_SetQueryHook");
    ASSERT_TRUE(closeFromInside && setHook);
    setHook(&closeAndSpin);
    // Reset to false so that the test also fails if the hook never runs.
    loadedAfterNestedLoop = false;

    host->ShowAthleteStatisticsQuery("H", "SC3", "少体校");
    EXPECT_TRUE(loadedAfterNestedLoop);
    // The close that arrived during the query must still take effect once the query is over.
    EXPECT_FALSE(host->SchoolPluginLoaded());
    EXPECT_TRUE(waitUntil([&] { return !isLoaded(verdance); }, 2000));
}

TEST_F(PluginHostTest, RegistrationWindowClosingKeepsTheSchoolLibrary)
{
    host->LoadSchoolPlugin();
    host->LoadEnrollPlugin();
    DM->IdleCount = 5;

    fire("Admittor", "Recorder_FireFormClose");
    // Lets queued work run, so that an unload wrongly scheduled by this event would show in the
    // checks below.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(DM->IdleCount, 0);
    EXPECT_TRUE(host->SchoolPluginLoaded());
    EXPECT_TRUE(host->EnrollPluginLoaded());
    EXPECT_TRUE(isLoaded(path("Verdance")));
}

TEST_F(PluginHostTest, WindowShownAndHiddenResetTheIdleCount)
{
    host->LoadFingerPlugin();
    host->LoadSchoolPlugin();
    host->LoadEnrollPlugin();
    for (const char* library : {"Whorlex", "Verdance", "Admittor"})
        for (const char* event : {"Recorder_FireFormShow", "Recorder_FireFormHide"}) {
            SCOPED_TRACE(std::string(library) + " " + event);
            // Set again for each event, since the one before has already brought the count to 0.
            DM->IdleCount = 9;
            fire(library, event);
            EXPECT_EQ(DM->IdleCount, 0);
        }
    EXPECT_TRUE(host->SchoolPluginLoaded());
}

TEST_F(PluginHostTest, ClosingTheHostSavesTheLibraryVersions)
{
    // Creates the file or empties an existing one, so any version text found later was written
    // after this point.
    QFile file(DM->VersionsFilePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    host->LoadSchoolPlugin();
    host->LoadEnrollPlugin();

    host->close();
    // Read directly after close() returns, without running the event loop, so saving has to be
    // complete by then.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(saved.contains("3.1.2021.0601")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("4.0.2022.0301")) << saved.toStdString();
}

}  // namespace
