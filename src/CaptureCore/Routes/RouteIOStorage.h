#pragma once

#include "CaptureCore/Render/CallbackTally.h"
#include "CaptureCore/Render/GainRamp.h"
#include "CaptureCore/Render/GainSnapshot.h"
#include "Platform/Audio/IOProc.h"

namespace lq {

/// A route's render callback, with everything that it touches: it copies one stereo tap to one stereo output at a gain.
///
/// `render` runs on the audio thread, all else on the main thread.
class RouteIOStorage {
public:
    /// A buffer longer than `capacityFrames` is refused. Throws `RoutePipelineError` for a gain outside 0...1.
    RouteIOStorage(std::size_t capacityFrames, double sampleRate, float gain);

    /// Buffers of an unusable shape give silence and a dropout. Samples are neither checked nor repaired.
    void render(const IOCycle& cycle) noexcept;

    /// The sound ramps to it from the next buffer on. One outside 0...1 is ignored.
    void publishGain(float gain) { gainSnapshot_.publish({&gain, 1}); }

    [[nodiscard]] const CaptureCounters& counters() const { return tally_.counters(); }

private:
    void takePublishedGain() noexcept;
    /// The samples of the only input that has channels, if it can be played. Empty otherwise.
    [[nodiscard]] std::span<const float> tapSamples(std::span<const AudioBuffer> input) const noexcept;

    const std::size_t capacityFrames_;
    GainSnapshot gainSnapshot_;
    GainSnapshot::Reading stagedGain_;
    GainRamp gain_;
    CallbackTally tally_{std::make_shared<CaptureCounters>()};
};

}  // namespace lq
