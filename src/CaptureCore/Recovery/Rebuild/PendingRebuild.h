#pragma once

#include "CaptureEvents/CaptureRebuildReason.h"
#include "Platform/Runtime/Clocks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lq {

/// A burst of requests that will end in one rebuild. The latest reason wins; the rest is fixed by the first request, so
/// that what is recorded about the rebuild spans the whole burst.
struct PendingRebuild {
    std::optional<CaptureRebuildReason> forcedReason;  ///< Without one, the output is asked what changed.
    std::optional<std::string> previousDeviceUID;
    std::optional<Instant> startedAt;
    std::optional<std::uint64_t> dropoutBaseline;
};

}  // namespace lq
