#pragma once
// The computer's own name and IPv4 address, as the system reports them to
// its servers.

#include <QString>

namespace LocalHost {

// Codes as the system has them: 0 found, -2 no host name, -3 no IPv4 address
// (the address is then left unchanged).
int Read(QString& address, QString& hostName);
QString HostName();

}  // namespace LocalHost
