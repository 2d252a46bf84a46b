// The staff page's photo column over the stand-in: kinds, the take through
// the photo frame with a picture file, the callback by photo type, the
// delete, the big picture's angles and the record area's height rule.
#include "StaffTestSupport.h"

#include "Frame_ImageProcess.h"
#include "ItemListView.h"
#include "PhotoColumn.h"
#include "frames/ImageFrameDrive.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QMenu>

using devserver::Reply;
using devserver::Role;

namespace {

QString pictureBase64(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

Reply photoRow(const QString& photo)
{
    return Reply::rows(parsedJson(R"([{"photo":")" + photo.toStdString() + R"("}])"), 8);
}

}  // namespace

class StaffPhotosTest : public StaffTest {
protected:
    // A coach record shown with its kinds: a sized photo kind, an unsized one.
    void showCoach(int mode = 1)
    {
        open(23, mode, false);
        page->ShowStaff("S0002");
        const JsonValue kinds = parsedJson(R"([{"phototitle":"证件照","photoid":"20","width":"120","height":"160"},
                                               {"phototitle":"资格证书","photoid":"22","width":"","height":""}])");
        TPhotoKinds::Fill(page->cmbPhotoTitles, page->PhotoIdList, page->PhotoWidthList, page->PhotoHeightList, &kinds);
        page->btnPhotoTake->show();
        page->btnPhotoTake->setEnabled(true);
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    void showPicture()
    {
        server().answerOnce(Role::Org, "Interface_Coach_Function", photoRow(pictureBase64(40, 30)), "photo");
        PageDrive::chooseItem(page->cmbPhotoTitles, 0);
        ASSERT_FALSE(page->imgPhoto->pixmap().isNull());
        server().clearRequests();
    }

    // The menu opened on the picture, its delete taken and the question answered.
    void deleteAnswering(int answer)
    {
        QTest::mouseDClick(page->imgPhoto, Qt::LeftButton, {}, QPoint(12, 9));
        ASSERT_TRUE(waitUntil([&] { return page->pmImageFunc->isVisible(); }, 2000));
        ASSERT_TRUE(page->mImageDelete->isEnabled());
        page->pmImageFunc->hide();
        DialogService::PushAnswer(answer);
        page->mImageDelete->trigger();
    }

    static QString lastShown()
    {
        const QStringList shown = DialogService::ShownTexts();
        return shown.isEmpty() ? QString() : shown.back();
    }

