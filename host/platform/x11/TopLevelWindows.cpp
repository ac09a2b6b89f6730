/*
 * Reads the X server's view of the top-level windows of a display: their stacking order, owners,
 * class names and captions. Each property read runs under an X error trap, since another client's
 * window can vanish between listing and reading, and text read from other clients is cut to
 * kMaxText bytes.
 */
#include "TopLevelWindows.h"

#include "XErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

namespace platform {
namespace {

constexpr std::size_t kMaxText = 255;

Display* XDisplayOf(GdkDisplay* display)
{
    return gdk_x11_display_get_xdisplay(display);
}

std::string Limited(const char* text, std::size_t size)
{
    return std::string(text, size < kMaxText ? size : kMaxText);
}

}  // namespace

std::vector<unsigned long> TopLevelWindowsTopFirst(GdkDisplay* display)
{
    Display* x = XDisplayOf(display);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<unsigned long> windows;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        // XQueryTree lists the children bottom first.
        for (unsigned int i = count; i > 0; --i)
            windows.push_back(children[i - 1]);
        XFree(children);
    }
    return windows;
}

bool HasOwner(GdkDisplay* display, unsigned long window)
{
    XErrorTrap trap(display);
    Window owner = 0;
    const Status found = XGetTransientForHint(XDisplayOf(display), window, &owner);
    trap.Finish();
    // A window whose transient-for hint names a window counts as owned; a failed read counts as no
    // owner.
    return found && owner != 0;
}

ClassNameRead ReadWindowClassName(GdkDisplay* display, unsigned long window, std::string& className,
                                  std::string& errorText)
{
    XErrorTrap trap(display);
    XClassHint hint{};
    const Status found = XGetClassHint(XDisplayOf(display), window, &hint);
    const int error = trap.Finish();
    className.clear();
    if (found) {
        if (hint.res_class)
            className = Limited(hint.res_class, std::string(hint.res_class).size());
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    // BadWindow is told apart from other errors so callers can skip a window closed meanwhile;
    // className stays empty unless the hint was read.
    if (error == BadWindow)
        return ClassNameRead::WindowGone;
    if (error) {
        errorText = trap.ErrorText(error);
        return ClassNameRead::Failed;
    }
    return ClassNameRead::Read;
}

std::string ReadWindowCaption(GdkDisplay* display, unsigned long window)
{
    Display* x = XDisplayOf(display);
    XErrorTrap trap(display);
    std::string caption;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so up to 1020 bytes may come back; Limited then keeps at most
    // 255 of them.
    if (XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_NAME", False), 0, kMaxText, False,
                           XInternAtom(x, "UTF8_STRING", False), &type, &format, &count, &remaining,
                           &data) == Success &&
        data && format == 8) {
        caption = Limited(reinterpret_cast<const char*>(data), count);
    } else {
        // Without a UTF-8 _NET_WM_NAME of 8-bit format, the legacy WM_NAME is read instead.
        char* name = nullptr;
        if (XFetchName(x, window, &name) && name) {
            caption = Limited(name, std::string(name).size());
            XFree(name);
        }
    }
    // Freed here so the property data is released on both paths, including when the fallback was
    // taken.
    if (data)
        XFree(data);
    trap.Finish();
    return caption;
}

}  // namespace platform
