/*
 * Reboots through a detached systemctl; true means only that it started.
 */
#include "SystemSession.h"

#include <QProcess>
#include <QStringList>

namespace SystemSession {

bool RequestRestart()
{
    return QProcess::startDetached(QStringLiteral("systemctl"), {QStringLiteral("reboot")});
}

}  // namespace SystemSession
