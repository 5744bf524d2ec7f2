#pragma once

#include "CaptureCore/Diagnostics/MixerProbeSample.h"
#include "CaptureCore/Mixer/MixerControlState.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lq {

/// What reports call bus 0.
inline constexpr const char* everythingElseBusName = "everything-else";

/// One bus, measured over a diagnostics window.
struct MixerBusObservation {
    int index = 0;
    std::optional<std::string> key;  ///< None for bus 0.
    int tapListPosition = 0;
    int channelOffset = 0;
    int channelCount = 0;
    float gain = 1;
    std::uint64_t nonZeroCallbacks = 0;
    double energySum = 0;
    std::uint64_t energySampleCount = 0;
    std::uint64_t nonFiniteCallbacks = 0;

    [[nodiscard]] std::string name() const { return key.value_or(everythingElseBusName); }
    /// The level before the gain, against a full-scale amplitude: a full-scale sine reads -3.0dBFS.
    [[nodiscard]] std::string rmsText() const;
    [[nodiscard]] std::string diagnosticRow(std::uint64_t callbacks) const;

    bool operator==(const MixerBusObservation&) const = default;
};

/// All buses between two samples of the probe.
struct MixerObservationWindow {
    /// When the path was rebuilt in between, this is false and the figures are the new path's totals.
    bool continues = false;
    std::uint64_t callbacks = 0;
    std::uint64_t rejectedGains = 0;
    std::vector<MixerBusObservation> observations;  ///< One per binding.

    [[nodiscard]] static MixerObservationWindow between(const MixerProbeSample& before, const MixerProbeSample& after,
                                                        std::span<const MixerBusBinding> bindings, int attributedOffset,
                                                        const MixerControlState& state);
};

/// No gain was refused, and no bus carried samples that are not numbers.
[[nodiscard]] bool mixerObservationsAreClean(std::span<const MixerBusObservation> observations,
                                             std::uint64_t rejectedGains);

}  // namespace lq
