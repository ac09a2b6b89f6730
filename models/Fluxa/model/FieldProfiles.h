#pragma once

#include "FieldVector.h"

#include <vector>

class CoilWinding;

// One point of the field profiles along the two cut lines, in millimetres and
// millitesla.
struct ProfilePoint {
    // The profile coordinate a, model units.
    float position = 0.0f;
    // On the vertical cut line: distance a from the axis, z = 2 * zPlot.
    FieldVector vertical;
    // On the horizontal cut line: z = a, distance 2 * rPlot from the axis.
    FieldVector horizontal;
};

// The profiles of the field along the two cut lines, built a few points per
// step from a = -2.2 to 2.2 model units, and the value range they span. The
// range only grows; points near the winding, where the sum is singular, are
// left out of it.
class FieldProfiles {
public:
    static constexpr float firstPosition = -2.2f;
    static constexpr double positionStep = 0.0125;
    static constexpr int pointsPerStep = 3;

    struct Step {
        // The profiles started again: the points so far are void.
        bool restarted = false;
        std::vector<ProfilePoint> points;
        bool rangeChanged = false;
    };

    // The profiles no longer belong to the parameters: the next step restarts.
    void setStale() { current_ = false; }
    bool isCurrent() const { return current_; }
    bool isComplete() const;

    // The next points for the coil, the display scale (current times the
    // field factor) and the cut lines at distance 2 * rPlot and z = 2 * zPlot.
    Step step(const CoilWinding& coil, double scale, float rPlot, float zPlot);

    float rangeMin() const { return rangeMin_; }
    float rangeMax() const { return rangeMax_; }

    // True when the point at distance r from the axis and height z lies within
    // half a profile step of the winding's surface.
    static bool isNearWinding(const CoilWinding& coil, double r, double z);

private:
    bool widenRange(float value);

    bool current_ = false;
    float nextPosition_ = firstPosition;
    float rangeMin_ = -1.25f;
    float rangeMax_ = 1.25f;
};
