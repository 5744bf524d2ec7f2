#pragma once

#include <cstddef>
#include <span>

namespace lq {

/// Raises a new path's first frames from silence, so that it does not start with a click. Audio thread.
class FadeIn {
public:
    /// No fade: full level from the first frame.
    FadeIn() = default;
    explicit FadeIn(double sampleRate);

    /// Fades one channel of the current buffer.
    void apply(std::span<float> channel) const noexcept;
    /// Moves on to the next buffer.
    void advance(std::size_t frameCount) noexcept;

private:
    std::size_t fadeFrames_ = 0;
    std::size_t fadeFramesDone_ = 0;
    float fadeStepPerFrame_ = 1;
};

}  // namespace lq
