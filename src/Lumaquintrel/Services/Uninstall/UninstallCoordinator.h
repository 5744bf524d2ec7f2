#pragma once

#include "Platform/Runtime/Clocks.h"
#include "Platform/Runtime/Task.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lq {

class LaunchAtLoginController;
class Scheduler;

/// The application's side of uninstalling itself. Main thread.
///
/// `start` makes sure that a plan can be made, starts the helper, waits for its "armed", turns the login item off and
/// releases the helper with "go". On success the caller must quit at once: the helper removes the application only
/// after it has gone, and gives up 30 s after "go". Until "go" is written nothing is removed, and a failure is told.
class UninstallCoordinator {
public:
    struct Options {
        /// Whether the running program is an installation that a plan accepts.
        std::function<bool()> isRemovable;
        std::filesystem::path program;  ///< Started with "--uninstall-helper" and this process's id.
        Duration armedPatience = std::chrono::seconds(3);
    };

    /// For the running program.
    [[nodiscard]] static Options installed();

    /// The words of the failure when the program cannot tell what it would remove.
    static constexpr std::string_view unconfirmedText = "Lumaquintrel could not confirm which app to remove.";

    UninstallCoordinator(Scheduler& scheduler, LaunchAtLoginController& launchAtLogin, Options options = installed());

    /// Whether the Uninstall row may offer it: an installation on a disk that can be written. It reads the disk.
    [[nodiscard]] bool canUninstall() const;

    /// None once the helper is released, else why not (possibly empty). `extraArguments` follow the parent's id.
    /// The task must not outlive the coordinator or the login-item controller.
    Task<std::optional<std::string>> start(std::vector<std::string> extraArguments = {});

    /// From the start of `start` on, unless it failed or was cancelled: the application is on its way out.
    [[nodiscard]] bool isUnderway() const { return isUnderway_; }

private:
    Scheduler& scheduler_;
    LaunchAtLoginController& launchAtLogin_;
    Options options_;
    bool isUnderway_ = false;
};

}  // namespace lq
