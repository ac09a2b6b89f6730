/*
 * Picks the AVX2 or the baseline sum; the processor is checked once, on the first call.
 */
#include "WindingSum.h"

void sumWindingField(const WindingSource& source, const float point[3], double field[3])
{
    static const bool avx2 = hasAvx2();
    if (avx2)
        sumWindingFieldAvx2(source, point, field);
    else
        sumWindingFieldBaseline(source, point, field);
}
