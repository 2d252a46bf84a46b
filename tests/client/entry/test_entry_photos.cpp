// Entry photos and school certificates (query, viewer, save) and the smart
// entry message, against the demo.
#include "EntryTestSupport.h"

#include "ShellOpen.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

// Drives the athlete entry page by calling its handlers and clicking its buttons, then compares
// the requests the demo server recorded, the widgets' state and the files on disk. openAthlete
// brings the page to a clicked athlete and empties the request log and the shown messages, so
// later checks see just the test's own steps. The viewer and save tests skip the server: they
// place a plain picture of known size in the thumbnail, from which the viewer is filled. The
// message tests host the page first, because the panel's visibility depends on it.
class EntryPhotosTest : public EntryTest {
protected:
    // The track sport in athlete entry, the athlete clicked.
    void openAthlete(const char* athleteId, int dataSet = 0)
    {
        // The fifth argument, 1, selects athlete entry; the sixth is the data set, which later
        // decides the entry word of the message.
        page->SetEntryContext(22, "S0001", 0, QString(), 1, dataSet);
        page->OpenEntryPage(0);
        page->ListSports->setCurrentRow(0);
        // Moving the current row emits no click in Qt, so the handler is called by hand with the
        // same item.
        page->ListSportsItemClick(page->ListSports->item(0));
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "athleteid") == athleteId) {
                page->ListAthletes->setCurrentRow(i);
                page->ListAthletesItemClick(page->ListAthletes->item(i));
            }
        // An unknown id clicks nothing, and this check reports it before the logs are cleared.
        ASSERT_EQ(page->CurAthleteId, athleteId);
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // The message panel counts only while the page is on screen, as the
    // main window hosts it; the message goes to the organisation server.
    void hostPage()
    {
        // The qualifier is needed: this method hides the base class's hostPage, so an unqualified
        // call with two arguments would not compile.
        EntryTest::hostPage(1200, 800);
        DM->InterfaceClient->SetOrgAndServer("DEMO01", "127.0.0.1", portText(devserver::Role::Org));
    }

    void showPicture(int width, int height)
    {
        QPixmap picture(width, height);
        picture.fill(Qt::blue);
        page->imgShowSchoolCard->setPixmap(picture);
    }
};

TEST_F(EntryPhotosTest, QueriesShowTheStoredPicture)
{
    openAthlete("A0001");
    EXPECT_FALSE(page->btnQuerySchoolCard->isHidden());
    EXPECT_FALSE(page->btnUploadSchoolCard->isHidden());
    EXPECT_FALSE(page->btnQueryPhoto->isHidden());
    EXPECT_TRUE(page->btnZoomSchoolCard->isHidden());
    page->btnQuerySchoolCardClick();
    const auto card = lastRequest("Interface_Entry_Function", "schoolcard");
    // Compared as an ordered list, so a renamed, added or moved field fails the test.
    EXPECT_EQ(card.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                     "athleteid", "functitle"}));
    EXPECT_EQ(card.value("gameid"), "1");
    EXPECT_EQ(card.value("athleteid"), "A0001");
    EXPECT_EQ(page->imgShowSchoolCard->pixmap().size(), QSize(1200, 900));
    EXPECT_FALSE(page->imgShowSchoolCard->isHidden());
    EXPECT_FALSE(page->btnZoomSchoolCard->isHidden());
    page->btnZoomSchoolCardClick();
    EXPECT_FALSE(page->plBigImage->isHidden());
    EXPECT_EQ(page->plBigImage->pos(), QPoint(80, 20));

    // Nothing stored: an empty thumbnail, the zoom button shown but idle.
    page->btnCloseBigImageClick();
    page->btnQueryPhotoClick();
    EXPECT_FALSE(lastRequest("Interface_Entry_Function", "athletephoto").keys().empty());
    EXPECT_TRUE(page->imgShowSchoolCard->pixmap().isNull());
    EXPECT_FALSE(page->btnZoomSchoolCard->isHidden());
    page->btnZoomSchoolCardClick();
    EXPECT_TRUE(page->plBigImage->isHidden());

    // The prepared error serves one schoolcard request, the next press; its text must reach the
    // user unchanged.
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "照片读取失败"),
                        "schoolcard");
    page->btnQuerySchoolCardClick();
    EXPECT_EQ(shown(), "照片读取失败");

    // The thumbnail hides at a press; the photo upload needs a photo type.
    page->imgShowSchoolCardMouseDown();
    EXPECT_TRUE(page->imgShowSchoolCard->isHidden());
    page->AthletePhotoType = -1;
    page->btnUploadPhotoClick();
    EXPECT_TRUE(page->plEntryPhoto->isHidden());
    // The certificate upload does not look at AthletePhotoType, still -1 here: the press opens the
    // panel and brings back the hidden thumbnail.
    page->btnUploadSchoolCardClick();
    EXPECT_FALSE(page->plEntryPhoto->isHidden());
    EXPECT_FALSE(page->imgShowSchoolCard->isHidden());
}

