#include "support/AllocationCounter.h"

#include <malloc.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Volatile, because the compiler takes it that `malloc` changes none of the program's variables.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): what the replaced allocators count into
constinit thread_local volatile std::size_t threadAllocationCount = 0;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): what the replaced `free` counts into
constinit thread_local volatile std::size_t threadFreeCount = 0;

void noteAllocation() {
    threadAllocationCount = threadAllocationCount + 1;
}

void noteFree() {
    threadFreeCount = threadFreeCount + 1;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): these names belong to the runtimes.
extern "C" {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer owns the heap, and calls this after each allocation.
void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    noteAllocation();
}

// And this before each release.
void __sanitizer_free_hook(const volatile void* /*memory*/) {
    noteFree();
}

#else

// The program's own definitions take the place of the C library's in every library, `operator new` included. Their
// parameters have the names that the C library's headers give them.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t nmemb, std::size_t size);
void* __libc_realloc(void* ptr, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* ptr);

void* malloc(std::size_t size) noexcept {
    noteAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t nmemb, std::size_t size) noexcept {
    noteAllocation();
    return __libc_calloc(nmemb, size);
}

void* realloc(void* ptr, std::size_t size) noexcept {
    noteAllocation();
    return __libc_realloc(ptr, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    noteAllocation();
    return __libc_memalign(alignment, size);
}

void free(void* ptr) noexcept {
    // `delete` of a null pointer comes here too, and gives nothing back.
    if (ptr != nullptr) {
        noteFree();
    }
    __libc_free(ptr);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}

int posix_memalign(void** memptr, std::size_t alignment, std::size_t size) noexcept {
    void* const allocated = memalign(alignment, size);
    if (allocated == nullptr) {
        return ENOMEM;
    }
    *memptr = allocated;
    return 0;
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace lq {

AllocationCounter::AllocationCounter() : countAtStart_(threadAllocationCount), freedCountAtStart_(threadFreeCount) {}

std::size_t AllocationCounter::count() const {
    return threadAllocationCount - countAtStart_;
}

std::size_t AllocationCounter::freedCount() const {
    return threadFreeCount - freedCountAtStart_;
}

}  // namespace lq
