/*
 * Wraps GDK's X error trap: construction pushes it, Finish pops it and returns the error code, and
 * destruction pops it, ignoring errors, only if Finish never ran.
 */
#include "XErrorTrap.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace platform {

XErrorTrap::XErrorTrap(GdkDisplay* display) : display_(display)
{
    gdk_x11_display_error_trap_push(display_);
}

XErrorTrap::~XErrorTrap()
{
    if (open_)
        gdk_x11_display_error_trap_pop_ignored(display_);
}

int XErrorTrap::Finish()
{
    open_ = false;
    return gdk_x11_display_error_trap_pop(display_);
}

std::string XErrorTrap::ErrorText(int code) const
{
    char text[256] = {};
    // Passing one byte less than the buffer keeps its final zero.
    XGetErrorText(gdk_x11_display_get_xdisplay(display_), code, text, sizeof text - 1);
    return text;
}

}  // namespace platform
