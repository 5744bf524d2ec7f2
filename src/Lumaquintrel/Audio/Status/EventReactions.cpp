#include "Lumaquintrel/Audio/Status/EventReactions.h"

#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

namespace Policy = PipelineEventPolicy;

void EventReactions::handle(const CapturePipelineEvent& event) {
    if (duties_.lifecycle.isShutDown())
        return;
    if (std::holds_alternative<CaptureEvent::ListeningForSoundChanged>(event) &&
        !duties_.pipeline.isListeningForSound()) {
        // Listening also ends just before sound is reported. Told at once, that would flash up as a failure.
        endOfListening_ = duties_.scheduler.soon([this] { react(CaptureEvent::ListeningForSoundChanged{}); });
        return;
    }
    if (std::holds_alternative<CaptureEvent::CaptureDeliveredAudio>(event))
        duties_.access.noteHeard();

    react(event);

    if (std::holds_alternative<CaptureEvent::ServiceRestarted>(event))
        duties_.lifecycle.noteDevicesChanged();
    if (const auto* rebuilt = std::get_if<CaptureEvent::OutputRebuilt>(&event)) {
        duties_.signals.mixerChanged();
        duties_.signals.onOutputRebuilt(rebuilt->reason);
    }
}

void EventReactions::react(const CapturePipelineEvent& event) {
    const Policy::Context context{.permissionRequired = duties_.access.isRequired(),
                                  .audioPathReleaseIsIncomplete = duties_.pipeline.releaseIsIncomplete(),
                                  .pipelineIsRunning = duties_.pipeline.isRunning(),
                                  .accessWasHeard = duties_.access.wasHeard()};
    // Observers get the outcome, and not the notices that come and go between two actions.
    const auto hold = duties_.holdNotice();
    for (const Policy::Action& action : Policy::actions(event, context))
        std::visit([this](const auto& which) { perform(which); }, action);
}

void EventReactions::perform(const Policy::SetFaultNotice& action) {
    duties_.troubles.faultNotice = action.message ? std::optional(text(*action.message)) : std::nullopt;
    faultNoticeEnd_.cancel();
    if (action.message && std::holds_alternative<Policy::InvalidAudioRecovered>(*action.message)) {
        faultNoticeEnd_ = duties_.scheduler.after(recoveredNoticeTime, [this] {
            duties_.troubles.faultNotice.reset();
            duties_.refreshNotice();
        });
    }
}

void EventReactions::perform(const Policy::SetAudioError& action) {
    duties_.troubles.setAudioError(action.message);
}

void EventReactions::perform(const Policy::SetWatchdogStopped& action) {
    duties_.troubles.watchdogStopped = text(action.message);
    if (std::holds_alternative<Policy::ServiceRestartUnrecovered>(action.message))
        duties_.lifecycle.resumeWhenDevicesChange();
}

void EventReactions::perform(const Policy::SetPermissionReleaseReason& action) {
    duties_.troubles.setPermissionReleaseReason(action.message);
}

void EventReactions::perform(Policy::Step step) {
    using Step = Policy::Step;
    switch (step) {
    case Step::releaseAllRoutes: duties_.routes.releaseAll(); break;
    case Step::pauseRoutesForServiceRestart: duties_.routes.pause(); break;
    case Step::recycleSystemObservers: duties_.devices.observe(); break;
    case Step::unrouteEvictedApps: duties_.routes.endEvictedRoutes(); break;
    case Step::refreshRoutesAfterProcessChange: duties_.routes.followProcesses(); break;
    case Step::mergeBackRoutesOnDefaultOutput: duties_.routes.endRoutesTo(duties_.path.deviceUID); break;
    case Step::reviveRoutesAfterSettleBeat: duties_.routes.reviveAfterSettleBeat(); break;
    case Step::clearWatchdogStopped: duties_.troubles.watchdogStopped.reset(); break;
    case Step::markPermissionNeeded: duties_.markPermissionNeeded(); break;
    case Step::clearPermissionVerdict:
        duties_.access.permission = SystemAudioPermissionState::ready;
        duties_.troubles.setPermissionReleaseReason(std::nullopt);
        break;
    case Step::refreshDevice: duties_.refreshDevice(); break;
    case Step::markProfileSeen: duties_.markProfileSeen(); break;
    case Step::showProfileIndicatorIfTheDeviceHasOne: showProfileIndicator(); break;
    case Step::refreshNotice: duties_.refreshNotice(); break;
    case Step::listenForSound: listenForSound(); break;
    case Step::startWithProvenGrant: startWithProvenGrant(); break;
    case Step::rerenderReleaseMessage:
        duties_.troubles.rerenderReleaseMessage();
        duties_.refreshNotice();
        break;
    case Step::refreshNoticeAfterThisTurn:
        laterNoticeRefresh_ = duties_.scheduler.soon([this] { duties_.refreshNotice(); });
        break;
    }
}

void EventReactions::showProfileIndicator() {
    if (!duties_.editor.boundOutput())
        return;
    profileIndicator_ = duties_.scheduler.after(profileIndicatorTime, [this] { duties_.signals.statusChanged(); });
    duties_.signals.statusChanged();
}

void EventReactions::listenForSound() {
    if (duties_.preview.intercepts({RecordedPreviewAction::Kind::listenForSound}))
        return;
    if (duties_.pipeline.listenForSound())
        perform(Policy::Step::rerenderReleaseMessage);
    else if (duties_.pipeline.releaseIsIncomplete())
        react(CaptureEvent::ListeningForSoundChanged{});
}

void EventReactions::startWithProvenGrant() {
    if (duties_.lifecycle.start(false, true) != AudioStartResult::started)
        return;
    if (duties_.diagnostics.lastCheck() == LastSoundCheck::failed) {
        duties_.diagnostics.isSuperseded = true;
        duties_.signals.statusChanged();
    }
}

}  // namespace lq
