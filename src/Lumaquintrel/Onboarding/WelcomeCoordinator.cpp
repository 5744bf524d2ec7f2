#include "Lumaquintrel/Onboarding/WelcomeCoordinator.h"

#include "AppState/Preferences/LaunchStores.h"
#include "AppState/Rules/Welcome/LicenseAgreement.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "CaptureCore/Pipeline/SystemAudioPermissionPreflight.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Platform/Desktop/Workspace.h"
#include "Platform/Runtime/Log.h"

namespace lq {
namespace {

using Action = RecordedPreviewAction::Kind;

constexpr Logger log{"app"};

LicenseGate storedGate(Preferences& preferences) {
    return licenseGate(LicenseAcceptanceStore{preferences}.load(), LicenseAgreement::currentVersion);
}

}  // namespace

void WelcomeCoordinator::launch() {
    launch_ =
        welcomeLaunch(OnboardingPreferenceStore{preferences_}.load(), SystemAudioAccessStore{preferences_}.load());
    if (const LicenseGate gate = storedGate(preferences_); gate != LicenseGate::accepted) {
        log.notice("launch: the sound is left alone until the agreement is accepted");
        licensePage_ = gate == LicenseGate::changed ? LicensePage::changed : LicensePage::firstRun;
        audio_.status().setAwaitingLicense(true);
    }

    if (launch_ == WelcomeLaunch::permissionPage)
        audio_.status().markPermissionNeeded();
    if (licensePage_ || launch_ == WelcomeLaunch::welcome) {
        if (licenseFollowUp(launch_) == LicenseFollowUp::permissionPage)
            audio_.status().setAwaitingFirstAsk(true);
        setPresented(true);
    } else if (launch_ == WelcomeLaunch::askThenStart) {
        askThenStart();
    } else if (launch_ == WelcomeLaunch::start) {
        audio_.status().start();
    }

    if (isWelcomePresented_ || audio_.status().needsSystemAudioAccess())
        studioNeeded();
}

bool WelcomeCoordinator::isLicenseAccepted() const {
    return storedGate(preferences_) == LicenseGate::accepted;
}

void WelcomeCoordinator::agree() {
    if (audio_.preview().intercepts({Action::licenseAgree}) || !audio_.status().isAwaitingLicense())
        return;
    log.notice("first run: the agreement is accepted");
    LicenseAcceptanceStore{preferences_}.save(LicenseAgreement::currentVersion);
    audio_.status().setAwaitingLicense(false);

    const LicenseFollowUp followUp = licenseFollowUp(launch_);
    const bool showsWelcome = followUp == LicenseFollowUp::permissionPage;
    if (showsWelcome)
        licensePage_.reset();
    setPresented(showsWelcome);
    onLicenseAccepted();
    if (followUp == LicenseFollowUp::closeAndStart)
        audio_.status().start();
}

void WelcomeCoordinator::quitFromAgreement() {
    if (audio_.preview().intercepts({Action::licenseQuit}))
        return;
    log.notice("first run: the agreement is declined");
    quitRequested();
}

void WelcomeCoordinator::continueWelcome() {
    if (audio_.preview().intercepts({Action::welcomeContinue}) || !isWelcomePresented_ ||
        audio_.status().isAwaitingLicense())
        return;
    log.notice("first run: the welcome is done");
    OnboardingPreferenceStore{preferences_}.markCompleted();
    askThenStart();
    setPresented(false);
}

void WelcomeCoordinator::sheetDismissed() {
    if (isWelcomePresented_)
        return;
    licensePage_.reset();
    isUsageAskUp_ = false;
    changed();
}

void WelcomeCoordinator::showUsageAskIfDue() {
    if (isWelcomePresented_ || !usageAskIsDue || !usageAskIsDue() || audio_.status().isAwaitingLicense())
        return;
    const CaptureSnapshot path = audio_.pipeline().snapshot();
    const bool soundWorks = path.isRunning && !path.unsupportedOutput &&
                            audio_.status().systemAudioPermissionState() == SystemAudioPermissionState::ready;
    if (!soundWorks || !isStudioFreeForSheet || !isStudioFreeForSheet())
        return;
    isUsageAskUp_ = true;
    setPresented(true);
}

void WelcomeCoordinator::windowBecameKey() {
    if (observesWindowKey_)
        showUsageAskIfDue();
}

void WelcomeCoordinator::usageAnswered(UsageAnswer answer) {
    audio_.preview().intercepts({answer == UsageAnswer::yes ? Action::usageYes : Action::usageNo});
    onUsageAnswer(answer);
    setPresented(false);
}

void WelcomeCoordinator::openSystemAudioSettings() {
    audio_.openLink(Workspace::soundSettingsLink);
}

// The system answers at once, with no prompt to wait for. Access that it grants is therefore not stored as unproven,
// which would let an app that plays silence pass for a refusal.
void WelcomeCoordinator::askThenStart() {
    std::optional<SystemAudioPermissionPreflight> preflight;
    try {
        preflight.emplace(system_);
    } catch (const CapturePipelineError& error) {
        if (error.isPermissionDenial())
            return noteRefusal();
    }

    std::optional<CapturePipelineError> removalFailure;
    try {
        if (preflight)
            preflight->removeTap();
    } catch (const CapturePipelineError& error) {
        removalFailure = error;
    }
    preflight.reset();

    audio_.status().start();
    // Afterwards, because a start clears what was wrong before it.
    if (removalFailure)
        audio_.status().reportPreflightFailure(*removalFailure);
}

void WelcomeCoordinator::noteRefusal() {
    SystemAudioAccessStore{preferences_}.save(SystemAudioAccess::refused);
    audio_.status().setAwaitingFirstAsk(false);
    audio_.status().markPermissionNeeded();
}

void WelcomeCoordinator::setPresented(bool isPresented) {
    isWelcomePresented_ = isPresented;
    changed();
}

}  // namespace lq
