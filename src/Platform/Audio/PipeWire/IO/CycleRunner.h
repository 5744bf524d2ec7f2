#pragma once

#include "Platform/Audio/PipeWire/IO/IOProcSlot.h"
#include "Platform/Audio/PipeWire/IO/SampleClock.h"

#include <vector>

namespace lq::pipewire {

/// An aggregate's work on the audio thread: it interleaves the graph's channels for the IOProc, and keeps watch on
/// which taps are silent and at what rate the graph runs.
class CycleRunner {
public:
    CycleRunner(std::size_t tapCount, std::uint32_t outputChannels, bool waitsForSound);

    // Main thread.

    /// While stopped. Answers the IOProc that it held.
    IOProc exchangeIOProc(IOProc proc);
    /// While stopped; holds until the next IOProc.
    void switchOffOutput() { playsOutput_ = false; }
    void start();
    void stop() { slot_.stop(); }

    // Any thread.

    [[nodiscard]] bool isStarted() const { return slot_.isStarted(); }
    /// Whether the tap has carried nothing but zeros for the last second of running.
    [[nodiscard]] bool isSilent(std::size_t tap) const { return taps_[tap].isSilent; }
    /// The graph's rate, if it has been seen for the first time or has changed since the last call.
    [[nodiscard]] std::optional<std::uint32_t> takeNewRate();
    /// The graph has stopped running this node.
    void noteRest() { hasRested_ = true; }

    /// Audio thread. `inputs` holds left and right of each tap; any channel may be null. True when there is news of the
    /// silence or the rate.
    [[nodiscard]] bool run(std::span<float* const> inputs, std::span<float* const> outputs, const GraphTime& time);

private:
    struct Tap {
        std::vector<float> samples;
        std::uint64_t silentFrames = 0;
        std::atomic<bool> isSilent = false;
    };

    bool gather(std::span<float* const> inputs, const GraphTime& time);
    /// True when it wrote every output port.
    bool call(const IOProc& proc, std::span<float* const> outputs, const GraphTime& time);

    const bool waitsForSound_;
    IOProcSlot slot_;
    std::atomic<bool> hasRested_ = false;
    std::atomic<std::uint32_t> newRate_ = 0;

    // The audio thread's while started.
    std::vector<Tap> taps_;
    std::vector<AudioBuffer> inputBuffers_;
    std::vector<float> outputSamples_;
    SampleClock clock_;
    std::uint32_t rate_ = 0;
    bool isAwake_ = false;
    bool playsOutput_ = true;
};

}  // namespace lq::pipewire
