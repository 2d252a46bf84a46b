// Rule files between the server and the Documents folder, the token renewals
// and the judges' terminal file.
#include "ParaTestSupport.h"

#include "CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QTreeWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// The smallest rule tree that still has a sport to choose: game 7 with sport S1 and no groups, so
// S1 is the first child of the first tree item.
const char* const kDocumentRules = R"([{
 "orgid":"ORG1","gameid":7,"gametype":"21","gamename":"市运会","sportcounts":"1",
 "sports":[{"sportid":"S1","sportname":"田径","sportenroll":"田径","groupcounts":"0","groups":[]}]
}])";

// Gives empty bytes if the file cannot be opened, so a missing file fails a comparison with real
// content and does not stop the test.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Planted before an export and compared after it, to show that the user's file was left alone.
const QByteArray kUsersOwn("the user's own file\r\n");

// A file of the user's own, in Documents itself, under the name a writer uses.
QString plantUsersFile(const QString& name)
{
    const QString path = QDir(DM->DocumentsFolder).filePath(name);
    // The Documents folder may not exist yet. mkpath() also succeeds when it is already there.
    QDir().mkpath(DM->DocumentsFolder);
    QFile file(path);
    // A failure is recorded but the path is still returned. The file object closes at the end of
    // the function, so the content is on disk when the caller goes on.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kUsersOwn) == kUsersOwn.size());
    return path;
}

// The client's own folder in Documents, where its files for the user go.
QString ownFolder()
{
    // Being a folder below Documents, it can hold an export of the same name as a file the user
    // keeps in Documents itself.
    return QDir(DM->DocumentsFolder).filePath(QStringLiteral("myDocument"));
}

}  // namespace

// Fixture with one game and one sport and the answers needed to open them. Export, import and
// terminal file tests call chooseSport() first, then read the requests, the files on disk, the
// opened addresses and the messages.
class ParaDocumentsTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(parsedJson(kDocumentRules), 8), "rulelist");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"GameID":"7","GameToken":"G1"}])"),
                        "gameinfo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"photo":""}])"), "gamelogo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"sportlogo":""}])"), "sportlogo");
        server().answerSql(Role::Org, "from Info_Games", rowsJson(R"([{"GameName":"市运会","GameID":"7"}])"));
        // The spaces around the sport's name are deliberate: file names and contents below are
        // expected with plain 田径.
        sportinfo(R"([{"SportID":"S1","SportName":" 田径 ","SportToken":"TK-1"}])");
    }

    // Replaces what the server holds for the sport. Tests use it to change the token, which the
    // page sees only after it loads the sport again.
    void sportinfo(const char* rows)
    {
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(rows), "sportinfo");
    }

    // Opens the game part and selects the sport the way a click does, then empties the three logs
    // so that a test starts from zero. A failed ASSERT leaves only this helper, not the calling
    // test.
    void chooseSport()
    {
        open(3);
        ASSERT_EQ(page->CurrentGameID, 7);
        page->treeGameInfo->setCurrentItem(page->treeGameInfo->topLevelItem(0)->child(0));
        page->treeGameInfoClick();
        ASSERT_EQ(page->CurrentSportID, "S1");
        server().clearRequests();
        DialogService::ClearShownTexts();
        ShellOpen::ClearOpened();
    }

    // Export and import both go through this method and are told apart by reporttype: 851 and 801.
    std::vector<devserver::RecordedRequest> reports() { return server().requests("Interface_Report_Function"); }
};

