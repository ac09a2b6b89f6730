#pragma once

#include <vector>

// The isotherm of the pressure-volume plot through a picked point, sampled
// over the visible volume range: from 1.1 times its lower end in steps of a
// hundredth of the range, up to its upper end. Only volumes above zero get a
// point. The pressures are those of the gas constant 8.314 for a temperature
// taken with 8.3, so the curve lies 0.17 % above the point.
struct IsothermPoint {
    double volume;    // ml
    double pressure;  // Pa
};

// Empty unless the point's volume and pressure are both above zero.
std::vector<IsothermPoint> isothermThrough(float volume, float pressure, float lower, float upper);
