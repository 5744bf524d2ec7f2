#pragma once

#include "Platform/Runtime/Clocks.h"

#include <cstddef>
#include <vector>

namespace lq {

/// Keeps an app that hops between outputs from having the path rebuilt without end.
class OwnOutputRebuildBudget {
public:
    static constexpr std::size_t limit = 4;
    static constexpr std::chrono::seconds window = 60s;

    /// Whether one more rebuild is allowed. If so it is counted.
    [[nodiscard]] bool spend(SuspendingInstant now) {
        std::erase_if(allowed_, [now](SuspendingInstant spent) { return now - spent >= window; });
        if (allowed_.size() >= limit)
            return false;
        allowed_.push_back(now);
        return true;
    }

private:
    std::vector<SuspendingInstant> allowed_;
};

}  // namespace lq
