// The body of the wavelet sum, compiled once per instruction set: each
// translation unit defines Lanes, sqrtLanes() and includes this file.
// Everything here has internal linkage, so no copy is shared between the
// instruction sets.

#include "SlitWavelets.h"

namespace {

typedef long long Integers __attribute__((vector_size(sizeof(Lanes))));
constexpr std::size_t laneCount = sizeof(Lanes) / sizeof(double);

// π/2 in three parts, the first two of 26 bits, so that n times either is
// exact for the n < 2^27 of the phases on the screen (below 2e8 rad).
constexpr double twoOverPi = 0.6366197723675814;
constexpr double halfPiHigh = 1.5707963407039642;
constexpr double halfPiMiddle = -1.3909067675399456e-08;
constexpr double halfPiLow = 6.123233995736766e-17;
// Added and taken away, it rounds to an integer, which it leaves in the low bits.
constexpr double roundingShift = 6755399441055744.0;  // 1.5 * 2^52

// sin and cos on [-π/4, π/4] to the last bits of a double.
constexpr double s1 = -1.66666666666666324348e-01, s2 = 8.33333333332248946124e-03, s3 = -1.98412698298579493134e-04,
                 s4 = 2.75573137070700676789e-06, s5 = -2.50507602534068634195e-08, s6 = 1.58969099521155010221e-10;
constexpr double c1 = 4.16666666666666019037e-02, c2 = -1.38888888888741095749e-03, c3 = 2.48015872894767294178e-05,
                 c4 = -2.75573143513906633035e-07, c5 = 2.08757232129817482790e-09, c6 = -1.13596475577881948265e-11;

// Both of a phase of 0 to 2e8 rad: reduced by the nearest multiple n of π/2
// to r in [-π/4, π/4], the quadrant n mod 4 choosing and turning the results.
inline void sinCosLanes(const Lanes& phase, Lanes& sine, Lanes& cosine)
{
    const Lanes shifted = phase * twoOverPi + roundingShift;
    const Lanes n = shifted - roundingShift;
    Integers quadrant;
    __builtin_memcpy(&quadrant, &shifted, sizeof quadrant);
    quadrant &= 3;
    const Lanes r = ((phase - n * halfPiHigh) - n * halfPiMiddle) - n * halfPiLow;
    const Lanes z = r * r;
    const Lanes s = r + r * z * (s1 + z * (s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)))));
    const Lanes c = 1.0 - 0.5 * z + z * z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
    const Integers odd = (quadrant & 1) != 0;
    const Lanes sineBase = odd ? c : s;
    const Lanes cosineBase = odd ? s : c;
    sine = (quadrant & 2) != 0 ? -sineBase : sineBase;
    cosine = ((quadrant + 1) & 2) != 0 ? -cosineBase : cosineBase;
}

void sumWaveletLanes(const WaveletLanes& samples, double x, double distanceSquared, double waveNumber, WaveletSum& sum)
{
    Lanes cosines = {}, sines = {};
    for (std::size_t i = 0; i < samples.count; i += laneCount) {
        Lanes p, pitch;
        __builtin_memcpy(&p, samples.positions + i, sizeof p);
        __builtin_memcpy(&pitch, samples.pitches + i, sizeof pitch);
        const Lanes offset = x - p;
        Lanes r;
        sqrtLanes(distanceSquared + offset * offset, r);
        const Lanes weight = pitch / r;
        Lanes sine, cosine;
        sinCosLanes(waveNumber * r, sine, cosine);
        cosines += cosine * weight;
        sines += sine * weight;
    }
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        sum.cosine += cosines[lane];
        sum.sine += sines[lane];
    }
}

}  // namespace
