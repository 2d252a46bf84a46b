// The face-comparison service: token, method calls and the service's own
// error envelope, against the stand-in of the service over HTTPS.
#include "DeploySettings.h"
#include "Interface_Function.h"

#include "FaceService.h"
#include "HeldPort.h"
#include "TrustedCertificate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// Runs the face client against a local HTTPS service and checks tokens, method calls, error codes,
// retries and the conditions on address and certificate. SetUp starts the service, trusts its
// certificate and points the "Face" settings at it; the tests then script replies on the peer,
// call the client, and compare what the client reports with what the peer received. The settings
// overrides are shared state outside the fixture, so a test that changes them relies on TearDown
// to clear them. Tests that need a client with no earlier token or error create their own.
class FaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, with
        // client and trusted empty. The service must be up before its port goes into the Host
        // setting below.
        ASSERT_TRUE(peer.start());
        trusted.emplace(peer.certificatePem());
        DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(peer.port()));
        DeploySettings::Override("Face", "ClientId", "clientid");
        DeploySettings::Override("Face", "ClientSecret", "s3cr3t");
        client = std::make_unique<TInterfaceFunc>();
        client->SetRequestTimeout(3000);
    }
    void TearDown() override
    {
        client.reset();
        trusted.reset();
        DeploySettings::ClearOverrides();
    }
    devserver::FaceService peer{"clientid", "s3cr3t"};
    // Optional, so that it can be filled once the peer has started and dropped early by a test
    // that needs the process without this trust.
    std::optional<TrustedCertificate> trusted;
    std::unique_ptr<TInterfaceFunc> client;
};

TEST_F(FaceTest, TokenIsFetchedAndSentWithEveryMethod)
{
    EXPECT_EQ(client->FaceAccessToken(), "demo-face-token");
    EXPECT_EQ(client->GetFaceToken(), "demo-face-token");
    // The credentials travel in the query string of the token request, which is why error texts
    // are checked for the secret elsewhere.
    EXPECT_EQ(peer.lastTarget(), "/oauth/2.0/token?grant_type=client_credentials&client_id=clientid&client_secret=s3cr3t");

    const JsonValue images = *JsonValue::parse(std::string_view(R"([{"image":"QUJD","image_type":"BASE64"},{"image":"REVG","image_type":"BASE64"}])"));
    const JsonValue* result = client->CallFaceService("match", images, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TInterfaceFunc::JsonObjectText(result, "score"), "60");
    EXPECT_EQ(client->LastErrorCode(), 0);
    EXPECT_EQ(peer.lastTarget(), "/rest/2.0/face/v3/match?access_token=demo-face-token");
    // The body must be the JSON array exactly as toJson writes it, with no wrapper around it.
    EXPECT_EQ(peer.lastBody(), images.toJson());
}

TEST_F(FaceTest, ServiceErrorsAndMalformedReplies)
{
    // A numeric error_code is passed through, with an empty text when error_msg is absent. Valid
    // JSON without a numeric error_code gives -2, even if it has a result, and a reply that is not
    // JSON gives -1.
    struct Case {
        std::string reply;
        int code;
        const char* text;
    } cases[] = {
        {R"({"error_code":222202,"error_msg":"pic not has face"})", 222202, "pic not has face"},
        {R"({"error_code":17})", 17, ""},
        {R"({"result":{}})", -2, "无效的接口返回值！"},
        {R"({"error_code":"x"})", -2, "无效的接口返回值！"},
        {"<html></html>", -1, "无效的接口数据！"},
    };
    const JsonValue images = JsonValue::array();
    // One client serves all rows, so each failure must also replace the previous one: the row with
    // code 17 expects an empty text right after "pic not has face".
    for (const Case& c : cases) {
        peer.setMethodReply(c.reply);
        EXPECT_EQ(client->CallFaceService("match", images, false), nullptr) << c.reply;
        EXPECT_EQ(client->LastErrorCode(), c.code) << c.reply;
        EXPECT_EQ(client->LastErrorText(), QString::fromUtf8(c.text)) << c.reply;
    }
}

