// The window's flows on the ZKFinger frame, against the stand-in with the
// simulated sensor: enrolment with the confirming match, enrolment from a
// picture, verification pass and fail, the upload failures and the refusals.
#include "FingerTestSupport.h"

#include "PromptSound.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <functional>

using devserver::Reply;
using devserver::Role;

namespace {

std::vector<std::string> keysOf(const devserver::RecordedRequest& request)
{
    return request.keys();
}

}  // namespace

TEST_F(FingerTest, EnrolmentUploadsAndConfirms)
{
    struct Case {
        int slot;
        const char* frameTitle;
        const char* finger;
        int number;
    } cases[] = {{0, "录入第一指纹", "左手大拇指", 1}, {1, "录入第二指纹", "左手食指", 2}};
    for (const Case& c : cases) {
        events.clear();
        server().clearRequests();
        const QString athlete = QStringLiteral("E%1").arg(c.slot);
        library->ShowForm();
        library->SetFingerType(1);
        library->StartTake(athlete, QStringLiteral("张三"), c.slot);
        ASSERT_TRUE(window());
        EXPECT_EQ(window()->lbTitle->text(), QStringLiteral("张三 指纹采集"));
        EXPECT_EQ(zk()->lbTitle->text(), QString::fromUtf8(c.frameTitle));
        EXPECT_EQ(zk()->cmbFinger->currentText(), QString::fromUtf8(c.finger));
        EXPECT_EQ(zk()->StyleName(), QStringLiteral("psOffice2007Obsidian"));
        EXPECT_EQ(zk()->Label_Do->text(), QStringLiteral("请放手指"));
        sensor->Push(GeneratedPress(40 + c.slot));
        ASSERT_TRUE(waitUntil([&] { return zk()->Label_Do->text() == QStringLiteral("再按1次手指!"); }));
        sensor->Push(GeneratedPress(40 + c.slot, 4));
        ASSERT_TRUE(waitUntil([&] { return events.contains(QStringLiteral("workend %1").arg(c.number)); }));
        // The confirming match runs on the same frame, the finger's name in full.
        EXPECT_EQ(window()->lbTitle->text(), QStringLiteral("张三 指纹比对"));
        EXPECT_EQ(zk()->WorkMode, 4);
        EXPECT_EQ(zk()->lbFinger->text(), QString::fromUtf8(c.finger));
        EXPECT_GE(zk()->lbFinger->width(), zk()->lbFinger->fontMetrics().horizontalAdvance(zk()->lbFinger->text()));
        ASSERT_EQ(zk()->TemplateList->size(), 1u);
        sensor->Push(GeneratedPress(40 + c.slot, -3));
        ASSERT_TRUE(windowClosed());
        EXPECT_EQ(events, QStringList({QStringLiteral("workend %1").arg(c.number),
                                       QStringLiteral("ok 1 %1 %2").arg(athlete, QString::fromUtf8(c.finger))}));

        const auto requests = fingerRequests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(keysOf(requests[0]), (std::vector<std::string>{"orgid", "userid", "mstaffid", "athleteid", "phototype",
                                                                  "photoid", "finger", "functitle", "fingertype",
                                                                  "enginetype"}));
        EXPECT_EQ(requests[0].value("mstaffid"), "s1|p1");
        EXPECT_EQ(requests[0].value("phototype"), "98");
        EXPECT_EQ(requests[0].value("fingertype"), "1");
        EXPECT_EQ(requests[0].value("enginetype"), "10");
        EXPECT_EQ(requests[0].value("finger"), c.finger);
        const QByteArray templ = QByteArray::fromBase64(QByteArray::fromStdString(*requests[0].bodyExtra));
        EXPECT_TRUE(FingerTemplate::IsTemplate(templ));
        EXPECT_GE(templ.size(), 10);
        EXPECT_EQ(keysOf(requests[1]), (std::vector<std::string>{"orgid", "userid", "mstaffid", "athleteid", "phototype",
                                                                  "photoid", "finger", "functitle"}));
        EXPECT_EQ(requests[1].value("phototype"), "99");
        const QByteArray picture = QByteArray::fromBase64(QByteArray::fromStdString(*requests[1].bodyExtra));
        EXPECT_GE(picture.size(), 100);
        EXPECT_TRUE(picture.startsWith("\xff\xd8"));
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        flushDeletes();
    }
}

