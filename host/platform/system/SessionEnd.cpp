#include "SessionEnd.h"

#include <csignal>
#include <glib-unix.h>

namespace platform {

SessionEnd::SessionEnd(std::function<void()> query, std::function<void(bool)> end)
    : query_(std::move(query)), end_(std::move(end))
{
    source_ = g_unix_signal_add(SIGTERM, &SessionEnd::OnTerminate, this);
}

SessionEnd::~SessionEnd()
{
    g_source_remove(source_);
}

bool SessionEnd::InNestedLoop()
{
    return g_main_depth() > 1;
}

int SessionEnd::OnTerminate(void* self)
{
    auto* session = static_cast<SessionEnd*>(self);
    session->query_();
    session->end_(true);
    return G_SOURCE_CONTINUE;
}

}  // namespace platform
