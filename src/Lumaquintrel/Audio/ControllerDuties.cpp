/*
 * Wires the parts of the controller together in one struct and carries out the steps that touch
 * several of them. A refresh of the device copies the pipeline's snapshot into `path`, moves the
 * curve to the output's preset, then brings health, notice and observers up to date. A refresh of
 * the notice can end the auditions, which applies the curve and so refreshes the notice once more.
 * Holds put off that refresh while several changes are made.
 */
#include "Lumaquintrel/Audio/ControllerDuties.h"

#include <tuple>

namespace lq {

namespace {

// What counts as a change of output for observers. The tuple holds references into `path`, so it
// is for comparing at once and not for keeping.
auto outputOf(const CaptureSnapshot& path) {
    return std::tie(path.deviceUID, path.deviceName, path.sampleRate, path.channelCount);
}

}  // namespace

// `lifecycle`, `reactions` and `status` are given `*this` while members declared after them do not
// exist yet, so their constructors may keep the reference but not use those members. The same
// holds for the callbacks below.
ControllerDuties::ControllerDuties(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences,
                                   AudioControllerOptions options, DesktopServices desktopServices,
                                   AudioControllerSignals& signals)
    // clang-format off
    : scheduler(scheduler),
      audio(audio),
      signals(signals),
      buildIdentity(std::move(options.buildIdentity)),
      looksForAnotherCopy(options.looksForAnotherCopy),
      desktop(std::move(desktopServices)),
      preview{.isActive = options.recordsSystemDeviceWrites},
      settings(scheduler, std::move(options.stateStore), [this] { refreshNotice(); }),
      selection(preferences, settings.state()),
      editor(scheduler, settings, selection),
      processor([this] { return audibleCurve(); }),
      pipeline(scheduler, audio,
               [this](const CaptureRenderConfiguration& configuration) { return makeRenderHook(configuration); },
               [this](const CapturePipelineEvent& event) { reactions.handle(event); }),
      access(scheduler, pipeline, preferences, options.remembersAccess,
             [this](std::optional<int> silentSeconds) { noteAccessVerdict(silentSeconds); }),
      devices(scheduler, audio, preferences, preview, signals.devicesChanged,
              [this] { lifecycle.noteDevicesChanged(); }),
      appNames(audio, pipeline, desktop),
      routes(scheduler, audio, pipeline, appNames, [this] { mixer.sync(false); }),
      mixer(scheduler, pipeline, preferences, appNames, routes, signals.mixerChanged),
      sampler(scheduler, signals),
      display(preferences, signals.displayChanged) {
    // clang-format on
    devices.observe();
    mixer.sync(false);
    followOutput();
    refreshNotice();
}

EqualizerConfiguration ControllerDuties::audibleCurve() const {
    const EqualizerPreset& preset = auditions.heldPreset ? *auditions.heldPreset : selection.selected();
    return preset.configuration(!settings.state().enabled || auditions.isBypassing);
}

CaptureRenderHook ControllerDuties::makeRenderHook(const CaptureRenderConfiguration& configuration) {
    // Here and not on the event that follows, so that not one buffer plays with another output's preset.
    const bool isAnotherOutput = editor.followOutput(configuration.deviceUID, configuration.deviceName);
    // Another output ends a held preset before the hook is made; otherwise the hook would start
    // with that preset and not the output's own.
    if (isAnotherOutput) {
        auditions.endHold();
        signals.curveChanged();
    }
    CaptureRenderHook hook = processor.makeHook(configuration);
    sampler.setSource(processor.cascade());
    return hook;
}

// The processor comes first, so that observers are told of a curve that is already applied.
void ControllerDuties::applyCurve() {
    processor.applyCurve();
    publishCurve();
}

void ControllerDuties::publishCurve() {
    refreshNotice();
    signals.curveChanged();
}

void ControllerDuties::refreshDevice() {
    // The old snapshot is kept to tell further down whether the output changed.
    const CaptureSnapshot before = std::exchange(path, pipeline.snapshot());
    // The pipeline counts the channels of every bus.
    if (path.channelCount > 0 && processor.cascade())
        path.channelCount = processor.cascade()->channelCount();
    // Comes after the channel count is corrected. If the snapshot says 8 and the cascade has 2,
    // then 2 is recorded here, and 2 is what the next refresh compares with.
    diagnostics.follow(path);

    followOutput();
    // Other changes in the snapshot do not raise this signal; `statusChanged` below goes out
    // regardless.
    if (outputOf(path) != outputOf(before))
        signals.devicesChanged();
    refreshSoundHealth();
    refreshNotice();
    signals.statusChanged();
}

// An output without a UID means no path, and the default output stands in. If the default is not
// in the list, the UID stays empty, the editor answers false and the curve stays as it was.
void ControllerDuties::followOutput() {
    // Without a path, what is shown and edited is the preset that the default output will get.
    OutputDevicePicker::Device output{path.deviceUID, path.deviceName};
    const DeviceRoleState& outputs = devices.state(SystemDeviceRole::output);
    for (const OutputDevicePicker::Device& listed : outputs.devices) {
        if (output.uid.empty() && listed.uid == outputs.defaultUID)
            output = listed;
    }
    // The editor has only changed the selection; applying it is what makes it heard.
    if (editor.followOutput(output.uid, output.name))
        applyCurve();
}

// A preview run stops at the first test, so it records no health at all.
void ControllerDuties::refreshSoundHealth() {
    if (!preview.isActive && health.record(pipeline.snapshot(), scheduler.wallTime()))
        signals.statusChanged();
}

void ControllerDuties::markProfileSeen() {
    if (editor.markProfileSeen())
        signals.curveChanged();
}

// The permission is set before `refreshDevice`, whose notice and signals then already tell of it.
void ControllerDuties::markPermissionNeeded() {
    access.cancelCheck();
    access.permission = SystemAudioPermissionState::required;
    refreshDevice();
}

void ControllerDuties::noteAccessVerdict(std::optional<int> silentSeconds) {
    if (silentSeconds)
        lifecycle.releaseAfterSilence(*silentSeconds);
    refreshNotice();
}

// While held it does nothing, and the drop of the last hold makes up for it. The call through
// `applyCurve` comes back here, but only once: by then `endAll` finds nothing to end and answers
// false.
void ControllerDuties::refreshNotice() {
    if (noticeHoldCount_ > 0)
        return;
    status.refresh();
    if (status.isEqualizerPaused() && auditions.endAll())
        applyCurve();
}

// Holds nest. With two of them the count is 2; dropping one leaves 1 and the refresh returns
// early, dropping the other leaves 0 and it runs. The subscription captures `this`, so it must be
// dropped before the struct goes.
Subscription ControllerDuties::holdNotice() {
    ++noticeHoldCount_;
    return Subscription([this] {
        --noticeHoldCount_;
        refreshNotice();
    });
}

}  // namespace lq
