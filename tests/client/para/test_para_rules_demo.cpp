// The rule tab against the demo database: a new game, a sport copied from
// the earlier game, and the documents sent through the on-site client.
#include "ParaTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"
#include "DeploySettings.h"
#include "FileDrag.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QDropEvent>
#include <QTreeWidget>

// The tests here drive the rule page and the data module against a dev server backed by a seeded
// SQLite database, then check three things: the dialog texts, the requests the server recorded and
// the rows in the database. configure points the server at the seeded file, SetUp directs the
// client to that server and fills in a session, and uploads() narrows the recorded requests to
// document uploads. Requests, dialog texts and opened links pile up while a test runs, so a step
// that counts them clears them first.
class ParaRulesDemoTest : public ParaTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        // A failed seed leaves configure at once with the seeder's text, before the path is handed
        // to the server.
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        ParaTest::SetUp();
        // The overrides outlive the fixture unless ClearOverrides drops them, so TearDown has to
        // undo them or a later test would inherit this server's port.
        DeploySettings::Override("Interface", "CentralHost", "127.0.0.1");
        DeploySettings::Override("Interface", "CentralPort", portText(devserver::Role::Central));
        devserver::registerDemoMethods(server());
        // These values come back in the upload requests, staffid under the name mstaffid, and
        // UploadsCarryTheSessionAndTheFile compares them there.
        DM->Login.orgid = "DEMO01";
        DM->Login.staffid = "S0001";
        DM->Login.userid = "13800000001";
        // Requests sent during the set-up are dropped, so a test that expects no uploads starts
        // from an empty record.
        server().clearRequests();
    }

    void TearDown() override
    {
        DeploySettings::ClearOverrides();
        ParaTest::TearDown();
    }

    std::vector<devserver::RecordedRequest> uploads() const
    {
        std::vector<devserver::RecordedRequest> out;
        // The cast lets a const method reach server(). The fixture object itself is not const, so
        // this is defined behaviour. The matches are copied out in recorded order, which the tests
        // rely on when they index them, and the copies survive a later clearRequests.
        for (auto& r : const_cast<ParaRulesDemoTest*>(this)->server().requests("Interface_VRS_Info_Func"))
            if (r.value("functitle") == "upload_result_file")
                out.push_back(r);
        return out;
    }

    // The folder is deleted with the fixture object. GoogleTest builds a new fixture for each
    // test, so a game added by one test is not seen by the next.
    QTemporaryDir databaseFolder;
    std::string database;
};

TEST_F(ParaRulesDemoTest, ChecksRefuseBeforeAnyUpload)
{
    struct Case {
        const char* org;
        const char* game;
        const char* text;
    };
    // The game number must be a whole number above zero: empty, "0", "-3" and "1x" all meet the
    // same refusal as a missing code.
    for (const Case& c : {Case{"", "1", "赛事机构代码不能为空！"}, Case{"DEMO01", "", "赛事代码不能为空！"},
                          Case{"DEMO01", "0", "赛事代码不能为空！"}, Case{"DEMO01", "-3", "赛事代码不能为空！"},
                          Case{"DEMO01", "1x", "赛事代码不能为空！"}}) {
        SCOPED_TRACE(c.game);
        DialogService::ClearShownTexts();
        // -999 means refused with the dialog already shown. The file name is empty, which is how a
        // clear is requested, so without these checks a bad key could go out as a deletion.
        EXPECT_EQ(DM->UploadGameDocument(72, QString(), u8(c.org), u8(c.game)), -999);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.text)});
    }
    EXPECT_TRUE(uploads().empty());

    // A game the server does not know: the binding's text follows.
    DialogService::ClearShownTexts();
    EXPECT_EQ(DM->UploadSportDocument(72, QString(), "DEMO01", "99", "TJ"), -999);
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    // Just the prefix is fixed here. The size check proves that some further text follows it,
    // without tying the test to that wording.
    EXPECT_TRUE(DialogService::ShownTexts()[0].startsWith(u8("接口初始化失败！\r")));
    EXPECT_GT(DialogService::ShownTexts()[0].size(), u8("接口初始化失败！\r").size());
    EXPECT_TRUE(uploads().empty());
}

