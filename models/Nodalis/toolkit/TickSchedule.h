#pragma once
// The due times of a repeating timer: each one a whole number of periods
// after the start, however late the previous tick was served, so that the
// period holds on average. A tick served a whole period late or more lets
// the missed ones go instead of running them in a burst.

#include <cstdint>

namespace nodalis {

class TickSchedule {
public:
    TickSchedule(std::int64_t start, std::int64_t period) : period_(period), due_(start + period) {}

    std::int64_t due() const { return due_; }
    // The tick due now was served at `now`: the next due time.
    std::int64_t next(std::int64_t now)
    {
        do
            due_ += period_;
        while (due_ <= now);
        return due_;
    }

private:
    std::int64_t period_;
    std::int64_t due_;
};

}  // namespace nodalis
