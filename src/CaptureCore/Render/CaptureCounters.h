#pragma once

#include "Platform/Runtime/Doorbell.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace lq {

/// Whether the values shared with the audio thread can be used without a hidden lock.
[[nodiscard]] constexpr bool captureAtomicsAreLockFree() {
    return std::atomic<std::uint64_t>::is_always_lock_free && std::atomic<double>::is_always_lock_free &&
           std::atomic<float>::is_always_lock_free;
}

/// The health of one built path or route. The audio thread increments; the main thread only loads.
struct CaptureCounters {
    std::atomic<std::uint64_t> callbacks{0};
    std::atomic<std::uint64_t> nonZeroBuffers{0};
    std::atomic<std::uint64_t> dropouts{0};
    std::atomic<std::uint64_t> renderFaults{0};
    /// Rung at every render fault, so that nobody has to look for one. May be null.
    std::shared_ptr<Doorbell> renderFaultBell;
};

/// The counts that are carried from one path to the next.
struct CaptureCounterTotals {
    std::uint64_t dropouts = 0;
    std::uint64_t renderFaults = 0;

    /// These totals with the counts of `live` added, if there is one.
    [[nodiscard]] CaptureCounterTotals plus(const CaptureCounters* live) const {
        return live ? CaptureCounterTotals{dropouts + live->dropouts, renderFaults + live->renderFaults} : *this;
    }

    bool operator==(const CaptureCounterTotals&) const = default;
};

}  // namespace lq