    std::size_t statusReads() { return titled("Interface_Coach_Function", "photostatus").size(); }
};

TEST_F(StaffPhotosTest, AKindLoadsItsPictureAndSetsTheTakeButton)
{
    showCoach();
    // No kind chosen: nothing asked.
    page->cmbPhotoTitlesChange();
    EXPECT_TRUE(titled("Interface_Coach_Function", "photo").empty());

    const struct {
        int row;
        bool stored, takeShown;
        const char* type;
        bool takeEnabled;
    } cases[] = {
        {0, true, true, "20", false},   // an answer with a picture
        {1, false, true, "22", true},   // refused: nothing stored yet
        {0, true, false, "20", true},   // a hidden take button keeps its state
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        server().clearRequests();
        page->btnPhotoTake->setVisible(c.takeShown);
        page->btnPhotoTake->setEnabled(true);
        if (c.stored)
            server().answerOnce(Role::Org, "Interface_Coach_Function", photoRow(pictureBase64(40, 30)), "photo");
        PageDrive::chooseItem(page->cmbPhotoTitles, c.row);
        const auto asked = titled("Interface_Coach_Function", "photo");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(keysOf(asked[0]), "orgid userid mstaffid staffid functionpass phototype photoid functitle");
        EXPECT_EQ(asked[0].value("staffid"), "S0002");
        EXPECT_EQ(asked[0].value("phototype"), c.type);
        EXPECT_EQ(asked[0].value("photoid"), "");
        EXPECT_EQ(page->imgPhoto->pixmap().isNull(), !c.stored);
        EXPECT_EQ(page->btnPhotoTake->isEnabled(), c.takeEnabled);
    }
}

TEST_F(StaffPhotosTest, TheTakeSetsTheFrameUpAndTheUploadCarriesTheKind)
{
    const QString file = filePath("coach.png");
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(file));
    const struct {
        int mode, row;
        const char* type;
        QSize box;              // the crop box on the imported picture
        const char* entryFlag;  // "" none
        const char* status;     // the state after the callback
    } cases[] = {
        {1, 0, "20", {120, 160}, "", "已录入照片"},
        {1, 1, "22", {790, 590}, "", "尚未录入图片资料"},  // empty sizes: the picture area less 10
        {10, 0, "20", {120, 160}, "1", "已录入照片"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " row " << c.row);
        showCoach(c.mode);
        const int staffType = page->ShownStaffType;
        PageDrive::chooseItem(page->cmbPhotoTitles, c.row);  // nothing stored
        ASSERT_TRUE(page->btnPhotoTake->isEnabled());
        PageDrive::click(page->btnPhotoTake);
        ASSERT_FALSE(page->plPhoto->isHidden());
        EXPECT_EQ(page->plPhoto->geometry().center(), page->LayoutForm->rect().center());

        importPictureByDialog(page->frrmImage1, file);
        auto* box = page->frrmImage1->findChild<QWidget*>(QStringLiteral("Selection1"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), c.box);
        server().clearRequests();
        QTest::mouseClick(page->frrmImage1->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);

        const auto uploads = server().requests("Interface_Photo_Function");
        ASSERT_EQ(uploads.size(), 1u);
        EXPECT_EQ(uploads[0].value("athleteid"), "S0002");
        EXPECT_EQ(uploads[0].value("stafftype"), std::to_string(staffType));
        EXPECT_EQ(uploads[0].value("phototype"), c.type);
        EXPECT_EQ(uploads[0].value("photoid"), "0");
        EXPECT_EQ(uploads[0].value("entryflag"), c.entryFlag);
        EXPECT_EQ(uploads[0].json->find("entryflag") != nullptr, *c.entryFlag != '\0');
        EXPECT_TRUE(page->plPhoto->isHidden());
        EXPECT_EQ(page->imgPhoto->pixmap().size(), c.box);
        // The frame called back: the photo's state is read again.
        EXPECT_EQ(statusReads(), 1u);
        EXPECT_EQ(page->lbPhotoStatus->text(), u8(c.status));

        // Stored now: the kind reads it back and the take refuses a second one.
        PageDrive::chooseItem(page->cmbPhotoTitles, c.row);
        EXPECT_FALSE(page->imgPhoto->pixmap().isNull());
        EXPECT_FALSE(page->btnPhotoTake->isEnabled());
        page->btnPhotoTakeClick();
        EXPECT_EQ(lastShown(), u8("需要先删除原有图片才能录入！"));
        DialogService::PushAnswer(DialogService::Yes);
        page->mImageDeleteClick();
        ASSERT_TRUE(page->imgPhoto->pixmap().isNull());
    }
    // No kind chosen.
    page->cmbPhotoTitles->setCurrentIndex(-1);
    page->imgPhoto->clear();
    page->btnPhotoTakeClick();
    EXPECT_EQ(lastShown(), u8("请选择图片类别！"));
    EXPECT_TRUE(page->plPhoto->isHidden());
}

