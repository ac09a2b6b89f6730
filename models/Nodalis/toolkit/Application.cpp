#include "Application.h"

namespace nodalis {

Application& Application::instance() {
    // Never destroyed: the forms it owns live until the process ends.
    static Application* application = new Application;
    return *application;
}

void Application::initialize() {
    if (!window_) window_ = std::make_unique<HiddenWindow>();
}

void Application::releaseNativeWindows() {
    releaseOwnedNativeWindows();
    window_.reset();
}

}  // namespace nodalis
