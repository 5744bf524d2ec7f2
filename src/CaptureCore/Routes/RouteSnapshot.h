#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lq {

/// The state of a route at one moment.
struct RouteSnapshot {
    bool isRunning = false;
    std::uint64_t callbackCount = 0;       ///< Of the current build only.
    std::uint64_t nonZeroCount = 0;        ///< Of the current build only.
    std::uint64_t dropoutCount = 0;        ///< Of all builds.
    std::uint64_t renderFaultCount = 0;    ///< Of all builds.
    std::optional<std::string> lastError;  ///< Kept until a start succeeds.

    bool operator==(const RouteSnapshot&) const = default;
};

}  // namespace lq
