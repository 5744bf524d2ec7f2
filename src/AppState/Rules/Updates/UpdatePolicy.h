#pragma once

namespace lq {

enum class UpdateAvailability {
    notInThisBuild,   ///< The updater may not run in this process.
    awaitingLicense,  ///< It starts once the agreement is accepted.
    running,
};

namespace UpdatePolicy {

[[nodiscard]] constexpr UpdateAvailability availability(bool mayRun, bool isLicenseAccepted) {
    if (!mayRun)
        return UpdateAvailability::notInThisBuild;
    return isLicenseAccepted ? UpdateAvailability::running : UpdateAvailability::awaitingLicense;
}

/// An update that the user did not ask about is shown at once only where it interrupts nothing.
[[nodiscard]] constexpr bool showsScheduledUpdate(bool isInImmediateFocus, bool isApplicationActive,
                                                  bool isWelcomeOpen) {
    return isInImmediateFocus && isApplicationActive && !isWelcomeOpen;
}

/// Only with consent: a usage question that is still unanswered is not a yes.
[[nodiscard]] constexpr bool sendsSystemProfile(bool checksAutomatically, bool usageAnswerIsYes) {
    return checksAutomatically && usageAnswerIsYes;
}

}  // namespace UpdatePolicy

}  // namespace lq
