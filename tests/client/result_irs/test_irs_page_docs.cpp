// The result publishing page's catalogue and documents: node clicks by level,
// the document menu by mode, kind and status, the publishing requests, the
// download, the clearings, the award events and the lists taken over from
// on-site results.
#include "IrsPageTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEST_F(IrsPageTest, NodeClicksByLevel)
{
    openSport(utf8Text("田径"));
    ASSERT_EQ(page->ScheduleLevel, 4);
    QTreeWidgetItem* sport = node({utf8Text("田径")});
    QTreeWidgetItem* day = node({utf8Text("田径"), "2024-06-01"});

    clickNode(day);
    EXPECT_EQ(page->ItemGameDate, "2024-06-01");
    EXPECT_EQ(page->ItemSportID, "XTJ");
    EXPECT_EQ(page->DetailScheduleID, "-1");
    EXPECT_EQ(page->ListSchdules->count(), 0);
    EXPECT_FALSE(page->dtResultDoc2->isEnabled());
    EXPECT_EQ(page->lbTarget1_Title->text(), utf8Text("未选定日程项"));
    clickNode(sport);
    EXPECT_TRUE(page->ItemGameDate.isEmpty());
    EXPECT_EQ(page->ItemSportName, utf8Text("田径"));
    clickNode(page->treeDocCatalog->topLevelItem(0));
    EXPECT_TRUE(page->ItemOrgID.isEmpty() && page->ItemGameID.isEmpty() && page->ItemSportID.isEmpty());
    EXPECT_EQ(page->lbGameName->text(), kGame);

    // A schedule item: its documents, the first one's result list, the ids.
    server().clearRequests();
    clickSchedule(1);
    EXPECT_EQ(page->ItemScheduleID, "1");
    EXPECT_EQ(page->CurScheduleNo, 1);
    EXPECT_EQ(page->ItemEventID, "XTJ01");
    EXPECT_EQ(page->ItemGameDate, "2024-06-01");
    EXPECT_TRUE(page->dtResultDoc2->isEnabled());
    EXPECT_EQ(page->lbGameName->text(), kGame + utf8Text("田径"));
    EXPECT_EQ(page->ListSchdules->count(), 5);
    EXPECT_EQ(TDM::ListItemButtonText(page->ListSchdules->item(0)), utf8Text("确认"));
    const auto ranks = titled("Interface_Game_Info_Func", "ranklist");
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].value("orgid"), "DEMO03");  // the game's organisation, not the login's
    EXPECT_GT(page->ListResults->count(), 0);
    // Only highlighted: the document fields stay cleared.
    EXPECT_EQ(page->DocScheduleID, "-1");
    EXPECT_TRUE(page->btnDeleteSchdule->isEnabled());
    EXPECT_FALSE(page->btnSaveSchedule->isEnabled());
    EXPECT_FALSE(page->plResultDoc_ArrangeInfo->isEnabled());
    // The editor shows the item.
    EXPECT_EQ(page->edtScheduleGender->currentText(), utf8Text("男子"));
    EXPECT_EQ(page->edtScheduleEvent->currentText(), utf8Text("100米"));
    EXPECT_EQ(page->edtScheduleRound->currentText(), utf8Text("预赛"));
    EXPECT_EQ(page->edtScheduleVenue->text(), utf8Text("示范市体育中心田径场"));
    EXPECT_EQ(page->edtScheduleTime->text(), "09:00");

    // Before a document is clicked no document action sends anything; those that need one say so.
    server().clearRequests();
    DialogService::ClearShownTexts();
    for (QAction* item : page->DocumentItems())
        if (!item->isSeparator())
            item->trigger();
    EXPECT_TRUE(server().requests().empty());
    const QStringList said = DialogService::ShownTexts();
    EXPECT_GE(said.size(), 5);
    for (const QString& text : said)
        EXPECT_EQ(text, utf8Text("请先在列表中点选成绩文档！"));
}

