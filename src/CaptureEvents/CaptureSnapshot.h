#pragma once

#include "CaptureEvents/CaptureRebuildReason.h"
#include "CaptureEvents/UnsupportedOutput.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lq {

/// The state of the audio path at one moment.
struct CaptureSnapshot {
    bool isRunning = false;
    std::string deviceName = "No output device";
    std::string deviceUID;
    double sampleRate = 0;
    int channelCount = 0;

    std::uint64_t callbackCount = 0;       ///< Of the current path only.
    std::uint64_t nonZeroBufferCount = 0;  ///< Of the current path only.
    std::uint64_t dropoutCount = 0;        ///< Of all paths since the pipeline was created.
    std::uint64_t renderFaultCount = 0;    ///< Of all paths since the pipeline was created.

    std::uint64_t deviceRebuildCount = 0;
    int silentStallRebuildCount = 0;
    std::optional<std::string> lastDeviceRebuildError;  ///< Empty again after a rebuild that succeeded.
    std::optional<CaptureRebuildReason> lastDeviceRebuildReason;
    std::optional<double> lastDeviceRebuildDurationMilliseconds;  ///< From the request to the end.
    std::optional<std::uint64_t> lastDeviceRebuildDropoutDelta;

    /// Render storages set aside because the removal of their IOProc was not confirmed.
    std::uint64_t abandonedRenderStorageCount = 0;
    std::optional<UnsupportedOutput> unsupportedOutput;  ///< Why the pipeline is parked.
    bool watchesOutputFormat = false;

    std::optional<double> lastSettleMilliseconds;
    std::optional<bool> lastSettleEndedByCap;            ///< The wait ended at its cap rather than at quiet.
    std::optional<bool> lastSettleProcessOutputChanged;  ///< A process started or stopped output during the build.

    bool operator==(const CaptureSnapshot&) const = default;
};

}  // namespace lq
