// The YA202 frame: polling by quality, rejected images and recalibration,
// the take through the window, the matching scan, the buffer limits and the
// handles left behind.
#include "FingerTestSupport.h"

#include "PromptSound.h"

#include <QComboBox>
#include <QProgressBar>
#include <QTest>

// Drives the window's finger frame tick by tick against a scripted sensor. A test starts a take,
// match or verification through the library, window or frame, stops the timer of that mode, queues
// presses with Push and steps CaptureTick until a label, event, panel or dialog shows the result.
// Stopping the timer right after the start keeps the number of ticks in the test's hands. The
// window's TemplateList and AthleteID carry over from one scan to the next within a test, and the
// live handle counts show whether images and templates were released.
class FingerYA202Test : public FingerTest {
protected:
    TFinger_Frame* ya() { return window()->myFingerFrame; }

    // Runs capture ticks by hand until pred holds (the mode's timer is stopped).
    bool ticksUntil(const std::function<bool()>& pred, int ticks = 50)
    {
        // The condition is tested before each tick, so one that already holds costs no tick, and
        // again after the loop, so one met by the last tick still counts. It therefore runs more
        // than once and must not change anything.
        for (int i = 0; i < ticks && !pred(); ++i) {
            QCoreApplication::processEvents();
            ya()->CaptureTick();
        }
        return pred();
    }

    void startMatch(FingerTemplateList list, const QString& athlete)
    {
        library->ShowForm();
        library->SetFingerType(2);
        window()->TemplateList = std::move(list);
        window()->AthleteID = athlete;
        window()->BeginFingerMatch(QStringLiteral("左手食指"));
        // From here only CaptureTick moves the scan on; a running timer could add ticks of its own
        // while events are processed.
        ya()->Match_Timer->stop();
    }
};

TEST_F(FingerYA202Test, TakeThroughTheWindow)
{
    library->ShowForm();
    library->SetFingerType(2);
    EXPECT_TRUE(window()->plFinger->isVisible());
    library->StartTake(QStringLiteral("Y1"), QStringLiteral("赵六"), 1);
    ASSERT_TRUE(ya()->Running);
    EXPECT_TRUE(ya()->Take_Timer->isActive());
    EXPECT_EQ(ya()->cmbFinger->currentText(), QStringLiteral("左手食指"));
    ya()->Take_Timer->stop();
    // A finger already lies on the sensor at the first tick.
    FingerPress low = GeneratedPress(100);
    // Lower quality numbers are better here: 651 leaves the take waiting with the hold-still
    // prompt, while the 650 pushed later completes it, so the limit itself is accepted.
    low.quality = 651;
    sensor->Push(low);
    sensor->SetDelays(0, 3);
    ASSERT_TRUE(ticksUntil([&] { return ya()->Label_Do->text() == QStringLiteral("请稳住手指..."); }));
    // The image handle is still held while the frame waits for a better press; the zero live count
    // at the end shows that it was given back.
    EXPECT_NE(ya()->CurrentImage, 0);
    EXPECT_EQ(ya()->TrackBar->value(), 29);
    FingerPress good = GeneratedPress(100, 3);
    good.quality = 650;
    sensor->Push(good);
    ASSERT_TRUE(ticksUntil([&] { return events.contains(QStringLiteral("workend 1")); }));
    const auto requests = fingerRequests();
    // Stops the test before requests[0] and its optional body are read, which would be undefined
    // if nothing had been sent.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].value("fingertype"), "2");
    EXPECT_TRUE(FingerTemplate::IsTemplate(QByteArray::fromBase64(QByteArray::fromStdString(*requests[0].bodyExtra))));
    ASSERT_EQ(window()->TemplateList.size(), 1u);
    // The request carries the type chosen with SetFingerType, 2, but the entry added to the
    // window's list holds 0.
    EXPECT_EQ(window()->TemplateList[0].FingerType, 0);
    EXPECT_EQ(window()->TemplateList[0].EngineType, 0);
    EXPECT_EQ(ya()->YA202->LiveImages(), 0);
    EXPECT_EQ(ya()->YA202->LiveTemplates(), 0);
}

