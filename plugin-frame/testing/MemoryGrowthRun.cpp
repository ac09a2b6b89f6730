/*
 * Loads the plug-in offscreen, shows and sets up its window, then calls its replot slot once per
 * tick and reports the heap difference.
 */
#include "MemoryGrowthRun.h"

#include "HeapInUse.h"
#include "PluginHarness.h"

#include <QMetaObject>
#include <QWidget>

#include <cstdio>

int MemoryGrowthRun::ticksInAnHour() const
{
    // For example, a 40 ms tick gives 90000 ticks.
    return 60 * 60 * 1000 / tickMilliseconds;
}

int MemoryGrowthRun::run(const char* pluginPath, int ticks) const
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    PluginLibrary plugin(pluginPath);
    if (plugin.init() != 0)
        return 1;
    QWidget* window = findModelWindow(plugin);
    window->show();
    setUp(*window);
    // Pending events are delivered before the baseline is taken.
    pumpEvents(50);

    const long long before = heapInUse();
    for (int tick = 0; tick < ticks; ++tick) {
        if (beforeTick)
            beforeTick(*window, tick);
        // The slot is called synchronously, and no events are delivered here between ticks.
        QMetaObject::invokeMethod(window, "replot", Qt::DirectConnection);
    }
    const long long growth = heapInUse() - before;
    std::printf("%s, %d ticks (%.1f min of run): heap growth %.2f MB, %.2f MB per hour\n", what, ticks,
                ticks * tickMilliseconds / 60000.0, growth / 1e6, growth / 1e6 * ticksInAnHour() / ticks);
    return 0;
}
