// The data module's media services against the stand-in servers: face
// comparison, photo uploads, stored pictures, medical pages, logos,
// documents, prompt sounds and identity-card records.
#include "DataModuleTestSupport.h"

#include "DemoMethods.h"
#include "DialogService.h"
#include "FaceService.h"
#include "HeldPort.h"
#include "IDCard_Frame.h"
#include "PromptSound.h"
#include "ShellOpen.h"
#include "TrustedCertificate.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QStringEncoder>

#include <functional>
#include <optional>

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;

namespace {

using Keys = std::vector<std::string>;

// Draws a 4 by 3 picture in one colour and returns it encoded as PNG, so no image file has to lie
// beside the tests. Callers compare the bytes with what was sent or stored; two colours give two
// different byte strings.
QByteArray pngBytes(QColor colour = Qt::red)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes through the pointer, so after save() the array holds
    // the finished PNG.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Plain Base64 without line breaks, as std::string because the JSON helpers and the recorded
// requests work with that type. Comparisons with a sent body are exact, so the client must send
// this form too.
std::string base64(const QByteArray& bytes)
{
    return bytes.toBase64().toStdString();
}

// A successful reply of one row with one field. The key is a parameter because callers also put a
// value under other names, such as "sportlogo" or "athleteid", to find out which key the client
// reads. An empty value stands for a record with no picture stored.
Reply photoRow(const std::string& key, const std::string& value)
{
    JsonValue row = JsonValue::object();
    row.add(key, JsonValue::string(value));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return Reply::rows(std::move(rows), 8);
}

// A label that was never given a pixmap, or whose pixmap was cleared, returns a null one, so one
// check covers both states.
bool hasPicture(const QLabel& label)
{
    return !label.pixmap().isNull();
}

// Replaces a file that is already there, and does not create folders. It returns void because
// ASSERT_TRUE needs that; a failed open leaves only this helper, so the calling test is marked
// failed but runs on. The data reaches the disk when the QFile is destroyed on return.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds expected lists from UTF-8 source literals, so that Chinese text can be compared with the
// client's QStrings.
QStringList utf8List(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// Base fixture for the tests here. The dialog and sound recorders are reached through static calls
// and so are shared between tests; SetUp empties them, and a test with several cases has to clear
// the dialog texts itself between the cases that show one.
class MediaTest : public DataModuleTest {
protected:
    // The base SetUp has to run first, since signIn() and the folder setting write through dm.
    void SetUp() override
    {
        DataModuleTest::SetUp();
        signIn();
        DialogService::ClearShownTexts();
        // In script mode the tests read what would have been opened from OpenedUrls(), so no
        // program starts on the desktop.
        ShellOpen::UseScript(true);
        PromptSound::ClearPlayed();
        // Points the report documents at the test's own folder. The tests look for the written
        // files in its "myDocument" subfolder.
        dm->DocumentsFolder = filePath("Documents");
    }

    // Fills in the login without a server call. "FP-OLD" is a marker: where a test makes the
    // server answer the pass query with "FP-NEW", the value found in the next request tells
    // whether the method fetched a new pass or sent the one from the login.
    void signIn()
    {
        dm->Login.orgid = "ORG1";
        dm->Login.userid = "13800000001";
        dm->Login.staffid = "S01";
        dm->Login.functionpass = "FP-OLD";
    }

    // Returns the single recorded request of a method. Only that method is counted, so a query for
    // the function pass beside it does no harm. EXPECT is used because ASSERT cannot be used in a
    // function that returns a value; with no request an empty one comes back, and the caller's
    // checks then fail instead of reading past the list. Clear the requests before a second call
    // of the same method.
    RecordedRequest only(const std::string& method)
    {
        const auto got = server().requests(method);
        EXPECT_EQ(got.size(), 1u) << method;
        return got.empty() ? RecordedRequest{} : got.back();
    }

    QStringList shown() const { return DialogService::ShownTexts(); }
};

// ---- face comparison ------------------------------------------------------------

class FaceCompareTest : public MediaTest {
protected:
    // The order matters. The face service must run before its certificate and port are known, and
    // the settings must be in place before makeDataModule() builds the module that uses them. The
    // new module does not carry the login that the base class filled in, hence the second
    // signIn().
    void SetUp() override
    {
        MediaTest::SetUp();
        ASSERT_TRUE(face.start());
        trusted.emplace(face.certificatePem());
        DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(face.port()));
        DeploySettings::Override("Face", "ClientId", "faceclient");
        DeploySettings::Override("Face", "ClientSecret", "facesecret");
        makeDataModule();
        signIn();
        // Fetches the token that later appears in the address of each comparison. Without it the
        // tests would fail further on, with a less clear message.
        ASSERT_EQ(dm->RefreshFaceToken(), "demo-face-token");
    }

    // Reads the body of the latest comparison as JSON. A body that does not parse gives an empty
    // value, which the caller's size check rejects before it indexes the two images.
    JsonValue sentImages() const
    {
        auto body = JsonValue::parse(face.lastBody());
        return body ? *body : JsonValue();
    }

    // Gives up the trust in the test certificate before the base class takes down the rest, in the
    // reverse order of SetUp.
    void TearDown() override
    {
        trusted.reset();
        MediaTest::TearDown();
    }

    // The id and secret must equal the "ClientId" and "ClientSecret" overrides in SetUp.
    devserver::FaceService face{"faceclient", "facesecret"};
    // Optional because the certificate exists only once the service has started, so it cannot be
    // built together with the fixture.
    std::optional<TrustedCertificate> trusted;
};

// Checks the body sent for each mode. Mode 1 marks the second picture as an identity-card picture
// and switches the liveness check of the first one off. The other modes tried, including the
// unknown -1, count as two live pictures: "LIVE" for the second and "NORMAL" liveness for the
// first.
TEST_F(FaceCompareTest, RequestByMode)
{
    struct Case {
        int mode;
        const char* secondType;
        const char* firstLiveness;
    } cases[] = {{1, "IDCARD", "NONE"}, {0, "LIVE", "NORMAL"}, {2, "LIVE", "NORMAL"}, {-1, "LIVE", "NORMAL"}};
    for (const Case& c : cases) {
        // The result is left alone on purpose: only the request matters here, and an empty second
        // picture is no fair input for a score.
        dm->CompareFaces("TElWRQ==", "", c.mode);
        EXPECT_EQ(face.lastTarget(), "/rest/2.0/face/v3/match?access_token=demo-face-token");
        // ASSERT rather than EXPECT, since the loop below indexes both entries.
        const JsonValue images = sentImages();
        ASSERT_EQ(images.size(), 2u) << c.mode;
        // The keys are compared as a list, so their order in the JSON counts as well as their
        // names.
        const Keys keys{"image", "image_type", "face_field", "max_face_num", "face_type", "liveness_control"};
        for (std::size_t i = 0; i < 2; ++i) {
            Keys got;
            for (std::size_t k = 0; k < images.at(i).size(); ++k)
                got.push_back(images.at(i).keyAt(k));
            EXPECT_EQ(got, keys);
            EXPECT_EQ(images.at(i).find("image_type")->text(), "BASE64");
            EXPECT_EQ(images.at(i).find("face_field")->text(), "face_token");
            EXPECT_EQ(images.at(i).find("max_face_num")->text(), "1");
        }
        EXPECT_EQ(images.at(0).find("image")->text(), "TElWRQ==");
        EXPECT_EQ(images.at(1).find("image")->text(), "");  // sent as given, empty too
        EXPECT_EQ(images.at(0).find("face_type")->text(), "LIVE");
        EXPECT_EQ(images.at(0).find("liveness_control")->text(), c.firstLiveness) << c.mode;
        EXPECT_EQ(images.at(1).find("face_type")->text(), c.secondType) << c.mode;
        EXPECT_EQ(images.at(1).find("liveness_control")->text(), "NONE");
    }
}

// The limit is 80 and includes 80 itself: 80 gives 0, 79.99 gives -999. A score sent as text, such
// as "80.5", is read as a number. When no score can be read the two wrappers differ: the
// identity-card one returns FaceNotCompared, while the live one returns -999, the same as for a
// mismatch.
TEST_F(FaceCompareTest, ScoreThresholdAndUnreadableScores)
{
    struct Case {
        const char* result;
        int idCard;  // CompareFaceToIdCard
        int live;    // CompareLiveFaces
    } cases[] = {
        {R"({"score":80})", 0, 0},
        {R"({"score":79.99})", -999, -999},
        {R"({"score":100.0})", 0, 0},
        {R"({"score":"80.5"})", 0, 0},
        {R"({"SCORE":95})", TDM::FaceNotCompared, -999},  // key read as given, then lower case
        {R"({"score":"abc"})", TDM::FaceNotCompared, -999},
        {R"({})", TDM::FaceNotCompared, -999},
    };
    for (const Case& c : cases) {
        // Wraps the case's result in an otherwise successful reply, so that an error code cannot
        // be the reason for the outcome.
        face.setMethodReply(std::string(R"({"error_code":0,"error_msg":"SUCCESS","result":)") + c.result + "}");
        EXPECT_EQ(dm->CompareFaceToIdCard("QQ==", "Qg=="), c.idCard) << c.result;
        // Read before CompareLiveFaces runs, because the error text belongs to the latest call.
        if (c.idCard == TDM::FaceNotCompared) {
            EXPECT_EQ(dm->CallErrorText(), QString::fromUtf8("无效的接口返回值！")) << c.result;
        }
        EXPECT_EQ(dm->CompareLiveFaces("QQ==", "Qg=="), c.live) << c.result;
    }
}

// Keeps "these are two people" apart from "no comparison took place". A score under the limit is
// -999; an error from the service or a dead connection is FaceNotCompared, with the cause in
// CallErrorCode() and CallErrorText(). Merging the two would turn away the right person whenever
// the service is down.
TEST_F(FaceCompareTest, OutageIsNotReportedAsMismatch)
{
    // The stand-in scores the same picture 100 and different pictures 60.
    EXPECT_EQ(dm->CompareFaces("QUJD", "QUJD", 1), 0);
    // Two different pictures score 60, which is below 80, so this is a real mismatch and not an
    // error.
    EXPECT_EQ(dm->CompareFaces("QUJD", "REVG", 0), -999);

    // The same picture twice would score 100, so FaceNotCompared can come only from the error code
    // in this reply.
    face.setMethodReply(R"({"error_code":222202,"error_msg":"pic not has face"})");
    EXPECT_EQ(dm->CompareFaces("QUJD", "QUJD", 1), TDM::FaceNotCompared);
    EXPECT_EQ(dm->CallErrorCode(), 222202);
    EXPECT_EQ(dm->CallErrorText(), "pic not has face");

    // Nothing listens at the service's address.
    const devserver::HeldPort refused;
    DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(refused.port()));
    makeDataModule();
    // The token is set by hand because the service that hands it out cannot be reached at this
    // address; the comparison itself is then what fails.
    dm->InterfaceClient->SetFaceToken("demo-face-token");
    EXPECT_EQ(dm->CompareFaces("QUJD", "QUJD", 0), TDM::FaceNotCompared);
    // A failed connection has no code from the service, so -1 is reported, and the text ends with
    // the name of the called method. The checks below make sure that neither the client secret nor
    // the token, which is part of the request address, shows up in that text.
    EXPECT_EQ(dm->CallErrorCode(), -1);
    EXPECT_TRUE(dm->CallErrorText().endsWith(QString::fromUtf8("【match】"))) << dm->CallErrorText().toStdString();
    EXPECT_FALSE(dm->CallErrorText().contains("facesecret"));
    EXPECT_FALSE(dm->CallErrorText().contains("demo-face-token"));
    EXPECT_TRUE(shown().isEmpty());
}

