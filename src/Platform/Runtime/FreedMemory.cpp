#include "Platform/Runtime/FreedMemory.h"

#include <malloc.h>

namespace lq {

void keepLargeBlocksApart() {
    // A bound that is set stays, and so does the threshold for trimming the heap's top.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(largeBlockSize));
}

void shareTwoHeaps() {
    mallopt(M_ARENA_MAX, 2);
}

void returnFreedMemory() {
    malloc_trim(0);
}

}  // namespace lq
