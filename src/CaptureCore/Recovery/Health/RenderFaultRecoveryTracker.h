#pragma once

#include "Platform/Runtime/Clocks.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

namespace lq {

enum class RenderFaultRecoveryDecision {
    none,     ///< No new fault, or too soon after the last attempt: such a fault is looked at again.
    attempt,  ///< Rebuild now.
    covered,  ///< A rebuild that has to come anyway will deal with it.
    giveUp,   ///< Rebuilding does not help.
};

/// Decides what to do about render faults: a run of them gets five rebuilds, each later than the one before.
class RenderFaultRecoveryTracker {
public:
    explicit RenderFaultRecoveryTracker(std::uint64_t handledFaultCount = 0) : handledFaultCount_(handledFaultCount) {}

    /// `isCovered` is asked only when the answer would otherwise be `attempt`.
    RenderFaultRecoveryDecision observe(std::uint64_t totalFaults, Instant now, const std::function<bool()>& isCovered);

    /// Faults up to this total need no attempt any more.
    void markHandled(std::uint64_t totalFaults) { handledFaultCount_ = std::max(handledFaultCount_, totalFaults); }

    [[nodiscard]] bool hasUnhandledFaults(std::uint64_t totalFaults) const { return totalFaults > handledFaultCount_; }
    /// From when a fault that came too soon after the last attempt is worth an attempt again.
    [[nodiscard]] Instant nextAttemptAt() const;

    /// The attempts made in the current run of faults.
    [[nodiscard]] int consecutiveFaultCount() const { return consecutiveFaultCount_; }

private:
    std::uint64_t handledFaultCount_;
    int consecutiveFaultCount_ = 0;
    std::optional<Instant> lastAttemptAt_;
};

}  // namespace lq
