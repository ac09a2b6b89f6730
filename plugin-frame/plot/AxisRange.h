#pragma once
// The lower and upper end of a plot axis, as a preset sets it.

struct AxisRange {
    double lower;
    double upper;
};
