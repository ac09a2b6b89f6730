#include "ReadWriteLock.h"

namespace platform {

void ReadWriteLock::BeginRead()
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> hold(mutex_);
    // A thread already inside (reading or writing) never waits, so nested
    // holds cannot deadlock against a waiting writer.
    if (writer_ != self && readers_.count(self) == 0)
        changed_.wait(hold, [&] { return writes_ == 0; });
    ++readers_[self];
}

void ReadWriteLock::EndRead()
{
    const std::thread::id self = std::this_thread::get_id();
    std::lock_guard<std::mutex> hold(mutex_);
    auto it = readers_.find(self);
    if (it != readers_.end() && --it->second == 0)
        readers_.erase(it);
    changed_.notify_all();
}

void ReadWriteLock::BeginWrite()
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> hold(mutex_);
    if (writer_ == self) {
        ++writes_;
        return;
    }
    // Own shared holds do not count against the writer; while this thread
    // waits they are set aside, so two readers asking to write cannot block
    // each other forever.
    int ownReads = 0;
    auto own = readers_.find(self);
    if (own != readers_.end()) {
        ownReads = own->second;
        readers_.erase(own);
        changed_.notify_all();
    }
    changed_.wait(hold, [&] { return writes_ == 0 && readers_.empty(); });
    writer_ = self;
    writes_ = 1;
    if (ownReads)
        readers_[self] = ownReads;
}

void ReadWriteLock::EndWrite()
{
    std::lock_guard<std::mutex> hold(mutex_);
    if (writer_ != std::this_thread::get_id() || writes_ == 0)
        return;
    if (--writes_ == 0)
        writer_ = std::thread::id();
    changed_.notify_all();
}

}  // namespace platform
