/*
 * Each configure event restarts a one-shot timer, so onMoveEnd runs once, quietMilliseconds after
 * a burst's last event: events at 0, 100 and 200 ms with 250 give one call at 450 ms.
 */
#include "MoveEndDetector.h"

#include <glibmm/main.h>
#include <gtkmm/window.h>

namespace platform {

MoveEndDetector::MoveEndDetector(Gtk::Window& window, std::function<void()> onMoveEnd, unsigned quietMilliseconds)
    : onMoveEnd_(std::move(onMoveEnd)), quietMilliseconds_(quietMilliseconds)
{
    configure_ = window.signal_configure_event().connect(sigc::mem_fun(*this, &MoveEndDetector::OnConfigure), false);
}

MoveEndDetector::~MoveEndDetector()
{
    configure_.disconnect();
    quiet_.disconnect();
}

bool MoveEndDetector::OnConfigure(GdkEventConfigure*)
{
    quiet_.disconnect();
    quiet_ = Glib::signal_timeout().connect(sigc::mem_fun(*this, &MoveEndDetector::OnQuiet), quietMilliseconds_);
    return false;
}

bool MoveEndDetector::OnQuiet()
{
    onMoveEnd_();
    // False ends the timeout, so the callback runs once per burst.
    return false;
}

}  // namespace platform
