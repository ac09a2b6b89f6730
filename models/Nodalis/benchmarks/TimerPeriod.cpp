// The average period of the toolkit's 50 ms timer on a GLib main loop,
// over a number of ticks (default 200), with the tick handler as busy as
// given in milliseconds (default 4). Usage: nodalis-timer-period [ticks] [busy]

#include "toolkit/Timer.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <glib.h>

int main(int argc, char** argv) {
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 200;
    const gint64 busy = (argc > 2 ? std::atoi(argv[2]) : 4) * 1000;
    std::vector<gint64> times;
    nodalis::Timer timer(
        [&] {
            times.push_back(g_get_monotonic_time());
            while (g_get_monotonic_time() < times.back() + busy) {
            }
        },
        50);
    timer.setEnabled(true);
    while (static_cast<int>(times.size()) <= ticks) g_main_context_iteration(nullptr, TRUE);
    const double average = static_cast<double>(times.back() - times.front()) / ticks / 1000.0;
    std::printf("%d ticks of a 50 ms timer, handler busy %lld ms: average period %.3f ms\n", ticks,
                static_cast<long long>(busy / 1000), average);
    return 0;
}
