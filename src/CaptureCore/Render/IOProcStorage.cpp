/*
 * Takes one IO cycle from input buffers to output buffers. `render` silences the output first,
 * then `play` mixes the buses, splits the mix into planar channels, runs the hook on them and
 * writes the result. A step that fails just returns, and the silence stays. The planar buffers and
 * `outputChannels_` are scratch space that is filled anew for the current cycle, while the fade
 * and the tally carry over to the next.
 */
#include "CaptureCore/Render/IOProcStorage.h"

#include "CaptureEvents/CapturePipelineError.h"
#include "Platform/Math/StereoFrames.h"

#include <algorithm>
#include <utility>

namespace lq {
namespace {

// Hands the layout through, so that the check can sit in the initializer of `mixer_`, the first
// member: a bad layout throws before anything is built from it.
const RenderLayout& validated(const RenderLayout& layout) {
    if (!layout.isValid()) {
        throw CapturePipelineError{CaptureStage::ioProc, "render storage allocation failed"};
    }
    return layout;
}

}  // namespace

IOProcStorage::IOProcStorage(const RenderLayout& layout, std::shared_ptr<CaptureCounters> counters,
                             CaptureRenderHook renderHook)
    : mixer_(validated(layout)), tally_(std::move(counters)), renderHook_(std::move(renderHook)),
      fadeIn_(layout.fadeIn ? FadeIn{layout.sampleRate} : FadeIn{}) {
    // Sized here once, so that `render` can fill them without allocating. With a capacity of one
    // channel the second pair stays empty.
    for (int channel = 0; channel < layout.channelCapacity; ++channel) {
        planarInput_[channel].resize(layout.capacityFrames);
        planarOutput_[channel].resize(layout.capacityFrames);
    }
}

void IOProcStorage::render(const IOCycle& cycle) noexcept {
    tally_.noteCallback(cycle.sampleTime);
    // Whatever is not written below, be it a spare channel or the whole buffer, must be silent.
    silence(cycle.output);
    if (play(cycle)) {
        tally_.noteUsableGeometry();
    } else {
        tally_.noteGeometryMute();
    }
}

// False counts as a geometry mute, true ends a run of them. A hook that refuses still returns
// true, because the buffers themselves were usable.
bool IOProcStorage::play(const IOCycle& cycle) noexcept {
    if (cycle.input.empty() || cycle.output.empty()) {
        return false;
    }
    mixer_.takePublishedGains();
    const auto shape = mixer_.locateBuses(cycle.input);
    if (!shape) {
        return false;
    }
    // Noted before the shape can be turned down, because a muted buffer takes up time too and the
    // next call is expected to start after it.
    tally_.noteFrameCount(shape->frameCount);
    if (!shape->isMixable) {
        return false;
    }

    // Mixed before the output is looked at, so sound on the input is counted even when the output
    // cannot take it.
    const BusMixer::Mix mix = mixer_.mix(*shape);
    if (mix.heardSound) {
        tally_.noteNonZeroBuffer();
    }
    if (!locateOutput(cycle.output, *shape)) {
        return false;
    }

    deinterleave(mix.samples, *shape);
    if (runRenderHook(*shape)) {
        writeOutput(*shape);
    } else {
        tally_.noteRenderFault();
    }
    return true;
}

// Collects the first channels of the output across its buffers. For stereo, two mono buffers give
// channel 0 of each, and one buffer of six channels gives its channels 0 and 1. The entries point
// into `output`, so they hold for this cycle only.
bool IOProcStorage::locateOutput(std::span<const AudioBuffer> output, const Shape& shape) noexcept {
    std::size_t found = 0;
    for (const AudioBuffer& buffer : output) {
        if (!buffer.hasData()) {
            continue;
        }
        for (std::size_t index = 0; index < buffer.channelCount && found < shape.channelCount; ++index) {
            // Only buffers that are really used must be long enough; those after the last needed
            // channel are not checked.
            if (buffer.frameCount() < shape.frameCount) {
                return false;
            }
            outputChannels_[found++] = {&buffer, index};
        }
    }
    return found == shape.channelCount;
}

void IOProcStorage::deinterleave(std::span<const float> mix, const Shape& shape) noexcept {
    if (shape.channelCount == 2) {
        deinterleaveStereo(mix.first(2 * shape.frameCount), planarInput_[0].data(), planarInput_[1].data());
        return;
    }
    for (std::size_t channel = 0; channel < shape.channelCount; ++channel) {
        for (std::size_t frame = 0; frame < shape.frameCount; ++frame) {
            planarInput_[channel][frame] = mix[frame * shape.channelCount + channel];
        }
    }
}

// Without a hook the input is copied, so `writeOutput` can read `planarOutput_` in both cases.
bool IOProcStorage::runRenderHook(const Shape& shape) noexcept {
    if (!renderHook_.function) {
        for (std::size_t channel = 0; channel < shape.channelCount; ++channel) {
            std::copy_n(planarInput_[channel].begin(), shape.frameCount, planarOutput_[channel].begin());
        }
        return true;
    }
    const PerChannel<const float*> inputPointers{planarInput_[0].data(), planarInput_[1].data()};
    const PerChannel<float*> outputPointers{planarOutput_[0].data(), planarOutput_[1].data()};
    return renderHook_.function(renderHook_.context.get(), inputPointers.data(), outputPointers.data(),
                                static_cast<int>(shape.frameCount), static_cast<int>(shape.channelCount));
}

void IOProcStorage::writeOutput(const Shape& shape) noexcept {
    for (std::size_t channel = 0; channel < shape.channelCount; ++channel)
        fadeIn_.apply(std::span{planarOutput_[channel]}.first(shape.frameCount));
    // Most often both channels are the two of one buffer.
    const AudioBuffer* const buffer = outputChannels_[0].buffer;
    // Needs the pair in left, right order at the start of a buffer of exactly two channels.
    // Anything else, such as two mono buffers or a wider one, is written channel by channel.
    if (shape.channelCount == 2 && buffer->channelCount == 2 && outputChannels_[1].buffer == buffer &&
        outputChannels_[0].index == 0 && outputChannels_[1].index == 1) {
        interleaveStereo(planarOutput_[0].data(), planarOutput_[1].data(), buffer->samples.first(2 * shape.frameCount));
    } else {
        for (std::size_t channel = 0; channel < shape.channelCount; ++channel) {
            const BufferChannel destination = outputChannels_[channel];
            for (std::size_t frame = 0; frame < shape.frameCount; ++frame)
                destination[frame] = planarOutput_[channel][frame];
        }
    }
    // After the loop over the channels, because both must fade from the same position. A buffer
    // that the hook refused does not get here, so the fade waits for the first one that is
    // written.
    fadeIn_.advance(shape.frameCount);
}

}  // namespace lq
