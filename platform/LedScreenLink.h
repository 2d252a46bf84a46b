#pragma once
// One TCP connection to an LED screen's control program, used synchronously
// on the user-interface thread: every connect and reply wait runs in a local
// event loop that excludes user input (paint, timers and network go on), so
// a click during a wait reaches nothing.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTcpSocket;

class TLedScreenLink {
public:
    TLedScreenLink();
    ~TLedScreenLink();
    TLedScreenLink(const TLedScreenLink&) = delete;
    TLedScreenLink& operator=(const TLedScreenLink&) = delete;

    // IPv4; false when no connection was made within the wait.
    bool Connect(const QString& host, quint16 port, int timeoutMs);
    bool IsOpen() const;
    void Close();

    // A line of ASCII text followed by CR LF; false when it could not be sent.
    bool WriteLine(const QString& text);
    bool WriteBytes(const QByteArray& bytes);

    enum class ReadEnd { Line, TimedOut, Closed };
    // One line ended by CR LF (returned without it); on a time-out the text
    // is empty and the connection stays, on a closed or broken connection it
    // is empty and the connection is closed.
    QString ReadLine(int timeoutMs, ReadEnd* end = nullptr);

    // Called when the peer closes an open connection while no wait runs (a
    // wait reports the close itself); never for Close(). Kept across connects.
    void SetClosedHandler(std::function<void()> handler) { ClosedHandler = std::move(handler); }
    const std::function<void()>& OnClosed() const { return ClosedHandler; }

private:
    bool waitFor(int timeoutMs, const std::function<bool()>& done);
    bool flush(int timeoutMs);
    void peerClosed();
    std::unique_ptr<QTcpSocket> Socket;
    QByteArray Pending;  // bytes read past the last line
    std::function<void()> ClosedHandler;
    bool Waiting = false;
    bool Closing = false;
    bool Notifying = false;
};
