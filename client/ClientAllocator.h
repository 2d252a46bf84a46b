#pragma once
// The allocator settings the client runs with, set before anything is
// allocated; the program and its benchmarks share them.

#include <malloc.h>

// Replies of several megabytes are parsed and freed all day; keeping the
// freed memory spares the page faults of handing it back each time.
inline void UseClientAllocatorSettings()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}
