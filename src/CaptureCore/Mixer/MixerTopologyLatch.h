#pragma once

#include <optional>
#include <span>
#include <string>

namespace lq {

/// Stops trying app buses for a selection of apps that keeps failing on one output: every try interrupts the sound.
/// Another selection or another output starts afresh.
struct MixerTopologyLatch {
    static constexpr int failuresToLatch = 2;

    std::optional<std::string> key;  ///< The selection that the count belongs to.
    int consecutiveFailures = 0;

    /// The order of the keys plays no part.
    [[nodiscard]] static std::string selectionKey(const std::string& outputUID,
                                                  std::span<const std::string> wantedKeys);

    [[nodiscard]] bool isLatched(const std::string& outputUID, std::span<const std::string> wantedKeys) const;
    void record(const std::string& outputUID, std::span<const std::string> wantedKeys, bool succeeded);

    bool operator==(const MixerTopologyLatch&) const = default;
};

}  // namespace lq
