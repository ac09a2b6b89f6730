#pragma once
// Light behind one slit of width d centred on the axis, on a screen 0.8 m
// away: the Huygens wavelets of the slit summed at a screen position. Lengths
// in µm, the wavelength in nm.

class SingleSlit
{
public:
    // Samples of a slit at least; wider slits take more, so that the samples
    // stay closer than a wavelength and cannot act as a grating.
    static constexpr int leastSamples = 500;
    static constexpr double distanceSquared = 6.4e11;

    SingleSlit(double holeWidth, double wavelength);

    // The samples taken across the slit width at the wavelength.
    static int sampleCount(double holeWidth, double wavelength);

    // The intensity at screen position x.
    double intensityAt(double x) const;

private:
    double holeWidth_;
    double wavelength_;
    double waveNumber_;
    double pitch_;
};

// The slit width slider (200 to 50000) in µm: one step is 0.001 µm below
// 40000 and 0.096 µm from there on, up to 1000 µm.
double gratixHoleWidth(int value);