TEST_F(ParaRulesDemoTest, UploadsCarryTheSessionAndTheFile)
{
    const QString path = filePath("竞赛规程.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 demo");
    file.close();

    int started = 0, ended = 0;
    // The callbacks hold references to the two local counters, so they are reset below before the
    // counters go out of scope.
    DM->SetOnWorkStart([&] { ++started; });
    DM->SetOnWorkEnd([&] { ++ended; });
    EXPECT_EQ(DM->UploadSportDocument(72, path, "DEMO01", "1", "TJ"), 0);
    EXPECT_EQ(DM->UploadGameDocument(73, QString(), "DEMO01", "1"), 0);
    DM->SetOnWorkStart(nullptr);
    DM->SetOnWorkEnd(nullptr);
    // The upload and the clear each report one start and one end, so a busy display driven by
    // these callbacks is switched off as often as it is switched on.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 2);
    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 2u);
    // The name is sent without its folder, and its Chinese characters must arrive unchanged.
    EXPECT_EQ(sent[0].value("filename"), "竞赛规程.pdf");
    EXPECT_EQ(sent[0].value("userid"), "13800000001");
    EXPECT_EQ(sent[0].value("mstaffid"), "S0001");
    EXPECT_EQ(sent[0].value("gameid"), "1");
    EXPECT_EQ(sent[0].value("sportid"), "TJ");
    EXPECT_EQ(sent[0].value("doctype"), "72");
    EXPECT_EQ(sent[0].value("scheduleid"), "1");
    // The content travels as Base64 beside the named values. value_or turns a missing body into a
    // failed comparison instead of an exception.
    EXPECT_EQ(sent[0].bodyExtra.value_or(""), QByteArray("%PDF-1.4 demo").toBase64().toStdString());
    // A clear names no file and sends no content, for the whole game.
    EXPECT_FALSE(hasKey(sent[1], "filename"));
    // UploadGameDocument takes no sport, and the request carries "XX" in that place.
    EXPECT_EQ(sent[1].value("sportid"), "XX");
    EXPECT_EQ(sent[1].value("doctype"), "73");
    EXPECT_TRUE(sent[1].bodyExtra.value_or("").empty());

    // A missing file is the client's code, left for CallErrorText.
    DialogService::ClearShownTexts();
    const int code = DM->UploadSportDocument(72, filePath("无此文件.pdf"), "DEMO01", "1", "TJ");
    // A caller has three results to tell apart: 0 is done, -999 has already been explained in a
    // dialog, and any other code is silent, so the caller must show CallErrorText itself.
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -999);
    EXPECT_EQ(DM->CallErrorText(), u8("文档打开失败！"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(ParaRulesDemoTest, ANewGameTakesACopiedSport)
{
    // The new game takes the next number after the demo's games.
    const std::string newGame =
        devserver::demoQuery(database, "select max(GameID)+1 as n from Info_Games where OrgID = 'DEMO01'", {}).at(0).at("n");
    open(3);
    ASSERT_FALSE(page->plNewGame->isHidden());
    page->edtNewGameName->setText(u8("示范市2025年锦标赛"));
    page->btnNewGameClick();
    // newGame was read before the click, because afterwards max(GameID)+1 would be one past the
    // new game. On a mismatch the dialog texts are printed, as they may tell why no game was made.
    ASSERT_EQ(std::to_string(page->CurrentGameID), newGame) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_EQ(devserver::demoQuery(database, "select GameType from Info_Games where GameID = " + newGame, {}).at(0).at("GameType"),
              "12");

    page->edtSport_Year->setText("2023");
    page->edtSport_Type->setText(u8("锦标赛"));
    page->edtSport_Name->setText(u8("排"));
    // The answer is queued before the click, since the question is put and answered inside the
    // click handler.
    DialogService::PushAnswer(DialogService::Yes);
    page->btnCopySportClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("已发现1条匹配的赛事项目信息。\r\r是否确实要复制？"));
    EXPECT_EQ(page->CurrentSportID, "PQ");
    EXPECT_FALSE(page->plSportInfo->isHidden());
    EXPECT_EQ(page->edtVenueName->text(), u8("示范市体育馆"));
    EXPECT_EQ(page->treeGameInfo->topLevelItem(0)->childCount(), 1);
    // The copy brings more than the sport's own row: its one event must also exist under the new
    // game's number.
    EXPECT_EQ(devserver::demoQuery(database, "select count(*) as n from Info_Game_Sport_Events where GameID = " + newGame, {})
                  .at(0)
                  .at("n"),
              "1");

    // A quote in the name finds nothing and copies nothing.
    page->edtSport_Name->setText(u8("排'"));
    page->btnCopySportClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("没有找到匹配的赛事项目信息！"));

    // The copied sport is published to the information system.
    DialogService::PushAnswer(DialogService::Yes);
    page->mSportToInfo->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("导入完成！"));

    // The copied sport's dates save and its deletion leaves the game.
    typeInto("edtVenueName", u8("新馆"));
    // No save button is pressed. The new venue name is expected in the database once the field has
    // been left.
    leaveField("edtVenueName");
    EXPECT_EQ(devserver::demoQuery(database, "select VenueName from Info_Game_Sports where GameID = " + newGame, {}).at(0).at("VenueName"),
              "新馆");
    DialogService::PushAnswer(DialogService::Yes);
    page->mSportDeleteClick();
    EXPECT_TRUE(page->CurrentSportID.isEmpty());
    EXPECT_EQ(page->treeGameInfo->topLevelItem(0)->childCount(), 0);
}

