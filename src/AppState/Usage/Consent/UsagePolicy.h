#pragma once

#include "AppState/Rules/Updates/UpdatePolicy.h"
#include "AppState/Usage/Consent/UsageAnswers.h"
#include "AppState/Usage/UsageUpdateStep.h"
#include "CaptureEvents/CaptureRebuildReason.h"

namespace lq::UsagePolicy {

/// A yes can be withdrawn also while automatic checks are off.
[[nodiscard]] constexpr bool canChangeAnswer(std::optional<UsageAnswer> answer, UpdateAvailability availability,
                                             bool checksAutomatically) {
    return availability == UpdateAvailability::running && (checksAutomatically || isYes(answer));
}

[[nodiscard]] constexpr bool showsAnswerOn(std::optional<UsageAnswer> answer, UpdateAvailability availability) {
    return availability == UpdateAvailability::running && isYes(answer);
}

[[nodiscard]] constexpr bool isAskDue(std::optional<UsageAnswer> answer, UpdateAvailability availability,
                                      bool checksAutomatically, bool isSoundSettled) {
    return !answer && availability == UpdateAvailability::running && checksAutomatically && isSoundSettled;
}

[[nodiscard]] constexpr bool countsAsRestart(CaptureRebuildReason reason) {
    return reason == CaptureRebuildReason::renderFault || reason == CaptureRebuildReason::serviceRestart;
}

[[nodiscard]] constexpr bool countsAsOutputSwitch(CaptureRebuildReason reason) {
    return reason == CaptureRebuildReason::defaultOutput;
}

/// None for an error from outside the updater's own domain, and for the codes that are no failure of the update, such
/// as finding no new version or the user's cancelling.
[[nodiscard]] std::optional<UsageUpdateStep> updateFailureStep(bool isInUpdaterDomain, int code);

}  // namespace lq::UsagePolicy