TEST_F(IrsPageTest, TheDocumentMenuByModeKindAndStatus)
{
    struct Case {
        int schedule, kind;
        QStringList shown;
    } manage[] = {
        {1, 7, {"mResultDoc_Download", "mRankList_Confirm", "mRankList_Temp", "mBreaker1", "mShowAwardSport",
                "mDeleteAwardSport"}},
        {1, 15, {"mResultDoc_Download", "mResultDoc_Cancel", "mBreaker2", "mRankListFromResult",
                 "mRecordListFromResult"}},
        {1, 22, {"mResultDoc_Download", "mResultDoc_Confirm"}},
        {1, 25, {"mResultDoc_Download", "mResultDoc_Cancel"}},
        {2, 8, {"mResultDoc_Download", "mRankList_Confirm", "mRecordList_Temp"}},
        {2, 16, {"mResultDoc_Download", "mRankList_Cancel", "mBreaker1", "mShowAwardSport", "mDeleteAwardSport"}},
        {2, 10, {"mResultDoc_Download", "mResultDoc_Cancel"}},
    };
    openSport(utf8Text("田径"));
    for (const Case& c : manage) {
        clickSchedule(c.schedule);
        clickDocument(c.kind);
        EXPECT_EQ(visible(page->DocumentItems()), c.shown) << c.kind;
        EXPECT_EQ(page->mResultDoc_Download->isEnabled(), c.kind >= 20) << c.kind;
    }
    // Without records the rank take-over stands alone.
    runSql("update Info_Game_Sports set HasRecord = 0 where OrgID = 'DEMO03';");
    clickSchedule(4);
    clickSchedule(1);
    clickDocument(15);
    EXPECT_EQ(visible(page->DocumentItems()),
              (QStringList{"mResultDoc_Download", "mResultDoc_Cancel", "mBreaker2", "mRankListFromResult"}));

    // Query mode lists confirmed documents only and offers the download and the take-over.
    runSql("update Info_Game_Sports set HasRecord = 1 where OrgID = 'DEMO03';");
    page->PageMode = 4;
    clickSchedule(1);
    EXPECT_EQ(page->ListSchdules->count(), 3);
    for (int i = 0; i < page->ListSchdules->count(); ++i)
        EXPECT_EQ(TDM::ListItemButtonText(page->ListSchdules->item(i)), utf8Text("操作"));
    clickDocument(25);
    EXPECT_EQ(visible(page->DocumentItems()), QStringList{"mResultDoc_Download"});
    clickDocument(15);
    EXPECT_EQ(visible(page->DocumentItems()),
              (QStringList{"mResultDoc_Download", "mBreaker2", "mRankListFromResult", "mRecordListFromResult"}));
}

