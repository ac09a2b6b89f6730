// Heap growth of a run of the real plug-in with the drive switched on again
// at the end of every cycle, driven tick by tick through the window's timer
// slot. Prints the growth over the run and per hour.
// Usage: thermix-memory-growth [ticks]   (default 72000: one hour)
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QMetaObject>
#include <QPushButton>
#include <qcustomplot.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

constexpr int ticksInAnHour = 60 * 60 * 20;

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
    auto *drive = findControl<QPushButton>(*window, "driveButton");
    click(*findControl<QPushButton>(*window, "runButton"));
    pumpEvents(50);

    const long long before = heapInUse();
    for (int tick = 0; tick < ticks; ++tick) {
        if (drive->text() == QStringLiteral("Включить"))
            click(*drive);
        QMetaObject::invokeMethod(window, "replot", Qt::DirectConnection);
    }
    const long long growth = heapInUse() - before;
    std::printf("ticks %d (%.1f min of real time): heap growth %.2f MB, %.2f MB per hour\n", ticks, ticks / 20.0 / 60.0,
                growth / 1e6, growth / 1e6 * ticksInAnHour / ticks);
    return 0;
}
