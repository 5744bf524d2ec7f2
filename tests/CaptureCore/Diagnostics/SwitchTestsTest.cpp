#include "CaptureCore/Diagnostics/SwitchTests/DefaultOutputSwitching.h"
#include "CaptureCore/Diagnostics/SwitchTests/OutputFormatSwitching.h"
#include "CaptureCore/SimulatedPipeline.h"

namespace lq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Duration timeout = 5s;

class DefaultOutputSwitchTest : public SimulatedPipeline {
protected:
    DefaultOutputSwitchTest() { startAndPlay(); }

    CaptureDeviceSwitchTestReport run(int switches, bool requireAirPodsSpeakerPair = false) {
        return scheduler.run(
            runDefaultOutputSwitchTest(scheduler, audio, *pipeline, switches, requireAirPodsSpeakerPair, timeout));
    }

    std::string refusalOf(bool requireAirPodsSpeakerPair) {
        return captureFailureOf([&] { run(1, requireAirPodsSpeakerPair); }).value().detail;
    }

    AudioObjectID defaultOutput() { return *audio.get(systemAudioObject, property::defaultOutputDevice); }
};

TEST_F(DefaultOutputSwitchTest, SwitchesAtLeastOnceAndComesBack) {
    audio.plugIn(sampleDevices::headphones);
    audio.plugIn({.uid = "desk", .name = "Studio speakers"});
    EXPECT_THAT(run(0).text(),
                AllOf(StartsWith("Lumaquintrel — Default Output Switch Test\nGenerated: 2025-06-15T12:00:"),
                      HasSubstr("Z\nPASS — overall\n"
                                "Pair: Speakers ↔ Studio speakers | requiredAirPodsSpeakers=false\n"
                                "Switches: completed=1/1 rebuilds=2\n"
                                "Restore: original=Speakers restored=true final=Speakers\n"
                                "Final counters: callbacks="),
                      HasSubstr("\nFinal transition: reason=defaultOutput duration="), HasSubstr("\nLast settle: ")));
    EXPECT_EQ(levelOn(speakers), processed);
}

TEST_F(DefaultOutputSwitchTest, PrefersAirPodsAndSpeakersWhateverPlays) {
    audio.plugIn({.uid = "buds", .name = "Kim’s airpods"});
    SimulatedDevice& headphones = audio.plugIn(sampleDevices::headphones);
    headphones.makeDefaultOutput();
    scheduler.advance(timeout);

    // One rebuild to get to the speakers, three switches, and one to get back.
    EXPECT_THAT(run(3).text(), HasSubstr("PASS — overall\n"
                                         "Pair: Speakers ↔ Kim’s airpods | requiredAirPodsSpeakers=true\n"
                                         "Switches: completed=3/3 rebuilds=5\n"));
    EXPECT_EQ(defaultOutput(), headphones.id());
}

TEST_F(DefaultOutputSwitchTest, DoesNotBeginWithoutItsDevices) {
    EXPECT_EQ(refusalOf(false), "two output devices are required; available: Speakers");
    audio.plugIn(sampleDevices::headphones);
    EXPECT_EQ(refusalOf(true), "AirPods and speakers must both be connected; available: Headphones, Speakers");
    pipeline->release();
    EXPECT_EQ(refusalOf(false), "current default output is missing from the device list");
    EXPECT_EQ(audio.callCount(AudioCall::set), 0);
}

TEST_F(DefaultOutputSwitchTest, ATimeoutEndsTheSwitchingButNotTheRestore) {
    audio.plugIn(sampleDevices::headphones);
    audio.fail({.call = AudioCall::set, .status = AudioStatus::ok, .after = 1, .times = 1});
    const auto report = run(3);
    EXPECT_EQ(report.completedSwitches, 1);
    EXPECT_THAT(report.failures,
                ElementsAre(HasSubstr("timed out waiting for Speakers; running=true, current=Headphones")));
    EXPECT_TRUE(report.originalDeviceRestored);
    EXPECT_THAT(report.text(), AllOf(HasSubstr("\nFAIL — overall\n"), EndsWith("\nFAIL — " + report.failures.at(0))));
}

TEST_F(DefaultOutputSwitchTest, SetsTheDefaultBackAlsoWhenThePipelineNeverFollowed) {
    audio.plugIn(sampleDevices::headphones);
    audio.misreport(property::defaultOutputDevice, speakers.id());
    const auto report = run(1);
    audio.clearFaults();
    EXPECT_THAT(report.failures,
                ElementsAre(HasSubstr("timed out waiting for Headphones; running=true, current=Speakers")));
    EXPECT_TRUE(report.originalDeviceRestored);
    EXPECT_EQ(defaultOutput(), speakers.id());
}