TEST_F(FingerTest, EnrolmentWhosePressesDoNotMatchWaitsForAMatchingOne)
{
    library->ShowForm();
    library->StartTake(QStringLiteral("E9"), QStringLiteral("t"), 0);
    sensor->Push(GeneratedPress(50));
    ASSERT_TRUE(waitUntil([&] { return zk()->Label_Do->text() == QStringLiteral("再按1次手指!"); }));
    sensor->Push(GeneratedPress(51));
    ASSERT_TRUE(waitUntil([&] { return zk()->Label_Do->text() == QStringLiteral("无法获得指纹模版"); }));
    EXPECT_TRUE(fingerRequests().empty());
    sensor->Push(GeneratedPress(50, 3));
    ASSERT_TRUE(waitUntil([&] { return events.contains(QStringLiteral("workend 1")); }));
}

TEST_F(FingerTest, EnrolmentFromAPictureSendsTheTemplateWithoutWorkEnd)
{
    const QByteArray jpeg = FingerImageGenerator::Jpeg(FingerImageGenerator::Make({60}));
    library->ShowForm();
    library->StartTakeByImage(QStringLiteral("P1"), QStringLiteral("李四"), QStringLiteral("右手食指"),
                              QString::fromLatin1(jpeg.toBase64()));
    ASSERT_TRUE(window()) << DialogService::ShownTexts().join("|").toStdString();
    EXPECT_EQ(window()->lbTitle->text(), QStringLiteral("李四 指纹转换"));
    EXPECT_EQ(zk()->lbTitle->text(), QStringLiteral("转换指纹模版"));
    const QString folder = window()->FileFolder();
    ASSERT_TRUE(windowClosed());
    EXPECT_TRUE(events.isEmpty());
    const auto requests = fingerRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].value("finger"), "右手食指");
    EXPECT_TRUE(FingerTemplate::IsTemplate(QByteArray::fromBase64(QByteArray::fromStdString(*requests[0].bodyExtra))));
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(*requests[1].bodyExtra)), jpeg);
    // The private folder with the biometric files is gone with the window.
    flushDeletes();
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(FingerTest, PictureThatIsNoPictureSendsNothing)
{
    for (const char* picture : {"@@not base64@@", "QUJD"}) {
        DialogService::ClearShownTexts();
        library->ShowForm();
        library->StartTakeByImage(QStringLiteral("P2"), QStringLiteral("t"), QStringLiteral("右手食指"),
                                  QString::fromLatin1(picture));
        ASSERT_TRUE(windowClosed()) << picture;
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("指纹图片保存出错，请重新采集！")});
        EXPECT_TRUE(fingerRequests().empty());
        flushDeletes();
    }
}

TEST_F(FingerTest, VerificationPassesOnTheAthletesFinger)
{
    const QByteArray stored = FingerTemplate::Make(FingerImageGenerator::Make({70}), 10);
    JsonValue rows = JsonValue::array();
    rows.append(templateRow("V1", QStringLiteral("左手大拇指"), FingerTemplate::Make(FingerImageGenerator::Make({71}), 9), "9"));
    rows.append(templateRow("V1", QStringLiteral("左手食指"), stored));
    answerRows(std::move(rows));
    library->ShowForm();
    library->StartMatch(QStringLiteral("V1"), QStringLiteral("王五"));
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->lbTitle->text(), QStringLiteral("王五 指纹验证"));
    EXPECT_EQ(zk()->lbTitle->text(), QStringLiteral("左手大拇指/左手食指"));
    EXPECT_EQ(zk()->ZKFPEngX1->FPEngineVersion, QStringLiteral("10"));
    EXPECT_TRUE(window()->plFingerBioKey->isVisible());
ASSERT_FALSE(fingerRequests().empty());
    const auto request = fingerRequests().at(0);
    EXPECT_EQ(request.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "athleteid", "functitle"}));
    EXPECT_EQ(request.value("functitle"), "fingermark");
    sensor->Push(GeneratedPress(70, 5));
    ASSERT_TRUE(windowClosed());
    EXPECT_EQ(events, QStringList{QStringLiteral("ok 1 V1 左手食指")});
}

