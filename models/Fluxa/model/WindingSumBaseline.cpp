// The winding sum on the instruction set every x86-64 processor has.
#include <immintrin.h>

namespace {

typedef float Lanes __attribute__((vector_size(32)));

inline void sqrtLanes(const Lanes& in, Lanes& out)
{
    const float* from = reinterpret_cast<const float*>(&in);
    float* to = reinterpret_cast<float*>(&out);
    _mm_storeu_ps(to, _mm_sqrt_ps(_mm_loadu_ps(from)));
    _mm_storeu_ps(to + 4, _mm_sqrt_ps(_mm_loadu_ps(from + 4)));
}

}  // namespace

#include "WindingSumKernel.h"

void sumWindingFieldBaseline(const WindingSource& source, const float point[3], double field[3])
{
    sumWindingLanes(source, point, field);
}
