#pragma once

#include "Platform/Runtime/Signal.h"

namespace lq {

/// Tells of the machine's sleep. Main thread. Where the system does not say, nothing is ever told.
class SleepMonitor {
public:
    virtual ~SleepMonitor() = default;

    /// The machine stays awake, for a few seconds at most, until the observers have returned.
    Signal<> willSleep;
    Signal<> didWake;
};

}  // namespace lq
