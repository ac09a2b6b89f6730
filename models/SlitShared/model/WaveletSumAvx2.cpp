// The wavelet sum with 256-bit vectors, called only where the processor has
// them. Every header comes before the target switch, so no inline function
// compiled for these vectors can stand in for another file's copy.
#include "SlitWavelets.h"

#include <immintrin.h>

#pragma GCC target("avx2")

namespace {

typedef double Lanes __attribute__((vector_size(32)));

inline void sqrtLanes(const Lanes& in, Lanes& out)
{
    out = reinterpret_cast<Lanes>(_mm256_sqrt_pd(reinterpret_cast<__m256d>(in)));
}

}  // namespace

#include "WaveletKernel.h"

void sumWaveletsAvx2(const WaveletLanes& samples, double x, double distanceSquared, double waveNumber, WaveletSum& sum)
{
    sumWaveletLanes(samples, x, distanceSquared, waveNumber, sum);
}
