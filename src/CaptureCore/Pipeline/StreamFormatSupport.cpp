/*
 * Judges whether a stream format can go through the path, and describes one as text. The input and
 * output checks each test the channel count for their own side, then share one test of sample
 * layout and rate. No state is kept between calls.
 */
#include "CaptureCore/Pipeline/StreamFormatSupport.h"

#include <fmt/core.h>

#include <cmath>

namespace lq {

namespace {

bool isPlanar(const StreamFormat& format) {
    return (format.formatFlags & StreamFormat::nonInterleavedFlag) != 0;
}

// The rate limit itself fails, so 32000 Hz is refused and 44100 Hz passes. Infinity would pass the
// comparison alone, hence the finite test.
bool canBeRendered(const StreamFormat& format) {
    return isPackedFloat32(format) && std::isfinite(format.sampleRate) &&
           format.sampleRate > highestUnsupportedSampleRate;
}

}  // namespace

bool isPackedFloat32(const StreamFormat& format) {
    constexpr auto wantedFlags = StreamFormat::floatFlag | StreamFormat::packedFlag;
    constexpr auto judgedFlags = wantedFlags | StreamFormat::bigEndianFlag;
    // A planar buffer holds one channel, so its frame is 4 bytes; interleaved stereo needs 4 * 2 =
    // 8.
    const std::size_t frameBytes = sizeof(float) * (isPlanar(format) ? 1 : format.channelsPerFrame);
    return format.formatID == StreamFormat::linearPCM && (format.formatFlags & judgedFlags) == wantedFlags &&
           format.bitsPerChannel == 32 && format.framesPerPacket == 1 && format.bytesPerFrame == frameBytes &&
           format.bytesPerPacket == frameBytes;
}

bool captureInputFormatIsSupported(const StreamFormat& format, std::size_t busCount) {
    // Three buses accept 2 or 6 channels. The lower bound keeps a count of zero from matching a
    // format without channels.
    const bool holdsEveryBus = busCount >= 2 && format.channelsPerFrame == 2 * busCount;
    return (format.channelsPerFrame == 2 || holdsEveryBus) && canBeRendered(format);
}

bool captureOutputFormatIsSupported(const StreamFormat& format) {
    return format.channelsPerFrame == 2 && canBeRendered(format);
}

std::string describeStreamFormat(const StreamFormat& format) {
    return fmt::format("{:.0f}Hz/{}ch/{}bit/{}/flags=0x{:X}", std::trunc(format.sampleRate), format.channelsPerFrame,
                       format.bitsPerChannel, isPlanar(format) ? "planar" : "interleaved", format.formatFlags);
}

}  // namespace lq