TEST_F(StaffPhotosTest, AnEntryPictureIsCutFromWithinEachPictureFile)
{
    open(23, 1, false);
    page->ShowStaff("S0002");
    page->OpenRecordTab(1);
    auto* rows = page->findChild<TItemListView*>(QStringLiteral("ListTraining"));
    auto* picture = page->findChild<QLabel*>(QStringLiteral("Image_Training"));
    ASSERT_TRUE(rows && picture);
    clickItem(rows, rows->item(0));
    // A small picture first, so that a fit left from it would show on the later ones.
    const struct {
        QSize file, stored;
    } cases[] = {
        {{300, 200}, {290, 190}},
        {{900, 700}, {640, 480}},
        {{500, 900}, {490, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.width());
        const QString file = filePath(QStringLiteral("entry-%1.png").arg(c.file.width()));
        QImage source(c.file, QImage::Format_RGB32);
        source.fill(Qt::darkCyan);
        ASSERT_TRUE(source.save(file));
        picture->clear();
        page->RecordTabAddPicture(1);
        ASSERT_FALSE(page->plPhoto->isHidden());
        importPictureByDialog(page->frrmImage1, file);
        server().clearRequests();
        QTest::mouseClick(page->frrmImage1->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        ASSERT_EQ(server().requests("Interface_Photo_Function").size(), 1u);
        const QImage stored = picture->pixmap().toImage();
        ASSERT_EQ(stored.size(), c.stored);
        // No white strip along any edge.
        for (const QPoint& at : {QPoint(0, 0), QPoint(stored.width() - 1, 0), QPoint(0, stored.height() - 1),
                                 QPoint(stored.width() - 1, stored.height() - 1)})
            EXPECT_LT(qRed(stored.pixel(at)), 60) << at.x() << "," << at.y();
    }
}

TEST_F(StaffPhotosTest, TheAfterSaveCallbackActsByPhotoType)
{
    showCoach();
    const struct {
        int type;
        bool status;        // the state text read again
        const char* added;  // the tab whose picture buttons follow a stored picture, "" none
    } cases[] = {{20, true, ""},           {21, true, ""},           {22, true, ""}, {23, false, "Training"},
                 {24, false, "Publish"},   {0, false, ""},           {30, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        for (const char* tab : {"Training", "Publish"}) {
            page->findChild<QPushButton*>(QStringLiteral("btnAddPic_%1").arg(tab))->setEnabled(true);
            page->findChild<QPushButton*>(QStringLiteral("btnDelPic_%1").arg(tab))->setEnabled(false);
        }
        page->lbPhotoStatus->clear();
        server().clearRequests();
        page->OnStaffPhotoSaved("S0002", c.type);
        EXPECT_EQ(statusReads(), c.status ? 1u : 0u);
        if (c.status) {
            EXPECT_EQ(keysOf(titled("Interface_Coach_Function", "photostatus")[0]),
                      "orgid userid mstaffid functionpass functitle staffid");
            EXPECT_EQ(page->lbPhotoStatus->text(), u8("尚未录入图片资料"));
        }
        for (const char* tab : {"Training", "Publish"}) {
            const bool followed = QLatin1String(c.added) == QLatin1String(tab);
            EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("btnAddPic_%1").arg(tab))->isEnabled(), !followed)
                << tab;
            EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("btnDelPic_%1").arg(tab))->isEnabled(), followed)
                << tab;
        }
    }
    // No answer: the error shows and the label keeps its text.
    page->lbPhotoStatus->setText(u8("已录入照片"));
    server().answerOnce(Role::Org, "Interface_Coach_Function", Reply::error(-3, "状态读取失败"), "photostatus");
    page->OnStaffPhotoSaved("S0002", 20);
    EXPECT_EQ(lastShown(), u8("状态读取失败"));
    EXPECT_EQ(page->lbPhotoStatus->text(), u8("已录入照片"));
}

