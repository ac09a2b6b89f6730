/*
 * Drives a Timer from a GSource with no prepare or check function, so the source becomes ready
 * only at the ready time taken from the TickSchedule.
 */
#include "Timer.h"

#include "FailureReport.h"

namespace nodalis {

namespace {

gboolean dispatchAtReadyTime(GSource*, GSourceFunc callback, gpointer data)
{
    return callback(data);
}

GSourceFuncs readyTimeSource = {nullptr, nullptr, &dispatchAtReadyTime, nullptr, nullptr, nullptr};

}  // namespace

Timer::Timer(std::function<void()> onTimer, unsigned intervalMs) : onTimer_(std::move(onTimer)), intervalMs_(intervalMs)
{
}

Timer::~Timer()
{
    setEnabled(false);
}

void Timer::setEnabled(bool enabled)
{
    if (source_) {
        g_source_destroy(source_);
        g_source_unref(source_);
        source_ = nullptr;
    }
    if (!enabled)
        return;
    source_ = g_source_new(&readyTimeSource, sizeof(GSource));
    g_source_set_callback(source_, &Timer::tick, this, nullptr);
    // Each start takes a fresh schedule: 50 ms gives a period of 50000 microseconds, with the
    // first tick one period from now.
    schedule_.emplace(g_get_monotonic_time(), static_cast<std::int64_t>(intervalMs_) * 1000);
    g_source_set_ready_time(source_, schedule_->due());
    g_source_attach(source_, nullptr);
}

gboolean Timer::tick(gpointer self)
{
    auto* timer = static_cast<Timer*>(self);
    GSource* const source = timer->source_;
    // The next tick is scheduled before the handler runs, so the handler's running time does not
    // delay it: with due 100000 served at 120000, the next due time is 150000.
    g_source_set_ready_time(source, timer->schedule_->next(g_get_monotonic_time()));
    guarded("timer", [timer] { timer->onTimer_(); });
    // The handler may have disabled or restarted the timer: then its own
    // source is already gone or replaced.
    return timer->source_ == source ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

}  // namespace nodalis
