#pragma once

#include <optional>
#include <string_view>

namespace lq {

/// Why the audio path was rebuilt.
enum class CaptureRebuildReason {
    defaultOutput,
    outputFormat,
    renderFault,
    sleepWake,
    mixerTopology,
    processList,
    serviceRestart,
    silentStall,
    manualRestart,
    idle,
};

/// The case's name, as logs and reports print it.
[[nodiscard]] std::string_view rawValue(CaptureRebuildReason reason);
[[nodiscard]] std::optional<CaptureRebuildReason> captureRebuildReasonFrom(std::string_view text);

}  // namespace lq