TEST_F(ParaDocumentsTest, ExportNeedsGameAndSportAndKeepsTheBytesUnderAReducedName)
{
    open(3);
    // The game is asked for before the sport, so with no game chosen the first message is about
    // the game.
    page->CurrentGameID = 0;
    page->mExportSportRuleXmlClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("需明确赛事"));
    page->CurrentGameID = 7;
    page->CurrentSportID.clear();
    page->mExportSportRuleXmlClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("需明确项目"));
    // Checked after both refusals: neither of them may have reached the server.
    EXPECT_TRUE(reports().empty());

    chooseSport();
    const QString users = plantUsersFile(u8("___田径_规程.xml"));
    // The pair b2 e2 is GBK and not valid UTF-8, so a content passed through a text string on its
    // way to the disk would no longer match.
    const QByteArray bytes("<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<rule>\xb2\xe2</rule>\x00z", 50);
    server().answer(Role::Org, "Interface_Report_Function",
                    rowsJson(("[{\"returndoc\":\"1\",\"doctype\":\"3\",\"title\":\"../田径/规程\",\"content\":\"" +
                              bytes.toBase64().toStdString() + "\"}]").c_str()));
    page->mExportSportRuleXml->trigger();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].keys(), (std::vector<std::string>{"reporttype", "doctype", "orgid", "gameid", "sportid",
                                                              "staffid", "functionpass", "returndoc", "testmode",
                                                              "userid", "mstaffid"}));
    EXPECT_EQ(reports()[0].value("reporttype"), "851");
    EXPECT_EQ(reports()[0].value("sportid"), "S1");
    // The reply's title was "../田径/规程". The two dots and both slashes become underscores, giving
    // "___田径_规程" with ".xml" added, so the title names one file in the client's folder and not a
    // path leading out of it.
    const QString path = QDir(ownFolder()).filePath(u8("___田径_规程.xml"));
    EXPECT_EQ(readAll(path), bytes);
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    // Hidden files are counted as well, so a temporary file left behind by the writer would show
    // up here.
    EXPECT_EQ(QDir(ownFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(readAll(users), kUsersOwn);

    // A title longer than a file name may be is cut, its extension kept.
    const QString longTitle(120, QChar(0x89C4));  // 规
    server().answer(Role::Org, "Interface_Report_Function",
                    rowsJson(("[{\"returndoc\":\"1\",\"doctype\":\"3\",\"title\":\"" + longTitle.toStdString() +
                              "\",\"content\":\"PHg+\"}]").c_str()));
    ShellOpen::ClearOpened();
    page->mExportSportRuleXml->trigger();
    // The character takes three bytes in UTF-8, so 83 of them make 249 and ".xml" brings the name
    // to 253. One more would give 256, over the usual limit of 255 bytes for a file name.
    const QString cut = QDir(ownFolder()).filePath(QString(83, QChar(0x89C4)) + ".xml");
    EXPECT_EQ(readAll(cut), QByteArray("<x>"));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(cut)});
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // Removed so that the later counts of one file refer to the first export alone.
    QFile::remove(cut);

    // An address is opened only when it is a web address.
    struct Case {
        const char* url;
        bool opened;
    };
    // With returndoc 0 the reply brings an address in docurl instead of the content. The http and
    // https addresses are handed to the shell; the other two schemes are refused with a message,
    // as the shell would act on whatever the server put there.
    for (const Case& c : {Case{"https://rules.example/r.xml", true}, Case{"http://rules.example/r.xml", true},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}}) {
        SCOPED_TRACE(c.url);
        ShellOpen::ClearOpened();
        server().answer(Role::Org, "Interface_Report_Function",
                        rowsJson((std::string(R"([{"returndoc":"0","doctype":"3","docurl":")") + c.url + "\"}]").c_str()));
        DialogService::ClearShownTexts();
        page->mExportSportRuleXml->trigger();
        EXPECT_EQ(ShellOpen::OpenedUrls().size(), c.opened ? 1 : 0);
        // Comparing the whole list also proves that an opened address shows no message.
        EXPECT_EQ(DialogService::ShownTexts(),
                  c.opened ? QStringList() : QStringList{u8("文档地址无效，不能打开！")});
    }

    // Without a title no file is written (a bare "_xml" no shell would open): the user is told.
    for (const char* doctype : {"3", "0"}) {
        // A title of blanks counts as empty. It is tried with both doctype values, so the check
        // cannot hang on one kind of document.
        for (const char* title : {"", "   "}) {
            SCOPED_TRACE(std::string(doctype) + "/" + title);
            ShellOpen::ClearOpened();
            DialogService::ClearShownTexts();
            server().answer(Role::Org, "Interface_Report_Function",
                            rowsJson((std::string(R"([{"returndoc":"1","doctype":")") + doctype +
                                      R"(","title":")" + title + R"(","content":"PHg+"}])").c_str()));
            page->mExportSportRuleXml->trigger();
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("文档名称无效，不能保存！")});
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
            // The one file is still the first export; no nameless file has joined it.
            EXPECT_EQ(QDir(ownFolder()).entryList(QDir::Files).size(), 1);
        }
    }

    // A refusal writes nothing.
    server().answer(Role::Org, "Interface_Report_Function", Reply::error(-1, "没有配置"));
    page->mExportSportRuleXml->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("没有配置"));
    // Neither the client's folder nor the user's planted file may have changed after the refusal.
    EXPECT_EQ(QDir(ownFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(readAll(users), kUsersOwn);
}

// Base64 broken into lines is the whole file; a reply with other text in
// its Base64 writes nothing, where a lenient decode wrote what was left.
TEST_F(ParaDocumentsTest, ExportReadsBase64LinesAndRefusesDamagedOnes)
{
    chooseSport();
    // 120 bytes encode to 160 Base64 characters, long enough for a line break after 76, the usual
    // line length in mail.
    const QByteArray bytes(120, '<');
    QByteArray lines = bytes.toBase64();
    lines.insert(76, "\r\n");
    const QString path = QDir(ownFolder()).filePath(u8("规程.xml"));
    const struct {
        std::string content;
        bool saved;
    } cases[] = {{lines.replace("\r\n", "\\r\\n").toStdString(), true}, {"PHg+*PHg+", false}};
    // In the first case the break is written as the escape \r\n, since a JSON string may not hold
    // raw control characters. In the second a star stands between two groups that are valid by
    // themselves, so skipping it would yield a file that looks whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // Taken away before each case, so that the file from the case before cannot pass for this
        // one's result.
        QFile::remove(path);
        DialogService::ClearShownTexts();
        ShellOpen::ClearOpened();
        server().answer(Role::Org, "Interface_Report_Function",
                        rowsJson((R"([{"returndoc":"1","doctype":"3","title":"规程","content":")" + c.content +
                                  "\"}]").c_str()));
        page->mExportSportRuleXml->trigger();
        if (c.saved) {
            EXPECT_EQ(readAll(path), bytes);
            EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        } else {
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
            // A damaged content is reported like a missing one: nothing is saved and nothing is
            // opened.
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("服务器没有发送文档，未保存文件！")});
        }
    }
    QFile::remove(path);
}

