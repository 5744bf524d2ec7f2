/*
 * Holds an audio system to its rules for devices, processes, listeners and the service itself. The
 * tests change something through the system or through the rig, run the main thread until a
 * listener's counter or a property shows the change, and then compare the rest of the state.
 * Listeners are added before the change they wait for, since an announcement made earlier would be
 * missed. Object IDs are looked up again by UID after a device or the service has come back.
 */
#include "Platform/Audio/Contract/AudioSystemContract.h"

#include <gmock/gmock.h>

// Devices, processes, listeners and the service.

namespace lq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using enum PropertyScope;

constexpr auto speakers = AudioRig::speakers;
constexpr auto headphones = AudioRig::headphones;
// What each player here sounds. A path with a gain of 0.5 therefore has to bring it out at 0.125.
constexpr Tone tone{.frequency = 440, .amplitude = 0.25};

TEST_P(AudioSystemContract, AnOutputDescribesItself) {
    const AudioObjectID device = deviceWithUID(speakers);
    EXPECT_THAT(*audio.get(systemAudioObject, property::devices),
                UnorderedElementsAre(device, deviceWithUID(headphones)));
    EXPECT_EQ(defaultOutput(), device);
    EXPECT_EQ(*audio.get(systemAudioObject, property::defaultSoundEffectsDevice), device);

    EXPECT_EQ(*audio.get(device, property::objectClass), AudioObjectClass::device);
    EXPECT_THAT(*audio.get(device, property::name), Not(IsEmpty()));
    EXPECT_TRUE(*audio.get(device, property::isAlive));
    EXPECT_EQ(*audio.get(device, property::nominalSampleRate), 48000);
    // One entry for each stream, holding its channels: a single stereo stream for output and none
    // for input.
    EXPECT_THAT(*audio.get(device, property::streamConfiguration(output)), ElementsAre(2));
    EXPECT_THAT(*audio.get(device, property::streamConfiguration(input)), IsEmpty());
    EXPECT_EQ(*audio.get(device, property::streamFormat(output)), StreamFormat::float32(48000, 2));

    ASSERT_EQ(*audio.itemCount(device, property::streams(output)), 1);
    const AudioObjectID stream = audio.get(device, property::streams(output))->front();
    EXPECT_EQ(*audio.get(stream, property::virtualFormat), StreamFormat::float32(48000, 2));
    // Channels are numbered from 1, not from 0.
    EXPECT_EQ(*audio.get(stream, property::startingChannel), 1);
}

TEST_P(AudioSystemContract, WhatCannotBeDoneFailsWithAStatus) {
    // An ID that is expected to belong to no object.
    constexpr AudioObjectID nothing = 987654;
    EXPECT_EQ(audio.get(nothing, property::name).status(), AudioStatus::badObject);
    EXPECT_EQ(audio.addListener(nothing, property::isAlive, [] {}).status(), AudioStatus::badObject);
    EXPECT_EQ(audio.destroyProcessTap(nothing), AudioStatus::badObject);
    EXPECT_EQ(audio.destroyAggregate(nothing), AudioStatus::badObject);
    EXPECT_EQ(audio.createIOProc(nothing, [](const IOCycle&) {}).status(), AudioStatus::badObject);
    // Any failure will do here; the contract leaves the status open.
    EXPECT_NE(audio.set(systemAudioObject, property::defaultOutputDevice, nothing), AudioStatus::ok);
    // A process the system does not know is not an error: the call succeeds and its value is
    // `noAudioObject`.
    EXPECT_EQ(*audio.processObject(1), noAudioObject);

    const AudioObjectID device = deviceWithUID(speakers);
    // A device is no tap, so the property is unknown to it. The UID below is a property the device
    // does have, and setting it is refused with a different status.
    EXPECT_FALSE(audio.has(device, property::tapUID));
    EXPECT_EQ(audio.get(device, property::tapUID).status(), AudioStatus::unknownProperty);
    EXPECT_EQ(audio.set(device, property::deviceUID, "other"), AudioStatus::illegalOperation);
    // Values that are not allowed are refused as well: a rate the device does not offer, and a
    // volume above 1.
    EXPECT_EQ(audio.set(device, property::nominalSampleRate, 123), AudioStatus::illegalOperation);
    EXPECT_EQ(audio.set(systemAudioObject, property::alertVolume, 1.5F), AudioStatus::illegalOperation);
}

