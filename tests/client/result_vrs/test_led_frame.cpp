// The image LED frame: its connections and pushes against the stand-in's
// screen peers, its composition on both screen sizes, its saved files,
// preview and clock.
#include "LedTestSupport.h"

#include "HeldPort.h"
#include "LED_Image_Frame.h"
#include "LedScreenLink.h"
#include "WaitUntil.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QTimer>

using devserver::LedScreenPeer;

namespace {

// The box of what is not the fill colour, on the work picture.
QRect inkBox(const QImage& image, QRgb fill)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. A picture wholly in
    // the fill colour therefore returns an invalid box. The comparison covers all 32 bits, so fill
    // needs its alpha part.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fill)
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

// The work folder is declared before the frame, so the current directory is already the private
// one when the frame is built and is restored only after the frame is gone.
class LedFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        frame = std::make_unique<TfrmLED_Image>();
        // At this width the frame composes the 960 by 540 picture unless a test forces full size.
        frame->resize(516, 288);
        frame->show();
    }
    void TearDown() override
    {
        // The frame is destroyed while dialogs are still scripted, so a text shown on the way out
        // cannot open a real box.
        frame.reset();
        DialogService::UseScript(false);
    }

    // Connects both screens, recording the handlers' calls.
    void connectBoth(LedScreenPeer& one, LedScreenPeer& two)
    {
        // The ports must be overridden before connecting. In the recorded marks, "+" is the
        // content connection, "r" the running-time connection and "-" the close.
        LedWorkFolder::useScreens(one, &two);
        frame->ConnectScreen1("127.0.0.1", note("1+"), note("1r"), note("1-"));
        frame->ConnectScreen2("127.0.0.1", note("2+"), note("2r"), note("2-"));
    }
    TfrmLED_Image::TNotifyEvent note(const QString& what)
    {
        // The handler keeps a pointer to the fixture and checks that the sender is the frame
        // itself, not one of its sockets.
        return [this, what](QObject* sender) {
            EXPECT_EQ(sender, frame.get());
            calls << what;
        };
    }
    // The bytes need not be a real JPEG, as a push sends the file undecoded. The file is closed,
    // and so flushed, when f goes out of scope, before the caller uses the path.
    QString jpeg(const QByteArray& bytes, const QString& name = "screen.jpg")
    {
        QFile f(work.path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return work.path(name);
    }
    static bool receivedPictures(const LedScreenPeer& peer, std::size_t n)
    {
        // The peer may still be reading when the push returns, so its records are polled, not read
        // at once.
        return waitUntil([&] { return peer.received().size() >= n; }, 3000);
    }

    LedWorkFolder work;
    std::unique_ptr<TfrmLED_Image> frame;
    QStringList calls;
};

TEST_F(LedFrameTest, ConnectingCallsTheHandlersAndAFailureLogsAndShowsItsText)
{
    LedScreenPeer one("127.0.0.1", 0, 0), two("127.0.0.1", 0, 0);
    connectBoth(one, two);
    EXPECT_EQ(calls, QStringList({"1+", "1r", "2+", "2r"}));
    // The client can see its connection as open before the peer has counted it, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return one.contentConnections() == 1 && one.runningTimeConnections() == 1; }, 2000));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // Connected already: nothing is opened again.
    calls.clear();
    frame->ConnectScreen1("127.0.0.1", note("x"), note("y"), note("z"));
    EXPECT_TRUE(calls.isEmpty());
    // New handlers alone do not cause a reconnect: none of x, y, z is called and the peer's count
    // stays at 1.
    EXPECT_EQ(one.contentConnections(), 1);
    frame->DisconnectScreens();
    // Each screen has two connections but reports its close once.
    EXPECT_EQ(calls, QStringList({"1-", "2-"}));
    EXPECT_EQ(work.logLines("TCPClient1"), QStringList({"1号大屏连接关闭", "2号大屏连接关闭"}));
    EXPECT_TRUE(work.logLines("TCPClient2").isEmpty());
    EXPECT_TRUE(waitUntil([&] { return one.allClosed() && two.allClosed(); }, 2000));

    // Content refused: its line and box, the running-time port not tried.
    calls.clear();
    LedScreenPeer rollOnly("127.0.0.1", 0, 0, LedScreenPeer::Fault::RollNotListening);
    // Connecting to this held port fails, which makes it the refused address for both screens
    // below.
    const devserver::HeldPort refused;
    DeploySettings::Override("LED", "Screen1ContentPort", QString::number(refused.port()));
    DeploySettings::Override("LED", "Screen1RunningTimePort", QString::number(one.runningTimePort()));
    // The peer has already counted the connection made at the start, so only the difference tells.
    // Its port does listen, so an attempt would succeed and raise the count.
    const int rollBefore = one.runningTimeConnections();
    frame->ConnectScreen1("127.0.0.1", note("1+"), note("1r"), note("1-"));
    EXPECT_EQ(one.runningTimeConnections(), rollBefore);
    // Running time refused on screen 2: its texts, in the first log too.
    DeploySettings::Override("LED", "Screen2ContentPort", QString::number(rollOnly.contentPort()));
    DeploySettings::Override("LED", "Screen2RunningTimePort", QString::number(refused.port()));
    frame->ConnectScreen2("127.0.0.1", note("2+"), note("2r"), note("2-"));
    // A refused running-time port does not take back the content connection: "2+" was called and
    // only "2r" is absent.
    EXPECT_EQ(calls, QStringList({"2+"}));
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList({"1号大屏连接失败！\n\n请检查大屏控制机上是否已运行！",
                           "2号大屏滚动时间端口连接失败！\n\n请检查大屏控制机上是否已运行！"}));
    // The first two lines are the closing lines of DisconnectScreens above.
    EXPECT_EQ(work.logLines("TCPClient1").mid(2), QStringList({"1号大屏连接失败!", "2号大屏滚动时间端口连接失败!"}));
    EXPECT_TRUE(work.logLines("TCPClient2").isEmpty());
}

