#pragma once

#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Scheduler.h"

#include <cstdlib>

namespace lq {

/// Ends the process when `what` is used from another thread: that is a programming error, and a race if it went on.
inline void requireMainThread(const Scheduler& scheduler, const Logger& log, std::string_view what) {
    if (!scheduler.isMainThread()) {
        log.error("{} was called away from the main thread", what);
        std::abort();
    }
}

}  // namespace lq
