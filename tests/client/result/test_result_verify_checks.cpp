// The identity check's checks on the real page: the fingerprint match through
// the recording fingerprint library, the face check through the simulated
// camera and the stand-in face service, the manual pass, and the reports the
// stand-in receives, on both routes of a pass.
#include "ResultTestSupport.h"

#include "CameraSource.h"
#include "CodePage.h"
#include "DeploySettings.h"
#include "FaceService.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "IdCardReader.h"
#include "LibraryLoader.h"
#include "PromptSound.h"
#include "RecorderLibrary.h"
#include "TrustedCertificate.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <optional>

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;

namespace {

using FireMatch = int (*)(int, const char*, const char*);

// The picture is encoded in memory, so no photo file is needed. The buffer has to be open for
// writing before save() runs. Callers use the raw bytes for the card on the reader and base64 text
// for the photos in the lookup answers.
QByteArray smallJpeg(QRgb colour)
{
    QImage picture(60, 80, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "JPG");
    return bytes;
}

// The lookup answers of the test's athletes, by identity number.
struct ShownAthlete {
    // This id goes out in the lookup answer and comes back in the fingerprint callbacks and
    // reports, so it ties an outcome to an athlete.
    const char* id;
    const char* name;
    const char* idCard;
    // Sent as text in the lookup answer. With "1" the lookup leads to a fingerprint match; with
    // "0" the manual button is offered straight after the lookup.
    const char* needFinger;
    // When false, the lookup answer has no idcardinfo, so a face check against the card photo has
    // nothing to compare with.
    bool cardData;
};
// The three athletes differ in the paths they open: A1 can take the fingerprint and both face
// checks, A2 goes to the manual pass, and A3 needs a finger but has no card photo.
const ShownAthlete kFingered{"A1", "张三", "110101200802289015", "1", true};
const ShownAthlete kNoFingers{"A2", "李四", "110101200802020024", "0", true};
const ShownAthlete kNoCard{"A3", "王五", "110101200803030033", "1", false};

// Must equal the groupno in the scripted Interface_Staff_Function answer, which openBoneAgeCheck()
// also expects as the number 3.
constexpr const char* kStaffGroup = "3";
// Must equal the gameid in the scripted game list, since venue reports are expected to carry it.
constexpr const char* kGameId = "7";

// The two face checks use the same face frame and differ in the radio button ticked before the
// lookup: rbFirstPhoto or rbFirstPhotoIDCard.
enum class Check { Finger, Manual, FacePhoto, FaceCard };
// Venue and BoneAgePlain passes go out through Interface_Athlete_Flags_Function, BoneAgeNumbered
// passes through APP_Athlete_Set_Flags. Failures use the first entry whatever the route.
enum class Route { Venue, BoneAgePlain, BoneAgeNumbered };

}  // namespace

// Fixture that joins a real page to a recorded fingerprint library, a simulated reader and camera,
// a local face service and a scripted server. A test opens a check, lays a card or searches, fires
// an outcome or delivers frames, then reads the requests, the message line and the sounds. The
// face service and server answers outlast a page, so a test that loops over cases must reset
// whatever it changed there.
class VerifyChecksTest : public ResultPageTest {
protected:
    void SetUp() override
    {
        // The folder is set before any page is made here, so the page finds the recording library.
        // TearDown sets it back to an empty string for the tests that follow.
        LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
        ResultPageTest::SetUp();
        // The service is started first because its port goes into the host setting below. A failed
        // ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(face.start());
        // Held in an optional because the certificate comes from the running service, and so that
        // TearDown can drop it at a chosen moment.
        trusted.emplace(face.certificatePem());
        DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(face.port()));
        DeploySettings::Override("Face", "ClientId", "faceclient");
        DeploySettings::Override("Face", "ClientSecret", "facesecret");
        makeDataModule();
        signInAsReviewer();
        DM->Login.orgname = u8("示范市体育局");
        // The token request depends on the three Face settings and the certificate above, so it
        // has to follow them. A mismatch ends the set-up here instead of surfacing later as a
        // failed face check.
        ASSERT_EQ(DM->RefreshFaceToken(), "demo-face-token");
        facePasses(true);

