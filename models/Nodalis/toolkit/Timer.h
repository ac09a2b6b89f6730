#pragma once
// A timer on the host's main loop (GLib's default context).

#include <functional>

#include <glib.h>

namespace nodalis {

class Timer {
public:
    explicit Timer(std::function<void()> onTimer, unsigned intervalMs = 50);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Enabling (again) starts a full interval.
    void setEnabled(bool enabled);
    bool enabled() const { return source_ != 0; }
    unsigned interval() const { return intervalMs_; }

private:
    static gboolean tick(gpointer self);

    std::function<void()> onTimer_;
    unsigned intervalMs_;
    guint source_ = 0;
};

}  // namespace nodalis
