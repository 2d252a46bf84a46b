// The notices tab against the demo's notices: the list by kind, role and
// mode, uploads by drop and by the file dialog, the download into
// Documents/myNotice, the delete and the row menu.
#include "ResultTestSupport.h"
#include "../RightClickTestSupport.h"

#include "DemoReplies.h"
#include "FileDrag.h"
#include "FileDialogService.h"
#include "FileDropArea.h"
#include "FrmMainNew.h"
#include "ItemListView.h"
#include "ShellOpen.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {

const char* const kNoticeTestMethod = "Interface_Notice_Function";
const QByteArray kNoticeTestPdf = "%PDF-1.4\n% a notice of the test\n%%EOF\n";

}  // namespace

class NoticePageTest : public ResultDemoTest {
protected:
    void SetUp() override
    {
        ResultDemoTest::SetUp();
        LoginRecord& login = DM->Login;
        login.functionpass = "F0001-5d41402abc4b2a76";
        login.unit = utf8Text("示范市体育局");
        login.schoolid.clear();
        signInAsDemoManager();
        ASSERT_TRUE(documents.isValid() && files.isValid());
        DM->DocumentsFolder = documents.path();
        ShellOpen::UseScript(true);
        FileDialogService::UseScript(true);
    }

    void TearDown() override
    {
        ShellOpen::UseScript(false);
        ResultDemoTest::TearDown();
    }

    // As the main window opens the tab.
    void openManage(int kind = 0)
    {
        page->SetNoticeKind(kind);
        page->OpenNoticesManage();
    }
    void openQuery(int kind = 0)
    {
        page->SetNoticeKind(kind);
        page->OpenNoticesQuery();
    }

    std::vector<devserver::RecordedRequest> sent(const std::string& functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& req : server().requests(kNoticeTestMethod))
            if (req.value("functitle") == functitle)
                out.push_back(req);
        return out;
    }

    void runSql(const std::string& sql)
    {
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database, sql, &error)) << error;
    }

    QString file(const QString& name, const QByteArray& bytes = kNoticeTestPdf) const
    {
        const QString path = QDir(files.path()).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    QString rowText(int row) const { return page->ListNotices->item(row)->text(); }
    int rowOf(const QString& name) const
    {
        for (int i = 0; i < page->ListNotices->count(); ++i)
            if (rowText(i) == name)
                return i;
        return -1;
    }

    void clickRow(int row)
    {
        TItemListView* list = page->ListNotices;
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 20, rect.center().y()));
    }

    // The row's "操作" button opens the row menu.
    QMenu* openRowMenu(int row)
    {
        TItemListView* list = page->ListNotices;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->buttonRect(list->item(row)).center());
        EXPECT_TRUE(waitUntil([&] { return page->pmFunc_Notice->isVisible(); }, 2000));
        return page->pmFunc_Notice;
    }

    void chooseFromRowMenu(int row, QAction* item)
    {
        QMenu* menu = openRowMenu(row);
        ASSERT_TRUE(item->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        EXPECT_TRUE(waitUntil([&] { return !menu->isVisible(); }, 2000));
    }

    // Files dragged from the desktop over the box, as the window system
    // hands them to the page's window.
    void drag(const QStringList& paths, bool expectTaken)
    {
        const filedrag::Outcome out = filedrag::HoverFiles(page->DropTarget1, paths, Qt::CopyAction);
        EXPECT_EQ(out.taken, expectTaken) << paths.first().toStdString();
        if (expectTaken) {
            EXPECT_EQ(out.action, Qt::CopyAction);
        }
    }

    void drop(const QStringList& paths)
    {
        EXPECT_TRUE(filedrag::DragFiles(page->DropTarget1, paths, Qt::CopyAction).dropped) << paths.first().toStdString();
    }

    QString title() const { return page->lbFormTitle->text(); }
    QString noticeFolder() const { return QDir(documents.path()).filePath("myNotice"); }

    QTemporaryDir documents;
    QTemporaryDir files;
};

