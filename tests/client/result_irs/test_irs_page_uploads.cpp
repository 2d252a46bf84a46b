// The result publishing page's drop targets: the drag cursors, the routes of
// a drop (documents, sheets, pictures) and the data module's result
// document upload.
#include "IrsPageTestSupport.h"

#include "FileDrag.h"

#include <QFile>
#include <QLabel>
#include <QMimeData>

namespace {

std::unique_ptr<QMimeData> filesData(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

}  // namespace

class IrsUploadTest : public IrsPageTest {
protected:
    QString file(const QString& name, const QByteArray& bytes = "%PDF-1.4 demo")
    {
        const QString path = QDir(dropFolder.path()).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    QTemporaryDir dropFolder;
};

TEST_F(IrsUploadTest, TheDragCursorAndTheDropKindByTheFirstFile)
{
    struct Case {
        const char* name;
        Qt::DropAction onRuleTarget;
        int dropKind;
        Qt::DropAction onItemTarget;
    } cases[] = {
        {"a.pdf", Qt::CopyAction, 1, Qt::CopyAction},     {"a.DOCX", Qt::CopyAction, 1, Qt::CopyAction},
        {"a.doc", Qt::CopyAction, 1, Qt::CopyAction},     {"a.xls", Qt::CopyAction, 1, Qt::CopyAction},
        {"a.XLSX", Qt::CopyAction, 1, Qt::CopyAction},    {"a.xml", Qt::CopyAction, 1, Qt::CopyAction},
        {"a.JPG", Qt::MoveAction, 2, Qt::IgnoreAction},   {"a.png", Qt::MoveAction, 2, Qt::IgnoreAction},
        {"a.txt", Qt::IgnoreAction, 0, Qt::IgnoreAction},
    };
    for (const Case& c : cases) {
        const auto data = filesData({"/tmp/" + QString::fromLatin1(c.name), "/tmp/b.txt"});
        EXPECT_EQ(page->dtResultDocDragOver(data.get()), c.onRuleTarget) << c.name;
        EXPECT_EQ(page->DropKind, c.dropKind) << c.name;
        EXPECT_EQ(page->dtResultDoc2DragOver(data.get()), c.onItemTarget) << c.name;
    }
    // A picture dragged over the enabled target from the desktop.
    page->dtResultDoc->setEnabled(true);
    const filedrag::Outcome over = filedrag::HoverFiles(page->dtResultDoc, {"/tmp/x.jpg"});
    EXPECT_TRUE(over.taken);
    EXPECT_EQ(over.action, Qt::MoveAction);
}

TEST_F(IrsUploadTest, DropsOnTheRuleTargetRouteEachFile)
{
    openSport(utf8Text("田径"));
    // Two documents at once are refused.
    server().clearRequests();
    filedrag::DragFiles(page->dtResultDoc, {file("a.pdf"), file("b.pdf")});
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("只能拖入单一文件！")});
    EXPECT_TRUE(server().requests().empty());

    // Picture, text, picture: the first is sent, the text stops the drop.
    const QString first = file("p1.jpg", "\xFF\xD8\xFF\xE0 one");
    const QString second = file("p2.jpg", "\xFF\xD8\xFF\xE0 two");
    const QString notes = file("notes.txt", "x");
    DialogService::ClearShownTexts();
    server().clearRequests();
    EXPECT_TRUE(filedrag::DragFiles(page->dtResultDoc, {first, notes, second}).dropped);
    const auto photos = server().requests("Interface_Photo_Function");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].value("orgid"), "DEMO03");  // the game's organisation
    EXPECT_EQ(photos[0].value("gameid"), "29");
    EXPECT_EQ(photos[0].value("filename"), "p1.jpg");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("暂不支持该类文档上传！")});
    EXPECT_FALSE(QFileInfo::exists(first));  // accepted pictures are consumed
    EXPECT_TRUE(QFileInfo::exists(second));

    // A rejected picture keeps its folder whatever the reason says; an unreadable one stays as it is.
    server().answerOnce(devserver::Role::Org, "Interface_Photo_Function",
                        devserver::Reply::error(-5, "照片/格式../不符"));
    QDir(dropFolder.path()).mkdir("dir.jpg");
    const QString unreadable = QDir(dropFolder.path()).filePath("dir.jpg");
    EXPECT_TRUE(filedrag::DragFiles(page->dtResultDoc, {second, unreadable}).dropped);
    EXPECT_FALSE(QFileInfo::exists(second));
    const QStringList left = QDir(dropFolder.path()).entryList({"p2.jpg.*"}, QDir::Files);
    ASSERT_EQ(left.size(), 1);
    EXPECT_FALSE(left[0].contains('/'));
    EXPECT_TRUE(left[0].startsWith("p2.jpg."));
    EXPECT_TRUE(QFileInfo(unreadable).isDir());
}