TEST_F(EntryPhotosTest, ViewerSizesAndBoundedZoom)
{
    struct Case {
        int w, h, viewW, viewH;
    };
    // Width alone does not pick the viewer size: 4000x500 gets the same 700x600 as 800x500, while
    // 4000x3000 gets 1000x1000. Keep 1600x1200 last, because the zoom checks below start from that
    // picture.
    for (const Case c : {Case{800, 500, 700, 600}, Case{4000, 500, 700, 600}, Case{4000, 3000, 1000, 1000},
                         Case{3000, 2800, 1000, 1000}, Case{2000, 1500, 1000, 1000}, Case{1600, 1200, 1600, 1200}}) {
        showPicture(c.w, c.h);
        page->btnZoomSchoolCardClick();
        EXPECT_EQ(page->plImageView->size(), QSize(c.viewW, c.viewH)) << c.w << "x" << c.h;
    }
    // Twenty presses would pass twice the size: it stops there, and at half.
    for (int i = 0; i < 20; ++i)
        page->btnZoomUpClick();
    EXPECT_EQ(page->plImageView->size(), QSize(3200, 2400));
    for (int i = 0; i < 60; ++i)
        page->btnZoomDownClick();
    EXPECT_EQ(page->plImageView->size(), QSize(800, 600));
    page->btnZoomUpClick();
    // 840 is 800 plus a twentieth of 800. A twentieth of the picture's own 1600 would have given
    // 880.
    EXPECT_EQ(page->plImageView->width(), 840);

    // Two left presses end at -90 and not at -180, and the turned pixmap swaps the picture's full
    // 1600x1200, not the zoomed size.
    page->btnTurnLeftClick();
    page->btnTurnLeftClick();
    EXPECT_EQ(page->ImageBigRotation, -90);
    EXPECT_EQ(page->ImageBig->pixmap().size(), QSize(1200, 1600));
    page->btnCloseBigImageClick();
    EXPECT_TRUE(page->plBigImage->isHidden());
    // Reopening starts from the thumbnail again, which the turn has not touched, so both the angle
    // and the pixmap are back.
    page->btnZoomSchoolCardClick();
    EXPECT_EQ(page->ImageBigRotation, 0);
    EXPECT_EQ(page->ImageBig->pixmap().size(), QSize(1600, 1200));
}

