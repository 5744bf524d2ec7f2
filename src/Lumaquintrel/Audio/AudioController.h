#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "AppState/Equalizer/Editing/CurveUndoStack.h"
#include "AppState/Equalizer/Editing/DraftReplacedNotice.h"
#include "AppState/Equalizer/Editing/HoldToHear.h"
#include "AppState/Equalizer/EqualizerState.h"
#include "AppState/Rules/Health/SoundVerdict.h"
#include "AppState/Rules/Mixer/AppVolumeState.h"
#include "AppState/Rules/Mixer/MixerHiddenApps.h"
#include "AppState/Rules/Outputs/OutputKind.h"
#include "AppState/Rules/Outputs/OutputList.h"
#include "AppState/Rules/Status/PowerControl.h"
#include "AppState/Rules/Status/RestartAudioMenuItem.h"
#include "CaptureCore/Diagnostics/CaptureDiagnosticsReport.h"
#include "CaptureCore/Pipeline/CapturePipelineError.h"
#include "Lumaquintrel/Audio/AudioControllerOptions.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Devices/DeviceRoleState.h"
#include "Lumaquintrel/Audio/Meters/OutputMeterFrame.h"
#include "Lumaquintrel/Audio/Meters/OutputScopeModel.h"
#include "Lumaquintrel/Audio/Meters/SpectrumFrame.h"
#include "Lumaquintrel/Audio/Mixer/AppRouteDestination.h"
#include "Lumaquintrel/Audio/PreviewRun.h"
#include "Lumaquintrel/Audio/Status/AudioStartResult.h"
#include "Lumaquintrel/Audio/Status/SystemAudioPermissionState.h"
#include "Platform/Runtime/Task.h"

#include <memory>

namespace lq {

class AppRoutes;
class AudioSystem;
class CapturePipeline;
class Preferences;
class Scheduler;
struct ControllerDuties;

/// The sound side of the application, as the window and the status item see it. It owns the audio path, the
/// equalizer's state, the devices, the mixer, the meters and the notice; the folders beside this file do the work.
///
/// Main thread. Each heading names the signal that tells of its changes. A reference that a getter gives holds until
/// the next operation. Only operations that say so throw; then `what()` is the user's sentence and nothing has changed.
class AudioController : public AudioControllerSignals {
public:
    static constexpr double defaultDiagnosticsSeconds = 2;

    /// Loads the settings and lists the devices, but leaves the sound alone until `start`. The first three arguments
    /// must outlive it.
    AudioController(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences, AudioControllerOptions options,
                    DesktopServices desktop);
    ~AudioController();

    [[nodiscard]] Scheduler& scheduler() const;
    [[nodiscard]] CapturePipeline& pipeline() const;
    [[nodiscard]] const DesktopServices& desktop() const;

    // Starting and stopping.

    /// A user's retry is checked for sound whatever is remembered; a start whose access is proven never is.
    AudioStartResult start(bool isUserRetry = false, bool accessIsProven = false);
    void checkAgain();
    /// Gives the reason when it could not.
    std::optional<std::string> restartAudio();
    /// Saves what is unsaved and gives the sound back, for good. Gives the error when the path did not go cleanly.
    std::optional<std::string> shutdown();
    void systemWillSleep();
    void systemDidWake();

    // The first run (statusChanged).

    [[nodiscard]] bool isAwaitingLicense() const;
    void setAwaitingLicense(bool isAwaiting);
    [[nodiscard]] bool isAwaitingFirstAsk() const;
    /// Permission counts as required meanwhile. `start` ends the wait too.
    void setAwaitingFirstAsk(bool isAwaiting);
    /// Shows the permission page, until a start succeeds.
    void markPermissionNeeded();
    /// The tap that asked for permission could not be removed.
    void reportPreflightFailure(const CapturePipelineError& error);

    // Status (statusChanged).

    [[nodiscard]] const std::optional<StudioNotice>& notice() const;
    [[nodiscard]] SystemAudioPermissionState systemAudioPermissionState() const;
    [[nodiscard]] bool needsSystemAudioAccess() const;
    [[nodiscard]] bool isWaitingForSound() const;
    /// The equalizer is not shaping the sound: it is off, paused, or held back by the first run.
    [[nodiscard]] bool isEqualizerInactive() const;
    [[nodiscard]] bool isLimiterEngaged() const;
    [[nodiscard]] PowerControl powerControl() const;
    [[nodiscard]] RestartAudioMenuItem restartAudioMenuItem() const;
    [[nodiscard]] const std::optional<std::string>& permissionReleaseReason() const;
    [[nodiscard]] const std::optional<std::string>& watchdogStoppedMessage() const;
    [[nodiscard]] const std::optional<std::string>& persistenceErrorMessage() const;
    /// Where a settings file that was refused now lies.
    [[nodiscard]] const std::optional<std::filesystem::path>& quarantinedStateURL() const;
    /// For a moment after an output came into use that has a preset of its own.
    [[nodiscard]] bool isShowingProfileAppliedIndicator() const;

