// Tests of the athlete page's reports (school): the statistics button through
// the recording school plug-in, and the agreement template downloaded from
// the stand-in and opened, as a school user presses them.
#include "AthleteReportTestSupport.h"

#include "ComboEdit.h"
#include "DeploySettings.h"
#include "FrmMain.h"
#include "ShellOpen.h"
#include "../RightClickTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using devserver::FileReply;
using devserver::Role;

namespace {

// Presses the athlete page's statistics button and its template menu item as a school user, then
// compares what the plug-in, the local server, the shell opener and the dialogs recorded. The
// fixture publishes its own main form through FrmMainForm and puts the opener in scripted mode.
// Settings, the opener's list and the dialog texts are shared static state, so tests clear them
// between steps to compare exact lists. Expected addresses and calls are built at run time because
// they contain the server's port.
const char* const kStatisticsSchoolName = "示范市体育运动学校";
const char* const kProtocolTemplateName = "运动员注册协议模版.doc";

}  // namespace

class AthleteSchoolReportTest : public AthleteReportTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last. The window rectangle has to be set
        // before any test loads the plug-in, because loading passes it on as
        // SetPosition(100|50|1300|900).
        AthleteReportTest::SetUp();
        host.SetHostWindowRect(100, 50, 1300, 900);
        FrmMainForm = &host;
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        logInAsSchoolUser();
    }

    void TearDown() override
    {
        // The plug-in is released while FrmMainForm still points at the host, in the reverse of
        // the order in which they were set up.
        host.ReleaseSchoolPlugin();
        FrmMainForm = nullptr;
        ShellOpen::ClearOpened();
        ShellOpen::UseScript(false);
        AthleteReportTest::TearDown();
    }

    // The school's statistics page: an athlete on show puts the button up.
    void showAthleteWithStatistics()
    {
        // One athlete is enough: the query below must list an item for the click to select.
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A00009","name":"武雅婷","idcard":""}])"), "athletelist");
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, 12, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(2);
        page->OpenAthletePage(nullptr);
        page->cmbSport->setEditText(u8("游泳"));
        click("btnQuery");
        ASSERT_GT(page->ListAthletes->count(), 0) << DialogService::ShownTexts().join(" ").toStdString();
        QListWidgetItem* item = page->ListAthletes->item(0);
        // Item views receive mouse events on their viewport, and visualItemRect is in viewport
        // coordinates, so the click has to go there and not to the list itself.
        QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                          page->ListAthletes->visualItemRect(item).center());
        ASSERT_FALSE(page->CurrentAthlete.athleteid.isEmpty());
        ASSERT_TRUE(page->btnQueryTotal->isVisible());
    }

    // The plug-in's record; the host alone keeps the library loaded.
    QStringList plugInCalls(const char* variant)
    {
        // Taking also empties the record, so a call whose result is dropped discards everything
        // logged so far and the next take shows only what followed.
        return RecorderLibrary(variant, "Verdance", RecorderLibrary::Hold::Unpinned).take<char16_t>();
    }

    // All three settings are written on each call, so no value from an earlier case survives into
    // the next one.
    void setTemplate(const QString& orgId, const QString& address, const QString& fileName = utf8Text(kProtocolTemplateName))
    {
        DeploySettings::Override("ProtocolTemplate", "OrgId", orgId);
        DeploySettings::Override("ProtocolTemplate", "Address", address);
        DeploySettings::Override("ProtocolTemplate", "FileName", fileName);
    }

    QString templateAddress(const char* path)
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(portText(Role::Org), QString::fromLatin1(path));
    }

    static QString documentPath(const QString& name)
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
    }

    std::size_t templateRequests()
    {
        std::size_t n = 0;
        // Only paths that begin with the folder count; a find result of 0 means a match at the
        // very start.
        for (const auto& r : server().requests())
            if (r.rawPath.find("/downloadfiles/") == 0)
                ++n;
        return n;
    }

    // GoogleTest builds a new fixture for each test, so every test starts with a host of its own.
    TFrmMainForm host;
};

