#pragma once

#include "CaptureCore/Recovery/Holds/RebuildHold.h"
#include "CaptureCore/Recovery/Holds/SleepHold.h"

namespace lq {

/// Both holds. Whoever learns that no new path is coming ends the two together, so that the apps are heard again.
struct TapHolds {
    SleepHold sleep;
    RebuildHold rebuild;

    void end(SleepHoldEnd sleepEnd, RebuildHoldEnd rebuildEnd) {
        sleep.end(sleepEnd);
        rebuild.end(rebuildEnd);
    }
};

}  // namespace lq
