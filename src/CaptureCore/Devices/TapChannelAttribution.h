#pragma once

#include "CaptureCore/Devices/InputStreams.h"

#include <span>
#include <string>
#include <string_view>

namespace lq {

/// Every tap of ours is a stereo mixdown.
inline constexpr int tapChannelCount = 2;

/// Which of an aggregate's input channels carry its tap. A device that also records brings its own inputs into the
/// aggregate, and playing those by mistake would send a microphone to the speakers.
struct TapChannelAttribution {
    enum class Derivation {
        singleStream,             ///< The only input stream is the tap.
        terminalTypeElimination,  ///< Without the hardware inputs, one stream of the tap's width is left.
        positionalFallback,       ///< The tap could not be told apart; the offset is 0.
    };

    int channelOffset = 0;
    int channelCount = tapChannelCount;
    Derivation derivation = Derivation::positionalFallback;
    std::string detail;  ///< One line on how the choice was made.

    /// Never fails: what cannot be decided is a `positionalFallback` whose detail says why.
    [[nodiscard]] static TapChannelAttribution of(std::span<const InputStreamInfo> streams,
                                                  int tapWidth = tapChannelCount);

    bool operator==(const TapChannelAttribution&) const = default;
};

[[nodiscard]] std::string_view rawValue(TapChannelAttribution::Derivation derivation);

}  // namespace lq
