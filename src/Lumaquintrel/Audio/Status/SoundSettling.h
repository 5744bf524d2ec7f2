#pragma once

#include "CaptureEvents/CaptureSnapshot.h"

#include <utility>

namespace lq {

/// Finds the moment at which the application has shown that it works, and may turn to less urgent things.
class SoundSettling {
public:
    static constexpr int secondsToSettle = 10;

    /// Once a second. True once in its life. A pause in the sound holds the count; a rebuild starts it again.
    bool tick(const CaptureSnapshot& path, bool isRebuildPending) {
        if (secondsDelivered_ >= secondsToSettle)
            return false;
        const bool hasDelivered = path.nonZeroBufferCount > std::exchange(nonZeroBufferCount_, path.nonZeroBufferCount);
        const bool wasRebuilt = path.deviceRebuildCount != std::exchange(rebuildCount_, path.deviceRebuildCount);
        if (!path.isRunning || isRebuildPending || wasRebuilt)
            secondsDelivered_ = 0;
        else if (hasDelivered)
            ++secondsDelivered_;
        return secondsDelivered_ == secondsToSettle;
    }

private:
    int secondsDelivered_ = 0;
    std::uint64_t nonZeroBufferCount_ = 0;
    std::uint64_t rebuildCount_ = 0;
};

}  // namespace lq
