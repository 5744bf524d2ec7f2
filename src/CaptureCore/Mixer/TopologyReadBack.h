#pragma once

#include "CaptureCore/Mixer/MixerBus.h"
#include "CaptureCore/Mixer/MixerTopologyDefect.h"
#include "CaptureCore/Mixer/MixerTopologyHost.h"

#include <span>
#include <vector>

namespace lq {

/// Checks that the system built what it was asked for, since a wrong topology plays an app twice or at another's
/// volume.
///
/// `buses` holds bus 0, made with `exclusions`, and then one binding for each of `appBuses`. Their tap-list positions
/// are corrected to the order that the aggregate reports.
[[nodiscard]] std::vector<MixerTopologyDefect> readTopologyBack(std::span<MixerBusBinding> buses,
                                                                std::span<const AudioObjectID> exclusions,
                                                                std::span<const MixerAppBus> appBuses,
                                                                MixerTopologyHost& host);

}  // namespace lq
