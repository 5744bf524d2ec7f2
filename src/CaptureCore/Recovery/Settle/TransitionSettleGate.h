#pragma once

#include "Platform/Runtime/Clocks.h"

#include <algorithm>
#include <optional>

namespace lq {

/// Works out when the audio system has been quiet for long enough after a transition.
struct TransitionSettleGate {
    static constexpr Duration waitAfterBreak = 750ms;
    static constexpr Duration waitAfterNoise = 500ms;

    Instant breakInstant;  ///< When the transition broke the path.
    std::optional<Instant> lastNoise;

    /// Only the latest noise counts, and none from before the break.
    void noteNoise(Instant instant) {
        if (instant >= lastNoise.value_or(breakInstant))
            lastNoise = instant;
    }

    [[nodiscard]] Instant quietDeadline() const {
        return std::max(breakInstant + waitAfterBreak, lastNoise.value_or(breakInstant) + waitAfterNoise);
    }

    bool operator==(const TransitionSettleGate&) const = default;
};

}  // namespace lq
