#pragma once

#include <memory>
#include <string>

namespace lq {

/// What the render-hook provider is told about a freshly built path.
struct CaptureRenderConfiguration {
    std::string deviceUID;  ///< Of the real output, not of our aggregate.
    std::string deviceName;
    double sampleRate = 0;
    int channelCount = 0;       ///< 1 or 2.
    int maximumFrameCount = 0;  ///< The most frames that one call may carry.

    bool operator==(const CaptureRenderConfiguration&) const = default;
};

/// The processor that a path runs on every buffer. Without a function the sound passes unchanged.
struct CaptureRenderHook {
    /// Called on the audio thread with one planar buffer per channel. False is a render fault.
    using Function = bool (*)(void* context, const float* const* inputs, float* const* outputs, int frameCount,
                              int channelCount);

    /// Shared with the render storage, so that it lives for as long as a callback can reach it.
    std::shared_ptr<void> context;
    Function function = nullptr;
};

}  // namespace lq
