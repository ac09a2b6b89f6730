/*
 * Tests for ReadWriteLock: a holder may take the lock again in either mode, readers share it, a
 * writer waits for other threads' reads, and two readers that upgrade both get the write without
 * losing an update. FinishesSoon runs one step on another thread and reports whether it ended
 * within a short wait.
 */
#include "platform/system/ReadWriteLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using platform::ReadWriteLock;

namespace {

// Runs f on another thread and tells whether it finished within a short wait.
template <typename F>
bool FinishesSoon(std::thread& thread, std::atomic<bool>& done, F f)
{
    thread = std::thread([&done, f] {
        f();
        done = true;
    });
    // The wait is at most 50 × 2 ms, about 100 ms. A blocked step leaves done false with the
    // thread still running, so the caller must release the lock before it joins.
    for (int i = 0; i < 50 && !done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return done;
}

TEST(ReadWriteLock, HolderMayTakeItAgainInAnyMode)
{
    ReadWriteLock lock;
    lock.BeginRead();
    lock.BeginRead();
    // Each Begin is matched by an End in reverse order, so the lock is left free.
    lock.BeginWrite();  // the only reader may write
    lock.BeginRead();
    lock.BeginWrite();
    lock.EndWrite();
    lock.EndRead();
    lock.EndWrite();
    lock.EndRead();
    lock.EndRead();

    // Free again: another thread can write at once.
    std::atomic<bool> done{false};
    std::thread other;
    EXPECT_TRUE(FinishesSoon(other, done, [&] {
        lock.BeginWrite();
        lock.EndWrite();
    }));
    other.join();
}

TEST(ReadWriteLock, ReadersShareAndWritersExclude)
{
    ReadWriteLock lock;
    lock.BeginRead();
    std::atomic<bool> readDone{false};
    std::thread reader;
    EXPECT_TRUE(FinishesSoon(reader, readDone, [&] {
        lock.BeginRead();
        lock.EndRead();
    }));
    reader.join();

    std::atomic<bool> writeDone{false};
    std::thread writer;
    // While this thread holds a read, another thread's write must block. EndRead releases it, and
    // join then waits for it to finish.
    EXPECT_FALSE(FinishesSoon(writer, writeDone, [&] {
        lock.BeginWrite();
        lock.EndWrite();
    }));
    lock.EndRead();
    writer.join();
    EXPECT_TRUE(writeDone);
}

TEST(ReadWriteLock, TwoReadersAskingToWriteBothGetIt)
{
    ReadWriteLock lock;
    std::atomic<int> counter{0};
    auto upgrade = [&] {
        for (int i = 0; i < 500; ++i) {
            lock.BeginRead();
            lock.BeginWrite();
            // A load followed by a store is not an atomic increment. The total reaches 1000 only
            // if each upgrade is exclusive, and only if neither reader deadlocks waiting for the
            // other.
            int seen = counter.load();
            counter.store(seen + 1);
            lock.EndWrite();
            lock.EndRead();
        }
    };
    std::thread a(upgrade), b(upgrade);
    a.join();
    b.join();
    EXPECT_EQ(counter.load(), 1000);
}

}  // namespace
