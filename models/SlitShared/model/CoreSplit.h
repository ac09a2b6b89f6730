#pragma once
// Independent pieces of work spread over the processor cores the program may
// run on: threads started for the call and joined before it returns.

#include <cstddef>
#include <functional>

// Calls work(begin, end) on consecutive ranges that together cover [0, count),
// each range on its own core, the first on the calling thread. Returns when
// every range is done.
void splitAcrossCores(std::size_t count, const std::function<void(std::size_t begin, std::size_t end)>& work);
