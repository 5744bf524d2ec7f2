#pragma once

#include "AppState/Rules/Status/PipelineMessage.h"
#include "AppState/Rules/Status/StudioNoticeCopy.h"

#include <string>
#include <variant>

/// The events of the capture pipeline, cut down to what the reaction to them depends on.
namespace lq::PipelineEventPolicy {

/// Recovery from render faults gave up and released the audio path.
struct RenderFaultRecoveryAbandoned {
    int consecutiveFaultCount = 0;
    bool operator==(const RenderFaultRecoveryAbandoned&) const = default;
};

/// The capture stayed silent while another app played, so the audio path was released.
struct CaptureSilentWhileOthersPlayed {
    int seconds = 0;
    bool operator==(const CaptureSilentWhileOthersPlayed&) const = default;
};

struct ServiceRestarted {
    bool recoveryScheduled = false;
    bool operator==(const ServiceRestarted&) const = default;
};

struct OutputRebuilt {
    RebuildReason reason{};
    bool operator==(const OutputRebuilt&) const = default;
};

struct OutputUnsupported {
    std::string name;
    StudioNoticeCopy::UnsupportedOutputReason reason;
    bool operator==(const OutputUnsupported&) const = default;
};

struct OutputRebuildFailed {
    RebuildReason reason{};
    bool isPermissionDenial = false;
    std::string sentence;  ///< For the user, about the stage that failed.
    std::string detail;    ///< Technical.
    bool operator==(const OutputRebuildFailed&) const = default;
};

struct RenderFaultDetected {
    bool operator==(const RenderFaultDetected&) const = default;
};

struct SoundHeardWhileReleased {
    bool operator==(const SoundHeardWhileReleased&) const = default;
};

struct ListeningForSoundChanged {
    bool operator==(const ListeningForSoundChanged&) const = default;
};

struct CaptureDeliveredAudio {
    bool operator==(const CaptureDeliveredAudio&) const = default;
};

using Event = std::variant<RenderFaultRecoveryAbandoned, CaptureSilentWhileOthersPlayed, ServiceRestarted,
                           OutputRebuilt, OutputUnsupported, OutputRebuildFailed, RenderFaultDetected,
                           SoundHeardWhileReleased, ListeningForSoundChanged, CaptureDeliveredAudio>;

}  // namespace lq::PipelineEventPolicy
