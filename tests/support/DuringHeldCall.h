#pragma once
// An action done while a call runs, whatever the load: the stand-in holds the
// call's answer (Reply::held), the action runs once it does, and the answer
// then goes. Made before the call starts; it acts from inside the call's wait.

#include "DevServer.h"

#include <QTimer>

#include <functional>

class TDuringHeldCall {
public:
    TDuringHeldCall(devserver::Server& server, std::function<void()> action);
    ~TDuringHeldCall();
    TDuringHeldCall(const TDuringHeldCall&) = delete;
    TDuringHeldCall& operator=(const TDuringHeldCall&) = delete;

    bool ran() const { return Ran; }

private:
    devserver::Server& Server;
    QTimer Poll;
    bool Ran = false;
};
