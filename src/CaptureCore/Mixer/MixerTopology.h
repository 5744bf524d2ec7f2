#pragma once

#include "CaptureCore/Mixer/MixerTopologyHost.h"
#include "CaptureCore/Mixer/MixerTopologyOutcome.h"
#include "CaptureEvents/CapturePipelineError.h"

#include <exception>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace lq {

class AudioSystem;

/// Something of an abandoned topology could not be destroyed, so nothing simpler may be tried in its place.
struct MixerTopologyUnwindFailure : std::exception {
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing): it is kept, to be thrown later.
    explicit MixerTopologyUnwindFailure(CapturePipelineError error) : underlying(std::move(error)) {}

    CapturePipelineError underlying;

    [[nodiscard]] const char* what() const noexcept override { return underlying.what(); }
};

/// Splits the system's sound into buses: a muted include tap for each adjusted app, a muted tap of everything else as
/// bus 0, and one aggregate over them all. Main thread.
namespace MixerTopology {

/// An app that gets no bus.
struct ParkedBus {
    std::string key;
    std::string reason;

    bool operator==(const ParkedBus&) const = default;
};

struct Partition {
    std::vector<MixerAppBus> accepted;
    std::vector<ParkedBus> parked;
};

struct BusTeardown {
    std::vector<MixerBusBinding> remaining;     ///< The buses whose taps could not be destroyed.
    std::optional<CapturePipelineError> error;  ///< The first of those failures.
};

/// Builds the app buses, or bus 0 alone when they fail, do not verify or are `latched` off. Throws
/// `CapturePipelineError` when even that fails, or when what was abandoned on the way could not be destroyed.
[[nodiscard]] MixerTopologyOutcome buildWithFallback(AudioObjectID ownProcess, std::span<const MixerAppBus> appBuses,
                                                     std::span<const AudioObjectID> leftAlone, bool latched,
                                                     MixerTopologyHost& host);

/// One attempt. A defect is reported in the outcome; a failure is unwound and then thrown, unless the unwinding throws.
[[nodiscard]] MixerTopologyOutcome build(AudioObjectID ownProcess, std::span<const MixerAppBus> appBuses,
                                         std::span<const AudioObjectID> leftAlone, MixerTopologyHost& host);

/// Destroys the host's aggregate and every tap, whatever fails. Throws `MixerTopologyUnwindFailure` if anything did.
void unwind(std::span<const AudioObjectID> taps, MixerTopologyHost& host);

/// Earlier apps come first, both for the limited buses and for a process that two of them claim.
[[nodiscard]] Partition partitionBuses(std::span<const MixerAppBus> appBuses);

/// What bus 0 must not hear, each once.
[[nodiscard]] std::vector<AudioObjectID> systemTapExclusions(AudioObjectID ownProcess,
                                                             std::span<const MixerAppBus> appBuses,
                                                             std::span<const AudioObjectID> leftAlone);

/// The first input channel of each bus. A lone bus lies at `attributedOffset`; several lie in the tap list's order.
[[nodiscard]] std::vector<int> busChannelOffsets(std::span<const MixerBusBinding> bindings, int attributedOffset);

/// Leaves alone an ID that has come to name another object.
[[nodiscard]] BusTeardown destroyBusTaps(AudioSystem& audio, std::span<const MixerBusBinding> bindings);

}  // namespace MixerTopology
}  // namespace lq
