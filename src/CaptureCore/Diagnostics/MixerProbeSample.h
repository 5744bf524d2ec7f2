#pragma once

#include <cstdint>
#include <vector>

namespace lq {

class IOProcStorage;

/// One read of the whole mixer probe. The default one is that of a pipeline without a path.
struct MixerProbeSample {
    struct Bus {
        std::uint64_t nonZero = 0;
        double energySum = 0;
        std::uint64_t energySamples = 0;
        std::uint64_t nonFinite = 0;

        bool operator==(const Bus&) const = default;
    };

    std::uint64_t callbacks = 0;
    std::vector<Bus> buses;
    std::uint64_t rejectedGains = 0;
    std::uint64_t deviceRebuildCount = 0;
    bool energyIsArmed = false;

    /// Main thread. `storage` may be null.
    [[nodiscard]] static MixerProbeSample read(const IOProcStorage* storage, std::uint64_t deviceRebuildCount);

    /// Whether both come from one path that kept measuring, so that their difference means something.
    [[nodiscard]] static bool continues(const MixerProbeSample& earlier, const MixerProbeSample& later);

    /// What was counted after `earlier`, which this sample must continue.
    [[nodiscard]] MixerProbeSample since(const MixerProbeSample& earlier) const;

    bool operator==(const MixerProbeSample&) const = default;
};

}  // namespace lq
