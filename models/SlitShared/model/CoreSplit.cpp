/*
 * Splits [0, count) into one to eight consecutive ranges and runs the work on each, all but the
 * first on new threads. The first runs on the calling thread, and the threads are joined before
 * the call returns.
 */
#include "CoreSplit.h"

#include <sched.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Ranges smaller than this are not worth a thread.
constexpr std::size_t smallestRange = 64;
constexpr std::size_t mostThreads = 8;

// Joins its threads however the calling thread leaves.
struct JoinedThreads {
    ~JoinedThreads()
    {
        for (std::thread& thread : threads)
            thread.join();
    }
    std::vector<std::thread> threads;
};

std::size_t usableCores()
{
    cpu_set_t cores;
    // If the affinity cannot be read, one core is assumed.
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 1;
    return static_cast<std::size_t>(std::max(CPU_COUNT(&cores), 1));
}

}  // namespace

void splitAcrossCores(std::size_t count, const std::function<void(std::size_t begin, std::size_t end)>& work)
{
    // About one range per 64 items, at most one per usable core and at most 8: for example, 500
    // items on 4 cores give 4 ranges, while under 128 items give a single range on the calling
    // thread.
    const std::size_t ranges = std::clamp<std::size_t>(count / smallestRange, 1, std::min(usableCores(), mostThreads));
    // For 500 items in 4 ranges the bounds are 0, 125, 250, 375 and 500.
    const auto bound = [count, ranges](std::size_t range) { return count * range / ranges; };
    // Its destructor joins the threads even when the work on this thread throws.
    JoinedThreads started;
    started.threads.reserve(ranges - 1);
    for (std::size_t range = 1; range < ranges; ++range) {
        try {
            // std::thread copies work, so each thread holds its own copy of the function object.
            started.threads.emplace_back(work, bound(range), bound(range + 1));
        } catch (const std::system_error&) {
            work(bound(range), bound(range + 1));  // no thread to be had: done here
        }
    }
    // The first range runs here while the threads work on the rest.
    work(0, bound(1));
}
