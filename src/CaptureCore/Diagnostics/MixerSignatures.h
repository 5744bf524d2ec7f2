#pragma once

#include "CaptureCore/Diagnostics/MixerBusObservation.h"
#include "CaptureCore/Mixer/MixerTopologyOutcome.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The mixer in the words of a diagnostics report. A SIGNATURE line names a situation that has a known cause.

namespace lq {

/// Where each bus lies in the aggregate's input. The channels of a lone bus are the attribution's to tell.
[[nodiscard]] std::string describeMixerBuses(std::span<const MixerBusBinding> bindings);

/// Why requested apps have no bus: they do not run, or they play on an output of their own.
[[nodiscard]] std::vector<std::string> mixerAppSignatures(std::span<const std::string> keysWithoutProcesses,
                                                          std::span<const std::string> keysOnOwnOutput);

[[nodiscard]] std::vector<std::string> mixerTopologySignatures(const MixerTopologyDegradation& degradation,
                                                               std::span<const MixerTopologyDefect> defects);

[[nodiscard]] std::vector<std::string> mixerObservationSignatures(std::span<const MixerBusObservation> observations,
                                                                  std::uint64_t rejectedGains, bool windowContinues);

}  // namespace lq
