/*
 * Adds up the slit's wavelets one sample at a time, as the reference for the vector sums.
 */
#include "ScalarWavelets.h"

#include <cmath>

ScalarSum scalarSlitSum(double x, double centre, double width, double pitch, double distanceSquared, double k)
{
    ScalarSum sum;
    const double a = centre - width / 2, b = centre + width / 2;
    double p = a;
    // A do-while, so the left edge always counts and a slit of zero width still gives one sample.
    do {
        const double r = std::sqrt(distanceSquared + (x - p) * (x - p));
        sum.cosine += pitch * std::cos(k * r) / r;
        sum.sine += pitch * std::sin(k * r) / r;
        ++sum.samples;
        p += pitch;
    } while (b > p);
    return sum;
}