TEST_F(NoticePageTest, TheKindAndTheRoleChooseTheListRequest)
{
    const QString unit = utf8Text("示范市第一中学");
    const QString own = utf8Text("本机构");
    struct Case {
        int kind;
        int role;
        QString unit;
        QString school;
        QString scope;  // "" when nothing is loaded
        const char* funcmode;
    } cases[] = {
        {0, 22, unit, "SCH01", own, "0"},
        {0, 30, "", "", own, "0"},
        {3, 22, unit, "SCH01", own, "1"},
        {3, 23, "", "", own, "1"},
        {1, 20, unit, "", unit, "0"},
        {1, 24, unit, "", unit, "0"},
        {1, 34, unit, "", unit, "0"},
        {1, 20, "", "", own, "0"},
        {1, 30, unit, "", unit, "0"},
        {1, 30, "", "SCH01", "", ""},
        {1, 22, unit, "SCH01", "", ""},
        {1, 23, unit, "SCH01", "", ""},
        {4, 20, unit, "", unit, "1"},
        {4, 24, unit, "", unit, "1"},
        {4, 34, "", "", own, "1"},
        {4, 30, unit, "", unit, "1"},
        {4, 30, "", "SCH01", "", ""},
        {4, 22, unit, "SCH01", "", ""},
        {2, 30, unit, "SCH01", "SCH01", "0"},
        {2, 23, unit, "SCH01", "SCH01", "0"},
        {2, 30, unit, "", "", ""},
        {5, 30, unit, "SCH01", "SCH01", "1"},
        {5, 20, unit, "", "", ""},
        {6, 20, unit, "SCH01", "", ""},
        {6, 22, "", "", "", ""},
    };
    for (const Case& c : cases) {
        const std::string label = "kind " + std::to_string(c.kind) + " role " + std::to_string(c.role) + " unit '"
                                  + c.unit.toStdString() + "' school '" + c.school.toStdString() + "'";
        // The list holds the demo's notices before each case.
        DM->Login.userflag = 22;
        openManage(0);
        ASSERT_EQ(page->ListNotices->count(), 3) << label;
        DM->Login.userflag = c.role;
        DM->Login.unit = c.unit;
        DM->Login.schoolid = c.school;
        server().clearRequests();
        openManage(c.kind);
        const auto lists = sent("noticelist");
        if (c.scope.isEmpty()) {
            EXPECT_TRUE(lists.empty()) << label;
            EXPECT_EQ(page->ListNotices->count(), 3) << label;
            continue;
        }
        ASSERT_EQ(lists.size(), 1u) << label;
        EXPECT_EQ(lists[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "unit",
                                                             "onlyunread", "funcmode", "functitle"}))
            << label;
        EXPECT_EQ(lists[0].value("orgid"), "DEMO01");
        EXPECT_EQ(lists[0].value("userid"), "13800000001");
        EXPECT_EQ(lists[0].value("mstaffid"), "S0001");
        EXPECT_EQ(QString::fromStdString(lists[0].value("unit")), c.scope) << label;
        EXPECT_EQ(lists[0].value("funcmode"), c.funcmode) << label;
        EXPECT_EQ(lists[0].value("onlyunread"), "0") << label;
    }
}

TEST_F(NoticePageTest, OnlyUnreadFollowsTheModeAndTheTick)
{
    struct Case {
        bool manage;
        bool ticked;
        const char* onlyunread;
        int rows;  // the demo manager has read one of the three notices
    } cases[] = {
        {true, false, "0", 3},
        {true, true, "0", 3},
        {false, false, "1", 2},
        {false, true, "0", 3},
    };
    for (const Case& c : cases) {
        page->chkAllNotices->setChecked(c.ticked);
        server().clearRequests();
        c.manage ? openManage() : openQuery();
        const auto lists = sent("noticelist");
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].value("onlyunread"), c.onlyunread) << c.manage << c.ticked;
        EXPECT_EQ(page->ListNotices->count(), c.rows) << c.manage << c.ticked;
    }

    // Everything read: the query list is empty until the tick asks for all.
    page->chkAllNotices->setChecked(false);
    runSql("insert or replace into Info_Notice_Reads (DocID, UserID, ReadTimes) values (1, '13800000001', 1), "
           "(3, '13800000001', 1);");
    openQuery();
    EXPECT_EQ(page->ListNotices->count(), 0);
    EXPECT_EQ(page->lbNoticeCounts->text(), utf8Text("共有：0 份通知或公告文档"));
    server().clearRequests();
    PageDrive::clickTick(page->chkAllNotices);
    ASSERT_TRUE(page->chkAllNotices->isChecked());
    const auto lists = sent("noticelist");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].value("onlyunread"), "0");
    EXPECT_EQ(page->ListNotices->count(), 3);
}