TEST_F(FingerTest, VerificationFailWarnsTakesASecondPressAndStops)
{
    JsonValue rows = JsonValue::array();
    rows.append(templateRow("V2", QStringLiteral("左手食指"), FingerTemplate::Make(FingerImageGenerator::Make({80}), 9), "9"));
    answerRows(std::move(rows));
    library->ShowForm();
    library->StartMatch(QStringLiteral("V2"), QStringLiteral("t"));
    EXPECT_EQ(zk()->ZKFPEngX1->FPEngineVersion, QStringLiteral("9"));
    sensor->Push(GeneratedPress(81));
    ASSERT_TRUE(waitUntil([&] { return zk()->WarningShown; }));
    EXPECT_EQ(events, QStringList{QStringLiteral("fail 1 V2 ")});
    EXPECT_TRUE(zk()->ShowPanel_Match->isVisible());
    EXPECT_EQ(zk()->LbWarn2_Match->text(), QStringLiteral("指纹验证失败，请重新采集！！"));
    // The warning blinks; a second press takes it down before its pass.
    ASSERT_TRUE(waitUntil([&] { return zk()->WarnTickCount >= 1; }, 3000));
    sensor->Push(GeneratedPress(82));
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_TRUE(zk()->WarningShown);
    EXPECT_EQ(zk()->WarnTickCount, 0);
    QTest::mouseClick(zk()->LbStop_Match, Qt::LeftButton);
    ASSERT_TRUE(windowClosed());
    EXPECT_EQ(events.size(), 2);
}

TEST_F(FingerTest, WarningComesDownAtTheTwelfthTick)
{
    library->ShowForm();
    answerRows(JsonValue::array());
    library->StartMatch(QStringLiteral("V3"), QStringLiteral("t"));
    zk()->ShowWarning();
    zk()->Warn_Timer->stop();
    int changes = 0;
    for (int tick = 1; tick <= 12; ++tick) {
        const bool before = zk()->LbWarn1_Match->isVisible();
        zk()->Warn_TimerTimer();
        changes += zk()->LbWarn1_Match->isVisible() != before && zk()->WarningShown;
        EXPECT_EQ(zk()->WarningShown, tick < 12) << tick;
    }
    EXPECT_EQ(changes, 11);
}

// No cue file ships with the tests: the sound a warning tick would start is
// played by hand, and taking the warning down must stop it.
TEST_F(FingerTest, TakingTheWarningDownStopsItsSound)
{
    struct Case {
        const char* name;
        std::function<void(TFingerBioKey_Frame*)> takeDown;
    };
    const Case cases[] = {
        {"stop button", [](TFingerBioKey_Frame* f) { QTest::mouseClick(f->LbStop_Match, Qt::LeftButton); }},
        {"twelfth tick", [](TFingerBioKey_Frame* f) {
             while (f->WarnTickCount <= f->WarnTickLimit)
                 f->Warn_TimerTimer();
             PromptSound::Play(QStringLiteral("no1.wav"));
             f->Warn_TimerTimer();
         }},
    };
    for (const Case& c : cases) {
        library->ShowForm();
        answerRows(JsonValue::array());
        library->StartMatch(QStringLiteral("V4"), QStringLiteral("t"));
        zk()->ShowWarning();
        zk()->Warn_Timer->stop();
        PromptSound::Play(QStringLiteral("no1.wav"));
        ASSERT_EQ(PromptSound::PlayingFile(), QStringLiteral("no1.wav")) << c.name;
        // The stop button also ends the work, and the window closes.
        c.takeDown(zk());
        EXPECT_TRUE(PromptSound::PlayingFile().isEmpty()) << c.name;
        library->QuitForm();
        flushDeletes();
    }
}

TEST_F(FingerTest, ServerFailuresOfTheTemplateQuery)
{
    struct Case {
        const char* name;
        Reply reply;
        QString text;
    } cases[] = {
        // The server's own refusal keeps the missing-enrolment text; a failure on
        // this side says why the call failed.
        {"refusal", Reply::error(-5, "没有记录"), QStringLiteral("该运动员没有指纹数据，无法验证指纹！")},
        {"invalid reply", Reply::raw("{\"nothing\":1}", "application/json"), QStringLiteral("无效的接口返回值！")},
    };
    for (Case& c : cases) {
        DialogService::ClearShownTexts();
        server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", c.reply, "fingermark");
        library->ShowForm();
        library->StartMatch(QStringLiteral("V4"), QStringLiteral("t"));
        ASSERT_TRUE(windowClosed()) << c.name;
        ASSERT_EQ(DialogService::ShownTexts().size(), 1) << c.name;
        EXPECT_EQ(DialogService::ShownTexts()[0], c.text) << c.name;
        flushDeletes();
    }
    // No rows: the verification runs with an empty list and fails at once.
    answerRows(JsonValue::array());
    library->ShowForm();
    library->StartMatch(QStringLiteral("V5"), QStringLiteral("t"));
    ASSERT_TRUE(window());
    EXPECT_TRUE(zk()->IsWorking());
    sensor->Push(GeneratedPress(1));
    ASSERT_TRUE(waitUntil([&] { return events == QStringList{QStringLiteral("fail 1 V5 ")}; }));
}

