#pragma once
// The waves on a string of 1001 grid points: the upward wave from the source
// at point 0 and the downward wave reflected at the top, both moved by one
// cell per step. Inner points are never shifted: each wave keeps the values
// that entered it in a ring and scales them by the attenuation of their
// age, so a step costs the same whatever the string's length.

#include "WaveParameters.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace nodalis {

class FastLineSeries;

class StringWave {
public:
    static constexpr int kPoints = 1001;
    static constexpr int kTop = kPoints - 1;

    StringWave();
    void reset();

    // Runs `steps` cell steps, numbered from `firstStep` since the reset.
    // Each of the last histories' capacity steps appends to history p the
    // sum one cell above p after the step (the top point: its own sum
    // before the step), with the step's model time.
    void advance(const WaveParameters& parameters, std::int64_t firstStep, std::int64_t steps, bool upperReflects,
                 bool lowerReflects, std::vector<std::unique_ptr<FastLineSeries>>& histories, std::size_t historyCapacity);

    double upward(int point) const;
    double downward(int point) const;
    double sum(int point) const { return upward(point) + downward(point); }

private:
    static constexpr std::size_t kRing = 1024;  // holds a value for every age up to kTop
    double enteredUp(std::int64_t age) const { return up_[(upHead_ + kRing - age) % kRing]; }
    double enteredDown(std::int64_t age) const { return down_[(downHead_ + kRing - age) % kRing]; }
    void prepareDecay(double perCell);
    void step(const WaveParameters& parameters, double dx, std::int64_t number, bool upperReflects,
              bool lowerReflects);
    // The samples of one step for every point, in point order.
    void record(double* samples, double topBefore) const;

    // up_: the values that entered point 1, newest at upHead_; point i holds
    // the one of age i - 1 times decay_[i - 1]. down_: the values that
    // entered point 999; point j holds the one of age 999 - j.
    std::array<double, kRing> up_{};
    std::array<double, kRing> down_{};
    std::size_t upHead_ = 0;
    std::size_t downHead_ = 0;
    double upBottom_ = 0;  // upward wave at point 0
    double downTop_ = 0;   // downward wave at point 1000
    std::vector<double> decay_;
    double decayPerCell_ = 1;
    std::vector<double> recorded_;  // the recorded steps' samples, step by step
};

}  // namespace nodalis
