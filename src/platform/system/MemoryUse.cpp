#include "platform/system/MemoryUse.h"

// Any of the C library's headers says which library it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // Setting the threshold turns its growth (and that of the trim threshold) off.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace platform