TEST_F(FingerTest, TemplateUploadFailureStopsWithoutStoring)
{
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-7, "保存失败"), "photoupload");
    library->ShowForm();
    library->StartTake(QStringLiteral("U1"), QStringLiteral("t"), 0);
    sensor->Push(GeneratedPress(90));
    sensor->Push(GeneratedPress(90, 2));
    ASSERT_TRUE(windowClosed());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("保存失败")});
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(fingerRequests().size(), 1u);
}

TEST_F(FingerTest, PictureUploadFailureKeepsTheTemplate)
{
    Reply ok;
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", ok, "photoupload");
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-8, "图片保存失败"), "photoupload");
    library->ShowForm();
    library->StartTake(QStringLiteral("U2"), QStringLiteral("t"), 1);
    sensor->Push(GeneratedPress(91));
    sensor->Push(GeneratedPress(91, 2));
    ASSERT_TRUE(waitUntil([&] { return events.contains(QStringLiteral("workend 2")); }));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("图片保存失败")});
}

TEST_F(FingerTest, TooSmallTakesSendNothing)
{
    library->CreateForm();
    struct Case {
        int templ;
        int picture;
        int result;
    } cases[] = {{9, 100, -999}, {10, 99, -999}, {10, 100, 0}};
    for (const Case& c : cases) {
        server().clearRequests();
        DialogService::ClearShownTexts();
        const QByteArray picture(c.picture, 'p');
        EXPECT_EQ(window()->UploadFingerTake(1, QStringLiteral("S1"), QStringLiteral("左手食指"), QByteArray(c.templ, 't'),
                                             &picture),
                  c.result);
        EXPECT_EQ(fingerRequests().size(), c.result == 0 ? 2u : 0u);
        if (c.result != 0) {
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("采集的指纹质量不高，请重新采集")});
        }
    }
    EXPECT_EQ(window()->UploadFingerTake(1, QStringLiteral("S1"), QString(), QByteArray(10, 't'), nullptr), -999);
}

TEST_F(FingerTest, NoSensorMeansNoDriver)
{
    FingerSensor::UseForTests(nullptr);
    library->ShowForm();
    library->StartTake(QStringLiteral("N1"), QStringLiteral("t"), 0);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("设备未驱动！")});
    EXPECT_EQ(zk()->Label_Do->text(), QStringLiteral("指纹阅读器初始化失败"));
    EXPECT_FALSE(zk()->IsWorking());
}

TEST_F(FingerTest, CaptureDuringAMatchPassAndEventsAfterAStop)
{
    answerRows(JsonValue::array());
    library->ShowForm();
    library->StartMatch(QStringLiteral("C1"), QStringLiteral("t"));
    zk()->MatchBusy = true;
    zk()->ZKFPEngX1CaptureToFile(true);
    EXPECT_EQ(zk()->Label_Do->text(), QStringLiteral("前续处理未完成！"));
    zk()->MatchBusy = false;
    zk()->Running = false;
    zk()->ZKFPEngX1CaptureToFile(true);
    zk()->ZKFPEngX1FeatureInfo(1);
    EXPECT_EQ(zk()->Label_Do->text(), QStringLiteral("前续处理未完成！"));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(FingerTest, QuitDuringAVerificationEndsTheEngineOnce)
{
    answerRows(JsonValue::array());
    library->ShowForm();
    library->StartMatch(QStringLiteral("Q1"), QStringLiteral("t"));
    TZKFPEngX* engine = zk()->ZKFPEngX1;
    QPointer<TFingerForm> form = window();
    library->QuitForm();
    const int ends = engine->EngineEnds();
    library->QuitForm();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(engine->LiveCaches(), 0);
    EXPECT_EQ(library->Window(), nullptr);
    flushDeletes();
    EXPECT_TRUE(form.isNull());
}

TEST_F(FingerTest, ExportsWithoutAWindowStoreOnlySettings)
{
    library->SetFingerType(2);
    library->StartMatch(QStringLiteral("X"), QStringLiteral("t"));
    library->SetPosition(300, 200, 210, 330);
    library->CreateForm();
    ASSERT_TRUE(window());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(window()->FingerType, 1);
    EXPECT_EQ(window()->geometry(), QRect(300, 200, 210, 330));
    EXPECT_EQ(window()->plFinger->width(), window()->plFingerBioKey->width());
    EXPECT_EQ(window()->objectName(), QStringLiteral("FingerForm"));
    EXPECT_TRUE(window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(fingerRequests().empty());
    // A callback set while the window lives is used from then on.
    QStringList late;
    library->SetMatchFail([&](int, const QString& a, const QString&) { late << a; });
    EXPECT_TRUE(bool(window()->MatchFailProc));
}

TEST_F(FingerTest, NoRequestUnderTheBuiltInIdentity)
{
    FingerLibrary fresh(false, QStringLiteral("2.0.2021.0326"));
    fresh.ShowForm();
    fresh.StartMatch(QStringLiteral("I1"), QStringLiteral("t"));
    EXPECT_TRUE(waitUntil([&] { return fresh.Window() == nullptr; }));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("尚未设置用户身份，不能访问服务器！")});
    EXPECT_TRUE(fingerRequests().empty());
    flushDeletes();
}