TEST_F(LedFrameTest, APushSendsTheFileByteForByteToBothScreensAndLogsItsSize)
{
    LedScreenPeer one("127.0.0.1", 0, 0), two("127.0.0.1", 0, 0);
    // Nothing connected: nothing sent, nothing logged.
    const QByteArray bytes(153600, 'j');
    // 153600 / 1024 = 150, the "150K" expected in the log lines below.
    const QString file = jpeg(bytes);
    frame->PushImageToScreens(file);
    EXPECT_TRUE(work.logLines("TCPClient1").isEmpty());

    connectBoth(one, two);
    frame->PushImageToScreens(file);
    ASSERT_TRUE(receivedPictures(one, 1) && receivedPictures(two, 1));
    for (const LedScreenPeer* peer : {&one, &two}) {
        const auto r = peer->received().at(0);
        EXPECT_EQ(r.command, "jpgfile");
        EXPECT_EQ(r.sizeLine, "153600");
        // Compared inside EXPECT_TRUE, so a mismatch does not print 150 KB of data.
        EXPECT_TRUE(QByteArray::fromStdString(r.picture) == bytes);
    }
    EXPECT_EQ(work.logLines("TCPClient1"), QStringList{"发送大屏图片：" + file + "|150K"});
    EXPECT_EQ(work.logLines("TCPClient2"), QStringList{"发送大屏图片：" + file + "|150K"});

    // An empty file is still a push: the size line is "0", no bytes follow and the log says 0K.
    // The timed variant differs in its command, jpgfile_time, and in its log text.
    frame->PushTimedImageToScreens(jpeg(QByteArray(), "empty.jpg"));
    ASSERT_TRUE(receivedPictures(one, 2) && receivedPictures(two, 2));
    EXPECT_EQ(one.received().at(1).command, "jpgfile_time");
    EXPECT_EQ(two.received().at(1).sizeLine, "0");
    EXPECT_TRUE(two.received().at(1).picture.empty());
    EXPECT_EQ(work.logLines("TCPClient2").last(), "发送大屏图片（自动时间）：" + work.path("empty.jpg") + "|0K");

    // A file that does not exist sends nothing.
    frame->PushImageToScreens(work.path("missing.jpg"));
    frame->PushImageToScreens(QString());
    ASSERT_EQ(one.received().size(), 2u);
    // Still the two lines of the earlier pushes, so neither a missing file nor a null name logs
    // anything.
    EXPECT_EQ(work.logLines("TCPClient1").size(), 2);
}

