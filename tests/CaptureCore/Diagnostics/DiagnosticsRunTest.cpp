#include "CaptureCore/SimulatedPipeline.h"

#include <limits>

namespace lq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Diagnostics : public SimulatedPipeline {
protected:
    /// The stages of a run, each as PASS or FAIL and its detail.
    std::vector<std::string> stagesOfRun(double seconds) {
        std::vector<std::string> lines;
        for (const CaptureStageReport& stage : scheduler.run(pipeline->runDiagnostics(seconds)).stages)
            lines.push_back((stage.passed ? "PASS " : "FAIL ") + stage.detail);
        return lines;
    }

    std::string textOfRun(double seconds) { return scheduler.run(pipeline->runDiagnostics(seconds)).text("Test OS"); }

    static Task<> run(CapturePipeline* pipeline, double seconds) { co_await pipeline->runDiagnostics(seconds); }
};

TEST_F(Diagnostics, AHealthyPathIsStartedAndPassesEveryStage) {
    EXPECT_THAT(
        stagesOfRun(2),
        ElementsAre(
            "PASS bundleID=com.quelvarin.Lumaquintrel, launchServicesID=com.quelvarin.Lumaquintrel, appBundle=true",
            "PASS Speakers (speakers)",
            "PASS exclusive=true, mixdown=true, mono=false, muted=true, excludedProcesses=1, leftOnOwnOutput=0",
            AllOf(StartsWith("PASS realMainUID=speakers, aggregate input channels=2; streams=[2ch@0/0x0]; tap "
                             "attributed to channels [0..1] via single-stream ("),
                  EndsWith("); tapList echo contains our tap")),
            "PASS input=48000Hz/2ch/32bit/interleaved/flags=0x9; output=48000Hz/2ch/32bit/interleaved/flags=0x9; "
            "monitoredProperties=5",
            "PASS 200 callbacks in 2.0 s (200 since this pipeline started)",
            "PASS 200 buffers have contained audio since this pipeline started",
            "PASS dropouts=0, renderFaults=0 in 2.0 s (dropouts=0, renderFaults=0 since launch)",
            "PASS completed=0, lastError=none, stallRebuilds=0, idleRests=0; serviceRestartListener=active"));
}

TEST_F(Diagnostics, SilenceFailsOnlyWhileAnotherAppPlays) {
    audio.setPermission(SimulatedAudioSystem::Permission::revoked);
    player.pause();
    EXPECT_THAT(textOfRun(1), AllOf(HasSubstr("PASS IOProc callbacks: 0 callbacks in 1.0 s (0 since this pipeline "
                                              "started); SIGNATURE capture-path-resting"),
                                    HasSubstr("PASS Non-zero input: SIGNATURE capture-no-source-playing")));
    player.play(tone);
    EXPECT_THAT(textOfRun(1), HasSubstr("FAIL Non-zero input: SIGNATURE capture-zero-after-valid-geometry; bundleID="));
}

TEST_F(Diagnostics, AFailedStartIsReportedAtOnceWithWhatThePipelineWaitsFor) {
    audio.editHost().bundlePath = "/usr/bin";
    speakers.setOutputChannels(1);
    const std::string mono = "Speakers provides 1-channel output; the equalizer works on stereo outputs only";
    const Instant began = scheduler.now();
    EXPECT_THAT(stagesOfRun(5), ElementsAre(StartsWith("FAIL bare/wrong launch identity"), "FAIL " + mono,
                                            "PASS parked: " + mono + "; watching its format"));
    EXPECT_EQ(scheduler.now(), began);

    speakers.setOutputChannels(2);
    audio.fail({.call = AudioCall::startIOProc});
    EXPECT_EQ(stagesOfRun(5).back(), "PASS watching the output's format after a failure");
}

TEST_F(Diagnostics, ATapListWithoutOurTapOverridesTheAttribution) {
    audio.plugIn(sampleDevices::headset).makeDefaultOutput();
    audio.misreport(property::tapList, {});
    EXPECT_THAT(textOfRun(0), AllOf(HasSubstr("SIGNATURE aggregate-input-wider-than-tap: attribution fallback (tap "
                                              "missing from the aggregate's tap list; "),
                                    HasSubstr("tapList echo MISSING our tap")));
}

TEST_F(Diagnostics, AppBusesAreMeasuredAndARebuildInTheWindowIsSaid) {
    pipeline->replaceMixerGains({{playerKey, 0.5F}, {"org.example.Absent", 1}}, {}, 1);
    const auto stages = stagesOfRun(1);
    EXPECT_THAT(stages.at(3),
                AllOf(StartsWith("PASS 2 bus(es); "), EndsWith("; grouping=[org.example.Player→enclosingApplication]; "
                                                               "responsibilityLookup=true; SIGNATURE "
                                                               "mixer-app-not-running=[org.example.Absent]")));
    EXPECT_THAT(stages.back(), AllOf(StartsWith("PASS 2 bus(es) over 100 callback(s); "),
                                     EndsWith("\n  bus1 org.example.Player tap#1 ch2-3 gain=0.50 nonZero=100/100 "
                                              "rms=-9.0dBFS")));
    EXPECT_FALSE(pipeline->mixerEnergySnapshot().isArmed);

    pipeline->restartManually();
    EXPECT_THAT(textOfRun(1), AllOf(HasSubstr("85 callbacks in 1.0 s"), HasSubstr("mixer-observation-restarted")));
}

TEST_F(Diagnostics, SecondsThatMakeNoSenseAreNoneAndHugeOnesWaitUntilCancelled) {
    using Limits = std::numeric_limits<double>;
    for (const double seconds : {-3.0, -0.0, Limits::quiet_NaN(), Limits::infinity()})
        EXPECT_THAT(textOfRun(seconds), HasSubstr(" callbacks in 0.0 s ")) << seconds;

    pipeline->replaceMixerGains({{playerKey, 0.5F}}, {}, 1);
    timeUntilEvent();
    Job job = scheduler.spawn(run(&*pipeline, Limits::max()));
    scheduler.advance(1s);
    EXPECT_TRUE(job.isActive());
    EXPECT_TRUE(pipeline->mixerEnergySnapshot().isArmed);
    job.cancel();
    EXPECT_FALSE(pipeline->mixerEnergySnapshot().isArmed);
}

TEST_F(Diagnostics, ARestartListenerThatCouldNotBeRenewedIsSaid) {
    startAndPlay();
    audio.fail({.call = AudioCall::addListener, .property = property::serviceRestarted});
    audio.restartService();
    scheduler.advance(1s);
    EXPECT_THAT(stagesOfRun(0).back(), AllOf(HasSubstr("; SIGNATURE service-restart-listener-failed: "),
                                             HasSubstr("; abandonedRenderStorage=1 ")));
}

}  // namespace
}  // namespace lq
