#include "StringWave.h"

#include <algorithm>
#include <cmath>

namespace nodalis {

namespace {

// A power of two that holds every entered value a recorded step looks back to.
std::int64_t ringSize(std::size_t recordedSteps)
{
    std::int64_t size = 1;
    while (size < static_cast<std::int64_t>(recordedSteps) + StringWave::kPoints + 2)
        size *= 2;
    return size;
}

}  // namespace

StringWave::StringWave(std::size_t recordedSteps) : maxRecorded_(recordedSteps), mask_(ringSize(recordedSteps) - 1)
{
    reset();
}

void StringWave::reset()
{
    up_.assign(static_cast<std::size_t>(mask_ + 1), 0);
    down_.assign(up_.size(), 0);
    downTop_.assign(up_.size(), 0);
    lastStep_ = -1;
    upBottom_ = 0;
    decay_.clear();
    prepareDecay(1);
    recordedTimes_.clear();
}

void StringWave::prepareDecay(double perCell)
{
    if (!decay_.empty() && perCell == decayPerCell_)
        return;
    decayPerCell_ = perCell;
    decay_.assign(kPoints, 1);
    for (int age = 1; age < kPoints; ++age)
        decay_[age] = decay_[age - 1] * perCell;
}

// Values of steps before the reset are the zeros the rings were filled with.
double StringWave::upward(int point) const
{
    if (point == 0)
        return upBottom_;
    return entered(up_, lastStep_ - (point - 1)) * decay_[point - 1];
}

double StringWave::downward(int point) const
{
    if (point == kTop)
        return entered(downTop_, lastStep_);
    return entered(down_, lastStep_ - (kTop - 1 - point)) * decay_[kTop - 1 - point];
}

void StringWave::advance(const WaveParameters& parameters, std::int64_t firstStep, std::int64_t steps,
                         bool upperReflects, bool lowerReflects)
{
    const double dx = parameters.length / kTop;
    prepareDecay(std::exp(-parameters.attenuation * dx));
    sourceDecay_ = std::exp(-parameters.attenuation * 1 * dx);
    // Point 1 takes the source phase that point 0 had one step before.
    double sine = std::sin(parameters.omega / parameters.speed * static_cast<double>(firstStep) * dx);
    for (std::int64_t number = firstStep; number < firstStep + steps; ++number)
        step(parameters, dx, number, upperReflects, lowerReflects, sine);

    // Older samples would leave the histories within this tick: only the
    // last steps are recorded.
    const std::int64_t recorded =
        std::min<std::int64_t>(std::max<std::int64_t>(steps, 0), static_cast<std::int64_t>(maxRecorded_));
    const std::int64_t firstRecorded = firstStep + steps - recorded;
    recordedTimes_.resize(static_cast<std::size_t>(recorded));
    for (std::int64_t r = 0; r < recorded; ++r)
        recordedTimes_[static_cast<std::size_t>(r)] = static_cast<double>(firstRecorded + r) * dx / parameters.speed;
    keepRecordedWindow(firstRecorded, firstStep + steps - 1);
}

void StringWave::step(const WaveParameters& parameters, double dx, std::int64_t number, bool upperReflects,
                      bool lowerReflects, double& sine)
{
    const double perCell = decayPerCell_;
    double feedback[2] = {0, 0};
    if (lowerReflects) {
        feedback[1] = downward(0) * perCell * parameters.reflectionDown;
        feedback[0] = downward(1) * perCell * parameters.reflectionDown;
    }
    // The downward wave moves one cell down; point 999 takes the upward
    // wave's top value, point 1000 the value below it.
    double enteringDown = 0;
    double top = 0;
    if (upperReflects) {
        enteringDown = upward(kTop) * perCell * parameters.reflectionUp;
        top = upward(kTop - 1) * perCell * parameters.reflectionUp;
    }
    const double next = std::sin(parameters.omega / parameters.speed * static_cast<double>(number + 1) * dx);
    const std::int64_t slot = number & mask_;
    up_[slot] = parameters.amplitude * sourceDecay_ * sine + feedback[1];
    down_[slot] = enteringDown;
    downTop_[slot] = top;
    upBottom_ = parameters.amplitude * next + feedback[0];
    lastStep_ = number;
    sine = next;
}

// Lays out, in step order, the entered values that the recorded steps'
// samples are made of: the upward wave's from 1000 steps before the first
// recorded step, the downward wave's from 998 before, its top value's from
// one before.
void StringWave::keepRecordedWindow(std::int64_t firstRecorded, std::int64_t lastStep)
{
    auto fill = [&](std::vector<double>& window, const std::vector<double>& ring, std::int64_t from) {
        window.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, lastStep - from + 1)));
        for (std::size_t k = 0; k < window.size(); ++k)
            window[k] = entered(ring, from + static_cast<std::int64_t>(k));
    };
    fill(upWindow_, up_, firstRecorded - kTop);
    fill(downWindow_, down_, firstRecorded - (kTop - 2));
    fill(downTopWindow_, downTop_, firstRecorded - 1);
}

void StringWave::recordedSamples(int point, double* out) const
{
    const std::size_t count = recordedTimes_.size();
    if (point < 0 || point > kTop || count == 0)
        return;
    if (point < kTop - 1) {
        // The sum at point + 1: upward of age `point`, downward of age 998 - point.
        const double* up = &upWindow_[static_cast<std::size_t>(kTop - point)];
        const double* down = &downWindow_[static_cast<std::size_t>(point)];
        const double upDecay = decay_[point];
        const double downDecay = decay_[kTop - 2 - point];
        for (std::size_t r = 0; r < count; ++r)
            out[r] = up[r] * upDecay + down[r] * downDecay;
        return;
    }
    // The top point's sum after the step (point 999) or before it (point 1000).
    const std::size_t before = point == kTop ? 0 : 1;
    const double* up = &upWindow_[before];
    const double* top = &downTopWindow_[before];
    const double upDecay = decay_[kTop - 1];
    for (std::size_t r = 0; r < count; ++r)
        out[r] = up[r] * upDecay + top[r];
}

}  // namespace nodalis
