#include "Lumaquintrel/App/LumaquintrelApp.h"

#include "AppState/Preferences/LaunchStores.h"
#include "AppState/Rules/Welcome/LicenseAgreement.h"
#include "AppState/Rules/Welcome/WelcomeLaunch.h"
#include "Lumaquintrel/App/AppLifecycle.h"
#include "Lumaquintrel/App/BuildIdentity.h"
#include "Platform/Desktop/SleepMonitor.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Scheduler.h"
#include "Platform/Storage/FileError.h"

namespace lq {
namespace {

constexpr Logger log{"app"};

/// Without a folder for it the application still runs, and says that nothing is saved.
std::optional<EqualizerStateStore> settingsFile() {
    try {
        return EqualizerStateStore(EqualizerStateStore::defaultFileURL(applicationIdentifier));
    } catch (const FileError& error) {
        log.error("settings: {}", error.what());
        return std::nullopt;
    }
}

void preferTransientScrollBars(Preferences& preferences) {
    constexpr const char* key = "AppleShowScrollBars";
    constexpr const char* whenScrolling = "WhenScrolling";
    if (preferences.string(key) != whenScrolling)
        preferences.setString(key, whenScrolling);
}

/// On a desktop without a tray, and with the Studio closed, this is the only place where a notice shows.
void logNotice(const std::optional<StudioNotice>& notice) {
    if (notice)
        log.notice("notice: kind={} detail={}", rawValue(notice->kind), notice->detail);
    else
        log.info("notice: none");
}

}  // namespace

LumaquintrelApp::LumaquintrelApp(const SystemServices& system)
    : system_(system), audio_(system.scheduler, system.audio, system.preferences,
                              {.stateStore = settingsFile(), .buildIdentity = buildIdentity()}),
      studio_({.audio = audio_, .preferences = system.preferences, .host = studioHost_}) {
    preferTransientScrollBars(system.preferences);
    connectSystem();
    connectStudio();
    launch_ = system.scheduler.soon([this] {
        launch();
        log.info("launch: finished");
    });
}

void LumaquintrelApp::connectSystem() {
    on(system_.lifecycle.reopenRequested, [this] { reopen(); });
    on(system_.lifecycle.willTerminate, [this] { shutDown(); });
    on(system_.sleep.willSleep, [this] { audio_.systemWillSleep(); });
    on(system_.sleep.didWake, [this] { audio_.systemDidWake(); });
    on(audio_.noticeChanged, logNotice);
    if (audio_.notice())
        logNotice(audio_.notice());
}

void LumaquintrelApp::connectStudio() {
    on(studioHost_.quitRequested, [this] { system_.lifecycle.terminate(); });
    on(studio_.willShow, [] { log.info("studio: shown"); });
}

void LumaquintrelApp::launch() {
    Preferences& preferences = system_.preferences;
    if (licenseGate(LicenseAcceptanceStore{preferences}.load(), LicenseAgreement::currentVersion) !=
        LicenseGate::accepted) {
        log.notice("launch: the sound is left alone until the agreement is accepted");
        audio_.setAwaitingLicense(true);
        return;
    }
    switch (welcomeLaunch(OnboardingPreferenceStore{preferences}.load(), SystemAudioAccessStore{preferences}.load())) {
    case WelcomeLaunch::welcome: audio_.setAwaitingFirstAsk(true); break;
    case WelcomeLaunch::permissionPage: audio_.markPermissionNeeded(); break;
    case WelcomeLaunch::askThenStart:
    case WelcomeLaunch::start: audio_.start(); break;
    }
}

void LumaquintrelApp::reopen() {
    studio_.show();
}

void LumaquintrelApp::shutDown() {
    if (const auto failure = audio_.shutdown())
        log.error("quit: the audio path was not fully released: {}", *failure);
}

}  // namespace lq