        PromptSound::UseScript(true);
        PromptSound::ClearPlayed();
        // Empty files will do, since the tests compare only the names of the sounds played.
        for (const char* sound : {"pass.wav", "no1.wav"}) {
            QFile file(filePath(QString::fromLatin1(sound)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The answers are in place before the page is made, so whatever the page asks for on
        // opening already finds them.
        scriptServer();
        freshPage();
        // Drops the calls recorded so far, so that a test's first take() holds only what the test
        // itself caused.
        recorder.take();
    }

    void TearDown() override
    {
        // The page goes first, while the server, the certificate and the library folder it works
        // with are still in place.
        page.reset();
        PromptSound::ClearPlayed();
        PromptSound::UseScript(false);
        trusted.reset();
        ResultPageTest::TearDown();
        LibraryLoader::UseFolder(QString());
    }

    // Sets the standing answers. A test that needs another reply for one request queues it with
    // answerOnce(), after which these apply again.
    void scriptServer()
    {
        server().answerSql(Role::Org, "Info_Staff", Reply::rows(parsedJson(R"([{"functionpass":"FP"}])")));
        server().answer(Role::Org, "Interface_Get_GameList",
                        Reply::rows(parsedJson(R"([{"gamename":"示范运动会","gameid":"7","orgid":"ORG1"}])")),
                        "verifygamelist");
        server().answer(Role::Org, "Interface_Staff_Function",
                        Reply::rows(parsedJson(R"([{"groupno":"3"}])")), "groupno");
        // One entry serves two requests told apart by functitle: the sport list and the athlete
        // lookup. An identity number that belongs to none of the three athletes gets an empty row
        // list, not an error.
        server().handle(Role::Org, "Interface_Athlete_Info_Function", [this](const RecordedRequest& req) {
            if (req.value("functitle") == "sportlist")
                return Reply::rows(parsedJson(R"([{"sportname":"田径"}])"));
            for (const ShownAthlete& a : {kFingered, kNoFingers, kNoCard})
                if (req.value("idcardno") == a.idCard)
                    return lookupReply(a);
            return Reply::rows(JsonValue::array());
        });
        // An empty reply accepts a plain report, so the page shows its own success text.
        server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply());
        // The standing bone-age number is 12, which the page is expected to show padded to four
        // digits as "0012".
        server().answer(Role::Org, "APP_Athlete_Set_Flags", Reply::rows(parsedJson(R"([{"no":"12"}])")));
    }

    // Builds the single row a lookup returns. The three athletes share most values, so a
    // difference in the page's behaviour comes down to needfinger or the card data.
    Reply lookupReply(const ShownAthlete& a) const
    {
        JsonValue row = JsonValue::object();
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, std::string>>{
                 {"athleteid", a.id}, {"name", a.name}, {"gender", "男"}, {"birthyear", "2008"},
                 {"sport", "田径"}, {"unit", "示范市体校"}, {"idcard", a.idCard}, {"photo", registeredPhoto},
                 {"finger", "2"}, {"needfinger", a.needFinger}})
            row.add(key, JsonValue::string(value));
        // The card photo sits in a nested object, apart from the registered photo in the row
        // itself, and has another colour, so the two pictures are distinct.
        if (a.cardData) {
            JsonValue card = JsonValue::object();
            card.add("photo", JsonValue::string(cardPhoto));
            card.add("idcard", JsonValue::string(a.idCard));
            card.add("name", JsonValue::string(a.name));
            row.add("idcardinfo", std::move(card));
        }
        // The finger list is the same for all three athletes, even A2; only needfinger sends A2 to
        // the manual pass.
        JsonValue fingers = JsonValue::array();
        JsonValue finger = JsonValue::object();
        finger.add("fingername", JsonValue::string("右手食指"));
        fingers.append(std::move(finger));
        row.add("fingerlist", std::move(fingers));
        JsonValue rows = JsonValue::array();
        rows.append(std::move(row));
        return Reply::rows(std::move(rows), 8);
    }

    // A new page with the simulated reader and camera, as the host opens it.
    void freshPage()
    {
        // The old page is destroyed before the new one is built, because make_unique alone would
        // construct the second while the first still existed. The reader and camera pointers
        // belong to the old page from here until they are set again below.
        page.reset();
        page = std::make_unique<TFrmResult>();
        FrmResult = page.get();
        page->resize(1400, 900);
        page->show();
        // The page's card frame takes ownership of the reader. The raw pointer is kept only to lay
        // cards on it and is good as long as this page lives.
        auto owned = std::make_unique<SimulatedIdCardReader>();
        reader = owned.get();
        page->myIDCardFrame->SetReader(std::move(owned));
        // The face frame is given this pointer and nothing in the fixture deletes it. Tests use it
        // to deliver frames by hand, so captures don't depend on a real camera or on timing.
        camera = new SimulatedCamera;
        camera->SetSettings({{800, 600, 30}});
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(qRgb(180, 160, 140));
        camera->SetPictures({picture});
        page->frmFaceMatch->SetCameraSource(camera);
    }

    // Picks the one scripted sport before any card is read. A failed ASSERT in a void helper like
    // this leaves only the helper; the test goes on, marked as failed.
    void openVenueCheck()
    {
        page->OpenVenueCheck();
        chooseItem("cmbSport_Athlete", 0);
        ASSERT_EQ(page->CheckSport, u8("田径"));
    }

    void openBoneAgeCheck(bool numbersOff)
    {
        // The group number comes from the scripted staff answer, so it is checked before going on.
        // Ticking chkDisableBoneageNo is what turns the numbered route into the plain one.
        page->OpenBoneAgeCheck();
        ASSERT_EQ(page->CheckGroupNo, 3);
        if (numbersOff)
            clickTick("chkDisableBoneageNo");
    }

    void open(Route route)
    {
        if (route == Route::Venue)
            openVenueCheck();
        else
            openBoneAgeCheck(route == Route::BoneAgePlain);
    }

    // The card laid on the reader; the reader's own ticks, while its timer
    // runs, read it and hand it to the page. True when a lookup went out.
    bool readCard(const ShownAthlete& a)
    {
        // The count is taken afresh on each call because tests clear the server's requests in
        // between; only the growth during this call matters.
        const size_t before = lookups();
        // Only the name and the identity number follow the athlete. The lookup is answered by the
        // number, so the remaining card fields can stay the same for all.
        reader->LayCard({QString::fromUtf8(a.name), u8("男"), u8("汉"), "20080101", u8("示范路1号"),
                         QString::fromLatin1(a.idCard), u8("示范市公安局"), "20200101", "20300101",
                         smallJpeg(qRgb(90, 90, 90))});
        // At most six ticks are run by hand, ending early once a lookup goes out or the timer
        // stops. If a running check has already stopped the timer, no tick runs at all and the
        // result is false, which is how tests show that a card has to wait.
        for (int tick = 0; tick < 6 && lookups() == before && readerRunning(); ++tick)
            page->myIDCardFrame->ReadIDCardTimerTimer();
        return lookups() > before;
    }

