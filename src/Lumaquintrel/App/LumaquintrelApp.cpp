/*
 * Builds the controllers, wires their signals together and drives the application from launch to
 * quit. The constructor only builds and connects; the launch is handed to the scheduler, so that
 * it runs with the connections in place. From then on the work is done by observers: the system's
 * sleep, settings and lifecycle signals go to the controllers, and the controllers' requests go to
 * the Studio, the updater and the usage side. Subscriptions are gathered in one list that is
 * declared after the controllers, and so is destroyed before them.
 */
#include "Lumaquintrel/App/LumaquintrelApp.h"

#include "AppState/Usage/Consent/UsagePolicy.h"
#include "Lumaquintrel/App/AppDesktopServices.h"
#include "Lumaquintrel/App/AppLifecycle.h"
#include "Lumaquintrel/App/BuildIdentity.h"
#include "Lumaquintrel/Studio/Shell/StudioServices.h"
#include "Lumaquintrel/Updates/UsageFeed.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Desktop/DesktopSettings.h"
#include "Platform/Desktop/SleepMonitor.h"
#include "Platform/Desktop/Workspace.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Scheduler.h"
#include "Platform/Storage/Bundle.h"
#include "Platform/Storage/FileError.h"

#include <QGuiApplication>

namespace lq {
namespace {

constexpr Logger log{"app"};

/// Without a folder for it the application still runs, and says that nothing is saved.
std::optional<EqualizerStateStore> settingsFile() {
    try {
        return EqualizerStateStore(EqualizerStateStore::defaultFileURL(applicationIdentifier));
    } catch (const FileError& error) {
        log.error("settings: {}", error.what());
        // The audio controller is then given an empty store in place of a file.
        return std::nullopt;
    }
}

/// Also a copy that holds the lock looks: one that runs without it (the lock was a folder, or the disk full) lets a
/// later copy take it.
bool anotherCopyRuns(const SystemServices& system) {
    const std::optional<ProcessID> other = system.audio.anotherCopy();
    if (other)
        log.notice("launch: another copy (process {}) runs, and keeps the shortcut and the sound", *other);
    return other.has_value();
}

void preferTransientScrollBars(Preferences& preferences) {
    constexpr const char* key = "AppleShowScrollBars";
    constexpr const char* whenScrolling = "WhenScrolling";
    // Written only when the value differs, so a launch that finds it in place makes no write.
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

// Members are built in the order in which the class declares them, whatever the order here. Many
// keep references to earlier ones: the audio takes the app directory, the welcome takes parts of
// the audio, and the Studio takes nearly all of them, including the icons and the host that this
// list does not name. A declaration that is moved can therefore hand out a reference to an object
// that is not built yet.
LumaquintrelApp::LumaquintrelApp(const SystemServices& system)
    : system_(system),
      audio_(system.scheduler, system.audio, system.preferences,
             {.stateStore = settingsFile(), .looksForAnotherCopy = true, .buildIdentity = buildIdentity()},
             appDesktopServices(system.workspace, appDirectory_, system.scheduler, system.crashSources.reportsFolder)),
      launchAtLogin_(system.scheduler, system.loginItem), globalHotkey_(system.hotkeys, system.preferences, false),
      autoEqCatalog_(system.scheduler, Bundle::resources()),
      welcome_(audio_.status(), audio_.pipeline(), audio_.preview(), audio_.desktop(), system.audio,
               system.preferences),
      updates_(static_cast<bool>(system.makeUpdater), system.makeUpdater),
      usage_(system.scheduler, system.preferences, {.crashSources = system.crashSources}),
      dockIcon_(system.preferences), uninstall_(system.scheduler, launchAtLogin_),
      studio_(system.makeStudio(StudioServices{.audio = audio_,
                                               .preferences = system.preferences,
                                               .host = studioHost_,
                                               .launchAtLogin = launchAtLogin_,
                                               .globalHotkey = globalHotkey_,
                                               .autoEqCatalog = autoEqCatalog_,
                                               .dockIcon = dockIcon_,
                                               .appIcons = appIcons_,
                                               .welcome = welcome_,
                                               .usage = usage_,
                                               .updates = updates_,
                                               .uninstall = uninstall_})),
      statusItem_({.scheduler = system.scheduler,
                   .tray = system.tray,
                   .meters = audio_.meters(),
                   .status = audio_.status(),
                   .pipeline = audio_.pipeline(),
                   .signals = audio_,
                   .welcome = welcome_,
                   .updates = updates_,
                   .studio = *studio_,
                   .host = studioHost_}) {
    preferTransientScrollBars(system.preferences);
    connectSystem();
    connectDesktop();
    connectShortcut();
    connectWelcome();
    connectUpdates();
    connectUsage();
    connectStudio();
    // Put off to a later turn because launching sets off signals that the connections above must
    // already be there to receive.
    launch_ = system.scheduler.soon([this] {
        launch();
        log.info("launch: finished");
    });
}

void LumaquintrelApp::connectSystem() {
    on(system_.lifecycle.reopenRequested, [this] { reopen(); });
    on(system_.lifecycle.willTerminate, [this] { shutDown(); });
    on(system_.sleep.willSleep, [this] { audio_.status().systemWillSleep(); });
    on(system_.sleep.didWake, [this] { audio_.status().systemDidWake(); });
    on(audio_.noticeChanged, logNotice);
    // A notice raised while the audio controller was being built came before the connection, so it
    // is logged by hand.
    if (audio_.status().notice())
        logNotice(audio_.status().notice());
}

void LumaquintrelApp::connectDesktop() {
    // Takes both values afresh from the settings at each call, so one function serves the first
    // reading and every later change.
    const auto followSettings = [this] {
        const DesktopSettings::Values& settings = system_.desktopSettings.values();
        audio_.meters().setLowPowerActive(settings.isLowPowerActive);
        studioHost_.setAccessibility({settings.reducesMotion, settings.differentiatesWithoutColor});
    };
    on(system_.desktopSettings.changed, followSettings);
    // The signal tells of changes only; without this call the meters and the Studio's host would
    // not have the present settings until one came.
    followSettings();
}

void LumaquintrelApp::connectShortcut() {
    on(globalHotkey_.onPressed, [this] {
        log.info("shortcut: pressed");
        usage_.countUse(UsageFeature::shortcut);
        // While the licence or the first ask is still open, a press is logged and counted but
        // leaves the equalizer as it is.
        if (!audio_.status().isAwaitingLicense() && !audio_.status().isAwaitingFirstAsk())
            audio_.curve().setEnabled(!audio_.curve().isEnabled());
    });
    // It was asked for before this, and the desktop may answer later.
    const auto logState = [this, wasRegistered = std::make_shared<std::optional<bool>>()] {
        // The last state logged sits behind a shared pointer because the observer and the direct
        // call below use separate copies of this function. An empty state differs from both true
        // and false, so the first call without a failure logs a line; after that, false followed
        // by false logs nothing, and false followed by true logs "registered". A failure is logged
        // at each change and leaves the remembered state alone.
        if (const auto& failure = globalHotkey_.failure())
            log.notice("shortcut: {}", failure->message());
        else if (std::exchange(*wasRegistered, globalHotkey_.isRegistered()) != globalHotkey_.isRegistered())
            log.info("shortcut: {}", globalHotkey_.isRegistered() ? "registered" : "not registered");
    };
    on(globalHotkey_.changed, logState);
    logState();
}

void LumaquintrelApp::connectWelcome() {
    on(welcome_.studioNeeded, [this] { studio_->show(); });
    on(welcome_.quitRequested, [this] { system_.lifecycle.terminate(); });
    // Covers a licence accepted during this run; one accepted earlier is handled in launch.
    on(welcome_.onLicenseAccepted, [this] { updates_.start(); });
    // The one question covers both kinds of sharing.
    on(welcome_.onUsageAnswer, [this](UsageAnswer answer) { usage_.applyAnswers(answer, answer); });
    // These questions are assigned here and not passed to the constructor because the usage side,
    // the updater and the Studio are all built after the welcome.
    welcome_.usageAskIsDue = [this] {
        return UsagePolicy::isAskDue(usage_.answer(), updates_.availability(), updates_.automaticChecks(),
                                     usage_.soundSettled());
    };
    welcome_.isStudioFreeForSheet = [this] { return studio_->isFreeForSheet(); };
    welcome_.observeWindowKey();
}

void LumaquintrelApp::connectUpdates() {
    updates_.isWelcomeOpen = [this] { return welcome_.isWelcomePresented(); };
    updates_.isApplicationActive = [] {
        // Without a QGuiApplication the pointer is null, and the answer is that the application is
        // not active.
        return qGuiApp && QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    if (qGuiApp) {
        const QMetaObject::Connection activation =
            QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
                // Qt also reports the changes to inactive, hidden and suspended, which are passed
                // over.
                if (state == Qt::ApplicationActive)
                    updates_.applicationBecameActive();
            });
        // The connection names no receiver, so Qt would not drop it when this object goes. Wrapped
        // as a subscription, it is held and released with the others.
        connections_.emplace_back([activation] { QObject::disconnect(activation); });
    }

    // The desktop's setup is given as a function that reads the controllers when it is called, not
    // as values fixed now. Any dock icon other than the navy one counts as black.
    for (Subscription& connection : connectUsageFeed(updates_, usage_, [this]() -> UsageDesktopSetup {
             return {.shortcutOn = globalHotkey_.configuration().isEnabled,
                     .loginOn = launchAtLogin_.isEnabled(),
                     .dock = dockIcon_.selection() == DockIconChoice::navyEnamel ? UsageDock::navy : UsageDock::black};
         }))
        connections_.push_back(std::move(connection));
}

void LumaquintrelApp::connectUsage() {
    // There are no facts until the catalogue is there; the curve is then compared as it stands at
    // the time of asking.
    usage_.catalogueFacts = [this]() -> std::optional<UsageCatalogueFacts> {
        const std::shared_ptr<const AutoEqCatalog>& catalog = autoEqCatalog_.catalog();
        if (!catalog)
            return std::nullopt;
        return UsageCatalogueFacts::from(audio_.curve().state(), audio_.curve().selectedPresetID(), *catalog);
    };
}

void LumaquintrelApp::connectStudio() {
    on(studioHost_.systemAudioSettingsRequested, [this] { welcome_.openSystemAudioSettings(); });
    on(studioHost_.revealRequested, [this](const std::filesystem::path& file) { system_.workspace.reveal(file); });
    on(studioHost_.quitRequested, [this] { system_.lifecycle.terminate(); });
    on(studio_->willShow, [] { log.info("studio: shown"); });
}

// The order of the steps matters: updates, usage, the welcome, the shortcut, and last the check
// for a missing tray. The comments below give the reason for each place.
void LumaquintrelApp::launch() {
    // Before the usage side first looks: until checks run, it lets go of what the last run left for them to carry.
    if (welcome_.isLicenseAccepted())
        updates_.start();
    // Binds the usage side to the audio before the welcome is launched, so that what the welcome
    // sets going finds its observers ready.
    usage_.bind(UsageSources::of(audio_), true);
    // After the usage side, which notes that the sound has settled.
    on(audio_.onSoundSettled, [this] { welcome_.showUsageAskIfDue(); });
    welcome_.launch();
    // After the start of the sound, whose path looked for another copy's nodes just as this does: of copies started at
    // the same moment, only the one whose path came first finds no earlier copy here, and keeps the shortcut too.
    if (!anotherCopyRuns(system_))
        globalHotkey_.registerStored();
    // The first run may have opened it already.
    trayless_.emplace(system_.scheduler, system_.tray, system_.isStartedAtLogin, [this] {
        if (!studio_->isOpen())
            studio_->show();
    });
    // Asked for after everything else, as no step above depends on the answer.
    launchAtLogin_.refreshStatus();
}

void LumaquintrelApp::reopen() {
    studio_->show();
}

// Called through willTerminate once Qt's loop has returned, so whatever is done here has to finish
// before returning. The usage side is told first, while the audio path has not yet been shut down.
void LumaquintrelApp::shutDown() {
    usage_.applicationWillTerminate();
    // A value here is the description of what went wrong; an empty result means that the path was
    // released.
    if (const auto failure = audio_.status().shutdown())
        log.error("quit: the audio path was not fully released: {}", *failure);
}

}  // namespace lq
