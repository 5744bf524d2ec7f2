#pragma once

#include "Platform/Runtime/Clocks.h"

#include <optional>

namespace lq {

/// The faint caret of the output gauge: it jumps up with every peak, stays there for a while as long as the output
/// sounds, and then sinks to the level. Levels are in gauge units, 0…1 along the track.
struct StudioCaretHold {
    static constexpr double holdSeconds = 3;
    static constexpr double fallSeconds = 0.3;  ///< The time constant of the fall.
    static constexpr double longestStep = 0.25;

    double value = 0;
    std::optional<Instant> heldAt;  ///< When it last rose.
    std::optional<Instant> lastTick;

    /// `target` is where the level is now.
    void update(Instant now, bool isSounding, double target);
};

}  // namespace lq
