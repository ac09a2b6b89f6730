#pragma once
// The process-wide graphics runtime that the toolkit draws with. Every
// module of the process that needs it starts it and stops it again with the
// token it got; it runs while at least one start is outstanding. Its state
// is a plain count kept on GLib's root object type, so it is shared by all
// modules and never points into one of them.

#include <cstdint>

namespace nodalis {

class GraphicsRuntime {
public:
    enum class Status : std::int32_t { Ok = 0, NotInitialized = 18 };

    // Ok when the runtime runs, NotInitialized when it does not.
    static Status probe();
    // Starts the runtime once more and returns the token for shutdown().
    static std::uintptr_t startup();
    // Ends the start that returned the token; an unknown token does nothing.
    static void shutdown(std::uintptr_t token);
    static int startCount();
};

}  // namespace nodalis