TEST_F(NoticePageTest, RowsShowTheirDetailByModeAndTheCountLineByKind)
{
    openManage(0);
    EXPECT_EQ(page->lbNoticeCounts->text(), utf8Text("共有：3 份通知或公告文档"));
    const int row = rowOf(utf8Text("关于做好2024年度运动员注册工作的通知.pdf"));
    ASSERT_GE(row, 0);
    QListWidgetItem* item = page->ListNotices->item(row);
    EXPECT_EQ(TDM::ListItemDetail(item),
              utf8Text("PDF文档\t上传时间:2024-02-20 14:10:00\t下载次数:27\t文档大小:25.8KB"));
    EXPECT_EQ(TDM::ListItemData(item, "docid"), "2");
    EXPECT_EQ(TDM::ListItemData(item, "docname"), rowText(row));
    EXPECT_EQ(TDM::ListItemData(item, "docunit"), utf8Text("示范市体育局"));
    EXPECT_EQ(TDM::ListItemData(item, "docstatus"), "1");
    EXPECT_EQ(page->ListNotices->itemButtonText(item), utf8Text("操作"));
    // After a reload the first row is highlighted, none chosen.
    EXPECT_EQ(page->ListNotices->currentRow(), 0);
    EXPECT_TRUE(page->SelectedDocId.isEmpty());

    page->chkAllNotices->setChecked(true);
    openQuery(0);
    item = page->ListNotices->item(rowOf(utf8Text("关于做好2024年度运动员注册工作的通知.pdf")));
    EXPECT_EQ(TDM::ListItemDetail(item),
              utf8Text("PDF文档\t上传时间:2024-02-20 14:10:00\t本人下载次数:1\t文档大小:25.8KB"));

    openQuery(3);
    EXPECT_EQ(page->lbNoticeCounts->text(), utf8Text("共有：3 份公用文档模板"));

    // A refused list: empty, the fixed count text and the server's reason.
    server().answerOnce(devserver::Role::Org, kNoticeTestMethod, devserver::Reply::error(-1, utf8Text("无权查看通知！").toStdString()),
                        "noticelist");
    openManage(0);
    EXPECT_EQ(page->ListNotices->count(), 0);
    EXPECT_EQ(page->lbNoticeCounts->text(), utf8Text("没有符合条件通知或文档"));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("无权查看通知！")});

    // A reply without rows: the same count text, no box.
    devserver::Reply noRows;
    noRows.data.reset();
    server().answerOnce(devserver::Role::Org, kNoticeTestMethod, noRows, "noticelist");
    DialogService::ClearShownTexts();
    openManage(0);
    EXPECT_EQ(page->ListNotices->count(), 0);
    EXPECT_EQ(page->lbNoticeCounts->text(), utf8Text("没有符合条件通知或文档"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(NoticePageTest, TheDropTakesTheFiveDocumentTypesByTheFirstFile)
{
    openManage(0);
    struct Case {
        const char* name;
        bool taken;
    } cases[] = {
        {"a.pdf", true},  {"a.PDF", true},  {"a.doc", true},   {"a.Docx", true}, {"a.xls", true},
        {"a.XLSX", true}, {"a.txt", false}, {"a.jpg", false},  {"pdf", false},   {"a.pdf.exe", false},
    };
    for (const Case& c : cases) {
        page->UpdateResultTitle(utf8Text("暂不支持该类文档上传！"));
        drag({"/tmp/" + QString::fromLatin1(c.name), "/tmp/b.txt"}, c.taken);
        // Any drag of a file resets the title.
        EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理")) << c.name;
    }
    drag({"/tmp/b.txt", "/tmp/a.pdf"}, false);
}

TEST_F(NoticePageTest, ADropUploadsTheFirstFileAndReloadsTheList)
{
    openManage(0);
    // A text file is refused while dragged, so its drop never comes; the
    // drop itself refuses the type as well.
    const QString text = file("readme.txt", "plain");
    server().clearRequests();
    drag({text}, false);
    page->DropTarget1DragDrop({text});
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理--暂不支持该类文档上传！"));
    EXPECT_TRUE(server().requests(kNoticeTestMethod).empty());

    // A document dragged next resets the title; only the first of three goes up.

    // Larger than the pieces the file is read in, and not a multiple of three.
    QByteArray bytes = QByteArray("PK\x03\x04 a word file ") + QByteArray(2 * 3 * 256 * 1024 + 5000, 'w');
    for (qsizetype i = 0; i < bytes.size(); i += 4093)
        bytes[i] = static_cast<char>(i % 251);
    const QString first = file(utf8Text("秋季联赛竞赛规程.docx"), bytes);
    const QString second = file("second.pdf");
    const QString third = file("third.xlsx");
    drag({first, second, third}, true);
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理"));
    DM->Login.functionpass = "stale";
    drop({first, second, third});

    const auto checks = sent("newnotice");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                          "commonflag", "filename", "functitle"}));
    EXPECT_EQ(checks[0].value("functionpass"), "F0001-5d41402abc4b2a76");  // read again before the check
    EXPECT_EQ(checks[0].value("functype"), "1");
    EXPECT_EQ(checks[0].value("commonflag"), "0");
    EXPECT_EQ(QString::fromStdString(checks[0].value("filename")), utf8Text("秋季联赛竞赛规程.docx"));
    const auto uploads = sent("uploadnotice");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                           "docid", "functitle"}));
    EXPECT_EQ(uploads[0].value("functype"), "2");
    EXPECT_EQ(uploads[0].value("docid"), "7");
    EXPECT_EQ(uploads[0].bodyExtra.value_or(""), bytes.toBase64().toStdString());
    // The body is exactly what the compact JSON writer gives for the envelope.
    JsonValue parameters = JsonValue::array();
    parameters.append(JsonValue::string(uploads[0].payload));
    parameters.append(JsonValue::string(uploads[0].signature));
    parameters.append(JsonValue::string(bytes.toBase64().toStdString()));
    JsonValue envelope = JsonValue::object();
    envelope.add("_parameters", std::move(parameters));
    EXPECT_TRUE(uploads[0].rawBody == envelope.toJson());
    EXPECT_TRUE(sent("deletenotice").empty());

    // The list is loaded again and holds the new notice.
    EXPECT_EQ(sent("noticelist").size(), 1u);
    EXPECT_EQ(page->ListNotices->count(), 4);
    const int row = rowOf(utf8Text("秋季联赛竞赛规程.docx"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(TDM::ListItemDetail(page->ListNotices->item(row)).startsWith(utf8Text("Word文档\t上传时间:")));
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理"));
}

TEST_F(NoticePageTest, TheDialogUploadsTheChosenFileAsACommonDocument)
{
    openManage(3);
    // Cancelled: nothing is sent.
    server().clearRequests();
    FileDialogService::ClearRequests();
    FileDialogService::PushCancel();
    PageDrive::click(page->btnOpen_Notice);
    ASSERT_EQ(FileDialogService::Requests().size(), 1);
    EXPECT_EQ(FileDialogService::Requests()[0].Filter,
              "PDF Files (*.PDF)|*.pdf|Word 97-2003 Files (*.Doc)|*.doc|Word Files (*.Docx)|*.docx|"
              "Excel 97-2003 Files (*.xls)|*.Xls|Excel Files (*.Xlsx)|*.xlsx");
    EXPECT_TRUE(server().requests(kNoticeTestMethod).empty());

    // A chosen file that is gone, or empty: refused before anything is registered.
    struct Refused {
        QString path;
        const char* suffix;
    } refused[] = {
        {QDir(files.path()).filePath("gone.pdf"), "文件不存在！"},
        {file("empty.pdf", QByteArray()), "文件内容为空，不能上传！"},
    };
    for (const Refused& r : refused) {
        FileDialogService::PushAnswer(r.path, 1);
        PageDrive::click(page->btnOpen_Notice);
        EXPECT_EQ(title(), utf8Text("注册及竞赛公用文档发布管理--") + utf8Text(r.suffix));
        EXPECT_TRUE(server().requests(kNoticeTestMethod).empty());
    }

    FileDialogService::PushAnswer(file(utf8Text("报名表.xls"), "\xD0\xCF\x11\xE0 sheet"), 4);
    PageDrive::click(page->btnOpen_Notice);
    const auto checks = sent("newnotice");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].value("commonflag"), "1");
    EXPECT_EQ(sent("uploadnotice").size(), 1u);
    EXPECT_EQ(page->ListNotices->count(), 4);
    EXPECT_GE(rowOf(utf8Text("报名表.xls")), 0);
    EXPECT_EQ(page->lbNoticeCounts->text(), utf8Text("共有：4 份公用文档模板"));
    EXPECT_EQ(title(), utf8Text("注册及竞赛公用文档发布管理"));
}