TEST_P(AudioSystemContract, AlertsHaveAnOutputAndAVolumeOfTheirOwn) {
    const auto placeTold = listenTo(systemAudioObject, property::defaultSoundEffectsDevice);
    const auto levelTold = listenTo(systemAudioObject, property::alertVolume);
    ASSERT_TRUE(audio.has(systemAudioObject, property::alertVolume));

    ASSERT_EQ(audio.set(systemAudioObject, property::defaultSoundEffectsDevice, deviceWithUID(headphones)),
              AudioStatus::ok);
    ASSERT_TRUE(eventually([&] { return *placeTold > 0; }));
    EXPECT_EQ(*audio.get(systemAudioObject, property::defaultSoundEffectsDevice), deviceWithUID(headphones));
    // Moving the alerts must leave the default output where it was.
    EXPECT_EQ(defaultOutput(), deviceWithUID(speakers));

    ASSERT_EQ(audio.set(systemAudioObject, property::alertVolume, 0.25F), AudioStatus::ok);
    ASSERT_TRUE(eventually([&] { return *levelTold > 0; }));
    EXPECT_NEAR(*audio.get(systemAudioObject, property::alertVolume), 0.25, 0.001);

    // Without their own output they play on the default one, and go back when it returns.
    rig->unplug(headphones);
    ASSERT_TRUE(eventually(
        [&] { return *audio.get(systemAudioObject, property::defaultSoundEffectsDevice) == deviceWithUID(speakers); }));
    rig->plugIn(headphones);
    // Waits for any device other than the speakers, and the line after it checks that it is the
    // right one. A read may fail while devices change, hence the test of `device` before its value
    // is used.
    ASSERT_TRUE(eventually([&] {
        const auto device = audio.get(systemAudioObject, property::defaultSoundEffectsDevice);
        return device && *device != deviceWithUID(speakers);
    }));
    EXPECT_EQ(*audio.get(systemAudioObject, property::defaultSoundEffectsDevice), deviceWithUID(headphones));
}

TEST_P(AudioSystemContract, ANewDefaultOutputIsAnnouncedLaterAndTakesTheSound) {
    // Played without a UID, so it goes to the default output and has to move along with it.
    const App app = play(tone);
    const auto told = listenTo(systemAudioObject, property::defaultOutputDevice);
    const auto appTold = listenTo(app.process, property::processOutputDevices);
    const AudioObjectID device = deviceWithUID(headphones);

    ASSERT_EQ(audio.set(systemAudioObject, property::defaultOutputDevice, device), AudioStatus::ok);
    // Listeners are not called from within `set()`. The announcement comes in a later turn of the
    // main thread, which `eventually` runs.
    EXPECT_EQ(*told, 0);
    ASSERT_TRUE(eventually([&] { return *told > 0 && *appTold > 0; }));
    EXPECT_EQ(defaultOutput(), device);
    EXPECT_TRUE(sounds(headphones, {tone}));
    // An amplitude of 0 asks that the tone has left the old output, not only that it has reached
    // the new one.
    EXPECT_TRUE(sounds(speakers, {{440, 0}}));
    EXPECT_THAT(*audio.get(app.process, property::processOutputDevices), ElementsAre(device));
}