    // The lookup by hand doesn't pass through the reader's timer, so it works even while a check
    // holds the reader.
    void search(const ShownAthlete& a)
    {
        type("edtSearchNo", QString::fromLatin1(a.idCard));
        pressEnter("edtSearchNo");
        ASSERT_EQ(page->CheckAthleteId, a.id);
    }

    // The sport list is asked for through the same entry, so only requests titled verifyinfo count
    // as lookups.
    size_t lookups()
    {
        size_t n = 0;
        for (const auto& r : server().requests("Interface_Athlete_Info_Function"))
            n += r.value("functitle") == "verifyinfo";
        return n;
    }

    bool readerRunning() const { return page->myIDCardFrame->ReadIDCardTimer->isActive(); }

    // Camera frames until the run stops or has compared `captures` more times.
    void captureFaces(int captures)
    {
        // Twelve frames are allowed for each wanted capture, for example 36 for three. The bound
        // ends the loop when a run neither compares nor stops.
        const int frames = 12 * captures;
        for (int frame = 0; frame < frames && page->frmFaceMatch->IsCompareRunning(); ++frame) {
            const int failures = page->frmFaceMatch->FailureCount();
            camera->DeliverFrame();
            // The failure counter shows that a capture was compared and failed; a passing capture
            // stops the run and ends the loop through its condition. Because && short-circuits,
            // captures goes down only when the counter has moved.
            if (page->frmFaceMatch->FailureCount() != failures && --captures == 0)
                return;
        }
    }

    // Both replies have error code 0, so a low score is a completed comparison that failed, unlike
    // the error reply used for an outage. The page is expected to pass 95 and to fail 20. The
    // reply stays set until it is changed.
    void facePasses(bool pass)
    {
        face.setMethodReply(std::string(R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":)") +
                            (pass ? "95" : "20") + "}}");
    }

    // Calls an exported function of the recording library, which passes the outcome on to the page
    // as the real library would. The id need not be that of the athlete on screen, which lets a
    // test send a late outcome.
    int fire(const char* entry, const ShownAthlete& a, const char* finger)
    {
        return recorder.entry<FireMatch>(entry)(1, a.id, AnsiText(u8(finger)));
    }

    // Holds failures from both routes and passes from the venue and plain bone-age checks, all
    // since the last clearRequests().
    std::vector<RecordedRequest> reports() { return server().requests("Interface_Athlete_Flags_Function"); }
    std::vector<RecordedRequest> numbered() { return server().requests("APP_Athlete_Set_Flags"); }

    // Cuts the paths down to file names so that expectations don't depend on the test's folder.
    QStringList sounds() const
    {
        QStringList names;
        for (const QString& path : PromptSound::PlayedFiles())
            names << QFileInfo(path).fileName();
        return names;
    }

    // A colour from a style sheet reaches the palette only when the widget is polished, so that is
    // forced first. Qt returns the name in lower case, hence the change to match the upper-case
    // constants.
    QString lineColour() const
    {
        page->lbErrorMsg->ensurePolished();
        return page->lbErrorMsg->palette().color(QPalette::WindowText).name(QColor::HexRgb).toUpper();
    }

    bool checkButtonsDisabled() const
    {
        return !page->btnMatchFinger->isEnabled() && !page->btnMatchFace->isEnabled() &&
               !page->btnMatchFace1->isEnabled();
    }

    // The client id and secret here must equal those SetUp puts into the Face settings, or the
    // token request is refused.
    devserver::FaceService face{"faceclient", "facesecret"};
    std::optional<TrustedCertificate> trusted;
    // The folder name must be the one passed to UseFolder() in SetUp, so that the recorder and the
    // page share one library.
    RecorderLibrary recorder{QStringLiteral("bindings"), QStringLiteral("Dactyra")};
    SimulatedIdCardReader* reader = nullptr;
    SimulatedCamera* camera = nullptr;
    const std::string registeredPhoto = smallJpeg(qRgb(200, 170, 150)).toBase64().toStdString();
    const std::string cardPhoto = smallJpeg(qRgb(150, 170, 200)).toBase64().toStdString();
};

namespace {
const QString kGreen = QStringLiteral("#008000");
const QString kCrimson = QStringLiteral("#DC143C");
}  // namespace

