/*
 * Runs the whole capture pipeline on a simulated audio system and judges it by the level heard on
 * the device, the taps, aggregates and listeners left behind, and the events sent. The first tests
 * cover starting, releasing and refusing to start. Two tables then make one system call fail at a
 * time, during the build and during teardown. The last tests deal with objects that cannot be
 * removed or that now belong to someone else. Time passes only when a test advances the scheduler
 * or a helper does so.
 */
#include "CaptureCore/SimulatedPipeline.h"

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using PipelineBuild = SimulatedPipeline;

TEST_F(PipelineBuild, SoundIsProcessedFromStartToRelease) {
    std::vector<CaptureRenderConfiguration> configurations;
    onProvide = [&](const CaptureRenderConfiguration& configuration) { configurations.push_back(configuration); };
    // Taken before the start, because release has to return to this number, whereas destroying the
    // pipeline brings it to zero.
    const std::size_t listenersAtRest = audio.listenerCount();

    pipeline->start();
    EXPECT_LT(speakers.listen(10ms).peak(), 0.13) << "half way through the fade-in";
    scheduler.advance(10ms);
    // Starting a running pipeline changes nothing: the provider is asked once, so a single
    // configuration is recorded below.
    pipeline->start();
    EXPECT_EQ(levelOn(speakers), processed);
    EXPECT_THAT(configurations, ElementsAre(CaptureRenderConfiguration{"speakers", "Speakers", 48000, 2, 4096}));

    pipeline->release();
    EXPECT_EQ(levelOn(speakers), untouched);
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    EXPECT_EQ(audio.listenerCount(), listenersAtRest);
    // The pipeline must not hold on to the processor after release, although the pipeline object
    // itself lives on.
    EXPECT_TRUE(latestProcessor.expired());
    EXPECT_EQ(pipeline->snapshot(), CaptureSnapshot{});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(PipelineBuild, AHeadsetsMicrophoneIsNotMistakenForTheTap) {
    // The headset brings input channels of its own, so the tap's channels have to be told apart
    // from them. Processing the wrong ones would not give the expected level.
    SimulatedDevice& headset = audio.plugIn(sampleDevices::headset);
    headset.makeDefaultOutput();
    startAndPlay();
    EXPECT_NEAR(headset.listen().peak(), processed, 1e-3);
    EXPECT_EQ(levelOn(headset), processed);
}

TEST_F(PipelineBuild, DestructionLeavesNothingEvenInTheMiddleOfAHoldOrASettle) {
    startAndPlay();
    pipeline->replaceMixerGains({{playerKey, 0.5F}}, {}, 1);
    timeUntilEvent();
    audio.plugIn(sampleDevices::headphones).makeDefaultOutput();
    // Makes sure that the destruction below really happens while several taps are alive.
    ASSERT_EQ(audio.taps().size(), 3);
    takeEvents();

    pipeline.reset();
    // Gives any timer that was left behind the time to fire. It would show up as an event or as a
    // new audio object.
    scheduler.advance(5s);
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    EXPECT_EQ(audio.listenerCount(), 0);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(PipelineBuild, WhatTheProviderThrowsReachesTheCallerOfStart) {
    // The exception type is not one of the pipeline's own, and it has to arrive unchanged after
    // what was built so far has been removed.
    onProvide = [](const CaptureRenderConfiguration&) { throw std::range_error("no such curve"); };
    EXPECT_THROW(pipeline->start(), std::range_error);
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

TEST_F(PipelineBuild, ATapThatDoesNotMuteIsDestroyedAndIsNoPermissionDenial) {
    // The description read back says that the tap is not muted. An unmuted tap would let the
    // original sound through next to the processed one.
    audio.misreport(property::tapDescription, TapDescription::globalExcluding({audio.ownProcess().id()}));
    const auto error = captureFailureOf([&] { pipeline->start(); });
    EXPECT_EQ(error->detail,
              "tap flag regression (exclusive=true, mixdown=true, mono=false, muted=false, excludedProcesses=1)");
    EXPECT_FALSE(error->isPermissionDenial());
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

TEST_F(PipelineBuild, AnAggregateInAnotherFormatThanItsDeviceIsRefused) {
    // Four channels do not fit the single tap of this build, which supplies one stereo pair.
    audio.misreport(property::streamFormat(PropertyScope::input), StreamFormat::float32(48000, 4));
    EXPECT_EQ(captureFailureOf([&] { pipeline->start(); }),
              CapturePipelineError(CaptureStage::streamFormat,
                                   "unsupported device format; input=48000Hz/4ch/32bit/interleaved/flags=0x9, "
                                   "output=48000Hz/2ch/32bit/interleaved/flags=0x9"));
}

struct FailingCall {
    Fault fault;
    CaptureStage stage;
    std::string detail;
    // False for a message that is worked out from a value and not from a failed call's status,
    // such as the one about 0 input channels.
    bool namesStatus = true;

    // GoogleTest finds this by argument-dependent lookup and prints the detail to identify a
    // failing row.
    friend void PrintTo(const FailingCall& row, std::ostream* out) { *out << row.detail; }
};

// Both tables share this fixture, but each has its own alias. The alias becomes the suite name, so
// a table is run only against the test written for it.
class FailingCallTest : public SimulatedPipeline, public testing::WithParamInterface<FailingCall> {
protected:
    static CapturePipelineError expectedError() {
        return {GetParam().stage, GetParam().detail + (GetParam().namesStatus ? failureStatus : "")};
    }
};

using FailingBuildCall = FailingCallTest;

TEST_P(FailingBuildCall, IsNamedAndLeavesTheSoundAsItWas) {
    audio.fail(GetParam().fault);
    EXPECT_EQ(captureFailureOf([&] { pipeline->start(); }), expectedError());
    // The fault is still set at this point, so the clean-up has to manage while the call keeps
    // failing.
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    EXPECT_FALSE(pipeline->releaseIsIncomplete());
    EXPECT_EQ(levelOn(speakers), untouched);

    // The same pipeline object is started again, which shows that a failed start leaves nothing
    // that blocks the next one.
    audio.clearFaults();
    startAndPlay();
    EXPECT_EQ(levelOn(speakers), processed);
}

// The object class narrows the fault to one kind of object, so that a row can hit a read on the
// aggregate and spare the same property on the output device.
Fault reading(PropertyAddress property, std::optional<AudioObjectClass> objectClass = std::nullopt) {
    return {.call = AudioCall::get, .property = property, .objectClass = objectClass};
}

using enum CaptureStage;
// The stages are in scope without their enum name, so a bare "aggregate" means the stage. This
// name stands for the object class.
constexpr auto aggregateClass = AudioObjectClass::aggregate;

const FailingCall buildCalls[]{
    {{AudioCall::addListener, property::defaultOutputDevice},
     defaultOutput,
     "default-output listener registration failed"},
    {reading(property::defaultOutputDevice), defaultOutput, "default output query failed"},
    {reading(property::deviceUID), defaultOutput, "string property query failed"},
    {reading(property::streams(PropertyScope::output)), streamFormat, "output stream-list query failed"},
    {{AudioCall::addListener, property::virtualFormat}, streamFormat, "output-format listener registration failed"},
    {reading(property::nominalSampleRate), streamFormat, "output nominal sample-rate query failed"},
    {{AudioCall::processObject}, processTap, "could not exclude own audio process"},
    {{AudioCall::createProcessTap}, processTap, "AudioHardwareCreateProcessTap failed"},
    {reading(property::tapUID), aggregate, "string property query failed"},
    {{AudioCall::createAggregate}, aggregate, "aggregate creation failed; another pipeline may already own it"},
    {reading(property::streamConfiguration(PropertyScope::input), aggregateClass), aggregate,
     "aggregate has 0 input channels; tap did not bind", false},
    {reading(property::streamFormat(PropertyScope::input), aggregateClass), streamFormat,
     "input stream format query failed"},
    {reading(property::streamFormat(PropertyScope::output), aggregateClass), streamFormat,
     "output stream format query failed"},
    {{AudioCall::createIOProc}, ioProc, "IOProc creation failed"},
    {{AudioCall::startIOProc}, ioProc, "AudioDeviceStart failed"},
};
INSTANTIATE_TEST_SUITE_P(Each, FailingBuildCall, testing::ValuesIn(buildCalls));

using FailingTeardownCall = FailingCallTest;

TEST_P(FailingTeardownCall, IsNamedAndWhatItLeftIsClearedByTheNextStart) {
    startAndPlay();
    audio.fail(GetParam().fault);
    EXPECT_EQ(captureFailureOf([&] { pipeline->release(); }), expectedError());
    // A release that fails still ends the run. What could not be removed is remembered, and the
    // next start clears it away.
    EXPECT_FALSE(pipeline->isRunning());

    audio.clearFaults();
    startAndPlay();
    EXPECT_EQ(levelOn(speakers), processed);
    // Checked after destruction, so leftovers of the failed release would be counted along with
    // the second run's objects.
    pipeline.reset();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    EXPECT_EQ(audio.listenerCount(), 0);
}

const FailingCall teardownCalls[]{
    {{AudioCall::removeListener, property::defaultOutputDevice},
     defaultOutput,
     "default-output listener removal failed"},
    {{AudioCall::removeListener, property::nominalSampleRate},
     streamFormat,
     "output-format listener removal was not confirmed"},
    {{AudioCall::stopIOProc}, ioProc, "AudioDeviceStop failed during teardown"},
    {{AudioCall::destroyIOProc}, ioProc, "IOProc removal was not confirmed; render storage quarantined"},
    {{AudioCall::destroyAggregate}, aggregate, "aggregate teardown failed"},
    {{AudioCall::destroyProcessTap}, teardown, "process tap teardown failed"},
};
INSTANTIATE_TEST_SUITE_P(Each, FailingTeardownCall, testing::ValuesIn(teardownCalls));

using PipelineTeardown = SimulatedPipeline;

TEST_F(PipelineTeardown, NothingIsBuiltOnTopOfATapThatWillNotGo) {
    // The aggregate fails once, which forces the tap to be unwound, and the next fault keeps that
    // tap from going.
    audio.fail({.call = AudioCall::createAggregate, .times = 1});
    audio.fail({.call = AudioCall::destroyProcessTap});
    EXPECT_THAT(captureFailureOf([&] { pipeline->start(); })->detail,
                StartsWith("could not release an abandoned mixer"));
    EXPECT_TRUE(pipeline->releaseIsIncomplete());

    // The second start is turned down with a message of its own, before anything new is built.
    EXPECT_EQ(
        captureFailureOf([&] { pipeline->start(); }),
        CapturePipelineError(teardown, "pipeline cannot restart after a process tap that could not be destroyed"));
    // Release tries the abandoned tap again and reports how many are left. Once the fault is
    // cleared, the same call succeeds and the sound returns.
    EXPECT_EQ(captureFailureOf([&] { pipeline->release(); }),
              CapturePipelineError(mixerTopology, "1 abandoned process tap(s) could not be destroyed"));
    EXPECT_EQ(audio.taps().size(), 1);

    audio.clearFaults();
    pipeline->release();
    EXPECT_FALSE(pipeline->releaseIsIncomplete());
    EXPECT_EQ(levelOn(speakers), untouched);
}

TEST_F(PipelineTeardown, AFormatListenerThatCannotBeRolledBackIsKeptForLater) {
    audio.fail({.call = AudioCall::addListener, .property = property::virtualFormat});
    // The sample-rate listener is already registered when the format listener fails, so it has to
    // be rolled back, and that fails too. The pipeline keeps it and removes it on destruction.
    audio.fail({.call = AudioCall::removeListener, .property = property::nominalSampleRate});
    EXPECT_EQ(captureFailureOf([&] { pipeline->start(); })->detail,
              "output-format listener registration failed and rollback was not confirmed" + failureStatus);
    EXPECT_TRUE(pipeline->releaseIsIncomplete());

    audio.clearFaults();
    pipeline.reset();
    EXPECT_EQ(audio.listenerCount(), 0);
}

TEST_F(PipelineTeardown, AnUnconfirmedIOProcRemovalHoldsUntilTheNextBuild) {
    startAndPlay();
    audio.fail({.call = AudioCall::destroyIOProc, .times = 1});
    EXPECT_TRUE(captureFailureOf([&] { pipeline->release(); }));
    EXPECT_TRUE(pipeline->releaseIsIncomplete());
    // Unlike a stuck tap, an unconfirmed IOProc removal does not prevent a start. The fault was
    // set for one call, so the removal can now be confirmed.
    pipeline->start();
    EXPECT_FALSE(pipeline->releaseIsIncomplete());
}

TEST_F(PipelineTeardown, WhatACallbackOrAListenerCanStillReachOutlivesThePipeline) {
    startAndPlay();
    for (const AudioCall call : {AudioCall::stopIOProc, AudioCall::destroyIOProc, AudioCall::destroyAggregate,
                                 AudioCall::destroyProcessTap, AudioCall::removeListener})
        audio.fail({.call = call});
    pipeline.reset();

    // The IOProc could be neither stopped nor destroyed, so the system still calls it. The
    // processor must stay alive, or the callback would use freed memory.
    EXPECT_FALSE(latestProcessor.expired());
    EXPECT_EQ(levelOn(speakers), processed) << "the callback is still being made";
    // The sample-rate change, the new app and the service restart give listeners that could not be
    // removed a reason to fire. They must not reach the destroyed pipeline or send events.
    speakers.setSampleRate(44100);
    audio.launch("org.example.Chat").play();
    audio.restartService();
    scheduler.advance(5s);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(PipelineTeardown, IDsThatNowNameAStrangersObjectsAreLeftAlone) {
    startAndPlay();
    const AudioObjectID tapID = audio.taps().front().id;
    const AudioObjectID aggregateID = audio.aggregates().front().id;
    // The IDs stay valid but now name objects of someone else, so an ID alone does not show that
    // an object may be destroyed.
    audio.giveToStranger(aggregateID);
    audio.giveToStranger(tapID);

    pipeline->release();
    EXPECT_TRUE(audio.exists(tapID));
    EXPECT_TRUE(audio.exists(aggregateID));
    EXPECT_EQ(audio.callCount(AudioCall::stopIOProc), 0);
    // No stop call was made on the foreign aggregate, so nothing confirms that the old callback
    // has ended. Its storage is set aside instead of freed, and the release still counts as
    // complete.
    EXPECT_EQ(pipeline->abandonedRenderStorageCount(), 1);
    EXPECT_FALSE(pipeline->releaseIsIncomplete());
}

}  // namespace
}  // namespace lq
