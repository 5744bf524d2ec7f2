/*
 * Turns each cycle of the graph into a call of the IOProc, between ports that hold one channel
 * each and buffers that hold them interleaved. `run` has `gather` copy the inputs and judge their
 * silence, then `call` fills the outputs, and whatever is left unwritten is zeroed. The slot's
 * state divides the work: the main thread changes the IOProc, the clock and the flags while
 * stopped, and the audio thread owns them while started. News goes back through atomics.
 */
#include "Platform/Audio/PipeWire/IO/CycleRunner.h"

#include "Platform/Audio/PipeWire/Model/DeviceList.h"
#include "Platform/Math/StereoFrames.h"

#include <algorithm>

namespace lq::pipewire {
namespace {

constexpr std::uint32_t tapChannels = 2;

}  // namespace

CycleRunner::CycleRunner(std::size_t tapCount, std::uint32_t outputChannels, bool waitsForSound)
    : waitsForSound_(waitsForSound), taps_(tapCount), inputBuffers_(tapCount),
      outputSamples_(std::size_t{outputChannels} * maximumCycleFrames) {
    // Sized once for the longest cycle, 2 * 8192 = 16384 floats a tap, so that no cycle has to
    // allocate.
    for (Tap& tap : taps_)
        tap.samples.resize(std::size_t{tapChannels} * maximumCycleFrames);
}

IOProc CycleRunner::exchangeIOProc(IOProc proc) {
    // A new IOProc plays again, even if output was switched off for the one before.
    playsOutput_ = true;
    return slot_.exchange(std::move(proc));
}

void CycleRunner::start() {
    if (slot_.isStarted())
        return;
    // These two belong to the audio thread once the slot has started, so they are set before it,
    // and a second start must not reach them.
    isAwake_ = !waitsForSound_;
    clock_.resumeAfterRest();
    slot_.start();
}

std::optional<std::uint32_t> CycleRunner::takeNewRate() {
    // Reading and clearing are one step, so a rate that arrives in between is not lost. Zero
    // stands for no news.
    const std::uint32_t rate = newRate_.exchange(0);
    return rate == 0 ? std::nullopt : std::optional(rate);
}

bool CycleRunner::run(std::span<float* const> inputs, std::span<float* const> outputs, const GraphTime& time) {
    bool hasNews = false;
    bool wroteOutputs = false;
    // The buffers hold no more than `maximumCycleFrames`; a longer cycle skips the IOProc.
    if (time.frames > 0 && time.frames <= maximumCycleFrames) {
        slot_.ifStarted([&](const IOProc& proc) {
            // Runs while asleep too, as this is what wakes the runner. The flag is tested
            // afterwards, so the IOProc gets the very cycle that woke it.
            hasNews = gather(inputs, time);
            if (std::exchange(rate_, time.rate) != time.rate) {
                newRate_ = time.rate;
                hasNews = true;
            }
            if (isAwake_)
                wroteOutputs = call(proc, outputs, time);
        });
    }
    // The ports' buffers are the server's, and hold the last cycle's sound until they are written.
    if (!wroteOutputs) {
        for (float* output : outputs) {
            if (output)
                std::fill_n(output, time.frames, 0.0F);
        }
    }
    return hasNews;
}

bool CycleRunner::gather(std::span<float* const> inputs, const GraphTime& time) {
    bool silenceChanged = false;
    for (std::size_t index = 0; index < taps_.size(); ++index) {
        Tap& tap = taps_[index];
        const auto samples = std::span(tap.samples).first(std::size_t{tapChannels} * time.frames);
        const bool hasSound = interleaveStereo(inputs[tapChannels * index], inputs[tapChannels * index + 1], samples);
        inputBuffers_[index] = {tapChannels, samples};

        isAwake_ = isAwake_ || hasSound;
        // At 48000 Hz with 1024 frames a cycle, the 47th silent cycle in a row makes 48128 frames
        // and the tap silent; one cycle with sound starts again from 0.
        tap.silentFrames = hasSound ? 0 : tap.silentFrames + time.frames;
        // Only this thread writes it, so a plain load tells whether it changes, and it is stored only when it does,
        // without a locked exchange in every cycle.
        const bool isSilent = tap.silentFrames >= time.rate;
        if (tap.isSilent.load(std::memory_order_relaxed) != isSilent) {
            tap.isSilent = isSilent;
            silenceChanged = true;
        }
    }
    return silenceChanged;
}

bool CycleRunner::call(const IOProc& proc, std::span<float* const> outputs, const GraphTime& time) {
    // A rest is rare: a load first spares every other cycle a locked write of the flag.
    if (hasRested_.load(std::memory_order_relaxed) && hasRested_.exchange(false))
        clock_.resumeAfterRest();

    const std::size_t channels = outputs.size();
    AudioBuffer output{.channelCount = static_cast<std::uint32_t>(channels)};
    if (playsOutput_)
        output.samples = std::span(outputSamples_).first(channels * time.frames);
    // What the IOProc leaves unwritten is then silence, not its previous output.
    std::ranges::fill(output.samples, 0.0F);

    proc({.input = inputBuffers_, .output = {&output, 1}, .sampleTime = clock_.advance(time)});

    if (!output.hasData())
        return false;
    if (channels == 2 && outputs[0] && outputs[1]) {
        deinterleaveStereo(output.samples, outputs[0], outputs[1]);
        return true;
    }
    for (std::size_t channel = 0; channel < channels; ++channel) {
        if (!outputs[channel])
            continue;
        // With 4 channels, frame 10 of channel 2 is sample 10 * 4 + 2 = 42.
        for (std::size_t frame = 0; frame < time.frames; ++frame)
            outputs[channel][frame] = output.samples[frame * channels + channel];
    }
    return true;
}

}  // namespace lq::pipewire
