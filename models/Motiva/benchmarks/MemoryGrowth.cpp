// Heap growth of a run of the real plug-in: the oscillations, which never
// end, driven tick by tick through the window's timer slot.
// Usage: motiva-memory-growth [ticks]   (default: one hour of 16 ms ticks)
#include "MemoryGrowthRun.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QComboBox>
#include <QPushButton>

#include <cstdlib>

int main(int argc, char** argv)
{
    const MemoryGrowthRun run{"oscillations",
                              16,
                              [](QWidget& window) {
                                  chooseItem(*findControl<QComboBox>(window, "systemBox"), 3);
                                  click(*findControl<QPushButton>(window, "runButton"));
                              },
                              {}};
    return run.run(modelPluginPath(), argc > 1 ? std::atoi(argv[1]) : run.ticksInAnHour());
}
