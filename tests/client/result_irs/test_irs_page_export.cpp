// The result publishing page's export of a sport's confirmed result documents.
#include "IrsPageTestSupport.h"
#include "RightClickTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>

// Each test opens a sport, starts the export from the page, then compares three traces of the run:
// the files on disk, the requests the server recorded and the texts or addresses shown to the
// user.
class IrsExportTest : public IrsPageTest {
protected:
    // The base SetUp comes first because the rest works on the data module and database it leaves.
    // Item 1 ends with the confirmed kinds 32 and 35 (DocStatus 11) beside the demo's kind 31.
    // Item 2 gets one document with DocStatus 1, which must never be fetched or saved.
    void SetUp() override
    {
        IrsPageTest::SetUp();
        ASSERT_TRUE(documents.isValid());
        // One level down, so that an escape upwards would land inside the temporary folder.
        ASSERT_TRUE(QDir(documents.path()).mkdir("docs"));
        // Exports land below this folder, and folder() reads the same setting, so the tests and
        // the page agree on the place.
        DM->DocumentsFolder = QDir(documents.path()).filePath("docs");
        // The demo's own report documents of the other items are not this fixture's.
        runSql("delete from IRS_Processing_Docs where OrgID = 'DEMO03' and GameID = 29 and DocType > 30 and "
               "DocType < 40 and Arrange_No <> 1;"
               "insert into IRS_Processing_Docs (OrgID, GameID, SportID, Arrange_No, DocType, FileName, DocTime, "
               "DocSize, DocStatus, DocContent) values "
               "('DEMO03', 29, 'XTJ', 1, 32, 'result-one.doc', '', '1', 11, 'first'),"
               "('DEMO03', 29, 'XTJ', 1, 35, 'noextension', '', '1', 11, 'second'),"
               "('DEMO03', 29, 'XTJ', 2, 33, 'a.pdf', '', '1', 1, 'unconfirmed');"
               "insert or replace into Info_Doc_Type (DocType, DocTypeName) values (32, '成绩公告'), (35, '名次公告');");
    }

    // Three levels lie below the documents folder: the common export folder, one for the game's
    // name and one for the sport.
    QString folder() const
    {
        return QDir(DM->DocumentsFolder).filePath(utf8Text("成绩报表汇总/示范市青少年田径游泳锦标赛/田径项目"));
    }

    // Sorted by name, so positions in the list are fixed: 名 sorts before 成, and "(2).pdf" before
    // ".pdf" because "(" precedes ".". A folder that was never created gives an empty list.
    QStringList saved() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    // The directory and everything exported into it are deleted when the fixture is destroyed, so
    // each test starts with an empty one.
    QTemporaryDir documents;
};

TEST_F(IrsExportTest, ConfirmedDocumentsAreSavedUnderComposedNames)
{
    openSport(utf8Text("田径"));
    // Opening the sport sends requests of its own; without clearing them the counts below would
    // not belong to the export alone.
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->mResultDocPDFClick();
    const auto fetched = titled("Interface_Game_Info_Func", "resultdoc");
    ASSERT_EQ(fetched.size(), 3u);  // kinds 31, 32, 35 of item 1
    EXPECT_EQ(fetched[0].value("mode"), "0");
    EXPECT_EQ(fetched[0].value("returndoc"), "0");
    const QStringList names = saved();
    // Kind 35 is stored as "noextension", has no dot in its last ten characters and is saved as
    // .PDF. Kind 32 keeps the .doc of "result-one.doc".
    EXPECT_EQ(names, (QStringList{utf8Text("名次公告_男子甲组100米预赛_20240601_0900.PDF"),
                                  utf8Text("成绩公告_男子甲组100米预赛_20240601_0900.doc")}))
        << names.join(" | ").toStdString();
    // value(1) gives an empty name when fewer files were saved, so the open fails as an assertion
    // instead of an access beyond the list.
    QFile first(QDir(folder()).filePath(names.value(1)));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "first");
    // The address of kind 31 is opened, then the folder once; the end says what was saved.
    const QList<QUrl> opened = ShellOpen::OpenedUrls();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl("https://results.sfsports.example/docs/xtj-1-31.pdf"));
    // The canonical path resolves links in the temporary directory's own path; comparing raw paths
    // could fail for one and the same folder.
    EXPECT_EQ(opened[1].toLocalFile(), QFileInfo(folder()).canonicalFilePath());
    // The whole list is compared, so any additional dialog during the run fails the test too.
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{utf8Text("成绩文档导出完成：已保存2个，打开链接1个，未取得0个。\r保存位置：") + folder()});
    // The progress counts the document that is only opened as a link, hence three and not two.
    EXPECT_EQ(page->lbTarget1_Title->text(), utf8Text("正在导出：3/3"));
    EXPECT_TRUE(page->sbResultInfo->isEnabled());
}

