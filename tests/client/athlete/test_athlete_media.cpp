// The record tab's media column: photo kinds, take and delete, the viewer,
// the image menu and the face check against the card photo.
#include "AthleteTestSupport.h"

#include "CameraSource.h"
#include "DeploySettings.h"
#include "FaceService.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "PhotoColumn.h"
#include "TrustedCertificate.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QMenu>

#include <optional>

using devserver::Reply;
using devserver::Role;

namespace {

// Gives the picture in the form the scripted "photo" and "photostr" fields carry. PNG keeps the
// width and height, so tests can reason from the sizes passed in.
QString pictureBase64(int width, int height, Qt::GlobalColor colour = Qt::darkCyan)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    // The format has to be named because a buffer has no file suffix to take it from.
    picture.save(&out, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Vectors compare element by element, so a test using this checks the order of a request's keys as
// well as their names.
std::vector<std::string> keysOf(const devserver::RecordedRequest& r)
{
    return r.keys();
}

}  // namespace

// Opens the page with one athlete and four photo kinds. The helpers below script a reply first and
// then drive the page, since a reply set after the page has asked comes too late.
class AthleteMediaTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        // The order of these rows is what chooseKind() and PhotoTitleIds index: row 0 is kind 0,
        // row 1 is kind 90, row 2 is kind 21 and row 3 is kind 30. The 120 by 160 of the first row
        // is the size an uploaded portrait is expected to have.
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"phototitle":"证件照","photoid":"0","width":"120","height":"160"},
                                      {"phototitle":"附加材料","photoid":"90","width":"","height":""},
                                      {"phototitle":"户口本","photoid":"21","width":"","height":""},
                                      {"phototitle":"训练照","photoid":"30","width":"","height":""}])"),
                        "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"photostatus":"已录入1张"}])"),
                        "photostatus");
        // The delete test looks for this FP2 again in the functionpass field of its request.
        server().answerSql(Role::Org, "Info_Staff", replyRows(R"([{"functionpass":"FP2"}])"));
        server().answer(Role::Org, "Interface_Athlete_Flags_Function", replyRows("[]"));
        open(22, 11, 3);
        showAthlete("1", "0", "1");
    }

    // The flags are "0" or "1" and go into the JSON row as text, without escaping. Calling it
    // again replaces the athlete's rights in the middle of a test.
    void showAthlete(const char* take, const char* addon, const char* match, const char* haveCard = "0")
    {
        const std::string row = std::string(R"([{"name":"张三","unit":"U1","sport":"田径","gender":"男",)")
                                + R"("statusint":"1","enrolltype":"0","enabletake":")" + take
                                + R"(","enabletakeaddon":")" + addon + R"(","enabletakefinger":"1","enbalematch":")"
                                + match + R"(","haveidcard":")" + haveCard + R"("}])";
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(row.c_str()), "athleteinfo");
        page->ShowAthlete("A1");
        // Showing and enabling the button by force gives a known start whatever ShowAthlete() left
        // behind. A check of its state therefore means something only after chooseKind() has run.
        page->btnPhotoTake->show();
        page->btnPhotoTake->setEnabled(true);
    }

    // An empty string still gives an answered row, with no picture in it. That is a different case
    // from an error reply, which the first test keeps apart.
    void photoReply(const QString& photo)
    {
        const std::string row = R"([{"photo":")" + photo.toStdString() + R"("}])";
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(row.c_str()), "photo");
    }

    void chooseKind(int row)
    {
        page->cmbPhotoTitles->setCurrentIndex(row);
        // The handler is called directly because setting an index that is already current emits no
        // change signal. Two cases in a row may use the same kind with different replies.
        page->cmbPhotoTitlesChange(page->cmbPhotoTitles);
    }
};

