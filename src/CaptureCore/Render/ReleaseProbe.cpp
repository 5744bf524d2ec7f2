/*
 * Silences the output of a callback and checks its input for sound on a range of channels. The
 * input must first match the expected buffer widths, since the channel numbers mean something only
 * in that shape. The results are counts and one flag.
 */
#include "CaptureCore/Render/ReleaseProbe.h"

#include "CaptureCore/Render/AudioBuffers.h"

#include <algorithm>
#include <utility>

namespace lq {

std::unique_ptr<ReleaseProbe> ReleaseProbe::create(std::uint32_t firstChannel, std::uint32_t channelCount,
                                                   std::vector<std::uint32_t> bufferChannelCounts) {
    // The limit concerns the number of buffers, not their channels; an empty list passes.
    if (bufferChannelCounts.size() > maximumBufferCount) {
        return nullptr;
    }
    return std::unique_ptr<ReleaseProbe>{new ReleaseProbe{firstChannel, channelCount, std::move(bufferChannelCounts)}};
}

ReleaseProbe::ReleaseProbe(std::uint32_t firstChannel, std::uint32_t channelCount,
                           std::vector<std::uint32_t> bufferChannelCounts)
    : firstChannel_(firstChannel), channelCount_(channelCount), bufferChannelCounts_(std::move(bufferChannelCounts)) {}

void ReleaseProbe::process(const IOCycle& cycle) noexcept {
    ++callbackCount_;
    silence(cycle.output);
    // An empty input counts as a callback but neither as a valid layout nor as a mismatch.
    if (cycle.input.empty() || channelCount_ == 0) {
        return;
    }
    // Number, order and widths must all agree: with 2 and 1 expected, an input of 1 and 2 is a
    // mismatch.
    if (!std::ranges::equal(cycle.input, bufferChannelCounts_, {}, &AudioBuffer::channelCount)) {
        layoutMismatch_.store(true, std::memory_order_relaxed);
        return;
    }
    ++validLayoutCount_;
    if (hearsSound(cycle.input)) {
        ++soundCount_;
    }
}

// With two buffers of two channels, a first channel of 2 and a count of 2 watch the second buffer.
// The search ends at the first sample that is not 0, so silence is the case that costs the most.
bool ReleaseProbe::hearsSound(std::span<const AudioBuffer> input) const noexcept {
    for (std::size_t index = 0; index < channelCount_; ++index) {
        const BufferChannel channel = findChannel(input, firstChannel_ + index);
        for (std::size_t frame = 0; frame < channel.frameCount(); ++frame) {
            if (channel[frame] != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace lq