// Each pass on its route: what the stand-in gets, the line, the number, the sounds.
TEST_F(VerifyChecksTest, PassesAreReportedOnTheirRouteWithTheirTextsAndSounds)
{
    struct Case {
        const char* name;
        Route route;
        Check check;
        // Queued for one request only, on the entry that the case's route uses.
        std::optional<Reply> answer;  // the report's answer when not the standing one
        const char* checkText;
        const char* line;
        // Also decides the sound: a green line goes with pass.wav, a crimson one with no1.wav,
        // even when the check itself passed and only the report was refused.
        bool green;
        const char* boneAgeNo;  // nullptr: the venue check shows none
    };
    // The routes word a result differently. A refused plain report shows the server's text alone,
    // while the numbered route puts the passed check in front of it. On the numbered route a
    // manual pass reads like a fingerprint pass, and a returned number of 0 counts as no number:
    // the line turns crimson and XXXX stays.
    const Case cases[] = {
        {"venue fingerprint", Route::Venue, Check::Finger, {}, "右手食指", "指纹比对成功！", true, nullptr},
        {"venue manual", Route::Venue, Check::Manual, {}, "⊙", "证件核验通过！", true, nullptr},
        {"venue face, photo", Route::Venue, Check::FacePhoto, {}, "人脸识别", "人脸识别成功！", true, nullptr},
        {"venue face, card", Route::Venue, Check::FaceCard, {}, "身份证人脸识别", "身份证人脸识别成功！", true, nullptr},
        {"numbers off, fingerprint", Route::BoneAgePlain, Check::Finger, {}, "右手食指", "指纹比对成功！", true, "XXXX"},
        {"numbers off, manual", Route::BoneAgePlain, Check::Manual, {}, "⊙", "证件核验通过！", true, "XXXX"},
        {"numbers off, face refused", Route::BoneAgePlain, Check::FacePhoto, Reply::error(-21, "已核验"), "人脸识别",
         "已核验", false, "XXXX"},
        {"venue fingerprint refused", Route::Venue, Check::Finger, Reply::error(-21, "已核验"), "右手食指", "已核验",
         false, nullptr},
        {"numbered fingerprint 12", Route::BoneAgeNumbered, Check::Finger, {}, "右手食指", "指纹比对成功！", true,
         "0012"},
        {"numbered manual 7", Route::BoneAgeNumbered, Check::Manual, Reply::rows(parsedJson(R"([{"no":"7"}])")), "⊙",
         "指纹比对成功！", true, "0007"},
        {"numbered face, card", Route::BoneAgeNumbered, Check::FaceCard, {}, "身份证人脸识别", "身份证人脸识别成功！",
         true, "0012"},
        {"numbered without a number", Route::BoneAgeNumbered, Check::Finger, Reply::rows(parsedJson(R"([{"no":"0"}])")),
         "右手食指", "身份验证成功，但未取得骨龄采集序号！", false, "XXXX"},
        {"numbered refused, face", Route::BoneAgeNumbered, Check::FacePhoto, Reply::error(-30, "不在组内"), "人脸识别",
         "人脸识别成功，但不在组内", false, "XXXX"},
        {"numbered refused, manual", Route::BoneAgeNumbered, Check::Manual, Reply::error(-30, "不在组内"), "⊙",
         "身份验证成功，但不在组内", false, "XXXX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPage();
        open(c.route);
        const bool numberedRoute = c.route == Route::BoneAgeNumbered;
        // The reply has to be queued on the entry this case will call; on the other one it would
        // stay unused and could answer a later case.
        if (c.answer)
            server().answerOnce(Role::Org, numberedRoute ? "APP_Athlete_Set_Flags" : "Interface_Athlete_Flags_Function",
                                *c.answer);
        // The choice must be ticked before the card is read, because the lookup itself starts the
        // face run.
        if (c.check == Check::FacePhoto)
            clickTick("rbFirstPhoto");
        if (c.check == Check::FaceCard)
            clickTick("rbFirstPhotoIDCard");
        // A2 is offered the manual button right after the lookup, while A1 would need failed
        // checks first.
        const ShownAthlete& athlete = c.check == Check::Manual ? kNoFingers : kFingered;
        ASSERT_TRUE(readCard(athlete));
        // The lookup is over by now, so what is counted below comes from the outcome alone.
        server().clearRequests();
        PromptSound::ClearPlayed();

        switch (c.check) {
        case Check::Finger:
            ASSERT_TRUE(recorder.take().contains(u8("StartMatch(A1|张三)")));
            EXPECT_EQ(fire("Recorder_FireMatchOK", athlete, c.checkText), 1);
            break;
        case Check::Manual:
            ASSERT_TRUE(page->btnVerifyOK->isVisible());
            // The answer is pushed before the click, because the question is asked while the click
            // is being handled.
            DialogService::PushAnswer(DialogService::Yes);
            click("btnVerifyOK");
            break;
        case Check::FacePhoto:
        case Check::FaceCard:
            ASSERT_TRUE(page->frmFaceMatch->IsCompareRunning());
            // With the passing score one capture is enough, and the run has to stop by itself.
            captureFaces(1);
            EXPECT_FALSE(page->frmFaceMatch->IsCompareRunning());
            break;
        }

        // A pass must leave exactly one request on its own entry and none on the other, so both
        // lists are read before the route is looked at.
        const auto plain = reports();
        const auto counted = numbered();
        if (numberedRoute) {
            ASSERT_TRUE(plain.empty());
            ASSERT_EQ(counted.size(), 1u);
            EXPECT_EQ(counted[0].value("athleteid"), athlete.id);
            EXPECT_EQ(counted[0].value("groupno"), kStaffGroup);
            EXPECT_EQ(counted[0].value("finger"), c.checkText);
            EXPECT_EQ(counted[0].args.back(), "5001");
        } else {
            ASSERT_TRUE(counted.empty());
            ASSERT_EQ(plain.size(), 1u);
            const RecordedRequest& sent = plain[0];
            EXPECT_EQ(sent.value("functitle"), "verifyok");
            EXPECT_EQ(sent.value("functype"), "31");
            EXPECT_EQ(sent.value("athleteid"), athlete.id);
            EXPECT_EQ(sent.value("finger"), c.checkText);
            // Both kinds of face pass go out with mode 9. A failed card comparison differs: the
            // failure test expects mode 8 for it.
            EXPECT_EQ(sent.value("verifymode"), c.check == Check::FacePhoto || c.check == Check::FaceCard ? "9" : "1");
            if (c.route == Route::Venue) {
                EXPECT_EQ(sent.value("verifytype"), "30");
                EXPECT_EQ(sent.value("gameid"), kGameId);
            } else {
                EXPECT_EQ(sent.value("verifytype"), "38");
                EXPECT_EQ(sent.value("groupno"), "0");  // no game in the bone-age check
            }
        }
        EXPECT_EQ(page->lbErrorMsg->text(), u8(c.line));
        EXPECT_TRUE(page->lbErrorMsg->isVisible());
        EXPECT_EQ(lineColour(), c.green ? kGreen : kCrimson);
        if (c.boneAgeNo) {
            EXPECT_EQ(page->lbBoneageNo->text(), c.boneAgeNo);
        }
        EXPECT_EQ(sounds(), QStringList{c.green ? "pass.wav" : "no1.wav"});
        // Over: only a new lookup leads on; the reader reads again.
        EXPECT_TRUE(checkButtonsDisabled());
        EXPECT_FALSE(page->btnVerifyOK->isVisible());
        EXPECT_FALSE(page->CheckBusy);
        EXPECT_TRUE(readerRunning());
        // A different card must lead to a real lookup, which shows that the reader works again and
        // not merely that its timer is on.
        EXPECT_TRUE(readCard(kNoCard));
    }
}

TEST_F(VerifyChecksTest, FailuresAreReportedWithTheirModeAndARefusedReportShowsItsError)
{
    struct Case {
        const char* name;
        Route route;
        Check check;
        // Makes the server turn down the failure report; its text is then expected on a second
        // line below the page's own.
        bool refused;
        const char* mode;
        const char* line;
        // A single failed face capture already offers the manual pass, while a single failed
        // fingerprint does not.
        bool manualOffered;
        // A failed fingerprint is expected to play nothing; a failed face capture plays no1.wav.
        QStringList sounds;
    };
    const Case cases[] = {
        {"venue fingerprint", Route::Venue, Check::Finger, false, "1", "指纹比对失败！", false, {}},
        {"bone-age fingerprint", Route::BoneAgeNumbered, Check::Finger, false, "1", "指纹比对失败！", false, {}},
        {"venue face, photo", Route::Venue, Check::FacePhoto, false, "9", "人脸识别失败！", true, {"no1.wav"}},
        {"bone-age face, card", Route::BoneAgeNumbered, Check::FaceCard, false, "8", "身份证人脸识别失败！", true,
         {"no1.wav"}},
        {"fingerprint, report refused", Route::Venue, Check::Finger, true, "1", "指纹比对失败！\n已核验", false, {}},
        {"face, card, report refused", Route::BoneAgePlain, Check::FaceCard, true, "8", "身份证人脸识别失败！\n已核验",
         true, {"no1.wav"}},
    };
    // Set once for all cases, since freshPage() replaces the page and leaves the face service as
    // it is.
    facePasses(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPage();
        open(c.route);
        if (c.check == Check::FacePhoto)
            clickTick("rbFirstPhoto");
        if (c.check == Check::FaceCard)
            clickTick("rbFirstPhotoIDCard");
        ASSERT_TRUE(readCard(kFingered));
        server().clearRequests();
        PromptSound::ClearPlayed();
        // A failure goes to this entry even in the numbered bone-age check, so no choice by route
        // is needed here.
        if (c.refused)
            server().answerOnce(Role::Org, "Interface_Athlete_Flags_Function", Reply::error(-21, "已核验"));

        if (c.check == Check::Finger)
            EXPECT_EQ(fire("Recorder_FireMatchFail", kFingered, ""), 1);
        else
            captureFaces(1);  // the first failed capture; the frame tries again

        const auto sent = reports();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(numbered().empty());
        EXPECT_EQ(sent[0].value("functitle"), "verifyfail");
        EXPECT_EQ(sent[0].value("functype"), "32");
        EXPECT_EQ(sent[0].value("finger"), "");
        EXPECT_EQ(sent[0].value("verifymode"), c.mode);
        if (c.route == Route::Venue) {
            EXPECT_EQ(sent[0].value("gameid"), kGameId);
        } else {
            EXPECT_EQ(sent[0].value("groupno"), kStaffGroup);  // a failure names the group
        }
        EXPECT_EQ(page->lbErrorMsg->text(), u8(c.line));
        EXPECT_EQ(lineColour(), kCrimson);
        EXPECT_EQ(page->btnVerifyOK->isVisible(), c.manualOffered);
        EXPECT_EQ(sounds(), c.sounds);
        // After one failed capture the face frame is still trying, yet the page is no longer busy
        // and the reader is on. This differs from a run without a failure so far, which holds the
        // reader.
        EXPECT_FALSE(page->CheckBusy);
        EXPECT_TRUE(readerRunning());
        // Closes the face run that is still open before the page is replaced. Whatever this sends
        // is cleared by the next case after its lookup.
        if (page->frmFaceMatch->IsCompareRunning())
            PageDrive::click(page->frmFaceMatch->btnCancel1);
    }
}

TEST_F(VerifyChecksTest, TheFifthFingerprintFailureOffersTheManualPass)
{
    openVenueCheck();
    ASSERT_TRUE(readCard(kFingered));
    // Goes one past the limit: the button is hidden for failures 1 to 4 and visible for 5 and 6.
    // The requests aren't cleared in between, so the report count must equal the failure number.
    for (int failure = 1; failure <= 6; ++failure) {
        SCOPED_TRACE(failure);
        fire("Recorder_FireMatchFail", kFingered, "");
        EXPECT_EQ(reports().size(), size_t(failure));
        EXPECT_EQ(page->btnVerifyOK->isVisible(), failure >= 5);
    }
    // The manual pass then goes out as a fingerprint pass with the mark.
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    click("btnVerifyOK");
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].value("finger"), u8("⊙").toStdString());
    EXPECT_EQ(reports()[0].value("verifymode"), "1");

    // A new lookup counts again from nought.
    ASSERT_TRUE(readCard(kFingered));
    // The same athlete is looked up again, so it is the lookup that resets the count, not a change
    // of athlete. Had the earlier failures still counted, the button would be visible by now.
    for (int failure = 1; failure <= 4; ++failure)
        fire("Recorder_FireMatchFail", kFingered, "");
    EXPECT_FALSE(page->btnVerifyOK->isVisible());
}

