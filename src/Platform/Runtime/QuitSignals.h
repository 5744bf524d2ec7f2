#pragma once

namespace lq {

/// From the first call on, SIGTERM, SIGINT and SIGHUP no longer end the process: they make the returned descriptor
/// readable. A hang-up that the launcher chose to ignore, as `nohup` does, stays ignored. Programs that this one starts
/// are not affected.
[[nodiscard]] int catchQuitSignals();

}  // namespace lq
