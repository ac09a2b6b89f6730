#pragma once
// The GLib main loop run by hand in a test, and programs (xdotool, import)
// run beside it.

#include <functional>
#include <string>
#include <vector>

namespace nodalis::test {

void pump(int milliseconds);
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 30000);
// Delivers what the X server holds for the test (the input other programs
// sent before included, the effect of the test's own requests) and runs the
// main loop until nothing is left to do.
void settle();
// Runs a program to its end while the main loop keeps running.
int runPumping(const std::vector<std::string>& argv);
// Starts a program and returns at once, for input to a nested loop (a modal
// dialog) that the test's next call runs; `ended` is called when it ends.
void startInBackground(const std::vector<std::string>& argv, std::function<void()> ended = {});

}  // namespace nodalis::test
