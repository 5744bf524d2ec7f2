/*
 * Fills the update controller's callbacks with calls to the usage controller, and gives the usage
 * side its `checksOn` test and two subscriptions that act on the updates. The lambdas hold plain
 * references to both controllers.
 */
#include "Lumaquintrel/Updates/UsageFeed.h"

namespace lq {

std::vector<Subscription> connectUsageFeed(UpdateController& updates, UsageController& usage,
                                           std::function<UsageDesktopSetup()> desktop) {
    updates.usageAnswer = [&usage] { return usage.answer(); };
    updates.crashAnswer = [&usage] { return usage.crashAnswer(); };
    // `desktop` is called for each report, so the setup is read when the report is made.
    updates.reportParameters = [&usage, desktop = std::move(desktop)] { return usage.reportParameters(desktop()); };
    updates.dailyParameters = [&usage] { return usage.dailyParameters(); };
    updates.onDailyDelivered = [&usage] { usage.noteDailyDelivered(); };
    updates.numbersToForget = [&usage] { return usage.numbersToForget(); };
    updates.onForgetDelivered = [&usage](const std::vector<std::string>& numbers) { usage.forgetDelivered(numbers); };
    updates.onFailedUpdate = [&usage](UsageUpdateStep step) { usage.countUpdateFailure(step); };

    // Both tests are needed: `automaticChecks()` is already true before the updater has started.
    usage.checksOn = [&updates] {
        return updates.availability() == UpdateAvailability::running && updates.automaticChecks();
    };
    std::vector<Subscription> connections;
    connections.push_back(usage.onChange.connect([&updates] { updates.refreshSystemProfile(); }));
    connections.push_back(usage.onTurnedOff.connect([&updates] { updates.sendForgetListNow(); }));
    return connections;
}

}  // namespace lq