TEST_F(IrsPageTest, ThePublishingRequestsAskFirstAndSendTheirKeys)
{
    openSport(utf8Text("田径"));
    clickSchedule(1);
    struct Case {
        int kind;
        QAction* TFrmResult_IRS::*item;
        const char* question;
        const char* functitle;
        bool approve;
        int statusAfter;
    } cases[] = {
        {22, &TFrmResult_IRS::mResultDoc_Confirm, "继续操作将审核确认该项成绩文档。\r请谨慎操作！\r是否要继续操作？",
         "confirm_result_doc", true, 11},
        {22, &TFrmResult_IRS::mResultDoc_Cancel, "继续操作将取消该项成绩文档。\r请谨慎操作！\r是否要继续操作？",
         "undo_result_doc", false, 1},
        {7, &TFrmResult_IRS::mRankList_Confirm, "继续操作将审核确认该项成绩信息。\r请谨慎操作！\r是否要继续操作？",
         "confirm_result_doc", true, 11},
        {7, &TFrmResult_IRS::mRankList_Cancel, "继续操作将取消该项成绩信息。\r请谨慎操作！\r是否要继续操作？",
         "undo_result_doc", true, 1},
    };
    for (const Case& c : cases) {
        clickDocument(c.kind);
        // No keeps everything as it was.
        server().clearRequests();
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::No);
        (page.get()->*c.item)->trigger();
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text(c.question)});
        EXPECT_TRUE(titled("Interface_VRS_Info_Func", c.functitle).empty());

        DialogService::PushAnswer(DialogService::Yes);
        (page.get()->*c.item)->trigger();
        const auto sent = titled("Interface_VRS_Info_Func", c.functitle);
        ASSERT_EQ(sent.size(), 1u) << c.functitle;
        std::vector<std::string> keys{"orgid", "gameid", "sportid", "scheduleid", "doctype"};
        if (c.approve)
            keys.push_back("approveflag");
        for (const char* k : {"functitle", "userid", "mstaffid", "functionpass"})
            keys.push_back(k);
        EXPECT_EQ(sent[0].keys(), keys) << c.functitle;
        EXPECT_EQ(sent[0].value("orgid"), "DEMO03");
        EXPECT_EQ(sent[0].value("doctype"), std::to_string(c.kind));
        if (c.approve) {
            EXPECT_EQ(sent[0].value("approveflag"), "1");
        }
        // The list is rebuilt and shows the new status.
        bool found = false;
        for (int i = 0; i < page->ListSchdules->count(); ++i)
            if (TDM::ListItemData(page->ListSchdules->item(i), "doctype") == QString::number(c.kind)) {
                EXPECT_EQ(TDM::ListItemData(page->ListSchdules->item(i), "docstatus").toInt(), c.statusAfter);
                found = true;
            }
        EXPECT_TRUE(found);
    }
    // A refusal shows the server's text.
    clickDocument(22);
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Info_Func", devserver::Reply::error(-1, "无权操作！"),
                        "confirm_result_doc");
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    page->mResultDoc_ConfirmClick();
    EXPECT_TRUE(DialogService::ShownTexts().last().contains(utf8Text("无权操作！")));
}

TEST_F(IrsPageTest, TheDownloadWritesTheServedBytesOrOpensAWebAddress)
{
    openSport(utf8Text("田径"));
    clickSchedule(1);
    clickDocument(22);
    server().clearRequests();
    page->mResultDoc_DownloadClick();
    const auto sent = titled("Interface_Game_Info_Func", "resultdoc");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                        "sportid", "scheduleid", "doctype", "mode", "returndoc",
                                                        "functitle"}));
    const QString name = utf8Text("田径男子甲组100米成绩公告-预赛-20240601-0900.PDF");
    // Among the client's documents, not beside the program.
    const QString folder = DM->ServerDocumentsFolder();
    ASSERT_TRUE(folder.startsWith(QDir(DM->DocumentsFolderPath()).absolutePath()));
    const QString path = QDir(folder).filePath(name);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-1.4\n") && bytes.endsWith("%%EOF\n")) << bytes.left(40).toStdString();
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls().first().toLocalFile(), path);
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("赛事成绩发布管理"));

    // An address is opened, only when it is a web address.
    clickDocument(31);
    ShellOpen::ClearOpened();
    page->mResultDoc_DownloadClick();
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl("https://results.sfsports.example/docs/xtj-1-31.pdf")});
    runSql("update IRS_Processing_Docs set DocUrl = 'file:///etc/passwd' where DocType = 31;");
    ShellOpen::ClearOpened();
    page->mResultDoc_DownloadClick();
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());

    // A name with a folder part is refused; an unwritable folder is reported.
    struct Case {
        std::string fileName;
        const char* message;
    } cases[] = {{"../../evil.pdf", "文档名称无效，不能保存！"}, {"ok.pdf", "建立文档存储目录失败！"},
                 {"empty.pdf", "服务器没有发送文档，未保存文件！"}};
    QFile::remove(path);
    QDir().rmdir(folder);
    for (const Case& c : cases) {
        if (c.fileName == "ok.pdf") {
            QFile blocker(folder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        const std::string content = c.fileName == "empty.pdf" ? "" : "UERG";
        server().answerOnce(devserver::Role::Org, "Interface_Game_Info_Func",
                            devserver::rowsOf({{"returndoc", "1"}, {"filename", c.fileName}, {"content", content}}),
                            "resultdoc");
        DialogService::ClearShownTexts();
        ShellOpen::ClearOpened();
        page->mResultDoc_DownloadClick();
        ASSERT_EQ(DialogService::ShownTexts().size(), 1) << c.fileName;
        EXPECT_TRUE(DialogService::ShownTexts()[0].startsWith(utf8Text(c.message))) << c.fileName;
        EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(workFolder.path()).filePath("evil.pdf")));
    EXPECT_FALSE(QFileInfo::exists(QDir(workFolder.path()).filePath("Export")));
    QFile::remove(folder);
}

