#include "CaptureCore/Devices/TapChannelAttribution.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using Streams = std::vector<InputStreamInfo>;
using enum TapChannelAttribution::Derivation;

TEST(TapChannelAttribution, SinglesOutTheTapOrSaysWhyItCannot) {
    struct Case {
        Streams streams;
        TapChannelAttribution expected;
    };
    for (const auto& [streams, expected] : {
             Case{{}, {0, 2, positionalFallback, "input stream geometry unreadable"}},
             Case{{{2}}, {0, 2, singleStream, "single 2-channel input stream"}},
             Case{{{2, terminal::microphone, 0}, {2, 0, 2}},
                  {2, 2, terminalTypeElimination,
                   "stream 2 of 2, channels [2..3] of 4; hardware-input streams eliminated by terminal type"}},
             Case{{{1}, {2, 0x301}, {2, 0x401}},
                  {1, 2, terminalTypeElimination,
                   "stream 2 of 3, channels [1..2] of 5; hardware-input streams eliminated by terminal type"}},
             Case{{{2, 0x201}},
                  {0, 2, positionalFallback, "0 tap-width candidates among 1 streams (2 channels); cannot attribute"}},
             Case{{{2}, {2}},
                  {0, 2, positionalFallback, "2 tap-width candidates among 2 streams (4 channels); cannot attribute"}},
             Case{{{1, terminal::microphone}, {2, 0, 4}},
                  {0, 2, positionalFallback,
                   "candidate stream 2's starting channel (4) disagrees with configuration order (1); cannot "
                   "attribute"}},
         }) {
        const auto attribution = TapChannelAttribution::of(streams);
        EXPECT_EQ(attribution, expected) << attribution.detail;
    }
}

TEST(InputStreams, AreDescribedByWidthPlaceAndTerminal) {
    EXPECT_EQ(describeInputStreams({}), "none");
    EXPECT_EQ(describeInputStreams(Streams{{1, terminal::microphone, 7}, {2}, {2, 0x8000ABCD}}),
              "1ch@0/'micr', 2ch@1/0x0, 2ch@3/0x8000abcd");
}

TEST(InputStreams, AreMatchedToBuffersByStartingChannelAllOrNothing) {
    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
    audio.plugIn(sampleDevices::headset);
    const AudioObjectID tap = *audio.createProcessTap(TapDescription::globalExcluding({}));
    const AudioObjectID aggregate = *audio.createAggregate(
        {.uid = "test", .mainSubDeviceUID = "headset", .tapUIDs = {*audio.get(tap, property::tapUID)}});
    constexpr auto inputStreams = property::streams(PropertyScope::input);
    const AudioObjectList ids = *audio.get(aggregate, inputStreams);

    audio.misreport(inputStreams, {ids[1], ids[0]});
    EXPECT_EQ(readInputStreams(audio, aggregate), (Streams{{2, terminal::microphone, 0}, {2, terminal::unknown, 2}}));
    audio.clearFaults();

    const Streams unmatched{{2}, {2}};
    for (const std::uint32_t startingChannel : {0, 1, 2}) {
        audio.misreport(property::startingChannel, startingChannel, ids[1]);
        EXPECT_EQ(readInputStreams(audio, aggregate), unmatched) << startingChannel;
    }
    audio.misreport(inputStreams, {ids[0]});
    EXPECT_EQ(readInputStreams(audio, aggregate), unmatched);
    EXPECT_EQ(readInputStreams(audio, noAudioObject), Streams{});
}

}  // namespace
}  // namespace lq
