#pragma once
// The body of a model's memory growth program: the real plug-in loaded, its
// window shown and set up by the model's program, then driven tick by tick
// through the window's timer slot `replot` while the heap is measured.
// Prints the growth over the run and per hour of ticks.

#include <functional>

class QWidget;

struct MemoryGrowthRun {
    // The run as printed before the figures ("pendulum", "oscillations").
    const char* what;
    // The model's timer period: it turns ticks into minutes and hours.
    int tickMilliseconds;
    // After the window is shown: the system or circuit chosen, the run started.
    std::function<void(QWidget& window)> setUp;
    // Before each tick, where the run needs a hand (a switch every few seconds).
    std::function<void(QWidget& window, int tick)> beforeTick;

    // The ticks of an hour at the timer period.
    int ticksInAnHour() const;
    // Runs `ticks` ticks of the plug-in at the path; the program's exit code.
    int run(const char* pluginPath, int ticks) const;
};
