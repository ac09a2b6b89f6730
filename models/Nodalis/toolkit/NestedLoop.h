#pragma once
// Marks a modal dialog's nested main loop while it runs: the handler that
// opened it is still on the stack, so its form must stay alive.

namespace nodalis {

class NestedLoop {
public:
    NestedLoop() { ++depth_; }
    ~NestedLoop() { --depth_; }
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

    static bool running() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

}  // namespace nodalis
