#pragma once

#include "CaptureCore/Recovery/IdleOutputDetector.h"

#include <functional>
#include <string_view>
#include <vector>

namespace lq {

enum class ReleaseListenerDecision { none, rebuild, rest, end };

/// Decides once a second whether a release listener's session is kept, built anew or given up.
class ReleaseListenerMonitor {
public:
    /// What a tick found.
    struct Observation {
        bool ioAdvancing = false;
        bool layoutChanged = false;
        bool layoutNeverMatched = false;
        bool isStale = false;  ///< The aggregate is lost, or the default output is another one.
    };

    /// Every tick begins with this, also one without a session.
    void advanceClock() { ++clock_; }

    /// Asks about other processes only when a rest hangs on the answer.
    [[nodiscard]] ReleaseListenerDecision decide(const Observation& observation,
                                                 const std::function<bool()>& anotherProcessIsRunningOutput);

    /// Why `decide` answered `end`.
    [[nodiscard]] std::string_view endReason() const;

    void noteBuilt() { failedBuilds_ = 0; }
    void noteFailedBuild() { ++failedBuilds_; }
    [[nodiscard]] bool hasRunOutOfBuilds() const;

    bool operator==(const ReleaseListenerMonitor&) const = default;

private:
    ReleaseListenerDecision decideAfterLayoutChange(bool layoutNeverMatched);
    ReleaseListenerDecision decideOnRest(bool ioAdvancing, const std::function<bool()>& anotherProcessIsRunningOutput);

    IdleOutputDetector idle_;
    int failedBuilds_ = 0;
    int layoutNeverMatchedInARow_ = 0;
    int clock_ = 0;
    std::vector<int> layoutRebuildClocks_;
    bool layoutKeepsChanging_ = false;
};

}  // namespace lq
