// Heap growth of a run of the real plug-in, driven tick by tick through the
// window's timer slot: the chosen system at its presets.
// Usage: kinetra-memory-growth [system 1|2 [ticks]]   (default: pendulum, one hour)
#include "MemoryGrowthRun.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QComboBox>
#include <QPushButton>

#include <cstdlib>

int main(int argc, char** argv)
{
    const int system = argc > 1 ? std::atoi(argv[1]) : 1;
    const MemoryGrowthRun run{system == 1 ? "pendulum" : "pulley",
                              16,
                              [system](QWidget& window) {
                                  findControl<QComboBox>(window, "systemBox")->setCurrentIndex(system);
                                  pumpEvents(50);
                                  click(*findControl<QPushButton>(window, "runButton"));
                              },
                              {}};
    return run.run(modelPluginPath(), argc > 2 ? std::atoi(argv[2]) : run.ticksInAnHour());
}
