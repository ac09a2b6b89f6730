#pragma once
// Huygens wavelets of a slit summed at one point of the screen. Lengths in
// micrometres, wavelengths in nanometres.

#include <cstddef>
#include <vector>

// The cosine and sine sums of the wavelets reaching one screen point.
struct WaveletSum {
    double cosine = 0.0;
    double sine = 0.0;
};

// The wave number of light of the given wavelength, in rad/µm.
double waveNumber(double wavelength);

// The intensity of the summed wavelets, in the plot's unit.
double intensityOf(const WaveletSum& sum, double wavelength);

// The samples in vector lanes: positions and pitches, 0 for padding; count
// a multiple of waveletLanes.
constexpr std::size_t waveletLanes = 8;
struct WaveletLanes {
    const double* positions;
    const double* pitches;
    std::size_t count;
};

// The samples of the slit from centre - width/2 to centre + width/2: its
// left edge and then every pitch while the sample stays below the right edge.
class SlitSamples {
public:
    SlitSamples(double centre, double width, double pitch);

    std::size_t count() const { return count_; }
    WaveletLanes lanes() const { return {positions_.data(), pitches_.data(), positions_.size()}; }

    // Adds the samples' wavelets at screen position x, each at
    // r = sqrt(distanceSquared + (x - p)^2) contributing pitch * cos(k r) / r
    // and pitch * sin(k r) / r; on the processor's widest vectors, equal to
    // the sum one sample after another to about 1e-13 of its size.
    void addWavelets(WaveletSum& sum, double x, double distanceSquared, double waveNumber) const;

private:
    // Padded to whole vectors by samples of pitch 0.
    std::vector<double> positions_;
    std::vector<double> pitches_;
    std::size_t count_ = 0;
};

// The same sum on each instruction set, the same arithmetic in each; the
// 256-bit one only where hasAvx2(), the 512-bit one only where hasAvx512().
void sumWaveletsBaseline(const WaveletLanes& samples, double x, double distanceSquared, double waveNumber,
                         WaveletSum& sum);
void sumWaveletsAvx2(const WaveletLanes& samples, double x, double distanceSquared, double waveNumber, WaveletSum& sum);
void sumWaveletsAvx512(const WaveletLanes& samples, double x, double distanceSquared, double waveNumber,
                       WaveletSum& sum);
