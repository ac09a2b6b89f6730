/*
 * Starts the graphics runtime only when probing finds it uninitialized, keeping its token and a
 * flag, so stop() shuts down only a runtime this module started.
 */
#include "GraphicsStarter.h"

#include "toolkit/GraphicsRuntime.h"
#include "toolkit/TextResources.h"

namespace nodalis {

bool GraphicsStarter::started_ = false;
std::uintptr_t GraphicsStarter::token_ = 0;

void GraphicsStarter::start()
{
    started_ = false;
    if (GraphicsRuntime::probe() == GraphicsRuntime::Status::NotInitialized) {
        token_ = GraphicsRuntime::startup();
        started_ = true;
    }
}

void GraphicsStarter::stop()
{
    TextResources::release();
    if (started_)
        GraphicsRuntime::shutdown(token_);
}

}  // namespace nodalis
