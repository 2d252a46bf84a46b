/*
 * Polls the server from the event loop every millisecond; the first held answer ends the polling,
 * runs the action and is then released.
 */
#include "DuringHeldCall.h"

TDuringHeldCall::TDuringHeldCall(devserver::Server& server, std::function<void()> action) : Server(server)
{
    Poll.setInterval(1);
    QObject::connect(&Poll, &QTimer::timeout, [this, action = std::move(action)] {
        if (Server.heldAnswers() == 0)
            return;
        // Stopped before the action, which may run an event loop of its own in which the timer
        // would fire again.
        Poll.stop();
        Ran = true;
        action();
        Server.releaseHeld();
    });
    Poll.start();
}

TDuringHeldCall::~TDuringHeldCall()
{
    // Nothing stays held past the scope of the action.
    Server.releaseHeld();
}
