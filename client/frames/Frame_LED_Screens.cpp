// The text LED frame's connections to the screen controllers. It opens and
// closes them only; nothing is sent.
#include "Frame_LED.h"

#include "DialogService.h"
#include "LedScreenLink.h"
#include "LedShared.h"

namespace {

// Fills only the links that are still null, so an existing link keeps its open connection and its
// handler when a screen is connected again.
void createLedScreenLinks(TfrmLED& frame)
{
    for (auto* link : {&frame.LED_TCPClient_1, &frame.LED_TCPClient_Roll1, &frame.LED_TCPClient_2,
                       &frame.LED_TCPClient_Roll2})
        if (!*link)
            *link = std::make_unique<TLedScreenLink>();
}

// Content connects first and running time second, and a failed content connect returns before the
// second port is tried. An open link is skipped without its callback, so a repeated call after a
// running time failure retries that port alone.
void connectLedScreen(TfrmLED& frame, int screen, const QString& host, const TfrmLED::LedEvent& contentConnected,
                      const TfrmLED::LedEvent& runningTimeConnected, const TfrmLED::LedEvent& contentDisconnected)
{
    createLedScreenLinks(frame);
    TLedScreenLink& content = screen == 1 ? *frame.LED_TCPClient_1 : *frame.LED_TCPClient_2;
    TLedScreenLink& roll = screen == 1 ? *frame.LED_TCPClient_Roll1 : *frame.LED_TCPClient_Roll2;
    const QString number = QString::number(screen);
    // Screen 2 reads Screen2ContentPort and Screen2RunningTimePort, so each screen has its own
    // pair of port settings.
    const QString key = QStringLiteral("Screen") + number;
    // The platform's own connect time-out would hold the window for minutes.
    const int wait = LedSetting(QStringLiteral("ConnectTimeoutMs"), 3000);
    const QString hint = QStringLiteral("\n\n请检查大屏控制机上是否已运行！");
    if (!content.IsOpen()) {
        // Set before Connect, so the handler is already in place if the link closes right after
        // opening.
        content.SetClosedHandler(contentDisconnected);
        const int port = LedSetting(key + QStringLiteral("ContentPort"), 6190);
        if (!content.Connect(host, static_cast<quint16>(port), wait)) {
            DialogService::ShowMessage(number + QStringLiteral("号大屏连接失败！") + hint);
            return;
        }
        if (contentConnected)
            contentConnected();
    }
    if (!roll.IsOpen()) {
        const int port = LedSetting(key + QStringLiteral("RunningTimePort"), 6180);
        if (!roll.Connect(host, static_cast<quint16>(port), wait)) {
            DialogService::ShowMessage(number + QStringLiteral("号大屏滚动时间端口连接失败！") + hint);
            return;
        }
        if (runningTimeConnected)
            runningTimeConnected();
    }
}

// A closed content connection tells the host, as a close by the peer does.
void closeLedContent(TLedScreenLink* link)
{
    if (!link || !link->IsOpen())
        return;
    link->Close();
    // The handler runs from a local copy, which stays alive even if the handler replaces the one
    // held by the link.
    if (const TfrmLED::LedEvent closed = link->OnClosed())
        closed();
}

void closeLedRunningTime(TLedScreenLink* link)
{
    if (link && link->IsOpen())
        link->Close();
}

}  // namespace

void TfrmLED::ConnectLedScreen1(const QString& Host, LedEvent ContentConnected, LedEvent RunningTimeConnected,
                                LedEvent ContentDisconnected)
{
    connectLedScreen(*this, 1, Host, ContentConnected, RunningTimeConnected, ContentDisconnected);
}

void TfrmLED::ConnectLedScreen2(const QString& Host, LedEvent ContentConnected, LedEvent RunningTimeConnected,
                                LedEvent ContentDisconnected)
{
    connectLedScreen(*this, 2, Host, ContentConnected, RunningTimeConnected, ContentDisconnected);
}

// Safe to repeat: links that are null or already closed are passed over, and the disconnect events
// run only for content links that were open.
void TfrmLED::DisconnectLedScreens()
{
    closeLedContent(LED_TCPClient_1.get());
    closeLedRunningTime(LED_TCPClient_Roll1.get());
    closeLedRunningTime(LED_TCPClient_Roll2.get());
    closeLedContent(LED_TCPClient_2.get());
}
