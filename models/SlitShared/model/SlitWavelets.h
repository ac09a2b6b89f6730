#pragma once
// Huygens wavelets of a slit summed at one point of the screen. Lengths in
// micrometres, wavelengths in nanometres.

// The cosine and sine sums of the wavelets reaching one screen point.
struct WaveletSum
{
    double cosine = 0.0;
    double sine = 0.0;
};

// The wave number of light of the given wavelength, in rad/µm.
double waveNumber(double wavelength);

// Adds the wavelets of the slit from centre - width/2 to centre + width/2 at
// screen position x: sampled at the slit's left edge and then every pitch
// while the sample stays below the right edge, each r = sqrt(distanceSquared
// + (x - p)^2) contributing pitch * cos(k r) / r and pitch * sin(k r) / r.
void addSlitWavelets(WaveletSum &sum, double x, double centre, double width, double pitch, double distanceSquared,
                     double waveNumber);

// The intensity of the summed wavelets, in the plot's unit.
double intensityOf(const WaveletSum &sum, double wavelength);
