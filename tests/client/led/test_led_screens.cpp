// The text LED frame's screen connections against the stand-in's screen peer
// on free loopback ports: what opens, the messages, the closed notice and the
// order of closing. Nothing may be sent.
#include "Frame_LED.h"

#include "DeploySettings.h"
#include "DialogService.h"
#include "HeldPort.h"
#include "LedScreenLink.h"
#include "LedScreenPeer.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString ScreensHost = QStringLiteral("127.0.0.1");


void pointScreenAt(int screen, int contentPort, int runningTimePort)
{
    const QString key = QStringLiteral("Screen") + QString::number(screen);
    DeploySettings::Override("LED", key + "ContentPort", QString::number(contentPort));
    DeploySettings::Override("LED", key + "RunningTimePort", QString::number(runningTimePort));
}

struct ScreenEvents {
    int content = 0;
    int runningTime = 0;
    int closed = 0;
};

class LedScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        DeploySettings::Override("LED", "ConnectTimeoutMs", "5000");
        frame = std::make_unique<TfrmLED>();
    }
    void TearDown() override
    {
        frame.reset();
        DeploySettings::ClearOverrides();
        DialogService::UseScript(false);
    }

    void connect(int screen, ScreenEvents& events)
    {
        const auto content = [&events] { ++events.content; };
        const auto running = [&events] { ++events.runningTime; };
        const auto closed = [&events] { ++events.closed; };
        if (screen == 1)
            frame->ConnectLedScreen1(ScreensHost, content, running, closed);
        else
            frame->ConnectLedScreen2(ScreensHost, content, running, closed);
    }

    std::unique_ptr<TfrmLED> frame;
};

TEST_F(LedScreensTest, BothScreensOpenBothConnectionsAndSendNothing)
{
    devserver::LedScreenPeer one("127.0.0.1", 0, 0), two("127.0.0.1", 0, 0);
    pointScreenAt(1, one.contentPort(), one.runningTimePort());
    pointScreenAt(2, two.contentPort(), two.runningTimePort());
    ScreenEvents first, second;
    connect(1, first);
    connect(2, second);

    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(first.content, 1);
    EXPECT_EQ(first.runningTime, 1);
    EXPECT_EQ(second.content, 1);
    EXPECT_EQ(second.runningTime, 1);
    EXPECT_TRUE(frame->LED_TCPClient_1->IsOpen());
    EXPECT_TRUE(frame->LED_TCPClient_Roll1->IsOpen());
    EXPECT_TRUE(frame->LED_TCPClient_2->IsOpen());
    EXPECT_TRUE(frame->LED_TCPClient_Roll2->IsOpen());
    ASSERT_TRUE(waitUntil([&] { return one.contentConnections() == 1 && one.runningTimeConnections() == 1; }, 3000));
    ASSERT_TRUE(waitUntil([&] { return two.contentConnections() == 1 && two.runningTimeConnections() == 1; }, 3000));

    // Connecting again with everything open opens nothing new.
    connect(1, first);
    EXPECT_EQ(first.content, 1);
    EXPECT_EQ(first.runningTime, 1);

    frame->DisconnectLedScreens();
    EXPECT_TRUE(waitUntil([&] { return one.allClosed() && two.allClosed(); }, 3000));
    EXPECT_TRUE(one.received().empty());
    EXPECT_TRUE(two.received().empty());
}