TEST_F(FaceTest, BusyRunsTheWorkCallbacksOnlyWhenAsked)
{
    int starts = 0, ends = 0;
    // The callbacks refer to locals of this test while the client lives on until TearDown, so
    // nothing may trigger them after the body returns.
    client->SetWorkStartCallback([&](TInterfaceFunc*) { ++starts; });
    client->SetWorkEndCallback([&](TInterfaceFunc*) { ++ends; });
    peer.setMethodReply(R"({"error_code":0,"result":{}})");
    JsonValue big = JsonValue::array();
    big.append(JsonValue::string(std::string(5000, 'x')));
    client->CallFaceService("match", big, false);
    // The counters only grow, so a sum of 0 means neither callback ran, and the counts of 1 below
    // belong to the second call alone.
    EXPECT_EQ(starts + ends, 0);
    client->PostFaceService("match", big, true);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(FaceTest, TokenWithoutAccessTokenAndUnreachableService)
{
    // The client already exists, so this also expects it to use the secret in force at the time of
    // the request.
    DeploySettings::Override("Face", "ClientSecret", "wrong");
    EXPECT_EQ(client->FaceAccessToken(), "");
    EXPECT_EQ(client->GetFaceToken(), "");

    // Nothing listens there: two tries, then -999 without the secret in the text.
    const devserver::HeldPort refused;
    DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(refused.port()));
    TInterfaceFunc other;
    other.SetRequestTimeout(2000);
    EXPECT_EQ(other.FaceAccessToken(), "");
    EXPECT_EQ(other.LastErrorCode(), -999);
    EXPECT_FALSE(other.LastErrorText().contains("s3cr3t"));

    const JsonValue images = JsonValue::array();
    EXPECT_EQ(other.CallFaceService("match", images, false), nullptr);
    EXPECT_EQ(other.LastErrorCode(), -1);
    // A failed method call reports -1 where the token request reported -999, and its text ends
    // with the method name. Only that ending is compared.
    EXPECT_TRUE(other.LastErrorText().endsWith("【match】")) << other.LastErrorText().toStdString();
}

TEST_F(FaceTest, TokenRequestIsTriedOnceMoreAfterAFailureOrAnUnreadableReply)
{
    // Differs from the service's usual "demo-face-token", so a match proves that the token came
    // from a queued answer.
    const std::string good = R"({"access_token":"second-try","expires_in":2592000})";
    // An unreadable answer and a timeout each earn one more request, never a third. Two unreadable
    // answers leave the token empty although the request itself did not fail, so that row has 0
    // and its error code is not checked.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> replies;  // answer of each request, and whether it is held
        const char* token;
        int requests;
        int failureCode;  // 0: the request did not fail
    } cases[] = {
        {"first answer good", {{good, false}}, "second-try", 1, 0},
        {"unreadable, then good", {{"<html>busy</html>", false}, {good, false}}, "second-try", 2, 0},
        {"empty body, then good", {{"", false}, {good, false}}, "second-try", 2, 0},
        {"timed out, then good", {{good, true}, {good, false}}, "second-try", 2, 0},
        {"unreadable twice", {{"<html>busy</html>", false}, {"<html>busy</html>", false}}, "", 2, 0},
        {"timed out twice", {{good, true}, {good, true}}, "", 2, -999},
    };
    for (const Case& c : cases) {
        TInterfaceFunc fresh;
        // Far above any load: only a held answer waits for it.
        fresh.SetRequestTimeout(3000);
        // The peer counts across rows, hence the difference. Each row queues as many answers as
        // the requests it expects, so none is left over for the next row.
        const int before = peer.tokenRequests();
        for (const auto& [reply, held] : c.replies)
            peer.queueTokenReply(reply, held);
        EXPECT_EQ(fresh.FaceAccessToken(), c.token) << c.name;
        EXPECT_EQ(peer.tokenRequests() - before, c.requests) << c.name;
        if (c.failureCode != 0) {
            EXPECT_EQ(fresh.LastErrorCode(), c.failureCode) << c.name;
            EXPECT_FALSE(fresh.LastErrorText().contains("s3cr3t")) << c.name;
        }
    }
}

