#pragma once

#include "FieldVector.h"

#include <cstddef>
#include <vector>

// A finite coil wound as a helix of radius R around the z axis from
// z = -L/2 to z = +L/2, rho turns per millimetre; lengths in model units of
// 0.1 m. The field at a point is the Biot–Savart sum along the helix, one
// term per angle step of 0.2 rad. The source points are computed once per
// geometry, each from its own angle and height.
class CoilWinding {
public:
    // The angle step of the sum, in radians.
    static constexpr double angleStep = 0.2;
    // The field constant of the sum.
    static constexpr double fieldConstant = 3.123;
    // Millitesla per raw unit of the field and unit of the current factor
    // (the current factor is half the current in amperes).
    static constexpr float fieldFactor = 0.00064081635f;

    float radius() const { return radius_; }
    float length() const { return length_; }
    float density() const { return density_; }
    void setRadius(float radius);
    void setLength(float length);
    void setDensity(float density);

    // Axial advance of the winding per radian: 1 / (100 * rho * 2 pi).
    double axialAdvance() const;
    // Number of terms of the sum; 0 unless length and density are positive.
    std::size_t termCount() const;

    // The field at the point in the model's raw units; the zero vector when
    // the coil has no terms. A point on the winding gives a value that is not
    // finite.
    FieldVector fieldAt(FieldVector point) const;

private:
    void buildSources() const;

    float radius_ = 1.0f;
    float length_ = 1.0f;
    float density_ = 0.01f;

    mutable bool sourcesBuilt_ = false;
    mutable std::size_t termCount_ = 0;
    mutable std::vector<float> sourceX_, sourceY_, sourceZ_;
};
