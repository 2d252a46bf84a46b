// Venue identity checks in a row through the real page, against the stand-in
// over loopback: for each check a card laid on the simulated reader, the
// lookup (a scripted answer with 60 KB photos), a face pass against the
// stand-in face service over HTTPS, and the pass reported. Time per check at
// 200 and 400 checks; goal: the time of 400 at most 2.2 x the time of 200.
#include "BenchGoal.h"
#include "BenchRig.h"

#include "CameraSource.h"
#include "ComboEdit.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "FaceService.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "IdCardReader.h"
#include "PromptSound.h"
#include "TrustedCertificate.h"
#include "UForm_Result.h"

#include <QBuffer>
#include <QRadioButton>
#include <QRandomGenerator>

#include <atomic>
#include <map>
#include <optional>

namespace {

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;

// A JPEG of about the given size: noise compresses badly, so the size
// follows the picture's area.
QByteArray noiseJpeg(int targetBytes)
{
    // The fixed seed makes the same picture, and so the same load, in each run.
    QRandomGenerator random(7);
    // Tries 120 x 160, then 130 x 173 and so on until the encoded picture is big enough. The
    // result is therefore at least targetBytes, usually a little more.
    for (int side = 120;; side += 10) {
        QImage picture(side, side * 4 / 3, QImage::Format_RGB32);
        // Only red is random; green and blue are plain ramps that wrap at 256.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(int(random.bounded(256)), (x * 7) % 256, (y * 5) % 256));
        QByteArray bytes;
        QBuffer out(&bytes);
        // The buffer writes into bytes and must be open before save() is given it.
        out.open(QIODevice::WriteOnly);
        picture.save(&out, "JPG", 80);
        if (bytes.size() >= targetBytes)
            return bytes;
    }
}

// Text that does not parse becomes an empty array, so a typing error in a scripted answer shows up
// as an answer without rows.
JsonValue jsonRows(std::string_view text)
{
    return JsonValue::parse(text).value_or(JsonValue::array());
}

QImage facePicture()
{
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(qRgb(180, 160, 140));
    return picture;
}

// Ten fixed digits and i padded to eight make 18 characters: i = 399 gives 110101200800000399.
// Each check in a run thus has a card number of its own.
std::string cardNumber(int i)
{
    return QStringLiteral("1101012008%1").arg(i, 8, 10, QLatin1Char('0')).toStdString();
}

// The face service's settings come before the data module that reads them.
struct FaceServiceFirst {
    devserver::FaceService face{"faceclient", "facesecret"};
    // Optional, so that it can be made after the service has started and dropped before the
    // service stops.
    std::optional<TrustedCertificate> trusted;

    FaceServiceFirst()
    {
        face.start();
        trusted.emplace(face.certificatePem());
        // The port is asked for once the service is running. The client id and secret below must
        // equal those given to the service's constructor.
        DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(face.port()));
        DeploySettings::Override("Face", "ClientId", "faceclient");
        DeploySettings::Override("Face", "ClientSecret", "facesecret");
        // Every comparison passes.
        face.setMethodReply(R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":95}})");
    }
    ~FaceServiceFirst()
    {
        // The reverse of the constructor. ClearOverrides takes no names, so it is not limited to
        // the three settings made here.
        trusted.reset();
        face.stop();
        DeploySettings::ClearOverrides();
    }
};

// The order of the bases matters: FaceServiceFirst is built before BenchRig and destroyed after
// it, so the face settings and service are there for the data module's whole life.
struct VerifyRig : FaceServiceFirst, BenchRig {
    std::unique_ptr<TFrmResult> page;
    // A borrowed pointer: the page's card frame is given the reader itself. It stays null when
    // ready is false, so check() must not be called then.
    SimulatedIdCardReader* reader = nullptr;
    SimulatedCamera* camera = nullptr;
    std::string photoText;
    QByteArray cardPhoto;
    std::atomic<int> reports{0};
    bool ready = false;

