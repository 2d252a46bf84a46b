// The photo frame driven as a user drives it: simulated camera, real picture
// files in a temporary folder, uploads against the stand-in.
#include "CameraSource.h"
#include "DataModuleTestSupport.h"
#include "DialogService.h"
#include "Frame_ImageProcess.h"
#include "ImageFrameDrive.h"
#include "PromptSound.h"
#include "WaitUntil.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <vector>

using devserver::Reply;
using devserver::Role;

namespace {

// Cells of 64 pixels in two colours plus a gradient: a region off by a few
// pixels or scaled wrongly no longer matches.
QImage patternPicture(int width, int height)
{
    // RGB32 stores each pixel as one 32-bit value, so a scan line can be written as an array of
    // QRgb. Another format would need a different pointer type below.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Whole-number division gives the cell, and the parity of the two cell numbers gives
            // its colour: (64, 0) is 1 + 0, dark; (64, 64) is 1 + 1, light.
            const bool dark = ((x / 64) + (y / 64)) % 2;
            // Red carries the cells; green grows with x and blue with y. The cells alone repeat
            // every 128 pixels, so the two ramps are what tell apart regions that lie a whole
            // period from each other.
            line[x] = qRgb(dark ? 40 : 220, (x * 255) / width, (y * 255) / height);
        }
    }
    return picture;
}

// Mean difference per channel between a picture and a region of the source
// scaled to the picture's size.
double meanDifference(const QImage& picture, const QImage& source, const QRect& region)
{
    // Ignoring the aspect ratio gives the expected picture exactly the size of the one under test,
    // so the loops below can read both at the same coordinates. A region reaching past the source
    // is filled with black by copy and counts as a difference.
    const QImage expected = source.copy(region)
                                .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(e)) + std::abs(qGreen(a) - qGreen(e)) + std::abs(qBlue(a) - qBlue(e));
        }
    // The result lies between 0 and 255. An empty picture would give 0 / 0, which is NaN and fails
    // both EXPECT_LT and EXPECT_GT; the tests assert the picture's size before they come here.
    return sum / (3.0 * actual.width() * actual.height());
}

// Turns the Base64 text that the frame hands out back into a picture. The two leading bytes are
// checked separately because a failed decode only yields a null image, which the callers then
// notice by its size.
QImage decodedJpeg(const QString& base64)
{
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8")) << "not a JPEG";
    return QImage::fromData(bytes, "JPG");
}

// Overload for the request side, where the text is a std::string. A request without a body arrives
// here as an empty string and fails the JPEG check.
QImage decodedJpeg(const std::string& base64)
{
    return decodedJpeg(QString::fromStdString(base64));
}

// Finds a button by its object name. ASSERT_NE cannot be used in a function that returns a value,
// so a missing button is reported by name here and comes back as null; callers use the result
// without a check.
QPushButton* button(QWidget& frame, const char* name)
{
    auto* b = frame.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

// Gives each test a new frame inside a host panel, next to a host image, with a simulated camera
// that moves only when a test delivers a frame. Nothing carries over between tests except static
// state, which SetUp clears.
class ImageFrameTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        PromptSound::UseScript(true);
        PromptSound::ClearPlayed();
        // The shown texts and played sounds are static, so they would otherwise still hold entries
        // from earlier tests and upset the exact counts and lists compared below.
        DialogService::ClearShownTexts();
        dm->Login.orgid = "ORG1";
        dm->Login.userid = "13800000000";
        dm->Login.staffid = "S9";
        // FP1 is the pass of the session. The upload tests let the server answer with FP2, so the
        // value in a request tells whether the pass was fetched anew or taken from here.
        dm->Login.functionpass = "FP1";
        page = std::make_unique<QWidget>();
        page->resize(900, 700);
        hostPanel = new QWidget(page.get());
        hostImage = new QLabel(page.get());
        // The frame is a child of the host panel, so hiding the panel also makes the frame and its
        // controls invisible. Tests that ask isVisible on a control therefore need the panel
        // shown.
        frame = new TfrrmImage(hostPanel);
        // The camera is handed to the frame, and the fixture keeps a plain pointer to drive it and
        // read its state. It does not delete the camera itself.
        cam = new SimulatedCamera;
        cam->SetSettings({{640, 480, 30}, {800, 600, 30}});
        frame->SetCameraSource(cam);
        // A widget counts as visible only when all its ancestors are shown, so the page has to be
        // shown as well as the panel.
        page->show();
        hostPanel->show();
    }

    void TearDown() override
    {
        // Destroys the panel, the host image and the frame while the base fixture is still set up.
        // The plain pointers in this class dangle from here on.
        page.reset();
        PromptSound::ClearPlayed();
        DataModuleTest::TearDown();
    }

    // Writes the picture into the test's folder in the format its extension names. The tests use
    // PNG, which loses nothing, so differences measured later come from the frame's scaling and
    // its JPEG.
    QString savePicture(const QImage& picture, const QString& name)
    {
        const QString path = filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Picks the file in the frame's open dialog, as the user would.
    void importByDialog(const QString& path) { importPictureByDialog(frame, path); }

    // These helpers look the child up by object name at each call and use no null check, so
    // renaming a control in the frame crashes the tests that read it.
    QWidget* selection() const { return frame->findChild<QWidget*>("Selection1"); }
    QWidget* image1() const { return frame->findChild<QWidget*>("Image1"); }
    QString matchText() const { return frame->findChild<QLabel*>("lbMatchResult")->text(); }

    // Each call to DeliverFrame is one camera picture, so tests count time in frames and do not
    // depend on a clock.
    void deliverFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            cam->DeliverFrame();
    }

    // Owns the widgets below through Qt's parent and child tree; the other members are plain
    // pointers into it, apart from the camera.
    std::unique_ptr<QWidget> page;
    QWidget* hostPanel = nullptr;
    QLabel* hostImage = nullptr;
    TfrrmImage* frame = nullptr;
    SimulatedCamera* cam = nullptr;
};

