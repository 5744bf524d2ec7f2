#pragma once

#include "AppState/Rules/Updates/UpdatePolicy.h"
#include "AppState/Usage/Consent/UsageAnswers.h"
#include "AppState/Usage/UsageUpdateStep.h"
#include "Platform/Update/Updater.h"

#include <functional>
#include <memory>

namespace lq {

/// Owns the updater once the agreement is accepted, and shows what it is doing to the status menu and the Settings
/// page. It decides when a found update is shown, hangs the usage parameters on every feed request, and tells the usage
/// side what reached the server and which step of an update failed. Main thread.
class UpdateController final : public UpdaterDelegate {
public:
    /// Makes the updater, unstarted, with the controller as its delegate, which outlives it.
    using MakeUpdater = std::function<std::unique_ptr<Updater>(UpdaterDelegate& delegate)>;

    /// `mayRun` is false where this launch never updates: then `start` does nothing and nothing is made.
    UpdateController(bool mayRun, MakeUpdater makeUpdater);
    ~UpdateController() override;
    UpdateController(const UpdateController&) = delete;
    UpdateController& operator=(const UpdateController&) = delete;

    // For the application to fill in.

    std::function<bool()> isWelcomeOpen = [] { return false; };
    /// Whether one of the application's windows has the focus.
    std::function<bool()> isApplicationActive = [] { return false; };
    std::function<std::optional<UsageAnswer>()> usageAnswer = [] { return std::nullopt; };
    std::function<std::optional<UsageAnswer>()> crashAnswer = [] { return std::nullopt; };
    /// The full report; whoever answers it hands the tally over.
    std::function<FeedParameters()> reportParameters = [] { return FeedParameters{}; };
    std::function<void(UsageUpdateStep)> onFailedUpdate = [](UsageUpdateStep) {};
    std::function<std::vector<std::string>()> numbersToForget = [] { return std::vector<std::string>{}; };
    std::function<void(const std::vector<std::string>&)> onForgetDelivered = [](const std::vector<std::string>&) {};
    std::function<FeedParameters()> dailyParameters = [] { return FeedParameters{}; };
    /// After every feed that arrived, whether or not daily parameters went with its request.
    std::function<void()> onDailyDelivered = [] {};
    /// Once, when the updater has started.
    std::function<void()> onStarted = [] {};

    // What it shows. Until `start`, each holds its first value.

    /// After a change of any of the five below.
    Signal<> onChange;

    [[nodiscard]] UpdateAvailability availability() const { return availability_; }
    [[nodiscard]] bool canCheckForUpdates() const { return canCheckForUpdates_; }
    /// An update was found that the updater did not show; it waits for the user to turn to the application.
    [[nodiscard]] bool hasWaitingUpdate() const { return hasWaitingUpdate_; }
    /// On until the updater says otherwise.
    [[nodiscard]] bool automaticChecks() const { return automaticChecks_; }
    [[nodiscard]] std::optional<WallTime> lastCheckDate() const { return lastCheckDate_; }

    // What it is asked to do. Each does nothing before `start`.

    /// Makes and starts the updater, once: when the agreement is accepted, or at a launch that finds it accepted.
    void start();
    /// The updater shows its own windows.
    void checkForUpdates();
    /// `automaticChecks` follows when the updater tells of it.
    void setAutomaticChecks(bool isOn);
    /// The system profile goes out only with automatic checks and a yes to usage statistics.
    void refreshSystemProfile();
    /// A check without windows, so that the numbers to forget need not wait for the next scheduled one; after the
    /// check under way, if there is one.
    void sendForgetListNow();
    /// A waiting update is brought forward when the user turns to the application.
    void applicationBecameActive();

    /// The numbers to forget that went with the latest request, until a feed arrives.
    [[nodiscard]] const std::vector<std::string>& forgetInFlight() const { return forgetInFlight_; }

    // For the updater.

    bool allowsGentleReminders() override { return true; }
    bool showsScheduledUpdateNow(bool immediateFocus) override;
    void willShowUpdate(bool handledByUpdater) override;
    void userAttendedUpdate() override;
    void updatePresentationWillEnd() override;
    FeedParameters extraFeedParameters(bool sendsSystemProfile) override;
    void appcastLoaded() override;
    void updateCycleFinished(const std::optional<UpdateError>& error) override;

private:
    void followUpdater();
    void setHasWaitingUpdate(bool isWaiting);

    const bool mayRun_;
    MakeUpdater makeUpdater_;
    UpdateAvailability availability_;
    bool canCheckForUpdates_ = false;
    bool hasWaitingUpdate_ = false;
    bool automaticChecks_ = true;
    std::optional<WallTime> lastCheckDate_;
    std::vector<std::string> forgetInFlight_;
    bool isForgetListWaiting_ = false;
    std::unique_ptr<Updater> updater_;
    Subscription updaterChanges_;
};

}  // namespace lq