TEST_F(VerifyChecksTest, DecliningTheManualPassReportsNothingAndReadsCardsAgain)
{
    openVenueCheck();
    ASSERT_TRUE(readCard(kNoFingers));
    ASSERT_TRUE(page->btnVerifyOK->isVisible());
    server().clearRequests();
    // Clears earlier texts so that the exact comparison below sees this question alone.
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::No);
    click("btnVerifyOK");
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{u8("该运动员无法指纹比对，请自行确认是否具有参赛资格！\r\r是否真的确认？")});
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(page->CheckBusy);
    // Declining leaves the button in place, so the operator can still confirm this athlete later.
    EXPECT_TRUE(page->btnVerifyOK->isVisible());
    EXPECT_TRUE(readCard(kFingered));
    EXPECT_EQ(page->CheckAthleteId, "A1");
}

// The reader waits while a finger is matched, so an outcome cannot land on
// another athlete; one that arrives for an athlete no longer shown is dropped.
TEST_F(VerifyChecksTest, AFingerprintMatchHoldsTheReaderAndAStaleOutcomeIsDiscarded)
{
    openVenueCheck();
    ASSERT_TRUE(readCard(kFingered));
    EXPECT_TRUE(recorder.take().contains(u8("StartMatch(A1|张三)")));
    EXPECT_TRUE(page->CheckBusy);
    EXPECT_FALSE(readerRunning());
    EXPECT_FALSE(readCard(kNoCard));  // the card waits
    EXPECT_EQ(page->CheckAthleteId, "A1");

    // The operator looks the next athlete up by hand meanwhile.
    search(kNoCard);
    EXPECT_TRUE(recorder.take().contains(u8("StartMatch(A3|王五)")));
    server().clearRequests();
    // Both outcomes name A1 while A3 is on screen. They must not report, show a line or add to the
    // failure count, and A3's own match has to stay open, so the page remains busy.
    fire("Recorder_FireMatchOK", kFingered, "右手食指");
    fire("Recorder_FireMatchFail", kFingered, "");
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(page->lbErrorMsg->isHidden());
    EXPECT_EQ(page->CheckFailCount, 0);
    EXPECT_TRUE(page->CheckBusy);

    // The same callback with the id of the athlete on screen is accepted, so the id alone decides
    // which outcome counts.
    fire("Recorder_FireMatchOK", kNoCard, "左手拇指");
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].value("athleteid"), "A3");
    EXPECT_EQ(reports()[0].value("finger"), "左手拇指");
    EXPECT_TRUE(readerRunning());

    // The library's window closed without an outcome: the reader reads again.
    ASSERT_TRUE(readCard(kFingered));
    EXPECT_FALSE(readerRunning());
    server().clearRequests();
    // Reports the end of the library's work without a match result. The page has to free the
    // reader on this too, or it would stay stopped after a closed window.
    EXPECT_EQ(recorder.entry<int (*)(int)>("Recorder_FireWorkEnd")(0), 1);
    EXPECT_FALSE(page->CheckBusy);
    EXPECT_TRUE(readerRunning());
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(readCard(kNoFingers));
}

