#pragma once
// Light behind two slits of width d whose centres lie at -D/2 and +D/2, each
// open or closed, on a screen at distance L: the Huygens wavelets of the open
// slits summed at a screen position. Lengths in µm, the wavelength in nm.

#include "SlitWavelets.h"

struct DoubleSlitSetup {
    double screenDistance = 800000.0;  // L
    double spacing = 80.0;             // D, between the slits' centres
    double holeWidth = 20.0;           // d
    double wavelength = 500.0;         // λ
    bool leftOpen = false;             // the slit at -D/2
    bool rightOpen = false;            // the slit at +D/2
};

class DoubleSlit {
public:
    // Samples per slit width.
    static constexpr int samples = 500;

    explicit DoubleSlit(const DoubleSlitSetup& setup);

    // The intensity at screen position x.
    double intensityAt(double x) const;

    // With both slits open, the fringes at x span fewer than three plot
    // steps: the plotted points could not show their period.
    bool fringesUnresolvedAt(double x, double step) const;
    // The mean intensity over a fringe at x: both slits' own intensities,
    // their interference term averaging to nothing.
    double fringeMeanAt(double x) const;
    // What the plot shows at x for positions the step apart: the mean over a
    // fringe where fringes are unresolved, elsewhere the intensity at x.
    double plottedIntensity(double x, double step) const;

private:
    static WaveletSum slitSum(const SlitSamples& slit, double x, double distanceSquared, double waveNumber);

    DoubleSlitSetup setup_;
    double waveNumber_;
    double distanceSquared_;
    SlitSamples left_;
    SlitSamples right_;
};

// Slider values of the double-slit window.
namespace TwinslitSliders {
// The slit width slider in µm.
double holeWidth(int value);
// The scale of the period slider for the scale box's item (1, 10, 100, 1000).
int scale(int scaleIndex);
// The slit spacing D in µm.
double spacing(int periodValue, int scaleIndex);
// The width slider's value that keeps d within D: the value itself while d <= D.
int limitedWidth(int widthValue, int periodValue, int scaleIndex);
}  // namespace TwinslitSliders
