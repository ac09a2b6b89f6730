#include "SingleSlit.h"

#include "SlitWavelets.h"

#include <cmath>

SingleSlit::SingleSlit(double holeWidth, double wavelength)
    : holeWidth_(holeWidth),
      wavelength_(wavelength),
      waveNumber_(waveNumber(wavelength)),
      pitch_(holeWidth / sampleCount(holeWidth, wavelength))
{
}

int SingleSlit::sampleCount(double holeWidth, double wavelength)
{
    const double wavelengths = holeWidth / (wavelength * 0.001);
    if (wavelengths >= leastSamples)
        return static_cast<int>(std::floor(wavelengths)) + 1;
    return leastSamples;
}

double SingleSlit::intensityAt(double x) const
{
    WaveletSum sum;
    addSlitWavelets(sum, x, 0.0, holeWidth_, pitch_, distanceSquared, waveNumber_);
    return intensityOf(sum, wavelength_);
}

double gratixHoleWidth(int value)
{
    if (value < 40000)
        return value / 1000.0;
    return 40.0 + (value - 40000) / 10.0 * 0.96;
}
