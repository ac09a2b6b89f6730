#pragma once
// Light behind one slit of width d centred on the axis, on a screen 0.8 m
// away: the Huygens wavelets of the slit summed at a screen position. Lengths
// in µm, the wavelength in nm.

#include "SlitWavelets.h"

class SingleSlit {
public:
    // Samples of a slit at least; wider slits take more (see sampleCount).
    static constexpr int leastSamples = 500;
    static constexpr double distanceSquared = 6.4e11;

    // The slit seen on the screen range [-halfWidth, halfWidth).
    SingleSlit(double holeWidth, double wavelength, double halfWidth);

    // The samples taken across the slit width at the wavelength for the
    // screen range. Samples a pitch h apart act as a grating with orders at
    // sin θ = m λ / h. With h below λ / (1 + sin θmax), θmax the widest angle
    // from the slit to the range, the first order lies beyond grazing by more
    // than any angle the range shows, and its skirts stay as faint as the
    // slit's own edge waves.
    static int sampleCount(double holeWidth, double wavelength, double halfWidth);

    // The intensity at screen position x.
    double intensityAt(double x) const;

private:
    double wavelength_;
    double waveNumber_;
    SlitSamples samples_;
};

// The slit width slider (200 to 50000) in µm: one step is 0.001 µm below
// 40000 and 0.096 µm from there on, up to 1000 µm.
double gratixHoleWidth(int value);