TEST_F(NoticePageTest, ARefusedRuleCheckOrContentLeavesNoNoticeBehind)
{
    openManage(0);
    const QString path = file("plan.pdf");

    // The rule check refused: nothing else is sent.
    server().clearRequests();
    server().answerOnce(devserver::Role::Org, kNoticeTestMethod, devserver::Reply::error(-1, utf8Text("文件名称重复！").toStdString()),
                        "newnotice");
    drag({path}, true);
    drop({path});
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理--上传规则检查失败-文件名称重复！"));
    EXPECT_TRUE(sent("uploadnotice").empty());
    EXPECT_TRUE(sent("noticelist").empty());
    // A check passed without a document id gives nothing to upload to.
    server().answerOnce(devserver::Role::Org, kNoticeTestMethod, devserver::Reply(), "newnotice");
    drag({path}, true);
    drop({path});
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理--上传规则检查失败-无效的接口返回值！"));
    EXPECT_TRUE(sent("uploadnotice").empty());

    // The content refused: the registered notice is deleted again, with a fresh pass.
    struct Case {
        bool deleteFails;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        server().clearRequests();
        server().answerOnce(devserver::Role::Org, kNoticeTestMethod, devserver::Reply::error(-7, utf8Text("磁盘空间不足！").toStdString()),
                            "uploadnotice");
        if (c.deleteFails)
            server().answerOnce(devserver::Role::Org, kNoticeTestMethod, devserver::Reply::error(-1, "busy"), "deletenotice");
        DM->Login.functionpass = "stale";
        drag({path}, true);
        drop({path});
        const auto registered = sent("newnotice");
        const auto deletes = sent("deletenotice");
        ASSERT_EQ(registered.size(), 1u);
        ASSERT_EQ(deletes.size(), 1u) << c.deleteFails;
        EXPECT_EQ(deletes[0].value("functype"), "4");
        EXPECT_EQ(deletes[0].value("functionpass"), "F0001-5d41402abc4b2a76");
        const std::string docId = sent("uploadnotice").at(0).value("docid");
        EXPECT_EQ(deletes[0].value("docid"), docId);
        // The delete's own failure does not replace the upload's reason.
        EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理--上传失败-磁盘空间不足！")) << c.deleteFails;
        if (c.deleteFails)
            runSql("delete from Info_Notice_Docs where DocID = " + docId + ";");
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    openManage(0);
    EXPECT_EQ(page->ListNotices->count(), 3);
    EXPECT_EQ(rowOf("plan.pdf"), -1);
}

// A file that lists with a size but cannot be read: its registered notice is
// deleted again and nothing of it is sent.
TEST_F(NoticePageTest, AnUnreadableFileLeavesNoNoticeBehind)
{
    const QString unreadable = QStringLiteral("/sys/bus/pci/rescan");  // write-only, 4096 bytes listed
    if (!QFileInfo(unreadable).isFile() || QFileInfo(unreadable).size() == 0)
        GTEST_SKIP() << "no write-only file with a size on this machine";
    openManage(0);
    const QString path = QDir(files.path()).filePath("locked.pdf");
    ASSERT_TRUE(QFile::link(unreadable, path));
    server().clearRequests();
    drag({path}, true);
    drop({path});
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理--上传失败-文件读取失败！"));
    ASSERT_EQ(sent("newnotice").size(), 1u);
    EXPECT_TRUE(sent("uploadnotice").empty());
    EXPECT_EQ(sent("deletenotice").size(), 1u);
    openManage(0);
    EXPECT_EQ(rowOf("locked.pdf"), -1);
}

TEST_F(NoticePageTest, TheRowMenuActsOnTheRowItOpensOn)
{
    // The row buttons on the offscreen screen, so that the menu stays where it is put.
    page->move(-500, 0);
    openManage(0);
    // Before a row is chosen the download does nothing.
    server().clearRequests();
    page->mNotice_Download->trigger();
    EXPECT_TRUE(server().requests(kNoticeTestMethod).empty());

    QMenu* menu = openRowMenu(2);
    EXPECT_EQ(page->SelectedDocId, TDM::ListItemData(page->ListNotices->item(2), "docid"));
    EXPECT_TRUE(page->mNotice_Download->isVisible());
    EXPECT_TRUE(page->mNotice_Delete->isVisible());
    // Without the main window the menu opens below the pointer over the list.
    const QPoint expected =
        page->ListNotices->viewport()->mapToGlobal(QPoint(page->ListMouseX, page->ListMouseY + 10));
    EXPECT_EQ(menu->pos(), expected);
    EXPECT_EQ(QPoint(page->ListMouseX, page->ListMouseY),
              page->ListNotices->buttonRect(page->ListNotices->item(2)).center());
    menu->close();

    openQuery(0);
    menu = openRowMenu(0);
    EXPECT_TRUE(page->mNotice_Download->isVisible());
    EXPECT_FALSE(page->mNotice_Delete->isVisible());
    menu->close();
}

TEST_F(NoticePageTest, HostedInTheMainWindowTheMenuOpensBelowThePointer)
{
    TNewMainForm window;
    NewMainForm = &window;
    window.RectForm->layout()->addWidget(page->LayoutForm);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return page->ListNotices->isVisible(); }, 2000));
    openManage(0);
    QMenu* menu = openRowMenu(1);
    // Down the main window's page area to the pointer, 10 below it; the
    // screen's right edge may push the menu left.
    const QPoint pointer = page->ListNotices->viewport()->mapToGlobal(QPoint(page->ListMouseX, page->ListMouseY));
    EXPECT_LE(std::abs(menu->pos().y() - (pointer.y() + 10)), 4) << menu->pos().y() << " " << pointer.y();
    EXPECT_LE(menu->pos().x(), pointer.x() + 4);
    EXPECT_TRUE(menu->screen()->geometry().contains(menu->geometry()));
    menu->close();
    page->LayoutForm->setParent(page.get());
    NewMainForm = nullptr;
}

