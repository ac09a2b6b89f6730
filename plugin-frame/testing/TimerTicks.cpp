#include "TimerTicks.h"

#include "EventPump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

TimerTicks::TimerTicks(QWidget& window) : window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TimerTicks::wait(int ticks, int timeoutMilliseconds)
{
    // Counted when the tick arrives; handled once the pump returns.
    limit_ = count_ + ticks;
    const bool reached = pumpUntil([&] { return count_ >= limit_; }, timeoutMilliseconds);
    limit_ = -1;
    return reached;
}

bool TimerTicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Timer || !isModelTimer(*watched))
        return false;
    // A late machine delivers the next tick in the same pass of the event
    // loop; it is dropped, as a tick is that falls behind, so that the wait
    // ends after exactly the ticks asked for.
    if (limit_ >= 0 && count_ >= limit_)
        return true;
    ++count_;
    return false;
}

bool TimerTicks::isModelTimer(QObject& receiver) const
{
    if (&receiver == &window_)
        return true;
    auto* timer = qobject_cast<QTimer*>(&receiver);
    if (!timer)
        return false;
    QObject* owner = timer->parent();
    while (owner && owner != &window_)
        owner = owner->parent();
    return owner == &window_ || !timer->parent();
}
