// Heap growth of a run of the real plug-in with the drive switched on again
// at the end of every cycle, driven tick by tick through the window's timer
// slot.
// Usage: thermix-memory-growth [ticks]   (default: one hour of 50 ms ticks)
#include "MemoryGrowthRun.h"
#include "ModelUnderTest.h"
#include "PluginHarness.h"

#include <QPushButton>

#include <cstdlib>

int main(int argc, char** argv)
{
    const MemoryGrowthRun run{"compression cycles", 50,
                              [](QWidget& window) { click(*findControl<QPushButton>(window, "runButton")); },
                              [](QWidget& window, int) {
                                  auto* drive = findControl<QPushButton>(window, "driveButton");
                                  if (drive->text() == QStringLiteral("Включить"))
                                      click(*drive);
                              }};
    return run.run(modelPluginPath(), argc > 1 ? std::atoi(argv[1]) : run.ticksInAnHour());
}