TEST_F(VerifyChecksTest, WithoutTheFingerprintLibraryTheReaderGoesOn)
{
    // The directory object has to live through the test, since its destructor removes the folder
    // the loader is pointed at.
    QTemporaryDir empty;
    // Replaces the recorder's folder set in SetUp. The page already exists but has not opened a
    // check yet, and TearDown resets the folder.
    LibraryLoader::UseFolder(empty.path());
    openVenueCheck();
    ASSERT_TRUE(readCard(kFingered));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("指纹模块未正常启动！")});
    EXPECT_FALSE(page->CheckBusy);
    EXPECT_TRUE(readerRunning());
    // The button stays usable after the message, so the match can be tried again.
    EXPECT_TRUE(page->btnMatchFinger->isEnabled());
}

TEST_F(VerifyChecksTest, CancellingAFaceRunGivesTheReaderBack)
{
    openVenueCheck();
    clickTick("rbFirstPhoto");
    ASSERT_TRUE(readCard(kFingered));
    ASSERT_TRUE(page->frmFaceMatch->IsCompareRunning());
    EXPECT_TRUE(page->CheckBusy);
    EXPECT_FALSE(readerRunning());
    EXPECT_FALSE(readCard(kNoCard));
    server().clearRequests();

    // No capture has failed yet, so this cancel reports nothing. After failed comparisons the same
    // button does send a report, as a later test expects.
    PageDrive::click(page->frmFaceMatch->btnCancel1);
    EXPECT_FALSE(page->frmFaceMatch->IsCompareRunning());
    EXPECT_FALSE(page->CheckBusy);
    EXPECT_TRUE(readerRunning());
    EXPECT_EQ(page->myIDCardFrame->Card().ReadFailCount, 0);
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(readCard(kNoCard));
    EXPECT_EQ(page->CheckAthleteId, "A3");
}

