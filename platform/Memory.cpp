#include "platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepFreedMemory() {
#if defined(__GLIBC__)
    // Free space at the top of the heap is kept up to this size rather than trimmed...
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // ...and blocks below this size come from the heap rather than from fresh mappings.
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
#endif
}

}  // namespace platform
