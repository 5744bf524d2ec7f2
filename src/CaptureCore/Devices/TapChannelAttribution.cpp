/*
 * Finds the tap among an aggregate's input channels by ruling out streams of another width or with
 * a hardware terminal. An answer needs exactly one stream left over; otherwise the result is the
 * fallback with its reason in the detail. The position comes from the order of the streams, and a
 * reported starting channel serves only as a cross-check.
 */
#include "CaptureCore/Devices/TapChannelAttribution.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace lq {

TapChannelAttribution TapChannelAttribution::of(std::span<const InputStreamInfo> streams, int tapWidth) {
    const auto undecided = [tapWidth](std::string why) {
        return TapChannelAttribution{0, tapWidth, Derivation::positionalFallback, std::move(why)};
    };
    const auto couldBeTheTap = [tapWidth](const InputStreamInfo& stream) {
        return stream.channelCount == tapWidth && !isHardwareInputTerminalType(stream.terminalType);
    };

    if (streams.empty()) {
        return undecided("input stream geometry unreadable");
    }
    // A lone stream that fails the test goes on to the count below, which finds no candidate and
    // gives the fallback.
    if (streams.size() == 1 && couldBeTheTap(streams.front())) {
        return {0, tapWidth, Derivation::singleStream, fmt::format("single {}-channel input stream", tapWidth)};
    }
    const int total = totalChannelCount(streams);
    if (const auto candidates = std::ranges::count_if(streams, couldBeTheTap); candidates != 1) {
        return undecided(fmt::format("{} tap-width candidates among {} streams ({} channels); cannot attribute",
                                     candidates, streams.size(), total));
    }

    const std::size_t index = std::ranges::find_if(streams, couldBeTheTap) - streams.begin();
    // A one-channel microphone followed by a stereo tap gives index 1 and offset 1, so the tap has
    // channels [1..2] of 3.
    const int offset = totalChannelCount(streams.first(index));
    // A stream without a reported starting channel takes the computed offset here and so passes;
    // only a real contradiction is refused.
    if (const int reported = streams[index].startingChannelOffset.value_or(offset); reported != offset) {
        return undecided(fmt::format(
            "candidate stream {}'s starting channel ({}) disagrees with configuration order ({}); cannot attribute",
            index + 1, reported, offset));
    }
    return {offset, tapWidth, Derivation::terminalTypeElimination,
            fmt::format("stream {} of {}, channels [{}..{}] of {}; hardware-input streams eliminated by terminal type",
                        index + 1, streams.size(), offset, offset + tapWidth - 1, total)};
}

std::string_view rawValue(TapChannelAttribution::Derivation derivation) {
    using enum TapChannelAttribution::Derivation;
    switch (derivation) {
    case singleStream: return "single-stream";
    case terminalTypeElimination: return "terminal-type-elimination";
    case positionalFallback: break;
    }
    return "positional-fallback";
}

}  // namespace lq