// Runs without a comparison report nothing, and leave the reader reading.
TEST_F(VerifyChecksTest, FaceRunsWithoutAnAnswerReportNothing)
{
    struct Case {
        const char* name;
        bool outage;
        bool cardChoice;
        const ShownAthlete* athlete;
        const char* line;  // nullptr: the line stays hidden
        bool manualOffered;
    };
    // In the outage the service answers with an error and no score, and its text becomes the
    // message line. In the other case the service would pass any comparison, so the failures can
    // only come from the missing card photo.
    const Case cases[] = {
        {"face service outage", true, false, &kFingered, "pic not has face", true},
        {"no card photo", false, true, &kNoCard, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPage();
        // Both branches set the reply, because the one from the previous case would otherwise
        // still apply.
        if (c.outage)
            face.setMethodReply(R"({"error_code":222202,"error_msg":"pic not has face"})");
        else
            facePasses(true);
        openVenueCheck();
        clickTick(c.cardChoice ? "rbFirstPhotoIDCard" : "rbFirstPhoto");
        ASSERT_TRUE(readCard(*c.athlete));
        server().clearRequests();
        PromptSound::ClearPlayed();
        // Three failed captures end the run by themselves. Each plays a sound, but none is
        // reported because no comparison was completed.
        captureFaces(3);
        EXPECT_FALSE(page->frmFaceMatch->IsCompareRunning());
        EXPECT_EQ(page->frmFaceMatch->FailureCount(), 3);  // counted as failed captures
        EXPECT_TRUE(reports().empty());
        EXPECT_EQ(sounds(), QStringList({"no1.wav", "no1.wav", "no1.wav"}));
        if (c.line) {
            EXPECT_EQ(page->lbErrorMsg->text(), u8(c.line));
            EXPECT_EQ(lineColour(), kCrimson);
        } else {
            EXPECT_TRUE(page->lbErrorMsg->isHidden());
        }
        EXPECT_EQ(page->btnVerifyOK->isVisible(), c.manualOffered);
        EXPECT_FALSE(page->CheckBusy);
        EXPECT_TRUE(readerRunning());
        // Nor does the frame's cancel after such a run.
        PageDrive::click(page->frmFaceMatch->btnCancel1);
        if (c.outage) {
            EXPECT_TRUE(reports().empty());
        }
    }
}

TEST_F(VerifyChecksTest, CancellingAfterAFailedRunReportsOneMoreFailure)
{
    facePasses(false);
    openVenueCheck();
    clickTick("rbFirstPhoto");
    ASSERT_TRUE(readCard(kFingered));
    server().clearRequests();
    // Each completed comparison that fails sends its own report, giving three before the run ends.
    // The cancel that follows adds the fourth.
    captureFaces(3);
    EXPECT_EQ(reports().size(), 3u);
    EXPECT_TRUE(page->btnVerifyOK->isVisible());
    PageDrive::click(page->frmFaceMatch->btnCancel1);
    ASSERT_EQ(reports().size(), 4u);
    EXPECT_EQ(reports()[3].value("verifymode"), "9");
    EXPECT_EQ(page->lbErrorMsg->text(), u8("人脸识别失败！"));
}

TEST_F(VerifyChecksTest, OtherChecksWaitWhileAFaceRunRuns)
{
    struct Case {
        const ShownAthlete* athlete;
        const char* button;
        const char* message;
    };
    // A2 stands in the second row because the manual button has to be visible to be clicked. The
    // two face buttons give a different message from the others.
    const Case cases[] = {
        {&kFingered, "btnMatchFinger", "请先关闭人脸检测窗口！"},
        {&kNoFingers, "btnVerifyOK", "请先关闭人脸检测窗口！"},
        {&kFingered, "btnMatchFace", "请先关闭原有人脸检测窗口！"},
        {&kFingered, "btnMatchFace1", "请先关闭原有人脸检测窗口！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        freshPage();
        openVenueCheck();
        clickTick("rbFirstPhoto");
        ASSERT_TRUE(readCard(*c.athlete));
        ASSERT_TRUE(page->frmFaceMatch->IsCompareRunning());
        // The lookup's calls are dropped, so a StartMatch found afterwards could only come from
        // the click.
        recorder.take();
        DialogService::ClearShownTexts();
        click(c.button);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.message)});
        EXPECT_TRUE(page->frmFaceMatch->IsCompareRunning());
        // The refused click must leave the running comparison's kind as it was, which matters most
        // for the buttons that would start another face run.
        EXPECT_EQ(page->CheckCompareKind, 0);
        // The calls are joined into one text so that a match started for any athlete would be
        // found.
        EXPECT_FALSE(recorder.take().join("").contains("StartMatch"));
        EXPECT_TRUE(page->CheckBusy);
    }
}

// The stand-in's demo answers: numbers per group, the same number again for
// the same athlete, and a log row for every report.
class VerifyChecksDemoTest : public ResultDemoTest {
protected:
    void SetUp() override
    {
        LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
        ResultDemoTest::SetUp();
        LoginRecord& login = DM->Login;
        login.userid = "13800000001";
        login.staffid = "S0001";
        login.orgname = u8("示范市体育局");
        // The client gets its own copy of the session values, so it is called after the login
        // record has been filled in. The staff id set here is the one later expected in the log.
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        recorder.take();
    }

