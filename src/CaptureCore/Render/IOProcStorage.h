#pragma once

#include "CaptureCore/Render/BusMixer.h"
#include "CaptureCore/Render/CallbackTally.h"
#include "CaptureCore/Render/CaptureRenderHook.h"
#include "CaptureCore/Render/FadeIn.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace lq {

/// The main path's render callback, with everything that it touches: it mixes the buses, runs the render hook and
/// writes the output.
///
/// It shares the ownership of its counters and of the hook's context, so keeping the storage is all it takes to keep a
/// callback safe whose removal was not confirmed. `render` runs on the audio thread, all else on the main thread.
class IOProcStorage {
public:
    /// Throws `CapturePipelineError` for a layout that is not valid.
    IOProcStorage(const RenderLayout& layout, std::shared_ptr<CaptureCounters> counters, CaptureRenderHook renderHook);
    IOProcStorage(const IOProcStorage&) = delete;
    IOProcStorage& operator=(const IOProcStorage&) = delete;

    /// Buffers of an unusable shape give silence and a dropout; a hook that refuses gives silence and a render fault.
    void render(const IOCycle& cycle) noexcept;

    [[nodiscard]] std::size_t busCount() const { return mixer_.busCount(); }
    /// The buses ramp to these from the next buffer on. False, with nothing published, unless there is one per bus.
    [[nodiscard]] bool publishGains(std::span<const float> gains) { return mixer_.publishGains(gains); }
    [[nodiscard]] MixerProbe& mixerProbe() { return mixer_.probe(); }
    [[nodiscard]] const MixerProbe& mixerProbe() const { return mixer_.probe(); }
    [[nodiscard]] const CaptureCounters& counters() const { return tally_.counters(); }

private:
    template <typename Value>
    using PerChannel = std::array<Value, RenderLayout::maximumChannelCount>;
    using Shape = BusMixer::InputShape;

    /// False when the shape of the buffers does not allow it.
    [[nodiscard]] bool play(const IOCycle& cycle) noexcept;
    [[nodiscard]] bool locateOutput(std::span<const AudioBuffer> output, const Shape& shape) noexcept;
    void deinterleave(std::span<const float> mix, const Shape& shape) noexcept;
    [[nodiscard]] bool runRenderHook(const Shape& shape) noexcept;
    void writeOutput(const Shape& shape) noexcept;

    BusMixer mixer_;
    CallbackTally tally_;
    const CaptureRenderHook renderHook_;
    FadeIn fadeIn_;

    PerChannel<std::vector<float>> planarInput_;
    PerChannel<std::vector<float>> planarOutput_;
    PerChannel<BufferChannel> outputChannels_{};  ///< In the current output.
};

}  // namespace lq
