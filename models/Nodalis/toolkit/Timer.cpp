#include "Timer.h"

#include "FailureReport.h"

#include <glib.h>

namespace nodalis {

Timer::Timer(std::function<void()> onTimer, unsigned intervalMs)
    : onTimer_(std::move(onTimer)), intervalMs_(intervalMs) {}

Timer::~Timer() { setEnabled(false); }

void Timer::setEnabled(bool enabled) {
    if (source_ != 0) {
        g_source_remove(source_);
        source_ = 0;
    }
    if (enabled) source_ = g_timeout_add(intervalMs_, &Timer::tick, this);
}

gboolean Timer::tick(gpointer self) {
    auto* timer = static_cast<Timer*>(self);
    const guint source = timer->source_;
    guarded("timer", [timer] { timer->onTimer_(); });
    // The handler may have disabled or restarted the timer: then its own
    // source is already gone or replaced.
    return timer->source_ == source ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

}  // namespace nodalis
