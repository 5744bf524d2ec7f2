#pragma once

#include "CaptureCore/Mixer/MixerBus.h"
#include "CaptureCore/Mixer/MixerTopologyDefect.h"

#include <string>
#include <variant>
#include <vector>

namespace lq {

/// What reading a topology back found.
struct MixerTopologyVerification {
    /// A lone system tap is not read back.
    enum class Coverage { notRun, ran };

    Coverage coverage = Coverage::notRun;
    std::vector<MixerTopologyDefect> defects;  ///< In the order found.
    int exclusionObjectCount = 0;              ///< The processes that bus 0 was asked to leave out.
    int includeTapCount = 0;

    [[nodiscard]] std::string summary() const;

    bool operator==(const MixerTopologyVerification&) const = default;
};

/// How far a build fell short of what was asked.
namespace TopologyDegradation {

struct None {
    bool operator==(const None&) const = default;
};

/// These apps got no bus, and play on bus 0.
struct DroppedBuses {
    std::vector<std::string> keys;
    std::string detail;
    bool operator==(const DroppedBuses&) const = default;
};

/// No app got a bus.
struct GlobalOnly {
    std::string detail;
    bool latched = false;  ///< App buses were not even tried.
    bool operator==(const GlobalOnly&) const = default;
};

}  // namespace TopologyDegradation

using MixerTopologyDegradation =
    std::variant<TopologyDegradation::None, TopologyDegradation::DroppedBuses, TopologyDegradation::GlobalOnly>;

struct MixerTopologyOutcome {
    std::vector<MixerBusBinding> buses;  ///< Bus 0 first.
    MixerTopologyDegradation degradation;
    MixerTopologyVerification verification;
    /// The processes that bus 0 leaves to their own outputs; empty when that had to be given up.
    std::vector<AudioObjectID> leftAloneObjects;

    [[nodiscard]] std::string summary() const;

    bool operator==(const MixerTopologyOutcome&) const = default;
};

}  // namespace lq
