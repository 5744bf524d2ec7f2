#pragma once

namespace lq {

/// What the pipeline's owner has asked of it, whether or not a path runs just now.
struct PipelineMode {
    bool followsDefaultOutput = false;
    bool isSuspendedForSystemSleep = false;

    /// Whether a change under the path is a reason to rebuild it.
    [[nodiscard]] bool reactsToChanges() const { return followsDefaultOutput && !isSuspendedForSystemSleep; }
};

}  // namespace lq
