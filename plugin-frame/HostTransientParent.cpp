#include "HostTransientParent.h"

#include "ProgramWindow.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <mutex>

namespace {

// Messages may come from Qt's worker threads too.
std::mutex filterMutex;
QString droppedWarning;
QtMessageHandler nextHandler = nullptr;

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QtMessageHandler next = nullptr;
    {
        std::lock_guard<std::mutex> lock(filterMutex);
        if (type == QtWarningMsg && message == droppedWarning)
            return;
        next = nextHandler;
    }
    if (next)
        next(type, context, message);
}

// The text of Qt's refusal to take the window as a transient parent.
QString refusalFor(QWindow* window)
{
    QString text;
    QDebug(&text).nospace() << window;
    return text + QStringLiteral(" must be a top level window.");
}

}  // namespace

HostTransientParent::HostTransientParent(QWidget& modelWindow) : modelWindow_(modelWindow)
{
    {
        // Held while the handler is swapped: a message of another thread
        // waits until the handler it is passed on to is known.
        std::lock_guard<std::mutex> lock(filterMutex);
        droppedWarning = refusalFor(modelWindow_.windowHandle());
        nextHandler = qInstallMessageHandler(&filterMessage);
    }
    qApp->installEventFilter(this);
}

// A message already inside the filter still goes on to the handler restored.
HostTransientParent::~HostTransientParent()
{
    std::lock_guard<std::mutex> lock(filterMutex);
    qInstallMessageHandler(nextHandler);
}

// Show reaches a window before it is mapped, and the transient parent is
// written to the X window as it is mapped.
bool HostTransientParent::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || widget == &modelWindow_)
        return false;
    QWindow* window = widget->windowHandle();
    if (window && !window->transientParent()) {
        if (QWindow* program = programWindow())
            window->setTransientParent(program);
    }
    return false;
}

QWindow* HostTransientParent::programWindow()
{
    if (!programWindow_) {
        const std::uint32_t topLevel = programTopLevelWindow(std::uint32_t(modelWindow_.winId()));
        if (topLevel)
            programWindow_.reset(QWindow::fromWinId(topLevel));
    }
    return programWindow_.get();
}
