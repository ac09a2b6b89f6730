#pragma once
// A multiple-reader/single-writer lock. A thread that holds it may take it
// again, shared or exclusive; a reader that asks to write waits until it is
// the only reader left.

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

class ReadWriteLock {
public:
    void BeginRead();
    void EndRead();
    void BeginWrite();
    void EndWrite();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::thread::id, int> readers_;  // shared holds per thread
    std::thread::id writer_;                  // default id: no writer
    int writes_ = 0;                          // the writer's nested holds
};

// Holds the lock shared (or not at all for a null lock) for a scope.
class ReadGuard {
public:
    explicit ReadGuard(ReadWriteLock* lock) : lock_(lock)
    {
        if (lock_)
            lock_->BeginRead();
    }
    ~ReadGuard()
    {
        if (lock_)
            lock_->EndRead();
    }
    ReadGuard(const ReadGuard&) = delete;
    ReadGuard& operator=(const ReadGuard&) = delete;

private:
    ReadWriteLock* lock_;
};

// Holds the lock exclusively (or not at all for a null lock) for a scope.
class WriteGuard {
public:
    explicit WriteGuard(ReadWriteLock* lock) : lock_(lock)
    {
        if (lock_)
            lock_->BeginWrite();
    }
    ~WriteGuard()
    {
        if (lock_)
            lock_->EndWrite();
    }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

private:
    ReadWriteLock* lock_;
};

}  // namespace platform