TEST_F(FingerYA202Test, RejectedImagesRecalibrateAtTheThirdAndEighteenth)
{
    startMatch({}, QStringLiteral("Y2"));
    sensor->SetDelays(0, 1);
    int calibratedAt[2] = {0, 0};
    int found = 0;
    // RejectCount wraps at 15, so before press i it stands at (i - 1) % 15. Recalibration falls
    // where the count reaches 3: press 3, and press 18 because 18 % 15 = 3. Eighteen rounds are
    // the fewest that show the second one.
    for (int i = 1; i <= 18; ++i) {
        FingerPress rejected = GeneratedPress(5);
        rejected.reject = true;
        sensor->Push(rejected);
        const int before = ya()->YA202->CalibrationCount();
        ASSERT_TRUE(ticksUntil([&] { return ya()->RejectCount != (i - 1) % 15 || (i == 15 && ya()->RejectCount == 0); }))
            << i;
        // A calibration at any other press would take one of the two slots and break the expected
        // 3 and 18; the bound on found keeps the write inside the array.
        if (ya()->YA202->CalibrationCount() > before && found < 2)
            calibratedAt[found++] = i;
        ya()->CaptureTick();  // the press lifts
    }
    EXPECT_EQ(calibratedAt[0], 3);
    EXPECT_EQ(calibratedAt[1], 18);
}

TEST_F(FingerYA202Test, MatchScanPassesFailsAndLeavesNoHandles)
{
    const QByteArray stored = FingerTemplate::Make(FingerImageGenerator::Make({110}), 0);
    startMatch({{QStringLiteral("Y3"), QStringLiteral("左手食指"), 0, 0, true, stored}}, QStringLiteral("Y3"));
    sensor->SetDelays(0, 2);
    // Same seed as the stored template, 110, but another variant, so the match does not rest on
    // identical images.
    sensor->Push(GeneratedPress(110, 4));
    ASSERT_TRUE(ticksUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events, QStringList{QStringLiteral("ok 0 Y3 左手食指")});
    // The ok event alone does not prove that the capture has ended, so the handles are counted
    // only once Running is false.
    ASSERT_TRUE(waitUntil([&] { return !ya()->Running; }));
    EXPECT_EQ(ya()->YA202->LiveTemplates(), 0);
    EXPECT_EQ(ya()->YA202->LiveImages(), 0);

    // One entry of the athlete that does not match: its id and finger come back.
    events.clear();
    // List and athlete are still those of the first scan; only the press differs, seed 111 against
    // the stored 110.
    window()->BeginFingerMatch(QStringLiteral("左手食指"));
    ya()->Match_Timer->stop();
    sensor->Push(GeneratedPress(111));
    ASSERT_TRUE(ticksUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events, QStringList{QStringLiteral("fail 0 Y3 左手食指")});
    EXPECT_TRUE(ya()->ShowPanel_Match->isVisible());
    // The stop button also silences the warning (no cue file ships with the tests).
    PromptSound::Play(QStringLiteral("no1.wav"));
    QTest::mouseClick(ya()->LbStop_Match, Qt::LeftButton);
    EXPECT_TRUE(PromptSound::PlayingFile().isEmpty());
    EXPECT_FALSE(ya()->Running);
    EXPECT_EQ(ya()->YA202->LiveTemplates(), 0);

    // A first entry of another athlete ends the scan at once.
    events.clear();
    // The new first entry holds the very template the press matches, and the athlete's own
    // matching entry now stands second. The scan still fails, so entries of the wanted athlete
    // must lead the list to be reached.
    window()->TemplateList.insert(window()->TemplateList.begin(),
                                  {QStringLiteral("other"), QStringLiteral("左手食指"), 0, 0, true, stored});
    window()->BeginFingerMatch(QStringLiteral("左手食指"));
    ya()->Match_Timer->stop();
    sensor->Push(GeneratedPress(110, 2));
    ASSERT_TRUE(ticksUntil([&] { return !events.isEmpty(); }));
    // The blank at the end is where the finger name would follow; none is given because no entry
    // of the athlete was compared.
    EXPECT_EQ(events, QStringList{QStringLiteral("fail 0 Y3 ")});
}

