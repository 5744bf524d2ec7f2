/*
 * Words pipeline messages for the user. The public text function visits the message variant and
 * picks a wording overload by type, which fills in the message's own values and borrows shared
 * fragments for the aftermath of giving up and for the rebuild reason. The sentence is built anew
 * on each call, so a stored message can be worded again at any time.
 */
#include "AppState/Rules/Status/PipelineMessage.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Platform/Text/Strings.h"

#include <fmt/core.h>

namespace lq::PipelineEventPolicy {
namespace {

/// How a sentence about giving up goes on, by whether the user can hear anything now.
std::string_view aftermath(bool releaseIncomplete) {
    // Both endings bring their own punctuation, so the caller's text must stop without a full
    // stop. The subject "it" in the second one refers to the equalizer or watchdog named before.
    return releaseIncomplete ? ", and part of the old audio path could not be released. Try Restart Audio first. "
                               "If your Mac is silent, quitting Lumaquintrel always releases it."
                             : ". Your Mac is playing audio normally without it.";
}

// The ellipsis is a string, not a char, because it takes several bytes in UTF-8. Empty text counts
// as unfinished.
bool endsASentence(std::string_view text) {
    return text.ends_with('.') || text.ends_with('!') || text.ends_with('?') || text.ends_with("…");
}

// With 3 faults and a complete release: "3 recoveries failed, so the watchdog gave up. Your Mac is
// playing audio normally without it."
std::string wording(const WatchdogStopped& message) {
    return fmt::format("{} recoveries failed, so the watchdog gave up{}", message.faults,
                       aftermath(message.releaseIncomplete));
}

std::string wording(const ServiceRestartUnrecovered& message) {
    return fmt::format("The system’s audio service restarted and the equalizer could not reconnect{}",
                       aftermath(message.releaseIncomplete));
}

std::string wording(const SilentCaptureReleased& message) {
    return fmt::format("The equalizer received no audio for {} seconds while another app had audio open, "
                       "so it let go and your Mac plays normally again. Usually this means system audio access is off. "
                       "If access is on, nothing was really playing.",
                       message.seconds);
}

std::string wording(const RebuildFailed& message) {
    // The message's sentence goes in as it is and must bring its own final punctuation. For
    // defaultOutput and "No device answered." the text begins "The equalizer could not restart
    // after the output changed. No device answered."
    std::string text = fmt::format("The equalizer could not restart {}. {}", phrase(message.reason), message.sentence);
    if (message.releaseIncomplete)
        text += fmt::format(" {}", StudioNoticeCopy::releaseIncompleteAdvice);
    const std::string detail = trimmed(message.detail);
    // Blank details, and details that only repeat the sentence, are left out. "code 5" becomes "
    // Details: code 5." while "Timed out." gets no second full stop.
    if (!detail.empty() && detail != message.sentence)
        text += fmt::format(" Details: {}{}", detail, endsASentence(detail) ? "" : ".");
    return text;
}

std::string wording(InvalidAudioMuted) {
    return "Invalid audio was muted. The audio path is being rebuilt.";
}

std::string wording(InvalidAudioRecovered) {
    return "Invalid audio was muted for a moment. Playback recovered on its own.";
}

std::string wording(Reconnecting) {
    return "The system’s audio service restarted underneath Lumaquintrel. Reconnecting…";
}

std::string wording(ReleaseIncomplete) {
    return "Lumaquintrel could not fully let go of your audio. "
           "If your Mac is silent, quitting Lumaquintrel always releases it.";
}

}  // namespace

// Each phrase must fit after "could not restart" and carry no punctuation. The views point to
// string literals, so they stay valid for the whole run.
std::string_view phrase(RebuildReason reason) {
    using enum CaptureRebuildReason;
    switch (reason) {
    case defaultOutput: return "after the output changed";
    case outputFormat: return "after the output’s format changed";
    case renderFault: return "after the safety watchdog stepped in";
    case sleepWake: return "after your Mac woke";
    case mixerTopology: return "after the Mixer changed";
    case processList: return "after an app started or quit";
    case serviceRestart: return "after the system’s audio service restarted";
    case silentStall: return "after the sound stalled";
    case manualRestart: return "after you chose Restart Audio";
    case idle: return "after a quiet stretch";
    }
    // Reached only by a value outside the cases above; the caller's sentence then simply lacks the
    // phrase.
    return {};
}

// Each alternative of Message needs a wording overload, or the visit does not compile.
std::string text(const Message& message) {
    return std::visit([](const auto& each) { return wording(each); }, message);
}

// WatchdogStopped and ServiceRestartUnrecovered do not count, even when their releaseIncomplete
// flag is set.
bool isReleaseMessage(const Message& message) {
    return std::holds_alternative<SilentCaptureReleased>(message) || std::holds_alternative<ReleaseIncomplete>(message);
}

}  // namespace lq::PipelineEventPolicy