    // Health and diagnostics (statusChanged).

    [[nodiscard]] std::uint64_t dropoutCount() const;
    [[nodiscard]] std::uint64_t renderFaultCount() const;
    [[nodiscard]] std::string lastTransition() const;
    [[nodiscard]] std::string lastTransitionDropouts() const;
    [[nodiscard]] const std::optional<SoundTrouble>& soundTrouble() const;
    [[nodiscard]] SoundVerdict soundVerdict() const;
    /// It also runs by itself, once a second from the first start on.
    void refreshSoundHealth();
    void resetSoundHealth();

    [[nodiscard]] const std::optional<CaptureDiagnosticsReport>& diagnosticsReport() const;
    [[nodiscard]] bool isRunningDiagnostics() const;
    [[nodiscard]] bool isDiagnosticsReportSuperseded() const;
    [[nodiscard]] std::optional<std::map<CapturePathStop, CaptureStopResult>> lastDiagnosticsStops() const;
    /// Gives no report while the agreement, permission or a rebuild is awaited. The task must not outlive the
    /// controller.
    Task<std::optional<CaptureDiagnosticsReport>> runDiagnostics(double seconds = defaultDiagnosticsSeconds);
    /// The same as a job of the controller's own, which goes on when the page that asked for it is closed.
    void beginDiagnostics(double seconds = defaultDiagnosticsSeconds);
    void copyDiagnosticsReport();

    // The curve being edited (curveChanged).

    [[nodiscard]] const EqualizerState& state() const;
    [[nodiscard]] const EqualizerPreset& selectedPreset() const;
    [[nodiscard]] const std::string& selectedPresetID() const { return selectedPreset().id; }
    [[nodiscard]] EqualizerPresetMode presetMode() const { return selectedPreset().mode; }
    [[nodiscard]] const std::vector<EqualizerBand>& bands() const { return selectedPreset().bands; }
    [[nodiscard]] std::vector<float> bandGains() const { return selectedPreset().bandGains(); }
    [[nodiscard]] float preampDB() const { return selectedPreset().preampDb; }
    [[nodiscard]] bool isAutoGainEnabled() const { return selectedPreset().autoGainComp; }
    [[nodiscard]] bool hasSelectedPreset() const { return findPreset(state().presets, selectedPresetID()) != nullptr; }
    [[nodiscard]] bool isSelectedPresetCustom() const { return !selectedPreset().builtIn; }
    [[nodiscard]] bool isDraftSelected() const { return selectedPreset().isDraft(); }
    [[nodiscard]] bool isEnabled() const { return state().enabled; }
    /// With automatic gain taken off.
    [[nodiscard]] float effectivePreampDB() const;
    [[nodiscard]] PresetCurve currentCurve() const;
    /// One of the user's saved presets as it was when it was selected; what Revert goes back to.
    [[nodiscard]] const std::optional<EqualizerPreset>& savedPresetSnapshot() const;
    [[nodiscard]] std::optional<std::string> draftEditedFromName() const;
    [[nodiscard]] std::optional<DraftReplacedNotice> draftReplacedNotice() const;

    // These are heard at once, can be undone and are saved shortly after. A refusal shows as the notice.
    void setBandGain(int index, float gainDB);
    void setPreamp(float gainDB);
    void setAutoGain(bool isOn);
    void selectPreset(const std::string& id);
    void returnToGraphic();
    void convertToParametric();   ///< Throws.
    void revertSelectedPreset();  ///< Throws.
    void setEnabled(bool isOn);

    /// Runs one of the state's active preset edits on the selection, and no more: the caller sees to the undo history,
    /// `scheduleStateSave` and `applyCurve`. Throws.
    std::optional<DraftReplacement> editCurve(const std::function<void(EqualizerState&)>& edit);
    void scheduleStateSave();
    void applyCurve();

    [[nodiscard]] CurveUndoStack& curveUndo();
    [[nodiscard]] CurveSnapshot curveSnapshot() const;
    void restoreCurveSnapshot(const CurveSnapshot& snapshot);
    /// One step through `curveUndo`, if there is one.
    void undoCurveEdit();
    void redoCurveEdit();