// ---- photo and keep-picture modes -------------------------------------------------------

TEST_F(ImageFrameTest, ImportedPictureCropsTheRegionUnderTheBoxAtTheBoxSize)
{
    // The shown size is the picture on screen, the box is the crop frame on screen and in the
    // saved JPEG, and the region is the part of the file that the box covers.
    struct Case {
        int pictureWidth, pictureHeight, cropWidth, cropHeight;
        QSize shown, box, region;
    };
    // The last row traced: 2500 / 1920 is about 1.302, so 120 becomes 156.25 and 160 becomes
    // 208.33, cut to 156 x 208. The third row shows that one zero is enough to drop the other crop
    // side too: 640 x 480 gives 630 x 470, not a height of 120.
    const Case cases[] = {
        // Wider than 1920: shown at half size, the box covers twice its size in the file.
        {3840, 2160, 330, 480, {1920, 1080}, {330, 480}, {660, 960}},
        // Crop size 0: the picture less 10 in each direction.
        {800, 600, 0, 0, {800, 600}, {790, 590}, {790, 590}},
        {640, 480, 0, 120, {640, 480}, {630, 470}, {630, 470}},
        // Shown at 1920 x 768; the region is the box times 2500/1920, truncated.
        {2500, 1000, 120, 160, {1920, 768}, {120, 160}, {156, 208}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictureWidth);
        hostPanel->show();
        const QImage source = patternPicture(c.pictureWidth, c.pictureHeight);
        const QString path = savePicture(source, QStringLiteral("picture-%1.png").arg(c.pictureWidth));
        frame->SetupForPhoto("Interface_Photo_Function", "", true, c.cropWidth, c.cropHeight, hostImage, hostPanel);
        // Mode 8 is set after the setup. In this mode saving hands the Base64 text to the callback
        // below and sends nothing to the server, as the check after the loop confirms.
        frame->SetCaptureMode(8);
        QString kept;
        // The callback refers to this round's variable, which ends with the round. The next round
        // must register its own before it saves again.
        frame->SetAfterPictureTaken([&](const QString& b64) { kept = b64; });

        importByDialog(path);
        ASSERT_EQ(image1()->size(), c.shown);
        ASSERT_EQ(selection()->size(), c.box);
        ASSERT_FALSE(selection()->isHidden());
        // Move the box off its centre, as a user would.
        QTest::mouseClick(button(*frame, "btnSelectionRight"), Qt::LeftButton);
        QTest::mouseClick(button(*frame, "btnSelectionDown"), Qt::LeftButton);
        // Read after the two moves, because the expected region is worked out from where the box
        // stands when saving.
        const QPoint at = selection()->pos();

        QTest::mouseClick(button(*frame, "btnSave"), Qt::LeftButton);
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_EQ(kept, frame->PictureBase64());
        const QImage jpeg = decodedJpeg(kept);
        ASSERT_EQ(jpeg.size(), c.box);
        const double scale = double(c.pictureWidth) / c.shown.width();
        // The box corner is scaled to file pixels and rounded down. With a scale of 2500 / 1920, a
        // box at x = 901 starts at 1173.18 in the file, so at column 1173.
        const QRect region(int(std::floor(at.x() * scale)), int(std::floor(at.y() * scale)), c.region.width(),
                           c.region.height());
        // The limit of 8 leaves room for JPEG loss and resampling.
        EXPECT_LT(meanDifference(jpeg, source, region), 8.0);
        // This guards the comparison itself. A shift of 32 is half a cell, so about half the
        // columns swap 40 and 220 in red: 180 / 2 / 3 channels gives about 30, well above 20.
        // Without this check a comparison too weak to see a misplaced crop would go unnoticed.
        EXPECT_GT(meanDifference(jpeg, source, region.translated(32, 0)), 20.0);
        EXPECT_EQ(hostImage->pixmap().size(), c.box);
    }
    EXPECT_TRUE(server().requests().empty());
    // The crop file lived in the frame's private folder only.
    EXPECT_FALSE(QFile::exists(filePath("temp.jpg")));
}

TEST_F(ImageFrameTest, SavingWithoutUploadFillsHostImageAndCallsBackWithoutServer)
{
    const QString path = savePicture(patternPicture(800, 600), "photo.png");
    frame->SetupForPhoto("", "", true, 120, 160, hostImage, hostPanel);
    // In order: staff type, photo type, athlete, photo number, and whether to upload. With false
    // at the end, saving must finish locally, and the callback still gets the athlete and the
    // photo type, here A100 and 7.
    frame->SetUploadParams(1, 7, "A100", 3, false);
    QStringList saved;
    frame->SetAfterPhotoSaved([&](const QString& id, int type) { saved << id + "/" + QString::number(type); });

    // Saving is locked until there is a picture to crop; the import unlocks it.
    EXPECT_FALSE(button(*frame, "btnSave")->isEnabled());
    importByDialog(path);
    EXPECT_TRUE(button(*frame, "btnSave")->isEnabled());
    QTest::mouseClick(button(*frame, "btnSave"), Qt::LeftButton);

    EXPECT_EQ(saved, QStringList{"A100/7"});
    EXPECT_EQ(hostImage->pixmap().size(), QSize(120, 160));
    EXPECT_TRUE(hostPanel->isHidden());
    // A finished save locks the whole set of controls, so the same photo cannot be saved twice
    // without a new setup.
    for (const char* name : {"btnImport", "btnStart", "btnCapture", "btnSave"})
        EXPECT_FALSE(button(*frame, name)->isEnabled()) << name;
    EXPECT_TRUE(server().requests().empty());
    EXPECT_FALSE(QFile::exists(filePath("temp.jpg")));
}