    void TearDown() override
    {
        ResultDemoTest::TearDown();
        LibraryLoader::UseFolder(QString());
    }

    void lookUp(const char* idCard)
    {
        type("edtSearchNo", QString::fromLatin1(idCard));
        pressEnter("edtSearchNo");
    }

    void passByHand()
    {
        ASSERT_TRUE(page->btnVerifyOK->isVisible());
        DialogService::PushAnswer(DialogService::Yes);
        click("btnVerifyOK");
    }

    // Reads the highest number given out so far, so the test can work out the next one whatever
    // the demo data holds. With a highest number of 5, the next athlete must get 6.
    int highestInGroup()
    {
        // The table name ends in the current year, so SQLite builds it from the local date and the
        // schema tells whether it exists. Without such a table the answer is 0 and numbering is
        // expected to start at 1.
        const auto tables = devserver::demoQuery(database,
                                                 "select name from sqlite_master where name = "
                                                 "'tbAthlete_Declared_' || strftime('%Y', 'now', 'localtime')",
                                                 {});
        if (tables.empty())
            return 0;
        // A table name can't be bound as a parameter, so it is joined into the text. max() over no
        // rows gives null, which ifnull() turns into 0.
        const auto rows = devserver::demoQuery(
            database, "select ifnull(max(BoneAgeNo), 0) as Top from " + tables.front().at("name") +
                          " where OrgID = 'DEMO01' and BoneAgeGroup = 3",
            {});
        return rows.empty() ? 0 : std::stoi(rows.front().at("Top"));
    }

    RecorderLibrary recorder{QStringLiteral("bindings"), QStringLiteral("Dactyra")};
};

TEST_F(VerifyChecksDemoTest, BoneAgeNumbersFollowTheGroupAndEveryReportIsLogged)
{
    // Read before the first pass, because each newly numbered athlete raises the highest value.
    const int first = highestInGroup() + 1;
    // Remembers the last log id, so rows from the demo data stay out of the comparison at the end.
    const auto before =
        devserver::demoQuery(database, "select ifnull(max(ID), 0) as Last from tbAthlete_VerifyLog", {});
    ASSERT_EQ(before.size(), 1u);
    page->OpenBoneAgeCheck();
    ASSERT_EQ(page->CheckGroupNo, 3);
    // Pads to four digits in base 10, so 12 becomes "0012", as the page shows it.
    auto numberText = [](int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); };

    lookUp("990102200711050017");  // 王子豪, marked without fingerprints
    passByHand();
    EXPECT_EQ(page->lbBoneageNo->text(), numberText(first));
    lookUp("990102200711050017");
    passByHand();
    EXPECT_EQ(page->lbBoneageNo->text(), numberText(first));  // the same athlete keeps the number

    lookUp("990101200803120020");  // 陈晓雨: the fingerprint match starts
    ASSERT_EQ(page->CheckAthleteId, "V0001");
    // A failure comes first to show that it is logged but uses up no number: the pass after it
    // still gets first + 1.
    recorder.entry<FireMatch>("Recorder_FireMatchFail")(1, "V0001", "");
    recorder.entry<FireMatch>("Recorder_FireMatchOK")(1, "V0001", AnsiText(u8("右手食指")));
    EXPECT_EQ(page->lbBoneageNo->text(), numberText(first + 1));
    EXPECT_EQ(page->lbErrorMsg->text(), u8("指纹比对成功！"));
    // A look at the tab after a numbered pass, on request.
    if (const QString shot = qEnvironmentVariable("QV_VERIFY_CHECKS_SCREENSHOT"); !shot.isEmpty()) {
        // Lets pending layout and paint events run, so the picture shows the finished state.
        QCoreApplication::processEvents();
        page->grab().save(shot);
    }

    const auto log = devserver::demoQuery(
        database,
        "select AthleteID, StaffID, GameID, VerifyType, VerifyTime, Finger, Result, EnrollYear from "
        "tbAthlete_VerifyLog where ID > ?1 order by ID",
        {before.front().at("Last")});
    // Two manual passes of V0002 and one failure and one pass of V0001 make four rows. The
    // repeated pass has its own row although it gave no new number.
    ASSERT_EQ(log.size(), 4u);
    const struct {
        const char *athlete, *finger, *result;
    } expected[] = {{"V0002", "⊙", "1"}, {"V0002", "⊙", "1"}, {"V0001", "", "0"}, {"V0001", "右手食指", "1"}};
    // The time must be complete down to three digits of milliseconds; its value isn't compared, as
    // it depends on when the test runs.
    const QRegularExpression time(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}$"));
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].at("AthleteID"), expected[i].athlete);
        EXPECT_EQ(log[i].at("Finger"), expected[i].finger);
        EXPECT_EQ(log[i].at("Result"), expected[i].result);
        EXPECT_EQ(log[i].at("StaffID"), "S0001");
        // In this check the log's GameID column is expected to hold 3, the same value as the group
        // number, for passes and failures alike.
        EXPECT_EQ(log[i].at("GameID"), "3");
        EXPECT_EQ(log[i].at("EnrollYear"), QDate::currentDate().toString("yyyy").toStdString());
        EXPECT_TRUE(time.match(QString::fromStdString(log[i].at("VerifyTime"))).hasMatch())
            << log[i].at("VerifyTime");
    }
}
