// The wavelet sum with 512-bit vectors, called only where the processor has
// them. Every header comes before the target switch, so no inline function
// compiled for these vectors can stand in for another file's copy.
#include "SlitWavelets.h"

#include <immintrin.h>

#pragma GCC target("avx512f")

namespace {

typedef double Lanes __attribute__((vector_size(64)));

inline void sqrtLanes(const Lanes& in, Lanes& out)
{
    out = reinterpret_cast<Lanes>(_mm512_maskz_sqrt_pd(0xFF, reinterpret_cast<__m512d>(in)));
}

}  // namespace

#include "WaveletKernel.h"

void sumWaveletsAvx512(const WaveletLanes& samples, double x, double distanceSquared, double waveNumber,
                       WaveletSum& sum)
{
    sumWaveletLanes(samples, x, distanceSquared, waveNumber, sum);
}
