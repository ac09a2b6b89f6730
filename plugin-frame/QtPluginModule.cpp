#include "QtPluginModule.h"

#include "ApplicationStart.h"
#include "ClipboardRelease.h"
#include "GuardedApplication.h"
#include "HostTransientParent.h"
#include "ModelDefinition.h"
#include "NativeWindowSize.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QSizePolicy>
#include <QWidget>
#include <QWindow>

QtPluginModule& QtPluginModule::instance()
{
    static QtPluginModule module;
    return module;
}

std::int32_t QtPluginModule::init()
{
    if (window_)
        return 0;
    // Another plug-in's application object still alive: Qt allows only one.
    if (QCoreApplication::instance() && !application_)
        return 1;
    if (!application_) {
        const ApplicationStart start;
        if (!start.platformCanStart())
            return 1;
        application_ = std::make_unique<GuardedApplication>(argumentCount_, nullptr);
    }
    window_.reset(createModelWindow());
    if (!window_)
        return 1;
    window_->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    window_->setWindowState(Qt::WindowMaximized);
    return 0;
}

std::intptr_t QtPluginModule::handle()
{
    if (!window_)
        return -1;
    return static_cast<std::intptr_t>(window_->winId());
}

void QtPluginModule::run(std::intptr_t parentWindow)
{
    if (!window_)
        return;
    std::unique_ptr<QWindow> parent(QWindow::fromWinId(static_cast<WId>(parentWindow)));
    if (parent) {
        // Reparented before it is shown: shown first, a window manager keeps it unmapped.
        window_->winId();
        window_->windowHandle()->setParent(parent.get());
        hostWindow_ = std::move(parent);
        hostTransients_.reset();
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            hostTransients_ = std::make_unique<HostTransientParent>(*window_);
    }
    window_->show();
    window_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    const QSize parentSize = nativeWindowSize(parentWindow);
    if (parentSize.isValid())
        window_->setGeometry(2, 2, parentSize.width() - 4, parentSize.height() - 4);
}

void QtPluginModule::done()
{
    // What the window system has sent is handled first: a clipboard the
    // host has taken over is no longer this application's to hand to a
    // clipboard manager when it ends.
    if (application_) {
        QGuiApplication::sync();
        if (window_)
            waitForClipboardRelease(*window_);
    }
    hostTransients_.reset();
    window_.reset();
    hostWindow_.reset();
    if (!application_)
        return;
    // The host calls pmDone from inside a GLib dispatch whose list of ready
    // sources may still hold Qt's X event source. GLib releases that source
    // after this call returns and reads its callback table, which the X
    // platform keeps inside the dispatcher object: so the dispatcher is
    // destroyed (its sources leave the main context) but its few bytes are
    // never freed.
    QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
    if (dispatcher)
        dispatcher->setParent(nullptr);
    application_.reset();
    if (dispatcher)
        dispatcher->~QAbstractEventDispatcher();
}
