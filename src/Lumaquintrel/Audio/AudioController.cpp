/*
 * Builds every part of the sound side in one `Parts` object and hands out references to its
 * topics. The parts reach each other through references and through callbacks that look up a
 * member only when they run, which lets an earlier part set off a later one. When the pipeline
 * needs a render hook it comes to `makeRenderHook`, which first moves the curve to the output
 * being opened; its events go to `reactions`. Changes are told through the signals that the
 * controller inherits. Destruction shuts the status topic down first, while all the parts still
 * stand.
 */
#include "Lumaquintrel/Audio/AudioController.h"

#include "Lumaquintrel/Audio/Curve/Auditions.h"
#include "Lumaquintrel/Audio/Curve/CurveEditor.h"
#include "Lumaquintrel/Audio/Curve/EqualizerProcessor.h"
#include "Lumaquintrel/Audio/Devices/DeviceDirectory.h"
#include "Lumaquintrel/Audio/Meters/DisplayChoices.h"
#include "Lumaquintrel/Audio/Meters/MeterSampler.h"
#include "Lumaquintrel/Audio/Mixer/AppMixer.h"
#include "Lumaquintrel/Audio/Status/AudioAccess.h"
#include "Lumaquintrel/Audio/Status/DiagnosticsRecord.h"
#include "Lumaquintrel/Audio/Status/EventReactions.h"
#include "Lumaquintrel/Audio/Status/PathLifecycle.h"
#include "Lumaquintrel/Audio/Status/PathTroubles.h"
#include "Lumaquintrel/Audio/Status/SoundHealth.h"
#include "Lumaquintrel/Audio/Status/StatusBoard.h"
#include "Lumaquintrel/Audio/Status/StatusRefresh.h"
#include "Platform/Runtime/Job.h"

namespace lq {

/// What the controller is made of, and the topics over it. No part or topic is handed the whole; the few steps that
/// reach across the topics are here.
///
/// The parts above the topics outlive them, so no part calls back into a topic from its destructor. What runs on a
/// topic is declared after it, to be destroyed first.
struct AudioController::Parts {
    // Takes `options` and `desktopServices` by value because pieces of them are moved into
    // members; the rest is read from what remains.
    Parts(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences, AudioControllerOptions options,
          DesktopServices desktopServices, AudioControllerSignals& signals);

    // Given to `processor` as a callback, so the curve is worked out afresh from the settings,
    // selection and auditions whenever it asks.
    [[nodiscard]] EqualizerConfiguration audibleCurve() const;
    [[nodiscard]] CaptureRenderHook makeRenderHook(const CaptureRenderConfiguration& configuration);
    void noteAccessVerdict(std::optional<int> silentSeconds);

    Scheduler& scheduler;
    // This is the `AudioController` itself, seen as its base class. The base is constructed before
    // `parts_` and destroyed after it, so a part may still raise a signal from its destructor.
    AudioControllerSignals& signals;
    const std::optional<std::string> buildIdentity;
    const DesktopServices desktop;
    // Shared by reference with the parts that have to know of a preview run, so it is declared
    // before them.
    PreviewRun preview;

    // The curve.
    SettingsKeeper settings;
    // Constructed from `settings.state()`, so it has to stay below `settings`.
    CurveSelection selection;
    CurveEditor editor;
    Auditions auditions;
    EqualizerProcessor processor;

    // The audio path.
    CapturePipeline pipeline;
    // A copy, which can lag behind `pipeline.snapshot()`. Code that needs the present state asks
    // the pipeline; code that needs the state before a change reads this.
    CaptureSnapshot path;  ///< As of the last `StatusRefresh::refreshDevice`.
    PathTroubles troubles;
    AudioAccess access;
    SoundHealth health;
    DiagnosticsRecord diagnostics;

    // All around it.
    DeviceDirectory directory;
    AppNames appNames;
    AppRoutes routes;
    AppMixer appMixer;
    MeterSampler sampler;
    DisplayChoices display;

    // The topics, each over those above it.
    SoundDevices devices;
    SoundCurve curve;
    SoundMixer mixer;
    SoundMeters meters;
    StatusBoard board;
    StatusRefresh refresh;
    // This and `status` are handed `diagnosticsJob`, which is declared after them and not yet
    // constructed at that point, so their constructors must not use it.
    PathLifecycle lifecycle;
    EventReactions reactions;
    SoundStatus status;

