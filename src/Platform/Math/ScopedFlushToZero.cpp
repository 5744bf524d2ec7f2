/*
 * Reads the thread's floating-point control register, adds the flush bits to what is set there,
 * and puts the earlier value back at the end of the scope. The processor decides which pair of
 * register functions is compiled.
 */
#include "Platform/Math/ScopedFlushToZero.h"

#if defined(__SSE2__)
#include <pmmintrin.h>
#endif

namespace lq {
namespace {

#if defined(__SSE2__)

// The first bit turns denormal results into zero, the second denormal operands.
constexpr std::uint64_t flushBits = _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON;

std::uint64_t floatingPointMode() {
    return _mm_getcsr();
}

void setFloatingPointMode(std::uint64_t mode) {
    _mm_setcsr(static_cast<unsigned>(mode));
}

#elif defined(__aarch64__)

constexpr std::uint64_t flushBits = std::uint64_t{1} << 24;  // FPCR.FZ

std::uint64_t floatingPointMode() {
    std::uint64_t mode = 0;
    asm volatile("mrs %0, fpcr" : "=r"(mode));
    return mode;
}

void setFloatingPointMode(std::uint64_t mode) {
    asm volatile("msr fpcr, %0" : : "r"(mode) : "memory");
}

#else

constexpr std::uint64_t flushBits = 0;

std::uint64_t floatingPointMode() {
    return 0;
}

void setFloatingPointMode(std::uint64_t /*mode*/) {}

#endif

}  // namespace

ScopedFlushToZero::ScopedFlushToZero() noexcept : previousMode_(floatingPointMode()) {
    setFloatingPointMode(previousMode_ | flushBits);
}

ScopedFlushToZero::~ScopedFlushToZero() {
    // Flush bits that were set before the scope stay set, so scopes can nest.
    setFloatingPointMode(previousMode_);
}

}  // namespace lq