// ---- photo uploads from files -----------------------------------------------------

TEST_F(MediaTest, UploadRequests)
{
    // answer() stays in force for the whole test, which the loop needs; answerOnce() in other
    // tests serves a single call. A default Reply counts as success, so the uploads return 0.
    server().answer(Role::Org, "Interface_Photo_Function", Reply());
    const QByteArray picture = pngBytes();
    // Relative to the current folder; blanks around the path stay for opening only.
    writeFile(filePath("  p 1.jpg "), picture);
    const QString path = QStringLiteral("  p 1.jpg ");

    // Each upload method has its own list of keys in its own order, and the list is compared
    // exactly. Adding or moving a parameter in one method must therefore be matched in its row
    // here.
    struct Case {
        std::function<int()> upload;
        Keys keys;
        std::vector<std::pair<std::string, std::string>> values;
    } cases[] = {
        {[&] { return dm->ImportStaffPhotoFile(path, "ORG9", "SCH1", "A77", 23); },
         {"orgid", "userid", "mstaffid", "functionpass", "stafftype", "athletetype", "schoolid", "sport", "addon",
          "name", "idcard", "athleteid", "phototype", "filename", "importflag"},
         {{"orgid", "ORG9"}, {"stafftype", "23"}, {"athletetype", "0"}, {"schoolid", "SCH1"}, {"athleteid", "A77"},
          {"phototype", "20"}}},
        {[&] { return dm->ImportGameAthletePhotoFile(path, "ORG9", "G 5"); },
         {"orgid", "stafftype", "gameid", "sport", "addon", "name", "idcard", "athleteid", "phototype", "filename",
          "userid", "mstaffid", "functionpass", "importflag", "functype", "functitle"},
         {{"stafftype", "21"}, {"gameid", "G 5"}, {"athleteid", ""}, {"phototype", "0"}, {"functype", "1"},
          {"functitle", "athletephoto"}}},
        {[&] { return dm->ImportAthletePhotoFile(path, "ORG9", "SCH1", 4); },
         {"orgid", "stafftype", "athletetype", "schoolid", "sport", "addon", "name", "idcard", "athleteid",
          "phototype", "filename", "userid", "mstaffid", "functionpass", "importflag"},
         {{"stafftype", "21"}, {"athletetype", "4"}, {"athleteid", ""}, {"phototype", "0"}}},
    };
    for (Case& c : cases) {
        // Needed because only() expects exactly one recorded upload for each case.
        server().clearRequests();
        EXPECT_EQ(c.upload(), 0);
        const RecordedRequest req = only("Interface_Photo_Function");
        EXPECT_EQ(req.keys(), c.keys);
        for (const auto& [k, v] : c.values)
            EXPECT_EQ(req.value(k), v) << k;
        // The file is opened under its name with the blanks, but the name sent is trimmed: "  p
        // 1.jpg " goes out as "p 1.jpg".
        EXPECT_EQ(req.value("filename"), "p 1.jpg");
        EXPECT_EQ(req.value("importflag"), "1");
        EXPECT_EQ(req.value("userid"), "13800000001");
        EXPECT_EQ(req.value("mstaffid"), "S01");
        // The pass comes from the login as it stands; these uploads do not fetch a new one.
        EXPECT_EQ(req.value("functionpass"), "FP-OLD");
        EXPECT_EQ(req.value("sport"), "");
        // The picture travels beside the named values, as Base64. The "?" makes a missing element
        // differ from an empty one in the failure message.
        EXPECT_EQ(req.bodyExtra.value_or("?"), base64(picture));
    }
    EXPECT_TRUE(shown().isEmpty());
}

// Covers the edges of the size limit and the ways a file can fail to load. A file of exactly
// MaxPictureFileBytes is sent, one byte more is refused, and an empty file is accepted. A refused
// file causes a dialog with its path in front of the reason, and no request.
TEST_F(MediaTest, UploadFilesThatCannotBeSent)
{
    server().answer(Role::Org, "Interface_Photo_Function", Reply());
    const QString missing = filePath("missing.jpg");
    const QString large = filePath("large.jpg");
    writeFile(large, QByteArray(TDM::MaxPictureFileBytes + 1, 'x'));
    const QString limit = filePath("limit.jpg");
    writeFile(limit, QByteArray(TDM::MaxPictureFileBytes, 'y'));
    const QString empty = filePath("empty.jpg");
    writeFile(empty, QByteArray());

    // The second row passes the test folder itself as the path; a folder cannot be read as a file,
    // so it ends like a missing one.
    struct Case {
        QString path;
        int code;
        QString message;
        bool sent;
    } cases[] = {
        {missing, TDM::PictureFileUnreadable, missing + QString::fromUtf8("-读取文件出错！"), false},
        {filePath(""), TDM::PictureFileUnreadable, filePath("") + QString::fromUtf8("-读取文件出错！"), false},
        {large, TDM::PictureFileTooLarge, large + QString::fromUtf8("-文件超过10MB，不能上传！"), false},
        {limit, 0, QString(), true},
        {empty, 0, QString(), true},
    };
    for (const Case& c : cases) {
        server().clearRequests();
        // Both recorders are cleared for each case, because the checks compare the whole list of
        // texts and the exact number of requests.
        DialogService::ClearShownTexts();
        EXPECT_EQ(dm->ImportAthletePhotoFile(c.path, "ORG1", "", 0), c.code) << c.path.toStdString();
        EXPECT_EQ(shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(server().requests("Interface_Photo_Function").size(), c.sent ? 1u : 0u);
    }
    // An empty file goes out as empty data (the REST client then leaves the element out).
    EXPECT_EQ(only("Interface_Photo_Function").bodyExtra.value_or(""), "");

    DialogService::ClearShownTexts();
    // A refusal by the server is treated like a local failure in the dialog, with the path in
    // front of the server's text, but its own code, here -7, is returned unchanged.
    server().answer(Role::Org, "Interface_Photo_Function", Reply::error(-7, "照片太模糊"));
    EXPECT_EQ(dm->ImportStaffPhotoFile(empty, "ORG1", "", "A1", 20), -7);
    EXPECT_EQ(shown(), QStringList{empty + QString::fromUtf8("-照片太模糊")});
}

// ---- stored pictures ----------------------------------------------------------------

TEST_F(MediaTest, PictureReadRequests)
{
    // The photo fields are empty because only the requests are of interest. An empty field still
    // counts as a successful read, so each method returns 0.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", photoRow("photo", ""));
    server().answer(Role::Org, "Interface_Coach_Function", photoRow("photo", ""));
    server().answer(Role::Org, "Interface_Game_Staff_Function", photoRow("photo", ""));
    QBuffer stream;
    // Two pairs of methods share a server method and differ only in a few values: the game photo
    // asks for phototype "0" and the refreshed one for "11". The exact lists catch a row that
    // borrows the other's value.
    struct Case {
        std::function<int()> read;
        std::string method;
        Keys keys;
        std::vector<std::pair<std::string, std::string>> values;
    } cases[] = {
        {[&] { return dm->LoadAthletePhoto("A1", 3, nullptr); }, "Interface_Athlete_Info_Function",
         {"orgid", "userid", "mstaffid", "athleteid", "functionpass", "functitle", "phototype"},
         {{"athleteid", "A1"}, {"functitle", "photo"}, {"phototype", "3"}}},
        {[&] { return dm->FetchAthleteGamePhoto("A2", &stream, nullptr); }, "Interface_Athlete_Info_Function",
         {"orgid", "userid", "mstaffid", "athleteid", "functionpass", "functitle", "phototype"},
         {{"athleteid", "A2"}, {"functitle", "gamephoto"}, {"phototype", "0"}}},
        {[&] { return dm->FetchRefreshedGamePhoto("A3", &stream, nullptr); }, "Interface_Athlete_Info_Function",
         {"orgid", "userid", "mstaffid", "athleteid", "functionpass", "functitle", "phototype"},
         {{"athleteid", "A3"}, {"functitle", "gamephoto"}, {"phototype", "11"}}},
        {[&] { return dm->LoadStaffPhotoByType("C1", nullptr, 23, "T9"); }, "Interface_Coach_Function",
         {"orgid", "userid", "mstaffid", "staffid", "functionpass", "phototype", "photoid", "functitle"},
         {{"staffid", "C1"}, {"phototype", "23"}, {"photoid", "T9"}, {"functitle", "photo"}}},
        {[&] { return dm->FetchStaffPhoto("C2", &stream, nullptr); }, "Interface_Coach_Function",
         {"orgid", "userid", "mstaffid", "staffid", "functionpass", "functitle", "phototype", "phototid"},
         {{"staffid", "C2"}, {"functitle", "photo"}, {"phototype", "20"}, {"phototid", "0"}}},
        {[&] { return dm->FetchGameStaffPhoto("C3", &stream, nullptr); }, "Interface_Game_Staff_Function",
         {"orgid", "userid", "mstaffid", "staffid", "functionpass", "functitle"},
         {{"staffid", "C3"}, {"functitle", "getphoto"}}},
    };
    for (Case& c : cases) {
        // Several cases use the same server method, so the requests of the case before have to go
        // first.
        server().clearRequests();
        EXPECT_EQ(c.read(), 0) << c.method;
        const RecordedRequest req = only(c.method);
        EXPECT_EQ(req.keys(), c.keys) << c.method;
        EXPECT_EQ(req.value("orgid"), "ORG1");
        EXPECT_EQ(req.value("mstaffid"), "S01");
        EXPECT_EQ(req.value("functionpass"), "FP-OLD");
        for (const auto& [k, v] : c.values)
            EXPECT_EQ(req.value(k), v) << c.method << " " << k;
    }

    server().clearRequests();
    // Without a stream the four fetch methods return NoPictureStream before they send anything.
    // They share one signature, which lets the loop hold them as one pointer type; dm.get() is
    // needed because a smart pointer has no ->* operator.
    for (auto fetch : {&TDM::FetchAthleteGamePhoto, &TDM::FetchRefreshedGamePhoto, &TDM::FetchStaffPhoto,
                       &TDM::FetchGameStaffPhoto})
        EXPECT_EQ((dm.get()->*fetch)("A1", nullptr, nullptr), TDM::NoPictureStream);
    EXPECT_TRUE(server().requests().empty());
}

// Follows one label and one stream through a good read, an empty one and a failed one. The order
// is needed: emptying can only be seen if the step before has left something in them.
TEST_F(MediaTest, StoredPictureEmptyAndFailedReads)
{
    const QByteArray picture = pngBytes();
    QLabel image;
    QBuffer stream;

    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", photoRow("photo", base64(picture)));
    EXPECT_EQ(dm->FetchAthleteGamePhoto("A1", &stream, &image), 0);
    EXPECT_EQ(stream.data(), picture);
    // The stream is rewound after filling, so a caller can read it without seeking first.
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_TRUE(hasPicture(image));

    // Nothing stored: the image is emptied, the stream too.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", photoRow("photo", ""));
    EXPECT_EQ(dm->FetchAthleteGamePhoto("A1", &stream, &image), 0);
    EXPECT_TRUE(stream.data().isEmpty());
    EXPECT_FALSE(hasPicture(image));

    // A failed call: its code, and the image stays blank.
    dm->ShowBase64Image(QString::fromLatin1(picture.toBase64()), &image);
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-5, "无此运动员"));
    EXPECT_EQ(dm->FetchAthleteGamePhoto("A1", &stream, &image), -5);
    // The label was given a picture again just before this call, so its being blank is the work of
    // the failed read and not left over from the empty one.
    EXPECT_FALSE(hasPicture(image));
    // The read methods hand failures back by code alone; whether to tell the user is up to the
    // caller.
    EXPECT_TRUE(shown().isEmpty());
}