TEST_F(LedFrameTest, AScreenThatDropsItsConnectionEndsOnlyItsOwnPush)
{
    // Screen 1's peer hangs up as soon as it has the command, so it never gets a size line; screen
    // 2 must still receive all 5000 bytes.
    LedScreenPeer one("127.0.0.1", 0, 0, LedScreenPeer::Fault::CloseOnCommand), two("127.0.0.1", 0, 0);
    connectBoth(one, two);
    calls.clear();
    const QString file = jpeg(QByteArray(5000, 'p'));
    frame->PushImageToScreens(file);
    ASSERT_TRUE(receivedPictures(two, 1));
    EXPECT_EQ(two.received().at(0).picture.size(), 5000u);
    EXPECT_EQ(one.received().at(0).sizeLine, "");
    EXPECT_EQ(calls, QStringList{"1-"});
    EXPECT_FALSE(frame->LED_TCPClient_1->IsOpen());
    // A drop at the command stage leaves no line at all, neither success nor failure, while the
    // close handler has run.
    EXPECT_TRUE(work.logLines("TCPClient1").isEmpty());
    EXPECT_EQ(work.logLines("TCPClient2").size(), 1);

    // A connection dropped during the bytes: no success line.
    LedScreenPeer bytesCut("127.0.0.1", 0, 0, LedScreenPeer::Fault::CloseDuringBytes);
    // The null second peer leaves screen 2's ports and its open connection as they are.
    LedWorkFolder::useScreens(bytesCut, nullptr);
    frame->ConnectScreen1("127.0.0.1", note("1+"), note("1r"), note("1-"));
    // 32 MiB is far more than socket buffers normally take, so the drop comes while bytes are
    // still being written. A small file could be buffered whole and pass as sent.
    frame->PushImageToScreens(jpeg(QByteArray(32 * 1024 * 1024, 'q'), "big.jpg"));
    EXPECT_TRUE(work.logLines("TCPClient1").contains("发送大屏图片失败：" + work.path("big.jpg")));
    // The colon right after the words keeps the failure line, which has two more characters before
    // its colon, from matching.
    for (const QString& line : work.logLines("TCPClient1"))
        EXPECT_FALSE(line.startsWith("发送大屏图片：")) << line.toStdString();
}

TEST_F(LedFrameTest, ASilentOrStrangePeerIsWaitedForAtMostTheReplyWaitAndLogged)
{
    LedScreenPeer silent("127.0.0.1", 0, 0, LedScreenPeer::Fault::Silent),
        other("127.0.0.1", 0, 0, LedScreenPeer::Fault::OtherReply);
    // Each push waits for two replies, so the silent screen costs about 2 x 200 ms; the 3000 ms
    // limit below leaves room for a loaded machine.
    LedWorkFolder::useScreens(silent, &other, 200);
    // Empty handlers are allowed.
    frame->ConnectScreen1("127.0.0.1", {}, {}, {});
    frame->ConnectScreen2("127.0.0.1", {}, {}, {});
    QElapsedTimer clock;
    clock.start();
    const QString file = jpeg(QByteArray(2048, 's'));
    frame->PushImageToScreens(file);
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_TRUE(receivedPictures(silent, 1) && receivedPictures(other, 1));
    EXPECT_EQ(silent.received().at(0).picture.size(), 2048u);
    // A missing or unexpected reply is logged but does not stop the push: the bytes still go out
    // and the size line follows (2048 / 1024 = 2K).
    EXPECT_EQ(work.logLines("TCPClient1"),
              QStringList({"大屏应答超时：start", "大屏应答超时：CountsOK", "发送大屏图片：" + file + "|2K"}));
    EXPECT_EQ(work.logLines("TCPClient2"),
              QStringList({"大屏应答异常：busy", "大屏应答异常：busy", "发送大屏图片：" + file + "|2K"}));
}

TEST_F(LedFrameTest, TheScreenSizeFollowsTheFramesWidthUnlessFullSizeIsForced)
{
    // 960 is the last width with the small picture and 961 the first with the large one; 516 shows
    // that forcing wins over the width.
    struct Case {
        int width;
        bool force;
        QSize size;
    } cases[] = {{960, false, {960, 540}}, {961, false, {1920, 1080}}, {516, true, {1920, 1080}}};
    for (const Case& c : cases) {
        frame->resize(c.width, 300);
        frame->SetForceFullHd(c.force);
        frame->ShowWelcomeScreen();
        const QString file = frame->SaveAndShowScreen();
        // The size is taken from the decoded file, so this also proves that the saved picture can
        // be read.
        EXPECT_EQ(QImage(file).size(), c.size) << c.width;
    }
}

