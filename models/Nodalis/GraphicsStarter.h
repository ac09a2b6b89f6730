#pragma once
// Starts the graphics runtime for the toolkit when the process does not run
// it yet, and stops it again when this module was the one that started it.

#include <cstdint>

namespace nodalis {

class GraphicsStarter {
public:
    static void start();
    // Releases the cached text resources, then stops the runtime if start()
    // started it. The started flag is left as it is; start() clears it.
    static void stop();

private:
    static bool started_;
    static std::uintptr_t token_;
};

}  // namespace nodalis