TEST_F(FingerTest, SlotsGiveTheirTitleFingerAndListItem)
{
    struct Case {
        int slot;
        const char* frameTitle;
        const char* fingerName;
        const char* shown;
    } cases[] = {{0, "录入第一指纹", "左手大拇指", "左手大拇指"},
                 {1, "录入第二指纹", "左手食指", "左手食指"},
                 {2, "录入第二指纹", "左手食指", "左手中指"},
                 {7, "录入第二指纹", "左手食指", "右手中指"},
                 {-1, "录入第二指纹", "左手食指", "左手食指"}};
    library->ShowForm();
    for (const Case& c : cases) {
        library->StartTake(QStringLiteral("T1"), QStringLiteral("t"), c.slot);
        EXPECT_EQ(zk()->lbTitle->text(), QString::fromUtf8(c.frameTitle)) << c.slot;
        EXPECT_EQ(zk()->FingerName, QString::fromUtf8(c.fingerName)) << c.slot;
        EXPECT_EQ(zk()->cmbFinger->currentText(), QString::fromUtf8(c.shown)) << c.slot;
    }
    // A finger typed and confirmed with Enter becomes the finger of the take.
    zk()->cmbFinger->setCurrentText(QString());
    zk()->cmbFinger->lineEdit()->setText(QStringLiteral("右脚中指"));
    QTest::keyClick(zk()->cmbFinger->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(zk()->FingerName, QStringLiteral("右脚中指"));
}

TEST_F(FingerTest, NullReplyElementReadsAsARefusalWithoutText)
{
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::raw("{\"result\":[null]}", "application/json"),
                        "photoupload");
    library->CreateForm();
    const QByteArray picture(100, 'p');
    EXPECT_EQ(window()->UploadFingerTake(1, QStringLiteral("S2"), QStringLiteral("左手食指"), QByteArray(10, 't'),
                                         &picture),
              -1);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QString()});
    EXPECT_EQ(window()->ServerErrorText, QString());
}

TEST_F(FingerTest, ExportsOnALiveWindow)
{
    library->ShowForm();
    ASSERT_TRUE(window()->isVisible());
    library->ShowString(QStringLiteral("请稍候"));
    EXPECT_EQ(window()->lbTitle->text(), QStringLiteral("请稍候"));
    library->SetAthlete(QStringLiteral("L9"), QStringLiteral("孙八"));
    EXPECT_EQ(window()->lbTitle->text(), QStringLiteral("孙八"));
    EXPECT_EQ(zk()->AthleteID, QStringLiteral("L9"));
    // Hidden, not closed: the window and its state remain.
    library->CloseForm();
    ASSERT_TRUE(window());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(window()->AthleteID, QStringLiteral("L9"));
    // A picture with the YA202 frame chosen changes only the title.
    library->SetFingerType(2);
    library->StartTakeByImage(QStringLiteral("L9"), QStringLiteral("孙八"), QStringLiteral("右手食指"),
                              QString::fromLatin1(FingerImageGenerator::Jpeg(FingerImageGenerator::Make({4})).toBase64()));
    EXPECT_EQ(window()->lbTitle->text(), QStringLiteral("孙八 指纹转换"));
    EXPECT_FALSE(zk()->IsWorking());
    EXPECT_TRUE(fingerRequests().empty());
}
