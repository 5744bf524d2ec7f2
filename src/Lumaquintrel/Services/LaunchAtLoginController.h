#pragma once

#include "AppState/Rules/Settings/LoginItemState.h"
#include "Platform/Desktop/LoginItem.h"
#include "Platform/Runtime/Job.h"
#include "Platform/Runtime/Signal.h"

#include <memory>
#include <optional>

namespace lq {

class Scheduler;

/// Whether the application opens at login. Main thread; the login item itself is asked on a worker.
class LaunchAtLoginController {
public:
    LaunchAtLoginController(Scheduler& scheduler, std::shared_ptr<LoginItem> item)
        : scheduler_(scheduler), item_(std::move(item)) {}

    Signal<> changed;

    [[nodiscard]] LoginItemState loginItemState() const;
    [[nodiscard]] bool canToggle() const { return status_ && !isBusy_; }
    /// What the system last said, whatever refusal is shown.
    [[nodiscard]] bool isEnabled() const { return status_ == LoginItem::Status::enabled; }

    /// Both are ignored while a change or a refresh runs.
    void refreshStatus();
    void setEnabled(bool isOn);

    /// For uninstalling: waits its turn, and gives the reason when the login item could not be removed. The task must
    /// not outlive the controller.
    Task<std::optional<std::string>> turnOff();

private:
    enum class Request { refresh, enable, disable, disableIfRegistered };

    void begin(Request request);
    Task<> perform(Request request);

    Scheduler& scheduler_;
    std::shared_ptr<LoginItem> item_;
    std::optional<LoginItem::Status> status_;  ///< None until it is first read.
    std::optional<std::string> errorMessage_;
    bool isBusy_ = false;
    Job work_;
};

}  // namespace lq
