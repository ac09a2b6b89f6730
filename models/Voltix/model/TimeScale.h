#pragma once

#include <optional>

// One item of the time-scale combo box: how far a tick advances the model and
// which part of the time axis is shown around the model time t.
struct TimeScale {
    int stepsPerTick;
    double back;   // the axis starts at t - back
    double ahead;  // and ends at t + ahead

    // The scale of a combo index, or nothing for an index that has none.
    static std::optional<TimeScale> at(int index);
};
