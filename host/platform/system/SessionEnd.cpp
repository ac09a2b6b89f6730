#include "SessionEnd.h"

#include <csignal>
#include <glib-unix.h>

namespace platform {

namespace {

// Ctrl+C in the terminal, the terminal closed. A program started with them
// ignored (nohup, a background job of a script) keeps them ignored.
const int kTerminalSignals[] = {SIGINT, SIGHUP};

bool StartedIgnored(int number)
{
    struct sigaction action {};
    return sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> query, std::function<void(bool)> end)
    : query_(std::move(query)), end_(std::move(end))
{
    sources_.push_back(g_unix_signal_add(SIGTERM, &SessionEnd::OnTerminate, this));
    for (const int number : kTerminalSignals) {
        if (!StartedIgnored(number))
            sources_.push_back(g_unix_signal_add(number, &SessionEnd::OnTerminate, this));
    }
}

SessionEnd::~SessionEnd()
{
    for (const unsigned source : sources_)
        g_source_remove(source);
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