// CurrentAthletePhoto keeps the Base64 text of the last photo of type 0. A successful load of type
// 0 sets it, to "" if nothing is stored; a successful load of another type, here 5, empties it; a
// failed load leaves it alone. The rows build on each other: the failure in the second row keeps
// the text from the first, and the fourth fills it again so that the fifth can empty it.
TEST_F(MediaTest, CurrentAthletePhotoFollowsTheLastLoad)
{
    const std::string stored = base64(pngBytes());
    struct Case {
        Reply reply;
        int photoType;
        int code;
        std::string current;  // "=" unchanged
        bool picture;
    } cases[] = {
        {photoRow("photo", stored), 0, 0, stored, true},
        {Reply::error(-3, "失败"), 0, -3, "=", false},
        {photoRow("photo", stored), 5, 0, "", true},
        {photoRow("photo", stored), 0, 0, stored, true},
        {photoRow("photo", ""), 0, 0, "", false},
    };
    QLabel image;
    for (const Case& c : cases) {
        // Taken before the call, so that a row marked "=" can be compared with the value left by
        // the row before it.
        const QString before = dm->CurrentAthletePhoto;
        server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", c.reply);
        EXPECT_EQ(dm->LoadAthletePhoto("A1", c.photoType, &image), c.code);
        EXPECT_EQ(dm->CurrentAthletePhoto, c.current == "=" ? before : QString::fromStdString(c.current));
        EXPECT_EQ(hasPicture(image), c.picture) << c.photoType;
    }
}

