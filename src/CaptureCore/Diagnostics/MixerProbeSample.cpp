/*
 * Copies the counters of the render storage into a plain value, so that two moments can be
 * compared later. Before subtracting, a caller must ask whether the later sample continues the
 * earlier one, because the subtraction does not check the counters itself.
 */
#include "CaptureCore/Diagnostics/MixerProbeSample.h"

#include "CaptureCore/Render/IOProcStorage.h"

#include <algorithm>

namespace lq {

MixerProbeSample MixerProbeSample::read(const IOProcStorage* storage, std::uint64_t deviceRebuildCount) {
    // The default sample is not armed, so it can never continue another one.
    if (!storage) {
        return {};
    }
    const MixerProbe& probe = storage->mixerProbe();
    MixerProbeSample sample{.callbacks = storage->counters().callbacks,
                            .rejectedGains = probe.rejectedGainsCount(),
                            .deviceRebuildCount = deviceRebuildCount,
                            .energyIsArmed = probe.energyArmed()};
    for (std::size_t bus = 0; bus < storage->busCount(); ++bus) {
        sample.buses.push_back({.nonZero = probe.nonZeroCount(bus),
                                .energySum = probe.energySum(bus),
                                .energySamples = probe.energySampleCount(bus),
                                .nonFinite = probe.nonFiniteCount(bus)});
    }
    return sample;
}

bool MixerProbeSample::continues(const MixerProbeSample& earlier, const MixerProbeSample& later) {
    const auto neverFell = [](const Bus& before, const Bus& after) {
        return after.nonZero >= before.nonZero && after.energySum >= before.energySum &&
               after.energySamples >= before.energySamples && after.nonFinite >= before.nonFinite;
    };
    // The rebuild count catches a new path whose counters have already overtaken the old ones,
    // which the comparisons alone would miss. The lists of buses must also be of equal length.
    return later.deviceRebuildCount == earlier.deviceRebuildCount && later.energyIsArmed &&
           later.callbacks >= earlier.callbacks && later.rejectedGains >= earlier.rejectedGains &&
           std::ranges::equal(earlier.buses, later.buses, neverFell);
}

MixerProbeSample MixerProbeSample::since(const MixerProbeSample& earlier) const {
    // Starting from a copy keeps this sample's rebuild count and armed flag, which are not
    // differences.
    MixerProbeSample difference = *this;
    difference.callbacks -= earlier.callbacks;
    difference.rejectedGains -= earlier.rejectedGains;
    for (std::size_t index = 0; index < buses.size(); ++index) {
        Bus& bus = difference.buses[index];
        // An earlier sample with fewer buses makes this throw. A counter that fell would wrap
        // instead, hence the precondition.
        const Bus& before = earlier.buses.at(index);
        bus.nonZero -= before.nonZero;
        bus.energySum -= before.energySum;
        bus.energySamples -= before.energySamples;
        bus.nonFinite -= before.nonFinite;
    }
    return difference;
}

}  // namespace lq
