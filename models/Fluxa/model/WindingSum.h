#pragma once
// The Biot–Savart sum along a helical winding, over its source points kept in
// structure-of-arrays form. Vectorised in single-precision lanes, summed in
// double precision; the widest instruction set of the processor is chosen at
// run time.

#include "ProcessorFeatures.h"

#include <cstddef>

// Source points are padded to a multiple of this count.
constexpr std::size_t windingLanes = 8;

struct WindingSource {
    // Coordinates of the source points; count is a multiple of windingLanes,
    // padding points lie so far away that they contribute nothing.
    const float* x;
    const float* y;
    const float* z;
    std::size_t count;
    // Axial advance of the winding per radian: the tangent of the helix at
    // the source point (x, y, z) is (-y, x, axialAdvance).
    float axialAdvance;
    // The angle step between source points, each term's weight.
    float angleStep;
};

// Sum over the sources of (T x D) * angleStep / |D|^3, D = point - source,
// written into field[0..2].
void sumWindingField(const WindingSource& source, const float point[3], double field[3]);

// The same sum on each instruction set, the same arithmetic in each; the
// 256-bit one only where hasAvx2().
void sumWindingFieldBaseline(const WindingSource& source, const float point[3], double field[3]);
void sumWindingFieldAvx2(const WindingSource& source, const float point[3], double field[3]);

// Far enough that |D|^3 overflows to infinity and the term's weight is zero.
constexpr float windingPaddingZ = 1e18f;