TEST_F(EntryPhotosTest, SavedPictureStaysInDocumentsAndKeepsItsTurn)
{
    // The folder is deleted when this object goes out of scope, so DocumentsFolder has to be
    // cleared before the test ends.
    QTemporaryDir documents;
    DM->DocumentsFolder = documents.path();
    const QString base = QDir(documents.path()).filePath(QStringLiteral("参赛学籍证明"));
    struct Case {
        const char *game, *sport, *name, *id, *path;
    };
    // An empty game drops its folder level. Each dot of a ".." and each separator becomes one
    // underscore: "../.." gives five, and "../../etc/x" gives six, then etc_x.
    for (const Case c : {Case{"示范运动会", "田径", "张三", "A1", "示范运动会/田径/张三-A1.png"},
                         Case{"", "田径", "张三", "A1", "田径/张三-A1.png"},
                         Case{"../..", "..", "../../etc/x", "A1", "_____/__/______etc_x-A1.png"},
                         Case{"a/b", "c\\d", "e:f", "../A1", "a_b/c_d/e_f-___A1.png"}}) {
        page->CurGameName = QString::fromUtf8(c.game);
        page->CurSportName = QString::fromUtf8(c.sport);
        page->CurAthleteName = QString::fromUtf8(c.name);
        page->CurAthleteId = QString::fromUtf8(c.id);
        const QString path = page->SchoolCardSavePath();
        EXPECT_EQ(path, QDir(base).filePath(QString::fromUtf8(c.path))) << c.path;
        // The trailing slash in the prefix matters: without it a sibling folder whose name merely
        // begins like the base would pass.
        EXPECT_TRUE(QFileInfo(path).absoluteFilePath().startsWith(base + QLatin1Char('/')));
    }

    ShellOpen::UseScript(true);
    ShellOpen::ClearOpened();
    page->CurGameName = QStringLiteral("示范运动会");
    page->CurSportName = QStringLiteral("田径");
    page->CurAthleteName = QStringLiteral("张三");
    page->CurAthleteId = "A1";
    // The same picture is saved twice. Each round reopens the viewer, so the right turn counts
    // from zero and gives 200x300 both times.
    for (int round = 0; round < 2; ++round) {
        showPicture(300, 200);
        page->btnZoomSchoolCardClick();
        page->btnTurnRightClick();
        page->btnSaveImageClick();
        EXPECT_TRUE(page->plBigImage->isHidden());
    }
    const QString saved = QDir(base).filePath(QStringLiteral("示范运动会/田径/张三-A1.png"));
    EXPECT_EQ(QImage(saved).size(), QSize(200, 300));
    // Saving identical content adds no second file, yet the file is opened after each save, hence
    // two urls below.
    EXPECT_EQ(QDir(QFileInfo(saved).path()).entryList(QDir::Files).size(), 1);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 2);
    EXPECT_EQ(ShellOpen::OpenedUrls().back().toLocalFile(), saved);

    // A certificate the user marked up stays; the new picture goes beside it
    // and the user reads where.
    {
        // The inner scope closes the file and so flushes its text before the page compares
        // contents.
        QFile edited(saved);
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write("marked up");
    }
    showPicture(300, 200);
    QTest::mouseClick(page->btnZoomSchoolCard, Qt::LeftButton);
    DialogService::ClearShownTexts();
    QTest::mouseClick(page->btnSaveImage, Qt::LeftButton);
    const QString beside = QDir(base).filePath(QStringLiteral("示范运动会/田径/张三-A1(2).png"));
    EXPECT_EQ(QImage(beside).size(), QSize(300, 200));
    QFile edited(saved);
    ASSERT_TRUE(edited.open(QIODevice::ReadOnly));
    EXPECT_EQ(edited.readAll(), "marked up");
    EXPECT_EQ(shown(), (QStringLiteral("已有同名文件且内容不同，原文件保留，新文件保存为：\r")
                        + QDir::toNativeSeparators(beside))
                           .toStdString());
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 3);
    EXPECT_EQ(ShellOpen::OpenedUrls().back().toLocalFile(), beside);
    // The script switch is not a member of this fixture, so it is turned off again for whatever
    // runs next.
    ShellOpen::UseScript(false);

    // A folder that cannot be made: nothing written, the viewer stays.
    QFile blocker(QDir(documents.path()).filePath(QStringLiteral("参赛学籍证明")));
    // The folder has to go first, since a plain file cannot be created under the name of an
    // existing directory; that file then blocks the folder's creation.
    QDir(base).removeRecursively();
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    showPicture(300, 200);
    page->btnZoomSchoolCardClick();
    DialogService::ClearShownTexts();
    page->btnSaveImageClick();
    EXPECT_EQ(shown(), "建立导出文件存储目录失败！");
    EXPECT_FALSE(page->plBigImage->isHidden());
    DM->DocumentsFolder.clear();
}

