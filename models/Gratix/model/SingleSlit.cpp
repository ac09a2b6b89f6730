/*
 * Sums the slit's wavelets at a screen position with a sample pitch chosen from the slit width,
 * the wavelength and the screen range. It also maps the width slider to micrometres in two linear
 * pieces.
 */
#include "SingleSlit.h"

#include "SlitWavelets.h"

#include <cmath>

// The pitch is the width divided by sampleCount, so it shrinks for wider slits or wider screen
// ranges.
SingleSlit::SingleSlit(double holeWidth, double wavelength, double halfWidth)
    : holeWidth_(holeWidth),
      wavelength_(wavelength),
      waveNumber_(waveNumber(wavelength)),
      pitch_(holeWidth / sampleCount(holeWidth, wavelength, halfWidth))
{
}

int SingleSlit::sampleCount(double holeWidth, double wavelength, double halfWidth)
{
    const double reach = halfWidth + holeWidth / 2.0;
    const double widestSine = reach / std::sqrt(distanceSquared + reach * reach);
    // For example, 20 µm at 494 nm over ±100 mm gives a reach of 100010 µm and a sine of about
    // 0.124. That needs about 45.5 samples, so the 500-sample floor applies.
    const double needed = holeWidth * (1.0 + widestSine) / (wavelength * 0.001);
    if (needed < leastSamples)
        return leastSamples;
    // Flooring and adding one keeps the pitch strictly below λ / (1 + sin θmax).
    return static_cast<int>(std::floor(needed)) + 1;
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
    // For example, 45000 gives 40 + 5000 / 10 · 0.96 = 520 µm, and 50000 gives 1000 µm.
    return 40.0 + (value - 40000) / 10.0 * 0.96;
}
