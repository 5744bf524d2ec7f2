#pragma once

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

namespace lq {

/// The parts of the audio controller, wired together, and the few steps that touch several of them.
struct ControllerDuties {
    ControllerDuties(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences, AudioControllerOptions options,
                     DesktopServices desktopServices, AudioControllerSignals& signals);

    Scheduler& scheduler;
    AudioSystem& audio;
    AudioControllerSignals& signals;
    const std::optional<std::string> buildIdentity;
    const bool looksForAnotherCopy;
    const DesktopServices desktop;
    PreviewRun preview;

    // The curve.
    SettingsKeeper settings;
    CurveSelection selection;
    CurveEditor editor;
    Auditions auditions;
    EqualizerProcessor processor;

    // The audio path.
    CapturePipeline pipeline;
    CaptureSnapshot path;  ///< As of the last `refreshDevice`.
    PathTroubles troubles;
    AudioAccess access;
    PathLifecycle lifecycle{*this};
    EventReactions reactions{*this};
    StatusBoard status{*this};
    SoundHealth health;
    DiagnosticsRecord diagnostics;
    Job diagnosticsJob;

    // All around it.
    DeviceDirectory devices;
    AppNames appNames;
    AppRoutes routes;
    AppMixer mixer;
    MeterSampler sampler;
    DisplayChoices display;

    /// Makes the curve heard, and publishes it.
    void applyCurve();
    /// Publishes a change that does not alter what is heard.
    void publishCurve();

    /// Reads the pipeline's state again, and follows it to another output's preset.
    void refreshDevice();
    void refreshSoundHealth();
    void markProfileSeen();
    void markPermissionNeeded();

    void refreshNotice();
    /// `refreshNotice` waits until the last hold is dropped.
    Subscription holdNotice();

private:
    [[nodiscard]] EqualizerConfiguration audibleCurve() const;
    [[nodiscard]] CaptureRenderHook makeRenderHook(const CaptureRenderConfiguration& configuration);
    void followOutput();
    void noteAccessVerdict(std::optional<int> silentSeconds);

    int noticeHoldCount_ = 0;
};

}  // namespace lq
