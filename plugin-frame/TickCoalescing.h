#pragma once
// The host's GLib loop delivers Qt's timers at the default priority, above
// GTK's layout and drawing. A tick whose handling (a replot, a paint of a
// large window) takes longer than its timer's interval finds the next tick
// due at once, and the host would never lay out, draw or fit its panel
// again. So a timer's tick is handed on only once the loop has gone idle
// since that timer's last tick; the ticks in between are dropped, as late
// ticks are, and the model's redraws coalesce.

#include <unordered_set>

class QEvent;

class TickCoalescing {
public:
    TickCoalescing();
    ~TickCoalescing();
    TickCoalescing(const TickCoalescing&) = delete;
    TickCoalescing& operator=(const TickCoalescing&) = delete;

    // True for a tick of a timer that has ticked since the loop was last idle.
    bool dropsTick(const QEvent& event);

private:
    static int onIdle(void* self);

    // Off where Qt runs on a dispatcher of its own, which never runs a GLib idle source.
    const bool onGlibLoop_;
    std::unordered_set<int> tickedTimers_;
    unsigned idleSource_ = 0;
};
