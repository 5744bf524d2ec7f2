/*
 * Joins two probe samples with the mixer's bindings and gains into one record per bus, and words
 * each record as a row. The samples are subtracted only when the second continues the first;
 * otherwise the second is used whole. The verdict then needs just the records and the count of
 * refused gains.
 */
#include "CaptureCore/Diagnostics/MixerBusObservation.h"

#include "CaptureCore/Devices/TapChannelAttribution.h"
#include "CaptureCore/Mixer/MixerTopology.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lq {

std::string MixerBusObservation::rmsText() const {
    // Without samples there is no mean to take, and the division would be by zero. This differs
    // from silence, which was measured.
    if (energySampleCount == 0) {
        return "not measured";
    }
    const double meanSquare = energySum / static_cast<double>(energySampleCount);
    if (!std::isfinite(meanSquare) || meanSquare <= 0) {
        return "silent";
    }
    // Ten times the logarithm of the mean square equals twenty times that of the rms. A full-scale
    // sine with a sum of 50 over 100 samples has a mean square of 0.5 and reads -3.0dBFS.
    return fmt::format("{:.1f}dBFS", 10 * std::log10(meanSquare));
}

std::string MixerBusObservation::diagnosticRow(std::uint64_t callbacks) const {
    // The last channel is inclusive: offset 2 with 2 channels prints as ch2-3. Without channels
    // the sum would name one before the offset.
    const std::string lastChannel = channelCount < 1 ? "none" : std::to_string(channelOffset + channelCount - 1);
    std::string row =
        fmt::format("bus{} {} tap#{} ch{}-{} gain={:.2f} nonZero={}/{} rms={}", index, name(), tapListPosition,
                    channelOffset, lastChannel, gain, nonZeroCallbacks, callbacks, rmsText());
    if (nonFiniteCallbacks != 0) {
        row += fmt::format(" nonFinite={}", nonFiniteCallbacks);
    }
    return row;
}

MixerObservationWindow MixerObservationWindow::between(const MixerProbeSample& before, const MixerProbeSample& after,
                                                       std::span<const MixerBusBinding> bindings, int attributedOffset,
                                                       const MixerControlState& state) {
    const bool continued = MixerProbeSample::continues(before, after);
    const MixerProbeSample counted = continued ? after.since(before) : after;
    // Offsets and gains are looked up by the position of the binding, so both must hold an entry
    // for each one.
    const std::vector<int> offsets = MixerTopology::busChannelOffsets(bindings, attributedOffset);
    const std::vector<float> gains = state.busGains(bindings);

    MixerObservationWindow window{
        .continues = continued, .callbacks = counted.callbacks, .rejectedGains = counted.rejectedGains};
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        // The probe may have fewer buses than there are bindings, for example none when there is
        // no storage. Such a bus gets zeros and still has its row.
        const auto bus = index < counted.buses.size() ? counted.buses[index] : MixerProbeSample::Bus{};
        window.observations.push_back({.index = static_cast<int>(index),
                                       .key = bindings[index].appKey,
                                       .tapListPosition = bindings[index].tapListPosition,
                                       .channelOffset = offsets[index],
                                       .channelCount = tapChannelCount,
                                       .gain = gains[index],
                                       .nonZeroCallbacks = bus.nonZero,
                                       .energySum = bus.energySum,
                                       .energySampleCount = bus.energySamples,
                                       .nonFiniteCallbacks = bus.nonFinite});
    }
    return window;
}

bool mixerObservationsAreClean(std::span<const MixerBusObservation> observations, std::uint64_t rejectedGains) {
    // Silence is no fault here. An empty list passes as long as no gain was refused.
    return rejectedGains == 0 && std::ranges::all_of(observations, [](const MixerBusObservation& bus) {
               return bus.nonFiniteCallbacks == 0;
           });
}

}  // namespace lq
