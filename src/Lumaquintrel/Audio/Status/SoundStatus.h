#pragma once

#include "AppState/Rules/Health/SoundVerdict.h"
#include "AppState/Rules/Status/PowerControl.h"
#include "AppState/Rules/Status/RestartAudioMenuItem.h"
#include "AppState/Rules/Status/StudioNotice.h"
#include "CaptureCore/Diagnostics/CaptureDiagnosticsReport.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "Lumaquintrel/Audio/Status/AudioStartResult.h"
#include "Lumaquintrel/Audio/Status/SystemAudioPermissionState.h"
#include "Platform/Runtime/Task.h"

#include <filesystem>
#include <map>

namespace lq {

class AudioAccess;
class AudioSystem;
class CapturePipeline;
class EventReactions;
class Job;
class PathLifecycle;
class Scheduler;
class SettingsKeeper;
class SoundCurve;
class SoundDevices;
class SoundHealth;
class SoundMeters;
class StatusBoard;
class StatusRefresh;
struct AudioControllerSignals;
struct CaptureSnapshot;
struct DesktopServices;
struct DiagnosticsRecord;
struct PathTroubles;
struct PreviewRun;

/// Starting and stopping the sound, the first run, the notice, the sound's health and the diagnostics, as the window
/// and the status item see them (statusChanged).
///
/// Main thread. A reference that a getter gives holds until the next operation.
class SoundStatus {
public:
    static constexpr double defaultDiagnosticsSeconds = 2;

    /// What it reads and acts on. All must outlive it.
    struct Parts {
        Scheduler& scheduler;
        AudioSystem& audio;
        const DesktopServices& desktop;
        PreviewRun& preview;
        CapturePipeline& pipeline;
        const CaptureSnapshot& path;  ///< As it was last read.
        PathTroubles& troubles;
        AudioAccess& access;
        const SettingsKeeper& settings;
        PathLifecycle& lifecycle;
        const EventReactions& reactions;
        const StatusBoard& board;
        StatusRefresh& refresh;
        SoundHealth& health;
        DiagnosticsRecord& diagnostics;
        Job& diagnosticsJob;
        const std::optional<std::string>& buildIdentity;  ///< Written into each report.
        const SoundCurve& curve;
        const SoundDevices& devices;
        const SoundMeters& meters;
    };

    SoundStatus(Parts parts, AudioControllerSignals& signals) : parts_(parts), signals_(signals) {}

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

    // The first run.

    [[nodiscard]] bool isAwaitingLicense() const;
    void setAwaitingLicense(bool isAwaiting);
    [[nodiscard]] bool isAwaitingFirstAsk() const;
    /// Permission counts as required meanwhile. `start` ends the wait too.
    void setAwaitingFirstAsk(bool isAwaiting);
    /// Shows the permission page, until a start succeeds.
    void markPermissionNeeded();
    /// The tap that asked for permission could not be removed.
    void reportPreflightFailure(const CapturePipelineError& error);

    // Status.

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

    // Health and diagnostics.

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
    /// status.
    Task<std::optional<CaptureDiagnosticsReport>> runDiagnostics(double seconds = defaultDiagnosticsSeconds);
    /// The same as a job of the controller's own, which goes on when the page that asked for it is closed.
    void beginDiagnostics(double seconds = defaultDiagnosticsSeconds);
    void copyDiagnosticsReport();

private:
    Parts parts_;
    AudioControllerSignals& signals_;
};

}  // namespace lq