// Each saver fetches a picture and writes its decoded bytes to a path. The three server answers
// give a picture, an empty record and an error, and the rows show the matching result: 0 with a
// file, NoPictureStored or the server's code without one. A file that cannot be created gives
// PictureNotWritten.
TEST_F(MediaTest, FileSavers)
{
    const QByteArray picture = pngBytes(Qt::blue);
    server().answer(Role::Org, "Interface_Athlete_Info_Function", photoRow("photo", base64(picture)));
    server().answer(Role::Org, "Interface_Coach_Function", photoRow("photo", ""));
    server().answer(Role::Org, "Interface_Game_Staff_Function", Reply::error(-8, "没有照片"));

    struct Case {
        // A pointer to the member function lets the savers run through one loop, since they share
        // the same parameters. The label is passed as null: showing the picture is optional.
        int (TDM::*save)(const QString&, const QString&, QLabel*);
        QString path;
        int code;
        bool exists;
        QByteArray bytes;
    } cases[] = {
        {&TDM::SaveAthleteGamePhotoToFile, filePath("a.jpg"), 0, true, picture},
        {&TDM::SaveRefreshedGamePhotoToFile, filePath("b.jpg"), 0, true, picture},
        {&TDM::SaveStaffPhotoToFile, filePath("c.jpg"), TDM::NoPictureStored, false, QByteArray()},  // nothing stored: no file
        {&TDM::SaveGameStaffPhotoToFile, filePath("d.jpg"), -8, false, QByteArray()},
        {&TDM::SaveAthleteGamePhotoToFile, filePath("no/such/e.jpg"), TDM::PictureNotWritten, false, QByteArray()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((dm.get()->*c.save)("X1", c.path, nullptr), c.code) << c.path.toStdString();
        QFile file(c.path);
        EXPECT_EQ(file.exists(), c.exists) << c.path.toStdString();
        // The open call is part of the condition, so the bytes are compared only for a file that
        // should exist and can be read.
        if (c.exists && file.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(file.readAll(), c.bytes);
        }
    }
    // A failed fetch leaves an existing file as it was.
    writeFile(filePath("d.jpg"), "old");
    EXPECT_EQ(dm->SaveGameStaffPhotoToFile("X1", filePath("d.jpg"), nullptr), -8);
    QFile kept(filePath("d.jpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
}

// An empty text leaves the label as it is. The loading methods do blank the label for an empty
// record, so they cannot get that effect by passing the empty text on to ShowBase64Image.
TEST_F(MediaTest, ShowBase64ImageKeepsThePictureForAnEmptyText)
{
    QLabel image;
    TDM::ShowBase64Image(QString::fromLatin1(pngBytes().toBase64(QByteArray::Base64Encoding)), &image);
    ASSERT_TRUE(hasPicture(image));
    TDM::ShowBase64Image("", &image);
    EXPECT_TRUE(hasPicture(image));
}

// ---- medical record ------------------------------------------------------------------

TEST_F(MediaTest, MedicalRecordSave)
{
    server().answer(Role::Org, "Interface_School_Athlete_Function", Reply());
    // SaveMedicalRecord fetches a new function pass first. This answers that query, and the new
    // value must turn up both in the save request and in the login.
    server().answerSql(Role::Org, "FunctionPass", Reply::rows(parsedJson(R"([{"functionpass":"FP-NEW"}])"), 8));
    const QStringList lines = utf8List({"主诉：膝关节疼痛", "", "line 3"});
    // Pages run from 1 to 6, so 0 and 7 are the nearest wrong values. They and a null list are
    // refused with -1 before anything is sent, even the query for the pass, and without a dialog.
    for (int page : {0, 7})
        EXPECT_EQ(dm->SaveMedicalRecord("A1", "2024-05-01", page, &lines), -1);
    EXPECT_EQ(dm->SaveMedicalRecord("A1", "2024-05-01", 1, nullptr), -1);
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(shown().isEmpty());

    EXPECT_EQ(dm->SaveMedicalRecord("A1", "2024-05-01", 6, &lines), 0);
    const RecordedRequest req = only("Interface_School_Athlete_Function");
    EXPECT_EQ(req.keys(), (Keys{"orgid", "userid", "mstaffid", "functionpass", "page", "testdate", "athleteid",
                                "functitle"}));
    EXPECT_EQ(req.value("functionpass"), "FP-NEW");
    EXPECT_EQ(dm->Login.functionpass, "FP-NEW");
    EXPECT_EQ(req.value("page"), "6");
    EXPECT_EQ(req.value("testdate"), "2024-05-01");
    EXPECT_EQ(req.value("functitle"), "savemedical");
    // The page is sent as GBK text with a carriage return and line feed after each line, the last
    // one included. The empty second line therefore appears as two line ends in a row.
    QStringEncoder gbk("GBK");
    const QByteArray expected = gbk(QString::fromUtf8("主诉：膝关节疼痛\r\n\r\nline 3\r\n"));
    EXPECT_EQ(req.bodyExtra.value_or("?"), base64(expected));

    // Here the dialog shows the server's text alone; there is no file path to put in front of it,
    // as there is for the photo uploads.
    server().answer(Role::Org, "Interface_School_Athlete_Function", Reply::error(-12, "保存失败"));
    EXPECT_EQ(dm->SaveMedicalRecord("A1", "2024-05-01", 2, &lines), -12);
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("保存失败")});
}

// The stored bytes do not say how they are encoded, so the loader has to tell from the content. A
// byte order mark selects UTF-8 or UTF-16, and text without one is read as GBK, the encoding used
// for saving. Any of the three line endings splits a line, and the one at the end of the text adds
// no empty line.
TEST_F(MediaTest, MedicalRecordLoad)
{
    const QString text = QString::fromUtf8("诊断：扭伤\r\n休息两周\r\n");
    QStringEncoder gbk("GBK");
    // WriteBom is needed: without the mark the UTF-16 bytes could not be told from GBK.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {gbk(text), utf8List({"诊断：扭伤", "休息两周"})},
        {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), utf8List({"诊断：扭伤", "休息两周"})},
        {utf16(text), utf8List({"诊断：扭伤", "休息两周"})},
        {QByteArray("a\nb\rc"), utf8List({"a", "b", "c"})},
        {QByteArray(), {}},
    };
    for (const Case& c : cases) {
        server().answerOnce(Role::Org, "Interface_Image_Func", photoRow("photo", base64(c.bytes)));
        // Starts with an old entry, so that each case, above all the empty one, proves that the
        // list is replaced and not added to.
        QStringList lines{"old"};
        EXPECT_EQ(dm->LoadMedicalImage("A1", "2024-05-01", 5, &lines), 0);
        EXPECT_EQ(lines, c.lines);
    }
    // Text that is no Base64 leaves the list empty.
    server().answerOnce(Role::Org, "Interface_Image_Func", photoRow("photo", "%%%"));
    QStringList lines{"old"};
    EXPECT_EQ(dm->LoadMedicalImage("A1", "2024-05-01", 5, &lines), 0);
    EXPECT_TRUE(lines.isEmpty());

    // Quotes in the values reach the server's condition doubled.
    dm->Login.orgid = "O'1";
    // Drops the requests of the cases above, since only() below expects a single one.
    server().clearRequests();
    server().answerOnce(Role::Org, "Interface_Image_Func", photoRow("photo", ""));
    EXPECT_EQ(dm->LoadMedicalImage("A'2", "2024-05-01' or '1'='1", 3, &lines), 0);
    const RecordedRequest req = only("Interface_Image_Func");
    EXPECT_EQ(req.keys(), (Keys{"functype", "orgid", "userid", "mstaffid", "functionpass", "tablename",
                                "imagefield", "addon"}));
    EXPECT_EQ(req.value("functype"), "0");
    EXPECT_EQ(req.value("tablename"), "tbAthlete_Medical");
    EXPECT_EQ(req.value("imagefield"), "Special");
    // The addon is a condition made of quoted values. With the quotes doubled, the whole date
    // text, including its "or", stays one string value instead of ending after 2024-05-01. The
    // blanks at both ends and between the parts belong to the exact comparison.
    EXPECT_EQ(req.value("addon"),
              " OrgID='O''1'  and AthleteID='A''2'  and TrainingDate='2024-05-01'' or ''1''=''1' ");

    server().clearRequests();
    // Filled again because a page out of range must both return -1 and empty the list, without a
    // request.
    lines = QStringList{"old"};
    EXPECT_EQ(dm->LoadMedicalImage("A1", "2024-05-01", 7, &lines), -1);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(dm->LoadMedicalImage("A1", "2024-05-01", 1, nullptr), -1);
    EXPECT_TRUE(server().requests().empty());

    // The column for each page, in page order, so page 3 is columns[2], "Special". The page number
    // is the only link between the saved page and its column, so changing this order would show
    // one page's text under another.
    const char* columns[] = {"Described", "Checked", "Special", "Physiological", "Diagnose", "Adviced"};
    for (int page = 1; page <= 6; ++page) {
        server().clearRequests();
        server().answerOnce(Role::Org, "Interface_Image_Func", photoRow("photo", ""));
        dm->LoadMedicalImage("A1", "d", page, &lines);
        EXPECT_EQ(only("Interface_Image_Func").value("imagefield"), columns[page - 1]);
    }
}

// ---- logos -----------------------------------------------------------------------------

