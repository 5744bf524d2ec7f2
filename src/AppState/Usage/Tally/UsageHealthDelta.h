#pragma once

#include "AppState/Usage/Tally/UsageTally.h"

namespace lq {

/// The audio path's running totals at one moment.
struct UsageHealthSample {
    std::uint64_t dropouts = 0;
    std::uint64_t renderFaults = 0;
    bool watchdogStopped = false;
};

/// Adds to a tally what is new since the last sample. The first sample only sets the baseline.
class UsageHealthDelta {
public:
    void apply(const UsageHealthSample& sample, UsageTally& tally) {
        if (last_) {
            raiseCount(tally.gaps, added(last_->dropouts, sample.dropouts));
            raiseCount(tally.guards, added(last_->renderFaults, sample.renderFaults));
            if (sample.watchdogStopped && !last_->watchdogStopped)
                raiseCount(tally.guards);
        }
        last_ = sample;
    }

    void reset() { last_.reset(); }

private:
    /// A total that fell has begun again from zero.
    static std::uint64_t added(std::uint64_t before, std::uint64_t now) { return now < before ? now : now - before; }

    std::optional<UsageHealthSample> last_;
};

}  // namespace lq
