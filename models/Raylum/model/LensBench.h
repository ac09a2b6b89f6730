#pragma once

#include "LensParameters.h"
#include "LensSurfaces.h"
#include "Ray.h"

#include <vector>

// A parallel beam marched through a lens of two surfaces in small straight
// steps and refracted at each surface by the vector form of Snell's law.
// Bench units: x along the axis (the lens plane at 0), y upward.
class LensBench {
public:
    static constexpr int substepsPerTick = 50000;

    explicit LensBench(const LensParameters& parameters) : settings(parameters) {}

    const LensParameters& parameters() const { return settings; }

    int leftSurface = Convex;
    int rightSurface = Convex;

    const std::vector<Ray>& rays() const { return beam; }

    // Replaces the rays by a fresh beam of half width D: 2, 3 or 4 pairs,
    // innermost first, the upper ray of each pair first, all at x = -0.9.
    void setUpBeam(float halfWidth);
    void clear();

    // Advances every ray by one tick of substeps of dt and appends its new
    // position to its path.
    void traceRays(double dt);

private:
    template <double (*left)(double, double), double (*right)(double, double)>
    void traceAll(double dt);
    void enter(Ray& ray, const SpaceVector& p, const SpaceVector& q) const;
    void leave(Ray& ray, const SpaceVector& p, const SpaceVector& q) const;
    // A ray traced by its medium meeting a face of the lens of the given normal;
    // true when it is mirrored there.
    bool meetFace(Ray& ray, const SpaceVector& p, SpaceVector normal) const;

    const LensParameters& settings;
    std::vector<Ray> beam;
};
