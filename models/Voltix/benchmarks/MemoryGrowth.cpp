// Heap growth of a real-time run of the real plug-in: the oscillating
// circuit with the supply switched every 5 s, driven tick by tick through the
// window's timer slot. Prints the growth over the run and per hour.
// Usage: voltix-memory-growth [ticks [plug-in]]   (default 180000: one hour;
// the plug-in built with it)
#include "HeapInUse.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QComboBox>
#include <QMetaObject>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 180000;
    PluginLibrary plugin(argc > 2 ? argv[2] : modelPluginPath());
    if (plugin.init() != 0)
        return 1;
    QWidget *window = findModelWindow(plugin);
    window->show();
    chooseItem(*findControl<QComboBox>(*window, "circuitBox"), 3);
    auto *supply = findControl<QPushButton>(*window, "supplyButton");
    click(*findControl<QPushButton>(*window, "runButton"));
    pumpEvents(50);

    const long long before = heapInUse();
    for (int tick = 0; tick < ticks; ++tick) {
        if (tick % 250 == 0)
            click(*supply);
        QMetaObject::invokeMethod(window, "replot");
    }
    const long long growth = heapInUse() - before;
    std::printf("ticks %d (%.1f min of real time): heap growth %.2f MB, %.2f MB per hour\n", ticks,
                ticks / 50.0 / 60.0, growth / 1e6, growth / 1e6 * 180000.0 / ticks);
    return 0;
}
