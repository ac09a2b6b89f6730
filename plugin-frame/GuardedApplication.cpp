/*
 * Every event passes through notify: a coalesced timer tick is swallowed, and any exception from
 * delivery is logged and turned into an unhandled event.
 */
#include "GuardedApplication.h"

#include <QtGlobal>

#include <exception>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // Reported as handled, so the dropped tick reaches no one.
    if (ticks_.dropsTick(*event))
        return true;
    const int type = event->type();
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        qCritical("Model error in the handling of event %d: %s", type, error.what());
    } catch (...) {
        qCritical("Model error in the handling of event %d: unknown exception", type);
    }
    return false;
}
