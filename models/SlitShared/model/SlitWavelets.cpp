#include "SlitWavelets.h"

#include <cmath>

double waveNumber(double wavelength)
{
    // 6.28318524, not the full-precision 2π: the curves are those of this
    // constant.
    return 6.28318524 / (wavelength * 0.001);
}

void addSlitWavelets(WaveletSum &sum, double x, double centre, double width, double pitch, double distanceSquared,
                     double waveNumber)
{
    const double left = centre - width / 2.0;
    const double right = centre + width / 2.0;
    if (!(right > left) || !(pitch > 0.0))
        return;
    double p = left;
    do {
        const double offset = x - p;
        const double r = std::sqrt(distanceSquared + offset * offset);
        const double weight = pitch / r;
        sum.cosine += std::cos(waveNumber * r) * weight;
        sum.sine += std::sin(waveNumber * r) * weight;
        const double next = p + pitch;
        if (!(next > p))
            break;  // a pitch below the resolution of p would never reach the edge
        p = next;
    } while (right > p);
}

double intensityOf(const WaveletSum &sum, double wavelength)
{
    return (sum.sine * sum.sine + sum.cosine * sum.cosine) / (wavelength * wavelength / 1e6);
}
