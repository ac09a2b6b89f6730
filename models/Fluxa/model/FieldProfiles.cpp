/*
 * Builds the two profiles a few positions per call to step, from -2.2 to 2.2 model units in 0.0125
 * steps: 352 or so positions, so 118 steps of three. step restarts from firstPosition after
 * setStale, and each position can widen the shared value range.
 */
#include "FieldProfiles.h"

#include "CoilWinding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double lastPosition = 2.2;

}  // namespace

bool FieldProfiles::isComplete() const
{
    // A stale profile never reads complete, even with the position at its end.
    return current_ && !(nextPosition_ < lastPosition);
}

bool FieldProfiles::isNearWinding(const CoilWinding& coil, double r, double z)
{
    const double radial = std::fabs(std::fabs(r) - coil.radius());
    // Distance outside the winding's cylinder: zero axially between its ends.
    const double axial = std::max(0.0, std::fabs(z) - 0.5 * coil.length());
    return std::hypot(radial, axial) < 0.5 * positionStep;
}

bool FieldProfiles::widenRange(float value)
{
    if (!std::isfinite(value))
        return false;
    bool changed = false;
    if (rangeMin_ > value) {
        // 10% headroom: -2 lowers the minimum to -2.2; non-finite values are ignored.
        rangeMin_ = 1.1f * value;
        changed = true;
    }
    if (value > rangeMax_) {
        rangeMax_ = 1.1f * value;
        changed = true;
    }
    return changed;
}

FieldProfiles::Step FieldProfiles::step(const CoilWinding& coil, double scale, float rPlot, float zPlot)
{
    Step result;
    // Not current, on the first call or after setStale: begin at -2.2 and mark the step restarted.
    if (!current_) {
        current_ = true;
        nextPosition_ = firstPosition;
        result.restarted = true;
    }
    const double verticalZ = 2.0 * zPlot;
    const double horizontalR = 2.0 * rPlot;
    // The position is accumulated in single precision, so that the centre
    // point lies a little above zero (3.8e-6) and reads 0.00, not -0.00.
    for (int n = 0; n < pointsPerStep && nextPosition_ < lastPosition; ++n) {
        ProfilePoint point;
        point.position = nextPosition_;
        nextPosition_ = float(double(nextPosition_) + positionStep);
        const double a = point.position;
        point.vertical = coil.fieldAt(FieldVector(a, 0.0, verticalZ));
        point.vertical.scaled(point.vertical, scale);
        point.horizontal = coil.fieldAt(FieldVector(horizontalR, 0.0, a));
        point.horizontal.scaled(point.horizontal, scale);

        if (!isNearWinding(coil, a, verticalZ)) {
            // The |= keeps any widening within the step reported.
            result.rangeChanged |= widenRange(float(point.vertical.x));
            result.rangeChanged |= widenRange(float(point.vertical.z));
        }
        if (!isNearWinding(coil, horizontalR, a)) {
            result.rangeChanged |= widenRange(float(point.horizontal.x));
            result.rangeChanged |= widenRange(float(point.horizontal.z));
        }
        result.points.push_back(point);
    }
    return result;
}