// Covers the three ways an import can go: a file chosen in the dialog, the dialog cancelled, and a
// file dropped on the page and refused by the server.
TEST_F(ParaDocumentsTest, ImportSendsTheFileAndReloadsTheGame)
{
    chooseSport();
    const QString file = filePath("rule.xml");
    // The byte pair cc ef is GBK, so the content has to be sent as the Base64 of the raw bytes;
    // reading the file as text first would change it.
    const QByteArray bytes("<rule sport=\"\xcc\xef\"/>\r\n");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    server().answer(Role::Org, "Interface_Report_Function", Reply());

    // The dialog keeps trigger() from returning until it is closed. The timer is set beforehand
    // and fires inside the dialog's own event loop; without it the test would hang.
    QTimer::singleShot(0, page.get(), [this, file] {
        page->OpenDialogXml->selectFile(file);
        // accept() is protected in QFileDialog, so it is called by name through the meta object.
        QMetaObject::invokeMethod(page->OpenDialogXml, "accept");
    });
    // An import does not need a chosen sport. The request accordingly has no sportid, unlike the
    // export.
    page->CurrentSportID.clear();
    page->mImportmSportRuleXml->trigger();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].keys(), (std::vector<std::string>{"reporttype", "doctype", "orgid", "gameid", "content",
                                                              "staffid", "functionpass", "returndoc", "testmode",
                                                              "userid", "mstaffid"}));
    EXPECT_EQ(reports()[0].value("reporttype"), "801");
    EXPECT_EQ(reports()[0].value("content"), bytes.toBase64().toStdString());
    // The file can change the rules of the game, so a successful import reads the rule tree again.
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);

    // Cancelled: nothing is sent.
    QTimer::singleShot(0, page.get(), [this] { page->OpenDialogXml->reject(); });
    page->mImportmSportRuleXml->trigger();
    // Still the one request from the first import.
    EXPECT_EQ(reports().size(), 1u);

    // Dropped on the game area the file goes the same way; a refusal keeps the game.
    server().clearRequests();
    server().answer(Role::Org, "Interface_Report_Function", Reply::error(-1, "配置文件格式错误"));
    page->dtRuleDocDragDrop(file);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].value("content"), bytes.toBase64().toStdString());
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("配置文件格式错误"));
    // After a refusal the tree is not loaded again, so the user keeps the game as it was on the
    // page.
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "rulelist").empty());
}

