#pragma once

#include "CaptureEvents/CaptureRebuildReason.h"

#include <string>
#include <string_view>
#include <variant>

/// What the user is told about the events of the capture pipeline.
namespace lq::PipelineEventPolicy {

/// Why the path was rebuilt, as the path itself says it: the policy keeps no copy of its own.
using RebuildReason = CaptureRebuildReason;

/// For use inside a sentence: "after the output changed".
[[nodiscard]] std::string_view phrase(RebuildReason reason);

struct WatchdogStopped {
    int faults = 0;
    bool releaseIncomplete = false;
    bool operator==(const WatchdogStopped&) const = default;
};

struct ServiceRestartUnrecovered {
    bool releaseIncomplete = false;
    bool operator==(const ServiceRestartUnrecovered&) const = default;
};

struct SilentCaptureReleased {
    int seconds = 0;
    bool operator==(const SilentCaptureReleased&) const = default;
};

struct RebuildFailed {
    RebuildReason reason{};
    std::string sentence;
    std::string detail;
    bool releaseIncomplete = false;
    bool operator==(const RebuildFailed&) const = default;
};

struct InvalidAudioMuted {
    bool operator==(const InvalidAudioMuted&) const = default;
};

struct InvalidAudioRecovered {
    bool operator==(const InvalidAudioRecovered&) const = default;
};

struct Reconnecting {
    bool operator==(const Reconnecting&) const = default;
};

struct ReleaseIncomplete {
    bool operator==(const ReleaseIncomplete&) const = default;
};

using Message = std::variant<WatchdogStopped, ServiceRestartUnrecovered, SilentCaptureReleased, RebuildFailed,
                             InvalidAudioMuted, InvalidAudioRecovered, Reconnecting, ReleaseIncomplete>;

[[nodiscard]] std::string text(const Message& message);

/// It explains why the audio path was let go; the controller keeps such a message to word it again later.
[[nodiscard]] bool isReleaseMessage(const Message& message);

}  // namespace lq::PipelineEventPolicy
