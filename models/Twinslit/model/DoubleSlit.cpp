/*
 * Computes the screen intensity behind two slits. The constructor precomputes the wave number and
 * L² and gives each slit a sample set centred at ∓D/2 with pitch d/500. intensityAt adds the open
 * slits' wavelets into one sum, so they interfere. plottedIntensity uses that point value only
 * where fringes are resolved; elsewhere it uses fringeMeanAt, which sums each slit apart and drops
 * their cross term. TwinslitSliders turns the window's integer slider values into micrometres.
 */
#include "DoubleSlit.h"

#include <cmath>

DoubleSlit::DoubleSlit(const DoubleSlitSetup& setup)
    : setup_(setup),
      waveNumber_(waveNumber(setup.wavelength)),
      distanceSquared_(setup.screenDistance * setup.screenDistance),
      left_(-setup.spacing / 2.0, setup.holeWidth, setup.holeWidth / samples),
      right_(setup.spacing / 2.0, setup.holeWidth, setup.holeWidth / samples)
{
}

// Sums one slit's wavelets on its own, so the two slits' amplitudes stay separate in fringeMeanAt.
WaveletSum DoubleSlit::slitSum(const SlitSamples& slit, double x, double distanceSquared, double waveNumber)
{
    WaveletSum sum;
    slit.addWavelets(sum, x, distanceSquared, waveNumber);
    return sum;
}

double DoubleSlit::intensityAt(double x) const
{
    WaveletSum sum;
    if (setup_.leftOpen)
        left_.addWavelets(sum, x, distanceSquared_, waveNumber_);
    if (setup_.rightOpen)
        right_.addWavelets(sum, x, distanceSquared_, waveNumber_);
    return intensityOf(sum, setup_.wavelength);
}

bool DoubleSlit::fringesUnresolvedAt(double x, double step) const
{
    // With one slit open there is no interference term, so the point value is always plotted.
    if (!setup_.leftOpen || !setup_.rightOpen)
        return false;
    // The fringe phase k (r_left - r_right) changes by q per µm along the screen.
    const double half = setup_.spacing / 2.0;
    const double leftOffset = x + half, rightOffset = x - half;
    const double leftDistance = std::sqrt(distanceSquared_ + leftOffset * leftOffset);
    const double rightDistance = std::sqrt(distanceSquared_ + rightOffset * rightOffset);
    // q is the rate of change of the fringe phase along the screen. At x = 0 with D = 80 and L =
    // 800000, the offsets ±40 give a difference of 80/800000 = 1e-4.
    const double q = waveNumber_ * std::fabs(leftOffset / leftDistance - rightOffset / rightDistance);
    // Above 2π/3 per step, one fringe period 2π/q spans fewer than three steps.
    return q * step > 2.0 * M_PI / 3.0;
}

double DoubleSlit::fringeMeanAt(double x) const
{
    const WaveletSum left = slitSum(left_, x, distanceSquared_, waveNumber_);
    const WaveletSum right = slitSum(right_, x, distanceSquared_, waveNumber_);
    // This is |A_left|² + |A_right|² without the cross term 2·Re(A_left·A_right*), which averages
    // to zero over a fringe.
    const double own =
        left.cosine * left.cosine + left.sine * left.sine + right.cosine * right.cosine + right.sine * right.sine;
    // The wavelength is in nm, so λ²/1e6 is λ² in µm².
    return own / (setup_.wavelength * setup_.wavelength / 1e6);
}

double DoubleSlit::plottedIntensity(double x, double step) const
{
    return fringesUnresolvedAt(x, step) ? fringeMeanAt(x) : intensityAt(x);
}

namespace TwinslitSliders {

double holeWidth(int value)
{
    return value / 1000.0;
}

// Index 0 and any unlisted index give 1x.
int scale(int scaleIndex)
{
    switch (scaleIndex) {
        case 1:
            return 10;
        case 2:
            return 100;
        case 3:
            return 1000;
        default:
            return 1;
    }
}

// For example, period 80000 at index 1 gives 80000 · 10 / 1000 = 800 µm.
double spacing(int periodValue, int scaleIndex)
{
    return static_cast<double>(periodValue) * scale(scaleIndex) / 1000.0;
}

int limitedWidth(int widthValue, int periodValue, int scaleIndex)
{
    // The return value is D in the width slider's units. Width 40000 with period 3000 at 10x gives
    // D = 30 µm, so the result is 30000.
    if (holeWidth(widthValue) > spacing(periodValue, scaleIndex))
        return periodValue * scale(scaleIndex);
    return widthValue;
}

}  // namespace TwinslitSliders