TEST_F(ImageFrameTest, UploadSendsTheCropWithKeysInOrder)
{
    struct Case {
        bool toOrg;
        int gameId;
        bool entryFlag;
        Role role;
        std::vector<std::string> keys;
    };
    // The order of the keys is part of what is compared, not just their presence. The optional
    // ones go between photoid and functionpass, which comes last.
    const std::vector<std::string> base{"orgid", "athleteid", "userid", "mstaffid", "stafftype", "phototype", "photoid"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> keys = base;
        keys.insert(keys.end(), tail.begin(), tail.end());
        return keys;
    };
    // The first flag chooses the server role. Both 0 and -1 as game number must leave gameid out
    // of the request, and a cleared entry flag leaves out entryflag.
    const Case cases[] = {
        {true, 12, true, Role::Org, with({"gameid", "entryflag", "functionpass"})},
        {false, 0, false, Role::Central, with({"functionpass"})},
        {true, -1, false, Role::Org, with({"functionpass"})},
    };
    const QString path = savePicture(patternPicture(1000, 800), "entry.png");
    // The session starts with FP1, so FP2 in an upload can only have come from this answer.
    server().answerSql(Role::Org, "Info_Staff", Reply::rows(parsedJson(R"([{"functionpass":"FP2"}])"), 8));
    server().answer(Role::Org, "Interface_Photo_Function", Reply::rows(JsonValue::array()));
    server().answer(Role::Central, "Interface_Photo_Function", Reply::rows(JsonValue::array()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameId);
        // Only the recorded requests are dropped; the answers registered above serve each round.
        // Without this the count of one upload would fail from the second round on.
        server().clearRequests();
        frame->SetupForPhoto("", "", c.toOrg, 330, 480, hostImage, hostPanel);
        // The quote in the athlete's number must reach the server unchanged, neither doubled nor
        // escaped.
        frame->SetUploadParamsEx(2, 5, "ATH'1", 4, true, c.entryFlag);
        frame->SetUploadGameId(c.gameId);
        int savedCalls = 0;
        frame->SetAfterPhotoSaved([&](const QString&, int) { ++savedCalls; });
        // The save of the previous round hid the panel, so it is shown again before the frame is
        // used.
        hostPanel->show();

        importByDialog(path);
        QTest::mouseClick(button(*frame, "btnSave"), Qt::LeftButton);

        const auto uploads = server().requests("Interface_Photo_Function");
        ASSERT_EQ(uploads.size(), 1u);
        const auto& req = uploads[0];
        EXPECT_EQ(req.role, c.role);
        EXPECT_EQ(req.keys(), c.keys);
        EXPECT_EQ(req.value("orgid"), "ORG1");
        EXPECT_EQ(req.value("athleteid"), "ATH'1");
        EXPECT_EQ(req.value("userid"), "13800000000");
        EXPECT_EQ(req.value("mstaffid"), "S9");
        EXPECT_EQ(req.value("stafftype"), "2");
        EXPECT_EQ(req.value("phototype"), "5");
        EXPECT_EQ(req.value("photoid"), "4");
        // Only the value is checked here. That the key is absent in the other rounds is already
        // proved by the comparison of the whole key list.
        if (c.gameId > 0) {
            EXPECT_EQ(req.value("gameid"), "12");
        }
        if (c.entryFlag) {
            EXPECT_EQ(req.value("entryflag"), "1");
        }
        EXPECT_EQ(req.value("functionpass"), "FP2");  // refreshed before the upload
        // The picture travels beside the keyed values, in the extra body, and so does not appear
        // in the key list.
        EXPECT_EQ(decodedJpeg(req.bodyExtra.value_or("")).size(), QSize(330, 480));
        EXPECT_EQ(savedCalls, 1);
        EXPECT_TRUE(hostPanel->isHidden());
    }
}

TEST_F(ImageFrameTest, FailedUploadShowsTheServerTextAndKeepsTheCrop)
{
    const QString path = savePicture(patternPicture(800, 600), "photo.png");
    server().answerSql(Role::Org, "Info_Staff", Reply::rows(parsedJson(R"([{"functionpass":"FP2"}])"), 8));
    // The message must reach the user word for word, which the single entry in the shown texts
    // checks below.
    server().answer(Role::Org, "Interface_Photo_Function", Reply::error(-12, "照片保存失败"));
    frame->SetupForPhoto("", "", true, 120, 160, hostImage, hostPanel);
    frame->SetUploadParams(1, 7, "A100", 3, true);
    int savedCalls = 0;
    frame->SetAfterPhotoSaved([&](const QString&, int) { ++savedCalls; });

    importByDialog(path);
    QTest::mouseClick(button(*frame, "btnSave"), Qt::LeftButton);

    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"照片保存失败"});
    EXPECT_EQ(savedCalls, 0);
    // After a failure the user can pick or take another picture without a new setup: the panel
    // stays, the callback is not called and the host image stays empty.
    EXPECT_TRUE(button(*frame, "btnImport")->isEnabled());
    EXPECT_TRUE(button(*frame, "btnStart")->isEnabled());
    EXPECT_FALSE(hostPanel->isHidden());
    EXPECT_TRUE(hostImage->pixmap().isNull());
    EXPECT_TRUE(frame->findChild<QWidget*>("Image2")->isVisible());
}