TEST_F(AthleteMediaTest, ChoosingAKindSetsTheButtonsAndTheViewState)
{
    // The view state follows answered, not stored: kind 0 with an empty photo expects 1, while an
    // error reply expects 0.
    struct Case {
        int row;
        bool stored;   // a photo comes back
        bool answered;
        bool takeEnabled, deleteShown;
        int state;
    };
    // Replaces the kind 30 that the server listed in this row. For 92 neither button is offered,
    // whether or not a picture is stored.
    page->PhotoTitleIds[3] = "92";  // the bone-age kind
    const Case cases[] = {
        {0, true, true, false, true, 1},
        {0, false, true, true, false, 1},  // nothing stored yet: the kind can be taken
        {3, true, true, false, false, 1},
        {3, false, false, false, false, 0},
        {1, false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " stored " << c.stored << " answered " << c.answered);
        // The script is emptied so that no photo reply survives from the case before; the staff
        // query then has to be scripted again.
        server().clearScript();
        server().answerSql(Role::Org, "Info_Staff", replyRows(R"([{"functionpass":"FP2"}])"));
        if (c.answered)
            photoReply(c.stored ? pictureBase64(40, 50) : QString());
        else
            server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-5, "无图片"), "photo");
        chooseKind(c.row);
        EXPECT_EQ(page->btnPhotoTake->isEnabled(), c.takeEnabled);
        EXPECT_EQ(!page->btnPhotoDelete->isHidden(), c.deleteShown);
        EXPECT_EQ(page->PhotoViewState, c.state);
        // The first case leaves a picture on the page, so the second also proves that an empty
        // reply clears the old one.
        EXPECT_EQ(page->imgPhoto->pixmap().isNull(), !c.stored);
    }
    // Calling back() on an empty list is undefined, so the test stops here if no photo was asked
    // for.
    ASSERT_FALSE(titled("photo").empty());
    EXPECT_EQ(keysOf(titled("photo").back()),
              (std::vector<std::string>{"orgid", "userid", "mstaffid", "athleteid", "functionpass", "functitle",
                                        "phototype"}));

    // No athlete shown.
    page->ClearAthletePanel();
    // Drops texts the cases above may have left, because the comparison below expects exactly one.
    DialogService::ClearShownTexts();
    chooseKind(0);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先保存资料或选择运动员！")});
}

TEST_F(AthleteMediaTest, TakeAndDeleteFollowTheKindRule)
{
    struct Case {
        const char *take, *addon;
        int row;  // 0 portrait, 1 kind 90, 2 kind 21, 3 kind 30
        bool allowed;
    };
    // Kind 21 passes with both flags off, kind 90 follows addon and ignores take, and kind 30
    // needs take and ignores addon. The portrait is refused with both off.
    const Case cases[] = {
        {"0", "0", 2, true},  {"0", "0", 1, false}, {"0", "1", 1, true},  {"1", "0", 1, false},
        {"1", "0", 3, true},  {"0", "1", 3, false}, {"0", "0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.take << c.addon << " row " << c.row);
        // The rule is checked by itself first, then through the page, so the two cannot drift
        // apart unnoticed.
        EXPECT_EQ(TPhotoKinds::Allowed(page->PhotoTitleIds[c.row], c.take[0] == '1', c.addon[0] == '1'), c.allowed);
        showAthlete(c.take, c.addon, "0");
        // With no picture stored, a refusal can't come from the demand to delete the old picture
        // first.
        photoReply(QString());
        chooseKind(c.row);
        DialogService::ClearShownTexts();
        // Calling the handler rather than clicking reaches its own check even when the button is
        // disabled.
        page->btnPhotoTakeClick();
        if (c.allowed) {
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
            EXPECT_FALSE(page->plPhoto->isHidden());
            // Hidden again so that the next allowed case has to open the panel itself.
            page->plPhoto->hide();
        } else {
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("该图片现阶段不允许登记！")});
        }
    }
}