    // Runs the status topic's diagnostics, so it goes before the topic does.
    Job diagnosticsJob;
};

// Members are constructed in the order of their declaration, whatever the order of this list.
// Several callbacks name members that come later: that of `settings` uses `refresh`, and one of
// `curve` uses `board`. They must therefore not run until the whole list is done. `options` is
// emptied piece by piece: `buildIdentity` and `stateStore` are moved out, while flags such as
// `remembersAccess` are read afterwards and are untouched by those moves.
AudioController::Parts::Parts(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences,
                              AudioControllerOptions options, DesktopServices desktopServices,
                              AudioControllerSignals& signals)
    // clang-format off
    : scheduler(scheduler),
      signals(signals),
      buildIdentity(std::move(options.buildIdentity)),
      desktop(std::move(desktopServices)),
      preview{.isActive = options.recordsSystemDeviceWrites},
      settings(scheduler, std::move(options.stateStore), [this] { refresh.refreshNotice(); }),
      selection(preferences, settings.state()),
      editor(scheduler, settings, selection),
      processor([this] { return audibleCurve(); }),
      pipeline(scheduler, audio,
               [this](const CaptureRenderConfiguration& configuration) { return makeRenderHook(configuration); },
               [this](const CapturePipelineEvent& event) { reactions.handle(event); }),
      access(scheduler, pipeline, preferences, options.remembersAccess,
             [this](std::optional<int> silentSeconds) { noteAccessVerdict(silentSeconds); }),
      directory(scheduler, audio, preferences, preview, signals.devicesChanged,
                [this] { lifecycle.noteDevicesChanged(); }),
      appNames(audio, pipeline, desktop),
      routes(scheduler, audio, pipeline, appNames, [this] { appMixer.sync(false); }),
      appMixer(scheduler, pipeline, preferences, appNames, routes, signals.mixerChanged),
      sampler(scheduler, signals),
      display(preferences, signals.displayChanged),
      devices(directory, path, settings.state()),
      curve(scheduler, settings, selection, editor, auditions, processor, devices, signals,
            {.refreshNotice = [this] { refresh.refreshNotice(); },
             .isEqualizerPaused = [this] { return board.isEqualizerPaused(); }}),
      mixer(appMixer, routes, {.isAwaitingLicense = [this] { return access.isAwaitingLicense; }}),
      meters(sampler, display, signals.displayChanged),
      board({.settings = settings, .auditions = auditions, .processor = processor, .pipeline = pipeline, .path = path,
             .troubles = troubles, .access = access, .diagnostics = diagnostics},
            signals),
      refresh({.scheduler = scheduler, .pipeline = pipeline, .path = path, .processor = processor, .preview = preview,
               .access = access, .health = health, .diagnostics = diagnostics, .board = board,
               .auditions = auditions, .curve = curve},
              signals),
      lifecycle({.scheduler = scheduler, .audio = audio, .looksForAnotherCopy = options.looksForAnotherCopy,
                 .pipeline = pipeline, .access = access, .troubles = troubles, .refresh = refresh, .board = board,
                 .diagnostics = diagnostics, .diagnosticsJob = diagnosticsJob, .settings = settings, .curve = curve,
                 .mixer = appMixer, .routes = routes, .sampler = sampler, .onSoundSettled = signals.onSoundSettled}),
      reactions({.scheduler = scheduler, .pipeline = pipeline, .path = path, .access = access, .troubles = troubles,
                 .diagnostics = diagnostics, .preview = preview, .refresh = refresh, .lifecycle = lifecycle,
                 .editor = editor, .curve = curve, .devices = directory, .routes = routes},
                signals),
      status({.scheduler = scheduler, .audio = audio, .desktop = desktop, .preview = preview, .pipeline = pipeline,
              .path = path, .troubles = troubles, .access = access, .settings = settings, .lifecycle = lifecycle,
              .reactions = reactions, .board = board, .refresh = refresh, .health = health,
              .diagnostics = diagnostics, .diagnosticsJob = diagnosticsJob, .buildIdentity = buildIdentity,
              .curve = curve, .devices = devices, .meters = meters},
             signals) {
    // clang-format on
    directory.observe();
    // The first callbacks can come from here on, as every member now exists.
    appMixer.sync(false);
    // The curve is built over `devices`, and that over `directory`, so the directory has to be
    // observing before this.
    curve.followOutput();
    // Last, so that the first notice comes after the devices, the mixer and the curve have been
    // set up.
    refresh.refreshNotice();
}

// A held preset goes before the selected one: with A selected and B held, B's configuration is
// returned, and A's again once the hold ends.
EqualizerConfiguration AudioController::Parts::audibleCurve() const {
    const EqualizerPreset& preset = auditions.heldPreset ? *auditions.heldPreset : selection.selected();
    // The argument is true when the curve is to be left out. Power on and no bypass give false;
    // power off gives true, even while a preset is held.
    return preset.configuration(!settings.state().enabled || auditions.isBypassing);
}

// Called by the pipeline with the configuration it is about to play. The order matters: the
// selection moves to the output, then the hook is made from it, then the meters are pointed at the
// result.
CaptureRenderHook AudioController::Parts::makeRenderHook(const CaptureRenderConfiguration& configuration) {
    // Here and not on the event that follows, so that not one buffer plays with another output's preset.
    const bool isAnotherOutput = editor.followOutput(configuration.deviceUID, configuration.deviceName);
    // False when the path is rebuilt on the same output, or when the UID is empty, so a held
    // preset survives such a rebuild.
    if (isAnotherOutput) {
        // Without this the held preset would still win in `audibleCurve` and hide the new output's
        // own. A bypass is left on, as it does not depend on the preset. The answer is not needed,
        // since the signal goes out either way.
        auditions.endHold();
        signals.curveChanged();
    }
    CaptureRenderHook hook = processor.makeHook(configuration);
    // Taken after `makeHook`, so that the sampler reads the cascade the processor holds once this
    // hook exists.
    sampler.setSource(processor.cascade());
    return hook;
}

// A value means that silence was heard for that long, and the path is released. No value means
// there is nothing to release, and only the notice is worked out again.
void AudioController::Parts::noteAccessVerdict(std::optional<int> silentSeconds) {
    // Tests whether there is a value, not its size: a verdict of 0 seconds would release the path
    // too.
    if (silentSeconds) {
        // The access check, not the path, heard the silence; the event tells it as the path tells its own release.
        const std::string previousDeviceUID = path.deviceUID;
        // The UID is copied before the release and the snapshot below is taken after it, so the
        // event carries the old device beside the state that the release left.
        lifecycle.releaseAfterSilence();
        reactions.react(CaptureEvent::CaptureSilentWhileOthersPlayed{
            .seconds = *silentSeconds, .previousDeviceUID = previousDeviceUID, .snapshot = pipeline.snapshot()});
    }
    refresh.refreshNotice();
}

// Passing `*this` is allowed because the signals base is already constructed. `parts_` is not set
// until `make_unique` returns, so nothing that runs during the construction of `Parts` may call
// the accessors below.
AudioController::AudioController(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences,
                                 AudioControllerOptions options, DesktopServices desktop)
    : parts_(std::make_unique<Parts>(scheduler, audio, preferences, std::move(options), std::move(desktop), *this)) {}

// Has to come before the members go: `parts_` is destroyed after this body, and shutting down may
// still need any of them.
AudioController::~AudioController() {
    parts_->status.shutdown();
}

SoundDevices& AudioController::devices() {
    return parts_->devices;
}

// `unique_ptr` does not pass constness on to what it points to, so each topic has a const overload
// that adds it by hand.
const SoundDevices& AudioController::devices() const {
    return parts_->devices;
}

SoundCurve& AudioController::curve() {
    return parts_->curve;
}

const SoundCurve& AudioController::curve() const {
    return parts_->curve;
}

SoundMixer& AudioController::mixer() {
    return parts_->mixer;
}

const SoundMixer& AudioController::mixer() const {
    return parts_->mixer;
}

SoundMeters& AudioController::meters() {
    return parts_->meters;
}

const SoundMeters& AudioController::meters() const {
    return parts_->meters;
}

SoundStatus& AudioController::status() {
    return parts_->status;
}

const SoundStatus& AudioController::status() const {
    return parts_->status;
}

// Const only in that the controller does not change: the scheduler, like the pipeline below, is
// handed out open to change.
Scheduler& AudioController::scheduler() const {
    return parts_->scheduler;
}

CapturePipeline& AudioController::pipeline() const {
    return parts_->pipeline;
}

const DesktopServices& AudioController::desktop() const {
    return parts_->desktop;
}

// The preview is asked first, so it sees the link even when the desktop gives no service. A
// service may be `nullptr`, and calling an empty one would throw, hence the second test.
void AudioController::openLink(const std::string& url) {
    if (!preview().intercepts({RecordedPreviewAction::Kind::openLink, url}) && desktop().openLink)
        desktop().openLink(url);
}

bool AudioController::recordsSystemDeviceWrites() const {
    return parts_->preview.isActive;
}

// Refers to the live list, which may grow; copy it to compare before and after. It is gone with
// the controller.
const std::vector<RecordedPreviewAction>& AudioController::recordedPreviewActions() const {
    return parts_->preview.actions;
}

PreviewRun& AudioController::preview() {
    return parts_->preview;
}

}  // namespace lq