// A document whose Base64 the server broke into lines is saved whole.
TEST_F(IrsExportTest, ADocumentInBase64LinesIsSavedWhole)
{
    openSport(utf8Text("田径"));
    // 300 bytes make exactly 400 Base64 characters without padding. The byte 0xb2 alone is not
    // valid UTF-8, so a detour through text would change the content.
    const QByteArray document(300, '\xb2');
    QByteArray lines = document.toBase64();
    // The step is 78 because each break adds two characters to the 76 of a line. Breaks go in at
    // 76, 154, 232, 310 and 388, and the size is read anew on each pass as the text grows.
    for (qsizetype at = 76; at < lines.size(); at += 78)
        lines.insert(at, "\r\n");
    // Kind 32 is the second document fetched (after the address of 31).
    server().answerOnce(devserver::Role::Org, "Interface_Game_Info_Func",
                        devserver::rowsOf({{"returndoc", "0"},
                                           {"docurl", "https://results.sfsports.example/docs/xtj-1-31.pdf"}}),
                        "resultdoc");
    // The scripted answers are used up in order, so the one for kind 31 has to be queued before
    // this. Kind 35 has no scripted answer and gets the server's normal one.
    server().answerOnce(devserver::Role::Org, "Interface_Game_Info_Func",
                        devserver::rowsOf({{"returndoc", "1"}, {"content", lines.toStdString()}}), "resultdoc");
    page->mResultDocPDF->trigger();
    QFile written(QDir(folder()).filePath(utf8Text("成绩公告_男子甲组100米预赛_20240601_0900.doc")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << saved().join(" | ").toStdString();
    // A decoder that stopped at the first line break would write only 57 bytes, the content of 76
    // characters.
    EXPECT_EQ(written.readAll(), document);
    ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(DialogService::ShownTexts().last(),
              utf8Text("成绩文档导出完成：已保存2个，打开链接1个，未取得0个。\r保存位置：") + folder());
}

TEST_F(IrsExportTest, NamesCollideIntoNumberedFilesAndSlashesBecomeHashes)
{
    // Both kinds get the same type name and both stored names end in .pdf, so the composed names
    // are identical. Of "../../../evil.pdf" the query returns only the last ten characters,
    // "./evil.pdf", and just its extension may reach the file name.
    runSql("update Info_Doc_Type set DocTypeName = '成绩/公告' where DocType in (32, 35);"
           "update IRS_Processing_Docs set FileName = 'x.pdf' where DocType = 35;"
           "update IRS_Processing_Docs set FileName = '../../../evil.pdf' where DocType = 32;");
    openSport(utf8Text("田径"));
    // A document the server does not return is counted.
    server().answerOnce(devserver::Role::Org, "Interface_Game_Info_Func", devserver::Reply::error(-1, "无文档"),
                        "resultdoc");
    page->mResultDocPDFClick();
    const QStringList names = saved();
    // Kind 32 is fetched before 35 and takes the plain name. The content of 35 differs ("second"
    // against "first"), so it may not reuse that file and gets "(2)".
    EXPECT_EQ(names, (QStringList{utf8Text("成绩#公告_男子甲组100米预赛_20240601_0900(2).pdf"),
                                  utf8Text("成绩#公告_男子甲组100米预赛_20240601_0900.pdf")}))
        << names.join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(documents.path()).filePath("evil.pdf")));
    ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
    // The failed first fetch was the link of kind 31. With no link opened, the message leaves out
    // that count altogether instead of reporting zero.
    EXPECT_EQ(DialogService::ShownTexts().last(),
              utf8Text("成绩文档导出完成：已保存2个，未取得1个。\r保存位置：") + folder()
                  + utf8Text("\r已有同名文件且内容不同，原文件保留，以下文件以新名称保存：\r"
                             "成绩#公告_男子甲组100米预赛_20240601_0900(2).pdf"));
}

