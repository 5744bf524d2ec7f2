/*
 * Puts the path's events, rebuild reasons and unsupported outputs into the rules' own types, and
 * words the last rebuild for display. `policyEvent` visits the event and passes nested reasons
 * through `policyReason` or `noticeReason`. Nothing is kept between calls, so each result depends
 * on the argument alone.
 */
#include "Lumaquintrel/Audio/Status/PipelineTranslation.h"

#include "Platform/Runtime/Overloaded.h"

#include <fmt/core.h>

#include <cmath>

namespace lq {

namespace {

namespace Policy = PipelineEventPolicy;

Policy::RebuildReason policyReason(CaptureRebuildReason reason) {
    // The two enums are matched by number, not by name, so their values must stay in step.
    // `value()` takes for granted that a counterpart exists.
    return fromRawValue<Policy::RebuildReason>(rawValue(reason)).value();
}

std::string_view transitionTitle(CaptureRebuildReason reason) {
    using enum CaptureRebuildReason;
    switch (reason) {
    case defaultOutput: return "Device";
    case outputFormat: return "Audio format";
    case renderFault: return "Safety watchdog";
    case sleepWake: return "Sleep/wake";
    case mixerTopology: return "App mixer";
    case processList: return "App list";
    case serviceRestart: return "Audio service";
    case silentStall: return "Stalled audio";
    case manualRestart: return "Restart";
    // Leaves the switch for the title below it. As there is no default case, a compiler that
    // checks enum switches can point out a new reason without a title.
    case idle: break;
    }
    return "Idle rest";
}

}  // namespace

Policy::Event policyEvent(const CapturePipelineEvent& event) {
    using namespace CaptureEvent;
    using Event = Policy::Event;
    // Each lambda names `Event` as its return type because `std::visit` needs the same type from
    // all of them.
    return std::visit(
        Overloaded{
            [](const RenderFaultDetected&) -> Event { return Policy::RenderFaultDetected{}; },
            [](const RenderFaultRecoveryAbandoned& abandoned) -> Event {
                return Policy::RenderFaultRecoveryAbandoned{abandoned.consecutiveFaultCount};
            },
            [](const CaptureSilentWhileOthersPlayed& silent) -> Event {
                return Policy::CaptureSilentWhileOthersPlayed{silent.seconds};
            },
            [](const SoundHeardWhileReleased&) -> Event { return Policy::SoundHeardWhileReleased{}; },
            [](const CaptureDeliveredAudio&) -> Event { return Policy::CaptureDeliveredAudio{}; },
            [](const OutputRebuilt& rebuilt) -> Event { return Policy::OutputRebuilt{policyReason(rebuilt.reason)}; },
            [](const OutputRebuildFailed& failed) -> Event {
                // The denial goes over as a flag of its own, so that the rules can tell it from
                // other failures without knowing the error type.
                return Policy::OutputRebuildFailed{policyReason(failed.reason), failed.error.isPermissionDenial(),
                                                   std::string(failed.error.userMessage()), failed.error.detail};
            },
            [](const OutputUnsupported& output) -> Event {
                return Policy::OutputUnsupported{output.snapshot.deviceName, noticeReason(output.reason)};
            },
            [](const ServiceRestarted& restart) -> Event {
                return Policy::ServiceRestarted{restart.recoveryScheduled};
            },
            [](const ListeningForSoundChanged&) -> Event { return Policy::ListeningForSoundChanged{}; },
        },
        event);
}

StudioNoticeCopy::UnsupportedOutputReason noticeReason(const UnsupportedOutput& reason) {
    namespace Copy = StudioNoticeCopy;
    using Reason = Copy::UnsupportedOutputReason;
    // Only the channel count and the sample rate travel with their reasons; the other four carry
    // no value.
    return std::visit(
        Overloaded{
            [](Unsupported::Multichannel output) -> Reason { return Copy::Multichannel{output.channelCount}; },
            [](Unsupported::SampleRate output) -> Reason { return Copy::SampleRate{output.hertz}; },
            [](Unsupported::SampleFormat) -> Reason { return Copy::SampleFormat{}; },
            [](Unsupported::CallMode) -> Reason { return Copy::CallMode{}; },
            [](Unsupported::Mono) -> Reason { return Copy::Mono{}; },
            [](Unsupported::Combined) -> Reason { return Copy::Combined{}; },
        },
        reason);
}

std::string transitionText(const CaptureSnapshot& path) {
    if (!path.lastDeviceRebuildReason)
        return "None";
    const std::string_view title = transitionTitle(*path.lastDeviceRebuildReason);
    if (!path.lastDeviceRebuildDurationMilliseconds)
        return std::string(title);
    // `llround` rounds to the nearest whole number, halves away from zero: a device rebuild of
    // 811.5 ms reads "Device · 812 ms".
    return fmt::format("{} · {} ms", title, std::llround(*path.lastDeviceRebuildDurationMilliseconds));
}

}  // namespace lq