TEST_F(ImageFrameTest, UnreadablePictureIsReportedAndNothingIsShown)
{
    QFile bad(filePath("broken.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    // Closing writes the buffered bytes to disk; the import reads the file by its name. The
    // extension promises a JPEG, so it is the content that has to be rejected.
    bad.close();
    frame->SetupForPhoto("", "", true, 120, 160, hostImage, hostPanel);
    importByDialog(bad.fileName());
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_FALSE(selection()->isVisible());
    EXPECT_FALSE(button(*frame, "btnSave")->isEnabled());
}

TEST_F(ImageFrameTest, CameraCaptureInPhotoMode)
{
    cam->SetPictures({patternPicture(640, 480)});
    frame->SetupForPhoto("", "", true, 120, 160, hostImage, hostPanel);
    int savedCalls = 0;
    frame->SetAfterPhotoSaved([&](const QString&, int) { ++savedCalls; });

    QTest::mouseClick(button(*frame, "btnStart"), Qt::LeftButton);
    EXPECT_TRUE(cam->IsActive());
    EXPECT_FALSE(button(*frame, "btnImport")->isEnabled());
    // Starting the camera is not enough for a capture: the button waits for the first frame, as
    // there is nothing to take before it.
    EXPECT_FALSE(button(*frame, "btnCapture")->isEnabled());
    deliverFrames(1);
    EXPECT_TRUE(button(*frame, "btnCapture")->isEnabled());
    EXPECT_FALSE(hostImage->pixmap().isNull());  // the live picture shows in the host image too

    QTest::mouseClick(button(*frame, "btnCapture"), Qt::LeftButton);
    // A capture stops the camera, shows the box and plays the sound, but leaves saving locked,
    // unlike an import.
    EXPECT_FALSE(cam->IsActive());
    EXPECT_TRUE(selection()->isVisible());
    EXPECT_EQ(PromptSound::PlayedFiles(), QStringList{"CAMERA.wav"});
    EXPECT_FALSE(button(*frame, "btnSave")->isEnabled());
    // Changing the box enables saving; a double-click on it saves.
    QTest::mouseClick(button(*frame, "btnSelectionLeft"), Qt::LeftButton);
    EXPECT_TRUE(button(*frame, "btnSave")->isEnabled());
    // The point is relative to the box, which is 120 x 160, so this hits its centre wherever the
    // click on the button has moved it.
    QTest::mouseDClick(selection(), Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_EQ(savedCalls, 1);
    EXPECT_EQ(hostImage->pixmap().size(), QSize(120, 160));
}

TEST_F(ImageFrameTest, KeepPictureModeIgnoresCaptureAndDoubleClick)
{
    cam->SetPictures({patternPicture(640, 480)});
    frame->SetupForPhoto("", "", true, 120, 160, hostImage, hostPanel);
    frame->SetCaptureMode(8);
    QStringList kept;
    frame->SetAfterPictureTaken([&](const QString& b64) { kept << b64; });

    QTest::mouseClick(button(*frame, "btnStart"), Qt::LeftButton);
    deliverFrames(2);
    QTest::mouseClick(button(*frame, "btnCapture"), Qt::LeftButton);
    EXPECT_TRUE(cam->IsActive());
    EXPECT_FALSE(selection()->isVisible());
    EXPECT_TRUE(PromptSound::PlayedFiles().isEmpty());
    // The ignored capture left the box hidden, so it is shown by hand to let the double-click
    // reach it. Even then nothing may be kept.
    selection()->show();
    QTest::mouseDClick(selection(), Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_TRUE(kept.isEmpty());

    // The picture comes from a file.
    frame->SetupForPhoto("", "", true, 120, 160, hostImage, hostPanel);
    frame->SetCaptureMode(8);
    importByDialog(savePicture(patternPicture(500, 400), "card.png"));
    QTest::mouseClick(button(*frame, "btnSave"), Qt::LeftButton);
    // The callback was registered before the second setup and not again after it, so this single
    // entry also shows that a new setup leaves it in place.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(decodedJpeg(kept[0]).size(), QSize(120, 160));
    EXPECT_EQ(hostImage->pixmap().size(), QSize(120, 160));
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(ImageFrameTest, FixedCropBoxIsFittedToEachImportedPicture)
{
    struct Case {
        const char* name;
        std::vector<QSize> pictures;  // imported in turn; the last one counts
        QSize crop, box;
    };
    // Each side of the box is the smaller of the crop side and the picture side less 10. For 1200
    // x 400 that is min(640, 1190) by min(480, 390), so 640 x 390.
    const Case cases[] = {
        {"large", {{900, 700}}, {640, 480}, {640, 480}},
        {"small", {{300, 200}}, {640, 480}, {290, 190}},
        {"narrow", {{500, 900}}, {640, 480}, {490, 480}},
        {"low", {{1200, 400}}, {640, 480}, {640, 390}},
        // A picture after a smaller one gets the whole crop size back.
        {"small then large", {{300, 200}, {1000, 800}}, {640, 480}, {640, 480}},
        {"large then narrow", {{1000, 800}, {500, 900}}, {640, 480}, {490, 480}},
    };
    // A previous take with a large picture, as on a page taking its second picture.
    frame->SetupForPhoto("", "", true, 640, 480, hostImage, hostPanel);
    // Leaves a box and a picture from an earlier setup in the frame, so the first case also shows
    // that nothing of them is carried over.
    importByDialog(savePicture(patternPicture(1600, 1200), "previous.png"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hostPanel->show();
        frame->SetupForPhoto("", "", true, c.crop.width(), c.crop.height(), hostImage, hostPanel);
        QString kept;
        frame->SetCaptureMode(8);
        frame->SetAfterPictureTaken([&](const QString& b64) { kept = b64; });
        QImage source;
        // There is no setup between these imports. The fit must start from the crop size that was
        // asked for: if it started from the last box, 300 x 200 followed by 1000 x 800 would stay
        // at 290 x 190.
        for (const QSize& size : c.pictures) {
            source = patternPicture(size.width(), size.height());
            importByDialog(savePicture(source, QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height())));
        }
        ASSERT_EQ(image1()->size(), c.pictures.back());
        EXPECT_EQ(selection()->size(), c.box);
        // The box is placed in the coordinates of its parent; taking off the picture's position
        // gives pixels of the picture. These pictures are shown unscaled, so they are pixels of
        // the file as well.
        const QRect box = selection()->geometry().translated(-image1()->pos());
        EXPECT_TRUE(QRect(QPoint(0, 0), image1()->size()).contains(box)) << box.x() << "," << box.y();
        // The box is centred: 900 x 700 with a box of 640 x 480 gives (130, 110), and 500 x 900
        // with 490 x 480 gives (5, 210).
        EXPECT_EQ(box.topLeft(), QPoint((c.pictures.back().width() - c.box.width()) / 2,
                                        (c.pictures.back().height() - c.box.height()) / 2));

        QTest::mouseClick(button(*frame, "btnSave"), Qt::LeftButton);
        const QImage jpeg = decodedJpeg(kept);
        ASSERT_EQ(jpeg.size(), c.box);
        // Every part of the stored picture comes from the file: no white
        // strip at the far edges (one differs from the file by well over 60).
        EXPECT_LT(meanDifference(jpeg, source, box), 8.0);
        // Four columns out of 640 barely move the mean of the whole picture, so the edge is
        // measured alone. QRect::right() is the last column inside, so right() - 3 is the first of
        // four: a box at 130 with width 640 ends at 769, and the strip is 766 to 769.
        const QImage right = jpeg.copy(jpeg.width() - 4, 0, 4, jpeg.height());
        EXPECT_LT(meanDifference(right, source, QRect(box.right() - 3, box.top(), 4, box.height())), 30.0);
        const QImage bottom = jpeg.copy(0, jpeg.height() - 4, jpeg.width(), 4);
        EXPECT_LT(meanDifference(bottom, source, QRect(box.left(), box.bottom() - 3, box.width(), 4)), 30.0);
    }
}

TEST_F(ImageFrameTest, NameCompleterClosesWithTheOpenDialog)
{
    const QString path = savePicture(patternPicture(400, 300), "completed-name.png");
    // A second name with the same start gives the completer two entries to offer for the typed
    // prefix.
    savePicture(patternPicture(400, 300), "completed-other.png");
    frame->SetupForPhoto("", "", true, 0, 0, hostImage, hostPanel);
    QAbstractItemView* popup = nullptr;
    bool shownWhileOpen = false;
    // The click further down blocks while the dialog is open, so the work inside the dialog has to
    // be queued before it. The lambda may refer to the locals, since the test function is still
    // waiting in that click when it runs.
    QTimer::singleShot(0, frame, [&] {
        auto* dialog = frame->OpenDialog1;
        auto* guard = new QTimer(dialog);
        guard->setSingleShot(true);
        QObject::connect(guard, &QTimer::timeout, dialog, &QDialog::reject);
        QObject::connect(dialog, &QDialog::finished, guard, &QObject::deleteLater);
        // Twice the 5 seconds allowed for the popup below, so a popup that does not appear ends as
        // a failed check and not as a rejected dialog.
        guard->start(10000);
        dialog->setDirectory(QFileInfo(path).path());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        // A failed assertion leaves only this lambda. The dialog then stays open until the guard
        // rejects it, and the test goes on after the click.
        ASSERT_NE(name, nullptr);
        ASSERT_NE(name->completer(), nullptr);
        popup = name->completer()->popup();
        name->setFocus();
        QTest::keyClicks(name, "completed-");
        // The names come from the folder's model as it loads them.
        shownWhileOpen = waitUntil(
            [&] {
                // The folder is read in the background, so a first completion may find no names
                // yet. Asking again at each poll picks them up once they are there.
                if (!popup->isVisible())
                    name->completer()->complete();
                return popup->isVisible();
            },
            5000);
        for (auto* view : dialog->findChildren<QAbstractItemView*>())
            view->clearSelection();
        name->setText(path);
        // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(button(*frame, "btnImport"), Qt::LeftButton);
    // Also proves that the lambda got as far as setting the popup pointer, which is used after
    // this.
    ASSERT_TRUE(shownWhileOpen);
    EXPECT_EQ(image1()->size(), QSize(400, 300));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ImageFrameTest, ZoomKeepsAZeroCropFittedToThePicture)
{
    frame->SetupForPhoto("", "", true, 0, 0, hostImage, hostPanel);
    importByDialog(savePicture(patternPicture(400, 300), "school-card.png"));
    QTest::mouseClick(button(*frame, "btnZoomUp"), Qt::LeftButton);
    // One step adds 5 percent: 400 becomes 420 and 300 becomes 315. The box follows with the
    // margin of 10 shared between both sides, so 410 x 305 at (5, 5).
    EXPECT_EQ(image1()->size(), QSize(420, 315));
    EXPECT_EQ(selection()->geometry(), QRect(5, 5, 410, 305));
    // Zooming stops at twice the size the picture came in.
    for (int i = 0; i < 40; ++i)
        QTest::mouseClick(button(*frame, "btnZoomUp"), Qt::LeftButton);
    // The 41 clicks are far more than doubling takes at 5 percent a step, so the limit is surely
    // reached. The lower bound of 700 leaves open where the last step lands but shows that zooming
    // did not stop early.
    EXPECT_LE(image1()->width(), 800);
    EXPECT_GT(image1()->width(), 700);
}

// ---- compare mode ---------------------------------------------------------------------

TEST_F(ImageFrameTest, ResolutionChoiceFollowsThePreferenceOrder)
{
    struct Case {
        QList<CameraSetting> settings;
        int chosen;
        QString firstText;
    };
    // In these rows 800 x 600 at 30 wins wherever it is listed; at 20 each, 800 x 600 beats 640 x
    // 480; between two entries of 640 x 480 the one at 30 wins; and when neither size is offered
    // the first entry is taken.
    const Case cases[] = {
        {{{800, 600, 30}, {1280, 720, 30}, {640, 480, 30}}, 0, "800 x 600 x 30"},
        {{{640, 480, 30}, {800, 600, 20}, {800, 600, 30}}, 2, "640 x 480 x 30"},
        {{{640, 480, 20}, {800, 600, 20}}, 1, "640 x 480 x 20"},
        {{{640, 480, 20}, {640, 480, 30}}, 1, "640 x 480 x 20"},
        {{{1280, 720, 30}, {1920, 1080, 15}}, 0, "1280 x 720 x 30"},
        {{{800, 600, 29.97}, {1024, 768, 30}}, 0, "800 x 600 x 29.97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstText.toStdString());
        cam->SetSettings(c.settings);
        // The setup reads the camera's settings, so they are changed before it. Each round expects
        // exactly its own number of entries, so the list must be emptied and filled again.
        frame->SetupForCompare(hostImage, hostPanel, false);
        auto* list = frame->findChild<QComboBox*>("cbResolutions");
        ASSERT_EQ(list->count(), c.settings.size());
        EXPECT_EQ(list->itemText(0), c.firstText);
        EXPECT_EQ(list->currentIndex(), c.chosen);
        EXPECT_EQ(cam->AppliedSetting(), c.chosen);
    }
    // A user's choice is applied while the camera stays on.
    auto* list = frame->findChild<QComboBox*>("cbResolutions");
    cam->SetActive(true);
    // The last case left entry 0 chosen, so this is a real change; a combo box sends no change
    // signal when the same index is set again.
    list->setCurrentIndex(1);
    EXPECT_EQ(cam->AppliedSetting(), 1);
    EXPECT_TRUE(cam->IsActive());
}

TEST_F(ImageFrameTest, CompareFrameIsDrawnFittedAndCroppedFromTheMargin)
{
    const QImage source = patternPicture(800, 600);
    cam->SetPictures({source});
    frame->SetupForCompare(nullptr, hostPanel, false);
    // The picture area at the frame's design height: 529 x 492.
    hostPanel->show();
    frame->resize(533, 535);
    ASSERT_EQ(image1()->size(), QSize(529, 492));

    QStringList pictures;
    frame->SetCompareFunction([&](const QString&, int, const QString& b64) {
        pictures << b64;
        return 0;
    });
    frame->StartFaceCompare("A1", "ref", 2, 0, false);
    deliverFrames(1);
    const QRectF drawn = frame->Image1->PictureRect();
    // The picture is fitted to the width: 529 / 800 is 0.66125, so the height is 396.75, which
    // rounds to 397. The space left above is (492 - 396.75) / 2 = 47.6, cut to 47.
    EXPECT_EQ(drawn.top(), 47);
    EXPECT_NEAR(drawn.width(), 529, 0.01);
    EXPECT_EQ(qRound(drawn.height()), 397);

    frame->StartFaceCompare("A1", "ref", 2, 0, true);
    EXPECT_EQ(selection()->size(), QSize(369, 316));
    // The box is centred in the whole picture area and not in the drawn picture: (529 - 369) / 2 =
    // 80 and (492 - 316) / 2 = 88.
    EXPECT_EQ(selection()->pos(), QPoint(80, 88));

    // A box whose top lies on the margin crops from the picture's first row.
    frame->StartFaceCompare("A1", "ref", 2, 0, false);
    // The top of 47 equals the empty margin above the drawn picture, so the crop must begin at row
    // 0 of the camera picture. If the margin were not taken off, the region would start some 70
    // rows too low.
    selection()->setGeometry(80, 47, 369, 316);
    deliverFrames(1);
    QTest::mouseClick(button(*frame, "btnSave1"), Qt::LeftButton);
    ASSERT_EQ(pictures.size(), 1);
    const QImage jpeg = decodedJpeg(pictures[0]);
    ASSERT_EQ(jpeg.size(), QSize(369, 316));
    // Screen pixels to camera pixels, about 1.512. The region below becomes x = 120 (120.98),
    // width 558 (558.03) and height 477 (477.88), each rounded down.
    const double m = 800.0 / 529.0;
    const QRect region(int(std::floor(80 * m)), 0, int(std::floor(369 * m)), int(std::floor(316 * m)));
    EXPECT_LT(meanDifference(jpeg, source, region), 8.0);
}

TEST_F(ImageFrameTest, AutoCaptureRunsRetryUpToTheLimit)
{
    struct Case {
        const char* name;
        std::vector<int> results;  // the compare function's answers in turn
        int verifyType;
        std::vector<int> captureFrames;  // frame numbers that captured
        QString text;
        int stored;  // faces stored with the athlete
        int abortedOnCancel;
    };
    // The first capture comes at frame 5 and each retry 9 frames later. Only 0 is a match; 1, 2, 3
    // and -999 all count as failures, and the third ends the run. With verify type 38 one face is
    // stored per run, whether it matched or not.
    const Case cases[] = {
        {"three failures", {1, 1, 1}, 0, {5, 14, 23}, "比对失败", 0, 1},
        {"failures, face kept", {-999, 2, 3}, 38, {5, 14, 23}, "比对失败", 1, 1},
        {"match at the second", {1, 0}, 38, {5, 14}, "", 1, 0},
        {"match at once", {0}, 0, {5}, "", 0, 0},
    };
    cam->SetPictures({patternPicture(800, 600)});
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(JsonValue::array()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearRequests();
        frame->SetupForCompare(hostImage, hostPanel, false);
        std::vector<int> captured;
        // Declared outside the loop that counts it, so the compare function can note at which
        // frame it was called.
        int frameNumber = 0;
        size_t call = 0;
        frame->SetCompareFunction([&](const QString& id, int compareId, const QString& b64) {
            EXPECT_EQ(id, "ATH7");
            EXPECT_EQ(compareId, 3);
            EXPECT_FALSE(b64.isEmpty());
            captured.push_back(frameNumber);
            // Once the listed answers are used up, further calls count as failures. A capture too
            // many then shows up as an extra entry in captured.
            return call < c.results.size() ? c.results[call++] : 1;
        });
        QStringList aborted;
        frame->SetAfterCompareAborted([&](const QString& id, int compareId, int failures) {
            aborted << QStringLiteral("%1/%2/%3").arg(id).arg(compareId).arg(failures);
        });
        int endedCalls = 0;
        frame->SetAfterCompareEnded([&](const QString&, int, int) { ++endedCalls; });

        frame->StartFaceCompare("ATH7", "", 3, c.verifyType, true);
        EXPECT_TRUE(frame->IsCompareRunning());
        EXPECT_FALSE(hostPanel->isHidden());
        // Forty frames go well past 32, where a fourth capture would fall after 5, 14 and 23, so a
        // run that failed to stop would be seen.
        for (frameNumber = 1; frameNumber <= 40; ++frameNumber)
            cam->DeliverFrame();

        EXPECT_EQ(captured, c.captureFrames);
        EXPECT_EQ(matchText(), c.text);
        EXPECT_EQ(frame->State(), -1);
        EXPECT_FALSE(frame->IsCompareRunning());
        EXPECT_TRUE(hostPanel->isHidden());
        EXPECT_TRUE(cam->IsActive());  // the camera stays on after a run

        const auto stored = server().requests("Interface_Athlete_Info_Function");
        ASSERT_EQ(int(stored.size()), c.stored);
        if (c.stored) {
            EXPECT_EQ(stored[0].keys(), (std::vector<std::string>{"orgid", "athleteid", "userid", "mstaffid",
                                                                   "functitle", "phototype", "functionpass"}));
            EXPECT_EQ(stored[0].value("functitle"), "photoupload");
            EXPECT_EQ(stored[0].value("phototype"), "92");
            EXPECT_EQ(stored[0].value("functionpass"), "FP1");  // the session's, not refreshed
            EXPECT_EQ(decodedJpeg(stored[0].bodyExtra.value_or("")).size(), selection()->size());
        }
        // No query for a fresh pass was sent, which matches the FP1 above: storing a face differs
        // here from the photo upload.
        EXPECT_TRUE(server().requests("APP_Open_Sql").empty());

        // Cancel after the run: the aborted callback once, for failures without a match.
        QTest::mouseClick(button(*frame, "btnCancel1"), Qt::LeftButton);
        QTest::mouseClick(button(*frame, "btnCancel1"), Qt::LeftButton);
        EXPECT_EQ(aborted.size(), c.abortedOnCancel);
        if (c.abortedOnCancel) {
            // The first 3 is the compare number given at the start, the second the count of
            // failures.
            EXPECT_EQ(aborted.value(0), "ATH7/3/3");
        }
        EXPECT_EQ(endedCalls, 0);  // the run had ended with its outcome
        // A cancel after the run switches the camera off, while a cancel during a run leaves it
        // on.
        EXPECT_FALSE(cam->IsActive());
    }
}

TEST_F(ImageFrameTest, CancelDuringARunEndsItAndTellsTheHostWithoutTheAbortedCallback)
{
    struct Case {
        bool livePreview;
        int framesBefore;  // 5: one failed comparison and the run restarted
        int failures;
        int stateAfter;
    };
    // The rows cancel before any capture, after one failure, and after one failure with live
    // preview, where the frame falls back to state 9 instead of -1.
    const Case cases[] = {{false, 0, 0, -1}, {false, 5, 1, -1}, {true, 5, 1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.livePreview << "/" << c.framesBefore);
        cam->SetPictures({patternPicture(800, 600)});
        frame->SetupForCompare(nullptr, hostPanel, c.livePreview);
        frame->SetCompareFunction([](const QString&, int, const QString&) { return 1; });
        int abortedCalls = 0;
        frame->SetAfterCompareAborted([&](const QString&, int, int) { ++abortedCalls; });
        QStringList ended;
        frame->SetAfterCompareEnded([&](const QString& id, int compareId, int failures) {
            // The run is over when the host hears of it.
            EXPECT_FALSE(frame->IsCompareRunning());
            ended << QStringLiteral("%1/%2/%3").arg(id).arg(compareId).arg(failures);
        });
        frame->StartFaceCompare("A", "", 1, 0, true);
        deliverFrames(c.framesBefore);
        ASSERT_EQ(frame->FailureCount(), c.failures);
        ASSERT_TRUE(frame->IsCompareRunning());

        QTest::mouseClick(button(*frame, "btnCancel1"), Qt::LeftButton);
        EXPECT_FALSE(frame->IsCompareRunning());
        EXPECT_EQ(frame->State(), c.stateAfter);
        // The panel is hidden even where the state goes back to 9. That differs from a run that
        // ends by itself after StartPreview, which keeps the panel shown.
        EXPECT_TRUE(hostPanel->isHidden());
        EXPECT_EQ(abortedCalls, 0);
        EXPECT_EQ(ended, QStringList{QStringLiteral("A/1/%1").arg(c.failures)});
        EXPECT_TRUE(cam->IsActive());
        // Twenty frames are more than the 9 between two captures, so a run that was still alive
        // would add a failure.
        deliverFrames(20);
        EXPECT_EQ(frame->FailureCount(), c.failures);  // no capture outside a run
        // A cancel outside a run is no ended run.
        QTest::mouseClick(button(*frame, "btnCancel1"), Qt::LeftButton);
        EXPECT_EQ(ended.size(), 1);
    }
}

TEST_F(ImageFrameTest, ManualCaptureAndRunsWithoutCompareFunction)
{
    QFile sound(filePath("no1.wav"));  // prompt sounds play only from the working folder
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    cam->SetPictures({patternPicture(800, 600)});
    frame->SetupForCompare(hostImage, hostPanel, false);
    frame->StartFaceCompare("A", "", 1, 0, false);
    // No frame has arrived yet in this run, so there is nothing to save by hand.
    EXPECT_FALSE(button(*frame, "btnSave1")->isEnabled());
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        deliverFrames(1);
        ASSERT_TRUE(button(*frame, "btnSave1")->isEnabled());
        QTest::mouseClick(button(*frame, "btnSave1"), Qt::LeftButton);
        // No compare function is registered in this test, and each capture then counts as a failed
        // comparison.
        EXPECT_EQ(frame->FailureCount(), attempt);
        EXPECT_EQ(matchText(), "比对失败");
        // One sound after the first attempt and two after the second; the third attempt ends the
        // run and adds none.
        EXPECT_EQ(PromptSound::PlayedFiles().size(), std::min(attempt, 2));
        EXPECT_EQ(frame->IsCompareRunning(), attempt < 3);
    }
    EXPECT_TRUE(PromptSound::PlayedFiles().constFirst().endsWith("no1.wav"));
    EXPECT_EQ(frame->State(), -1);
    EXPECT_TRUE(hostPanel->isHidden());
}

TEST_F(ImageFrameTest, PreviewWithoutHostImageKeepsThePanelAfterARun)
{
    cam->SetPictures({patternPicture(800, 600)});
    frame->SetupForCompare(nullptr, hostPanel, true);
    EXPECT_TRUE(hostPanel->isHidden());
    frame->StartPreview();
    EXPECT_TRUE(frame->IsPreviewing());
    EXPECT_FALSE(hostPanel->isHidden());
    EXPECT_TRUE(cam->IsActive());

    frame->SetCompareFunction([](const QString&, int, const QString&) { return 0; });
    frame->StartFaceCompare("A", "", 1, 0, true);
    // The fifth frame is the one that captures, and the compare function answers with a match at
    // once, so the run ends here.
    deliverFrames(5);
    EXPECT_EQ(frame->State(), 9);
    // Preview was on before the run, so the frame returns to it and only the box goes away.
    EXPECT_FALSE(hostPanel->isHidden());
    EXPECT_FALSE(selection()->isVisible());

    frame->StopPreview();
    EXPECT_EQ(frame->State(), -1);
    EXPECT_TRUE(hostPanel->isHidden());
}

TEST_F(ImageFrameTest, StartFaceCompareActsOnlyInCompareStates)
{
    struct Case {
        int state;
        bool starts;
    };
    const Case cases[] = {{0, false}, {8, false}, {-1, true}, {9, true}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        frame->SetupForCompare(hostImage, hostPanel, true);
        // Set after the setup to force the state under test. A start from -1, 9 or 1 leads to
        // state 1; from 0 or 8 the call changes neither the state nor the camera.
        frame->SetCaptureMode(c.state);
        frame->StartFaceCompare("A", "", 1, 0, true);
        EXPECT_EQ(frame->IsCompareRunning(), c.starts);
        EXPECT_EQ(frame->State(), c.starts ? 1 : c.state);
        EXPECT_EQ(cam->IsActive(), c.starts);
        // Switches the camera off so that the next round's check of IsActive shows the effect of
        // its own start.
        frame->ReleaseCamera();
        EXPECT_FALSE(cam->IsActive());
    }
}

TEST_F(ImageFrameTest, ApplicationEventsReachTheFrameSetUpLast)
{
    // Lives on the stack although the page is its parent. It is destroyed at the end of the test,
    // before TearDown resets the page, and so leaves the page's child list in time.
    TfrrmImage other(page.get());
    auto* otherCam = new SimulatedCamera;
    other.SetCameraSource(otherCam);
    other.SetupForPhoto("", "", true, 100, 100, nullptr, nullptr);
    // The order of the two setups decides the outcome: events go to the frame set up last. Both
    // setups also run without a host image or panel.
    frame->SetupForPhoto("", "", true, 100, 100, nullptr, nullptr);

    using Event = TfrrmImage::ApplicationEvent;
    struct Case {
        Event event;
        bool handled;
    };
    // The flag is only the return value. The frame's camera is expected to be off after each of
    // the five events, including the two that return false.
    const Case cases[] = {{Event::BecameActive, false}, {Event::WillBecomeInactive, true},
                          {Event::EnteredBackground, true}, {Event::WillBecomeForeground, false},
                          {Event::WillTerminate, true}};
    for (const Case& c : cases) {
        // Both cameras are switched on again in each round, so the checks show what this one event
        // did.
        cam->SetActive(true);
        otherCam->SetActive(true);
        EXPECT_EQ(TfrrmImage::DispatchApplicationEvent(c.event), c.handled);
        EXPECT_FALSE(frame->IsCameraActive());
        EXPECT_TRUE(other.IsCameraActive());
    }
}

}  // namespace