TEST_F(StaffPhotosTest, TheMenuAndTheDeleteAskFirstAndKeepARefusedPicture)
{
    showCoach();
    // The menu: double-click on the picture; delete offered only beside a shown take button.
    page->imgPhotoDblClick();
    EXPECT_FALSE(page->pmImageFunc->isVisible());  // no picture
    showPicture();
    for (bool takeShown : {true, false}) {
        page->btnPhotoTake->setVisible(takeShown);
        QTest::mouseDClick(page->imgPhoto, Qt::LeftButton, {}, QPoint(12, 9));
        ASSERT_TRUE(waitUntil([&] { return page->pmImageFunc->isVisible(); }, 2000));
        EXPECT_EQ(page->mImageDelete->isEnabled(), takeShown);
        page->pmImageFunc->hide();
    }
    // A hidden take button: the delete does nothing.
    page->mImageDeleteClick();
    EXPECT_TRUE(titled("Interface_Coach_Function", "photodelete").empty());
    page->btnPhotoTake->show();
    page->btnPhotoTake->setEnabled(false);

    const QString question = u8("继续操作将删除该图片资料！\r\r图片删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");
    // Answered No: nothing sent.
    deleteAnswering(DialogService::No);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
    EXPECT_TRUE(titled("Interface_Coach_Function", "photodelete").empty());
    EXPECT_FALSE(page->imgPhoto->pixmap().isNull());
    // Yes, refused by the server: the picture stays, as it is still stored.
    server().answerOnce(Role::Org, "Interface_Coach_Function", Reply::error(-1, "删除失败"), "photodelete");
    deleteAnswering(DialogService::Yes);
    EXPECT_EQ(lastShown(), u8("删除失败"));
    EXPECT_FALSE(page->imgPhoto->pixmap().isNull());
    EXPECT_FALSE(page->btnPhotoTake->isEnabled());
    EXPECT_EQ(statusReads(), 0u);
    // Yes: deleted, the take offered again, the state read.
    page->lbPhotoStatus->clear();
    deleteAnswering(DialogService::Yes);
    const auto removed = titled("Interface_Coach_Function", "photodelete");
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(keysOf(removed[1]), "orgid userid mstaffid staffid functionpass phototype photoid functitle");
    EXPECT_EQ(removed[1].value("staffid"), "S0002");
    EXPECT_EQ(removed[1].value("phototype"), "20");
    EXPECT_EQ(removed[1].value("photoid"), "0");
    EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
    EXPECT_TRUE(page->btnPhotoTake->isEnabled());
    EXPECT_EQ(statusReads(), 1u);
    EXPECT_EQ(page->lbPhotoStatus->text(), u8("尚未录入图片资料"));

    // The menu without a kind chosen.
    showPicture();
    page->cmbPhotoTitles->setCurrentIndex(-1);
    DialogService::ClearShownTexts();
    page->imgPhotoDblClick();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请选择图片类别！")});
}

TEST_F(StaffPhotosTest, TheBigPictureTurnsToItsAngleAndOnlyTheCloseResetsIt)
{
    showCoach();
    showPicture();
    page->mImageView->trigger();
    ASSERT_FALSE(page->plBigImage->isHidden());
    EXPECT_EQ(page->plBigImage->pos(), QPoint(80, 20));
    EXPECT_EQ(page->ImageBig->Picture().size(), QSize(40, 30));
    const struct {
        QPushButton* button;
        int angle;
    } turns[] = {{page->btnTurnRight, 90}, {page->btnTurnRight, 90}, {page->btnTurnLeft, 270}, {page->btnTurnLeft, 270}};
    for (const auto& t : turns) {
        PageDrive::click(t.button);
        EXPECT_EQ(page->ImageBig->Angle(), t.angle) << t.button->objectName().toStdString();
    }
    // Another kind hides and empties the view but keeps its angle for the next one.
    page->plBigImage->move(300, 200);
    PageDrive::chooseItem(page->cmbPhotoTitles, 1);
    EXPECT_TRUE(page->plBigImage->isHidden());
    EXPECT_TRUE(page->ImageBig->Picture().isNull());
    EXPECT_EQ(page->ImageBig->Angle(), 270);
    showPicture();
    page->mImageViewClick();
    EXPECT_EQ(page->plBigImage->pos(), QPoint(80, 20));
    EXPECT_EQ(page->ImageBig->Angle(), 270);
    // The close hides, empties and turns back.
    PageDrive::click(page->btnCloseBigImage);
    EXPECT_TRUE(page->plBigImage->isHidden());
    EXPECT_TRUE(page->ImageBig->Picture().isNull());
    EXPECT_EQ(page->ImageBig->Angle(), 0);
    // Nothing to enlarge.
    page->imgPhoto->clear();
    page->mImageViewClick();
    EXPECT_TRUE(page->plBigImage->isHidden());
}

TEST_F(StaffPhotosTest, TheRecordPanelKeepsAtLeast800)
{
    showCoach();
    const int width = page->Layout_Info->width();
    page->plFunc_Athlete->resize(page->plFunc_Athlete->width(), 40);
    for (const auto& [area, record] : {std::pair{900, 852}, std::pair{700, 800}, std::pair{848, 800}, std::pair{849, 801}}) {
        page->Layout_Info->resize(width, area);
        EXPECT_EQ(page->plCoach_Info->height(), record) << area;
        const int lists = record - page->plStaffSports->y() - 4;
        EXPECT_EQ(page->plStaffSports->height(), lists) << area;
        EXPECT_EQ(page->plUnitDeclare->height(), lists) << area;
    }
}
