#pragma once

#include "TickCoalescing.h"

#include <QApplication>

// The application object of a Qt plug-in. Every Qt event of the model passes
// through notify(), which the host's GLib loop calls into: an exception that
// leaves a slot or an event handler of the model is reported as a critical
// message and dropped there, so it never unwinds into the host's C frames.
// The event counts as not handled and the model goes on. A timer's ticks
// coalesce while the host's loop has no turn (TickCoalescing).
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TickCoalescing ticks_;
};
