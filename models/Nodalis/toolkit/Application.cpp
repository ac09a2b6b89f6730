#include "Application.h"

#include "NestedLoop.h"

namespace nodalis {

Application& Application::instance()
{
    // Never destroyed: the forms it owns live until the process ends.
    static Application* application = new Application;
    return *application;
}

void Application::initialize()
{
    if (!window_)
        window_ = std::make_unique<HiddenWindow>();
}

void Application::releaseForms()
{
    if (NestedLoop::running())
        releaseOwnedNativeWindows();
    else
        destroyOwnedForms();
    window_.reset();
}

}  // namespace nodalis