TEST_F(MediaTest, OrganisationPicturesChooseTheirServer)
{
    const QString picturePath = filePath("logo.png");
    writeFile(picturePath, pngBytes());
    // Both servers answer alike, so each call succeeds wherever it goes; only the recorded role
    // shows which one was chosen.
    for (const Role role : {Role::Org, Role::Central}) {
        server().answer(role, "Interface_Game_Info_Func", photoRow("photo", base64(pngBytes())));
        server().answer(role, "Interface_Org_Para_Function", Reply());
    }
    // The user is signed in to "ORG1". Pictures of that organisation go to its own server and
    // those of others to the central one. The comparison minds upper and lower case, so "org1"
    // counts as another organisation.
    struct Case {
        const char* orgId;
        Role role;
    } cases[] = {{"ORG1", Role::Org}, {"org1", Role::Central}, {"ORG2", Role::Central}};
    for (const Case& c : cases) {
        server().clearRequests();
        QLabel image;
        // An old text in the error variable shows that a successful call empties it.
        QString error = "stale";
        EXPECT_EQ(dm->LoadOrgLogo(c.orgId, 3, &image), 0);
        EXPECT_TRUE(hasPicture(image));
        EXPECT_EQ(dm->SetOrgLogo(c.orgId, "ORG1", picturePath, 2, error), 0);
        EXPECT_EQ(error, "");
        EXPECT_EQ(dm->ClearOrgLogo(c.orgId, 1, error), 0);
        // The requests stand in the order of the calls: load, set, clear. The indexes 0, 1 and 2
        // below rely on this.
        const auto got = server().requests();
        ASSERT_EQ(got.size(), 3u) << c.orgId;
        for (const RecordedRequest& r : got)
            EXPECT_EQ(r.role, c.role) << c.orgId << " " << r.method;
    }
    // Holds the requests of the last pass through the loop, the one for "ORG2". That is why the
    // picture's orgid below is "ORG2", while userorgid carries the "ORG1" passed as the acting
    // organisation.
    const auto got = server().requests();
    EXPECT_EQ(got[0].keys(), (Keys{"orgid", "phototype", "functype", "functionpass", "userid", "mstaffid",
                                   "functitle", "returndoc"}));
    EXPECT_EQ(got[0].value("functitle"), "orglogo");
    EXPECT_EQ(got[0].value("phototype"), "3");
    EXPECT_EQ(got[1].keys(), (Keys{"orgid", "phototype", "functype", "filename", "userorgid", "functionpass",
                                   "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(got[1].value("orgid"), "ORG2");
    EXPECT_EQ(got[1].value("userorgid"), "ORG1");
    EXPECT_EQ(got[1].value("filename"), "logo.png");
    EXPECT_EQ(got[1].value("functype"), "31");
    EXPECT_EQ(got[1].bodyExtra.value_or("?"), base64(pngBytes()));
    EXPECT_EQ(got[2].keys(), (Keys{"orgid", "phototype", "functype", "functionpass", "userid", "mstaffid",
                                   "functitle"}));
    EXPECT_EQ(got[2].value("functype"), "32");
    EXPECT_EQ(got[2].value("functitle"), "clearorglogo");
}

// Setting a game logo and setting a sport icon share one server method and the same functitle. In
// these rows setting sends functype "51" and clearing "52", whatever the picture type. The sport
// calls take no type from the caller; they send "9" and add a sportid.
TEST_F(MediaTest, GameAndSportPictureRequests)
{
    const QString picturePath = filePath("icon.png");
    writeFile(picturePath, pngBytes());
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply());
    QString error;
    struct Case {
        std::function<int()> call;
        Keys keys;
        std::vector<std::pair<std::string, std::string>> values;
        // Whether the request carries picture data: true for the two calls that set a picture,
        // false for the two that clear one.
        bool data;
    } cases[] = {
        {[&] { return dm->SetGameLogo("ORG5", "G1", picturePath, 5, error); },
         {"orgid", "gameid", "phototype", "functype", "filename", "userid", "mstaffid", "functitle", "functionpass"},
         {{"orgid", "ORG5"}, {"phototype", "5"}, {"functype", "51"}, {"filename", "icon.png"}, {"functitle", "setgamelogo"}},
         true},
        {[&] { return dm->ClearGameLogo("ORG5", "G1", 6, error); },
         {"orgid", "gameid", "phototype", "functype", "functionpass", "userid", "mstaffid", "functitle"},
         {{"phototype", "6"}, {"functype", "52"}, {"functitle", "cleargamelogo"}},
         false},
        {[&] { return dm->SetSportLogo("ORG5", "G1", "SP2", picturePath, error); },
         {"orgid", "gameid", "sportid", "phototype", "functype", "filename", "userid", "mstaffid", "functitle",
          "functionpass"},
         {{"sportid", "SP2"}, {"phototype", "9"}, {"functype", "51"}, {"functitle", "setgamelogo"}},
         true},
        {[&] { return dm->ClearSportLogo("ORG5", "G1", "SP2", error); },
         {"orgid", "gameid", "sportid", "phototype", "functype", "userid", "mstaffid", "functitle", "functionpass"},
         {{"sportid", "SP2"}, {"phototype", "9"}, {"functype", "52"}, {"functitle", "cleargamelogo"}},
         false},
    };
    for (Case& c : cases) {
        server().clearRequests();
        EXPECT_EQ(c.call(), 0);
        const RecordedRequest req = only("Interface_Game_Para_Function");
        EXPECT_EQ(req.role, Role::Org);  // game pictures stay on the organisation server
        EXPECT_EQ(req.keys(), c.keys);
        EXPECT_EQ(req.value("gameid"), "G1");
        for (const auto& [k, v] : c.values)
            EXPECT_EQ(req.value(k), v) << k;
        // A missing element and an empty one count the same here, as neither holds any data.
        EXPECT_EQ(req.bodyExtra.has_value() && !req.bodyExtra->empty(), c.data);
    }

    // Replaces the successful answer from above. The server's code is the return value, and its
    // text goes to the error variable instead of a dialog.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-21, "无权修改"));
    EXPECT_EQ(dm->ClearSportLogo("ORG5", "G1", "SP2", error), -21);
    EXPECT_EQ(error, QString::fromUtf8("无权修改"));
    EXPECT_EQ(dm->SetGameLogo("ORG5", "G1", picturePath, 4, error), -21);
    EXPECT_EQ(error, QString::fromUtf8("无权修改"));
}

// The three setters share their handling of bad files. Unlike the photo imports they open no
// dialog and leave out the path: the reason goes into the caller's error variable, and no request
// is sent.
TEST_F(MediaTest, LogoFilesThatCannotBeSent)
{
    const QString large = filePath("large.png");
    writeFile(large, QByteArray(TDM::MaxPictureFileBytes + 1, 'x'));
    struct Case {
        QString path;
        int code;
        const char* error;
    } cases[] = {
        {filePath("missing.png"), TDM::PictureFileUnreadable, "文件读入错误！"},
        {filePath(""), TDM::PictureFileUnreadable, "文件读入错误！"},
        {large, TDM::PictureFileTooLarge, "文件超过10MB，不能上传！"},
    };
    for (const Case& c : cases) {
        QString error = "stale";
        EXPECT_EQ(dm->SetOrgLogo("ORG1", "ORG1", c.path, 1, error), c.code);
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(dm->SetGameLogo("ORG1", "G1", c.path, 4, error), c.code);
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(dm->SetSportLogo("ORG1", "G1", "S1", c.path, error), c.code);
        EXPECT_EQ(error, QString::fromUtf8(c.error));
    }
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MediaTest, GameAndSportPictureLoads)
{
    const std::string picture = base64(pngBytes());
    QLabel image;
    // The sport icon comes under "sportlogo"; "photo" is not read for it.
    server().answerOnce(Role::Org, "Interface_Game_Info_Func", photoRow("photo", picture), "sportlogo");
    // Returns 0 although no picture was found under the expected key, so the return value alone
    // does not tell the caller that the label was filled.
    EXPECT_EQ(dm->LoadSportLogo("ORG7", "G1", "SP1", &image), 0);
    EXPECT_FALSE(hasPicture(image));
    // The last argument limits the answer to requests with this functitle, which keeps the sport
    // and game loads apart although both use the same server method.
    server().answerOnce(Role::Org, "Interface_Game_Info_Func", photoRow("sportlogo", picture), "sportlogo");
    EXPECT_EQ(dm->LoadSportLogo("ORG7", "G1", "SP1", &image), 0);
    EXPECT_TRUE(hasPicture(image));

    server().answerOnce(Role::Org, "Interface_Game_Info_Func", photoRow("photo", picture), "gamelogo");
    EXPECT_EQ(dm->LoadGameLogo("ORG7", "G1", 6, &image), 0);
    EXPECT_TRUE(hasPicture(image));
    server().answerOnce(Role::Org, "Interface_Game_Info_Func", Reply::error(-4, "无"), "gamelogo");
    EXPECT_EQ(dm->LoadGameLogo("ORG7", "G1", 6, &image), 0);  // a failure leaves the image blank
    EXPECT_FALSE(hasPicture(image));

    // Four loads in call order: 0 and 1 are the sport icon, 2 and 3 the game logo. The third
    // call's request shows the keys of the game form.
    const auto got = server().requests("Interface_Game_Info_Func");
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].keys(), (Keys{"orgid", "userid", "mstaffid", "functionpass", "gameid", "sportid", "functitle"}));
    // The organisation passed by the caller is sent, not the "ORG1" of the login.
    EXPECT_EQ(got[0].value("orgid"), "ORG7");
    EXPECT_EQ(got[2].keys(), (Keys{"orgid", "userid", "mstaffid", "functionpass", "gameid", "logotype", "returndoc",
                                   "functitle"}));
    EXPECT_EQ(got[2].value("logotype"), "6");
    EXPECT_EQ(got[2].value("returndoc"), "1");
    for (const RecordedRequest& r : got)
        EXPECT_EQ(r.role, Role::Org);
}

// ---- documents and sounds ------------------------------------------------------------------

Reply reportDocument(const std::string& returndoc, const std::string& doctype, const std::string& title,
                     const std::string& content, const std::string& docurl = "")
{
    JsonValue row = JsonValue::object();
    // This field decides what the client does with the row: "1" makes it save the content as a
    // file and open that, "0" makes it open the address in docurl. The doctype picks the file
    // extension and the title becomes the file name.
    row.add("returndoc", JsonValue::string(returndoc));
    row.add("doctype", JsonValue::string(doctype));
    row.add("title", JsonValue::string(title));
    row.add("content", JsonValue::string(content));
    row.add("docurl", JsonValue::string(docurl));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return Reply::rows(std::move(rows), 8);
}

TEST_F(MediaTest, ReportDocumentRequestAndFailure)
{
    // FetchReportDocument fetches a new pass before it asks for the document; the request checked
    // below has to carry it.
    server().answerSql(Role::Org, "FunctionPass", Reply::rows(parsedJson(R"([{"functionpass":"FP-NEW"}])"), 8));
    server().answer(Role::Org, "Interface_Report_Function", Reply::error(-30, "没有文档"));
    // The arguments are the game, the sport and the report type, in this order; the request puts
    // the report type first. The organisation and staff ids come from the login.
    EXPECT_EQ(dm->FetchReportDocument(12, "XX", 95), -30);
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("没有文档")});
    const RecordedRequest req = only("Interface_Report_Function");
    EXPECT_EQ(req.keys(), (Keys{"reporttype", "doctype", "orgid", "gameid", "sportid", "userid", "mstaffid", "staffid",
                                "functionpass", "returndoc", "testmode"}));
    const std::pair<std::string, std::string> values[] = {
        {"reporttype", "95"}, {"doctype", "0"}, {"orgid", "ORG1"}, {"gameid", "12"}, {"sportid", "XX"},
        {"mstaffid", "S01"}, {"staffid", "S01"}, {"functionpass", "FP-NEW"}, {"returndoc", "0"}, {"testmode", "0"},
    };
    for (const auto& [k, v] : values)
        EXPECT_EQ(req.value(k), v) << k;
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

// The program's own folder for the server's documents.
QString serverDocuments(const QString& documents)
{
    // The expected folder is worked out here on its own, so the name has to be kept in step with
    // the one the data module uses.
    return QDir(documents).filePath("myDocument");
}

// The title comes from the server and is used as a file name. The part after the last slash or
// backslash is kept, so "../../evil" becomes evil.pdf inside the program's folder. What is left is
// refused if it is empty, contains "..", or holds a control character or a question mark; "dir/"
// fails because nothing follows the slash.
TEST_F(MediaTest, ReportDocumentNamesAreReducedToBareNames)
{
    const QByteArray bytes("%PDF-1.4 demo");
    const QString documents = serverDocuments(filePath("Documents"));
    struct Case {
        std::string doctype;
        std::string title;
        QString written;  // empty: refused
    } cases[] = {
        {"0", "竞赛规程", "竞赛规程.pdf"},
        {"1", "notice", "notice.doc"},
        {"2", "scores", "scores.xls"},
        {"0", "../../evil", "evil.pdf"},
        {"0", "..\\..\\Windows\\evil", "evil.pdf"},
        {"0", "C:\\temp\\x", "x.pdf"},
        {"0", "/etc/cron.d/job", "job.pdf"},
        {"0", "a..b", ""},
        {"0", "..", ""},
        {"0", "", ""},
        {"0", "dir/", ""},
        {"0", "bad\x01name", ""},
        {"0", "what?", ""},
    };
    for (const Case& c : cases) {
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        server().answerOnce(Role::Org, "Interface_Report_Function", reportDocument("1", c.doctype, c.title, base64(bytes)));
        const int code = dm->FetchReportDocument(1, "XX", 97);
        // A refused title gives the same code as a failed write, a dialog of its own, and nothing
        // to open.
        if (c.written.isEmpty()) {
            EXPECT_EQ(code, TDM::PictureNotWritten) << c.title;
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8("文档名称无效，不能保存！")}) << c.title;
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty()) << c.title;
            continue;
        }
        EXPECT_EQ(code, 0) << c.title;
        const QString path = QDir(documents).filePath(c.written);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.title;
        EXPECT_EQ(file.readAll(), bytes);
        // The opened address must be the file just written, not merely some file of that name.
        EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)}) << c.title;
    }
    // Nothing was written outside the program's folder.
    EXPECT_EQ(QDir(filePath("")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(filePath("Documents")).entryList(QDir::Files), QStringList());
}