TEST_F(LedFrameTest, SmallScreensHalveCoordinatesAndOnlySizesAbove40)
{
    frame->resize(516, 288);
    const QRgb blue = 0xFF0000FF;
    const auto drawn = [&](int size, bool force) {
        frame->SetForceFullHd(force);
        // The background is painted anew on each call, so the box holds the ink of this text
        // alone.
        frame->ShowWelcomeScreenColor(QColor::fromRgba(blue));
        frame->DrawTextAt(100, 200, size, Qt::white, QStringLiteral("测试ABC"), 0);
        return inkBox(frame->WorkImage, blue);
    };
    // On the small picture 40 stays 40 and matches 40 at full size, while 60 becomes 30 and
    // matches 30. The x of 100 becomes 50, hence the limits of 60 and 90 around the left edges.
    const QRect small40 = drawn(40, false), large40 = drawn(40, true);
    const QRect small60 = drawn(60, false), large30 = drawn(30, true);
    EXPECT_EQ(small40.size(), large40.size());
    EXPECT_EQ(small60.size(), large30.size());
    EXPECT_LT(small40.left(), 60);  // x 100 halved
    EXPECT_GT(large40.left(), 90);
    // Centred and flush right.
    frame->SetForceFullHd(true);
    frame->ShowWelcomeScreenColor(QColor::fromRgba(blue));
    frame->DrawTextAt(0, 100, 40, Qt::white, QStringLiteral("ABC"), 2);
    // Alignment 2 sets the text against the right edge of the 1920 wide picture although x is 0.
    EXPECT_GE(inkBox(frame->WorkImage, blue).right(), 1900);
}

TEST_F(LedFrameTest, ShrinkingTextsStopAtTheirFloors)
{
    const QRgb navy = 0xFF000080;
    frame->SetForceFullHd(true);
    frame->SetTitleLeft(360);
    // 400 full-width characters need some 4000 pixels even at 10 points, twice the picture's
    // width, so shrinking can only end at the floor.
    const QString endless(400, QChar(0x6D4B));
    frame->InitResultScreen(QColor::fromRgba(navy), endless, QString(), QString(), QString());
    const QRect title = inkBox(frame->WorkImage, navy);
    ASSERT_TRUE(title.isValid());
    EXPECT_LE(title.height(), 14);  // 10 points, not less and not the starting 52
    EXPECT_GE(title.height(), 7);

    frame->ShowWelcomeScreenColor(QColor::fromRgba(navy));
    frame->DrawTextLines(460, 100, 60, Qt::white, {QStringLiteral("短"), endless}, 1);
    const QRect lines = inkBox(frame->WorkImage, navy);
    // Without this check an empty picture would pass, since a null box has height 0.
    ASSERT_TRUE(lines.isValid());
    EXPECT_LE(lines.height(), 100 + 12);
}

TEST_F(LedFrameTest, ListRowsBackgroundsAndTheirNames)
{
    // Each picture has one colour of its own, so a single pixel tells which file was painted
    // there.
    work.picture("Background-Content-Result.png", 0xFFFF0000);
    work.picture("Background-Split.png", 0xFF00FF00);
    work.picture("Background-Result.png", 0xFF111111);
    work.picture("Background-Result-quorvane.png", 0xFF222222);
    work.picture("Background-Top.png", 0xFF333333);
    work.picture("Background-Title.png", 0xFF444444);
    QFile broken(work.path("Images/Background-Top-quorvane.png"));
    // A file that exists but does not decode: its band must show the named background below it,
    // not fall back to the plain top picture.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    frame->WorkFolder = work.path() + '/';
    frame->SetForceFullHd(true);
    frame->InitResultScreen(Qt::black, QString(), QString(), QString(), QString());
    EXPECT_EQ(frame->WorkImage.pixel(5, 1000), 0xFF111111);
    EXPECT_EQ(frame->WorkImage.pixel(5, 100), 0xFF333333);
    EXPECT_EQ(frame->WorkImage.pixel(5, 200), 0xFF444444);
    frame->SetWelcomeImageName("quorvane");
    frame->InitResultScreen(Qt::black, QString(), QString(), QString(), QString());
    EXPECT_EQ(frame->WorkImage.pixel(5, 1000), 0xFF222222);
    EXPECT_EQ(frame->WorkImage.pixel(5, 100), 0xFF222222);  // the undecodable top is skipped
    EXPECT_EQ(frame->WorkImage.pixel(5, 200), 0xFF444444);  // the title band has no name part
    // Row 7 starts at 852; a blank badge draws only the content cell and its split line.
    frame->DrawListRow(0, 7, QStringLiteral("  "), QStringLiteral("x"));
    EXPECT_EQ(frame->WorkImage.pixel(1500, 852), 0xFFFF0000);
    // 851 and 852 pin the row's first line exactly; the split line then lies 80 pixels further
    // down, at 932.
    EXPECT_NE(frame->WorkImage.pixel(1500, 851), 0xFFFF0000);
    EXPECT_EQ(frame->WorkImage.pixel(1500, 932), 0xFF00FF00);
    // x 60 lies in the badge's place, which stays unpainted because the badge text is only blanks.
    EXPECT_NE(frame->WorkImage.pixel(60, 870), 0xFFFF0000);
}