    VerifyRig()
    {
        DialogService::UseScript(true);
        PromptSound::UseScript(true);
        dm->Login.userid = QStringLiteral("13800000001");
        dm->Login.staffid = QStringLiteral("5001");
        dm->Login.functionpass = QStringLiteral("FP");
        dm->Login.userflag = 22;
        dm->Login.userpower = 9;
        // Comes after the login fields are filled, since it passes them on; the function pass is
        // the one the scripted Info_Staff row returns.
        dm->InterfaceClient->SetSessionUser(dm->Login.orgid, dm->Login.userid, dm->Login.staffid,
                                            dm->Login.functionpass);
        dm->RefreshFaceToken();
        // 60 KB of JPEG makes at least 81,920 characters of Base64. Each lookup answer carries
        // this text twice, as the athlete's photo and as the card's.
        photoText = noiseJpeg(60 * 1024).toBase64().toStdString();
        cardPhoto = noiseJpeg(8 * 1024);
        // The answers are in place before the page exists, so requests it makes while opening
        // already find them.
        scriptServer();

        page = std::make_unique<TFrmResult>();
        page->resize(1400, 900);
        page->show();
        page->OpenVenueCheck();
        // The widgets the checks drive may be absent after opening; the rest of the setup is then
        // left out and the benchmark reports an error.
        ready = page->myIDCardFrame && page->frmFaceMatch && page->cmbSport_Athlete && page->rbFirstPhoto;
        if (!ready)
            return;
        auto owned = std::make_unique<SimulatedIdCardReader>();
        // The plain pointer is taken before the move, which leaves owned empty.
        reader = owned.get();
        page->myIDCardFrame->SetReader(std::move(owned));
        camera = new SimulatedCamera;
        // The offered mode has the size of the one picture the camera delivers, 800 x 600.
        camera->SetSettings({{800, 600, 30}});
        camera->SetPictures({facePicture()});
        page->frmFaceMatch->SetCameraSource(camera);
        // The sport picked as the operator picks it; then the registered photo first.
        page->cmbSport_Athlete->setCurrentIndex(0);
        // Setting the index is only half of a pick, so the popup's close handler is called by hand
        // as well.
        page->cmbSport_AthleteClosePopup();
        page->rbFirstPhoto->setChecked(true);
    }

    ~VerifyRig()
    {
        // The page goes first, while the scripted sounds and dialogs, the data module and the face
        // service are all still up.
        page.reset();
        PromptSound::UseScript(false);
        DialogService::UseScript(false);
    }

    void scriptServer()
    {
        server->answerSql(Role::Org, "Info_Staff", Reply::rows(jsonRows(R"([{"functionpass":"FP"}])")));
        server->answer(Role::Org, "Interface_Get_GameList",
                       Reply::rows(jsonRows(R"([{"gamename":"示范运动会","gameid":"7","orgid":"ORG1"}])")),
                       "verifygamelist");
        // Two kinds of request end here: sportlist gets a single sport, and any other functitle
        // gets one athlete built from the request.
        server->handle(Role::Org, "Interface_Athlete_Info_Function", [this](const RecordedRequest& req) {
            if (req.value("functitle") == "sportlist")
                return Reply::rows(jsonRows(R"([{"sportname":"田径"}])"));
            JsonValue card = JsonValue::object();
            for (const auto& [key, value] :
                 std::initializer_list<std::pair<const char*, std::string>>{
                     {"photo", photoText}, {"nation", "汉"}, {"birthday", "20080101"}, {"address", "示范路1号"},
                     {"idcard", req.value("idcardno")}, {"org", "示范市公安局"}, {"term", "20200101-20300101"},
                     {"gender", "男"}, {"name", "测试运动员"}})
                card.add(key, JsonValue::string(value));
            JsonValue row = JsonValue::object();
            // The requested card number is echoed, so each card finds a matching athlete: number
            // 110101200800000003 gives athlete A110101200800000003.
            for (const auto& [key, value] : std::initializer_list<std::pair<const char*, std::string>>{
                     {"athleteid", "A" + req.value("idcardno")}, {"name", "测试运动员"}, {"gender", "男"},
                     {"birthyear", "2008"}, {"nativeplace", "示范市"}, {"sport", "田径"}, {"unit", "示范市体校"},
                     {"enrollid", "E1"}, {"coach", "王永刚"}, {"remark", ""}, {"idcard", req.value("idcardno")},
                     {"isnonlocal", "0"}, {"isprofessional", "0"}, {"photo", photoText}, {"finger", "2"},
                     {"needfinger", "1"}})
                row.add(key, JsonValue::string(value));
            row.add("idcardinfo", std::move(card));
            JsonValue fingers = JsonValue::array();
            JsonValue finger = JsonValue::object();
            finger.add("fingername", JsonValue::string("右手食指"));
            fingers.append(std::move(finger));
            row.add("fingerlist", std::move(fingers));
            JsonValue rows = JsonValue::array();
            rows.append(std::move(row));
            return Reply::rows(std::move(rows), 8);
        });
        server->handle(Role::Org, "Interface_Athlete_Flags_Function", [this](const RecordedRequest&) {
            // Counts each call of this function without looking at its functitle; the empty Reply
            // is the answer.
            ++reports;
            return Reply();
        });
    }

