#pragma once

#include "CaptureCore/Render/CaptureCounters.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace lq {

/// Turns what happens in an IOProc's calls into its `CaptureCounters`. Audio thread, but for `counters`.
class CallbackTally {
public:
    /// So many unusable buffers in a row are no passing glitch.
    static constexpr int geometryMutesPerRenderFault = 32;

    explicit CallbackTally(std::shared_ptr<CaptureCounters> counters);

    /// Counts the call, and a dropout when it does not begin where the one before ended.
    void noteCallback(std::optional<double> sampleTime) noexcept;
    /// The length of this call, from which the next one's start follows; 0 lets the next one start anywhere.
    void noteFrameCount(std::size_t frameCount) noexcept { previousFrameCount_ = frameCount; }

    /// The buffers had a shape that cannot be played.
    void noteGeometryMute() noexcept;
    void noteUsableGeometry() noexcept { consecutiveGeometryMutes_ = 0; }

    void noteNonZeroBuffer() noexcept { ++counters_->nonZeroBuffers; }
    void noteRenderFault() noexcept;

    [[nodiscard]] const CaptureCounters& counters() const { return *counters_; }

private:
    const std::shared_ptr<CaptureCounters> counters_;
    std::optional<double> previousSampleTime_;
    std::size_t previousFrameCount_ = 0;
    int consecutiveGeometryMutes_ = 0;
};

}  // namespace lq