TEST_P(AudioSystemContract, VolumeAndRateAreSetAndAnnounced) {
    // Keeps the device in use while its volume and its rate change.
    const App app = play(tone);
    const AudioObjectID device = deviceWithUID(speakers);
    const auto volumeTold = listenTo(device, property::volumeScalar(output));
    ASSERT_EQ(audio.set(device, property::volumeScalar(output), 0.3F), AudioStatus::ok);
    ASSERT_TRUE(eventually([&] { return *volumeTold > 0; }));
    // Leaves room for a device that rounds the volume to its own steps.
    EXPECT_NEAR(*audio.get(device, property::volumeScalar(output)), 0.3, 0.005);

    // Rates are offered as ranges, so 44100 may lie within one and need not be listed by itself.
    EXPECT_THAT(*audio.get(device, property::availableNominalSampleRates),
                Contains(testing::Truly([](const SampleRateRange& range) { return range.contains(44100); })));
    const auto rateTold = listenTo(device, property::nominalSampleRate);
    ASSERT_EQ(audio.set(device, property::nominalSampleRate, 44100), AudioStatus::ok);
    ASSERT_TRUE(eventually([&] { return *rateTold > 0; }));
    EXPECT_EQ(*audio.get(device, property::nominalSampleRate), 44100);
    // The stream's format has to follow the device's rate.
    EXPECT_EQ(audio.get(device, property::streamFormat(output))->sampleRate, 44100);
}

TEST_P(AudioSystemContract, AListenerRemovedInTheSameRoundIsNotCalled) {
    // Each removes both, so whichever is told first is the only one.
    const auto calls = std::make_shared<int>(0);
    // Shared, because each listener needs the IDs of both and they are known only once both have
    // been added.
    const auto listeners = std::make_shared<std::vector<ListenerID>>();
    for (int count = 0; count < 2; ++count) {
        listeners->push_back(*audio.addListener(systemAudioObject, property::devices, [this, calls, listeners] {
            // Removes the listener that is running as well as the other one, and both removals
            // must succeed. If the first one called leaves the second in place, or the second is
            // called although it was removed, the count becomes 2.
            for (const ListenerID listener : *listeners)
                EXPECT_EQ(audio.removeListener(listener), AudioStatus::ok);
            ++*calls;
        }));
    }
    rig->unplug(headphones);
    ASSERT_TRUE(eventually([&] { return *calls > 0; }));
    // The wait above ends at the first call, so a wrong second one needs time to show up.
    letTimePass();
    EXPECT_EQ(*calls, 1);
}

TEST_P(AudioSystemContract, AnUnpluggedOutputGoesAndComesBackUnderItsUID) {
    // Kept so that the old ID can be asked about once the device is gone.
    const AudioObjectID device = deviceWithUID(speakers);
    const auto listTold = listenTo(systemAudioObject, property::devices);
    const auto aliveTold = listenTo(device, property::isAlive);
    const auto rateTold = listenTo(device, property::nominalSampleRate);

    rig->unplug(speakers);
    // Listeners on the device's own properties are told when it disappears, even the one on the
    // rate, which nobody has set.
    ASSERT_TRUE(eventually([&] { return *listTold > 0 && *aliveTold > 0 && *rateTold > 0; }));
    // A device that is gone does not answer "not alive"; its ID is no longer valid.
    EXPECT_EQ(audio.get(device, property::isAlive).status(), AudioStatus::badObject);
    EXPECT_TRUE(eventually([&] { return defaultOutput() == deviceWithUID(headphones); }));

    *listTold = 0;
    rig->plugIn(speakers);
    // The counter was cleared before the output was plugged in, so this counts only the return.
    // The device is found by its UID, and its ID is not compared with the old one.
    EXPECT_TRUE(eventually([&] { return *listTold > 0 && deviceWithUID(speakers) != noAudioObject; }));
}

