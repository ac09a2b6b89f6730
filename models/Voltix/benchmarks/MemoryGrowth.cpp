// Heap growth of a real-time run of the real plug-in: the oscillating
// circuit with the supply switched every 5 s, driven tick by tick through the
// window's timer slot.
// Usage: voltix-memory-growth [ticks [plug-in]]   (default: one hour of 20 ms
// ticks; the plug-in built with it)
#include "MemoryGrowthRun.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QComboBox>
#include <QPushButton>

#include <cstdlib>

int main(int argc, char** argv)
{
    const MemoryGrowthRun run{"oscillating circuit", 20,
                              [](QWidget& window) {
                                  chooseItem(*findControl<QComboBox>(window, "circuitBox"), 3);
                                  click(*findControl<QPushButton>(window, "runButton"));
                              },
                              [](QWidget& window, int tick) {
                                  if (tick % 250 == 0)
                                      click(*findControl<QPushButton>(window, "supplyButton"));
                              }};
    return run.run(argc > 2 ? argv[2] : modelPluginPath(), argc > 1 ? std::atoi(argv[1]) : run.ticksInAnHour());
}
