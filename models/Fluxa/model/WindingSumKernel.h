#pragma once
// The body of the winding sum, compiled once per instruction set: each
// translation unit defines sqrtLanes() and includes this file. Everything here
// has internal linkage, so no copy is shared between the instruction sets.

#include "WindingSum.h"

namespace {

// Terms summed in single precision before they join the double-precision sum.
constexpr std::size_t blockLength = 256;

void sumWindingLanes(const WindingSource& source, const float point[3], double field[3])
{
    Lanes px = Lanes{} + point[0];
    Lanes py = Lanes{} + point[1];
    Lanes pz = Lanes{} + point[2];
    const float advance = source.axialAdvance;
    const float step = source.angleStep;

    double total[3][windingLanes] = {};
    std::size_t i = 0;
    while (i < source.count) {
        Lanes bx = {}, by = {}, bz = {};
        const std::size_t end = source.count - i > blockLength ? i + blockLength : source.count;
        for (; i < end; i += windingLanes) {
            Lanes sx, sy, sz;
            __builtin_memcpy(&sx, source.x + i, sizeof sx);
            __builtin_memcpy(&sy, source.y + i, sizeof sy);
            __builtin_memcpy(&sz, source.z + i, sizeof sz);
            const Lanes dx = px - sx;
            const Lanes dy = py - sy;
            const Lanes dz = pz - sz;
            const Lanes d2 = dx * dx + dy * dy + dz * dz;
            Lanes d;
            sqrtLanes(d2, d);
            const Lanes w = step / (d2 * d);
            // T x D with T = (-sy, sx, advance).
            bx += (sx * dz - advance * dy) * w;
            by += (advance * dx + sy * dz) * w;
            bz += (-(sy * dy) - sx * dx) * w;
        }
        for (std::size_t lane = 0; lane < windingLanes; ++lane) {
            total[0][lane] += bx[lane];
            total[1][lane] += by[lane];
            total[2][lane] += bz[lane];
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        double sum = 0.0;
        for (std::size_t lane = 0; lane < windingLanes; ++lane)
            sum += total[axis][lane];
        field[axis] = sum;
    }
}

}  // namespace
