#pragma once

#include "CaptureCore/Render/GainSnapshot.h"
#include "Platform/Audio/AudioObject.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lq {

/// Bus 0 carries every app that has no bus of its own; the others carry one app each.
inline constexpr int appBusCeiling = static_cast<int>(maximumBusCount) - 1;

/// An app that asks for a bus.
struct MixerAppBus {
    std::string key;
    std::vector<AudioObjectID> processObjects;  ///< Ascending.

    bool operator==(const MixerAppBus&) const = default;
};

/// A bus that was built.
struct MixerBusBinding {
    std::optional<std::string> appKey;  ///< None for bus 0.
    AudioObjectID tapID = noAudioObject;
    std::string tapUID;
    int tapListPosition = 0;  ///< In the aggregate's tap list as it was read back.

    bool operator==(const MixerBusBinding&) const = default;
};

/// A tap that outlives its path: it could not be destroyed, or is held so that its processes stay muted.
struct QuarantinedTap {
    AudioObjectID id = noAudioObject;
    std::optional<std::string> uid;

    bool operator==(const QuarantinedTap&) const = default;
};

/// The keys of the app buses, in bus order.
[[nodiscard]] std::vector<std::string> appKeysOf(std::span<const MixerBusBinding> bindings);

/// Those of `appBuses`, in their order, that were built.
[[nodiscard]] std::vector<MixerAppBus> appBusesWithBindings(std::span<const MixerAppBus> appBuses,
                                                            std::span<const MixerBusBinding> bindings);

}  // namespace lq
