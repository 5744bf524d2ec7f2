/*
 * Turns events of the audio path into actions on the other parts of the controller. `handle` is
 * the entrance: it drops events after a shutdown, delays the end of listening and adds the
 * follow-ups that the policy does not decide. `react` gives the policy the event and the present
 * state, then carries out the returned actions in order through the `perform` overloads. Timers
 * kept as members end notices and run what must wait for the current turn to finish.
 */
#include "Lumaquintrel/Audio/Status/EventReactions.h"

#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Curve/CurveEditor.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Devices/DeviceDirectory.h"
#include "Lumaquintrel/Audio/Mixer/AppRoutes.h"
#include "Lumaquintrel/Audio/PreviewRun.h"
#include "Lumaquintrel/Audio/Status/AudioAccess.h"
#include "Lumaquintrel/Audio/Status/DiagnosticsRecord.h"
#include "Lumaquintrel/Audio/Status/PathLifecycle.h"
#include "Lumaquintrel/Audio/Status/PathTroubles.h"
#include "Lumaquintrel/Audio/Status/StatusRefresh.h"

namespace lq {

namespace Policy = PipelineEventPolicy;

void EventReactions::handle(const CapturePipelineEvent& event) {
    if (parts_.lifecycle.isShutDown())
        return;
    if (std::holds_alternative<CaptureEvent::ListeningForSoundChanged>(event) &&
        !parts_.pipeline.isListeningForSound()) {
        // Listening also ends just before sound is reported. Told at once, that would flash up as a failure.
        endOfListening_ = parts_.scheduler.soon([this] { react(CaptureEvent::ListeningForSoundChanged{}); });
        return;
    }
    if (std::holds_alternative<CaptureEvent::CaptureDeliveredAudio>(event))
        parts_.access.noteHeard();

    react(event);

    if (std::holds_alternative<CaptureEvent::ServiceRestarted>(event))
        parts_.lifecycle.noteDevicesChanged();
    if (const auto* rebuilt = std::get_if<CaptureEvent::OutputRebuilt>(&event)) {
        signals_.mixerChanged();
        signals_.onOutputRebuilt(rebuilt->reason);
    }
}

void EventReactions::react(const CapturePipelineEvent& event) {
    // Read once, before the first action. What an action changes does not alter the list that is
    // being carried out.
    const Policy::Context context{.permissionRequired = parts_.access.isRequired(),
                                  .audioPathReleaseIsIncomplete = parts_.pipeline.releaseIsIncomplete(),
                                  .pipelineIsRunning = parts_.pipeline.isRunning(),
                                  .accessWasHeard = parts_.access.wasHeard()};
    // Observers get the outcome, and not the notices that come and go between two actions.
    const auto hold = parts_.refresh.holdNotice();
    for (const Policy::Action& action : Policy::actions(event, context))
        std::visit([this](const auto& which) { perform(which); }, action);
}

void EventReactions::perform(const Policy::SetFaultNotice& action) {
    parts_.troubles.faultNotice = action.message ? std::optional(text(*action.message)) : std::nullopt;
    // The old timer must go with the old notice. If playback recovers at 0 s and another fault is
    // reported at 4 s, the timer left from the recovery would wipe out the new notice at 10 s.
    faultNoticeEnd_.cancel();
    if (action.message && std::holds_alternative<Policy::InvalidAudioRecovered>(*action.message)) {
        faultNoticeEnd_ = parts_.scheduler.after(recoveredNoticeTime, [this] {
            parts_.troubles.faultNotice.reset();
            parts_.refresh.refreshNotice();
        });
    }
}

void EventReactions::perform(const Policy::SetAudioError& action) {
    parts_.troubles.setAudioError(action.message);
}

void EventReactions::perform(const Policy::SetWatchdogStopped& action) {
    parts_.troubles.watchdogStopped = text(action.message);
    // After this failure the path does not return by itself. The next change of devices leads to a
    // start, which also clears this message with the other troubles.
    if (std::holds_alternative<Policy::ServiceRestartUnrecovered>(action.message))
        parts_.lifecycle.resumeWhenDevicesChange();
}

void EventReactions::perform(const Policy::SetPermissionReleaseReason& action) {
    parts_.troubles.setPermissionReleaseReason(action.message);
}

void EventReactions::perform(Policy::Step step) {
    using Step = Policy::Step;
    // There is no `default`, so that a compiler can warn when a new step is not handled here.
    switch (step) {
    case Step::releaseAllRoutes: parts_.routes.releaseAll(); break;
    case Step::pauseRoutesForServiceRestart: parts_.routes.pause(); break;
    case Step::recycleSystemObservers: parts_.devices.observe(); break;
    case Step::unrouteEvictedApps: parts_.routes.endEvictedRoutes(); break;
    case Step::refreshRoutesAfterProcessChange: parts_.routes.followProcesses(); break;
    // A route to the output that the main path itself plays on has nothing left to divert, so it
    // ends. The UID is that of the path as it was last read.
    case Step::mergeBackRoutesOnDefaultOutput: parts_.routes.endRoutesTo(parts_.path.deviceUID); break;
    case Step::reviveRoutesAfterSettleBeat: parts_.routes.reviveAfterSettleBeat(); break;
    case Step::clearWatchdogStopped: parts_.troubles.watchdogStopped.reset(); break;
    case Step::markPermissionNeeded: parts_.refresh.markPermissionNeeded(); break;
    case Step::clearPermissionVerdict:
        // Verdict and reason are cleared together; otherwise a release would still be explained by
        // a refusal that no longer holds.
        parts_.access.permission = SystemAudioPermissionState::ready;
        parts_.troubles.setPermissionReleaseReason(std::nullopt);
        break;
    case Step::refreshDevice: parts_.refresh.refreshDevice(); break;
    case Step::markProfileSeen: parts_.curve.markProfileSeen(); break;
    case Step::showProfileIndicatorIfTheDeviceHasOne: showProfileIndicator(); break;
    case Step::refreshNotice: parts_.refresh.refreshNotice(); break;
    case Step::listenForSound: listenForSound(); break;
    case Step::startWithProvenGrant: startWithProvenGrant(); break;
    case Step::rerenderReleaseMessage:
        parts_.troubles.rerenderReleaseMessage();
        parts_.refresh.refreshNotice();
        break;
    case Step::refreshNoticeAfterThisTurn:
        laterNoticeRefresh_ = parts_.scheduler.soon([this] { parts_.refresh.refreshNotice(); });
        break;
    }
}

void EventReactions::showProfileIndicator() {
    if (!parts_.editor.boundOutput())
        return;
    // The pending timer is itself the state that `isShowingProfileAppliedIndicator` reads, so it
    // has to be set before the first signal. The second signal, three seconds later, makes
    // observers look again. A new profile within that time starts the three seconds afresh.
    profileIndicator_ = parts_.scheduler.after(profileIndicatorTime, [this] { signals_.statusChanged(); });
    signals_.statusChanged();
}

void EventReactions::listenForSound() {
    if (parts_.preview.intercepts({RecordedPreviewAction::Kind::listenForSound}))
        return;
    if (parts_.pipeline.listenForSound())
        perform(Policy::Step::rerenderReleaseMessage);
    else if (parts_.pipeline.releaseIsIncomplete())
        react(CaptureEvent::ListeningForSoundChanged{});
}

void EventReactions::startWithProvenGrant() {
    if (parts_.lifecycle.start(false, true) != AudioStartResult::started)
        return;
    if (parts_.diagnostics.lastCheck() == LastSoundCheck::failed) {
        // The failed run was made before access was proven and the path came up, so it no longer
        // speaks for the present path. The report itself is kept.
        parts_.diagnostics.isSuperseded = true;
        signals_.statusChanged();
    }
}

}  // namespace lq
