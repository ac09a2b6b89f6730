#pragma once
// The toolkit's application object: owns every form and has a hidden native
// window of its own. It lives as long as the process and never runs a loop:
// GTK and its main loop belong to the host.

#include "FormOwner.h"
#include "HiddenWindow.h"

#include <cstdint>
#include <memory>

namespace nodalis {

class Application : public FormOwner {
public:
    static Application& instance();

    // Makes the hidden window when it has none.
    void initialize();
    // The hidden window, or -1.
    std::intptr_t nativeWindow() const { return window_ ? window_->id() : -1; }
    // Destroys every owned form and the hidden window. While a modal
    // dialog runs, the handler that opened it is still on the stack: then
    // the forms are only stopped and unmapped, and go at the next release.
    void releaseForms();

private:
    Application() = default;

    std::unique_ptr<HiddenWindow> window_;
};

}  // namespace nodalis
