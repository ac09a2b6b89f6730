#pragma once
// The waves on a string of 1001 grid points: the upward wave from the source
// at point 0 and the downward wave reflected at the top, both moved by one
// cell per step. Inner points are never shifted: each wave keeps the values
// that entered it, by step number, and scales them by the attenuation of
// their age, so a step costs the same whatever the string's length.
//
// The samples of a point's history are handed out point by point, each as
// one run of values: the caller writes them wherever it keeps histories.

#include "WaveParameters.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nodalis {

class StringWave {
public:
    static constexpr int kPoints = 1001;
    static constexpr int kTop = kPoints - 1;

    // Keeps the samples of at most `recordedSteps` steps of an advance.
    explicit StringWave(std::size_t recordedSteps);
    void reset();

    // Runs `steps` cell steps, numbered from `firstStep` since the reset,
    // and keeps the samples of the last recorded ones.
    void advance(const WaveParameters& parameters, std::int64_t firstStep, std::int64_t steps, bool upperReflects,
                 bool lowerReflects);

    double upward(int point) const;
    double downward(int point) const;
    double sum(int point) const { return upward(point) + downward(point); }

    // The steps the last advance recorded, oldest first, and their model
    // times (step number x dx / c).
    std::size_t recordedSteps() const { return recordedTimes_.size(); }
    const double* recordedTimes() const { return recordedTimes_.data(); }
    // Writes recordedSteps() samples of point p: the sum one cell above p
    // after each step; for the top point its own sum before the step.
    void recordedSamples(int point, double* out) const;

private:
    double entered(const std::vector<double>& ring, std::int64_t step) const { return ring[step & mask_]; }
    void prepareDecay(double perCell);
    void step(const WaveParameters& parameters, double dx, std::int64_t number, bool upperReflects, bool lowerReflects,
              double& sine);
    void keepRecordedWindow(std::int64_t firstRecorded, std::int64_t lastStep);

    std::size_t maxRecorded_;
    std::int64_t mask_;
    // By step number: the value that entered point 1 of the upward wave,
    // the one that entered point 999 of the downward wave and the downward
    // wave's value at point 1000 after the step.
    std::vector<double> up_;
    std::vector<double> down_;
    std::vector<double> downTop_;
    std::int64_t lastStep_ = -1;
    double upBottom_ = 0;  // upward wave at point 0
    std::vector<double> decay_;
    double decayPerCell_ = 1;
    double sourceDecay_ = 1;  // attenuation from point 0 to point 1

    // The last advance's recorded steps, with the entered values they need
    // laid out in step order.
    std::vector<double> recordedTimes_;
    std::vector<double> upWindow_;
    std::vector<double> downWindow_;
    std::vector<double> downTopWindow_;
};

}  // namespace nodalis
