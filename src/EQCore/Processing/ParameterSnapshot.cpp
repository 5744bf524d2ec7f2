/*
 * Passes a fixed number of values and a bypass flag between two threads through a sequence lock:
 * `publish` writes them, and `readIfNewer` copies them out when their generation is newer than the
 * reader's.
 */
#include "EQCore/Processing/ParameterSnapshot.h"

#include "EQCore/GraphicEQError.h"

#include <algorithm>

namespace lq {

ParameterSnapshot::ParameterSnapshot(std::span<const double> values, bool isBypassed)
    : coefficientCount_(values.size()) {
    if (values.empty() || values.size() > capacity) {
        throw GraphicEQError(GraphicEQError::Code::snapshotAllocationFailed);
    }
    if constexpr (!SequenceLock::isLockFree || !std::atomic<double>::is_always_lock_free) {
        throw GraphicEQError(GraphicEQError::Code::snapshotNotLockFree);
    }
    publish(values, isBypassed);
}

bool ParameterSnapshot::publish(std::span<const double> values, bool isBypassed) noexcept {
    if (values.size() != coefficientCount_) {
        return false;
    }
    lock_.write([&] {
        std::copy(values.begin(), values.end(), values_.begin());
        isBypassed_ = isBypassed;
    });
    return true;
}

bool ParameterSnapshot::readIfNewer(Reading& into) const noexcept {
    const auto generation = lock_.readIfNewer(into.generation, [&] {
        // The elements are atomic, so overlapping a write is no data race, though the copy may mix
        // old and new values.
        std::copy_n(values_.begin(), coefficientCount_, into.values.begin());
        into.isBypassed = isBypassed_;
    });
    // Keeping the old generation after a failure lets the next call try again.
    into.generation = generation.value_or(into.generation);
    return generation.has_value();
}

}  // namespace lq
