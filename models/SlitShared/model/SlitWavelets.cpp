/*
 * Computes Huygens wavelets for a slit: a wave number, an intensity from a sum, and the slit's
 * sample positions, padded with pitch-0 samples to a whole number of vector lanes. The sum itself
 * is dispatched to the widest kernel the processor supports.
 */
#include "SlitWavelets.h"

#include "ProcessorFeatures.h"

double waveNumber(double wavelength)
{
    // 6.28318524, not the full-precision 2π: the curves are those of this
    // constant.
    return 6.28318524 / (wavelength * 0.001);
}

double intensityOf(const WaveletSum& sum, double wavelength)
{
    // The divisor is the wavelength squared in µm².
    return (sum.sine * sum.sine + sum.cosine * sum.cosine) / (wavelength * wavelength / 1e6);
}

SlitSamples::SlitSamples(double centre, double width, double pitch)
{
    const double left = centre - width / 2.0;
    const double right = centre + width / 2.0;
    // An empty or inverted slit, or a non-positive pitch, gives no samples. The padding loop then
    // adds nothing, because size 0 is already a multiple of the lane count, so back() is never
    // called on an empty vector.
    if (right > left && pitch > 0.0) {
        // For centre 0, width 20 and pitch 1, the samples run from -10 to 9, 20 of them, padded to
        // 24.
        double p = left;
        do {
            positions_.push_back(p);
            const double next = p + pitch;
            if (!(next > p))
                break;  // a pitch below the resolution of p would never reach the edge
            p = next;
        } while (right > p);
    }
    count_ = positions_.size();
    pitches_.assign(count_, pitch);
    while (positions_.size() % waveletLanes != 0) {
        // Copying a real position keeps r away from zero, and the pitch of 0 makes the padding's
        // weight zero.
        positions_.push_back(positions_.back());
        pitches_.push_back(0.0);
    }
}

void SlitSamples::addWavelets(WaveletSum& sum, double x, double distanceSquared, double waveNumber) const
{
    // The processor is checked once per process, and static initialisation is thread-safe under
    // concurrent scans.
    static const bool avx512 = hasAvx512();
    static const bool avx2 = hasAvx2();
    if (avx512)
        sumWaveletsAvx512(lanes(), x, distanceSquared, waveNumber, sum);
    else if (avx2)
        sumWaveletsAvx2(lanes(), x, distanceSquared, waveNumber, sum);
    else
        sumWaveletsBaseline(lanes(), x, distanceSquared, waveNumber, sum);
}
