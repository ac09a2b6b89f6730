#pragma once

#include "SpaceVector.h"

#include <vector>

// One ray of the beam: its traced path, where it is and how fast it goes, and
// the marks it left at the two surfaces. Marks stay zero until the ray
// crosses their surface; the reverse ray stays zero until it leaves the lens.
struct Ray {
    Ray(const SpaceVector& position, const SpaceVector& direction) : position(position), direction(direction) {}

    std::vector<SpaceVector> path;  // position at the end of every traced tick, oldest first
    SpaceVector position;
    SpaceVector direction;  // bench units per second: 0.5 in air, 0.5/n in glass
    // Set when the ray does what the tracer's two one-way surface tests do
    // not cover: a total reflection, a face met from its right, the rim. From
    // then on it is traced by the medium it is in, and meets the lens only
    // within its outline.
    bool tracedByMedium = false;
    bool inGlass = false;

    SpaceVector leftNormalFrom, leftNormalTo;
    SpaceVector leftTangentFrom, leftTangentTo;
    SpaceVector rightNormalFrom, rightNormalTo;
    SpaceVector rightTangentFrom, rightTangentTo;
    // The backward extension of the outgoing ray: the exit point and a point
    // 100 direction lengths behind it.
    SpaceVector reverseFrom, reverseTo;
};
