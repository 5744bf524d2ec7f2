#pragma once

#include "CaptureCore/Devices/TapChannelAttribution.h"
#include "CaptureCore/Pipeline/Path/PathBuses.h"
#include "CaptureEvents/CaptureStage.h"

/// What the stages of a build found, in the words of a diagnostics report.
namespace lq::BuildReports {

[[nodiscard]] std::string launchIdentityDetail(const HostIdentity& host);

/// A wrong identity is reported, but does not stop a build.
[[nodiscard]] CaptureStageReport launchIdentity(const HostIdentity& host);

[[nodiscard]] CaptureStageReport mixerTopology(const MixerTopologyOutcome& topology, const AppBusResolution& resolution,
                                               bool hasResponsibilityLookup);

/// `tapListHasSystemTap` is none when the list could not be read.
[[nodiscard]] CaptureStageReport aggregate(std::string_view outputUID, std::span<const InputStreamInfo> streams,
                                           const TapChannelAttribution& attribution,
                                           const MixerTopologyOutcome& topology,
                                           std::optional<bool> tapListHasSystemTap);

}  // namespace lq::BuildReports