TEST_F(AthleteMediaTest, APhotoTakenWithTheCameraIsUploadedAndShown)
{
    auto* camera = new SimulatedCamera;
    camera->SetPictures({QImage(640, 480, QImage::Format_RGB32)});
    page->frrmImage1->SetCameraSource(camera);
    photoReply(QString());
    chooseKind(0);
    ASSERT_TRUE(page->btnPhotoTake->isEnabled());
    server().answer(Role::Org, "Interface_Photo_Function", replyRows("[]"));
    PageDrive::click(page->btnPhotoTake);
    EXPECT_FALSE(page->plPhoto->isHidden());
    auto* frame = page->frrmImage1;
    // The frame is delivered between start and capture, so that there is a picture to capture. The
    // upload is expected from the save at the end.
    QTest::mouseClick(frame->btnStart, Qt::LeftButton);
    camera->DeliverFrame();
    QTest::mouseClick(frame->btnCapture, Qt::LeftButton);
    QTest::mouseClick(frame->btnSelectionLeft, Qt::LeftButton);
    QTest::mouseClick(frame->btnSave, Qt::LeftButton);

    const auto uploads = server().requests("Interface_Photo_Function");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].value("stafftype"), "21");
    EXPECT_EQ(uploads[0].value("phototype"), "0");
    EXPECT_EQ(uploads[0].value("photoid"), "0");
    EXPECT_EQ(uploads[0].value("athleteid"), "A1");
    EXPECT_TRUE(page->plPhoto->isHidden());
    // The 640 by 480 camera picture ends up at the width and height listed for kind 0.
    EXPECT_EQ(page->imgPhoto->pixmap().size(), QSize(120, 160));
    EXPECT_EQ(page->PhotoViewState, 1);
    // A count of one also shows that choosing the kind did not ask for the status by itself.
    ASSERT_EQ(titled("photostatus").size(), 1u);
    EXPECT_EQ(keysOf(titled("photostatus")[0]),
              (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle", "athleteid"}));
    EXPECT_EQ(page->lbPhotoStatus->text(), u8("已录入1张"));

    // A picture already there must be deleted first.
    DialogService::ClearShownTexts();
    page->btnPhotoTakeClick();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("需要先删除原有图片才能录入！")});
}

TEST_F(AthleteMediaTest, DeletingAPhotoAsksAndSendsTheKind)
{
    photoReply(pictureBase64(40, 50));
    chooseKind(2);
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "photodelete");
    // The answer is queued before the click because the question is asked while the handler runs.
    DialogService::PushAnswer(DialogService::No);
    page->btnPhotoDeleteClick();
    EXPECT_TRUE(titled("photodelete").empty());
    EXPECT_FALSE(page->imgPhoto->pixmap().isNull());

    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    page->btnPhotoDeleteClick();
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{u8("继续操作将删除该图片资料！\r\r图片删除以后不可恢复，请谨慎操作！\r\r是否继续删除？")});
    // One request after two clicks: the refused question sent nothing.
    ASSERT_EQ(titled("photodelete").size(), 1u);
    const auto sent = titled("photodelete")[0];
    EXPECT_EQ(keysOf(sent), (std::vector<std::string>{"orgid", "userid", "mstaffid", "athleteid", "functionpass",
                                                      "phototype", "functitle"}));
    EXPECT_EQ(sent.value("phototype"), "21");
    EXPECT_EQ(sent.value("functionpass"), "FP2");
    // The script would still return the old picture, so an empty image shows that the page cleared
    // it without reading it again.
    EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
    EXPECT_TRUE(page->btnPhotoTake->isEnabled());
    EXPECT_TRUE(page->btnPhotoDelete->isHidden());

    // A kind the athlete may not change.
    showAthlete("0", "0", "0");
    photoReply(pictureBase64(40, 50));
    chooseKind(3);
    DialogService::ClearShownTexts();
    // No answer is queued here: the refusal has to come before the question, and the single text
    // expected below confirms it.
    page->btnPhotoDeleteClick();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("该图片现阶段不允许删除！")});
}

