/*
 * For its lifetime, the log installs a Qt message handler that prints every message to standard
 * error and appends warnings, critical and fatal messages to the live log through a pointer in the
 * file's scope.
 */
#include "QtMessageLog.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// One log collects at a time: a newer log takes this pointer, and the destructor of any log clears
// it.
QStringList* activeWarnings = nullptr;

// The offscreen platform's own notice that it lacks a window feature.
bool isOffscreenNoise(const QString& message)
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") &&
           message == QLatin1String("This plugin does not support propagateSizeHints()");
}

}  // namespace

QtMessageLog::QtMessageLog()
{
    activeWarnings = &warnings_;
    previous_ = qInstallMessageHandler(&QtMessageLog::handle);
}

QtMessageLog::~QtMessageLog()
{
    // The previous handler is restored; it was not called while this log was installed.
    qInstallMessageHandler(previous_);
    activeWarnings = nullptr;
}

void QtMessageLog::handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "Qt: %s\n", message.toLocal8Bit().constData());
    if (activeWarnings && !isOffscreenNoise(message) &&
        (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg))
        activeWarnings->append(message);
}
