// The result publishing page's export of a sport's confirmed result documents.
#include "IrsPageTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QScrollArea>

class IrsExportTest : public IrsPageTest {
protected:
    void SetUp() override
    {
        IrsPageTest::SetUp();
        ASSERT_TRUE(documents.isValid());
        // One level down, so that an escape upwards would land inside the temporary folder.
        ASSERT_TRUE(QDir(documents.path()).mkdir("docs"));
        DM->DocumentsFolder = QDir(documents.path()).filePath("docs");
        runSql("insert into IRS_Processing_Docs (OrgID, GameID, SportID, Arrange_No, DocType, FileName, DocTime, "
               "DocSize, DocStatus, DocContent) values "
               "('DEMO03', 29, 'XTJ', 1, 32, 'result-one.doc', '', '1', 11, 'first'),"
               "('DEMO03', 29, 'XTJ', 1, 35, 'noextension', '', '1', 11, 'second'),"
               "('DEMO03', 29, 'XTJ', 2, 33, 'a.pdf', '', '1', 1, 'unconfirmed');"
               "insert into Info_Doc_Type (DocType, DocTypeName) values (32, '成绩公告'), (35, '名次公告');");
    }

    QString folder() const
    {
        return QDir(DM->DocumentsFolder).filePath(utf8Text("成绩报表汇总/示范市青少年田径游泳锦标赛/田径项目"));
    }

    QStringList saved() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir documents;
};

TEST_F(IrsExportTest, ConfirmedDocumentsAreSavedUnderComposedNames)
{
    openSport(utf8Text("田径"));
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->mResultDocPDFClick();
    const auto fetched = titled("Interface_Game_Info_Func", "resultdoc");
    ASSERT_EQ(fetched.size(), 3u);  // kinds 31, 32, 35 of item 1
    EXPECT_EQ(fetched[0].value("mode"), "0");
    EXPECT_EQ(fetched[0].value("returndoc"), "0");
    const QStringList names = saved();
    EXPECT_EQ(names, (QStringList{utf8Text("名次公告_男子甲组100米预赛_20240601_0900.PDF"),
                                  utf8Text("成绩公告_男子甲组100米预赛_20240601_0900.doc")}))
        << names.join(" | ").toStdString();
    QFile first(QDir(folder()).filePath(names.value(1)));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "first");
    // The address of kind 31 is opened, then the folder once; the end says what was saved.
    const QList<QUrl> opened = ShellOpen::OpenedUrls();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl("https://results.sfsports.example/docs/xtj-1-31.pdf"));
    EXPECT_EQ(opened[1].toLocalFile(), QFileInfo(folder()).canonicalFilePath());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("成绩文档导出完成：已保存2个，未取得0个。")});
    EXPECT_EQ(page->lbTarget1_Title->text(), utf8Text("正在导出：3/3"));
    EXPECT_TRUE(page->sbResultInfo->isEnabled());
}

TEST_F(IrsExportTest, NamesCollideIntoNumberedFilesAndSlashesBecomeHashes)
{
    runSql("update Info_Doc_Type set DocTypeName = '成绩/公告' where DocType in (32, 35);"
           "update IRS_Processing_Docs set FileName = 'x.pdf' where DocType = 35;"
           "update IRS_Processing_Docs set FileName = '../../../evil.pdf' where DocType = 32;");
    openSport(utf8Text("田径"));
    // A document the server does not return is counted.
    server().answerOnce(devserver::Role::Org, "Interface_Game_Info_Func", devserver::Reply::error(-1, "无文档"),
                        "resultdoc");
    page->mResultDocPDFClick();
    const QStringList names = saved();
    EXPECT_EQ(names, (QStringList{utf8Text("成绩#公告_男子甲组100米预赛_20240601_0900-2.pdf"),
                                  utf8Text("成绩#公告_男子甲组100米预赛_20240601_0900.pdf")}))
        << names.join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(documents.path()).filePath("evil.pdf")));
    EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("成绩文档导出完成：已保存2个，未取得1个。"));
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
    EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("建立报表存储目录失败！"));
    EXPECT_TRUE(titled("Interface_Game_Info_Func", "resultdoc").empty());
    QFile::remove(blocker.fileName());

    // A hostile game name stays one folder inside the export folder.
    page->CurGameName = "../../x";
    page->mResultDocPDFClick();
    const QDir root(QDir(DM->DocumentsFolder).filePath(utf8Text("成绩报表汇总")));
    EXPECT_TRUE(root.exists());
    EXPECT_EQ(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"docs"});

    // Query mode shows the panel for the run and hides it again; no sport, no export.
    page->PageMode = 4;
    page->plDocFunc->hide();
    page->mResultDocPDFClick();
    EXPECT_TRUE(page->plDocFunc->isHidden());
    EXPECT_TRUE(page->lbTarget1_Title->text().startsWith(utf8Text("正在导出：")));
    page->ItemSportID.clear();
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->mResultDocPDFClick();
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(IrsExportTest, QuotedValuesStandVerbatimInTheDocumentQuery)
{
    // A "%3" inside an earlier value must not take the place of a later one.
    openSport(utf8Text("田径"));
    DM->GameOrgId = "X%3";
    page->ItemSportID = " or 1=1 --";
    server().clearRequests();
    page->mResultDocPDF->trigger();
    std::string sql;
    for (const auto& r : server().requests("APP_Open_Sql"))
        if (r.value("sqlstr").find("DocStatus=11") != std::string::npos)
            sql = r.value("sqlstr");
    EXPECT_NE(sql.find("a.orgid='X%3' and a.gameid=29 and a.sportid=' or 1=1 --' and"), std::string::npos) << sql;
}
