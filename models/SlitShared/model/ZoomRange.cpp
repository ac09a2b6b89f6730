/*
 * Divides or multiplies the half width by one factor per step, then clamps it to its bounds.
 */
#include "ZoomRange.h"

#include <algorithm>

void ZoomRange::step(int delta)
{
    const double next = delta > 0 ? halfWidth_ / factor : halfWidth_ * factor;
    halfWidth_ = std::clamp(next, smallestHalfWidth, largestHalfWidth);
}
