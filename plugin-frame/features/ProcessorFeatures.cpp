/*
 * Queries the running processor's features through the compiler's CPU builtins.
 */
#include "ProcessorFeatures.h"

bool hasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

bool hasAvx512()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f");
}
