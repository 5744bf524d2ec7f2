#pragma once

#include <cstdint>

namespace lq {

/// Has the calling thread's arithmetic treat denormal numbers as zero until the end of the scope.
///
/// A recursive filter that is fed silence decays into the denormal range, where many processors are up to a hundred
/// times slower. Real-time safe. Does nothing on processors other than x86 and 64-bit ARM.
class ScopedFlushToZero {
public:
    ScopedFlushToZero() noexcept;
    ~ScopedFlushToZero();
    ScopedFlushToZero(const ScopedFlushToZero&) = delete;
    ScopedFlushToZero& operator=(const ScopedFlushToZero&) = delete;

private:
    std::uint64_t previousMode_;
};

}  // namespace lq
