#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq {

inline constexpr std::string_view unreleasedObjectReason = "an audio object that could not be released";
inline constexpr std::string_view undestroyedTapReason = "a process tap that could not be destroyed";
inline constexpr std::string_view undestroyedAggregateReason = "an aggregate device that could not be destroyed";

/// Whether a path may be built. It may not while something of an earlier one is left: a muted tap that nobody reads
/// would silence the new path's apps.
class PipelineReusability {
public:
    [[nodiscard]] bool isReusable() const { return !reason_; }

    /// The first reason since the pipeline was last reusable.
    [[nodiscard]] const std::optional<std::string>& reason() const { return reason_; }

    void markNotReusable(std::string_view reason) {
        if (!reason_)
            reason_ = reason;
    }

    void markReusable() { reason_.reset(); }

private:
    std::optional<std::string> reason_;
};

}  // namespace lq