TEST_F(IrsUploadTest, AServerMatchedDocumentShowsTheItemTheServerChose)
{
    openSport(utf8Text("田径"));
    clickSchedule(1);
    const QString rule = file(utf8Text("田径女子甲组跳远成绩公告-决赛-20240601-1430.PDF"));
    server().clearRequests();
    EXPECT_TRUE(filedrag::DragFiles(page->dtResultDoc, {rule}).dropped);
    const auto prepared = titled("Interface_VRS_Info_Func", "prepare_result_filename");
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].value("orgid"), "DEMO03");
    EXPECT_EQ(titled("Interface_VRS_Info_Func", "upload_result_file").size(), 1u);
    // The upload awaits review ahead of the item's confirmed result list.
    ASSERT_EQ(page->ListSchdules->count(), 2);
    EXPECT_EQ(TDM::ListItemData(page->ListSchdules->item(0), "scheduleid"), "3");
    EXPECT_EQ(TDM::ListItemData(page->ListSchdules->item(0), "docstatus"), "1");
    EXPECT_GT(page->treeDocCatalog->topLevelItemCount(), 0);
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("赛事成绩发布管理"));

    // A missing file says so in the title.
    QFile::remove(rule);
    filedrag::DragFiles(page->dtResultDoc, {rule});
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("赛事成绩发布管理--上传文件不存在！"));
}

TEST_F(IrsUploadTest, TheItemTargetTakesOneDocumentForTheChosenItem)
{
    openSport(utf8Text("田径"));
    const QStringList documents{file("a.pdf"), file("b.pdf")};
    server().clearRequests();
    // No schedule item chosen: the target takes no drag.
    EXPECT_FALSE(filedrag::DragFiles(page->dtResultDoc2, documents).taken);
    EXPECT_TRUE(server().requests().empty());

    clickSchedule(2);
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Info_Func",
                        devserver::rowsOf({{"scheduleid", "2"}, {"doctype", "22"}, {"sportid", "XTJ"},
                                           {"docstatus", "0"}}),
                        "prepare_result_filename");
    server().clearRequests();
    EXPECT_TRUE(filedrag::DragFiles(page->dtResultDoc2, documents).dropped);
    const auto prepared = titled("Interface_VRS_Info_Func", "prepare_result_filename");
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].value("scheduleid"), "2");
    EXPECT_EQ(prepared[0].value("filename"), "a.pdf");
    bool listed = false;
    for (int i = 0; i < page->ListSchdules->count(); ++i)
        listed |= TDM::ListItemData(page->ListSchdules->item(i), "doctype") == "22";
    EXPECT_TRUE(listed);

    // A source that ends with the release: the drag's document goes up.
    server().clearRequests();
    filedrag::DragFiles(page->dtResultDoc2, documents, Qt::CopyAction, filedrag::Source::EndsAtRelease);
    EXPECT_EQ(titled("Interface_VRS_Info_Func", "prepare_result_filename").size(), 1u);

    // A picture cannot go there.
    auto picture = filesData({file("p.jpg", "\xFF\xD8")});
    DialogService::ClearShownTexts();
    page->dtResultDoc2DragDrop(picture.get());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("暂不支持该类文档上传！")});
}

TEST_F(IrsUploadTest, TheResultDocumentUploadBindsTheGamesOrganisation)
{
    openSport(utf8Text("田径"));
    const QString path = file(utf8Text("田径女子甲组跳远成绩公告-决赛-20240601-1430.PDF"));
    int schedule = -1;
    EXPECT_EQ(DM->UploadResultDocument(path, "29", "XTJ", schedule), 0);
    EXPECT_EQ(schedule, 3);

    // An unknown game: the binding fails with its box, nothing is sent, the id stays.
    DM->GameOrgId = "NOORG";
    DialogService::ClearShownTexts();
    server().clearRequests();
    schedule = 7;
    EXPECT_EQ(DM->UploadResultDocument(path, "29", "XTJ", schedule), -999);
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].startsWith(utf8Text("接口初始化失败！\r")));
    EXPECT_TRUE(titled("Interface_VRS_Info_Func", "prepare_result_filename").empty());
    EXPECT_EQ(schedule, 7);

    // A refused file keeps the given id and the client's text is the last error.
    DM->GameOrgId = "DEMO03";
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Info_Func", devserver::Reply::error(-3, "文档命名不符！"),
                        "prepare_result_filename");
    EXPECT_NE(DM->UploadResultDocument(path, "29", "XTJ", schedule), 0);
    EXPECT_EQ(schedule, 7);
    EXPECT_TRUE(DM->CallErrorText().contains(utf8Text("文档命名不符！")));
}
