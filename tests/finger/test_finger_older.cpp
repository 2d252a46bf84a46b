// The older build's window: the identity comes from SetAthlete only, the
// staff id is sent as given, and nothing is sent under the built-in one.
#include "FingerTestSupport.h"

class FingerOlderTest : public FingerTest {
protected:
    void SetUp() override
    {
        FingerTest::SetUp();
        older = std::make_unique<FingerLibrary>(true, QStringLiteral("1.1.2021.0201"));
        older->SetServer(host(), portText(devserver::Role::Org).toInt());
        older->SetUserID(QStringLiteral("u7"));
    }

    void TearDown() override
    {
        older->QuitForm();
        flushDeletes();
        FingerTest::TearDown();
    }

    std::unique_ptr<FingerLibrary> older;
};

TEST_F(FingerOlderTest, BuiltInIdentityIsNeverSent)
{
    older->ShowForm();
    EXPECT_EQ(older->Window()->OrgID, QStringLiteral("111"));
    EXPECT_EQ(older->Window()->StaffID, QStringLiteral("T11120000003"));
    older->StartMatch(QStringLiteral("W1"), QStringLiteral("t"));
    EXPECT_TRUE(waitUntil([&] { return older->Window() == nullptr; }));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("尚未设置用户身份，不能访问服务器！")});
    EXPECT_TRUE(fingerRequests().empty());
}

TEST_F(FingerOlderTest, SetAthleteGivesTheIdentityAndSetOrgServerKeepsIt)
{
    answerRows(JsonValue::array());
    older->ShowForm();
    older->SetAthleteIdentity(QStringLiteral("W2"), QStringLiteral("周七"), QStringLiteral("s9"), QStringLiteral("O9"));
    older->SetServer(host(), portText(devserver::Role::Org).toInt());
    EXPECT_EQ(older->Window()->lbTitle->text(), QStringLiteral("周七"));
    older->StartMatch(QStringLiteral("W2"), QStringLiteral("周七"));
    const auto requests = fingerRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].value("orgid"), "O9");
    EXPECT_EQ(requests[0].value("mstaffid"), "s9");
    EXPECT_EQ(requests[0].value("userid"), "u7");
    EXPECT_EQ(older->Version, QStringLiteral("1.1.2021.0201"));
}
