#pragma once
// Entry points from the host and callbacks from GTK must never let an
// exception unwind into C frames: they run their body through guarded().

#include <exception>
#include <utility>

namespace nodalis {

// Writes "Nodalis: <where>: <what>" to the standard error stream.
void reportFailure(const char* where, const char* what) noexcept;

template <typename Body>
bool guarded(const char* where, Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        reportFailure(where, error.what());
    } catch (...) {
        reportFailure(where, "unknown exception");
    }
    return false;
}

}  // namespace nodalis
