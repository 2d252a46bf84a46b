#pragma once
#include <functional>

// Processes events until pred() holds or timeoutMs has passed; returns pred().
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);

// Passes of the event loop until one leaves count() as it was; -1 when none
// does within the bound of passes. A layout that settles does so in a few.
int passesUntilSettled(const std::function<int()>& count, int boundPasses = 20);