// The first click records 11 calls, six from loading and five from the query; the second records
// just the five.
TEST_F(AthleteSchoolReportTest, StatisticsButtonLoadsThePlugInOnceAndStartsTheQueryEachTime)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder("full"));
    plugInCalls("full");
    showAthleteWithStatistics();
    const QString port = portText(Role::Org);
    const QStringList query{"SetOrgServer(127.0.0.1|" + port + ")",
                            u8("SetUserID(DEMO01|13800000002|S0002|SCH01|") + u8(kStatisticsSchoolName) + ")",
                            u8("SetTitle(") + u8(kStatisticsSchoolName) + u8("--综合管理系统--运动员分类统计查询)"),
                            "GoAthleteQuery()", "GoAthleteQueryDone()"};

    QTest::mouseClick(page->btnQueryTotal, Qt::LeftButton);
    EXPECT_TRUE(host.SchoolPluginLoaded());
    EXPECT_EQ(plugInCalls("full"),
              QStringList({"SetAfterFormHide(cb)", "SetAfterFormShow(cb)", "SetAfterFormClose(cb)",
                           "InitDataServer(127.0.0.1|6859|6858|" + port + ")", "SetPosition(100|50|1300|900)",
                           "GetDLLVersion()"}) + query);

    // Again: server, user and title once more, and the query, without a second load.
    QTest::mouseClick(page->btnQueryTotal, Qt::LeftButton);
    EXPECT_EQ(plugInCalls("full"), query);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(calls().empty());
}

TEST_F(AthleteSchoolReportTest, StatisticsSkipAMissingEntryAndDoNothingWithoutThePlugIn)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder("partial"));
    plugInCalls("partial");
    showAthleteWithStatistics();
    // Loading by hand first lets the next take drop the start-up calls, so the click's record
    // holds the query alone. The partial library lacks SetUserID: its line is missing from the
    // expected list while the calls after it still come.
    host.LoadSchoolPlugin();
    plugInCalls("partial");

    QTest::mouseClick(page->btnQueryTotal, Qt::LeftButton);
    EXPECT_EQ(plugInCalls("partial"),
              (QStringList{"SetOrgServer(127.0.0.1|" + portText(Role::Org) + ")",
                           u8("SetTitle(") + u8(kStatisticsSchoolName) + u8("--综合管理系统--运动员分类统计查询)"),
                           "GoAthleteQuery()", "GoAthleteQueryDone()"}));

    // A loaded plug-in is reused by later clicks, so it must be released before the empty folder
    // can have an effect. The next click then finds nothing to load and stays silent.
    host.ReleaseSchoolPlugin();
    QTemporaryDir empty;
    LibraryLoader::UseFolder(empty.path());
    QTest::mouseClick(page->btnQueryTotal, Qt::LeftButton);
    EXPECT_FALSE(host.SchoolPluginLoaded());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(AthleteSchoolReportTest, TemplateOnlyForTheExactOrganisationFromASafeAddress)
{
    // The demo's template, as the stand-in serves it.
    const QString address = templateAddress("/downloadfiles/enroll_protocol.doc");
    struct Case {
        const char* orgId;
        QString address;
        const char* fileName;
    };
    // Each row departs from the accepted combination in one value only, so a refusal can be put
    // down to that value. The padded and lower-case identifiers show that the comparison neither
    // trims nor ignores case.
    const Case refused[] = {
        {"", address, kProtocolTemplateName},
        {" DEMO01", address, kProtocolTemplateName},
        {"DEMO01 ", address, kProtocolTemplateName},
        {"demo01", address, kProtocolTemplateName},
        {"DEMO02", address, kProtocolTemplateName},
        // Plain http from another machine, and names the shell would not open.
        {"DEMO01", "http://downloads.example.org/downloadfiles/enroll_protocol.doc", kProtocolTemplateName},
        {"DEMO01", "ftp://127.0.0.1/downloadfiles/enroll_protocol.doc", kProtocolTemplateName},
        {"DEMO01", "", kProtocolTemplateName},
        {"DEMO01", address, "protocol.sh"},
        {"DEMO01", address, "../协议.doc"},
        {"DEMO01", address, ""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.orgId) + " " + c.address.toStdString() + " " + c.fileName);
        DialogService::ClearShownTexts();
        setTemplate(QString::fromUtf8(c.orgId), c.address, QString::fromUtf8(c.fileName));
        trigger("mProtocol");
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("暂未提供")});
        // The count runs over the whole loop; staying at 0 shows that the refusal comes before any
        // request to the server.
        EXPECT_EQ(templateRequests(), 0u);
        EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    }

    // The user's own file of the template's name in Documents stays as it is.
    DialogService::ClearShownTexts();
    const QByteArray own("the user's own agreement");
    // An empty name yields the Documents folder itself, which may not exist yet, and QFile does
    // not create missing folders.
    QDir().mkpath(documentPath(QString()));
    {
        // The inner scope closes the file, so its bytes are on disk before the download starts.
        QFile user(documentPath(utf8Text(kProtocolTemplateName)));
        ASSERT_TRUE(user.open(QIODevice::WriteOnly) && user.write(own) == own.size());
    }
    setTemplate("DEMO01", address);
    trigger("mProtocol");
    // The download goes to the myDocument subfolder, which is why the file of the same name one
    // level up is not touched.
    const QString path = documentPath(QStringLiteral("myDocument/") + utf8Text(kProtocolTemplateName));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray document = saved.readAll();
    EXPECT_TRUE(document.startsWith("{\\rtf1")) << document.left(40).toStdString();
    // RTF writes characters above 32767 as negative numbers: 运 is U+8FD0, 36816, and 36816 - 65536
    // = -28720. 动 (21160) and 员 (21592) fit as they are. The question mark is the fallback for
    // readers without Unicode.
    EXPECT_TRUE(document.contains("\\u-28720?\\u21160?\\u21592?")) << "运动员, 运 as a signed 16-bit code";
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(calls().empty());
    QFile user(documentPath(utf8Text(kProtocolTemplateName)));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), own);

    // Written but opened by nothing: the user is told where it lies, not that it failed.
    ShellOpen::ClearOpened();
    // The switch is static, so it is turned back on right after the trigger, before the checks.
    // The saved file already has the same bytes, so the message names the same path and no
    // numbered copy.
    ShellOpen::ScriptOpensFiles(false);
    trigger("mProtocol");
    ShellOpen::ScriptOpensFiles(true);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("文件已保存：\r") + QDir::toNativeSeparators(path)});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

