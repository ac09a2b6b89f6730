// The average period of a 50 ms timer on a GLib main loop whose handler is
// busy for a while: the toolkit's timer beside GLib's plain timeout, which
// re-arms from each late tick. Periods half an interval or more too long
// count as missed ticks. Usage: nodalis-timer-period [ticks] [busy ms]

#include "toolkit/Timer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <glib.h>

namespace {

constexpr gint64 kPeriod = 50000;

void report(const char* name, const std::vector<gint64>& times)
{
    long missed = 0;
    for (std::size_t n = 1; n < times.size(); ++n)
        missed += std::lround(static_cast<double>(times[n] - times[n - 1]) / kPeriod) - 1;
    const long slots = static_cast<long>(times.size()) - 1 + missed;
    std::printf("%-16s %zu ticks: average period %.3f ms, %ld missed\n", name, times.size() - 1,
                static_cast<double>(times.back() - times.front()) / slots / 1000.0, missed);
}

std::function<void()> busyTick(std::vector<gint64>& times, gint64 busy)
{
    return [&times, busy] {
        times.push_back(g_get_monotonic_time());
        while (g_get_monotonic_time() < times.back() + busy) {
        }
    };
}

}  // namespace

int main(int argc, char** argv)
{
    const std::size_t ticks = argc > 1 ? static_cast<std::size_t>(std::atoi(argv[1])) : 200;
    const gint64 busy = (argc > 2 ? std::atoi(argv[2]) : 4) * 1000;

    std::vector<gint64> toolkit;
    nodalis::Timer timer(busyTick(toolkit, busy), kPeriod / 1000);
    timer.setEnabled(true);
    while (toolkit.size() <= ticks)
        g_main_context_iteration(nullptr, TRUE);
    timer.setEnabled(false);
    report("toolkit timer", toolkit);

    std::vector<gint64> plain;
    std::function<void()> tick = busyTick(plain, busy);
    const guint source = g_timeout_add(
        kPeriod / 1000,
        [](gpointer handler) -> gboolean {
            (*static_cast<std::function<void()>*>(handler))();
            return G_SOURCE_CONTINUE;
        },
        &tick);
    while (plain.size() <= ticks)
        g_main_context_iteration(nullptr, TRUE);
    g_source_remove(source);
    report("GLib timeout", plain);
    return 0;
}
