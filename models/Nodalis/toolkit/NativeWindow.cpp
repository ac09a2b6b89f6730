/*
 * Makes Xlib calls on X window ids through GDK's default display. Each call runs inside a GDK X
 * error trap. The calls that send requests sync with the server before popping the trap, so any
 * error they cause arrives inside the trap. The popped trap turns such an error into a false
 * result instead of letting it be reported.
 */
#include "NativeWindow.h"

#include <gdk/gdkx.h>

namespace nodalis {

namespace {

Display* xDisplay()
{
    return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

void trapErrors()
{
    gdk_x11_display_error_trap_push(gdk_display_get_default());
}

bool untrapErrors()
{
    return gdk_x11_display_error_trap_pop(gdk_display_get_default()) == 0;
}

}  // namespace

std::intptr_t NativeWindow::of(GtkWidget* widget)
{
    GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
    // Returns -1 for a null widget, for an unrealised one, or for a window that is not on the X11
    // backend.
    if (!window || !GDK_IS_X11_WINDOW(window))
        return -1;
    return static_cast<std::intptr_t>(gdk_x11_window_get_xid(window));
}

bool NativeWindow::reparent(std::intptr_t window, std::intptr_t parent, int x, int y)
{
    trapErrors();
    XReparentWindow(xDisplay(), static_cast<Window>(window), static_cast<Window>(parent), x, y);
    // XSync waits until the server has handled the request, so its error, if any, is caught by
    // this trap.
    XSync(xDisplay(), False);
    return untrapErrors();
}

bool NativeWindow::moveResize(std::intptr_t window, int x, int y, int width, int height)
{
    // Zero or negative sizes are refused before any request is made, since X rejects a window with
    // zero width or height.
    if (width < 1 || height < 1)
        return false;
    trapErrors();
    XMoveResizeWindow(xDisplay(), static_cast<Window>(window), x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    XSync(xDisplay(), False);
    return untrapErrors();
}

bool NativeWindow::size(std::intptr_t window, int& width, int& height)
{
    trapErrors();
    XWindowAttributes attributes{};
    const Status status = XGetWindowAttributes(xDisplay(), static_cast<Window>(window), &attributes);
    // Success needs both no trapped error and a nonzero status. On failure, width and height keep
    // their old values.
    const bool ok = untrapErrors() && status != 0;
    if (ok) {
        width = attributes.width;
        height = attributes.height;
    }
    return ok;
}

void NativeWindow::focus(std::intptr_t window)
{
    trapErrors();
    XSetInputFocus(xDisplay(), static_cast<Window>(window), RevertToParent, CurrentTime);
    XSync(xDisplay(), False);
    untrapErrors();
}

}  // namespace nodalis
