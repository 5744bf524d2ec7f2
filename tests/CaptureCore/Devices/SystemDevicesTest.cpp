/*
 * Checks the device list and the default device of each role, and the observer that tells of their
 * changes, on a simulated audio system. Notifications wait in the virtual scheduler until
 * runPending, so a test can act between a change and its delivery. The observer tests build on the
 * fixture of the list tests and hold the observer in an optional, which lets them destroy it at a
 * chosen moment.
 */
#include "CaptureCore/Devices/OutputDeviceObserver.h"
#include "CaptureCore/Devices/SystemDevices.h"
#include "support/CaptureFailure.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;
using enum SystemDeviceRole;

struct DeviceList : testing::Test {
    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};

    // Gives UIDs because names may differ in case alone and would not tell such devices apart as
    // clearly.
    std::vector<std::string> uids(SystemDeviceRole role) {
        std::vector<std::string> listed;
        for (const CaptureOutputDevice& device : SystemDevices::devices(audio, role)) {
            listed.push_back(device.uid);
        }
        return listed;
    }
};

TEST_F(DeviceList, HoldsTheDevicesWithAChannelForTheRoleSortedByNameIgnoringCase) {
    EXPECT_THAT(uids(output), testing::IsEmpty());

    audio.plugIn({.uid = "built-in", .name = "Built-in Output"});
    audio.plugIn({.uid = "twin-2", .name = "boombox"});
    audio.plugIn({.uid = "twin-1", .name = "Boombox"});
    audio.plugIn({.uid = "accented", .name = "Écouteurs"});
    audio.plugIn(sampleDevices::headset);
    audio.plugIn(sampleDevices::microphone);

    // Without case the two boomboxes have the same name and keep the order in which they were
    // plugged in. The accented É sorts as an E, before "USB Headset", where a comparison of bytes
    // would put it last.
    EXPECT_THAT(uids(output), ElementsAre("twin-2", "twin-1", "built-in", "accented", "headset"));
    EXPECT_THAT(uids(input), ElementsAre("microphone", "headset"));
    EXPECT_EQ(uids(soundEffects), uids(output));
}

TEST_F(DeviceList, LeavesOutOurOwnAggregatesAndWhatCannotBeRead) {
    audio.plugIn({.uid = "com.quelvarin.Lumaquintrel.aggregate"});
    audio.plugIn({.uid = "com.quelvarin.Lumaquintrel.aggregate.route.desk-1"});
    audio.plugIn({.uid = "com.quelvarin.Lumaquintrel.listener"});
    audio.plugIn({.uid = "COM.quelvarin.Lumaquintrel.aggregate"});
    audio.plugIn({.uid = ""});
    // The fault is bound to this one object, so the names of the others can still be read.
    audio.fail({.property = property::name, .object = audio.plugIn(sampleDevices::headphones).id()});

    // Our own UIDs are matched with their case, so the one that begins with "COM" counts as a
    // stranger's and stays.
    EXPECT_THAT(uids(output), ElementsAre("COM.quelvarin.Lumaquintrel.aggregate"));
    EXPECT_EQ(SystemDevices::defaultOutputDevice(audio), std::nullopt);
}

TEST_F(DeviceList, SwitchesTheDefaultOfOneRoleOnly) {
    EXPECT_EQ(SystemDevices::defaultOutputDevice(audio), std::nullopt);
    const CaptureOutputDevice speakers{audio.plugIn(sampleDevices::speakers).id(), "speakers", "Speakers",
                                       transport::builtIn, dataSources::internalSpeaker};
    audio.plugIn(sampleDevices::microphone);
    const CaptureOutputDevice headset{audio.plugIn(sampleDevices::headset).id(), "headset", "USB Headset",
                                      transport::usb};

    SystemDevices::setDefaultDevice(audio, headset, input);
    // The switch is followed by queued work, which has to run before the defaults are compared.
    scheduler.runPending();

    EXPECT_EQ(SystemDevices::defaultDevice(audio, input), headset);
    EXPECT_EQ(SystemDevices::defaultDevice(audio, output), speakers);
}

