#pragma once

#include "CaptureCore/Mixer/MixerBus.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace lq {

enum class MixerGainRefusal {
    missingKey,
    outOfRange,  ///< Not within 0...1.
};

/// Which apps the user adjusted, to what, and in which order. A setter that refuses changes nothing.
struct MixerControlState {
    float everythingElseGain = 1;  ///< The gain of bus 0.
    std::map<std::string, float> appGains;
    std::vector<std::string> recencyOrder;  ///< The most recently adjusted first.
    std::set<std::string> unavailableKeys;  ///< Apps whose bus cannot be built at the moment.
    bool multiBusIsSuppressed = false;      ///< This selection is latched off on this output.

    [[nodiscard]] std::optional<MixerGainRefusal> setAppGain(const std::string& key, bool available, float gain);
    [[nodiscard]] std::optional<MixerGainRefusal> setEverythingElseGain(float gain);
    /// Keys that `preferredOrder` does not name come last, sorted.
    [[nodiscard]] std::optional<MixerGainRefusal>
    replaceGains(std::map<std::string, float> gains, std::span<const std::string> preferredOrder, float everythingElse);

    [[nodiscard]] std::vector<std::string> adjustedKeysByRecency() const;

    /// Whether an app that could have a bus lacks one. A bus that is no longer wanted is not worth a rebuild.
    [[nodiscard]] bool needsNewBus(std::span<const std::string> currentKeys, int ceiling = appBusCeiling) const;

    /// One gain per bus; without bindings, that of a lone bus 0.
    [[nodiscard]] std::vector<float> busGains(std::span<const MixerBusBinding> bindings) const;

    bool operator==(const MixerControlState&) const = default;
};

struct BusCeilingSplit {
    std::vector<std::string> requested;  ///< The keys that get a bus.
    std::vector<std::string> evicted;    ///< The keys over the ceiling.
};

[[nodiscard]] BusCeilingSplit splitAtBusCeiling(std::span<const std::string> keys, int ceiling = appBusCeiling);

/// Throws a refusal as a `CapturePipelineError`.
void throwIfRefused(std::optional<MixerGainRefusal> refusal);

}  // namespace lq
