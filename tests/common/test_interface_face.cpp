// The face-comparison service: token, method calls and the service's own
// error envelope, against the stand-in of the service.
#include "DeploySettings.h"
#include "Interface_Function.h"

#include "FaceService.h"

#include <gtest/gtest.h>

namespace {

class FaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start());
        DeploySettings::Override("Face", "Host", QStringLiteral("http://127.0.0.1:%1").arg(peer.port()));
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
    devserver::FaceService peer{"clientid", "s3cr3t"};
    std::unique_ptr<TInterfaceFunc> client;
};

}  // namespace

TEST_F(FaceTest, TokenIsFetchedAndSentWithEveryMethod)
{
    EXPECT_EQ(client->FaceAccessToken(), "demo-face-token");
    EXPECT_EQ(client->GetFaceToken(), "demo-face-token");
    EXPECT_EQ(peer.lastTarget(), "/oauth/2.0/token?grant_type=client_credentials&client_id=clientid&client_secret=s3cr3t");

    const JsonValue images = *JsonValue::parse(std::string_view(R"([{"image":"QUJD","image_type":"BASE64"},{"image":"REVG","image_type":"BASE64"}])"));
    const JsonValue* result = client->CallFaceService("match", images, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TInterfaceFunc::JsonObjectText(result, "score"), "60");
    EXPECT_EQ(client->LastErrorCode(), 0);
    EXPECT_EQ(peer.lastTarget(), "/rest/2.0/face/v3/match?access_token=demo-face-token");
    EXPECT_EQ(peer.lastBody(), images.toJson());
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
        peer.setMethodReply(c.reply);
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
    peer.setMethodReply(R"({"error_code":0,"result":{}})");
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
    DeploySettings::Override("Face", "ClientSecret", "wrong");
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
