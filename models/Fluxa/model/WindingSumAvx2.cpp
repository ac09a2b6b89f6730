// The winding sum with 256-bit vectors, called only where the processor has
// them. Every header comes before the target switch, so no inline function
// compiled for these vectors can stand in for another file's copy.
#include "WindingSum.h"

#include <immintrin.h>

#pragma GCC target("avx2")

namespace {

typedef float Lanes __attribute__((vector_size(32)));

inline void sqrtLanes(const Lanes& in, Lanes& out)
{
    out = reinterpret_cast<Lanes>(_mm256_sqrt_ps(reinterpret_cast<__m256>(in)));
}

}  // namespace

#include "WindingSumKernel.h"

void sumWindingFieldAvx2(const WindingSource& source, const float point[3], double field[3])
{
    sumWindingLanes(source, point, field);
}