// The menu of a right-click acts on the notice under the pointer, not on the
// one clicked before.
TEST_F(NoticePageTest, TheRightClickMenuDownloadsTheNoticeUnderThePointer)
{
    openManage(0);
    ASSERT_GE(page->ListNotices->count(), 2);
    const QString first = TDM::ListItemData(page->ListNotices->item(0), "docid");
    const QString second = TDM::ListItemData(page->ListNotices->item(1), "docid");
    ASSERT_NE(first, second);
    clickRow(0);
    ASSERT_EQ(page->SelectedDocId, first);
    server().clearRequests();
    rightClickItem(page->ListNotices, page->ListNotices->model()->index(1, 0));
    ASSERT_EQ(openedMenu(), page->pmFunc_Notice);
    ASSERT_TRUE(chooseMenuItem(page->pmFunc_Notice, page->mNotice_Download));
    const auto downloads = sent("downloadnotice");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(QString::fromStdString(downloads[0].value("docid")), second);
}

TEST_F(NoticePageTest, TheDownloadWritesTheNameIntoMyNoticeAndOpensIt)
{
    openManage(0);
    const int row = rowOf(utf8Text("关于举办示范市青少年田径锦标赛的通知.pdf"));
    ASSERT_GE(row, 0);
    clickRow(row);
    EXPECT_EQ(page->SelectedDocId, "1");
    server().clearRequests();
    page->mNotice_Download->trigger();
    const auto downloads = sent("downloadnotice");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                             "docid", "functitle"}));
    EXPECT_EQ(downloads[0].value("functype"), "3");
    EXPECT_EQ(downloads[0].value("docid"), "1");
    const QString path = QDir(noticeFolder()).filePath(rowText(row));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    written.close();
    EXPECT_TRUE(bytes.startsWith("%PDF-1.4") && bytes.endsWith("%%EOF\n"));
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path);
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理"));

    // Again, through the row's menu, after the user edited the copy: their
    // copy stays, the notice goes beside it and they read under which name.
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("changed locally");
    written.close();
    rightClickItem(page->ListNotices, page->ListNotices->model()->index(row, 0));
    ASSERT_EQ(openedMenu(), page->pmFunc_Notice);
    ASSERT_TRUE(chooseMenuItem(page->pmFunc_Notice, page->mNotice_Download));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "changed locally");
    written.close();
    const QString beside = QDir(noticeFolder()).filePath(utf8Text("关于举办示范市青少年田径锦标赛的通知(2).pdf"));
    QFile second(beside);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), bytes);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 2);
    EXPECT_EQ(ShellOpen::OpenedUrls()[1].toLocalFile(), beside);
    EXPECT_EQ(QDir(noticeFolder()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{utf8Text("已有同名文件且内容不同，原文件保留，新文件保存为：\r")
                          + QDir::toNativeSeparators(beside)});

    // The same notice once more is the copy already there: nothing new.
    DialogService::ClearShownTexts();
    rightClickItem(page->ListNotices, page->ListNotices->model()->index(row, 0));
    ASSERT_TRUE(chooseMenuItem(page->pmFunc_Notice, page->mNotice_Download));
    EXPECT_EQ(QDir(noticeFolder()).entryList(QDir::Files).size(), 2);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 3);
    EXPECT_EQ(ShellOpen::OpenedUrls()[2].toLocalFile(), beside);
}