    // Presets (curveChanged).

    /// In the user's order.
    [[nodiscard]] const std::vector<EqualizerPreset>& presets() const;
    [[nodiscard]] std::string presetName(std::string_view id) const;
    [[nodiscard]] const std::vector<DeviceProfile>& deviceProfiles() const { return state().deviceProfiles; }
    void movePresets(const std::string& id, int destinationIndex);
    void setPresetForOutput(const std::string& presetID, const std::string& uid);
    void forgetOutput(const std::string& uid);
    [[nodiscard]] std::string exportPreset(std::string_view id) const;  ///< Gives the file's bytes. Throws.

    // These write the settings file at once and clear the undo history. All throw. A text that they give is the new
    // preset's identifier.
    void commitState(const EqualizerState& state, const std::string& selectedID, bool appliesCurve);
    std::string savePreset(std::string_view name);
    void renamePreset(std::string_view id, std::string_view name);
    std::string duplicatePreset(std::string_view id);
    void deletePreset(std::string_view id);
    std::string importParametricText(std::string_view bytes, std::string_view fileName);
    void playCatalogPreset(const AutoEqCatalogProfile& profile);

    // Auditions (curveChanged). They end by themselves when the equalizer pauses.

    [[nodiscard]] bool canCompare() const;
    [[nodiscard]] bool isAuditioningBypass() const;
    void beginBypassAudition();
    void endBypassAudition();
    void toggleBypassAudition();
    /// For the press and the release of a key.
    void toggleBypassAuditionFromKey(bool isAutoRepeat);

    [[nodiscard]] HoldToHear hold() const;
    [[nodiscard]] const std::optional<EqualizerPreset>& heldPreset() const;
    [[nodiscard]] const std::optional<std::string>& heldPresetTitle() const;
    void holdPreset(const EqualizerPreset& preset, const std::string& title);
    void endPresetHold();

    // The output in use (devicesChanged).

    [[nodiscard]] const std::string& deviceName() const;  ///< A status text while there is none.
    [[nodiscard]] const std::string& deviceUID() const;   ///< Empty while there is none.
    [[nodiscard]] double sampleRate() const;
    [[nodiscard]] int channelCount() const;

    // The system's devices (devicesChanged). All of it follows the system by itself.

    /// Its devices in the order in which the system lists them.
    [[nodiscard]] const DeviceRoleState& deviceRole(SystemDeviceRole role) const;
    /// In the order that a user reads them, sorted by name.
    [[nodiscard]] const std::vector<OutputDevicePicker::Device>& outputDevices() const;
    [[nodiscard]] const std::vector<OutputDevicePicker::Device>& inputDevices() const;
    [[nodiscard]] const auto& systemDefaultOutputUID() const { return outputs().defaultUID; }
    [[nodiscard]] const auto& systemDefaultInputUID() const { return inputs().defaultUID; }
    [[nodiscard]] const auto& systemDefaultSoundEffectsUID() const { return soundEffects().defaultUID; }
    [[nodiscard]] const auto& outputSwitchTargetUID() const { return outputs().switchTargetUID; }
    [[nodiscard]] const auto& inputSwitchTargetUID() const { return inputs().switchTargetUID; }
    [[nodiscard]] const auto& soundEffectsSwitchTargetUID() const { return soundEffects().switchTargetUID; }
    [[nodiscard]] const auto& outputSwitchFailure() const { return outputs().switchFailure; }
    [[nodiscard]] const auto& inputSwitchFailure() const { return inputs().switchFailure; }
    [[nodiscard]] const auto& soundEffectsSwitchFailure() const { return soundEffects().switchFailure; }
    [[nodiscard]] OutputList::Sections outputList() const;
    [[nodiscard]] OutputKind outputKind(const std::string& uid, std::string_view name) const;
    [[nodiscard]] const HiddenOutputs& hiddenOutputs() const;
    void setHiddenOutputs(const HiddenOutputs& hidden);
    void switchDefaultDevice(SystemDeviceRole role, const std::string& uid);
    void refreshOutputDevices();
    void refreshInputDevices();
    void refreshSoundEffectsDevice();

    // Their volumes, 0…1 (devicesChanged).

    [[nodiscard]] float outputVolume() const;
    [[nodiscard]] float inputVolume() const;
    [[nodiscard]] float alertVolume() const;
    [[nodiscard]] bool hasOutputVolumeControl() const;
    [[nodiscard]] bool hasInputVolumeControl() const;
    [[nodiscard]] bool hasAlertVolumeControl() const;
    [[nodiscard]] std::optional<float> outputVolumeForDevice(const std::string& uid) const;
    bool setOutputVolume(float level);
    bool setOutputVolumeForDevice(const std::string& uid, float level);
    void setInputVolume(float level);
    void setAlertVolume(float level);
    void refreshAlertVolume();

