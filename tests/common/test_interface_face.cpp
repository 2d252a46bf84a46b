// The face-comparison service: token, method calls and the service's own
// error envelope, against a small HTTP peer on loopback.
#include "DeploySettings.h"
#include "Interface_Function.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

class FacePeer {
public:
    FacePeer()
    {
        server.Get("/oauth/2.0/token", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> guard(lock);
                lastTarget = req.target;
            }
            ++tokenRequests;
            res.set_content(tokenReply, "application/json");
        });
        server.Post(R"(/rest/2.0/face/v3/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> guard(lock);
            lastTarget = req.target;
            lastBody = req.body;
            res.set_content(methodReply, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~FacePeer()
    {
        server.stop();
        thread.join();
    }
    QString host() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::string lastTarget, lastBody;
    std::string tokenReply = R"({"access_token":"TOKEN-1","expires_in":2592000})";
    std::string methodReply;
    std::atomic<int> tokenRequests{0};
};

class FaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeploySettings::Override("Face", "Host", peer.host());
        DeploySettings::Override("Face", "ClientId", "clientid");
        DeploySettings::Override("Face", "ClientSecret", "s3cr3t");
        client = std::make_unique<TInterfaceFunc>();
        client->SetRequestTimeout(3000);
    }
    void TearDown() override
    {
        client.reset();
        DeploySettings::ClearOverrides();
    }
    FacePeer peer;
    std::unique_ptr<TInterfaceFunc> client;
};

}  // namespace

TEST_F(FaceTest, TokenIsFetchedAndSentWithEveryMethod)
{
    EXPECT_EQ(client->FaceAccessToken(), "TOKEN-1");
    EXPECT_EQ(client->GetFaceToken(), "TOKEN-1");
    EXPECT_EQ(peer.lastTarget, "/oauth/2.0/token?grant_type=client_credentials&client_id=clientid&client_secret=s3cr3t");

    peer.methodReply = R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":91.5}})";
    const JsonValue images = *JsonValue::parse(std::string_view(R"([{"image":"QUJD","image_type":"BASE64"},{"image":"REVG","image_type":"BASE64"}])"));
    const JsonValue* result = client->CallFaceService("match", images, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TInterfaceFunc::JsonObjectText(result, "score"), "91.5");
    EXPECT_EQ(client->LastErrorCode(), 0);
    EXPECT_EQ(peer.lastTarget, "/rest/2.0/face/v3/match?access_token=TOKEN-1");
    EXPECT_EQ(peer.lastBody, images.toJson());
}

TEST_F(FaceTest, ServiceErrorsAndMalformedReplies)
{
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
    for (const Case& c : cases) {
        peer.methodReply = c.reply;
        EXPECT_EQ(client->CallFaceService("match", images, false), nullptr) << c.reply;
        EXPECT_EQ(client->LastErrorCode(), c.code) << c.reply;
        EXPECT_EQ(client->LastErrorText(), QString::fromUtf8(c.text)) << c.reply;
    }
}

TEST_F(FaceTest, BusyRunsTheWorkCallbacksOnlyWhenAsked)
{
    int starts = 0, ends = 0;
    client->SetWorkStartCallback([&](TInterfaceFunc*) { ++starts; });
    client->SetWorkEndCallback([&](TInterfaceFunc*) { ++ends; });
    peer.methodReply = R"({"error_code":0,"result":{}})";
    JsonValue big = JsonValue::array();
    big.append(JsonValue::string(std::string(5000, 'x')));
    client->CallFaceService("match", big, false);
    EXPECT_EQ(starts + ends, 0);
    client->PostFaceService("match", big, true);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(FaceTest, TokenWithoutAccessTokenAndUnreachableService)
{
    peer.tokenReply = R"({"error":"invalid_client"})";
    EXPECT_EQ(client->FaceAccessToken(), "");
    EXPECT_EQ(client->GetFaceToken(), "");

    // Nothing listens there: two tries, then -999 without the secret in the text.
    DeploySettings::Override("Face", "Host", "http://127.0.0.1:1");
    TInterfaceFunc other;
    other.SetRequestTimeout(2000);
    EXPECT_EQ(other.FaceAccessToken(), "");
    EXPECT_EQ(other.LastErrorCode(), -999);
    EXPECT_FALSE(other.LastErrorText().contains("s3cr3t"));

    const JsonValue images = JsonValue::array();
    EXPECT_EQ(other.CallFaceService("match", images, false), nullptr);
    EXPECT_EQ(other.LastErrorCode(), -1);
    EXPECT_TRUE(other.LastErrorText().endsWith("【match】")) << other.LastErrorText().toStdString();
}
