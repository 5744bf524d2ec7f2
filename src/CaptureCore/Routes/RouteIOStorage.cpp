/*
 * Adds a tap's stereo samples to an output buffer once per audio cycle, at a gain that the main
 * thread can change meanwhile. Each cycle takes the newest gain and silences the output before it
 * looks at the shape of the buffers, so a refused cycle ends as silence. The gain crosses the
 * threads through a snapshot, and the counts through the tally's counters.
 */
#include "CaptureCore/Routes/RouteIOStorage.h"

#include "CaptureCore/Render/AudioBuffers.h"
#include "CaptureCore/Routes/RoutePipelineError.h"

#include <algorithm>

namespace lq {
namespace {

constexpr std::size_t stereo = 2;

/// The samples of the first buffer that has channels, in whole frames. Empty unless it is stereo.
std::span<float> firstStereoSamples(std::span<const AudioBuffer> buffers) noexcept {
    const AudioBuffer* first = findChannel(buffers, 0).buffer;
    if (!first || first->channelCount != stereo)
        return {};
    return first->samples.first(first->frameCount() * stereo);
}

}  // namespace

RouteIOStorage::RouteIOStorage(std::size_t capacityFrames, double sampleRate, float gain)
    : capacityFrames_(capacityFrames), gainSnapshot_({&gain, 1}), gain_(gain, sampleRate) {
    if (!captureAtomicsAreLockFree())
        throw RoutePipelineError(RouteStage::ioProc, "64-bit atomics are not lock-free");
    if (!isValidGain(gain))
        throw RoutePipelineError(RouteStage::ioProc, "route render storage allocation failed");
}

void RouteIOStorage::render(const IOCycle& cycle) noexcept {
    tally_.noteCallback(cycle.sampleTime);
    takePublishedGain();
    // Comes before the shape checks, so that the early return leaves silence and the mix below
    // starts from zeros.
    silence(cycle.output);

    const std::span<const float> input = tapSamples(cycle.input);
    const std::span<float> output = firstStereoSamples(cycle.output);
    // The output may be longer than the input: 1024 samples in pass with 2048 out, but not the
    // other way round.
    if (input.empty() || output.size() < input.size()) {
        tally_.noteFrameCount(0);
        tally_.noteGeometryMute();
        return;
    }

    tally_.noteFrameCount(input.size() / stereo);
    tally_.noteUsableGeometry();
    gain_.addTo(output, input, stereo);
    if (hasNonZeroSample(input))
        tally_.noteNonZeroBuffer();
}

void RouteIOStorage::takePublishedGain() noexcept {
    // The staged gain is looked at only after a newer one was read. An invalid one leaves the
    // ramp's target as it was.
    if (gainSnapshot_.readIfNewer(stagedGain_) && isValidGain(stagedGain_.gains.front()))
        gain_.setTarget(stagedGain_.gains.front());
}

std::span<const float> RouteIOStorage::tapSamples(std::span<const AudioBuffer> input) const noexcept {
    // With a second stream nobody can tell which is the tap, and the other may be a microphone.
    if (std::ranges::count_if(input, [](const AudioBuffer& buffer) { return buffer.channelCount > 0; }) != 1)
        return {};
    const std::span<const float> samples = firstStereoSamples(input);
    return samples.size() <= capacityFrames_ * stereo ? samples : std::span<const float>();
}

}  // namespace lq
