// Heap of the wave model over a long run at the defaults, ticked directly:
// prints the heap once the histories are full and at the end.
// Usage: nodalis-memory-growth [ticks]   (default 72000: one hour of 50 ms
// ticks). Run under a display (tests/support/with-xvfb.sh).

#include "TickFixture.h"

#include <cstdio>
#include <cstdlib>
#include <gtk/gtk.h>
#include <malloc.h>

namespace {

long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

}  // namespace

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 72000;
    nodalis::TfmMain& form = nodalis::bench::startedForm({1, 1, 100, 2, 1, 0});
    const int warmUp = 100;  // 2600 cells: every history holds its 2000 samples
    for (int n = 0; n < warmUp; ++n)
        form.tmModelingTimer();
    const long long full = heapInUse();
    for (int n = warmUp; n < ticks; ++n) {
        form.tmModelingTimer();
        if (n % 500 == 0)
            g_main_context_iteration(nullptr, FALSE);
    }
    const long long end = heapInUse();
    std::printf(
        "ticks %d (%.1f min of 50 ms ticks), cells %lld: heap %.2f MB with full histories, %.2f MB at the "
        "end, growth %.3f MB\n",
        ticks, ticks / 20.0 / 60.0, static_cast<long long>(form.cellsAdvanced), full / 1e6, end / 1e6,
        (end - full) / 1e6);
    return 0;
}
