#pragma once
// The half width W of the computed screen range [-W, W), in micrometres,
// zoomed by a factor of 1.1 per wheel step and kept within 1 µm to 1e7 µm,
// where the squares of the sum stay finite and the step of a recalculation
// stays far above the resolution of the positions.
class ZoomRange {
public:
    static constexpr double initialHalfWidth = 100000.0;
    static constexpr double smallestHalfWidth = 1.0;
    static constexpr double largestHalfWidth = 1e7;
    static constexpr double factor = 1.1;

    double halfWidth() const { return halfWidth_; }
    // One step: a delta above 0 narrows the range, any other widens it.
    void step(int delta);

private:
    double halfWidth_ = initialHalfWidth;
};
