/*
 * Answers questions about permission, notices and troubles, and takes in the few facts that come
 * from outside the audio path, such as an awaited license. The answers are read from the shared
 * duties at the time of the call. The setters change their fields first and refresh the notice
 * last, because the notice is worked out from those fields.
 */
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"

#include <fmt/core.h>

namespace lq {

bool AudioController::isAwaitingLicense() const {
    return duties_->access.isAwaitingLicense;
}

// This neither starts nor stops the path. While the flag is set, `PathLifecycle::start` answers
// `heldBack`, so a start has to be asked for again once it is cleared.
void AudioController::setAwaitingLicense(bool isAwaiting) {
    duties_->access.isAwaitingLicense = isAwaiting;
    duties_->refreshNotice();
}

bool AudioController::isAwaitingFirstAsk() const {
    return duties_->access.isAwaitingFirstAsk;
}

void AudioController::setAwaitingFirstAsk(bool isAwaiting) {
    duties_->access.isAwaitingFirstAsk = isAwaiting;
    // Until the user is first asked, access counts as required. Clearing the flag leaves the
    // permission as it is; a start or a verdict settles it.
    if (isAwaiting)
        duties_->access.permission = SystemAudioPermissionState::required;
    duties_->refreshNotice();
}

void AudioController::markPermissionNeeded() {
    // Cleared first: with the flag still set, `needsSystemAudioAccess` would go on answering false
    // although access is now known to be missing.
    duties_->access.isAwaitingFirstAsk = false;
    duties_->markPermissionNeeded();
}

void AudioController::reportPreflightFailure(const CapturePipelineError& error) {
    duties_->troubles.audioError = fmt::format("The permission check could not be ended. Details: {}.", error.detail);
    duties_->refreshNotice();
}

const std::optional<StudioNotice>& AudioController::notice() const {
    return duties_->status.notice();
}

SystemAudioPermissionState AudioController::systemAudioPermissionState() const {
    return duties_->access.permission;
}

// Required access alone is not enough. After `setAwaitingFirstAsk(true)` the permission is
// `required`, yet this answers false, and it does the same while the application waits for sound.
bool AudioController::needsSystemAudioAccess() const {
    return duties_->access.isRequired() && !isAwaitingFirstAsk() && !isWaitingForSound();
}

bool AudioController::isWaitingForSound() const {
    return duties_->status.isWaitingForSound();
}

bool AudioController::isEqualizerInactive() const {
    return !canCompare() || isAwaitingFirstAsk() || isAwaitingLicense();
}

bool AudioController::isLimiterEngaged() const {
    return meterFeed().frame().isLimiting;
}

PowerControl AudioController::powerControl() const {
    return duties_->status.powerControl();
}

RestartAudioMenuItem AudioController::restartAudioMenuItem() const {
    return duties_->status.restartAudioMenuItem();
}

const std::optional<std::string>& AudioController::permissionReleaseReason() const {
    return duties_->troubles.permissionReleaseReason;
}

const std::optional<std::string>& AudioController::watchdogStoppedMessage() const {
    return duties_->troubles.watchdogStopped;
}

const std::optional<std::string>& AudioController::persistenceErrorMessage() const {
    return duties_->settings.errorMessage();
}

const std::optional<std::filesystem::path>& AudioController::quarantinedStateURL() const {
    return duties_->settings.quarantinedStateURL();
}

bool AudioController::isShowingProfileAppliedIndicator() const {
    return duties_->reactions.isShowingProfileAppliedIndicator();
}

}  // namespace lq
