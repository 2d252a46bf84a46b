#include "LedScreenLink.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Writing a picture may take longer than a reply; the peer reads as it comes.
constexpr int WriteWaitMs = 10000;

}  // namespace

TLedScreenLink::TLedScreenLink() = default;

TLedScreenLink::~TLedScreenLink()
{
    Close();
}

bool TLedScreenLink::waitFor(int timeoutMs, const std::function<bool()>& done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    QTcpSocket* socket = Socket.get();
    QObject::connect(socket, &QTcpSocket::connected, &loop, check);
    QObject::connect(socket, &QTcpSocket::readyRead, &loop, check);
    QObject::connect(socket, &QTcpSocket::bytesWritten, &loop, check);
    QObject::connect(socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    timer.start(std::max(0, timeoutMs));
    const bool outer = Waiting;
    Waiting = true;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    Waiting = outer;
    return done();
}

bool TLedScreenLink::Connect(const QString& host, quint16 port, int timeoutMs)
{
    Close();
    Socket = std::make_unique<QTcpSocket>();
    Socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    QObject::connect(Socket.get(), &QTcpSocket::disconnected, Socket.get(), [this] { peerClosed(); });
    const bool made = waitFor(timeoutMs, [this] { return Socket->state() == QAbstractSocket::ConnectedState; });
    if (!made) {
        Close();
        return false;
    }
    // The command line of the next picture must not wait for the delayed
    // acknowledgement of the last one's bytes.
    Socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

bool TLedScreenLink::IsOpen() const
{
    return Socket && Socket->state() == QAbstractSocket::ConnectedState;
}

void TLedScreenLink::peerClosed()
{
    if (Waiting || Closing || Notifying || !ClosedHandler)
        return;
    Notifying = true;
    const std::function<void()> handler = ClosedHandler;
    handler();
    Notifying = false;
}

void TLedScreenLink::Close()
{
    Pending.clear();
    if (!Socket)
        return;
    Closing = true;
    Socket->abort();
    Closing = false;
    // The handler may close the link from inside the socket's own signal.
    if (Notifying) {
        Socket->disconnect();
        Socket.release()->deleteLater();
    } else {
        Socket.reset();
    }
}

bool TLedScreenLink::flush(int timeoutMs)
{
    return waitFor(timeoutMs, [this] { return !IsOpen() || Socket->bytesToWrite() == 0; }) && IsOpen();
}

bool TLedScreenLink::WriteLine(const QString& text)
{
    return WriteBytes(text.toLatin1() + "\r\n");
}

bool TLedScreenLink::WriteBytes(const QByteArray& bytes)
{
    if (!IsOpen())
        return false;
    if (bytes.isEmpty())
        return true;
    if (Socket->write(bytes) != bytes.size())
        return false;
    return flush(WriteWaitMs);
}

QString TLedScreenLink::ReadLine(int timeoutMs, ReadEnd* end)
{
    const auto lineEnd = [this] { return Pending.indexOf("\r\n"); };
    const auto take = [this] {
        if (Socket && Socket->bytesAvailable() > 0)
            Pending += Socket->readAll();
    };
    ReadEnd how = ReadEnd::Line;
    if (!IsOpen() && (Pending.indexOf("\r\n") < 0)) {
        how = ReadEnd::Closed;
    } else {
        waitFor(timeoutMs, [&] {
            take();
            return lineEnd() >= 0 || !IsOpen();
        });
        take();
        if (lineEnd() < 0)
            how = IsOpen() ? ReadEnd::TimedOut : ReadEnd::Closed;
    }
    if (end)
        *end = how;
    if (how == ReadEnd::Closed) {
        Close();
        return QString();
    }
    if (how == ReadEnd::TimedOut)
        return QString();
    const qsizetype at = lineEnd();
    const QString line = QString::fromLatin1(Pending.left(at));
    Pending.remove(0, at + 2);
    return line;
}
