#pragma once
// X11 tells no end of a move or size drag: the end of a burst of configure
// events of the window (none further for a quiet time) stands for it.

#include <functional>
#include <sigc++/connection.h>

typedef struct _GdkEventConfigure GdkEventConfigure;

namespace Gtk {
class Window;
}

namespace platform {

class MoveEndDetector {
public:
    MoveEndDetector(Gtk::Window& window, std::function<void()> onMoveEnd, unsigned quietMilliseconds = 250);
    ~MoveEndDetector();
    MoveEndDetector(const MoveEndDetector&) = delete;
    MoveEndDetector& operator=(const MoveEndDetector&) = delete;

private:
    bool OnConfigure(GdkEventConfigure* event);
    bool OnQuiet();

    std::function<void()> onMoveEnd_;
    unsigned quietMilliseconds_;
    sigc::connection configure_;
    sigc::connection quiet_;
};

}  // namespace platform
