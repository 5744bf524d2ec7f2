#pragma once

#include "Platform/Runtime/Clocks.h"

#include <cstdint>
#include <optional>

namespace lq {

/// One episode of dropouts and render faults.
struct SoundTrouble {
    WallTime since;       ///< The last sample before a counter first grew.
    WallTime lastGrowth;  ///< The last sample in which one grew.
    std::uint64_t dropouts = 0;
    std::uint64_t renderFaults = 0;

    bool operator==(const SoundTrouble&) const = default;
};

/// Turns samples of the pipeline's ever-growing counters into episodes of trouble.
class SoundHealthTracker {
public:
    /// An episode is over once nothing has grown for this long.
    static constexpr auto episodeWindow = 300s;

    /// The first sample only sets the baseline, and so does one in which a counter went back.
    void record(std::uint64_t dropouts, std::uint64_t renderFaults, WallTime at);

    [[nodiscard]] std::optional<SoundTrouble> trouble(WallTime at) const;
    [[nodiscard]] bool troubleChanged(WallTime at, const std::optional<SoundTrouble>& published) const {
        return trouble(at) != published;
    }

    void reset() { *this = {}; }
    void clearTrouble() { episode_.reset(); }

    bool operator==(const SoundHealthTracker&) const = default;

private:
    std::uint64_t lastDropouts_ = 0;
    std::uint64_t lastRenderFaults_ = 0;
    std::optional<WallTime> lastSample_;
    std::optional<SoundTrouble> episode_;
};

}  // namespace lq