// A second export from the catalogue's menu keeps a copy the user edited,
// reuses one that is unchanged, and names the file written beside.
TEST_F(IrsExportTest, ASecondExportKeepsAnEditedCopyAndSaysWhere)
{
    openSport(utf8Text("田径"));
    QTreeWidget* tree = page->treeDocCatalog;
    // The point lies just above the lower edge of the viewport, below the last entry. The
    // assertion after it guards against a tree that has grown down to this point.
    const QPoint empty(4, tree->viewport()->height() - 3);
    ASSERT_EQ(tree->itemAt(empty), nullptr);
    // A failed ASSERT inside the lambda leaves only the lambda, not the test, so later
    // expectations may fail as a consequence of it.
    const auto exportByMenu = [&] {
        rightClickAt(tree, empty);
        ASSERT_EQ(openedMenu(), page->pmReport);
        ASSERT_TRUE(chooseMenuItem(page->pmReport, page->mResultDocPDF));
    };
    exportByMenu();
    const QString doc = QDir(folder()).filePath(utf8Text("成绩公告_男子甲组100米预赛_20240601_0900.doc"));
    {
        // The inner block closes the file before the second export, so the edited text is on disk
        // when the page compares contents.
        QFile edited(doc);
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write("用户改过");
    }
    DialogService::ClearShownTexts();
    exportByMenu();
    // The unchanged PDF gets no second copy. Only the edited .doc does, and the fresh content goes
    // into the "(2)" file.
    EXPECT_EQ(saved(), (QStringList{utf8Text("名次公告_男子甲组100米预赛_20240601_0900.PDF"),
                                    utf8Text("成绩公告_男子甲组100米预赛_20240601_0900(2).doc"),
                                    utf8Text("成绩公告_男子甲组100米预赛_20240601_0900.doc")}))
        << saved().join(" | ").toStdString();
    QFile edited(doc);
    ASSERT_TRUE(edited.open(QIODevice::ReadOnly));
    EXPECT_EQ(edited.readAll(), "用户改过");
    QFile beside(QDir(folder()).filePath(utf8Text("成绩公告_男子甲组100米预赛_20240601_0900(2).doc")));
    ASSERT_TRUE(beside.open(QIODevice::ReadOnly));
    EXPECT_EQ(beside.readAll(), "first");
    ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
    ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
    // The reused PDF still counts as saved, so the total stays at two although only one file was
    // written this time.
    EXPECT_EQ(DialogService::ShownTexts().last(),
              utf8Text("成绩文档导出完成：已保存2个，打开链接1个，未取得0个。\r保存位置：") + folder()
                  + utf8Text("\r已有同名文件且内容不同，原文件保留，以下文件以新名称保存：\r"
                             "成绩公告_男子甲组100米预赛_20240601_0900(2).doc"));
}

TEST_F(IrsExportTest, FolderFailuresAndTheQueryModePanel)
{
    // A file where the folder should be ends the export with its message.
    QFile blocker(QDir(DM->DocumentsFolder).filePath(utf8Text("成绩报表汇总")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    openSport(utf8Text("田径"));
    server().clearRequests();
    page->mResultDocPDFClick();
    ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("建立报表存储目录失败！"));
    // The folder is created before the first document is fetched, so a failure there costs no
    // document request.
    EXPECT_TRUE(titled("Interface_Game_Info_Func", "resultdoc").empty());
    // The blocking file has to go, or the exports below would stop at the same message.
    QFile::remove(blocker.fileName());

    // A hostile game name stays one folder inside the export folder.
    page->CurGameName = "../../x";
    page->mResultDocPDFClick();
    const QDir root(QDir(DM->DocumentsFolder).filePath(utf8Text("成绩报表汇总")));
    EXPECT_TRUE(root.exists());
    EXPECT_EQ(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    // Joined unchanged, the name would lead from the export folder two levels up to "x" beside
    // "docs". That is why the level above the documents folder is listed here.
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"docs"});

    // Query mode shows the panel for the run and hides it again; no sport, no export.
    page->PageMode = 4;
    page->plDocFunc->hide();
    page->mResultDocPDFClick();
    // isHidden() reports the panel's own state, so the check does not depend on whether the page
    // itself is on screen.
    EXPECT_TRUE(page->plDocFunc->isHidden());
    EXPECT_TRUE(page->lbTarget1_Title->text().startsWith(utf8Text("正在导出：")));
    page->ItemSportID.clear();
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->mResultDocPDFClick();
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("请先在赛事目录中选择比赛项目！")});
}