// What a user reads in the notices the demo serves: each its own document,
// headed by the notice's title, in Chinese.
TEST_F(NoticePageTest, EachDemoNoticeDownloadsItsOwnChineseDocument)
{
    openManage(0);
    const char* const titles[] = {"关于举办示范市青少年田径锦标赛的通知", "关于做好2024年度运动员注册工作的通知",
                                  "关于开展青少年体育夏令营报名工作的通知"};
    QSet<QByteArray> contents;
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        const int row = rowOf(utf8Text(title) + ".pdf");
        ASSERT_GE(row, 0);
        clickRow(row);
        page->mNotice_Download->trigger();
        const QString path = QDir(noticeFolder()).filePath(rowText(row));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        contents.insert(written.readAll());
        written.close();
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
        ASSERT_EQ(pdf.pageCount(), 1);
        const QString text = pdf.getAllText(0).text();
        EXPECT_TRUE(text.simplified().remove(' ').startsWith(utf8Text(title))) << text.left(80).toStdString();
        EXPECT_TRUE(text.contains(utf8Text("示范市体育局")));
        EXPECT_FALSE(text.contains(QRegularExpression("[A-Za-z]{2,}"))) << text.toStdString();
        pdf.close();
    }
    EXPECT_EQ(contents.size(), 3);
}

