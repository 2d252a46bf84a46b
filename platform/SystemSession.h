#pragma once
// Asks the system to restart the computer (the desktop's own confirmation and
// rights apply).

namespace SystemSession {

bool RequestRestart();

}  // namespace SystemSession
