/*
 * Checks the queries that a capture build makes, against a simulated audio system whose calls can
 * fail or give wrong answers. firstFailure runs them in order and returns the first error, whose
 * stage and text the tests compare. The remaining tests read the format signature, decide whether
 * an object is still ours and ask for the render capacity, each from a device that is changed on
 * the way.
 */
#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Devices/OutputFormatSignature.h"
#include "support/CaptureFailure.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

// Comes back in the expected texts as "(OSStatus -50)".
constexpr AudioStatus failed{-50};
constexpr auto outputStreams = property::streams(PropertyScope::output);
constexpr auto outputConfiguration = property::streamConfiguration(PropertyScope::output);

struct AudioQueries : testing::Test {
    // The order of these members matters: the audio system is built on the scheduler, and the
    // device lives in the audio system.
    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
    SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);

    /// What a build asks, in its order.
    std::optional<CapturePipelineError> firstFailure() {
        // The first query that throws ends the run, so a fault in a later one shows only when
        // those before it succeed.
        auto failure = captureFailureOf([&] {
            std::ignore = readOutputFormatSignature(audio, readDefaultOutputDevice(audio).id);
            std::ignore = ownProcessObject(audio);
        });
        // Without this the fault of one case would still be there in the next and could hide its
        // error.
        audio.clearFaults();
        return failure;
    }
};

TEST_F(AudioQueries, EachFailedCallNamesItsStageAndStatus) {
    using enum CaptureStage;
    struct Case {
        Fault fault;
        CaptureStage stage;
        std::string text;
    };
    // Stream list and stream configuration are each asked twice, first for their size and then for
    // their content, and the call in the fault picks which one fails. The UID and the name share
    // one text, so only the stage tells them apart.
    for (auto [fault, stage, text] : {
             Case{{.property = property::defaultOutputDevice}, defaultOutput, "default output query failed"},
             Case{{.property = property::deviceUID}, defaultOutput, "string property query failed"},
             Case{{.property = property::name}, aggregate, "string property query failed"},
             Case{{.property = property::nominalSampleRate}, streamFormat, "output nominal sample-rate query failed"},
             Case{{AudioCall::itemCount, outputStreams}, streamFormat, "output stream-list size query failed"},
             Case{{AudioCall::get, outputStreams}, streamFormat, "output stream-list query failed"},
             Case{{.property = property::virtualFormat}, streamFormat, "output stream format query failed"},
             Case{{AudioCall::itemCount, outputConfiguration},
                  streamFormat,
                  "output stream-configuration size query failed"},
             Case{{AudioCall::get, outputConfiguration}, streamFormat, "output stream-configuration query failed"},
             Case{{AudioCall::processObject}, processTap, "could not exclude own audio process"},
         }) {
        fault.status = failed;
        audio.fail(fault);
        EXPECT_EQ(firstFailure(), CapturePipelineError(stage, text + " (OSStatus -50)"));
    }
    // With no fault left the same queries succeed, so the errors above came from the faults.
    EXPECT_EQ(firstFailure(), std::nullopt);
}

TEST_F(AudioQueries, AnAnswerThatCannotBeUsedFailsWithoutAStatus) {
    using enum CaptureStage;
    // NaN is neither above nor below zero, so it would slip past a check for rates of zero or
    // less, as infinity would.
    for (const double rate : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        audio.misreport(property::nominalSampleRate, rate);
        EXPECT_EQ(firstFailure(), CapturePipelineError(streamFormat, "output nominal sample rate is invalid"));
    }
    audio.misreport(outputStreams, {});
    EXPECT_EQ(firstFailure(), CapturePipelineError(streamFormat, "output device exposes no output streams"));
    audio.misreport(outputConfiguration, {});
    EXPECT_EQ(firstFailure(), CapturePipelineError(streamFormat, "output stream configuration is empty"));
    // Quitting and unplugging are not undone, so they come last and in this order: the default
    // device is asked for before the own process, and its error would hide the other.
    audio.ownProcess().quit();
    EXPECT_EQ(firstFailure(), CapturePipelineError(processTap, "own process object is unavailable"));
    speakers.unplug();
    EXPECT_EQ(firstFailure(), CapturePipelineError(defaultOutput, "no default output device"));
}

TEST_F(AudioQueries, TheSignatureChangesWithTheFormatAndWithNothingElse) {
    const OutputFormatSignature before = readOutputFormatSignature(audio, speakers.id());
    ASSERT_EQ(before.streams.size(), 1U);
    EXPECT_EQ(before.streams[0].virtualFormat, StreamFormat::float32(48000, 2));

    // The volume belongs to the device but not to its format, so the signature must stay equal.
    speakers.change([](DeviceDescription& device) { device.outputVolume = 1.0F; });
    EXPECT_EQ(readOutputFormatSignature(audio, speakers.id()), before);

    speakers.setSampleRate(44100);
    speakers.setOutputChannels(6);
    const OutputFormatSignature after = readOutputFormatSignature(audio, speakers.id());
    EXPECT_EQ(after.nominalSampleRate, 44100);
    EXPECT_EQ(after.outputChannelCount, 6);
    EXPECT_NE(after.streams, before.streams);
}

TEST_F(AudioQueries, AnObjectIsOursUnlessItIsGoneOrHasAnotherUID) {
    const AudioObjectID id = speakers.id();
    // Upper and lower case make no difference: the device calls itself "speakers".
    EXPECT_TRUE(isStillOurs(audio, id, property::deviceUID, "SPEAKERS"));
    EXPECT_FALSE(isStillOurs(audio, id, property::deviceUID, "headphones"));
    // A UID that cannot be read does not prove that the object is another's, so even a wrong one
    // passes. The fault lasts for one call. Once the object is gone, even the right UID is
    // refused.
    audio.fail({.property = property::deviceUID, .times = 1});
    EXPECT_TRUE(isStillOurs(audio, id, property::deviceUID, "headphones")) << "unreadable";
    speakers.unplug();
    EXPECT_FALSE(isStillOurs(audio, id, property::deviceUID, "speakers"));
}

TEST_F(AudioQueries, RenderCapacityIsNeverBelow4096Frames) {
    // 4096 is also the answer for an object that does not exist. Only a larger buffer, such as
    // 8192, raises it.
    EXPECT_EQ(readCapacityFrames(audio, speakers.id()), 4096);
    EXPECT_EQ(readCapacityFrames(audio, noAudioObject), 4096);
    audio.misreport(property::bufferFrameSize, 8192);
    EXPECT_EQ(readCapacityFrames(audio, speakers.id()), 8192);
}

}  // namespace
}  // namespace lq
