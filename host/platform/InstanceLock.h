#pragma once
// Keeps the program to one instance per user session: an advisory lock on a
// file named after the instance's identifier. A holder that dies releases it.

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

    // Takes the lock without waiting. False only when another process holds
    // it; any other failure counts as acquired.
    bool TryAcquire();
    // Gives the lock up when this instance holds it.
    void Release();

private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace platform
