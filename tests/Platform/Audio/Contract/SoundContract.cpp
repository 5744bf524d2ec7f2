/*
 * Plays tones through a rig, lays taps, aggregates and IOProcs over them, and compares each
 * output's sound with the tones and gains expected. A tap takes in processes and can mute them, an
 * aggregate offers taps as input streams beside an output, and an IOProc on that aggregate plays
 * them at a gain. The path's tally counts the IOProc's calls, which tells silence from not being
 * called at all. Since the tests are parameterised, they run only where a suite is instantiated
 * with a rig.
 */
#include "Platform/Audio/Contract/AudioSystemContract.h"

#include <gmock/gmock.h>

// Taps, aggregates and IOProcs, judged by what the outputs sound.

namespace lq {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum PropertyScope;

constexpr auto speakers = AudioRig::speakers;
constexpr auto headphones = AudioRig::headphones;
constexpr bool muted = true;
constexpr bool unmuted = false;
constexpr Tone low{.frequency = 440, .amplitude = 0.25};
constexpr Tone high{.frequency = 3000, .amplitude = 0.2};

// Scales the amplitude and keeps the frequency: times(0.5, low) is 440 Hz at 0.125. A gain of 0
// still names the tone, so an expectation can say which one must not be heard.
constexpr Tone times(double gain, Tone tone) {
    return {tone.frequency, gain * tone.amplitude};
}

TEST_P(AudioSystemContract, AMutedTapSilencesFromItsCreationToItsDestruction) {
    const App app = play(low);
    EXPECT_TRUE(sounds(speakers, {low}));

    // Excluding no process makes this tap cover the app. No IOProc plays what it takes, so muting
    // leaves the speakers with the tone at 0.
    const Tap tap = createTap(everythingBut({}), muted);
    EXPECT_TRUE(sounds(speakers, {times(0, low)}));
    EXPECT_TRUE(audio.get(tap.id, property::tapDescription)->isMuted);
    // Muting must not pass for rerouting: the default output and the app's own output are still
    // the speakers.
    EXPECT_EQ(defaultOutput(), deviceWithUID(speakers));
    EXPECT_THAT(*audio.get(app.process, property::processOutputDevices), ElementsAre(deviceWithUID(speakers)));

    EXPECT_EQ(audio.destroyProcessTap(tap.id), AudioStatus::ok);
    EXPECT_EQ(audio.destroyProcessTap(tap.id), AudioStatus::badObject);
    EXPECT_TRUE(sounds(speakers, {low}));
}

TEST_P(AudioSystemContract, AnAggregateShowsAStereoStreamForEachTapThatExists) {
    const Tap first = createTap(everythingBut({}), muted);
    // No process with this number is started here, yet the tap exists and must get its stream like
    // the other one.
    const Tap second = createTap(TapDescription::mixdownOf({987654}), muted);
    AggregateDescription description{
        .uid = "contract", .name = "Contract", .mainSubDeviceUID = "none", .tapUIDs = {second.uid, "none", first.uid}};
    // Fails because no device has the UID "none". The failed attempt must not use up the UID
    // "contract", since the same description succeeds once its main device is real.
    EXPECT_FALSE(audio.createAggregate(description));
    description.mainSubDeviceUID = speakers;
    const AudioObjectID aggregate = *audio.createAggregate(description);
    // Refused while the first aggregate holds the UID; the last line of the test succeeds with the
    // same description because that one is destroyed by then.
    EXPECT_FALSE(audio.createAggregate(description));

    EXPECT_THAT(*audio.get(systemAudioObject, property::devices),
                UnorderedElementsAre(deviceWithUID(speakers), deviceWithUID(headphones), aggregate));
    EXPECT_EQ(deviceWithUID("contract"), aggregate);
    // Order counts here: the taps stay as the description listed them, second before first, and
    // the unknown UID between them is dropped without leaving a gap.
    EXPECT_THAT(*audio.get(aggregate, property::tapList), ElementsAre(second.uid, first.uid));
    EXPECT_THAT(*audio.get(aggregate, property::streamConfiguration(input)), ElementsAre(2, 2));
    EXPECT_THAT(*audio.get(aggregate, property::streamConfiguration(output)), ElementsAre(2));
    EXPECT_EQ(*audio.get(aggregate, property::streamFormat(input)), StreamFormat::float32(48000, 2));
    EXPECT_EQ(*audio.get(aggregate, property::streamFormat(output)), StreamFormat::float32(48000, 2));
    const AudioObjectID lastStream = audio.get(aggregate, property::streams(input))->at(1);
    // Channels are numbered from 1 across all input streams, so the first stereo tap has 1 and 2
    // and the second begins at 3.
    EXPECT_EQ(*audio.get(lastStream, property::startingChannel), 3);
    EXPECT_EQ(*audio.get(lastStream, property::terminalType), terminal::unknown);

    EXPECT_EQ(audio.destroyAggregate(aggregate), AudioStatus::ok);
    EXPECT_EQ(audio.get(aggregate, property::deviceUID).status(), AudioStatus::badObject);
    EXPECT_TRUE(audio.createAggregate(description));
}

TEST_P(AudioSystemContract, AnIOProcWaitsForSoundAndThenPlaysInPlaceOfIt) {
    // The IOProc is started before any app plays, so a call counted during the wait would be a
    // call without sound to carry.
    const Path path = startPath(speakers, {{createTap(everythingBut({}), muted), 0.5F}});
    letTimePass();
    EXPECT_EQ(path.tally->calls, 0);

    const App app = play(low);
    // Amplitude 0.25 at gain 0.5 gives 0.125. If the app's own sound came through as well, the
    // tone would not match.
    EXPECT_TRUE(sounds(speakers, {times(0.5, low)}));
    EXPECT_TRUE(eventually([&] { return path.tally->seamlessCalls >= 10; }));
    EXPECT_EQ(path.tally->misshapenCalls, 0);
}

TEST_P(AudioSystemContract, AnIOProcPausesWhileNothingPlaysAndGoesOnWithoutAJump) {
    const Path path = startPath(speakers, {{createTap(everythingBut({}), muted), 0.5F}});
    // Held by pointer so that the test can end the app in the middle and start another on the same
    // path.
    auto app = std::make_unique<App>(play(low));
    ASSERT_TRUE(eventually([&] { return path.tally->seamlessCalls >= 10; }));

    app.reset();
    int calls = path.tally->calls;
    for (int wait = 0; wait < 30; ++wait) {
        letTimePass();
        if (std::exchange(calls, path.tally->calls) == calls)
            break;
    }
    letTimePass();
    // Asserted, not just expected, because the checks after the pause take this count as the point
    // where calls had ceased.
    ASSERT_EQ(path.tally->calls, calls) << "still called with nothing to hear";

    // Calls from before the pause are already in these counts, so what follows is compared with
    // them and not with zero.
    const int seamlessCalls = path.tally->seamlessCalls;
    const int jumps = path.tally->jumps;
    app = std::make_unique<App>(play(low));
    EXPECT_TRUE(sounds(speakers, {times(0.5, low)}));
    ASSERT_GT(path.tally->calls, calls);
    EXPECT_EQ(path.tally->jumps, jumps) << "the first call after the pause begins where the last one before it ended";
    EXPECT_GT(path.tally->seamlessCalls, seamlessCalls);
    EXPECT_EQ(path.tally->misshapenCalls, 0);
}

TEST_P(AudioSystemContract, AnIOProcRunsFromItsStartWithoutTheMainThreadUntilItIsStoppedOrDestroyed) {
    const App app = play(low);
    // Created but not started, which is why the tally stays at 0 below although the app is already
    // playing.
    const Path path = createPath(speakers, {{createTap(everythingBut({}), muted), 1}});
    // An aggregate takes one IOProc at a time; the second is refused even though the first has not
    // been started.
    EXPECT_FALSE(audio.createIOProc(path.aggregate, [](const IOCycle&) {}));
    letTimePass();
    EXPECT_EQ(path.tally->calls, 0);

    ASSERT_EQ(audio.startIOProc(path.aggregate, path.proc), AudioStatus::ok);
    // Blocks for up to 3000 steps of 10 ms, 30 seconds in all, instead of using eventually, so
    // that the calls have to come while the main thread is held up.
    for (int wait = 0; wait < 3000 && path.tally->calls == 0; ++wait)
        rig->scheduler().blockFor(10ms);
    EXPECT_GT(path.tally->calls, 0);

    ASSERT_EQ(audio.stopIOProc(path.aggregate, path.proc), AudioStatus::ok);
    // Stopping the IOProc does not lift the tap's muting: the speakers fall silent instead of
    // going back to the app's own sound. Starting it again brings the tone back at gain 1.
    EXPECT_TRUE(sounds(speakers, {times(0, low)}));
    ASSERT_EQ(audio.startIOProc(path.aggregate, path.proc), AudioStatus::ok);
    EXPECT_TRUE(sounds(speakers, {low}));

    ASSERT_EQ(audio.destroyIOProc(path.aggregate, path.proc), AudioStatus::ok);
    const int calls = path.tally->calls;
    letTimePass();
    EXPECT_EQ(path.tally->calls, calls);
    // The path's pointer is the only one left, so destroying the IOProc has also released the
    // share of the tally that it held.
    EXPECT_EQ(path.tally.use_count(), 1);
}

TEST_P(AudioSystemContract, EachTapCarriesItsOwnProcesses) {
    const App rest = play(low);
    const App adjusted = play(high);
    // Kept in a variable because its ID is needed to destroy it later. The two taps split the
    // processes without overlap, giving low at 0.25 × 0.5 = 0.125 and high at 0.2 × 0.25 = 0.05.
    const Tap include = createTap(TapDescription::mixdownOf({adjusted.process}), muted);
    const Path path =
        startPath(speakers, {{createTap(everythingBut({adjusted.process}), muted), 0.5F}, {include, 0.25F}});
    EXPECT_TRUE(sounds(speakers, {times(0.5, low), times(0.25, high)}));

    // No tap hears the app any more, and its stream in the aggregate stays.
    ASSERT_EQ(audio.destroyProcessTap(include.id), AudioStatus::ok);
    // Nothing mutes the adjusted app now, so high returns at its own 0.2, while low still goes
    // through the path at half gain.
    EXPECT_TRUE(sounds(speakers, {times(0.5, low), high}));
    EXPECT_EQ(path.tally->misshapenCalls, 0);
}

TEST_P(AudioSystemContract, OverlappingTapsEachHearAProcessAndEitherKeepsItMuted) {
    const App app = play(low);
    const Tap global = createTap(everythingBut({}), muted);
    const Tap include = createTap(TapDescription::mixdownOf({app.process}), muted);
    // Both taps take in the same app, one by excluding nothing and one by naming it. The gains do
    // not multiply: the speakers get 0.25 × 0.5 = 0.125 and the headphones 0.25 × 0.25 = 0.0625.
    const Path main = startPath(speakers, {{global, 0.5F}});
    const Path route = startPath(headphones, {{include, 0.25F}});
    EXPECT_TRUE(sounds(speakers, {times(0.5, low)}));
    EXPECT_TRUE(sounds(headphones, {times(0.25, low)}));

    ASSERT_EQ(audio.destroyAggregate(main.aggregate), AudioStatus::ok);
    ASSERT_EQ(audio.destroyProcessTap(global.id), AudioStatus::ok);
    // The remaining tap alone keeps the app muted on the speakers, and the headphones' path goes
    // on undisturbed.
    EXPECT_TRUE(sounds(speakers, {times(0, low)}));
    EXPECT_TRUE(sounds(headphones, {times(0.25, low)}));
}

TEST_P(AudioSystemContract, AnAppSentToAnotherOutputIsHeardOnlyByATapThatNamesIt) {
    const App ordinary = play(low);
    const App elsewhere = play(high, headphones);
    const Path main = startPath(speakers, {{createTap(everythingBut({}), muted), 0.5F}});
    // The global tap neither plays the second app on the speakers nor mutes it on the headphones,
    // where it keeps its full 0.2.
    EXPECT_TRUE(sounds(speakers, {times(0.5, low), times(0, high)}));
    EXPECT_TRUE(sounds(headphones, {high}));

    const Tap include = createTap(TapDescription::mixdownOf({elsewhere.process}), muted);
    // Naming the process is enough to mute it on its chosen output, even with no IOProc reading
    // the tap.
    EXPECT_TRUE(sounds(headphones, {times(0, high)}));
    ASSERT_EQ(audio.destroyProcessTap(include.id), AudioStatus::ok);
    EXPECT_TRUE(sounds(headphones, {high}));
}

TEST_P(AudioSystemContract, AnUnmutedTapAndAnIOProcWithoutOutputOnlyListen) {
    const Path path = createPath(speakers, {{createTap(everythingBut({}), unmuted), 1}});
    // Done before the start, so that not even the first call has an output to fill.
    ASSERT_EQ(audio.switchOffOutputStreams(path.aggregate, path.proc), AudioStatus::ok);
    ASSERT_EQ(audio.startIOProc(path.aggregate, path.proc), AudioStatus::ok);

    const App app = play(low);
    EXPECT_TRUE(eventually([&] { return path.tally->callsWithSound > 0; }));
    // The app is heard directly at 0.25. Output from the IOProc at gain 1 would come on top of
    // that.
    EXPECT_TRUE(sounds(speakers, {low}));
    EXPECT_EQ(path.tally->callsWithOutput, 0);
}

TEST_P(AudioSystemContract, AnAggregateOutlivesItsOutputButIsNoLongerCalled) {
    const App app = play(low);
    const Path path = startPath(headphones, {{createTap(TapDescription::mixdownOf({app.process}), muted), 1}});
    EXPECT_TRUE(sounds(headphones, {low}));

    rig->unplug(headphones);
    // The audio system learns of the unplugging with a delay, so the checks wait until the UID no
    // longer resolves to a device.
    ASSERT_TRUE(eventually([&] { return deviceWithUID(headphones) == noAudioObject; }));
    // The tap outlives the output and still mutes the app, so its sound does not fall back to the
    // speakers.
    EXPECT_TRUE(sounds(speakers, {times(0, low)}));
    const int calls = path.tally->calls;
    letTimePass();
    EXPECT_EQ(path.tally->calls, calls);
    // Both IDs stay valid after the output has gone, so the usual teardown must still succeed.
    EXPECT_EQ(audio.destroyIOProc(path.aggregate, path.proc), AudioStatus::ok);
    EXPECT_EQ(audio.destroyAggregate(path.aggregate), AudioStatus::ok);
}

TEST_P(AudioSystemContract, WhenTheLastOutputGoesNothingOfOursBecomesTheDefault) {
    const Path path = startPath(speakers, {{createTap(everythingBut({}), muted), 1}});
    rig->unplug(speakers);
    rig->unplug(headphones);
    // The one device left is the path's aggregate, the very candidate that must not become the
    // default. The wait after this gives a late change of default time to show.
    ASSERT_TRUE(eventually([&] { return *audio.itemCount(systemAudioObject, property::devices) == 1; }));
    letTimePass();
    EXPECT_EQ(*audio.get(systemAudioObject, property::defaultOutputDevice), noAudioObject);
}

}  // namespace
}  // namespace lq
