#pragma once

#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Lumaquintrel/Updates/UpdateController.h"

namespace lq {

/// Hangs what the usage side may send on the updater's feed requests, tells it what reached the server and which
/// update steps failed, and lets it count only while checks run. Both must outlive what it gives back.
[[nodiscard]] std::vector<Subscription> connectUsageFeed(UpdateController& updates, UsageController& usage,
                                                         std::function<UsageDesktopSetup()> desktop);

}  // namespace lq
