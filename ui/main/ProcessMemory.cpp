#include "ProcessMemory.h"

#include <cstdlib> // names the C library: __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int threshold = 128 * 1024; // glibc's own starting value
    mallopt(M_MMAP_THRESHOLD, threshold);
#endif
}