TEST_F(LedScreensTest, FailuresShowTheirMessageAndLeaveTheOtherScreen)
{
    struct Case {
        int screen;
        bool contentRefused;
        const char* message;
    };
    const Case cases[] = {
        {1, true, "1号大屏连接失败！\n\n请检查大屏控制机上是否已运行！"},
        {2, true, "2号大屏连接失败！\n\n请检查大屏控制机上是否已运行！"},
        {1, false, "1号大屏滚动时间端口连接失败！\n\n请检查大屏控制机上是否已运行！"},
        {2, false, "2号大屏滚动时间端口连接失败！\n\n请检查大屏控制机上是否已运行！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        frame = std::make_unique<TfrmLED>();
        DialogService::ClearShownTexts();
        devserver::LedScreenPeer peer("127.0.0.1", 0, 0), other("127.0.0.1", 0, 0);
        const devserver::HeldPort refused;
        const int other_screen = c.screen == 1 ? 2 : 1;
        pointScreenAt(other_screen, other.contentPort(), other.runningTimePort());
        pointScreenAt(c.screen, c.contentRefused ? refused.port() : peer.contentPort(),
                      c.contentRefused ? peer.runningTimePort() : refused.port());
        ScreenEvents failing, working;
        connect(other_screen, working);
        connect(c.screen, failing);

        EXPECT_EQ(DialogService::ShownTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(failing.content, c.contentRefused ? 0 : 1);
        EXPECT_EQ(failing.runningTime, 0);
        EXPECT_EQ(failing.closed, 0);
        // A refused content connection does not try the running-time one.
        if (c.contentRefused) {
            EXPECT_EQ(peer.runningTimeConnections(), 0);
        }
        EXPECT_EQ(working.content, 1);
        EXPECT_EQ(working.runningTime, 1);
        TLedScreenLink& otherContent = other_screen == 1 ? *frame->LED_TCPClient_1 : *frame->LED_TCPClient_2;
        EXPECT_TRUE(otherContent.IsOpen());
        frame.reset();
    }
}

TEST_F(LedScreensTest, AnOpenContentConnectionOnlyTriesTheRunningTimeOne)
{
    devserver::LedScreenPeer content("127.0.0.1", 0, 0), later("127.0.0.1", 0, 0);
    const devserver::HeldPort refused;
    pointScreenAt(1, content.contentPort(), refused.port());
    ScreenEvents events;
    connect(1, events);
    ASSERT_EQ(events.content, 1);
    ASSERT_EQ(events.runningTime, 0);

    DialogService::ClearShownTexts();
    pointScreenAt(1, later.contentPort(), later.runningTimePort());
    connect(1, events);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(events.content, 1);
    EXPECT_EQ(events.runningTime, 1);
    EXPECT_TRUE(waitUntil([&] { return later.runningTimeConnections() == 1; }, 3000));
    EXPECT_EQ(later.contentConnections(), 0);
    // The peer counts a connection once it has taken it, which may come after the client's connect.
    EXPECT_TRUE(waitUntil([&] { return content.contentConnections() == 1; }, 3000));
}

TEST_F(LedScreensTest, ThePeerClosingTheContentConnectionTellsTheHost)
{
    auto peer = std::make_unique<devserver::LedScreenPeer>("127.0.0.1", 0, 0);
    pointScreenAt(1, peer->contentPort(), peer->runningTimePort());
    ScreenEvents events;
    connect(1, events);
    ASSERT_TRUE(frame->LED_TCPClient_1->IsOpen());

    peer.reset();
    EXPECT_TRUE(waitUntil([&] { return events.closed == 1; }, 3000));
    EXPECT_FALSE(frame->LED_TCPClient_1->IsOpen());
    // Closing what is already closed tells nothing more.
    frame->DisconnectLedScreens();
    EXPECT_EQ(events.closed, 1);
}

TEST_F(LedScreensTest, DisconnectClosesContentOneRunningTimeOneAndTwoThenContentTwo)
{
    devserver::LedScreenPeer one("127.0.0.1", 0, 0), two("127.0.0.1", 0, 0);
    pointScreenAt(1, one.contentPort(), one.runningTimePort());
    pointScreenAt(2, two.contentPort(), two.runningTimePort());
    QStringList seen;
    const auto state = [this] {
        return QStringLiteral("%1%2%3%4")
            .arg(int(frame->LED_TCPClient_1->IsOpen()))
            .arg(int(frame->LED_TCPClient_Roll1->IsOpen()))
            .arg(int(frame->LED_TCPClient_Roll2->IsOpen()))
            .arg(int(frame->LED_TCPClient_2->IsOpen()));
    };
    frame->ConnectLedScreen1(ScreensHost, {}, {}, [&] { seen << "1:" + state(); });
    frame->ConnectLedScreen2(ScreensHost, {}, {}, [&] { seen << "2:" + state(); });
    ASSERT_EQ(state(), "1111");

    frame->DisconnectLedScreens();
    EXPECT_EQ(seen, (QStringList{"1:0111", "2:0000"}));
    EXPECT_TRUE(waitUntil([&] { return one.allClosed() && two.allClosed(); }, 3000));
}

}  // namespace