TEST_F(EntryPhotosTest, MessageComposition)
{
    openAthlete("A0002", 1);
    hostPage();
    auto athlete = [this](const char* name) {
        JsonValue data = JsonValue::object();
        data.add("name", QString::fromUtf8(name));
        QListWidgetItem* item = page->ListAthletes->AddItem(QString::fromUtf8(name), QString(), data);
        // The double click handler takes no item, so the new one is made current before the call.
        page->ListAthletes->setCurrentItem(item);
        page->ListAthletesDblClick();
    };
    page->CurEventTitle.clear();
    EXPECT_TRUE(page->plEntry_Msg->isHidden());
    athlete("★张三");
    EXPECT_TRUE(page->plEntry_Msg->isVisible());
    EXPECT_EQ(page->edtMsg->text(), QStringLiteral("【张三】"));
    athlete("张三");
    // A second double click on a name takes it out again. Marks are stripped before comparing, so
    // "张三" removes what "★张三" added.
    EXPECT_EQ(page->edtMsg->text(), QString());
    // Marks are dropped inside the name as well as at its ends, which puts 张三 back.
    athlete("*张⊙三◎");
    athlete("李四");
    EXPECT_EQ(page->edtMsg->text(), QStringLiteral("【张三;李四】"));

    page->ListEntry->setCurrentRow(0);
    const QString first = TDM::ListItemData(page->ListEntry->item(0), "eventtitle");
    const QString second = TDM::ListItemData(page->ListEntry->item(1), "eventtitle");
    page->ListEntryDblClick();
    EXPECT_EQ(page->edtMsg->text(), QStringLiteral("【张三;李四】测试报名田径") + first + QStringLiteral("="));
    page->ListEntry->setCurrentRow(1);
    page->ListEntryDblClick();
    EXPECT_EQ(page->edtMsg->text(), QStringLiteral("【张三;李四】测试报名田径") + second + QStringLiteral("="));
    // A single click takes the title only; the next double click composes with it.
    page->ListEntry->setCurrentRow(0);
    // The click changes CurEventTitle but leaves the text alone, so the message still shows the
    // second title until the next compose.
    page->ListEntryItemClick(page->ListEntry->item(0));
    EXPECT_EQ(page->edtMsg->text(), QStringLiteral("【张三;李四】测试报名田径") + second + QStringLiteral("="));
    athlete("王五");
    EXPECT_EQ(page->edtMsg->text(), QStringLiteral("【张三;李四;王五】测试报名田径") + first + QStringLiteral("="));

    // No names: the message starts with the entry word; the normal data set says 报名.
    page->EntryMessageNames.clear();
    page->EntryDataSet = 0;
    page->ComposeEntryMessage();
    EXPECT_EQ(page->edtMsg->text(), QStringLiteral("报名田径") + first + QStringLiteral("="));

}

TEST_F(EntryPhotosTest, SendingTheMessage)
{
    openAthlete("A0005");
    hostPage();
    page->plEntry_Msg->show();
    page->ListEntry->setCurrentRow(0);
    page->ListEntryItemClick(page->ListEntry->item(0));
    const QString title = page->CurEventTitle;
    // Blanks count as an empty message, which is refused before any request goes out.
    page->edtMsg->setText("   ");
    server().clearRequests();
    page->btnSendMsgClick();
    EXPECT_EQ(shown(), "请先输入正确的格式化消息！");
    EXPECT_TRUE(server().requests("Interface_Wechat_Function").empty());

    page->EntryMessageNames = QStringList{QStringLiteral("张三")};
    page->ComposeEntryMessage();
    page->edtMsg->setText(page->edtMsg->text() + QStringLiteral("12.50"));
    const QString message = page->edtMsg->text();
    server().answerOnce(devserver::Role::Org, "Interface_Wechat_Function", devserver::Reply::error(-1, "消息格式错误"),
                        "parsemsg");
    DialogService::ClearShownTexts();
    page->btnSendMsgClick();
    EXPECT_EQ(shown(), "消息格式错误");
    // After a refusal by the server the text and the names stay, so the user can correct the
    // message and send it again.
    EXPECT_EQ(page->edtMsg->text(), message);
    EXPECT_EQ(page->EntryMessageNames.size(), 1);

    // Emptying the log here lets the last two checks prove that the page reloads the event and
    // result data after the successful send.
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->btnSendMsgClick();
    const auto sent = lastRequest("Interface_Wechat_Function", "parsemsg");
    EXPECT_EQ(sent.value("content"), message.toStdString());
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(page->edtMsg->text().isEmpty());
    EXPECT_TRUE(page->EntryMessageNames.isEmpty());
    // The title outlives the send, unlike the text and the names, so the next message can go to
    // the same event.
    EXPECT_EQ(page->CurEventTitle, title);
    EXPECT_FALSE(lastRequest("Interface_Entry_Function", "eventinfo").keys().empty());
    EXPECT_FALSE(lastRequest("Interface_Entry_Function", "resultinfo").keys().empty());
}