TEST_F(DeviceList, AFailureOfTheSystemNamesTheRole) {
    audio.plugIn(sampleDevices::speakers);
    const auto failure = [](const std::string& text) {
        return CapturePipelineError{CaptureStage::defaultOutput, text + " (OSStatus -50)"};
    };
    // This fault is good for one call, and the input list uses it up. The output list then gets
    // past its size query and fails at the next one, whose fault has no limit.
    audio.fail({.call = AudioCall::itemCount, .status = AudioStatus{-50}, .times = 1});
    audio.fail({.call = AudioCall::get, .status = AudioStatus{-50}});
    audio.fail({.call = AudioCall::set, .status = AudioStatus{-50}});

    EXPECT_EQ(captureFailureOf([&] { uids(input); }), failure("input-device list size query failed"));
    EXPECT_EQ(captureFailureOf([&] { uids(output); }), failure("output-device list query failed"));
    EXPECT_EQ(captureFailureOf([&] { return SystemDevices::defaultDevice(audio, input); }),
              failure("default input query failed"));
    EXPECT_EQ(captureFailureOf([&] { SystemDevices::setDefaultDevice(audio, {.name = "Desk"}, soundEffects); }),
              failure("could not select Desk as default sound-effects"));
}

struct DeviceObserver : DeviceList {
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };
    // Watches the output role alone. As the last member it is destroyed first, while the audio
    // system and the handler's counter still exist.
    std::optional<OutputDeviceObserver> observer{std::in_place, audio, std::vector{output}};
};

TEST_F(DeviceObserver, TellsOfTheListAndOfItsRolesThroughItsFirstHandler) {
    EXPECT_TRUE(observer->start(count));
    // A second start succeeds but does not replace the handler, which would fail the test if it
    // ever ran.
    EXPECT_TRUE(observer->start([] { FAIL() << "the second handler"; }));

    audio.plugIn(sampleDevices::speakers);
    scheduler.runPending();
    // The first output device changes two things that are watched, and each gives a call of its
    // own. The microphone then adds one for the list.
    EXPECT_EQ(calls, 2) << "the list and the default output";

    audio.plugIn(sampleDevices::microphone);
    scheduler.runPending();
    EXPECT_EQ(calls, 3) << "the default input is not watched";

    observer.reset();
    EXPECT_EQ(audio.listenerCount(), 0U);
}

TEST_F(DeviceObserver, AQueuedNotificationDoesNothingOnceItIsGoneEvenIfRemovalFails) {
    observer->start(count);
    audio.plugIn(sampleDevices::speakers);
    // The listener stays registered when its removal fails, so the notification still arrives
    // after the observer is gone and must not touch it.
    audio.fail({.call = AudioCall::removeListener});

    observer.reset();
    scheduler.runPending();

    EXPECT_EQ(calls, 0);
}

TEST_F(DeviceObserver, ItsHandlerMayDestroyIt) {
    observer->start([this] {
        // The handler goes on after destroying its owner and still needs its captured `this`, so
        // it has to outlive the observer while it runs. The second notification of the same change
        // must no longer arrive, which keeps the count at 1.
        observer.reset();
        ++calls;
    });
    audio.plugIn(sampleDevices::speakers);
    scheduler.runPending();

    EXPECT_EQ(calls, 1);
}

TEST_F(DeviceObserver, TriesAgainOnlyAfterAStop) {
    audio.fail({.call = AudioCall::addListener, .times = 2});
    EXPECT_FALSE(observer->start(count));
    // Repeats the first outcome without trying again. After stop() a start does try, and succeeds
    // because the limited fault is used up.
    EXPECT_FALSE(observer->start(count));

    observer->stop();
    EXPECT_TRUE(observer->start(count));
}

}  // namespace
}  // namespace lq