// A double click on a token box asks the server for a new value at once, without an edit to open
// or leave. Whatever the outcome, the page then reads the record again.
TEST_F(ParaDocumentsTest, TokenRenewalsSendAtOnceAndReload)
{
    chooseSport();
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setsport");
    // The game's renewal is refused and the sport's succeeds, so both outcomes are covered in one
    // test.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "令牌生成失败"), "setgame");
    QTest::mouseDClick(page->edtGameToken, Qt::LeftButton);
    auto games = titled("Interface_Game_Para_Function", "setgame");
    ASSERT_EQ(games.size(), 1u);
    // The key mstaffid occurs twice in these requests, and the recorded list keeps both places, so
    // the expectation has to name it twice.
    EXPECT_EQ(games[0].keys(), (std::vector<std::string>{"orgid", "gameid", "mstaffid", "functype", "paratype",
                                                          "fieldname", "fieldvalue", "fieldtitle", "functionpass",
                                                          "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(games[0].value("fieldname"), "GameToken");
    EXPECT_EQ(games[0].value("functype"), "21");
    // Refused: the page says so and shows what the server holds.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("令牌生成失败")});
    EXPECT_EQ(titled("Interface_Game_Para_Function", "gameinfo").size(), 1u);

    struct Case {
        QLineEdit* box;
        const char* field;
        const char* functype;
    };
    // Both boxes are saved as fields of the sport under "setsport"; functype keeps them apart, 22
    // for the token and 28 for its end date.
    for (const Case& c : {Case{page->edtSportToken, "SportToken", "22"}, Case{page->edtTokenEndDate, "TokenEndDate", "28"}}) {
        SCOPED_TRACE(c.field);
        server().clearRequests();
        QTest::mouseDClick(c.box, Qt::LeftButton);
        // A second renewal is a request of its own, even though its content is the same: two
        // double clicks give two saves and two reloads.
        QTest::mouseDClick(c.box, Qt::LeftButton);
        const auto sent = titled("Interface_Game_Para_Function", "setsport");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "gameid", "sportid", "mstaffid", "functype",
                                                             "paratype", "fieldname", "fieldvalue", "fieldtitle",
                                                             "functionpass", "userid", "mstaffid", "functitle"}));
        EXPECT_EQ(sent[0].value("fieldname"), c.field);
        // The value goes out empty because the server makes the new one; the page learns it from
        // the reload.
        EXPECT_EQ(sent[0].value("fieldvalue"), "");
        EXPECT_EQ(sent[0].value("functype"), c.functype);
        EXPECT_EQ(titled("Interface_Game_Para_Function", "sportinfo").size(), 2u);
    }
}

