/*
 * Decides at launch whether sound may start at once or must wait for the agreement or the welcome,
 * then carries the user's answers on to that start. The decision is kept in `launch_`, because
 * agree needs it again to choose what follows the agreement. Opening and closing go through
 * setPresented, while `licensePage_` and `isUsageAskUp_` outlast a closing sheet until
 * sheetDismissed clears them.
 */
#include "Lumaquintrel/Onboarding/WelcomeCoordinator.h"

#include "AppState/Preferences/LaunchStores.h"
#include "AppState/Rules/Welcome/LicenseAgreement.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "CaptureCore/Pipeline/SystemAudioPermissionPreflight.h"
#include "Lumaquintrel/Audio/AudioControllerOptions.h"
#include "Lumaquintrel/Audio/PreviewRun.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"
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
        status_.setAwaitingLicense(true);
    }

    if (launch_ == WelcomeLaunch::permissionPage)
        status_.markPermissionNeeded();
    // A due agreement puts up the sheet whatever `launch_` says. A launch that would have started
    // the sound then waits for agree, which reads `launch_` again.
    if (licensePage_ || launch_ == WelcomeLaunch::welcome) {
        if (licenseFollowUp(launch_) == LicenseFollowUp::permissionPage)
            status_.setAwaitingFirstAsk(true);
        setPresented(true);
    } else if (launch_ == WelcomeLaunch::askThenStart) {
        askThenStart();
    } else if (launch_ == WelcomeLaunch::start) {
        status_.start();
    }

    // Tested after the branches above, since askThenStart may just have ended in noteRefusal,
    // which marks the permission as needed.
    if (isWelcomePresented_ || status_.needsSystemAudioAccess())
        studioNeeded();
}

bool WelcomeCoordinator::isLicenseAccepted() const {
    return storedGate(preferences_) == LicenseGate::accepted;
}

void WelcomeCoordinator::agree() {
    // The preview is asked first, so it learns of the click even when no agreement is awaited.
    if (preview_.intercepts({Action::licenseAgree}) || !status_.isAwaitingLicense())
        return;
    log.notice("first run: the agreement is accepted");
    LicenseAcceptanceStore{preferences_}.save(LicenseAgreement::currentVersion);
    // Must be cleared before the welcome can go on: continueWelcome returns early while the
    // agreement is awaited.
    status_.setAwaitingLicense(false);

    const LicenseFollowUp followUp = licenseFollowUp(launch_);
    const bool showsWelcome = followUp == LicenseFollowUp::permissionPage;
    // If the sheet stays up for the welcome, the page has to go now, or the agreement would still
    // be shown. If the sheet closes, the page is left for sheetDismissed.
    if (showsWelcome)
        licensePage_.reset();
    setPresented(showsWelcome);
    onLicenseAccepted();
    if (followUp == LicenseFollowUp::closeAndStart)
        status_.start();
}

void WelcomeCoordinator::quitFromAgreement() {
    if (preview_.intercepts({Action::licenseQuit}))
        return;
    log.notice("first run: the agreement is declined");
    quitRequested();
}

void WelcomeCoordinator::continueWelcome() {
    if (preview_.intercepts({Action::welcomeContinue}) || !isWelcomePresented_ || status_.isAwaitingLicense())
        return;
    log.notice("first run: the welcome is done");
    // Stored before access is asked for, so the welcome counts as done even if the system refuses.
    OnboardingPreferenceStore{preferences_}.markCompleted();
    askThenStart();
    setPresented(false);
}

void WelcomeCoordinator::sheetDismissed() {
    // The sheet was put up again before the old one had gone, so its present contents must stay.
    if (isWelcomePresented_)
        return;
    licensePage_.reset();
    isUsageAskUp_ = false;
    changed();
}

void WelcomeCoordinator::showUsageAskIfDue() {
    if (isWelcomePresented_ || !usageAskIsDue || !usageAskIsDue() || status_.isAwaitingLicense())
        return;
    const CaptureSnapshot path = pipeline_.snapshot();
    // The question waits until sound demonstrably works: the pipeline runs, the output is
    // supported and the permission is ready.
    const bool soundWorks = path.isRunning && !path.unsupportedOutput &&
                            status_.systemAudioPermissionState() == SystemAudioPermissionState::ready;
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
    // The result is ignored on purpose of the flow below: the answer is passed on and the sheet
    // closes in a preview too.
    preview_.intercepts({answer == UsageAnswer::yes ? Action::usageYes : Action::usageNo});
    onUsageAnswer(answer);
    setPresented(false);
}

void WelcomeCoordinator::openSystemAudioSettings() {
    const std::string link(Workspace::soundSettingsLink);
    if (!preview_.intercepts({Action::openLink, link}) && desktop_.openLink)
        desktop_.openLink(link);
}

// The system answers at once, with no prompt to wait for. Access that it grants is therefore not stored as unproven,
// which would let an app that plays silence pass for a refusal.
void WelcomeCoordinator::askThenStart() {
    // Declared outside the try blocks so that creating it and removing its tap can fail
    // separately. A denial ends in noteRefusal; another pipeline error leaves this empty, and the
    // start goes ahead to meet the problem itself.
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

    status_.start();
    // Afterwards, because a start clears what was wrong before it.
    if (removalFailure)
        status_.reportPreflightFailure(*removalFailure);
}

void WelcomeCoordinator::noteRefusal() {
    // Saved because launch feeds this store to welcomeLaunch the next time.
    SystemAudioAccessStore{preferences_}.save(SystemAudioAccess::refused);
    status_.setAwaitingFirstAsk(false);
    status_.markPermissionNeeded();
}

void WelcomeCoordinator::setPresented(bool isPresented) {
    // Signals even when the value stays the same. The step in agree from the agreement to the
    // welcome relies on this, as only `licensePage_` changes there.
    isWelcomePresented_ = isPresented;
    changed();
}

}  // namespace lq