TEST_F(AthleteSchoolReportTest, FailedOrStalledTemplateDownloadOpensNothingAndEndsAtItsBound)
{
    server().serveFile(Role::Org, "/downloadfiles/gone.doc", FileReply::page(404, "<html>404</html>"));
    setTemplate("DEMO01", templateAddress("/downloadfiles/gone.doc"));
    trigger("mProtocol");
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("注册协议模版下载失败！")});
    DialogService::ClearShownTexts();

    // The file's first bytes come, then nothing for a minute.
    FileReply stalled = FileReply::bytes(std::string(4096, 'x'), "application/msword");
    // 4096 bytes in pieces of 1024 make four chunks a minute apart, so the transfer cannot finish
    // within the 800 ms set below.
    stalled.chunkBytes = 1024;
    stalled.chunkDelayMs = 60000;
    server().serveFile(Role::Org, "/downloadfiles/stalled.doc", stalled);
    DeploySettings::Override("Client", "DocumentDownloadTimeoutMs", "800");
    setTemplate("DEMO01", templateAddress("/downloadfiles/stalled.doc"), "stalled.doc");
    QElapsedTimer clock;
    clock.start();
    trigger("mProtocol");
    // The limit is loose enough for a slow machine, yet half of one chunk delay, so passing it
    // means the timeout ended the wait and not the server.
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    // The bytes that did arrive must not be left behind under the final name.
    EXPECT_FALSE(QFile::exists(documentPath("myDocument/stalled.doc")));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("注册协议模版下载失败！")});
}

// A second download from the report menu, after the user edited the copy in
// the program's folder, keeps their copy and names the file written beside.
TEST_F(AthleteSchoolReportTest, ASecondTemplateDownloadKeepsAnEditedCopy)
{
    page->SetAthleteContext(20, "S0002", 1, 0, QString(), false, true, false, 1, -1);
    page->OpenAthletePage(nullptr);
    setTemplate("DEMO01", templateAddress("/downloadfiles/enroll_protocol.doc"));
    // An ASSERT inside the lambda leaves only the lambda, and it requires a void return.
    const auto downloadByMenu = [&] {
        QTest::mouseClick(page->btnReport, Qt::LeftButton);
        QMenu* menu = openedMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(chooseMenuItem(menu, action("mProtocol")));
    };
    downloadByMenu();
    const QString path = documentPath(QStringLiteral("myDocument/") + utf8Text(kProtocolTemplateName));
    ASSERT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The served bytes are kept before the copy is overwritten; they are the reference for the
    // file written beside it. Opening with WriteOnly then truncates the copy.
    const QByteArray document = copy.readAll();
    copy.close();
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("the user's filled-in agreement");
    copy.close();

    const QString beside = documentPath(QStringLiteral("myDocument/") + u8("运动员注册协议模版(2).doc"));
    const QStringList told{u8("已有同名文件且内容不同，原文件保留，新文件保存为：\r") + QDir::toNativeSeparators(beside)};
    // Twice: the second time the same bytes are the file already beside.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        downloadByMenu();
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), "the user's filled-in agreement");
        copy.close();
        QFile written(beside);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), document);
        EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(beside)});
        EXPECT_EQ(DialogService::ShownTexts(), told);
    }
    // The two files are the edited copy and (2). Hidden files are counted too, so a leftover
    // dot-named temporary file would also fail this, and the folder must hold nothing from other
    // tests.
    EXPECT_EQ(QDir(documentPath("myDocument")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
