/*
 * Checks a table of decisions in which a pipeline event and a context go in and an ordered list of
 * actions comes out. Earlier history reaches the policy through the context flags, such as a
 * missing permission or an audio path that was not fully released. The first three tests cover
 * rebuilds, failures and silent captures. The last one turns the messages that some actions carry
 * into the sentences a user reads.
 */
#include "AppState/Rules/Status/PipelineEventPolicy.h"
#include "AppState/Rules/Status/StudioNoticeCopy.h"

#include <gtest/gtest.h>

namespace lq::PipelineEventPolicy {
namespace {

using namespace CaptureEvent;
using enum Step;

struct Case {
    const char* name;
    CapturePipelineEvent event;
    Context context;
    std::vector<Action> expected;
};

void check(std::initializer_list<Case> cases) {
    // The lists are compared element by element, so the right actions in the wrong order fail too.
    // The case name is printed to tell which row broke.
    for (const Case& each : cases)
        EXPECT_EQ(actions(each.event, each.context), each.expected) << each.name;
}

constexpr Context running{.pipelineIsRunning = true};
constexpr Context denied{.permissionRequired = true};
// accessWasHeard is set here as well, so that a case using this context shows the incomplete
// release overriding what a heard capture would otherwise allow.
constexpr Context stuck{.audioPathReleaseIsIncomplete = true, .accessWasHeard = true};
constexpr Context deniedAndStuck{.permissionRequired = true, .audioPathReleaseIsIncomplete = true};
constexpr Context deniedButRunning{.permissionRequired = true, .pipelineIsRunning = true};

TEST(PipelineEventPolicy, ARebuildRepairsWhatItsReasonDisturbed) {
    const auto around = [](std::vector<Action> repairs) {
        // These steps frame the repairs of every rebuild that finds the pipeline running. The
        // notice is refreshed last, after all the state it may depend on has been changed.
        repairs.insert(repairs.begin(), {SetAudioError{}, clearWatchdogStopped, refreshDevice, markProfileSeen});
        repairs.emplace_back(refreshNotice);
        return repairs;
    };
    using enum CaptureRebuildReason;
    // An idle rebuild adds nothing to the frame, and one without a running pipeline also skips
    // clearWatchdogStopped. A new default output and a service restart share three route and
    // profile steps, but of the two only the restart clears the permission verdict.
    check({
        {"not running", OutputRebuilt{sleepWake}, {}, {SetAudioError{}, refreshDevice, markProfileSeen, refreshNotice}},
        {"idle", OutputRebuilt{idle}, running, around({})},
        {"format", OutputRebuilt{outputFormat}, running, around({reviveRoutesAfterSettleBeat})},
        {"fault", OutputRebuilt{renderFault}, running, around({SetFaultNotice{InvalidAudioRecovered{}}})},
        {"processes", OutputRebuilt{processList}, running,
         around({unrouteEvictedApps, refreshRoutesAfterProcessChange})},
        {"output", OutputRebuilt{defaultOutput}, deniedButRunning,
         around({showProfileIndicatorIfTheDeviceHasOne, mergeBackRoutesOnDefaultOutput, reviveRoutesAfterSettleBeat})},
        {"service", OutputRebuilt{serviceRestart}, deniedButRunning,
         around({SetFaultNotice{}, clearPermissionVerdict, showProfileIndicatorIfTheDeviceHasOne,
                 mergeBackRoutesOnDefaultOutput, reviveRoutesAfterSettleBeat})},
    });
}

TEST(PipelineEventPolicy, FailuresAreToldApartFromAMissingPermission) {
    using enum CaptureRebuildReason;
    // The stage tells the failures apart: a refused process tap is read as a missing permission, a
    // bad stream format as an ordinary error. After a service restart the same refusal counts as a
    // permission problem only if permission was already known to be missing.
    const CapturePipelineError refusedTap{CaptureStage::processTap, "D"};
    const CapturePipelineError badFormat{CaptureStage::streamFormat, "D"};
    const OutputRebuildFailed afterRestart{.reason = serviceRestart, .error = refusedTap};
    const OutputRebuildFailed denial{.reason = sleepWake, .error = refusedTap};
    const OutputRebuildFailed other{.reason = sleepWake, .error = badFormat};
    // The flag inside the messages repeats audioPathReleaseIsIncomplete from the context, so it is
    // true in the "stuck" rows and false for the watchdog. An ordinary failure keeps its routes,
    // while a denial, an unrecovered restart and an abandoned recovery release them all.
    check({
        {"restart",
         afterRestart,
         stuck,
         {releaseAllRoutes, SetFaultNotice{}, SetAudioError{}, SetWatchdogStopped{ServiceRestartUnrecovered{true}},
          refreshDevice, refreshNotice}},
        {"restart, denied", afterRestart, denied, {releaseAllRoutes, SetFaultNotice{}, markPermissionNeeded}},
        {"denial", denial, {}, {releaseAllRoutes, markPermissionNeeded}},
        {"other",
         other,
         stuck,
         {SetAudioError{RebuildFailed{sleepWake, std::string(badFormat.userMessage()), "D", true}}, refreshDevice,
          refreshNotice, refreshNoticeAfterThisTurn}},
        {"watchdog",
         RenderFaultRecoveryAbandoned{5},
         {},
         {releaseAllRoutes, SetFaultNotice{}, SetAudioError{}, SetWatchdogStopped{WatchdogStopped{5, false}},
          refreshDevice, refreshNotice}},
        {"fault", RenderFaultDetected{}, {}, {SetFaultNotice{InvalidAudioMuted{}}, refreshDevice, refreshNotice}},
        {"unsupported", OutputUnsupported{}, {}, {SetFaultNotice{}, SetAudioError{}, refreshDevice, refreshNotice}},
        {"no recovery",
         ServiceRestarted{false},
         denied,
         {recycleSystemObservers, pauseRoutesForServiceRestart, refreshDevice, refreshNotice}},
        {"recovery",
         ServiceRestarted{true},
         denied,
         {recycleSystemObservers, pauseRoutesForServiceRestart, SetFaultNotice{Reconnecting{}}, clearPermissionVerdict,
          refreshDevice, refreshNotice}},
    });
}

TEST(PipelineEventPolicy, ASilentCaptureListensAndComesBackOnlyAfterACompleteRelease) {
    // The empty SetAudioError comes before the one that carries the reason; in the opposite order
    // the message would be wiped as soon as it was set. The notice is refreshed both before and
    // after the device.
    const auto release = [](const Message& why) {
        return std::vector<Action>{releaseAllRoutes,
                                   SetFaultNotice{},
                                   SetAudioError{},
                                   markPermissionNeeded,
                                   SetPermissionReleaseReason{why},
                                   SetAudioError{why},
                                   refreshNotice,
                                   refreshDevice,
                                   refreshNotice};
    };
    std::vector<Action> releaseAndListen = release(SilentCaptureReleased{8});
    // Listening is added at the very end, once the release and its messages are done.
    releaseAndListen.emplace_back(listenForSound);
    // With an incomplete release the message changes to ReleaseIncomplete and listening is left
    // out, although sound was heard before. Heard sound restarts the capture only if permission is
    // marked missing, the release is complete and nothing is running; if one of these fails, the
    // list is empty.
    check({
        {"never heard", CaptureSilentWhileOthersPlayed{8}, {}, release(SilentCaptureReleased{8})},
        {"heard before", CaptureSilentWhileOthersPlayed{8}, {.accessWasHeard = true}, releaseAndListen},
        {"stuck", CaptureSilentWhileOthersPlayed{8}, stuck, release(ReleaseIncomplete{})},
        {"sound", SoundHeardWhileReleased{}, denied, {startWithProvenGrant}},
        {"sound, not denied", SoundHeardWhileReleased{}, {}, {}},
        {"sound, stuck", SoundHeardWhileReleased{}, deniedAndStuck, {}},
        {"sound, running", SoundHeardWhileReleased{}, deniedButRunning, {}},
        {"listening", ListeningForSoundChanged{}, denied, {rerenderReleaseMessage}},
        {"listening, not denied", ListeningForSoundChanged{}, stuck, {}},
        {"listening, stuck",
         ListeningForSoundChanged{},
         deniedAndStuck,
         {SetPermissionReleaseReason{ReleaseIncomplete{}}, SetAudioError{ReleaseIncomplete{}}, refreshNotice}},
        {"audio",
         CaptureDeliveredAudio{},
         denied,
         {SetAudioError{}, clearPermissionVerdict, refreshDevice, refreshNotice}},
        {"audio, not denied", CaptureDeliveredAudio{}, running, {}},
    });
}

TEST(PipelineEventPolicy, ComposedMessagesReadAsSentences) {
    EXPECT_EQ(text(WatchdogStopped{5, false}),
              "5 recoveries failed, so the watchdog gave up. Your Mac is playing audio normally without it.");
    EXPECT_EQ(text(ServiceRestartUnrecovered{true}),
              "The system’s audio service restarted and the equalizer could not reconnect, and part of the old audio "
              "path could not be released. Try Restart Audio first. If your Mac is silent, quitting Lumaquintrel "
              "always releases it.");

    // The lead joins the reason for the rebuild with the error's own message. Details are trimmed
    // and given a full stop unless they already end in "…", and they are dropped if blank or the
    // same as the message, so nothing is said twice.
    const std::string lead = "The equalizer could not restart after your Mac woke. No tap.";
    for (const auto& [detail, tail] : {std::pair{" status 5\n", " Details: status 5."},
                                       {"Trying…", " Details: Trying…"},
                                       {" No tap. ", ""},
                                       {" \n", ""}})
        EXPECT_EQ(text(RebuildFailed{CaptureRebuildReason::sleepWake, "No tap.", detail}), lead + tail);
    // The advice about the incomplete release goes between the message and the details.
    EXPECT_EQ(text(RebuildFailed{CaptureRebuildReason::sleepWake, "No tap.", "x", true}),
              lead + " " + std::string{StudioNoticeCopy::releaseIncompleteAdvice} + " Details: x.");
}

}  // namespace

}  // namespace lq::PipelineEventPolicy
