#pragma once

#include "Platform/Runtime/Scheduler.h"

namespace lq {

/// Makes `check` every 20 ms, until its job is cancelled. The audio thread can wake nobody, so a hold has to look.
inline Task<> pollHold(Scheduler& scheduler, std::function<void()> check) {
    constexpr Duration interval = 20ms;
    for (;;) {
        co_await scheduler.sleep(interval);
        check();
    }
}

/// For the holds' log lines.
[[nodiscard]] constexpr long wholeMilliseconds(Duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

}  // namespace lq
