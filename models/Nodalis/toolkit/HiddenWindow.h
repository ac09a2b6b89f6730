#pragma once
// A never-mapped 1 x 1 X window on a connection of its own. An embedding
// socket of this process adopts the first foreign window put into it and
// talks to it over the window's connection; on GDK's own connection the
// socket would take that talk for messages to itself. The window asks the
// socket to keep it unmapped.

#include <cstdint>

#include <glib.h>

typedef struct _XDisplay Display;

namespace nodalis {

class HiddenWindow {
public:
    HiddenWindow();
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    // Closing the connection destroys the window.
    ~HiddenWindow();

    // -1 when the X server cannot be reached.
    std::intptr_t id() const { return window_; }

private:
    // Drops what the socket sent; nothing of it needs an answer.
    static gboolean discardEvents(gint fd, GIOCondition condition, gpointer self);

    Display* display_;
    guint watch_ = 0;
    std::intptr_t window_ = -1;
};

}  // namespace nodalis