TEST_F(NoticePageTest, DownloadRepliesThatAreNotPlainDocuments)
{
    openManage(0);
    clickRow(0);
    const std::string base64 = QByteArray("some bytes").toBase64().toStdString();
    struct Case {
        const char* filename;
        std::string photo;
        QString written;  // "" when nothing is written
        bool opened;
        QString message;
    } cases[] = {
        {"..\\..\\Windows\\evil.pdf", base64, "evil.pdf", true, ""},
        {"/etc/cron.d/notice.docx", base64, "notice.docx", true, ""},
        {"readme.txt", base64, "readme.txt", false, ""},
        // The server may break its Base64 into lines.
        {"lines.pdf", base64.substr(0, 4) + "\r\n" + base64.substr(4, 4) + "\n" + base64.substr(8), "lines.pdf", true, ""},
        {"broken.pdf", base64.substr(0, 4) + " " + base64.substr(4), "", false, utf8Text("服务器没有发送文档，未保存文件！")},
        {"empty.pdf", "", "", false, ""},
        {"run.exe", base64, "", false, utf8Text("文档名称无效，不能保存！")},
    };
    for (const Case& c : cases) {
        QDir(noticeFolder()).removeRecursively();
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        server().answerOnce(devserver::Role::Org, kNoticeTestMethod,
                            devserver::rowsOf({{"filename", std::string(c.filename)}, {"photo", c.photo}}), "downloadnotice");
        page->mNotice_Download->trigger();
        const QStringList shown = QDir(noticeFolder()).entryList(QDir::Files);
        EXPECT_EQ(shown, c.written.isEmpty() ? QStringList() : QStringList{c.written}) << c.filename;
        EXPECT_EQ(ShellOpen::OpenedUrls().size(), c.opened ? 1 : 0) << c.filename;
        EXPECT_EQ(DialogService::ShownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.filename;
        EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理")) << c.filename;
    }

    // A refused download shows the reason.
    DialogService::ClearShownTexts();
    server().answerOnce(devserver::Role::Org, kNoticeTestMethod, devserver::Reply::error(-1, utf8Text("该通知文档不存在！").toStdString()),
                        "downloadnotice");
    page->mNotice_Download->trigger();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("该通知文档不存在！")});
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理"));

    // No folder to be had: a file stands where Documents should be.
    QFile blocker(QDir(documents.path()).filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DM->DocumentsFolder = blocker.fileName();
    DialogService::ClearShownTexts();
    server().clearRequests();
    page->mNotice_Download->trigger();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("建立通知存储目录失败！")});
    EXPECT_TRUE(sent("downloadnotice").empty());
    EXPECT_EQ(title(), utf8Text("注册及竞赛通知发布管理"));
}