TEST_F(AthleteMediaTest, TheViewerSizesTurnsAndCloses)
{
    struct Case {
        QSize picture, view;
    };
    // A height under 600 gives a fixed 700 by 600. Otherwise widths up to 1900 keep their size,
    // and the wider ones are divided with the remainder dropped: 1901 by 2 gives 950, 2701 by 3
    // gives 900 and 3601 by 4 gives 900.
    for (const Case c : {Case{{2000, 599}, {700, 600}}, Case{{1901, 1200}, {950, 600}}, Case{{1900, 1200}, {1900, 1200}},
                         Case{{2701, 1200}, {900, 400}}, Case{{3601, 2400}, {900, 600}}, Case{{300, 600}, {300, 600}}})
        EXPECT_EQ(BigImageViewSize(c.picture), c.view) << c.picture.width() << "x" << c.picture.height();

    photoReply(pictureBase64(300, 200));
    chooseKind(0);
    QTest::mouseClick(page->imgPhoto, Qt::LeftButton);
    ASSERT_TRUE(page->plBigImage->isVisible());
    // The picture is 200 high, so it falls under the fixed size.
    EXPECT_EQ(page->plImageView->size(), QSize(700, 600));
    // Turns step from where the picture stands.
    PageDrive::click(page->btnTurnRight);
    PageDrive::click(page->btnTurnRight);
    EXPECT_EQ(page->ImageBig->Angle(), 180);
    PageDrive::click(page->btnTurnLeft);
    EXPECT_EQ(page->ImageBig->Angle(), 90);
    PageDrive::click(page->btnZoomUp);
    EXPECT_EQ(page->plImageView->size(), QSize(735, 630));
    PageDrive::click(page->btnZoomDown);
    // Each step is five percent of the current size, rounded: 700 by 600 grows to 735 by 630, then
    // 735 x 0.95 = 698.25 and 630 x 0.95 = 598.5 give 698 by 599. Zooming down does not exactly
    // undo zooming up.
    EXPECT_EQ(page->plImageView->size(), QSize(698, 599));
    // A click elsewhere on the record hides it, picture kept.
    QTest::mouseClick(page->plFunc_Athlete, Qt::LeftButton);
    EXPECT_FALSE(page->plBigImage->isVisible());
    EXPECT_FALSE(page->ImageBig->Picture().isNull());
    page->mImageViewClick();
    PageDrive::click(page->btnCloseBigImage);
    EXPECT_FALSE(page->plBigImage->isVisible());
    // Closing, unlike hiding, drops the picture and returns the angle to 0.
    EXPECT_TRUE(page->ImageBig->Picture().isNull());
    EXPECT_EQ(page->ImageBig->Angle(), 0);

    // Nothing happens on an empty photo.
    photoReply(QString());
    chooseKind(0);
    page->imgPhotoClick();
    EXPECT_FALSE(page->plBigImage->isVisible());
}

TEST_F(AthleteMediaTest, TheImageMenuFollowsTheRoleRule)
{
    struct Case {
        int userClass, power;
        bool allowed;
    };
    // Class 23 passes even with power 0 and class 21 fails even with 9. Class 20 passes with 2 but
    // not 3, class 22 with 3 but not 2, and classes 24 and 30 fail with 5 and 1 but pass with 9
    // and 6.
    const Case cases[] = {{23, 0, true}, {20, 2, true},  {20, 3, false}, {34, 6, true},  {24, 9, true},
                          {24, 5, false}, {22, 3, true}, {22, 2, false}, {22, 9, true},  {30, 6, true},
                          {30, 1, false}, {21, 9, false}};
    for (const Case& c : cases) {
        page->PageUserClass = c.userClass;
        DM->Login.userpower = c.power;
        page->PageEditMode = 3;
        page->pmImageFuncPopup();
        EXPECT_EQ(page->mImageDelete->isVisible(), c.allowed) << c.userClass << "/" << c.power;
        EXPECT_EQ(page->mFingerDelete->isVisible(), c.allowed) << c.userClass << "/" << c.power;
        EXPECT_TRUE(page->mImageView->isVisible());
    }
    // Class 23 passed above with power 0, so the refusal here comes from edit mode 4.
    page->PageUserClass = 23;
    page->PageEditMode = 4;
    page->pmImageFuncPopup();
    EXPECT_FALSE(page->mImageDelete->isVisible());
}

