#pragma once
// A timer on the host's main loop (GLib's default context), whose ticks
// keep to their schedule however late the loop serves each one.

#include "TickSchedule.h"

#include <functional>
#include <optional>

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
    bool enabled() const { return source_ != nullptr; }
    unsigned interval() const { return intervalMs_; }

private:
    static gboolean tick(gpointer self);

    std::function<void()> onTimer_;
    unsigned intervalMs_;
    GSource* source_ = nullptr;
    std::optional<TickSchedule> schedule_;  // monotonic microseconds
};

}  // namespace nodalis
