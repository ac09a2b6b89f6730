// Heap growth of a run of the real plug-in: the oscillations, which never
// end, driven tick by tick through the window's timer slot. Prints the
// growth over the run and per hour of 16 ms ticks.
// Usage: motiva-memory-growth [ticks]   (default 225000: one hour)
#include "HeapInUse.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QComboBox>
#include <QMetaObject>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ticksInAnHour = 60 * 60 * 1000 / 16;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int ticks = argc > 1 ? std::atoi(argv[1]) : ticksInAnHour;
    PluginLibrary plugin(modelPluginPath());
    if (plugin.init() != 0)
        return 1;
    QWidget *window = findModelWindow(plugin);
    window->show();
    chooseItem(*findControl<QComboBox>(*window, "systemBox"), 3);
    click(*findControl<QPushButton>(*window, "runButton"));
    pumpEvents(50);

    const long long before = heapInUse();
    for (int tick = 0; tick < ticks; ++tick)
        QMetaObject::invokeMethod(window, "replot", Qt::DirectConnection);
    const long long growth = heapInUse() - before;
    std::printf("ticks %d (%.1f min at 16 ms): heap growth %.2f MB, %.2f MB per hour\n", ticks, ticks * 0.016 / 60,
                growth / 1e6, growth / 1e6 * ticksInAnHour / ticks);
    return 0;
}