TEST_P(AudioSystemContract, APlayerIsListedWithItsDeviceUntilItQuits) {
    // This process is in the list too, although it plays nothing here.
    const AudioObjectID own = *audio.processObject(audio.host().processID);
    // Added before `play`, which runs turns of its own and may already deliver the announcement.
    const auto told = listenTo(systemAudioObject, property::processes);
    App app = play(tone, headphones);
    EXPECT_TRUE(eventually([&] { return *told > 0; }));
    EXPECT_THAT(*audio.get(systemAudioObject, property::processes), UnorderedElementsAre(own, app.process));
    EXPECT_EQ(*audio.get(app.process, property::processID), app.player->processID());
    // `play` waits only until the process is reported as running, so the list of its devices may
    // follow later.
    EXPECT_TRUE(eventually([&] {
        return *audio.get(app.process, property::processOutputDevices) == AudioObjectList{deviceWithUID(headphones)} &&
               *audio.get(deviceWithUID(headphones), property::isRunningSomewhere);
    }));

    *told = 0;
    // Dropping the player ends its process. `app.process` keeps the ID, which must then stop
    // answering.
    app.player.reset();
    EXPECT_TRUE(eventually([&] { return *told > 0 && !audio.get(app.process, property::processID); }));
    EXPECT_THAT(*audio.get(systemAudioObject, property::processes), ElementsAre(own));
}

TEST_P(AudioSystemContract, AnApplicationHasTheSameIdentifierInEveryRun) {
    // Each call is a run of its own, since `app` is dropped on return and its player with it.
    const auto identifierOfARun = [this] {
        const App app = play(tone);
        const std::string path = audio.processInspector().executablePath(app.player->processID()).value();
        const std::string_view bundleEnd = ".app";
        // Cuts the path right after the first ".app" that a slash follows:
        // "/Tools/Player.app/Contents/MacOS/Player" has it at 13, and 13 + 4 characters leave
        // "/Tools/Player.app".
        return audio.processInspector().bundleIdentifier(path.substr(0, path.find(".app/") + bundleEnd.size())).value();
    };
    const std::string first = identifierOfARun();
    EXPECT_THAT(first, Not(IsEmpty()));
    EXPECT_EQ(identifierOfARun(), first);
}

TEST_P(AudioSystemContract, WithoutTheServiceCallsFailAndItsReturnIsAnnounced) {
    const Tap oldTap = createTap(everythingBut({}), true);
    const Path oldPath = startPath(speakers, {{oldTap, 1}});

    rig->stopService();
    // The service may still answer for a moment after the rig returns, so the statuses below are
    // checked only once reads fail.
    ASSERT_TRUE(eventually([&] { return !audio.get(systemAudioObject, property::devices); }));
    EXPECT_EQ(audio.get(systemAudioObject, property::defaultOutputDevice).status(), AudioStatus::notRunning);
    // Without the service even this process has no object, and the lookup still succeeds.
    EXPECT_EQ(*audio.processObject(audio.host().processID), noAudioObject);
    EXPECT_EQ(audio.createProcessTap({}).status(), AudioStatus::notRunning);
    // Destroying something that went with the service gives `badObject`, unlike the calls above,
    // which report `notRunning`.
    EXPECT_EQ(audio.destroyIOProc(oldPath.aggregate, oldPath.proc), AudioStatus::badObject);
    // Adding a listener has to work while the service is stopped, or nobody could learn of its
    // return.
    const auto restarts = listenTo(systemAudioObject, property::serviceRestarted);

    rig->startService();
    ASSERT_TRUE(eventually([&] { return *restarts > 0 && deviceWithUID(speakers) != noAudioObject; }));
    // Waited for separately, because the default may be settled later than the list of devices.
    ASSERT_TRUE(eventually([&] { return defaultOutput() == deviceWithUID(speakers); }));
    // Taps and aggregates do not survive a restart, so a client has to build them again, as is
    // done below.
    EXPECT_EQ(audio.get(oldTap.id, property::tapUID).status(), AudioStatus::badObject);
    EXPECT_EQ(audio.get(oldPath.aggregate, property::deviceUID).status(), AudioStatus::badObject);

    const App app = play(tone);
    const Path path = startPath(speakers, {{createTap(everythingBut({}), true), 0.5F}});
    // 0.25 × 0.5 = 0.125. The tap is muted, so the player's own sound must not reach the output
    // beside the path's.
    EXPECT_TRUE(sounds(speakers, {{440, 0.125}}));
    // One restart is announced once, even after all the turns run since.
    EXPECT_EQ(*restarts, 1);
}

}  // namespace
}  // namespace lq
