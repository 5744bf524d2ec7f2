/*
 * Runs one login item request at a time and keeps its answer for the getters. `begin` raises the
 * busy flag and spawns `perform`, which asks the item on a worker, then stores the status and any
 * refusal. `turnOff` polls that flag, both before its own request and after it.
 */
#include "Lumaquintrel/Services/LaunchAtLoginController.h"

#include "Platform/Runtime/InBackground.h"

namespace lq {
namespace {

using Status = LoginItem::Status;

constexpr Duration pollInterval = 100ms;
constexpr int mostPolls = 50;

struct Outcome {
    Status status{};
    std::optional<std::string> refusal;
};

}  // namespace

LoginItemState LaunchAtLoginController::loginItemState() const {
    using enum LoginItemState::Kind;
    // A refusal comes before the status, so a failed enable shows its reason rather than `off`.
    if (errorMessage_)
        return {refused, *errorMessage_};
    if (!status_)
        return {checking};
    if (status_ == Status::requiresApproval)
        return {waitingForApproval};
    return {isEnabled() ? on : off};
}

void LaunchAtLoginController::refreshStatus() {
    begin(Request::refresh);
}

void LaunchAtLoginController::setEnabled(bool isOn) {
    begin(isOn ? Request::enable : Request::disable);
}

Task<std::optional<std::string>> LaunchAtLoginController::turnOff() {
    // At most 50 polls of 100 ms, so a running job gets about 5 s to end.
    for (int polls = 0; isBusy_ && polls < mostPolls; ++polls)
        co_await scheduler_.sleep(pollInterval);
    // Nothing suspends between this check and `begin`, which would drop the request if another job
    // were running.
    if (isBusy_)
        co_return "The login item is busy.";

    // As the controller's own job, so that a caller who gives up does not leave it busy for good.
    begin(Request::disableIfRegistered);
    while (isBusy_)
        co_await scheduler_.sleep(pollInterval);
    co_return errorMessage_;
}

void LaunchAtLoginController::begin(Request request) {
    if (std::exchange(isBusy_, true))
        return;
    work_ = scheduler_.spawn(perform(request));
    changed();
}

Task<> LaunchAtLoginController::perform(Request request) {
    const auto ask = [item = item_, request] {
        const bool isChange = request == Request::disableIfRegistered ? item->status() != Status::notRegistered
                                                                      : request != Request::refresh;
        Outcome outcome;
        try {
            if (isChange)
                item->setEnabled(request == Request::enable);
        } catch (const std::runtime_error& error) {
            outcome.refusal = error.what();
        }
        // Read after a refusal too, so the status is the item's own answer, not the state asked
        // for.
        outcome.status = item->status();
        return outcome;
    };
    const Outcome outcome = co_await inBackground(scheduler_, ask);

    status_ = outcome.status;
    // A refresh that finds it still off leaves the refusal standing, since that says why.
    if (request != Request::refresh || status_ != Status::notRegistered)
        errorMessage_ = outcome.refusal;
    // Lowered before the signal, so that listeners already find `canToggle` true.
    isBusy_ = false;
    changed();
}

}  // namespace lq
