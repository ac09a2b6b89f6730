#pragma once
// The host's side of embedding, for tests without the host program: a mapped
// top-level X window on a connection of its own that a model window is run
// into, fitted as the host fits it, and queries of X windows. X errors
// (a window that is gone) make the queries answer "none" instead of ending
// the process.

#include <QRect>

#include <cstdint>

struct _XDisplay;

class X11Panel {
public:
    X11Panel(int width, int height);
    ~X11Panel();
    X11Panel(const X11Panel&) = delete;
    X11Panel& operator=(const X11Panel&) = delete;

    std::intptr_t id() const;
    // Resizes the panel and refits the child as the host does on a resize.
    void resize(int width, int height, std::intptr_t child);
    // Moves the child to (2, 2) with the panel's size less 4.
    void fit(std::intptr_t child);

    // A window's geometry relative to its parent; empty when it is gone.
    QRect geometry(std::intptr_t window) const;
    // A window's parent, or 0 when it is gone.
    std::intptr_t parentOf(std::intptr_t window) const;
    // The window named by a window's WM_TRANSIENT_FOR, or 0.
    std::intptr_t transientFor(std::intptr_t window) const;
    // True when the window and all its ancestors are mapped.
    bool isViewable(std::intptr_t window) const;
    // The number of windows on the X server, all clients together.
    int countWindows() const;

private:
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
    int width_;
    int height_;
};
