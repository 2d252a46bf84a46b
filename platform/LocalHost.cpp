#include "LocalHost.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace LocalHost {

QString HostName()
{
    return QHostInfo::localHostName();
}

int Read(QString& address, QString& hostName)
{
    hostName = HostName();
    if (hostName.isEmpty())
        return -2;
    // The first IPv4 address of an interface that is up, loopback last, as
    // resolving the host name on the original platform gives.
    QString loopback;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        if (!(iface.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (ip.isLoopback()) {
                if (loopback.isEmpty())
                    loopback = ip.toString();
                continue;
            }
            address = ip.toString();
            return 0;
        }
    }
    if (loopback.isEmpty())
        return -3;
    address = loopback;
    return 0;
}

}  // namespace LocalHost
