/*
 * Opens a separate Xlib connection to GDK's display, creates the window with an _XEMBED_INFO
 * property, and drains that connection from the GLib main loop; the destructor removes the watch
 * before closing the connection.
 */
#include "HiddenWindow.h"

#include <X11/Xlib.h>
#include <gdk/gdk.h>
#include <glib-unix.h>

namespace nodalis {

HiddenWindow::HiddenWindow() : display_(XOpenDisplay(gdk_display_get_name(gdk_display_get_default())))
{
    // With no connection window_ stays -1 and no watch is added, which the destructor checks.
    if (!display_)
        return;
    const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const Atom info = XInternAtom(display_, "_XEMBED_INFO", False);
    const long versionAndFlags[2] = {0, 0};  // protocol 0, not mapped
    XChangeProperty(display_, window, info, info, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(versionAndFlags), 2);
    // XSync makes the window and its property exist on the server before its id is handed out.
    XSync(display_, False);
    window_ = static_cast<std::intptr_t>(window);
    watch_ = g_unix_fd_add(ConnectionNumber(display_), G_IO_IN, &HiddenWindow::discardEvents, this);
}

HiddenWindow::~HiddenWindow()
{
    if (watch_ != 0)
        g_source_remove(watch_);
    if (display_)
        XCloseDisplay(display_);
}

gboolean HiddenWindow::discardEvents(gint, GIOCondition, gpointer self)
{
    Display* display = static_cast<HiddenWindow*>(self)->display_;
    XEvent event;
    while (XPending(display) > 0)
        XNextEvent(display, &event);
    return G_SOURCE_CONTINUE;
}

}  // namespace nodalis