TEST_F(MediaTest, AServerDocumentLeavesTheUsersFileOfThatNameAsItWas)
{
    const QString documents = filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    // The length is given because the text contains a zero byte; without it the array would end
    // there and the comparison would miss the bytes after it.
    const QByteArray own("%PDF-1.7 the user's own report\x00\xff", 33);
    writeFile(QDir(documents).filePath(QString::fromUtf8("报告.pdf")), own);

    // The server's document has the same name as the user's, which brings out any write into
    // Documents itself instead of the subfolder.
    server().answerOnce(Role::Org, "Interface_Report_Function", reportDocument("1", "0", "报告", base64("server")));
    EXPECT_EQ(dm->FetchReportDocument(1, "XX", 97), 0);
    QFile user(QDir(documents).filePath(QString::fromUtf8("报告.pdf")));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), own);
    const QString written = QDir(serverDocuments(documents)).filePath(QString::fromUtf8("报告.pdf"));
    QFile document(written);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    EXPECT_EQ(document.readAll(), "server");
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(written)});
    EXPECT_TRUE(shown().isEmpty());

    // No folder to be had: a file stands where it should be.
    ShellOpen::ClearOpened();
    dm->DocumentsFolder = filePath("blocked");
    writeFile(dm->DocumentsFolder, "x");
    server().answerOnce(Role::Org, "Interface_Report_Function", reportDocument("1", "0", "报告", base64("server")));
    EXPECT_EQ(dm->FetchReportDocument(1, "XX", 97), TDM::PictureNotWritten);
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("建立文档存储目录失败！")});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

// File systems commonly allow 255 bytes for a name, counted in UTF-8. This character takes 3
// bytes: 83 of them and ".doc" make 249 + 4 = 253, while 84 would make 256. So 83 passes
// unchanged, and 84 and 200 are both cut to 83.
TEST_F(MediaTest, ALongDocumentTitleIsCutToANameTheFileSystemTakes)
{
    const QString folder = serverDocuments(filePath("Documents"));
    for (const int characters : {83, 84, 200}) {
        SCOPED_TRACE(characters);
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        // Each pass starts with no folder, so the single name listed afterwards belongs to this
        // title. It also means that the client has to create the folder again.
        QDir(folder).removeRecursively();
        const QString title = QString(characters, QChar(0x8D5B));  // 赛
        server().answerOnce(Role::Org, "Interface_Report_Function",
                            reportDocument("1", "1", title.toStdString(), base64("long")));
        EXPECT_EQ(dm->FetchReportDocument(1, "XX", 97), 0);
        EXPECT_TRUE(shown().isEmpty());
        // Hidden files are listed too, so a temporary file left behind would raise the count.
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(names.size(), 1);
        // Whole characters of the title, as many as fit, then the extension.
        const QString expected = QString(std::min(characters, 83), QChar(0x8D5B)) + ".doc";
        EXPECT_EQ(names[0], expected);
        EXPECT_LE(names[0].toUtf8().size(), 255);
        EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(QDir(folder).filePath(expected))});
    }
}

TEST_F(MediaTest, ReportDocumentContentAndAddresses)
{
    const QString documents = serverDocuments(filePath("Documents"));
    // A document said to be in the reply that is not there, or is no Base64,
    // makes no file and opens nothing; Base64 broken into lines is whole.
    struct Content {
        std::string content;
        QByteArray written;  // empty: none
    } contents[] = {
        {"", ""},
        {"%PDF-1.4 not encoded", ""},
        {"QUJD*REVG", ""},
        {"QUJDREVG====", ""},
        {"QUJD\r\nREVG", "ABCDEF"},
        {base64("first"), "first"},
    };
    for (const Content& c : contents) {
        // Cleared for each case, and the old file is removed too, so that a file found afterwards
        // can only come from this reply.
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        QFile::remove(QDir(documents).filePath("doc.pdf"));
        server().answerOnce(Role::Org, "Interface_Report_Function", reportDocument("1", "0", "doc", c.content));
        const int code = dm->FetchReportDocument(1, "XX", 99);
        QFile file(QDir(documents).filePath("doc.pdf"));
        // Decoding is strict: a stray "*" or too many padding signs reject the whole text instead
        // of being skipped. Only line breaks are passed over, so "QUJD", a break and "REVG" give
        // ABCDEF.
        if (c.written.isEmpty()) {
            EXPECT_EQ(code, TDM::PictureNotWritten) << c.content;
            EXPECT_FALSE(file.exists()) << c.content;
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty()) << c.content;
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8("服务器没有发送文档，未保存文件！")}) << c.content;
            continue;
        }
        EXPECT_EQ(code, 0) << c.content;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.content;
        EXPECT_EQ(file.readAll(), c.written);
        EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1) << c.content;
    }

    // The same title with other bytes replaces the client's own earlier
    // file. One the user changed stays: the new one takes the next free name
    // and the user hears which, and that name is the client's own again.
    const auto readBack = [&](const char* name) {
        QFile file(QDir(documents).filePath(QString::fromUtf8(name)));
        // The marker text keeps a file that cannot be opened apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    DialogService::ClearShownTexts();
    // doc.pdf still holds "first" from the last case above. The client wrote it and nobody has
    // touched it since, so it is replaced without a question or a notice.
    server().answerOnce(Role::Org, "Interface_Report_Function", reportDocument("1", "0", "doc", base64("second")));
    EXPECT_EQ(dm->FetchReportDocument(1, "XX", 99), 0);
    EXPECT_EQ(readBack("doc.pdf"), "second");
    EXPECT_TRUE(shown().isEmpty());
    // Changes the file behind the client's back. From now on it counts as the user's and must be
    // kept.
    writeFile(QDir(documents).filePath("doc.pdf"), "用户改过");
    // "third" cannot take doc.pdf, so it goes to doc(2).pdf. "fourth" finds its own earlier
    // doc(2).pdf unchanged and replaces it, which is why no doc(3).pdf may appear at the end.
    for (const char* bytes : {"third", "fourth"}) {
        SCOPED_TRACE(bytes);
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        server().answerOnce(Role::Org, "Interface_Report_Function", reportDocument("1", "0", "doc", base64(bytes)));
        EXPECT_EQ(dm->FetchReportDocument(1, "XX", 99), 0);
        EXPECT_EQ(readBack("doc.pdf"), "用户改过");
        EXPECT_EQ(readBack("doc(2).pdf"), bytes);
        const QString path = QDir(documents).filePath("doc(2).pdf");
        // The notice comes on both passes, since doc.pdf is still the user's, and it names the
        // path in the platform's own spelling.
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8("已有同名文件且内容不同，原文件保留，新文件保存为：\r")
                                       + QDir::toNativeSeparators(path)});
        ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
        EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path);
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(documents).filePath("doc(3).pdf")));

    // With returndoc "0" the address is opened only if its scheme is http or https. A file
    // address, a bare path, a script address and an empty one are refused with a dialog and
    // PictureNotWritten.
    struct Case {
        std::string docurl;
        bool opened;
    } cases[] = {
        {"https://docs.example.org/rules.pdf", true},
        {"http://127.0.0.1:6818/notice.doc", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        // The reply also carries a body, to show that it is ignored in this mode; no x.pdf may be
        // written from it.
        server().answerOnce(Role::Org, "Interface_Report_Function", reportDocument("0", "0", "x", base64("body"), c.docurl));
        EXPECT_EQ(dm->FetchReportDocument(1, "S1", 96), c.opened ? 0 : TDM::PictureNotWritten) << c.docurl;
        EXPECT_EQ(ShellOpen::OpenedUrls(), c.opened ? QList<QUrl>{QUrl(QString::fromStdString(c.docurl))} : QList<QUrl>())
            << c.docurl;
        EXPECT_EQ(shown().isEmpty(), c.opened) << c.docurl;
    }
    EXPECT_FALSE(QFile::exists(QDir(documents).filePath("x.pdf")));
}

// 0, 1 and 2 have extensions of their own, and the other values tried, even a negative one, become
// ".xml".
TEST_F(MediaTest, ReportDocumentOfAnotherKindIsXml)
{
    EXPECT_EQ(TDM::DocumentExtension(0), ".pdf");
    EXPECT_EQ(TDM::DocumentExtension(1), ".doc");
    EXPECT_EQ(TDM::DocumentExtension(2), ".xls");
    EXPECT_EQ(TDM::DocumentExtension(3), ".xml");
    EXPECT_EQ(TDM::DocumentExtension(-1), ".xml");
    // Whether the document can be opened depends on ShellOpen's own list of extensions, so the
    // rest of the test runs only where xml is on it.
    if (!ShellOpen::IsDocumentExtension("xml"))
        GTEST_SKIP() << "the shell does not open .xml documents";
    server().answerOnce(Role::Org, "Interface_Report_Function", reportDocument("1", "3", "data", base64("<a/>")));
    EXPECT_EQ(dm->FetchReportDocument(1, "XX", 97), 0);
    EXPECT_TRUE(QFile::exists(QDir(serverDocuments(filePath("Documents"))).filePath("data.xml")));
}