TEST_F(IrsExportTest, QuotedValuesStandVerbatimInTheDocumentQuery)
{
    // A "%3" inside an earlier value must not take the place of a later one.
    openSport(utf8Text("田径"));
    // If the values were filled in one after another, the "%3" brought in by the organisation id
    // would be taken for a placeholder and replaced by a later value.
    DM->GameOrgId = "X%3";
    page->ItemSportID = " or 1=1 --";
    server().clearRequests();
    page->mResultDocPDF->trigger();
    std::string sql;
    // The page sends other queries through APP_Open_Sql too; the status condition picks out the
    // document query. If none is found, sql stays empty and the expectation fails.
    for (const auto& r : server().requests("APP_Open_Sql"))
        if (r.value("sqlstr").find("DocStatus=11") != std::string::npos)
            sql = r.value("sqlstr");
    EXPECT_NE(sql.find("a.orgid='X%3' and a.gameid=29 and a.sportid=' or 1=1 --' and"), std::string::npos) << sql;
}

// The server composes the name (the stand-in runs the same text): the type,
// the gender word, group, event, round, match and grouping, the date without
// "-" and the time without ":" or "："; the extension from the stored name's
// last 10 characters.
TEST_F(IrsExportTest, TheServerComposesTheNameByTheGenderRule)
{
    // The full-width colon in the time must vanish like the plain one, giving 0900. The last ten
    // characters of the stored name are "-name.xlsx", which still hold the whole extension.
    runSql("update IRS_Arrange_Event set Matchno = '第1场', grouping = 'A组', StartTime = '09：00' "
           "where OrgID = 'DEMO03' and GameID = 29 and SportID = 'XTJ' and Arrange_No = 1;"
           "update IRS_Processing_Docs set FileName = 'long-stored-name.xlsx' where DocType = 32;");
    openSport(utf8Text("田径"));
    // Codes and words for the same gender must give the same result; whatever is neither mixed nor
    // female, even an empty value, becomes 男子.
    struct Case {
        const char* gender;
        const char* word;
    } cases[] = {{"X", "混合"}, {"混合", "混合"}, {"F", "女子"}, {"女", "女子"},
                 {"女子", "女子"}, {"M", "男子"}, {"", "男子"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gender);
        runSql(std::string("update Info_Game_Sport_Groups set Gender = '") + c.gender
               + "' where OrgID = 'DEMO03' and GameID = 29 and SportID = 'XTJ' and GroupID = 'XTJM';");
        // Without this the files of the previous gender would still be listed. "X" and "混合" even
        // give the same names, so the second round would prove nothing.
        QDir(folder()).removeRecursively();
        server().clearRequests();
        page->mResultDocPDF->trigger();
        const QString base = utf8Text(c.word) + utf8Text("甲组100米预赛第1场A组_20240601_0900");
        EXPECT_EQ(saved(), (QStringList{utf8Text("名次公告_") + base + ".PDF", utf8Text("成绩公告_") + base + ".xlsx"}))
            << saved().join(" | ").toStdString();
    }
    // The request: the field list and the name's composition.
    std::optional<devserver::RecordedRequest> query;
    // Requests are cleared in every round, so this finds the query of the last one. The text does
    // not depend on the gender, because the server evaluates the rule.
    for (const auto& r : server().requests("APP_Open_Sql"))
        if (r.value("sqlstr").find("DocStatus=11") != std::string::npos)
            query = r;
    ASSERT_TRUE(query.has_value());
    EXPECT_EQ(query->value("titles"), "orgid;gameid;sportid;arrange_no;doctype;doctypename;filename1;filename");
    const std::string sql = query->value("sqlstr");
    // The parts are searched separately so that a failure names the one that differs. The last
    // part also fixes the order by date, time, item and kind, on which the scripted answers of the
    // other tests rely.
    for (const char* part :
         {"right(a.Filename,10) as FileName,",
          "isnull(b.DocTypeName,'')+'_'+(case when e.Gender='X' or e.Gender='混合' then '混合' when e.Gender='F' or "
          "e.Gender='女' or e.Gender='女子' then '女子' else '男子' end)+isnull(e.GroupName,'')+isnull(d.EventName,'')"
          "+isnull(c.round,'')+isnull(c.MatchNo,'')+isnull(c.Grouping,'')+'_'+replace(isnull(c.Gamedate,''),'-','')"
          "+'_'+replace(replace(isnull(c.StartTime,''),':',''),'：','') as FileName1",
          " where a.orgid='DEMO03' and a.gameid=29 and a.sportid='XTJ' and a.DocStatus=11 and a.DocType>30 and "
          "a.DocType<40 order by c.Gamedate,c.StartTime,a.Arrange_No,a.DocType"})
        EXPECT_NE(sql.find(part), std::string::npos) << part << "\n" << sql;
}
