/*
 * Turns one capture pipeline event and the current context into an ordered list of actions,
 * without carrying any of them out. The event's type picks a reaction, which builds its list from
 * fixed steps and from steps that depend on the context. No state is kept between calls, so equal
 * input gives an equal list. Messages travel inside the actions as data and are worded elsewhere.
 */
#include "AppState/Rules/Status/PipelineEventPolicy.h"

namespace lq::PipelineEventPolicy {
namespace {

using namespace CaptureEvent;
using enum Step;
using Actions = std::vector<Action>;

// Adds at the end because the list is carried out from front to back.
void append(Actions& list, std::initializer_list<Action> more) {
    list.insert(list.end(), more);
}

// The old fault notice and error are cleared before the stop message is set, so neither outlives
// the audio path they were about.
Actions giveUp(Message why) {
    return {releaseAllRoutes, SetFaultNotice{}, SetAudioError{}, SetWatchdogStopped{std::move(why)},
            refreshDevice,    refreshNotice};
}

Actions reaction(const RenderFaultRecoveryAbandoned& event, const Context& context) {
    return giveUp(WatchdogStopped{event.consecutiveFaultCount, context.audioPathReleaseIsIncomplete});
}

Actions reaction(const CaptureSilentWhileOthersPlayed& event, const Context& context) {
    // Both possible messages satisfy isReleaseMessage, so the second SetAudioError below also
    // keeps this one for later rewording.
    const Message why =
        context.audioPathReleaseIsIncomplete ? Message{ReleaseIncomplete{}} : SilentCaptureReleased{event.seconds};
    Actions list{releaseAllRoutes, SetFaultNotice{}, SetAudioError{}, markPermissionNeeded};
    append(list, {SetPermissionReleaseReason{why}, SetAudioError{why}, refreshNotice, refreshDevice, refreshNotice});
    // Listening needs earlier proof of access and a complete teardown; otherwise the list ends
    // with the permission message.
    if (context.accessWasHeard && !context.audioPathReleaseIsIncomplete)
        append(list, {listenForSound});
    return list;
}

Actions reaction(const ServiceRestarted& event, const Context& context) {
    Actions list{recycleSystemObservers, pauseRoutesForServiceRestart};
    if (event.recoveryScheduled) {
        // Both outcomes of the rebuild that follows, OutputRebuilt and OutputRebuildFailed with
        // the serviceRestart reason, clear this notice again.
        append(list, {SetFaultNotice{Reconnecting{}}});
        if (context.permissionRequired)
            append(list, {clearPermissionVerdict});
    }
    append(list, {refreshDevice, refreshNotice});
    return list;
}

Actions reaction(const OutputRebuilt& event, const Context& context) {
    Actions list{SetAudioError{}};
    if (context.pipelineIsRunning)
        append(list, {clearWatchdogStopped});
    append(list, {refreshDevice, markProfileSeen});

    using enum CaptureRebuildReason;
    // For serviceRestart with the pipeline running and permission required, ten actions result:
    // clear the error and the watchdog stop, refresh the device, mark the profile, clear the
    // notice and the verdict, the three defaultOutput steps, and the final refreshNotice.
    switch (event.reason) {
    case serviceRestart:
        append(list, {SetFaultNotice{}});
        if (context.permissionRequired)
            append(list, {clearPermissionVerdict});
        [[fallthrough]];  // The service may have come back with another default output.
    case defaultOutput:
        append(list,
               {showProfileIndicatorIfTheDeviceHasOne, mergeBackRoutesOnDefaultOutput, reviveRoutesAfterSettleBeat});
        break;
    case outputFormat: append(list, {reviveRoutesAfterSettleBeat}); break;
    // Takes the place of the InvalidAudioMuted notice that RenderFaultDetected set.
    case renderFault: append(list, {SetFaultNotice{InvalidAudioRecovered{}}}); break;
    case mixerTopology:
    case processList: append(list, {unrouteEvictedApps, refreshRoutesAfterProcessChange}); break;
    case sleepWake:
    case silentStall:
    case manualRestart:
    case idle: break;
    }
    append(list, {refreshNotice});
    return list;
}

Actions reaction(const OutputUnsupported&, const Context&) {
    return {SetFaultNotice{}, SetAudioError{}, refreshDevice, refreshNotice};
}

Actions reaction(const OutputRebuildFailed& event, const Context& context) {
    // Tested before the permission denial, so a failed rebuild after a service restart releases
    // the routes whatever the error was. For other reasons only a denial does that; the rest just
    // report the failure.
    if (event.reason == CaptureRebuildReason::serviceRestart) {
        if (context.permissionRequired)
            return {releaseAllRoutes, SetFaultNotice{}, markPermissionNeeded};
        return giveUp(ServiceRestartUnrecovered{context.audioPathReleaseIsIncomplete});
    }
    if (event.error.isPermissionDenial())
        return {releaseAllRoutes, markPermissionNeeded};
    const RebuildFailed why{event.reason, std::string(event.error.userMessage()), event.error.detail,
                            context.audioPathReleaseIsIncomplete};
    return {SetAudioError{why}, refreshDevice, refreshNotice, refreshNoticeAfterThisTurn};
}

Actions reaction(const RenderFaultDetected&, const Context&) {
    return {SetFaultNotice{InvalidAudioMuted{}}, refreshDevice, refreshNotice};
}

Actions reaction(const SoundHeardWhileReleased&, const Context& context) {
    // A start needs a path that was let go for lack of permission, fully torn down and not already
    // running. An empty list means no reaction.
    if (!context.permissionRequired || context.audioPathReleaseIsIncomplete || context.pipelineIsRunning)
        return {};
    return {startWithProvenGrant};
}

Actions reaction(const ListeningForSoundChanged&, const Context& context) {
    if (!context.permissionRequired)
        return {};
    // The kept message may still claim a clean release, so it is replaced here rather than worded
    // again.
    if (context.audioPathReleaseIsIncomplete)
        return {SetPermissionReleaseReason{ReleaseIncomplete{}}, SetAudioError{ReleaseIncomplete{}}, refreshNotice};
    return {rerenderReleaseMessage};
}

Actions reaction(const CaptureDeliveredAudio&, const Context& context) {
    // Delivered audio matters only while permission counts as missing, since it then disproves
    // that verdict.
    if (!context.permissionRequired)
        return {};
    return {SetAudioError{}, clearPermissionVerdict, refreshDevice, refreshNotice};
}

}  // namespace

// A new event alternative needs its own reaction overload, or this visit does not compile.
std::vector<Action> actions(const CapturePipelineEvent& event, const Context& context) {
    return std::visit([&](const auto& each) { return reaction(each, context); }, event);
}

}  // namespace lq::PipelineEventPolicy
