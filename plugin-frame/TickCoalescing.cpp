/*
 * Filters timer events when Qt runs on a GLib dispatcher. The first tick of each timer passes and
 * is recorded, and repeats are dropped. One default-idle GLib source clears the record once the
 * loop goes idle.
 */
#include "TickCoalescing.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimerEvent>

#include <glib.h>

TickCoalescing::TickCoalescing()
    : onGlibLoop_(QCoreApplication::eventDispatcher() &&
                  QCoreApplication::eventDispatcher()->inherits("QEventDispatcherGlib"))
{
}

TickCoalescing::~TickCoalescing()
{
    if (idleSource_)
        g_source_remove(idleSource_);
}

bool TickCoalescing::dropsTick(const QEvent& event)
{
    if (!onGlibLoop_ || event.type() != QEvent::Timer)
        return false;
    if (!tickedTimers_.insert(static_cast<const QTimerEvent&>(event).timerId()).second)
        return true;
    // Below GTK's redraw priority: it runs once the host has laid out and drawn.
    if (!idleSource_)
        idleSource_ = g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &TickCoalescing::onIdle, this, nullptr);
    return false;
}

int TickCoalescing::onIdle(void* self)
{
    auto* coalescing = static_cast<TickCoalescing*>(self);
    // Zeroed because returning G_SOURCE_REMOVE destroys the source, and the destructor must not
    // remove it again.
    coalescing->idleSource_ = 0;
    coalescing->tickedTimers_.clear();
    return G_SOURCE_REMOVE;
}
