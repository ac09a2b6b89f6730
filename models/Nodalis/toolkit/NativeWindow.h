#pragma once
// The X11 calls on native windows that GDK does not offer on windows of
// another client. Each runs inside an X error trap: the other client's
// window may be gone at any moment.

#include <cstdint>

#include <gtk/gtk.h>

namespace nodalis {

class NativeWindow {
public:
    // The X window id of a realised widget's window, or -1.
    static std::intptr_t of(GtkWidget* widget);
    static bool reparent(std::intptr_t window, std::intptr_t parent, int x, int y);
    static bool moveResize(std::intptr_t window, int x, int y, int width, int height);
    static bool size(std::intptr_t window, int& width, int& height);
    static void focus(std::intptr_t window);
};

}  // namespace nodalis
