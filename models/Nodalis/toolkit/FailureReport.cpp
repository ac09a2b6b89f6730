/*
 * Prints each failure that guarded() catches to standard error.
 */
#include "FailureReport.h"

#include <cstdio>

namespace nodalis {

void reportFailure(const char* where, const char* what) noexcept
{
    std::fprintf(stderr, "Nodalis: %s: %s\n", where, what);
}

}  // namespace nodalis