TEST_F(NoticePageTest, TheDeleteAsksThenRemovesTheChosenNotice)
{
    openManage(0);
    const QString question = utf8Text("继续操作将删除该通知或公告文档。\r请谨慎操作！\r是否要继续修改？");
    const int row = rowOf(utf8Text("关于开展青少年体育夏令营报名工作的通知.pdf"));
    ASSERT_GE(row, 0);

    // No: nothing is sent.
    server().clearRequests();
    DialogService::PushAnswer(DialogService::No);
    chooseFromRowMenu(row, page->mNotice_Delete);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
    EXPECT_TRUE(sent("deletenotice").empty());

    // Refused: the reason is shown, the list stays.
    DialogService::ClearShownTexts();
    server().answerOnce(devserver::Role::Org, kNoticeTestMethod, devserver::Reply::error(-1, utf8Text("无权删除该通知！").toStdString()),
                        "deletenotice");
    DialogService::PushAnswer(DialogService::Yes);
    chooseFromRowMenu(row, page->mNotice_Delete);
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{question, utf8Text("无权删除该通知！")}));
    EXPECT_EQ(page->ListNotices->count(), 3);
    EXPECT_TRUE(sent("noticelist").empty());

    // Yes: sent with a fresh pass, and the list loses the row.
    server().clearRequests();
    DM->Login.functionpass = "stale";
    DialogService::PushAnswer(DialogService::Yes);
    chooseFromRowMenu(row, page->mNotice_Delete);
    const auto deletes = sent("deletenotice");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                           "docid", "functitle"}));
    EXPECT_EQ(deletes[0].value("functype"), "4");
    EXPECT_EQ(deletes[0].value("docid"), "3");
    EXPECT_EQ(deletes[0].value("functionpass"), "F0001-5d41402abc4b2a76");
    EXPECT_EQ(sent("noticelist").size(), 1u);
    EXPECT_EQ(page->ListNotices->count(), 2);
    EXPECT_EQ(rowOf(utf8Text("关于开展青少年体育夏令营报名工作的通知.pdf")), -1);
}
