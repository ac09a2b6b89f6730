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
    const int wanted = count_ + ticks;
    return pumpUntil([&] { return count_ >= wanted; }, timeoutMilliseconds);
}

bool TimerTicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Timer && isModelTimer(*watched))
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
