#include "Platform/Runtime/FreedMemory.h"

#include <malloc.h>

namespace lq {

void returnFreedMemory() {
    malloc_trim(0);
}

}  // namespace lq