TEST_F(MediaTest, ResultDocumentRequest)
{
    server().answer(Role::Org, "Interface_Game_Info_Func", reportDocument("0", "0", "t", "", "http://h/x"), "resultdoc");
    // Hands the reply itself back to the caller, who reads docurl or the content from it. The
    // numbers 3, 17 and 2 go out as gameid, scheduleid and doctype. On failure the result is null,
    // with the reason in CallErrorText() and no dialog.
    const JsonValue* reply = dm->FetchResultDocument(3, "SP1", 17, 2, 0, 0);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(dm->ValueText(reply, 0, "docurl"), "http://h/x");
    const RecordedRequest req = only("Interface_Game_Info_Func");
    EXPECT_EQ(req.keys(), (Keys{"orgid", "userid", "mstaffid", "functionpass", "gameid", "sportid", "scheduleid",
                                "doctype", "mode", "returndoc", "functitle"}));
    EXPECT_EQ(req.value("functionpass"), "FP-OLD");  // not refreshed
    EXPECT_EQ(req.value("scheduleid"), "17");
    EXPECT_EQ(req.value("doctype"), "2");
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());

    server().answer(Role::Org, "Interface_Game_Info_Func", Reply::error(-6, "无结果"), "resultdoc");
    EXPECT_EQ(dm->FetchResultDocument(3, "SP1", 17, 2, 0, 0), nullptr);
    EXPECT_EQ(dm->CallErrorText(), QString::fromUtf8("无结果"));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MediaTest, DownloadAndOpenFile)
{
    // Keeps a port reserved with nobody answering, so the connection is refused and no other
    // program can take the port meanwhile.
    const devserver::HeldPort refused;
    const QString refusedUrl = QStringLiteral("http://127.0.0.1:%1/x.doc").arg(refused.port());
    // An empty address or an empty file name ends the call with an empty path before any transfer
    // starts.
    EXPECT_EQ(dm->DownloadAndOpenFile("", "protocol.doc"), "");
    EXPECT_EQ(dm->DownloadAndOpenFile(refusedUrl, ""), "");
    EXPECT_TRUE(server().requests().empty());

    // The user's own file of the name in Documents stays, whatever the download does.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(portText(Role::Org));
    // The expected paths of the downloads are built from the platform's Documents location, not
    // from dm->DocumentsFolder as for the report documents.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    const QByteArray own("the user's own protocol");
    // One user file for each outcome tested below: a good download, a short one and a server
    // error.
    for (const char* name : {"protocol.doc", "short.doc", "failed.doc"})
        writeFile(QDir(documents).filePath(name), own);
    const auto expectUsersFilesKept = [&] {
        for (const char* name : {"protocol.doc", "short.doc", "failed.doc"}) {
            QFile user(QDir(documents).filePath(name));
            ASSERT_TRUE(user.open(QIODevice::ReadOnly)) << name;
            EXPECT_EQ(user.readAll(), own) << name;
        }
    };
    server().serveFile(Role::Org, "/downloadfiles/protocol.doc", devserver::FileReply::bytes("DOC BODY"));
    const QString path = dm->DownloadAndOpenFile(base + "/downloadfiles/protocol.doc", "protocol.doc");
    EXPECT_EQ(path, QDir(serverDocuments(documents)).filePath("protocol.doc"));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_TRUE(shown().isEmpty());

    // Written, but nothing on the desktop opens it: the path is the user's all
    // the same, and they are told where the file lies.
    ShellOpen::ClearOpened();
    // From here the desktop refuses to open files. The setting is switched back right after the
    // call, since it would also affect the downloads that follow.
    ShellOpen::ScriptOpensFiles(false);
    EXPECT_EQ(dm->DownloadAndOpenFile(base + "/downloadfiles/protocol.doc", "protocol.doc"), path);
    ShellOpen::ScriptOpensFiles(true);
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("文件已保存：\r") + QDir::toNativeSeparators(path)});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    // Later checks expect that no dialog appeared, so the notice from this step must not remain.
    DialogService::ClearShownTexts();

    // A transfer that ends short or with a server error is neither kept nor
    // opened, and leaves the earlier download of that name as it was.
    struct Failure {
        const char* name;
        devserver::FileReply reply;
    };
    devserver::FileReply cut = devserver::FileReply::bytes("PART");
    // Announces 1000 bytes but sends 4, so the transfer ends early although its status is good.
    // The client has to compare the lengths to notice.
    cut.announcedLength = 1000;
    devserver::FileReply serverError = devserver::FileReply::bytes("<html>500</html>");
    serverError.httpStatus = 500;
    for (const Failure& f : {Failure{"short.doc", cut}, Failure{"failed.doc", serverError}}) {
        SCOPED_TRACE(f.name);
        ShellOpen::ClearOpened();
        server().serveFile(Role::Org, "/downloadfiles/" + std::string(f.name), f.reply);
        const QString earlier = QDir(serverDocuments(documents)).filePath(f.name);
        // Put into the program's folder, where the new download would land. Finding it unchanged
        // shows that the client does not write over it before the transfer is complete.
        writeFile(earlier, "the earlier download");
        EXPECT_EQ(dm->DownloadAndOpenFile(base + "/downloadfiles/" + f.name, f.name), "");
        EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
        QFile kept(earlier);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "the earlier download");
    }
    expectUsersFilesKept();

    // A missing file and a server that does not answer end at once.
    server().serveFile(Role::Org, "/downloadfiles/gone.doc", devserver::FileReply::page(404, "<html>404</html>"));
    // Failed downloads return an empty path and stay silent; a caller that wants the user to know
    // has to say so.
    EXPECT_EQ(dm->DownloadAndOpenFile(base + "/downloadfiles/gone.doc", "gone.doc"), "");
    EXPECT_EQ(dm->DownloadAndOpenFile(refusedUrl, "x.doc"), "");
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MediaTest, DownloadAndOpenFileFetchesOnlyDocumentsAndEndsAStalledTransferAtItsBound)
{
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(portText(Role::Org));
    // The address does have a file, so the refusals below come from the name alone: an extension
    // that is no document, none at all, or a path in front of the name. They happen before a
    // request is made.
    server().serveFile(Role::Org, "/downloadfiles/tool", devserver::FileReply::bytes("#!/bin/sh"));
    for (const char* name : {"tool.sh", "tool", "../protocol.doc", "a/protocol.doc"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dm->DownloadAndOpenFile(base + "/downloadfiles/tool", QString::fromUtf8(name)), "");
    }
    EXPECT_TRUE(server().requests().empty());

    // The first piece comes, then nothing for a minute: the bound of the
    // settings ends the wait, and no part of the file is kept or opened.
    devserver::FileReply stalled = devserver::FileReply::bytes(std::string(4096, 'x'));
    stalled.chunkBytes = 1024;
    stalled.chunkDelayMs = 60000;
    server().serveFile(Role::Org, "/downloadfiles/stalled.doc", stalled);
    // The module already exists at this point, so the bound has to be read when a download starts
    // and not when the module is built.
    DeploySettings::Override("Client", "DocumentDownloadTimeoutMs", "600");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(dm->DownloadAndOpenFile(base + "/downloadfiles/stalled.doc", "stalled.doc"), "");
    // The limit is generous for slow machines, yet lies below the 60 seconds between two pieces;
    // the call can meet it only if the 600 ms bound ended the wait.
    EXPECT_LT(clock.elapsed(), 30000);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_FALSE(QFile::exists(QDir(serverDocuments(documents)).filePath("stalled.doc")));
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    EXPECT_TRUE(shown().isEmpty());
}

// A bare name is looked up in the current folder and passed on as a full path. A missing file and
// an empty name are skipped quietly, so one entry is left in the list of played sounds.
TEST_F(MediaTest, PromptSoundsComeFromTheWorkingFolder)
{
    writeFile(filePath("pass.wav"), "RIFF");
    dm->PlaySoundFile("pass.wav");
    dm->PlaySoundFile("no1.wav");  // not there: silent
    dm->PlaySoundFile("");
    EXPECT_EQ(PromptSound::PlayedFiles(), QStringList{QDir(QDir::currentPath()).filePath("pass.wav")});
}

// ---- identity-card records --------------------------------------------------------------

void fillCard(IDCardDataStru& card)
{
    // Fills the text fields only. The photo and the athlete id stay empty; a test that needs a
    // photo writes it into the stream itself.
    card.Name = QString::fromUtf8("张三");
    card.Sex = QString::fromUtf8("男");
    card.Nation = QString::fromUtf8("汉");
    card.Birthday = "2010-01-02";
    card.Address = QString::fromUtf8("示范市人民路1号");
    card.IDNumber = "110101201001020011";
    card.Department = QString::fromUtf8("示范市公安局");
    card.Validity = "2020.01.01-2030.01.01";
}

// The card's part of a request, in the order sent. The names differ from the record's fields:
// "gender" carries Sex, "org" Department and "term" Validity. The spelling "adress" is what the
// server expects when a card is sent, whereas a stored card comes back with "address".
const Keys kCardKeys{"name", "idcard", "birthday", "nation", "gender", "org", "term", "adress", "photo"};

