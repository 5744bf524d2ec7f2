#pragma once

#include "CaptureEvents/CaptureSnapshot.h"
#include "CaptureEvents/CaptureStage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The pass rules of a diagnostics run.
namespace lq::CaptureDiagnosticsVerdict {

/// Getting nothing is a failure only when there was something to get.
[[nodiscard]] bool deliveryPassed(std::uint64_t count, bool anotherProcessWasPlaying);

[[nodiscard]] bool dropoutsPassed(std::uint64_t newDropouts, std::uint64_t newRenderFaults);

/// How far a counter rose. One that fell has started again from zero.
[[nodiscard]] std::uint64_t windowCount(std::uint64_t earlier, std::uint64_t later);

[[nodiscard]] bool rebuildPassed(const std::optional<std::string>& lastDeviceRebuildError);

/// The `dropoutCounter` stage of the window between two snapshots.
[[nodiscard]] CaptureStageReport dropoutReport(const CaptureSnapshot& before, const CaptureSnapshot& after,
                                               std::string_view secondsText);

}  // namespace lq::CaptureDiagnosticsVerdict