TEST_F(FingerYA202Test, VerifyWithItsRangeNeverSetScansNothing)
{
    library->ShowForm();
    library->SetFingerType(2);
    window()->TemplateList = {{QStringLiteral("Y4"), QStringLiteral("左手食指"), 0, 0, true,
                               FingerTemplate::Make(FingerImageGenerator::Make({120}), 0)}};
    // The frame is started directly, without BeginFingerMatch, so the list is filled but no range
    // within it is chosen. The press would match the stored template, yet no finger name comes
    // back.
    ya()->SetAthleteID(QStringLiteral("Y4"));
    ya()->SetWorkMode(1);
    ya()->StartCapture(1);
    ya()->Verify_Timer->stop();
    sensor->SetDelays(0, 2);
    sensor->Push(GeneratedPress(120));
    ASSERT_TRUE(ticksUntil([&] { return ya()->ShowPanel_Verify->isVisible(); }));
    EXPECT_TRUE(ya()->MatchedFingerName.isEmpty());
    EXPECT_EQ(ya()->LastAthleteID, QStringLiteral("Y4"));
}

TEST_F(FingerYA202Test, BitmapLargerThanTheBufferIsNotShownAndEndsTheTake)
{
    library->ShowForm();
    library->SetFingerType(2);
    library->StartTake(QStringLiteral("Y5"), QStringLiteral("t"), 0);
    ya()->Take_Timer->stop();
    FingerPress big;
    // Scaling ignores the aspect ratio, and at one byte a pixel the image takes 420 * 600 = 252000
    // bytes.
    big.image = FingerImageGenerator::Make({130}).scaled(420, 600).convertToFormat(QImage::Format_Grayscale8);
    sensor->SetDelays(0, 3);
    sensor->Push(big);
    ASSERT_TRUE(ticksUntil([&] { return !DialogService::ShownTexts().isEmpty(); }));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("指纹图片保存出错，请重新采集！")});
    EXPECT_TRUE(ya()->myFingerPic->pixmap().isNull());
    EXPECT_FALSE(ya()->Running);
    // The take stops before anything is sent, and the template count below shows that none is left
    // behind either.
    EXPECT_TRUE(fingerRequests().empty());
    EXPECT_EQ(ya()->YA202->LiveTemplates(), 0);
}

TEST_F(FingerYA202Test, NoSensorAndStylesByMode)
{
    FingerSensor::UseForTests(nullptr);
    library->ShowForm();
    library->SetFingerType(2);
    library->StartTake(QStringLiteral("Y6"), QStringLiteral("t"), 0);
    EXPECT_EQ(ya()->Label_Do->text(), QStringLiteral("指纹阅读器错误!!"));
    EXPECT_FALSE(ya()->Running);
    const char* styles[] = {"psOffice2003Silver", "psOffice2003Blue", "psOffice2003Olive", "psOffice2007Obsidian",
                            "psOffice2007Silver", "psOffice2003Silver"};
    // The bound must follow the table of six names; modes 0 and 5 share one. The frame and the
    // static lookup of the other frame class are held to the same table.
    for (int mode = 0; mode <= 5; ++mode) {
        ya()->ApplyModeStyle(mode);
        EXPECT_EQ(ya()->StyleName(), QString::fromLatin1(styles[mode])) << mode;
        EXPECT_EQ(TFingerBioKey_Frame::ModeStyleName(mode), QString::fromLatin1(styles[mode])) << mode;
    }
}

TEST_F(FingerYA202Test, ScoreOfExactlyTheThreshold)
{
    library->CreateForm();
    // Mode 0 needs a score above 650, so 650 itself fails and 651 passes; modes 1 and 2 accept 650
    // and refuse 649.
    struct Case {
        int mode;
        int score;
        bool passes;
    } cases[] = {{0, 650, false}, {0, 651, true}, {1, 650, true}, {1, 649, false}, {2, 650, true}, {2, 649, false}};
    for (const Case& c : cases) {
        ya()->SetWorkMode(c.mode);
        EXPECT_EQ(ya()->ScorePasses(c.score), c.passes) << c.mode << " " << c.score;
    }
}