TEST_F(LedFrameTest, SavedScreensAreNewFilesOfTheDayAndTheClockSitsByThePreview)
{
    frame->ShowWelcomeScreen();
    const QString first = frame->SaveAndShowScreen(), second = frame->SaveAndShowScreen();
    // The picture has not changed between the two saves, yet each gets a file name of its own.
    EXPECT_NE(first, second);
    const QRegularExpression name(
        "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.jpg$");
    for (const QString& file : {first, second}) {
        EXPECT_TRUE(QFileInfo(file).isFile());
        EXPECT_TRUE(name.match(QFileInfo(file).fileName()).hasMatch()) << file.toStdString();
        // Both sides are made absolute, so the check also holds if DayFolder is relative to the
        // current directory.
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(frame->DayFolder).absoluteFilePath());
    }
    EXPECT_TRUE(frame->DayFolder.contains(QRegularExpression("LEDFiles/\\d{8}$")));
    EXPECT_TRUE(frame->ScreenShown);

    // The box steps up between 600 and 601, with nothing in between.
    EXPECT_EQ(TfrmLED_Image::ClockBoxFor(600).width, 140);
    EXPECT_EQ(TfrmLED_Image::ClockBoxFor(600).fontSize, 32);
    EXPECT_EQ(TfrmLED_Image::ClockBoxFor(601).width, 180);
    EXPECT_EQ(TfrmLED_Image::ClockBoxFor(601).height, 60);
    EXPECT_EQ(TfrmLED_Image::ClockBoxFor(601).fontSize, 36);
    frame->resize(516, 292);
    frame->StartClockAt(0, 520);
    // A width of 516 takes the small box: left is (516 - 140) / 2 = 188, with 140 by 40 as its
    // size.
    EXPECT_EQ(frame->ClockRect(), QRect((516 - 140) / 2, 140, 140, 40));
    // One pixel inside the corner hits the box's black ground and not the digits.
    EXPECT_EQ(frame->Preview.pixel(frame->ClockRect().topLeft() + QPoint(1, 1)), 0xFF000000);
    EXPECT_TRUE(frame->Timer_CurrentTime->isActive());
    // Clearing keeps the clock, which draws again at its next tick.
    frame->ClearScreen(Qt::green);
    EXPECT_EQ(frame->Preview.pixel(frame->ClockRect().topLeft() + QPoint(1, 1)), QColor(Qt::green).rgb());
    // Fires the tick by hand, so the test does not depend on the timer's interval.
    QMetaObject::invokeMethod(frame->Timer_CurrentTime, "timeout");
    EXPECT_EQ(frame->Preview.pixel(frame->ClockRect().topLeft() + QPoint(1, 1)), 0xFF000000);
    // A new screen stops it.
    frame->ShowWelcomeScreen();
    EXPECT_FALSE(frame->Timer_CurrentTime->isActive());

    // A day folder that cannot be written: the text, no name.
    frame->DayFolder = work.path("missing/folder");
    // A plain file takes the name of the parent folder, so "missing/folder" cannot be created
    // whatever rights the test runs with.
    QFile block(work.path("missing"));
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    EXPECT_TRUE(frame->SaveAndShowScreen().isEmpty());
    // value(0) gives an empty string when no text was shown, so the check fails instead of reading
    // past the list.
    EXPECT_TRUE(DialogService::ShownTexts().value(0).startsWith(
        "文档保存失败：" + QDir::toNativeSeparators(work.path("missing/folder"))));
}
