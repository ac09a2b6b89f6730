/*
 * Creates and serves a hidden X window that identifies the running program to others. The
 * constructor makes a 1x1 input-only child of the root, gives it the class hint and installs
 * FilterEvent as a GDK filter over all windows; the destructor removes that filter before
 * destroying the window. RequestRestore, run by another instance, sends a client message of the
 * kRestoreMessage type, and FilterEvent on the receiving side turns it into a call of the restore
 * handler.
 */
#include "ApplicationWindow.h"

#include "XErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

namespace platform {
namespace {

const char kRestoreMessage[] = "_MODELING_RESTORE";
char kInstanceName[] = "Modeling";
char kClassName[] = "ModelingApplication";

Display* XDisplayOf(GdkDisplay* display)
{
    return gdk_x11_display_get_xdisplay(display);
}

}  // namespace

ApplicationWindow::ApplicationWindow(GdkDisplay* display) : display_(display)
{
    Display* x = XDisplayOf(display_);
    XSetWindowAttributes attributes{};
    // Input-only, so it draws nothing and needs no depth or visual of its own; with a zero value
    // mask the attributes are not read.
    window_ = XCreateWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, 0,
                            &attributes);
    XClassHint hint{kInstanceName, kClassName};
    XSetClassHint(x, window_, &hint);
    gdk_window_add_filter(nullptr, reinterpret_cast<GdkFilterFunc>(&ApplicationWindow::FilterEvent), this);
}

ApplicationWindow::~ApplicationWindow()
{
    gdk_window_remove_filter(nullptr, reinterpret_cast<GdkFilterFunc>(&ApplicationWindow::FilterEvent), this);
    XDestroyWindow(XDisplayOf(display_), window_);
    XFlush(XDisplayOf(display_));
}

bool ApplicationWindow::SetCaption(const std::string& caption, std::string& errorText)
{
    Display* x = XDisplayOf(display_);
    XErrorTrap trap(display_);
    const auto* bytes = reinterpret_cast<const unsigned char*>(caption.data());
    const int size = int(caption.size());
    // The caption goes into both the EWMH name and the legacy WM_NAME, each typed UTF8_STRING, so
    // readers of either property see it.
    XChangeProperty(x, window_, XInternAtom(x, "_NET_WM_NAME", False), XInternAtom(x, "UTF8_STRING", False), 8,
                    PropModeReplace, bytes, size);
    XChangeProperty(x, window_, XA_WM_NAME, XInternAtom(x, "UTF8_STRING", False), 8, PropModeReplace, bytes, size);
    const int error = trap.Finish();
    if (error)
        errorText = trap.ErrorText(error);
    return error == 0;
}

bool ApplicationWindow::ReadClassName(std::string& className, std::string& errorText) const
{
    XErrorTrap trap(display_);
    XClassHint hint{};
    const Status found = XGetClassHint(XDisplayOf(display_), window_, &hint);
    const int error = trap.Finish();
    // XGetClassHint allocates both strings; they are freed here whether or not an error was also
    // trapped.
    if (found) {
        className = hint.res_class ? hint.res_class : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    if (error)
        errorText = trap.ErrorText(error);
    else if (!found)
        errorText = "WM_CLASS is not set";
    return found && !error;
}

void ApplicationWindow::RequestRestore(GdkDisplay* display, unsigned long window)
{
    Display* x = XDisplayOf(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // The message type is interned by name on each side, so both instances compare the same atom;
    // the message carries no data.
    event.xclient.message_type = XInternAtom(x, kRestoreMessage, False);
    event.xclient.format = 32;
    XErrorTrap trap(display);
    // With no event mask the event goes to the client that created the window; any error, such as
    // a window that no longer exists, is taken by the trap and not reported.
    XSendEvent(x, window, False, NoEventMask, &event);
    trap.Finish();
}

int ApplicationWindow::FilterEvent(void* xevent, void*, void* self)
{
    auto* window = static_cast<ApplicationWindow*>(self);
    const auto* event = static_cast<const XEvent*>(xevent);
    if (event->type != ClientMessage || event->xclient.window != window->window_ ||
        event->xclient.message_type != XInternAtom(XDisplayOf(window->display_), kRestoreMessage, False))
        return GDK_FILTER_CONTINUE;
    // GDK_FILTER_REMOVE keeps GDK from handling the message further; every other event passes on
    // untouched.
    if (window->restore_)
        window->restore_();
    return GDK_FILTER_REMOVE;
}

}  // namespace platform