// Adds a local face service, a linked card with a photo and a stored portrait, so that both sides
// of the comparison exist before a test starts.
class AthleteFaceTest : public AthleteMediaTest {
protected:
    void SetUp() override
    {
        // The service has to run first: its port goes into the settings below. A failed assertion
        // in SetUp also keeps the test body from running.
        ASSERT_TRUE(face.start());
        trusted.emplace(face.certificatePem());
        DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(face.port()));
        // The id and secret must equal the ones the face member is built with.
        DeploySettings::Override("Face", "ClientId", "faceclient");
        DeploySettings::Override("Face", "ClientSecret", "facesecret");
        AthleteMediaTest::SetUp();
        ASSERT_EQ(DM->RefreshFaceToken(), "demo-face-token");
        // The athlete's linked card, with its photo.
        const std::string card = R"([{"athleteid":"A1","name":"张三","gender":"男","idcard":"110101200501010011",)"
                                 R"("photostr":")" + pictureBase64(30, 40).toStdString() + R"("}])";
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(card.c_str()), "idcardinfo");
        // The base set-up showed the athlete without a card. It is shown again with haveidcard
        // "1", after the card reply is scripted.
        showAthlete("1", "0", "1", "1");
        photoReply(pictureBase64(40, 50));
        chooseKind(0);
    }

    void TearDown() override
    {
        // The page's tear-down runs while the certificate is still trusted; the trust is withdrawn
        // last.
        AthleteMediaTest::TearDown();
        trusted.reset();
    }

    devserver::FaceService face{"faceclient", "facesecret"};
    // Optional because it is built in SetUp from the started service's certificate and dropped at
    // a chosen point in TearDown.
    std::optional<TrustedCertificate> trusted;
};

TEST_F(AthleteFaceTest, AMatchSetsTheFlagAndHidesTheButton)
{
    // Without the card data and a visible button, the hidden button checked later would prove
    // nothing.
    ASSERT_TRUE(page->cardFrame()->HasCardData());
    ASSERT_FALSE(page->btnPhotoMatch->isHidden());
    face.setMethodReply(R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":92}})");
    page->btnPhotoMatchClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("脸部照片与身份证照片比对成功"));
    EXPECT_TRUE(page->btnPhotoMatch->isHidden());
    const auto flags = server().requests("Interface_Athlete_Flags_Function");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(keysOf(flags[0]), (std::vector<std::string>{"orgid", "athleteid", "functype", "flagvalue", "remark",
                                                          "functionpass", "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(flags[0].value("functype"), "25");
    EXPECT_EQ(flags[0].value("flagvalue"), "1");
    EXPECT_EQ(flags[0].value("remark"), "照片比对功能");
    EXPECT_EQ(flags[0].value("functitle"), "photomatched");
}

TEST_F(AthleteFaceTest, AMismatchOrAnOutageStoresNothing)
{
    // outage marks a reply that reports success but carries no score. It must fail like a low
    // score, with the invalid-reply text added; a score of 60 must not show that text.
    struct Case {
        const char* reply;
        bool outage;
    };
    for (const Case c : {Case{R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":60}})", false},
                         Case{R"({"error_code":0,"error_msg":"SUCCESS","result":{}})", true}}) {
        DialogService::ClearShownTexts();
        face.setMethodReply(c.reply);
        page->btnPhotoMatchClick();
        ASSERT_EQ(DialogService::ShownTexts().size(), 1);
        EXPECT_TRUE(DialogService::ShownTexts()[0].startsWith(u8("脸部照片与身份证照片比对失败")));
        EXPECT_EQ(DialogService::ShownTexts()[0].contains(u8("无效的接口返回值！")), c.outage);
        // The requests add up over both cases, so neither may have written a flag.
        EXPECT_TRUE(server().requests("Interface_Athlete_Flags_Function").empty());
        EXPECT_FALSE(page->btnPhotoMatch->isHidden());
    }
}

TEST_F(AthleteFaceTest, AFailedFlagIsReported)
{
    face.setMethodReply(R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":95}})");
    // Takes the place of the empty success reply from the base set-up, so the comparison passes
    // and the write after it fails.
    server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply::error(-7, "标志写入失败"));
    page->btnPhotoMatchClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("照片比对成功，但修改标志失败！因为：标志写入失败"));
    // The button goes away once the flag is stored, not on a good score alone, so the user can try
    // again.
    EXPECT_FALSE(page->btnPhotoMatch->isHidden());
}
