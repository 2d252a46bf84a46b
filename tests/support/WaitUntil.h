#pragma once
#include <functional>

// Processes events until pred() holds or timeoutMs has passed; returns pred().
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);
