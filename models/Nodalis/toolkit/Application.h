#pragma once
// The toolkit's application object: owns every form and has a hidden window
// of its own. It lives as long as the process and never runs a loop: GTK
// and its main loop belong to the host.

#include "FormOwner.h"

#include <cstdint>

#include <gtk/gtk.h>

namespace nodalis {

class Application : public FormOwner {
public:
    static Application& instance();

    // Makes the hidden window when it has none.
    void initialize();
    std::intptr_t nativeWindow() const;
    // Stops the timers and destroys the native windows of every owned form
    // and the hidden window; the objects stay owned here.
    void releaseNativeWindows();

private:
    Application();

    GtkWidget* window_;
};

}  // namespace nodalis
