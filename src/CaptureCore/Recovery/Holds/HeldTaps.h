#pragma once

#include "CaptureCore/Pipeline/Path/PathObjects.h"

#include <utility>
#include <vector>

namespace lq {

/// The taps of a path that is gone. While they live their apps stay muted, so that nothing is heard unprocessed before
/// the next path plays.
class HeldTaps {
public:
    explicit HeldTaps(PathObjects& objects) : objects_(objects) {}

    void add(const std::vector<QuarantinedTap>& taps) { taps_.insert(taps_.end(), taps.begin(), taps.end()); }
    [[nodiscard]] std::size_t count() const { return taps_.size(); }

    /// Hands them on, alive.
    [[nodiscard]] std::vector<QuarantinedTap> take() { return std::exchange(taps_, {}); }

    /// Destroys them. One that will not go is quarantined.
    void release() {
        for (const QuarantinedTap& tap : take())
            objects_.destroyOrQuarantine(tap, unreleasedObjectReason);
    }

private:
    PathObjects& objects_;
    std::vector<QuarantinedTap> taps_;
};

}  // namespace lq
