#pragma once
// The end of the user's session: SIGTERM, SIGINT (Ctrl+C in the terminal)
// and SIGHUP (the terminal closed) ask whether the session may end and then
// end it. A terminal's signal that the program was started with ignored
// stays ignored.

#include <functional>
#include <vector>

namespace platform {

class SessionEnd {
public:
    // query: the session is about to end; end(true): it ends.
    SessionEnd(std::function<void()> query, std::function<void(bool)> end);
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // True while a nested loop runs (a modal box or dialog of the host or of
    // a model): the session's end cannot wait for it to return.
    static bool InNestedLoop();

private:
    static int OnTerminate(void* self);

    std::function<void()> query_;
    std::function<void(bool)> end_;
    std::vector<unsigned> sources_;
};

}  // namespace platform