TEST_F(FaceTest, OnlyHttpsAddressesAreUsed)
{
    // The stand-in answers plain HTTP nowhere; the refusal is the client's own.
    const QString refused = QStringLiteral("人脸比对服务只能通过https://地址访问，请求未发送！");
    // Covers plain HTTP in either letter case, a missing scheme and a foreign scheme; each must be
    // refused rather than corrected to https.
    for (const char* host : {"http://127.0.0.1:%1", "HTTP://127.0.0.1:%1", "127.0.0.1:%1", "ftp://127.0.0.1:%1"}) {
        DeploySettings::Override("Face", "Host", QString::fromLatin1(host).arg(peer.port()));
        TInterfaceFunc plain;
        const int before = peer.tokenRequests();
        EXPECT_EQ(plain.FaceAccessToken(), "") << host;
        EXPECT_EQ(plain.LastErrorCode(), -999) << host;
        EXPECT_EQ(plain.LastErrorText(), refused) << host;
        EXPECT_EQ(peer.tokenRequests(), before) << host;

        // With a token already set, the method call cannot fail for lack of one, so the refusal
        // must come from the address. It carries the same text as above plus the method name,
        // under -1 instead of -999.
        plain.SetFaceToken("demo-face-token");
        EXPECT_EQ(plain.CallFaceService("match", JsonValue::array(), false), nullptr) << host;
        EXPECT_EQ(plain.LastErrorCode(), -1) << host;
        EXPECT_EQ(plain.LastErrorText(), refused + QStringLiteral("【match】")) << host;
    }
    // The scheme is matched without regard to case, so capitals must still connect.
    DeploySettings::Override("Face", "Host", QStringLiteral("HTTPS://127.0.0.1:%1").arg(peer.port()));
    EXPECT_EQ(TInterfaceFunc().FaceAccessToken(), "demo-face-token");
}

TEST_F(FaceTest, TheServiceIsTrustedOnlyThroughTheAuthorityTheSettingsName)
{
    // Drops the trust set up by the fixture, leaving the CaCertificate setting to decide alone;
    // otherwise the row without a setting could connect.
    trusted.reset();
    QTemporaryDir folder;
    // Returns the full path; the file is flushed and closed when the QFile goes out of scope,
    // before a client reads it. EXPECT is used because ASSERT cannot appear in a function that
    // returns a value.
    const auto writeText = [&](const char* name, const std::string& text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return file.fileName();
    };
    // Never started: it only supplies a valid certificate that does not vouch for the peer.
    devserver::FaceService other{"clientid", "s3cr3t"};
    const QString own = writeText("own.pem", peer.certificatePem());
    // Named as a deployment names it, from the program's folder.
    const QString ownRelative = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(own);
    const QString foreign = writeText("other.pem", other.certificatePem());
    const QString garbage = writeText("garbage.pem", "not a certificate");
    const QString tls = QStringLiteral("无法建立安全连接（TLS握手失败）！");
    const QString unreadable = QStringLiteral("人脸比对服务的证书颁发机构文件无法读取，请求未发送！");
    // Two kinds of failure are told apart: a readable or absent authority that does not match
    // fails in the handshake, while a file that yields no certificate stops the request before it
    // is sent.
    struct Case {
        const char* name;
        QString setting;
        const char* token;
        QString failure;  // empty: none
    } cases[] = {
        {"the stand-in's own", own, "demo-face-token", {}},
        {"the stand-in's own, relative", ownRelative, "demo-face-token", {}},
        {"none: the system's store", {}, "", tls},
        {"another service's", foreign, "", tls},
        {"no certificate in the file", garbage, "", unreadable},
        {"a file that is not there", folder.filePath("gone.pem"), "", unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeploySettings::Override("Face", "CaCertificate", c.setting);
        TInterfaceFunc fresh;
        fresh.SetRequestTimeout(3000);
        const int before = peer.tokenRequests();
        EXPECT_EQ(fresh.FaceAccessToken(), c.token);
        // A failed handshake ends before any HTTP data is sent, so the peer counts 0 however often
        // the client tries.
        EXPECT_EQ(peer.tokenRequests() - before, c.failure.isEmpty() ? 1 : 0);  // the secret never left otherwise
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(fresh.LastErrorCode(), -999);
            EXPECT_EQ(fresh.LastErrorText(), c.failure);
        }
    }
    // The process's own trust is as it was: only the face requests took the authority.
    EXPECT_FALSE(QSslConfiguration::defaultConfiguration().caCertificates().contains(
        QSslCertificate(QByteArray::fromStdString(peer.certificatePem()), QSsl::Pem)));
}
