// The wavelet sum on the instruction set every x86-64 processor has.
#include <immintrin.h>

namespace {

// Four doubles in 256 bits. The square root below takes them two lanes at a time with 128-bit
// instructions.
typedef double Lanes __attribute__((vector_size(32)));

// Lanes 0–1 and then lanes 2–3 each go through a two-lane square root, using unaligned loads and
// stores.
inline void sqrtLanes(const Lanes& in, Lanes& out)
{
    const double* from = reinterpret_cast<const double*>(&in);
    double* to = reinterpret_cast<double*>(&out);
    _mm_storeu_pd(to, _mm_sqrt_pd(_mm_loadu_pd(from)));
    _mm_storeu_pd(to + 2, _mm_sqrt_pd(_mm_loadu_pd(from + 2)));
}

}  // namespace

#include "WaveletKernel.h"

void sumWaveletsBaseline(const WaveletLanes& samples, double x, double distanceSquared, double waveNumber,
                         WaveletSum& sum)
{
    sumWaveletLanes(samples, x, distanceSquared, waveNumber, sum);
}