// Base64 of bytes in lines of 76 characters, each line ended by the break.
static std::string base64InLines(const QByteArray& bytes, const char* lineBreak)
{
    const QByteArray text = bytes.toBase64();
    std::string out;
    for (qsizetype at = 0; at < text.size(); at += 76)
        out += text.mid(at, 76).toStdString() + lineBreak;
    return out;
}

// A server that breaks the document's Base64 into lines sends the whole
// document; a text with anything else than Base64 and line breaks is none.
TEST_F(IrsPageTest, TheDownloadReadsBase64BrokenIntoLines)
{
    openSport(utf8Text("田径"));
    clickSchedule(1);
    clickDocument(22);
    QByteArray document("%PDF-1.4\n");
    for (int i = 0; i < 256; ++i)
        document += char(i);
    const QString path = QDir(DM->ServerDocumentsFolder()).filePath("lines.pdf");
    const struct {
        const char* name;
        std::string content;
        bool saved;
    } cases[] = {
        {"CR LF", base64InLines(document, "\r\n"), true},
        {"LF", base64InLines(document, "\n"), true},
        {"a blank between the lines", base64InLines(document, "\r\n "), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        server().answerOnce(devserver::Role::Org, "Interface_Game_Info_Func",
                            devserver::rowsOf({{"returndoc", "1"}, {"filename", "lines.pdf"}, {"content", c.content}}),
                            "resultdoc");
        DialogService::ClearShownTexts();
        ShellOpen::ClearOpened();
        page->mResultDoc_Download->trigger();
        if (!c.saved) {
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("服务器没有发送文档，未保存文件！")});
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
            continue;
        }
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), document);
        EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }
    QFile::remove(path);
}

// A PDF as a reader takes it: every object at the offset its table gives.
static bool isWholePdf(const QByteArray& pdf)
{
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    if (!pdf.startsWith("%PDF-") || !pdf.endsWith("%%EOF\n") || start < 0)
        return false;
    const qsizetype xref = pdf.mid(start + 10).split('\n').value(0).toLongLong();
    if (pdf.mid(xref, 5) != "xref\n")
        return false;
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    const int count = lines.value(1).split(' ').value(1).toInt();
    for (int object = 1; object < count; ++object) {
        const qsizetype at = lines.value(2 + object).left(10).toLongLong();
        if (!pdf.mid(at).startsWith(QByteArray::number(object) + " 0 obj"))
            return false;
    }
    return count > 1;
}