    // One check: the card read by the reader's own ticks, the face run fed
    // by camera frames, the pass reported.
    bool check(int i)
    {
        // The count before the card is laid; a change from it is what ends the loops below.
        const int before = reports;
        // These texts repeat what the scripted lookup returns in idcardinfo, except that the term
        // is two dates here and one joined text there.
        SimulatedCard card{QStringLiteral("测试运动员"), QStringLiteral("男"), QStringLiteral("汉"),
                           QStringLiteral("20080101"), QStringLiteral("示范路1号"),
                           QString::fromStdString(cardNumber(i)), QStringLiteral("示范市公安局"),
                           QStringLiteral("20200101"), QStringLiteral("20300101"), cardPhoto};
        reader->LayCard(card);
        TFrmResult* p = page.get();
        // The timer's handler is called directly, so no check waits for the timer's interval. Both
        // loops stop at the first report and are bounded, at most 20 ticks of 12 frames each, so a
        // check that never passes still ends.
        for (int tick = 0; tick < 20 && reports == before; ++tick) {
            if (p->myIDCardFrame->ReadIDCardTimer->isActive())
                p->myIDCardFrame->ReadIDCardTimerTimer();
            for (int frame = 0; frame < 12 && p->frmFaceMatch->IsCompareRunning() && reports == before; ++frame)
                camera->DeliverFrame();
        }
        // The reader back to its next card.
        for (int tick = 0; tick < 4 && p->myIDCardFrame->ReadIDCardTimer->isActive(); ++tick)
            p->myIDCardFrame->ReadIDCardTimerTimer();
        // Exactly one report counts as a pass; none, or a second one arriving during the last
        // ticks, makes the check fail.
        return reports == before + 1;
    }
};

// Milliseconds of a whole run by number of checks, for main to compare.
std::map<long long, double>& checkTimes()
{
    static std::map<long long, double> figures;
    return figures;
}

void VenueChecks(benchmark::State& state)
{
    VerifyRig rig;
    // Must come before the first check, which would use the null reader.
    if (!rig.ready) {
        state.SkipWithError("the identity-check tab has no reader or photo frame");
        return;
    }
    const int checks = static_cast<int>(state.range(0));
    double totalMs = 0;
    int passed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Card numbers start at 0 again in each run, and each size has a rig of its own, so 400
        // begins with the same cards as 200.
        for (int i = 0; i < checks; ++i)
            passed += rig.check(i) ? 1 : 0;
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double perRun = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_check"] = perRun / checks;
    state.counters["passed"] = passed / static_cast<double>(state.iterations());
    // A check that gives up early would distort the time, so 199 passes out of 200 already mark
    // the run as failed.
    if (passed != checks * static_cast<int>(state.iterations()))
        state.SkipWithError("not every check was passed and reported");
    checkTimes()[checks] = perRun;
}

}  // namespace

// A single iteration, so the time kept for each size is that of one run in a fresh rig.
BENCHMARK(VenueChecks)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    const int code = RunBenchmarks(argc, argv);
    const auto& t = checkTimes();
    // Skipped unless both sizes ran, as a filter may leave one out.
    if (t.count(200) && t.count(400)) {
        // Steady cost per check gives 2.0, say 8,000 ms against 4,000 ms; a higher ratio means
        // that checks get slower as they add up.
        const double ratio = t.at(400) / t.at(200);
        std::printf("VenueChecks: %.1f ms for 400 checks (%.2f ms each) is %.2f x %.1f ms for 200 (%.2f ms each; "
                    "goal at most 2.2 x): %s\n",
                    t.at(400), t.at(400) / 400, ratio, t.at(200), t.at(200) / 200, GoalMet(ratio, 2.2));
    }
    // The comparison above is only printed and does not change the exit code.
    return code;
}
