#pragma once

#include "AppState/Rules/Status/PipelineMessage.h"
#include "CaptureEvents/CapturePipelineEvent.h"

#include <optional>
#include <variant>
#include <vector>

/// The decision table for how the audio controller reacts to each event of the capture pipeline.
namespace lq::PipelineEventPolicy {

struct Context {
    bool permissionRequired = false;
    bool audioPathReleaseIsIncomplete = false;  ///< The last teardown left an audio object behind.
    bool pipelineIsRunning = false;
    bool accessWasHeard = false;  ///< Sound has come through once, which proves access.
};

/// Without a message, it clears the notice.
struct SetFaultNotice {
    std::optional<Message> message;
    bool operator==(const SetFaultNotice&) const = default;
};

/// Without a message, it clears the error. A release message is also kept, with its text as the release strip's.
struct SetAudioError {
    std::optional<Message> message;
    bool operator==(const SetAudioError&) const = default;
};

struct SetWatchdogStopped {
    Message message;
    bool operator==(const SetWatchdogStopped&) const = default;
};

/// Keeps the message as the release message and shows it as the reason; without one, clears both.
struct SetPermissionReleaseReason {
    std::optional<Message> message;
    bool operator==(const SetPermissionReleaseReason&) const = default;
};

/// The actions that carry no message.
enum class Step {
    releaseAllRoutes,                 ///< Stop the app routes and forget them.
    pauseRoutesForServiceRestart,     ///< Stop them and forget their audio objects, but keep the choices.
    recycleSystemObservers,           ///< Install the device and volume listeners anew, and read the devices again.
    unrouteEvictedApps,               ///< End the route of each app that lost its mixer bus.
    refreshRoutesAfterProcessChange,  ///< Resolve the routed apps' processes again.
    mergeBackRoutesOnDefaultOutput,   ///< End the routes that now lead to the default output.
    reviveRoutesAfterSettleBeat,      ///< A second later, bring the routes back if the pipeline runs.
    clearWatchdogStopped,
    markPermissionNeeded,
    clearPermissionVerdict,  ///< The permission is ready again, and the release message is forgotten.
    refreshDevice,           ///< Publish the pipeline's snapshot, then recompute the notice.
    markProfileSeen,
    showProfileIndicatorIfTheDeviceHasOne,
    refreshNotice,
    listenForSound,
    startWithProvenGrant,
    rerenderReleaseMessage,  ///< Word the kept release message again wherever it shows.
    refreshNoticeAfterThisTurn,
};

using Action = std::variant<SetFaultNotice, SetAudioError, SetWatchdogStopped, SetPermissionReleaseReason, Step>;

/// What to do, in this order.
[[nodiscard]] std::vector<Action> actions(const CapturePipelineEvent& event, const Context& context);

}  // namespace lq::PipelineEventPolicy
