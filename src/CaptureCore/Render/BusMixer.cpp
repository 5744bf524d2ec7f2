/*
 * Turns one input buffer into one mix. `takePublishedGains` moves the targets of the gain ramps,
 * `locateBuses` leaves in each bus pointers into the input, and `mix` reads through these, so it
 * needs a mixable shape from the same, still valid input. The sample buffers get their full size
 * in the constructor and are reused for each call.
 */
#include "CaptureCore/Render/BusMixer.h"

#include <algorithm>

namespace lq {

// The order of the members matters here: both capacities must be set before `gathered_` is sized,
// and `gathered_` before `mix_`. A layout of 512 frames and 2 channels gives each 1024 samples.
BusMixer::BusMixer(const RenderLayout& layout)
    : capacityFrames_(layout.capacityFrames), channelCapacity_(layout.channelCapacity),
      gathered_(capacityFrames_ * channelCapacity_), mix_(gathered_.size()), mixerSnapshot_(layout.busGains) {
    for (std::size_t index = 0; index < layout.busGains.size(); ++index) {
        buses_.push_back({.channelOffset = static_cast<std::size_t>(layout.busChannelOffsets[index]),
                          .gain = GainRamp{layout.busGains[index], layout.sampleRate}});
    }
}

void BusMixer::takePublishedGains() noexcept {
    if (!mixerSnapshot_.readIfNewer(publishedGains_)) {
        return;
    }
    const auto gains = std::span{publishedGains_.gains}.first(buses_.size());
    // The gains are taken all together or not at all: one invalid value leaves every ramp at its
    // former target.
    if (!std::ranges::all_of(gains, isValidGain)) {
        probe_.noteRejectedGains();
        return;
    }
    for (std::size_t index = 0; index < buses_.size(); ++index) {
        buses_[index].gain.setTarget(gains[index]);
    }
}

std::optional<BusMixer::InputShape> BusMixer::locateBuses(std::span<const AudioBuffer> input) noexcept {
    std::optional<std::size_t> frameCount;
    for (Bus& bus : buses_) {
        for (std::size_t index = 0; index < channelCapacity_; ++index) {
            // With an offset of 2 and two stereo buffers, channels 2 and 3 are found as 0 and 1 of
            // the second buffer. Since the numbers are consecutive, a bus can lack only its last
            // channels, never one in the middle.
            const BufferChannel channel = findChannel(input, bus.channelOffset + index);
            bus.channels[index] = channel;
            if (!channel.buffer) {
                continue;
            }
            // Returning here leaves some buses with channels of an earlier input, so nothing may
            // be mixed until a later call succeeds.
            if (!channel.buffer->hasData() || (frameCount && *frameCount != channel.frameCount())) {
                return std::nullopt;
            }
            frameCount = channel.frameCount();
        }
    }

    InputShape shape{.frameCount = frameCount.value_or(0), .channelCount = foundChannelCount(buses_.front())};
    // A lone bus plays what there is. Among several, a missing channel means that none is where it was thought to be.
    const auto isWhole = [this](const Bus& bus) { return foundChannelCount(bus) == channelCapacity_; };
    const bool foundChannels = buses_.size() == 1 ? shape.channelCount > 0 : std::ranges::all_of(buses_, isWhole);
    // The upper limit keeps `mix_` and `gathered_` from being overrun.
    shape.isMixable = foundChannels && shape.frameCount >= 1 && shape.frameCount <= capacityFrames_;
    return shape;
}

BusMixer::Mix BusMixer::mix(const InputShape& shape) noexcept {
    const auto sum = std::span{mix_}.first(shape.frameCount * shape.channelCount);
    std::ranges::fill(sum, 0.0F);
    bool heardSound = false;
    for (std::size_t index = 0; index < buses_.size(); ++index) {
        const auto input = interleavedInput(buses_[index], shape);
        const bool heard = hasNonZeroSample(input);
        buses_[index].gain.addTo(sum, input, shape.channelCount);
        // The input may lie in `gathered_`, which the next bus overwrites, so it has to be
        // measured within this turn.
        measure(index, input, heard);
        heardSound = heardSound || heard;
    }
    return {sum, heardSound};
}

std::size_t BusMixer::foundChannelCount(const Bus& bus) const noexcept {
    return std::ranges::count_if(bus.channels, [](const BufferChannel& channel) { return channel.buffer != nullptr; });
}

std::span<const float> BusMixer::interleavedInput(const Bus& bus, const InputShape& shape) noexcept {
    const std::size_t sampleCount = shape.frameCount * shape.channelCount;
    // The usual case: the bus is one whole stream, and is read where it lies.
    if (const BufferChannel& first = bus.channels.front();
        first.index == 0 && first.buffer->channelCount == shape.channelCount) {
        return first.buffer->samples.first(sampleCount);
    }
    for (std::size_t index = 0; index < shape.channelCount; ++index) {
        const BufferChannel channel = bus.channels[index];
        for (std::size_t frame = 0; frame < shape.frameCount; ++frame) {
            // Packs the bus's channels together. For a stereo bus on channels 2 and 3 of a
            // four-channel buffer, frame 1 of its second channel is read from sample 7 and written
            // to sample 3.
            gathered_[frame * shape.channelCount + index] = channel[frame];
        }
    }
    return std::span{gathered_}.first(sampleCount);
}

void BusMixer::measure(std::size_t busIndex, std::span<const float> input, bool heard) noexcept {
    if (heard) {
        probe_.noteNonZero(busIndex);
    }
    // Silence skips the sum, as its energy is 0, but its samples still count. A not-a-number
    // passes as heard, so it does reach the sum.
    if (probe_.energyArmed() && !probe_.addEnergy(busIndex, input.size(), heard ? energyOf(input) : 0)) {
        probe_.noteNonFinite(busIndex);
    }
}

}  // namespace lq
