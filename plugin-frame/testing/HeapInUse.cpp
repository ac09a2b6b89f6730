/*
 * Sums malloc's allocated arena bytes and its mmapped block bytes, as mallinfo2 reports them.
 */
#include "HeapInUse.h"

#include <malloc.h>

long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}