TEST_F(DefaultOutputSwitchTest, ReportsAnOutputThatCannotBeSetBack) {
    audio.plugIn(sampleDevices::headphones);
    audio.fail({.call = AudioCall::set, .after = 1});
    const auto report = run(1);
    EXPECT_THAT(report.failures, ElementsAre(StartsWith("original output restore failed: "),
                                             "original default output was not restored"));
    EXPECT_THAT(report.text(), HasSubstr("\nRestore: original=Speakers restored=false final=Headphones\n"));
}

class FormatSwitchTest : public SimulatedPipeline {
protected:
    CaptureFormatSwitchTestReport run(int switches) {
        return scheduler.run(runOutputFormatRebuildTest(scheduler, audio, *pipeline, switches, timeout));
    }

    /// Does something once the first switch has been rebuilt for, and `delay` has passed.
    void afterFirstRebuild(Duration delay, const std::function<void()>& action) {
        onEvent = [this, delay, action](const CapturePipelineEvent& event) {
            if (std::holds_alternative<CaptureEvent::OutputRebuilt>(event) &&
                pipeline->snapshot().deviceRebuildCount == 1)
                timer_ = scheduler.after(delay, action);
        };
    }

    static inline const std::string stage = "Float32 stream format: ";

private:
    Timer timer_;
};

TEST_F(FormatSwitchTest, PassesWithOneRebuildForEachSwitch) {
    startAndPlay();
    EXPECT_THAT(run(2).text(), AllOf(StartsWith("Lumaquintrel — Output Format Rebuild Test\nGenerated: "),
                                     HasSubstr("\nPASS — overall\n"
                                               "Switches: completed=2/2 rebuilds=2\n"
                                               "Rates: initial=48000Hz final=48000Hz restored=true\n"
                                               "Observed counters: dropouts=0 renderFaults=0\n"
                                               "Final counters: callbacks="),
                                     HasSubstr("\nFinal transition: reason=outputFormat duration=")));
}

TEST_F(FormatSwitchTest, AnOddNumberOfSwitchesIsUndoneAndCannotPass) {
    speakers.setSampleRate(44100);
    startAndPlay();
    const auto report = run(0);
    EXPECT_THAT(report.text(), HasSubstr("FAIL — overall\nSwitches: completed=1/1 rebuilds=2\n"));
    EXPECT_THAT(report.failures, IsEmpty());
    EXPECT_EQ(speakers.description().sampleRate, 44100);
}

TEST_F(FormatSwitchTest, LeavesAnUnfitOutputAlone) {
    EXPECT_THAT(run(2).failures, ElementsAre(stage + "pipeline is not running"));

    speakers.change([](DeviceDescription& device) { device.availableRates = {{48000, 96000}}; });
    startAndPlay();
    EXPECT_THAT(run(2).failures, ElementsAre(stage + "output does not support both 44100 and 48000 Hz"));

    speakers.setSampleRate(96000);
    scheduler.advance(timeout);
    EXPECT_THAT(run(2).failures, ElementsAre(stage + "initial rate must be 44100 or 48000 Hz; got 96000"));
    EXPECT_EQ(audio.callCount(AudioCall::set), 0);
}

TEST_F(FormatSwitchTest, ADropoutFailsIt) {
    startAndPlay();
    afterFirstRebuild(100ms, [this] { audio.dropCycle(); });
    EXPECT_THAT(run(2).text(), AllOf(HasSubstr("FAIL — overall\nSwitches: completed=2/2"), HasSubstr("dropouts=1 ")));
}

TEST_F(FormatSwitchTest, ASecondRebuildIsADuplicate) {
    startAndPlay();
    afterFirstRebuild(0ms, [this] {
        player.pause();
        EXPECT_TRUE(pipeline->restartManually());
    });
    EXPECT_EQ(run(2).failures.at(0), stage + "duplicate rebuild: expected 1, got 2");
}

TEST_F(FormatSwitchTest, ReportsARecoveryWithoutSoundAndARateThatStays) {
    startAndPlay();
    player.playSilence();
    audio.fail({.call = AudioCall::set, .after = 1});
    const auto report = run(2);
    EXPECT_THAT(
        report.failures,
        ElementsAre(AllOf(StartsWith(stage + "recovery timeout at 44100 Hz; physical=44100Hz dsp=44100Hz rebuilds=1"),
                          EndsWith(" nonZero=0 lastError=none")),
                    "original sample-rate restore failed: " + stage + "nominal sample-rate change failed" +
                        failureStatus,
                    "original sample rate was not restored"));
    EXPECT_EQ(report.finalSampleRate, 44100);
}

}  // namespace
}  // namespace lq