TEST_F(IrsPageTest, ADoubleClickOnADocumentFileOpensIt)
{
    openSport(utf8Text("田径"));
    clickSchedule(1);
    auto doubleClick = [this](int docType) {
        for (int i = 0; i < page->ListSchdules->count(); ++i) {
            QListWidgetItem* item = page->ListSchdules->item(i);
            if (TDM::ListItemData(item, "doctype") == QString::number(docType)) {
                // The press and release of the first click, then the second press as a double click.
                const QPoint at(20, page->ListSchdules->visualItemRect(item).center().y());
                QTest::mouseClick(page->ListSchdules->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(page->ListSchdules->viewport(), Qt::LeftButton, {}, at);
                return;
            }
        }
        ADD_FAILURE() << "no document of kind " << docType;
    };
    // A data kind has no file: the double click shows its result list and fetches nothing.
    server().clearRequests();
    doubleClick(7);
    EXPECT_TRUE(titled("Interface_Game_Info_Func", "resultdoc").empty());
    EXPECT_EQ(page->DocTypeCode, "7");
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());

    // A file is fetched as the download does and the served PDF is opened.
    doubleClick(22);
    const auto sent = titled("Interface_Game_Info_Func", "resultdoc");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("doctype"), "22");
    EXPECT_EQ(sent[0].value("scheduleid"), "1");
    EXPECT_EQ(sent[0].value("mode"), "1");
    const QString path =
        QDir(DM->ServerDocumentsFolder()).filePath(utf8Text("田径男子甲组100米成绩公告-预赛-20240601-0900.PDF"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(isWholePdf(written.readAll()));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("赛事成绩发布管理"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(IrsPageTest, TheClearingsAndTheAwardEvents)
{
    openSport(utf8Text("田径"));
    clickSchedule(1);
    clickDocument(7);
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    page->mRankList_TempClick();
    const auto rank = titled("Interface_VRS_Info_Func", "delete_ranklist_temp");
    ASSERT_EQ(rank.size(), 1u);
    EXPECT_EQ(rank[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "staffid",
                                                        "gameid", "sportid", "scheduleid", "functitle"}));
    EXPECT_EQ(rank[0].value("staffid"), "");
    EXPECT_EQ(rank[0].value("scheduleid"), "1");

    // The record clearing posts to the procedure with the document's organisation in the tail.
    page->DocOrgID = "DE/MO03";
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    page->mRecordList_TempClick();
    auto posted = server().requests("APP_Delete_VRS_Temp");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].keys(),
              (std::vector<std::string>{"orgid", "gameid", "sportid", "scheduleid", "doctype", "functionpass"}));
    ASSERT_GE(posted[0].segments.size(), 2u);
    EXPECT_EQ(posted[0].segments[posted[0].segments.size() - 2], "DE/MO03");
    EXPECT_EQ(posted[0].segments.back(), "S0001");

    // The award events: shown, then cleared with the kind 99.
    page->DocOrgID = "DEMO03";
    page->mShowAwardSportClick();
    EXPECT_EQ(page->ListResults->count(), 1);
    server().clearRequests();
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    page->mDeleteAwardSportClick();
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{utf8Text("继续操作将清除该单项的所有参赛分。\r请谨慎操作！\r是否要继续操作？")});
    posted = server().requests("APP_Delete_VRS_Temp");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].keys(), (std::vector<std::string>{"orgid", "gameid", "sportid", "doctype", "functionpass"}));
    EXPECT_EQ(posted[0].value("doctype"), "99");
    // A failure shows the last error.
    server().answerOnce(devserver::Role::Org, "APP_Delete_VRS_Temp", devserver::Reply::error(-1, "清除失败！"));
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    page->mDeleteAwardSportClick();
    EXPECT_TRUE(DialogService::ShownTexts().last().contains(utf8Text("清除失败！")));
}

TEST_F(IrsPageTest, TheTakeOverPostsTheDocumentsIdsAndShowsTheNewList)
{
    openSport(utf8Text("田径"));
    clickSchedule(1);
    clickDocument(15);
    runSql("delete from IRS_Processing_Docs where Arrange_No = 1 and DocType = 7;");
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->mRankListFromResultClick();
    auto posted = server().requests("APP_Add_VRS_RankList");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].keys(), (std::vector<std::string>{"orgid", "gameid", "sportid", "scheduleid", "fromdoctype",
                                                          "functionpass"}));
    EXPECT_EQ(posted[0].value("fromdoctype"), "15");
    EXPECT_EQ(posted[0].segments.back(), "S0001");
    EXPECT_EQ(posted[0].segments[posted[0].segments.size() - 2], "DEMO03");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    bool rankShown = false;
    for (int i = 0; i < page->ListSchdules->count(); ++i)
        rankShown |= TDM::ListItemData(page->ListSchdules->item(i), "doctype") == "7";
    EXPECT_TRUE(rankShown);

    page->mRecordListFromResultClick();
    EXPECT_EQ(server().requests("APP_Add_VRS_RecordList").size(), 1u);
    server().answerOnce(devserver::Role::Org, "APP_Add_VRS_RankList", devserver::Reply::error(-1, "没有即时成绩！"));
    page->mRankListFromResultClick();
    EXPECT_TRUE(DialogService::ShownTexts().last().contains(utf8Text("没有即时成绩！")));
}
