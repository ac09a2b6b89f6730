#pragma once
// Keeps the program to one instance per user and display: an advisory lock
// on a file named after the instance's identifier and the display, in the
// session's runtime folder or the user's own cache folder. A holder that
// dies releases it.

#include <string>

namespace platform {

class InstanceLock {
public:
    // Opens (or creates) the lock file; raises EHostError with the system
    // error for the given operation text when it cannot.
    InstanceLock(const std::string& name, const std::string& operationText);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The lock's name for an X display name (host:number.screen).
    static std::string NameForDisplay(const std::string& name, const std::string& display);

    // Takes the lock without waiting. False only when another process holds
    // it; any other failure counts as acquired.
    bool TryAcquire();
    // Gives the lock up when this instance holds it.
    void Release();

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace platform
