#pragma once

#include "CaptureCore/Pipeline/Path/AudioPath.h"
#include "CaptureEvents/CaptureRebuildReason.h"

namespace lq {

/// Why the path has to be rebuilt.
struct OutputRebuildNeed {
    CaptureRebuildReason reason{};
    /// Set when the default output or its format cannot be read, so that a build would fail just now.
    std::optional<CapturePipelineError> unreadable;
};

/// None when no reason is forced and the default output is the one that the path knows, in the format that it knows.
[[nodiscard]] std::optional<OutputRebuildNeed> outputRebuildNeed(AudioSystem& audio, const AudioPath& path,
                                                                 std::optional<CaptureRebuildReason> forcedReason = {});

}  // namespace lq
