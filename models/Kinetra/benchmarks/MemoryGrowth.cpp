// Heap growth of a run of the real plug-in, driven tick by tick through the
// window's timer slot: the chosen system at its presets. Prints the growth
// over the run and per hour of run (225000 ticks of 16 ms).
// Usage: kinetra-memory-growth [system 1|2 [ticks]]   (default: pendulum, one hour)
#include "HeapInUse.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QComboBox>
#include <QMetaObject>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ticksPerHour = 225000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int system = argc > 1 ? std::atoi(argv[1]) : 1;
    const int ticks = argc > 2 ? std::atoi(argv[2]) : ticksPerHour;
    PluginLibrary plugin(modelPluginPath());
    if (plugin.init() != 0)
        return 1;
    QWidget *window = findModelWindow(plugin);
    window->show();
    findControl<QComboBox>(*window, "systemBox")->setCurrentIndex(system);
    pumpEvents(50);
    click(*findControl<QPushButton>(*window, "runButton"));

    const long long before = heapInUse();
    for (int tick = 0; tick < ticks; ++tick)
        QMetaObject::invokeMethod(window, "replot");
    const long long growth = heapInUse() - before;
    std::printf("%s, %d ticks (%.1f min of run): heap growth %.1f MB, %.1f MB per hour\n",
                system == 1 ? "pendulum" : "pulley", ticks, ticks * 0.016 / 60, growth / 1e6,
                growth / 1e6 * ticksPerHour / ticks);
    return 0;
}
