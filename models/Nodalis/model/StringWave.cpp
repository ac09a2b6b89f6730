#include "StringWave.h"

#include "toolkit/FastLineSeries.h"

#include <algorithm>
#include <cmath>

namespace nodalis {

StringWave::StringWave() { reset(); }

void StringWave::reset() {
    up_.fill(0);
    down_.fill(0);
    upHead_ = 0;
    downHead_ = 0;
    upBottom_ = 0;
    downTop_ = 0;
    decay_.clear();
    prepareDecay(1);
}

void StringWave::prepareDecay(double perCell) {
    if (!decay_.empty() && perCell == decayPerCell_) return;
    decayPerCell_ = perCell;
    decay_.assign(kPoints, 1);
    for (int age = 1; age < kPoints; ++age) decay_[age] = decay_[age - 1] * perCell;
}

double StringWave::upward(int point) const {
    if (point == 0) return upBottom_;
    return enteredUp(point - 1) * decay_[point - 1];
}

double StringWave::downward(int point) const {
    if (point == kTop) return downTop_;
    return enteredDown(kTop - 1 - point) * decay_[kTop - 1 - point];
}

void StringWave::advance(const WaveParameters& parameters, std::int64_t firstStep, std::int64_t steps,
                         bool upperReflects, bool lowerReflects,
                         std::vector<std::unique_ptr<FastLineSeries>>& histories, std::size_t historyCapacity) {
    const double dx = parameters.length / kTop;
    prepareDecay(std::exp(-parameters.attenuation * dx));
    // Samples older than the histories' capacity would be dropped within
    // this tick: those steps are not recorded at all.
    const std::int64_t recordedSteps = std::min<std::int64_t>(steps, historyCapacity);
    const std::int64_t firstRecorded = firstStep + steps - recordedSteps;
    recorded_.resize(static_cast<std::size_t>(recordedSteps) * kPoints);
    for (std::int64_t number = firstStep; number < firstStep + steps; ++number) {
        const double topBefore = sum(kTop);
        step(parameters, dx, number, upperReflects, lowerReflects);
        if (number >= firstRecorded)
            record(&recorded_[static_cast<std::size_t>(number - firstRecorded) * kPoints], topBefore);
    }
    // Each history takes all its samples at once: appending step by step
    // would touch every history's memory once per step.
    const int count = std::min<int>(kPoints, static_cast<int>(histories.size()));
    for (int p = 0; p < count; ++p) {
        FastLineSeries& history = *histories[p];
        for (std::int64_t r = 0; r < recordedSteps; ++r)
            history.add(static_cast<double>(firstRecorded + r) * dx / parameters.speed,
                        recorded_[static_cast<std::size_t>(r) * kPoints + p]);
    }
}

void StringWave::step(const WaveParameters& parameters, double dx, std::int64_t number, bool upperReflects,
                      bool lowerReflects) {
    const double perCell = decayPerCell_;
    double feedback[2] = {0, 0};
    if (lowerReflects) {
        feedback[1] = downward(0) * perCell * parameters.reflectionDown;
        feedback[0] = downward(1) * perCell * parameters.reflectionDown;
    }
    if (upperReflects) {
        // The downward wave moves one cell down; point 999 takes the upward
        // wave's top value, point 1000 the value below it.
        const double enteringDown = upward(kTop) * perCell * parameters.reflectionUp;
        downTop_ = upward(kTop - 1) * perCell * parameters.reflectionUp;
        downHead_ = (downHead_ + 1) % kRing;
        down_[downHead_] = enteringDown;
    }
    double source[2];
    for (int j = 1; j >= 0; --j) {
        source[j] = parameters.amplitude * std::exp(-parameters.attenuation * j * dx) *
                        std::sin(parameters.omega / parameters.speed * static_cast<double>(number + 1 - j) * dx) +
                    feedback[j];
    }
    upHead_ = (upHead_ + 1) % kRing;
    up_[upHead_] = source[1];
    upBottom_ = source[0];
}

void StringWave::record(double* samples, double topBefore) const {
    for (int p = 0; p < kTop; ++p) samples[p] = sum(p + 1);
    samples[kTop] = topBefore;
}

}  // namespace nodalis