TEST_F(ParaRulesDemoTest, DropsRouteByExtensionAndWords)
{
    open(3);
    page->cmbGames->setCurrentIndex(page->cmbGames->findText(u8("示范市第一届运动会")));
    // Setting the index or the current item in code is not a user's click, so the page's handlers
    // are called by hand. The game comes first, because the sport is then looked up in that game's
    // tree.
    page->cmbGamesChange();
    ASSERT_EQ(page->CurrentGameID, 1);
    page->treeGameInfo->setCurrentItem(TDM::SelectGameTreeItem(page->treeGameInfo, "1", "TJ"));
    page->treeGameInfoClick();
    ASSERT_EQ(page->CurrentSportID, "TJ");
    // The folder name holds a word the check looks for. The case "规程/说明.pdf" must still be
    // refused, which shows that the file's name counts and its path does not.
    QDir().mkpath(filePath("规程"));

    // game picks the drop area, kind is the doctype expected in the upload, and report is the
    // reporttype expected when the document is fetched back.
    struct Case {
        bool game;
        const char* file;
        int kind;        // 0: refused with the text
        int report;
        const char* text;
    };
    // The first name holds both 操作指南 and 规程 and goes out as 71, so on the game's area the guide
    // word is tested before the rules word. On the sport's area 操作指南 alone is refused. ".DOC" and
    // ".PDF" show that the case of the extension does not matter.
    const Case cases[] = {
        {true, "操作指南与规程.pdf", 71, 95, ""},
        {true, "竞赛规程.docx", 72, 99, ""},
        {true, "比赛通知.DOC", 73, 97, ""},
        {true, "规程/说明.pdf", 0, 0, "文件名中需包含规程或通知字样！"},
        {true, "规程.txt", 0, 0, "仅支持PDF及Word文档上传！"},
        {false, "单项规程.PDF", 72, 98, ""},
        {false, "单项通知.pdf", 73, 96, ""},
        {false, "规程.xml", 0, 0, "仅支持PDF及Word文档上传！"},
        {false, "操作指南.pdf", 0, 0, "文件名中需包含规程或通知字样！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = filePath(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
        file.close();
        // The three records are emptied for each case, otherwise the counts of one below would
        // include the earlier drops.
        server().clearRequests();
        DialogService::ClearShownTexts();
        ShellOpen::ClearOpened();
        if (c.game)
            page->dtRuleDocDragDrop(path);
        else
            page->dtSportRuleDocDragDrop(path);
        const auto sent = uploads();
        const auto fetched = server().requests("Interface_Report_Function");
        if (c.kind == 0) {
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.text)});
            EXPECT_TRUE(sent.empty());
            continue;
        }
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("doctype"), std::to_string(c.kind));
        EXPECT_EQ(sent[0].value("sportid"), c.game ? "XX" : "TJ");
        // An accepted drop uploads the document, then fetches it once and opens it once.
        ASSERT_EQ(fetched.size(), 1u);
        EXPECT_EQ(fetched[0].value("reporttype"), std::to_string(c.report));
        EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
    }

    // A real drop of two files on the game's area, shown by a click on the
    // game in the rule tree, uploads the first only.
    QTreeWidgetItem* gameItem = page->treeGameInfo->topLevelItem(0);
    QTest::mouseClick(page->treeGameInfo->viewport(), Qt::LeftButton, {},
                      page->treeGameInfo->visualItemRect(gameItem).center());
    // The loop above called the drop handlers directly. The drags below go to the widget itself,
    // so it has to be on screen first.
    ASSERT_TRUE(page->dtRuleDoc->isVisible());
    server().clearRequests();
    const filedrag::Outcome dropped =
        filedrag::DragFiles(page->dtRuleDoc, {filePath("竞赛规程.docx"), filePath("比赛通知.DOC")}, Qt::CopyAction);
    EXPECT_TRUE(dropped.taken && dropped.dropped);
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads()[0].value("doctype"), "72");
    // A source that ends with the release: the drag's file is uploaded.
    server().clearRequests();
    filedrag::DragFiles(page->dtRuleDoc, {filePath("比赛通知.DOC")}, Qt::CopyAction, filedrag::Source::EndsAtRelease);
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads()[0].value("doctype"), "73");
    // The click on the game left the sport, so the sport is chosen again before its menu actions
    // are used.
    page->treeGameInfo->setCurrentItem(TDM::SelectGameTreeItem(page->treeGameInfo, "1", "TJ"));
    page->treeGameInfoClick();

    // A refused upload says so and opens nothing.
    server().clearRequests();
    ShellOpen::ClearOpened();
    // The file does not exist, but its name passes the extension and word checks, so the failure
    // comes from opening it.
    page->dtRuleDocDragDrop(filePath("无此规程.pdf"));
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("上传失败--文档打开失败！"));
    EXPECT_TRUE(server().requests("Interface_Report_Function").empty());
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());

    // Clearing asks; No sends nothing, Yes clears the kind.
    server().clearRequests();
    DialogService::PushAnswer(DialogService::No);
    page->mSportRuleDelete->trigger();
    EXPECT_TRUE(uploads().empty());
    DialogService::PushAnswer(DialogService::Yes);
    // Only an uploaded document can be cleared: the demo sport has its rules.
    EXPECT_FALSE(page->mSportNoticeDelete->isEnabled());
    page->mSportRuleDelete->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将清除已上传的单项竞赛规程！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的清除该单项竞赛规程？"));
    // One upload in total: the No above sent nothing, and the Yes sent doctype 72 without a file
    // name, which is the form of a clear.
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads()[0].value("doctype"), "72");
    page->treeGameInfo->setCurrentItem(TDM::SelectGameTreeItem(page->treeGameInfo, "1", "TJ"));
    page->treeGameInfoClick();
    EXPECT_FALSE(hasKey(uploads()[0], "filename"));
}
