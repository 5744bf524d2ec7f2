#pragma once

#include "Platform/Runtime/Subscription.h"
#include "Platform/Runtime/Timer.h"

#include <functional>

namespace lq {

class Scheduler;
class Tray;

/// Without a tray nothing of the application would show, so a start that the user made opens the Studio. A start at
/// login stays out of the way: the desktop may show its tray later, or the user opens the Studio with a second start.
/// It decides once, when the desktop has said whether it has a tray, or after `patience`. Main thread; the scheduler
/// and the tray must outlive it.
class TraylessLaunch {
public:
    static constexpr Duration patience = 2s;

    TraylessLaunch(Scheduler& scheduler, Tray& tray, bool isStartedAtLogin, std::function<void()> openStudio);

private:
    void decide();

    Tray& tray_;
    const bool isStartedAtLogin_;
    std::function<void()> openStudio_;
    Subscription answer_;
    Timer deadline_;
};

}  // namespace lq
