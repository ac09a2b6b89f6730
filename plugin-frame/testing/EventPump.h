#pragma once
// Delivering the Qt events of a plug-in in place of the host's main loop.

#include <functional>

// Delivers the pending events, and further events for the given time.
void pumpEvents(int milliseconds);
// Delivers events until the condition holds or the time is up; returns the
// condition's last value.
bool pumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds = 30000);