// Joins key lists in the order given, so the shared card keys can be placed in the middle of a
// request's own keys.
Keys joined(std::initializer_list<Keys> parts)
{
    Keys out;
    for (const Keys& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(MediaTest, RegisterAthleteFromIdCard)
{
    server().answerSql(Role::Org, "FunctionPass", Reply::rows(parsedJson(R"([{"functionpass":"FP-NEW"}])"), 8));
    IDCardDataStru card;
    fillCard(card);
    QString athleteId = "old";
    // A sport of blanks counts as none. Both are refused with -2 and a dialog, before the pass is
    // fetched, and the caller's id is emptied so that an old one cannot be taken for the new
    // athlete.
    for (const char* sport : {"", "  "}) {
        EXPECT_EQ(dm->RegisterAthleteFromIdCard(card, 1, athleteId, sport, "U"), -2);
        EXPECT_EQ(athleteId, "");
    }
    EXPECT_EQ(shown(), (QStringList{QString::fromUtf8("需要明确注册项目！"), QString::fromUtf8("需要明确注册项目！")}));
    EXPECT_TRUE(server().requests().empty());

    // No photo: "" is sent.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", photoRow("athleteid", "A900"));
    EXPECT_EQ(dm->RegisterAthleteFromIdCard(card, 2, athleteId, QString::fromUtf8(" 田径 "), ""), 0);
    // The new id is returned twice, in the caller's variable and in the card record, and both must
    // agree.
    EXPECT_EQ(athleteId, "A900");
    EXPECT_EQ(card.AthleteID, "A900");
    RecordedRequest req = only("Interface_Athlete_Info_Function");
    EXPECT_EQ(req.keys(), joined({{"orgid", "userid", "mstaffid", "type", "unit", "sport"}, kCardKeys,
                                  {"functionpass", "functype"}}));
    EXPECT_EQ(req.value("type"), "2");
    EXPECT_EQ(req.value("sport"), " 田径 ");  // untrimmed
    EXPECT_EQ(req.value("unit"), "");
    EXPECT_EQ(req.value("adress"), "示范市人民路1号");
    EXPECT_EQ(req.value("org"), "示范市公安局");
    EXPECT_EQ(req.value("photo"), "");
    EXPECT_EQ(req.value("functionpass"), "FP-NEW");
    EXPECT_EQ(req.value("functype"), "10");
    // This request has no functitle, as the key list above shows; it is told apart by its
    // functype.
    EXPECT_EQ(req.value("functitle"), "");

    // A reply without the new id is no registration.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", photoRow("name", "x"));
    DialogService::ClearShownTexts();
    // The server reported success, but the row lacks the athleteid. The call must fail with
    // InvalidData, empty the id left from the registration before, and tell the user.
    EXPECT_EQ(dm->RegisterAthleteFromIdCard(card, 2, athleteId, "S", "U"), InterfaceCode::InvalidData);
    EXPECT_EQ(athleteId, "");
    EXPECT_EQ(shown().size(), 1);

    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-40, "身份证号已注册"));
    DialogService::ClearShownTexts();
    EXPECT_EQ(dm->RegisterAthleteFromIdCard(card, 2, athleteId, "S", "U"), -40);
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("身份证号已注册")});
}

TEST_F(MediaTest, SaveIdCardInfo)
{
    server().answerSql(Role::Org, "FunctionPass", Reply::rows(parsedJson(R"([{"functionpass":"FP-NEW"}])"), 8));
    // Answers only requests with the functitle "idcardsave".
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply(), "idcardsave");
    IDCardDataStru card;
    fillCard(card);
    const QByteArray photo = pngBytes();
    card.Photo.write(photo);  // the position is at the end; the whole stream is sent
    EXPECT_EQ(dm->SaveIdCardInfo(card, "A5"), 0);
    const RecordedRequest req = only("Interface_Athlete_Info_Function");
    EXPECT_EQ(req.keys(), joined({{"orgid", "userid", "mstaffid", "athleteid"}, kCardKeys, {"functionpass", "functitle"}}));
    EXPECT_EQ(req.value("athleteid"), "A5");
    EXPECT_EQ(req.value("photo"), base64(photo));
    EXPECT_EQ(req.value("functionpass"), "FP-NEW");
    EXPECT_EQ(req.value("functitle"), "idcardsave");

    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-41, "保存失败"), "idcardsave");
    EXPECT_EQ(dm->SaveIdCardInfo(card, "A5"), -41);
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("保存失败")});
}

TEST_F(MediaTest, ReadStoredIdCard)
{
    const QByteArray photo = pngBytes(Qt::green);
    // The row holds both spellings of the address key; the "wrong key" value shows up in the
    // record if the client reads the one used for sending. The photo likewise comes back as
    // "photostr", although it is sent as "photo".
    JsonValue row = JsonValue::object();
    const std::pair<const char*, std::string> pairs[] = {
        {"athleteid", "A5"}, {"name", "李四"}, {"gender", "女"}, {"nation", "回"}, {"birthday", "2011-03-04"},
        {"address", "示范县"}, {"adress", "wrong key"}, {"idcard", "110101201103040022"}, {"term", "长期"},
        {"org", "示范县公安局"}, {"photostr", base64(photo)},
    };
    for (const auto& [k, v] : pairs)
        row.add(k, JsonValue::string(v));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(std::move(rows), 8));

    IDCardDataStru card;
    // Old values in the status and message fields show that a successful read resets them too.
    card.ReadStatus = 3;
    card.Message = "old";
    QString message = "old";
    EXPECT_EQ(dm->ReadStoredIdCard("A5", card, message), 0);
    EXPECT_EQ(card.AthleteID, "A5");
    EXPECT_EQ(card.Name, QString::fromUtf8("李四"));
    EXPECT_EQ(card.Sex, QString::fromUtf8("女"));
    EXPECT_EQ(card.Nation, QString::fromUtf8("回"));
    EXPECT_EQ(card.Birthday, "2011-03-04");
    EXPECT_EQ(card.Address, QString::fromUtf8("示范县"));
    EXPECT_EQ(card.IDNumber, "110101201103040022");
    EXPECT_EQ(card.Validity, QString::fromUtf8("长期"));
    EXPECT_EQ(card.Department, QString::fromUtf8("示范县公安局"));
    EXPECT_EQ(card.Message, "");
    EXPECT_EQ(card.ReadStatus, 0);
    EXPECT_EQ(card.Photo.data(), photo);
    // Rewound, so the photo can be read or decoded straight away.
    EXPECT_EQ(card.Photo.pos(), 0);
    const RecordedRequest req = only("Interface_Athlete_Info_Function");
    EXPECT_EQ(req.keys(), (Keys{"orgid", "userid", "mstaffid", "athleteid", "functionpass", "functitle"}));
    EXPECT_EQ(req.value("functionpass"), "FP-OLD");
    EXPECT_EQ(req.value("functitle"), "idcardinfo");

    // A failed read empties the record and hands the text back.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-99, "读取超时"));
    // Set to another value so that the reset to 0 below is the work of the failed read.
    card.ReadStatus = 1;
    EXPECT_EQ(dm->ReadStoredIdCard("A5", card, message), -99);
    // The record still held a complete card from the read before. A failure has to empty it, or
    // one athlete's data could be shown for another.
    for (const QString* text : {&card.AthleteID, &card.Name, &card.Sex, &card.Nation, &card.Birthday, &card.Address,
                                &card.IDNumber, &card.Department, &card.Validity})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_TRUE(card.Photo.data().isEmpty());
    EXPECT_EQ(card.ReadStatus, 0);
    EXPECT_EQ(card.Message, QString::fromUtf8("读取超时"));
    EXPECT_EQ(message, QString::fromUtf8("读取超时"));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MediaTest, DeclareNewAthlete)
{
    server().answerOnce(Role::Org, "Interface_Athlete_Enroll_Function", Reply(), "declarenew");
    // Uses the pass from the login and, on failure, returns the server's code without a dialog, so
    // the caller has to report it.
    EXPECT_EQ(dm->DeclareNewAthlete("A5"), 0);
    const RecordedRequest req = only("Interface_Athlete_Enroll_Function");
    EXPECT_EQ(req.keys(), (Keys{"orgid", "userid", "mstaffid", "athleteid", "functionpass", "functitle", "phototype"}));
    EXPECT_EQ(req.value("functionpass"), "FP-OLD");
    EXPECT_EQ(req.value("functitle"), "declarenew");
    EXPECT_EQ(req.value("phototype"), "0");
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());  // not re-read

    server().answerOnce(Role::Org, "Interface_Athlete_Enroll_Function", Reply::error(-42, "已申报"), "declarenew");
    EXPECT_EQ(dm->DeclareNewAthlete("A5"), -42);
    EXPECT_TRUE(shown().isEmpty());
}

// ---- the demo's answers ---------------------------------------------------------------------

TEST_F(MediaTest, DemoKeepsWhatTheClientStores)
{
    // From here the server keeps what it is sent instead of giving fixed answers. Each part below
    // stores something with one method and reads it back with another, which shows that the two
    // sides agree on keys and encodings.
    devserver::registerMediaMethods(server());
    IDCardDataStru card;
    fillCard(card);
    card.Photo.write(pngBytes());
    QString athleteId;
    ASSERT_EQ(dm->RegisterAthleteFromIdCard(card, 1, athleteId, "S", "U"), 0);
    IDCardDataStru back;
    QString message;
    ASSERT_EQ(dm->ReadStoredIdCard(athleteId, back, message), 0);
    EXPECT_EQ(back.Address, card.Address);
    EXPECT_EQ(back.Department, card.Department);
    // The address and the photo use different keys for sending and reading, so these comparisons
    // depend on both being mapped correctly.
    EXPECT_EQ(back.Photo.data(), card.Photo.data());

    const QStringList lines = utf8List({"建议：加强力量训练", "每周三次"});
    // The quote in the id is sent plainly when saving but doubled in the condition when loading;
    // the page is found only if both lead to the same athlete.
    ASSERT_EQ(dm->SaveMedicalRecord("A'9", "2024-06-01", 4, &lines), 0);
    QStringList read;
    EXPECT_EQ(dm->LoadMedicalImage("A'9", "2024-06-01", 4, &read), 0);
    EXPECT_EQ(read, lines);
    // Another date has no record. That counts as a successful read with an empty list, and the
    // lines from the load before must be gone.
    EXPECT_EQ(dm->LoadMedicalImage("A'9", "2024-06-02", 4, &read), 0);
    EXPECT_TRUE(read.isEmpty());

    const QString photo = filePath("staff.png");
    writeFile(photo, pngBytes(Qt::yellow));
    ASSERT_EQ(dm->ImportStaffPhotoFile(photo, "ORG1", "", "C7", 23), 0);
    EXPECT_EQ(dm->SaveStaffPhotoToFile("C7", filePath("out.png"), nullptr), 0);
    QFile out(filePath("out.png"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // The bytes make the whole way as Base64 and back unchanged; the picture is not encoded anew
    // on either side.
    EXPECT_EQ(out.readAll(), pngBytes(Qt::yellow));
}

}  // namespace
