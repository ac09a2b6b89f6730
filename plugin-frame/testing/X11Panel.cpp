/*
 * Opens an X connection of its own, creates and maps a white top-level window of the given size,
 * and answers queries about any window on the server through that connection. The child's handle
 * is passed to resize and fit, which keep a 2-pixel margin on each side. The constructor and fit
 * end with XSync, so the server has applied their requests when a test checks. The handler
 * installed for X errors ignores them all and applies to the whole process, so a query on a
 * destroyed window returns its failure value instead of ending the process.
 */
#include "X11Panel.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace {

int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// Counts every descendant of the window, not the window itself, by recursing through XQueryTree; a
// window that vanishes during the walk counts as 0.
int countBelow(Display* display, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    int total = static_cast<int>(count);
    for (unsigned int i = 0; i < count; ++i)
        total += countBelow(display, children[i]);
    if (children)
        XFree(children);
    return total;
}

}  // namespace

X11Panel::X11Panel(int width, int height) : width_(width), height_(height)
{
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        throw std::runtime_error("cannot open the X display");
    XSetErrorHandler(&ignoreError);
    const int screen = DefaultScreen(display_);
    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, width, height, 0,
                                  BlackPixel(display_, screen), WhitePixel(display_, screen));
    XMapWindow(display_, window_);
    XSync(display_, False);
}

X11Panel::~X11Panel()
{
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

std::intptr_t X11Panel::id() const
{
    return static_cast<std::intptr_t>(window_);
}

void X11Panel::resize(int width, int height, std::intptr_t child)
{
    width_ = width;
    height_ = height;
    XResizeWindow(display_, window_, width, height);
    fit(child);
}

void X11Panel::fit(std::intptr_t child)
{
    // For a 640 x 480 panel the child is moved to (2, 2) and sized 636 x 476.
    XMoveResizeWindow(display_, static_cast<Window>(child), 2, 2, width_ - 4, height_ - 4);
    XSync(display_, False);
}

QRect X11Panel::geometry(std::intptr_t window) const
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(display_, static_cast<Window>(window), &root, &x, &y, &width, &height, &border, &depth))
        return {};
    return QRect(x, y, static_cast<int>(width), static_cast<int>(height));
}

std::intptr_t X11Panel::parentOf(std::intptr_t window) const
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, static_cast<Window>(window), &root, &parent, &children, &count))
        return 0;
    if (children)
        XFree(children);
    return static_cast<std::intptr_t>(parent);
}

std::intptr_t X11Panel::transientFor(std::intptr_t window) const
{
    Window owner = 0;
    if (!XGetTransientForHint(display_, static_cast<Window>(window), &owner))
        return 0;
    return static_cast<std::intptr_t>(owner);
}

bool X11Panel::isViewable(std::intptr_t window) const
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, static_cast<Window>(window), &attributes))
        return false;
    // IsViewable needs every ancestor mapped, so a mapped window under an unmapped parent reports
    // false.
    return attributes.map_state == IsViewable;
}

int X11Panel::countWindows() const
{
    return countBelow(display_, DefaultRootWindow(display_));
}
