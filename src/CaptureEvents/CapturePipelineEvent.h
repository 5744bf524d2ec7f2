/*
 * Defines the pipeline's messages as plain values, gathered in the variant `CapturePipelineEvent`.
 * A `CaptureSnapshot` is held by value, so its figures stay those of the moment it was taken. Two
 * events are equal when they hold the same alternative with equal members, which needs an `==` in
 * each type. A type added to the namespace can be sent only once the variant lists it too.
 */
#pragma once

#include "CaptureEvents/CapturePipelineError.h"
#include "CaptureEvents/CaptureSnapshot.h"

#include <string>
#include <variant>

namespace lq {

/// What the pipeline tells its owner.
namespace CaptureEvent {

struct RenderFaultDetected {
    CaptureSnapshot snapshot;
    bool operator==(const RenderFaultDetected&) const = default;
};

struct RenderFaultRecoveryAbandoned {
    int consecutiveFaultCount = 0;
    std::string previousDeviceUID;
    CaptureSnapshot snapshot;
    bool operator==(const RenderFaultRecoveryAbandoned&) const = default;
};

struct CaptureSilentWhileOthersPlayed {
    int seconds = 0;
    std::string previousDeviceUID;
    CaptureSnapshot snapshot;
    bool operator==(const CaptureSilentWhileOthersPlayed&) const = default;
};

struct SoundHeardWhileReleased {
    CaptureSnapshot snapshot;
    bool operator==(const SoundHeardWhileReleased&) const = default;
};

struct CaptureDeliveredAudio {
    CaptureSnapshot snapshot;
    bool operator==(const CaptureDeliveredAudio&) const = default;
};

struct OutputRebuilt {
    // Left unset, this reads as `defaultOutput`, the enumerator with the value 0.
    CaptureRebuildReason reason{};
    std::string previousDeviceUID;
    CaptureSnapshot snapshot;
    bool operator==(const OutputRebuilt&) const = default;
};

// Carries the error in place of a snapshot. `CapturePipelineError` has no default constructor, so
// this event cannot be made without one.
struct OutputRebuildFailed {
    CaptureRebuildReason reason{};
    std::string previousDeviceUID;
    CapturePipelineError error;
    bool operator==(const OutputRebuildFailed&) const = default;
};

struct OutputUnsupported {
    // Left unset, this reads as `Multichannel` with 0 channels, the first alternative of its
    // variant.
    UnsupportedOutput reason;
    CaptureSnapshot snapshot;
    bool operator==(const OutputUnsupported&) const = default;
};

struct ServiceRestarted {
    bool recoveryScheduled = false;
    bool operator==(const ServiceRestarted&) const = default;
};

// Has no payload, so two of these are always equal and the receiver learns only that something
// changed.
struct ListeningForSoundChanged {
    bool operator==(const ListeningForSoundChanged&) const = default;
};

}  // namespace CaptureEvent

using CapturePipelineEvent =
    std::variant<CaptureEvent::RenderFaultDetected, CaptureEvent::RenderFaultRecoveryAbandoned,
                 CaptureEvent::CaptureSilentWhileOthersPlayed, CaptureEvent::SoundHeardWhileReleased,
                 CaptureEvent::CaptureDeliveredAudio, CaptureEvent::OutputRebuilt, CaptureEvent::OutputRebuildFailed,
                 CaptureEvent::OutputUnsupported, CaptureEvent::ServiceRestarted,
                 CaptureEvent::ListeningForSoundChanged>;

}  // namespace lq