// Covers where the file goes, its name, its content and who may read it, then a repeated export, a
// file that no program opens and a folder that cannot be written.
TEST_F(ParaDocumentsTest, TerminalFileIsGbkOwnerOnlyAndLeavesTheUsersFileAsItWas)
{
    chooseSport();
    page->CurrentGameName = u8("市/../运会 ");
    const QString name = TFrmPara::TerminalFileName(page->CurrentGameName, u8("田径"));
    // The slash, two dots and slash in "市/../运会 " become four underscores, while the space at the
    // end stays. The sport's name follows after a dash.
    EXPECT_EQ(name, u8("GameLoad-市____运会 -田径.ini"));
    const QString users = plantUsersFile(name);
    QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    // The sport already has its token, TK-1, so the export takes it from the page and asks the
    // server for nothing.
    EXPECT_TRUE(server().requests("Interface_Game_Para_Function").empty());
    const QString path = QDir(ownFolder()).filePath(name);
    // Inside the file the game's name stands as it is, slashes and dots included; only the file
    // name is reduced.
    const QByteArray expected = QByteArray(AnsiText(u8("[Game]\r\nOrgID=ORG1\r\nGameName=市/../运会 \r\nSportName=田径\r\n"
                                                       "GameToken=TK-1\r\n"))
                                               .c_str());
    EXPECT_EQ(readAll(path), expected);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The file holds the token, so group and others must have no rights at all. Masking with their
    // bits leaves the owner's rights out of the comparison.
    EXPECT_EQ(QFile::permissions(path) & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(path).testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(readAll(users), kUsersOwn);
    // A second export replaces its own earlier file whole, never deleting it first.
    ShellOpen::ClearOpened();
    QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    EXPECT_EQ(readAll(path), expected);
    // Exactly the one name, hidden files included: neither a numbered copy nor a temporary file is
    // left after the second export.
    EXPECT_EQ(QDir(ownFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    EXPECT_EQ(readAll(users), kUsersOwn);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // Where nothing opens it the user is told where it lies; where it cannot be
    // written the earlier file stays and the user is told.
    ShellOpen::ScriptOpensFiles(false);
    QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    // Switched back at once, before any check, so that the later steps and tests find files
    // opening again.
    ShellOpen::ScriptOpensFiles(true);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("文件已保存：\r") + QDir::toNativeSeparators(path)});
    DialogService::ClearShownTexts();
    // Without write permission on the folder no file can be created or replaced in it, although
    // the file itself is still writable.
    ASSERT_TRUE(QFile::setPermissions(ownFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // A new token makes the content differ, so a write that got through would be seen in the last
    // comparison.
    sportinfo(R"([{"SportID":"S1","SportName":" 田径 ","SportToken":"TK-2"}])");
    page->LoadSportFields(DM->Login.orgid, "7", "S1");
    QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    // Given back before the checks, so that the folder is usable again whatever they find.
    QFile::setPermissions(ownFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("文档保存失败：") + path});
    // Still the content with TK-1: the failed write must not have emptied or shortened the earlier
    // file.
    EXPECT_EQ(readAll(path), expected);
}

// After the sport's token is renewed the next export replaces the client's
// own earlier file, so a terminal that loads it by name gets the current
// token; a file the user changed stays, and the export goes beside it.
TEST_F(ParaDocumentsTest, ARenewedTokenReplacesTheOwnTerminalFileButNotAnEditedOne)
{
    chooseSport();
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setsport");
    page->CurrentGameName = u8("市运会");
    const QString name = u8("GameLoad-市运会-田径.ini");
    const QString path = QDir(ownFolder()).filePath(name);
    const QString beside = QDir(ownFolder()).filePath(u8("GameLoad-市运会-田径(2).ini"));
    // Scripts the token the server will hold next, renews by a double click, which reloads the
    // sport, and exports. The logs are cleared in between, so they show the export alone.
    const auto renewAndExport = [&](const char* token) {
        sportinfo((std::string(R"([{"SportID":"S1","SportName":"田径","SportToken":")") + token + R"("}])").c_str());
        QTest::mouseDClick(page->edtSportToken, Qt::LeftButton);
        // Makes sure the page holds the new token before it is exported. A failure here leaves the
        // lambda only, and the test goes on.
        ASSERT_EQ(page->edtSportToken->text(), token);
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    };
    QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    ASSERT_TRUE(readAll(path).contains("GameToken=TK-1\r\n"));

    renewAndExport("TK-2");
    EXPECT_TRUE(readAll(path).contains("GameToken=TK-2\r\n")) << readAll(path).toStdString();
    // Even with different content no "(2)" file appears, because the earlier file is still as the
    // client wrote it.
    EXPECT_EQ(QDir(ownFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});

    {
        QFile edited(path);
        // A line added by hand is enough to make the file the user's. The block closes the file
        // before the next export looks at it.
        ASSERT_TRUE(edited.open(QIODevice::Append));
        edited.write("Referee=1\r\n");
    }
    const QByteArray edited = readAll(path);
    renewAndExport("TK-3");
    // Compared with the bytes read after the edit: the file keeps TK-2 and the added line, while
    // TK-3 goes into the copy beside it.
    EXPECT_EQ(readAll(path), edited);
    EXPECT_TRUE(readAll(beside).contains("GameToken=TK-3\r\n")) << readAll(beside).toStdString();
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{u8("已有同名文件且内容不同，原文件保留，新文件保存为：\r") + QDir::toNativeSeparators(beside)});
    // The copy with the current token is opened, not the older file that was kept.
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(beside)});
}

// A terminal file without a token would be useless, so an empty one is renewed as part of the
// export. The three steps follow a refusal, a renewal that brings nothing and one that works.
TEST_F(ParaDocumentsTest, AnEmptySportTokenIsRenewedFirstAndNeverWrittenEmpty)
{
    // Has to be scripted before chooseSport(), because choosing the sport is what loads the token
    // into the page.
    sportinfo(R"([{"SportID":"S1","SportName":"田径","SportToken":""}])");
    chooseSport();
    page->CurrentGameName = u8("市运会");
    const QString path = QDir(ownFolder()).filePath(u8("GameLoad-市运会-田径.ini"));

    // Renewal refused: said, nothing written.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "令牌生成失败"), "setsport");
    QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("令牌生成失败"));
    EXPECT_FALSE(QFile::exists(path));

    // Renewed but still empty: nothing written.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setsport");
    // The save now succeeds, but the sport is still answered with an empty token. The export must
    // therefore look at the token after the reload and not at the success of the save.
    QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("大项令牌为空，不能导出裁判终端配置文件！"));
    EXPECT_FALSE(QFile::exists(path));

    // Renewed with the server's new token: the file carries it.
    server().clearRequests();
    sportinfo(R"([{"SportID":"S1","SportName":"田径","SportToken":"NEW-9"}])");
    QTest::mouseClick(page->btnGameLoadFile, Qt::LeftButton);
    const auto sent = titled("Interface_Game_Para_Function", "setsport");
    // One click on the button sends one renewal and then writes the file with the token that came
    // back, without a second click by the user.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("fieldname"), "SportToken");
    EXPECT_TRUE(readAll(path).contains("GameToken=NEW-9\r\n"));
}