    // The mixer (mixerChanged).

    /// Follow a change to it with `applyAppVolume`, `applyOtherAppsVolume` or `syncMixer`.
    [[nodiscard]] AppVolumeState& appVolumes();
    [[nodiscard]] const AppVolumeState& appVolumes() const;
    void applyAppVolume(const std::string& key);
    void applyOtherAppsVolume();
    void syncMixer(bool save);
    void adjustApp(const std::string& key);
    void moveAppToOtherApps(const std::string& key);
    /// Asks the system which apps use sound now. Nothing tells when that changes, so the page polls.
    [[nodiscard]] std::vector<MixerRow> mixerModel();
    [[nodiscard]] std::vector<MixerRow> appVolumeRows(std::vector<MixerRow> rows) const;
    /// The apps with a volume or a route of their own, each counted once.
    [[nodiscard]] int adjustedAppCount() const;
    [[nodiscard]] const MixerHiddenApps& mixerHiddenApps() const;
    void setMixerHiddenApps(const MixerHiddenApps& apps);
    [[nodiscard]] const std::optional<std::string>& mixerNoticeMessage() const;
    /// The volumes could not be loaded, applied or saved.
    [[nodiscard]] const std::optional<std::string>& appVolumeNoticeMessage() const;

    [[nodiscard]] const std::map<std::string, AppRouteDestination>& appRoutes() const;
    [[nodiscard]] const std::optional<std::string>& routeNoticeMessage() const;
    /// Without a destination the app returns to the default output. Choosing another is not offered, and does nothing.
    void setAppRoute(const std::string& key, const std::optional<AppRouteDestination>& destination);
    void stopRoutePipelines(bool clear);
    /// The machinery itself, which can also begin a route.
    [[nodiscard]] AppRoutes& routes();

    // Meters. Nothing is sampled or analysed but for what is on screen (displayChanged); each setter sees to that.

    [[nodiscard]] const MeterFeed& meterFeed() const;
    [[nodiscard]] const SpectrumFeed& spectrumFeed() const;
    [[nodiscard]] OutputScopeModel& outputScope();
    [[nodiscard]] bool isSpectrumAvailable() const;
    [[nodiscard]] bool isStudioVisible() const;  ///< False only while an open Studio is covered.
    [[nodiscard]] bool isSpectrumVisible() const;
    [[nodiscard]] bool isMetersActive() const;
    void setStudioVisible(bool isVisible);
    void setSpectrumVisible(bool isVisible);
    void setMetersActive(bool isActive);
    /// The status item is there to draw its wave, and `MenuBarWaveRule` permits it.
    void setMenuBarWaveActive(bool isActive);
    void setSpectrumReducesMotion(bool reducesMotion);
    void restartMeterSampling();

    // Stored choices, and the system's (displayChanged).

    [[nodiscard]] bool isSpectrumEnabled() const;
    [[nodiscard]] OutputPanelView outputPanelView() const;
    [[nodiscard]] AnimationsLevel animationsLevel() const;
    [[nodiscard]] MenuBarWaveMode menuBarWaveMode() const;
    [[nodiscard]] bool isLowPowerActive() const;
    void setSpectrumEnabled(bool isEnabled);
    void toggleOutputPanelView();
    void setAnimationsLevel(AnimationsLevel level);
    void setMenuBarWaveMode(MenuBarWaveMode mode);
    void setLowPowerActive(bool isActive);

    // Links, and the preview run.

    void openLink(const std::string& url);
    [[nodiscard]] bool recordsSystemDeviceWrites() const;
    [[nodiscard]] const std::vector<RecordedPreviewAction>& recordedPreviewActions() const;
    /// `if (audio.preview().intercepts({Kind::uninstall})) return;`
    [[nodiscard]] PreviewRun& preview();

private:
    [[nodiscard]] const DeviceRoleState& outputs() const { return deviceRole(SystemDeviceRole::output); }
    [[nodiscard]] const DeviceRoleState& inputs() const { return deviceRole(SystemDeviceRole::input); }
    [[nodiscard]] const DeviceRoleState& soundEffects() const { return deviceRole(SystemDeviceRole::soundEffects); }

    const std::unique_ptr<ControllerDuties> duties_;
};

}  // namespace lq
