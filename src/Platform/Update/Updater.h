#pragma once

#include "Platform/Runtime/Clocks.h"
#include "Platform/Runtime/Signal.h"
#include "Platform/Update/FeedParameter.h"

#include <memory>
#include <optional>
#include <string>

namespace lq {

/// Why an update cycle ended early. Codes of `UpdateError::updaterDomain` are the updater's own; any other domain
/// names the layer below it that failed.
struct UpdateError {
    static constexpr std::string_view updaterDomain = "Lumaquintrel.Updater";

    std::string domain;
    int code = 0;
    std::string reason;  ///< For the log, never for the feed.

    bool operator==(const UpdateError&) const = default;
};

/// What the updater asks of the application, and what it tells it. Main thread.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;

    /// Whether an update found by a scheduled check may wait quietly until the user turns to the application.
    [[nodiscard]] virtual bool allowsGentleReminders() = 0;
    /// Whether to show an update that a scheduled check found now; `immediateFocus` says it would take the focus.
    [[nodiscard]] virtual bool showsScheduledUpdateNow(bool immediateFocus) = 0;
    /// Whether the updater will show the update it found itself; when not, the application offers it later.
    virtual void willShowUpdate(bool handledByUpdater) = 0;
    virtual void userAttendedUpdate() = 0;
    virtual void updatePresentationWillEnd() = 0;
    /// Added to the query of the feed request that is about to go out, after the updater's own.
    [[nodiscard]] virtual FeedParameters extraFeedParameters(bool sendsSystemProfile) = 0;
    /// The feed arrived and was read: whatever went with the request has reached the server.
    virtual void appcastLoaded() = 0;
    /// Every cycle ends here, with an error unless it went well (which includes finding nothing new).
    virtual void updateCycleFinished(const std::optional<UpdateError>& error) = 0;
};

/// Checks for a newer release, asks the user, and puts it in place of the running one. It shows its own windows for
/// a check the user asked for. Created unstarted; nothing leaves the computer before `start`. Main thread.
class Updater {
public:
    virtual ~Updater() = default;

    virtual void start() = 0;

    /// Stored by the updater; on until the user turns it off.
    [[nodiscard]] virtual bool automaticChecks() const = 0;
    virtual void setAutomaticChecks(bool isOn) = 0;
    /// False while a check or an update is under way, and before `start`.
    [[nodiscard]] virtual bool canCheckForUpdates() const = 0;
    [[nodiscard]] virtual std::optional<WallTime> lastCheckDate() const = 0;
    /// Whether the next request may carry the system profile. Even so it goes at most once a week.
    virtual void setSendsSystemProfile(bool sends) = 0;

    /// A check the user asked for: the updater shows its progress, what it found, and any error.
    virtual void checkForUpdates() = 0;
    /// A check without any window, for what goes along with the request.
    virtual void checkForUpdateInformation() = 0;

    /// After a change of `automaticChecks` or `canCheckForUpdates`.
    [[nodiscard]] const Signal<>& onChange() const { return onChange_; }

protected:
    Signal<> onChange_;
};

}  // namespace lq
