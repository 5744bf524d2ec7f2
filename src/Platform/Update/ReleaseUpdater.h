#pragma once

#include "Platform/Runtime/Job.h"
#include "Platform/Runtime/Scheduler.h"
#include "Platform/Update/ReleaseFeed.h"
#include "Platform/Update/ReleaseFiles.h"
#include "Platform/Update/UpdateTransport.h"
#include "Platform/Update/UpdateUserDriver.h"
#include "Platform/Update/Updater.h"
#include "Platform/Update/UpdaterSettings.h"
#include "Platform/Update/UpdaterState.h"

#include <functional>
#include <memory>
#include <variant>

namespace lq {

/// The updater over a transport and a set of windows: checks once a day while automatic checks are on (the first a
/// few minutes after `start`), shows what it found, and installs what the user accepts. With settings that are not
/// configured it never starts, so nothing leaves the computer. Main thread.
class ReleaseUpdater final : public Updater {
public:
    struct Collaborators {
        Scheduler& scheduler;
        UpdaterDelegate& delegate;
        std::shared_ptr<UpdateTransport> transport;  ///< Shared with the transfers, which may outlive the updater.
        std::unique_ptr<UpdateUserDriver> windows;
        std::function<void()> relaunch;  ///< Into the bundle now installed, ending this process.
        /// The updater's system profile, sent at most once in `systemProfileInterval`.
        std::function<FeedParameters()> systemProfile;
        /// Asked for on a worker once a release has been downloaded, and not before.
        std::function<const ReleaseFiles&()> releaseFiles;
    };

    ReleaseUpdater(Collaborators collaborators, UpdaterSettings settings);
    ~ReleaseUpdater() override;

    void start() override;
    [[nodiscard]] bool automaticChecks() const override { return state_.automaticChecks; }
    void setAutomaticChecks(bool isOn) override;
    [[nodiscard]] bool canCheckForUpdates() const override { return isStarted_ && !isBusy_; }
    [[nodiscard]] std::optional<WallTime> lastCheckDate() const override { return state_.lastCheck; }
    void setSendsSystemProfile(bool sends) override { sendsSystemProfile_ = sends; }
    void checkForUpdates() override;
    void checkForUpdateInformation() override;

private:
    enum class Cycle { userInitiated, scheduled, information };

    void begin(Cycle cycle);
    Task<> run(Cycle cycle);
    Task<std::variant<ReleaseOffer, UpdateError>> readFeed();
    Task<std::optional<UpdateError>> install(ReleaseOffer offer);
    Task<> showError(UpdateStage stage, UpdateError error);
    void endPresentation();
    void finish(const std::optional<UpdateError>& error);
    void scheduleCheck(Duration delay);
    void saveState() const { state_.write(settings_.stateFile); }

    Collaborators with_;
    UpdaterSettings settings_;
    UpdaterState state_;
    bool isStarted_ = false;
    bool sendsSystemProfile_ = false;
    bool isBusy_ = false;
    Job cycle_;
    Timer nextCheck_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

/// The profile of this computer: its system, release, processor and memory.
[[nodiscard]] FeedParameters systemProfileOfThisComputer();

}  // namespace lq
