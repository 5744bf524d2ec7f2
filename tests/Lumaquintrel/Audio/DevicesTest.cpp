/*
 * Checks how the controller lists, switches and sets the volume of audio devices, against a
 * simulated system that can delay or fail its calls. A test prepares the system, asks the
 * controller for a change, advances the scheduler and then compares what the controller shows with
 * what the system was told. Delays and failures have to be set before the call they are meant for.
 * The last test turns on an option under which requests are recorded instead of carried out.
 */
#include "support/Controller/ControllerTest.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace lq {
namespace {

using ControllerDevices = ControllerTest;
using testing::ElementsAre;
using enum SystemDeviceRole;

// The target is shown from the request until the delayed write lands, one simulated second later;
// then the system's default takes its place.
TEST_F(ControllerDevices, ASwitchShowsItsTargetUntilTheSystemHasMadeIt) {
    AudioController& audio = start();
    system.setWriteDelay(1s);
    audio.devices().switchDefaultDevice(output, headphones.uid());
    EXPECT_EQ(audio.devices().outputSwitchTargetUID(), headphones.uid());

    scheduler.advance(10s);
    EXPECT_EQ(audio.devices().systemDefaultOutputUID(), headphones.uid());
    EXPECT_EQ(audio.devices().deviceName(), "Headphones");
    EXPECT_FALSE(audio.devices().outputSwitchTargetUID());
    EXPECT_FALSE(audio.devices().outputSwitchFailure());
}

TEST_F(ControllerDevices, TheListsAreInNameOrderWhateverTheSystemsOrderAndFollowARename) {
    // Listed by the system as speakers, headphones, then these.
    system.plugIn({.uid = "studio", .name = "studio monitors"});
    // Without output channels it belongs to the inputs alone and must not appear in the first
    // list.
    system.plugIn({.uid = "desk-mic", .name = "Desk Mic", .outputChannels = 0, .inputChannels = 1});
    system.plugIn(sampleDevices::microphone);
    AudioController& audio = start();
    const auto names = [](const std::vector<OutputDevicePicker::Device>& devices) {
        std::vector<std::string> listed;
        std::ranges::transform(devices, std::back_inserter(listed), &OutputDevicePicker::Device::name);
        return listed;
    };
    EXPECT_THAT(names(audio.devices().outputDevices()), ElementsAre("Headphones", "Speakers", "studio monitors"));
    EXPECT_THAT(names(audio.devices().inputDevices()), ElementsAre("Desk Mic", "Microphone"));

    headphones.change([](DeviceDescription& device) { device.name = "Wireless Headphones"; });
    audio.devices().refreshOutputDevices();
    // The order ignores case: by character codes, "Wireless" with its capital would come before
    // "studio".
    EXPECT_THAT(names(audio.devices().outputDevices()),
                ElementsAre("Speakers", "studio monitors", "Wireless Headphones"));
}

TEST_F(ControllerDevices, EachWayOfFailingToSwitchIsToldWithARetry) {
    AudioController& audio = controller();
    // A device that is not there fails at once, without a pending target, and its id is kept for
    // the retry.
    audio.devices().switchDefaultDevice(input, "gone");
    EXPECT_EQ(audio.devices().inputSwitchFailure(),
              (DeviceSwitchFailure{"Couldn’t switch the input to that device",
                                   "That device is no longer available: gone", "gone"}));

    // Just one write fails, so the retry further down gets through to the system.
    system.fail({.call = AudioCall::set, .times = 1});
    audio.devices().switchDefaultDevice(output, headphones.uid());
    EXPECT_EQ(audio.devices().outputSwitchFailure().value().title, "Couldn’t switch to Headphones");
    // A failed switch must not leave its target showing, or it would look as if it were still
    // under way.
    EXPECT_FALSE(audio.devices().outputSwitchTargetUID());

    // The write takes 9 s, longer than the controller waits. After 8 s the switch is reported as
    // unfinished; after 10 s it has landed, and the late success clears the failure.
    system.setWriteDelay(9s);
    audio.devices().switchDefaultDevice(output, audio.devices().outputSwitchFailure()->retryUID.value());
    scheduler.advance(8s);
    EXPECT_EQ(audio.devices().outputSwitchFailure().value().detail, "macOS didn’t finish the switch.");

    scheduler.advance(2s);
    EXPECT_FALSE(audio.devices().outputSwitchFailure()) << "the switch landed after all";
}

TEST_F(ControllerDevices, AFailedReadOfWhereAlertsPlayIsToldUntilAReadSucceeds) {
    system.addSoundEffectsRole();
    AudioController& audio = controller();
    audio.devices().switchDefaultDevice(soundEffects, headphones.uid());
    settle();
    // Establishes a known value first, so that the failed read below has something to lose.
    ASSERT_EQ(audio.devices().systemDefaultSoundEffectsUID(), headphones.uid());

    // Limited to this property and to one call, so other reads still work and the next refresh
    // succeeds.
    system.fail({.call = AudioCall::get, .property = property::defaultSoundEffectsDevice, .times = 1});
    audio.devices().refreshSoundEffectsDevice();
    ASSERT_TRUE(audio.devices().soundEffectsSwitchFailure());
    EXPECT_EQ(audio.devices().soundEffectsSwitchFailure()->title, "Couldn’t read where alerts play");
    // The read failed, not a switch, so there is no device to offer for another attempt.
    EXPECT_FALSE(audio.devices().soundEffectsSwitchFailure()->retryUID) << "nothing to try again";

    audio.devices().refreshSoundEffectsDevice();
    EXPECT_FALSE(audio.devices().soundEffectsSwitchFailure());
    EXPECT_EQ(audio.devices().systemDefaultSoundEffectsUID(), headphones.uid());
    // Moving the alerts leaves the main output where it was.
    EXPECT_EQ(audio.devices().systemDefaultOutputUID(), speakers.uid());
}

TEST_F(ControllerDevices, VolumesFollowTheSystemAlsoAfterItRestarted) {
    AudioController& audio = start();
    EXPECT_TRUE(audio.devices().setOutputVolume(0.25F));
    // A value that is not a number is refused, while 7 on the next line is accepted and limited to
    // the full volume of 1.
    EXPECT_FALSE(audio.devices().setOutputVolume(NAN));
    EXPECT_TRUE(audio.devices().setOutputVolumeForDevice(headphones.uid(), 7));
    // The values used here, such as 0.25, are exact in binary, so they can be compared without a
    // tolerance.
    EXPECT_EQ(speakers.description().outputVolume, 0.25F);
    EXPECT_EQ(audio.devices().outputVolumeForDevice(headphones.uid()), 1);

    // The change that follows is made on the device itself, so it is seen only if the controller
    // listens to the system again after the restart.
    system.restartService();
    settle();
    speakers.change([](DeviceDescription& device) { device.outputVolume = 0.75F; });
    scheduler.runPending();
    EXPECT_EQ(audio.devices().outputVolume(), 0.75F);

    system.plugIn(sampleDevices::receiver).makeDefaultOutput();
    SimulatedDevice& microphone = system.plugIn(sampleDevices::microphone);
    scheduler.runPending();
    // The receiver has no volume to set, and the setter says so by returning false.
    EXPECT_FALSE(audio.devices().hasOutputVolumeControl());
    EXPECT_FALSE(audio.devices().setOutputVolume(0.5F));
    // No device is named; the value must reach the microphone plugged in above.
    audio.devices().setInputVolume(0.125F);
    EXPECT_EQ(microphone.description().inputVolume, 0.125F);
}

TEST_F(ControllerDevices, ADragOfTheAlertVolumeReachesTheSystemInSpacedSteps) {
    system.addSoundEffectsRole();
    AudioController& audio = controller();
    for (const float level : {0.1F, 0.2F, 0.3F, 0.4F}) {
        audio.devices().setAlertVolume(level);
        scheduler.advance(10ms);
        // The controller shows the new level at once, ahead of the write to the system.
        EXPECT_EQ(audio.devices().alertVolume(), level);
    }
    settle();
    // Four levels within 40 ms become two writes. The last level must be among them, or the system
    // would stay behind what is shown.
    EXPECT_EQ(system.callCount(AudioCall::set), 2);
    EXPECT_EQ(*system.get(systemAudioObject, property::alertVolume), 0.4F);

    // From here every such write fails, and after the first failure the control is reported as
    // missing.
    system.fail({.call = AudioCall::set});
    audio.devices().setAlertVolume(1);
    EXPECT_FALSE(audio.devices().hasAlertVolumeControl());
}

TEST_F(ControllerDevices, AnOutputKeepsItsKindAndStaysHiddenWhileItIsAway) {
    HiddenOutputs hidden;
    hidden.hide(headphones.uid());
    controller().devices().setHiddenOutputs(hidden);
    EXPECT_EQ(controller().devices().outputList().hidden.at(0).name, "Headphones");
    // Ends the first controller, so what follows has to come from what was stored, with the
    // headphones unplugged.
    quit();

    headphones.unplug();
    // The name passed in is empty, so the kind cannot be taken from it and must have been
    // remembered.
    EXPECT_EQ(controller().devices().outputKind(headphones.uid(), ""), OutputKind::bluetooth);
    EXPECT_EQ(controller().devices().hiddenOutputs(), hidden);
}

TEST_F(ControllerDevices, ThePreviewRunChangesNothingOutsideItself) {
    // Set before the controller is first asked for, since that is when it is made.
    options.recordsSystemDeviceWrites = true;
    AudioController& audio = controller();
    audio.devices().switchDefaultDevice(output, headphones.uid());
    audio.devices().setOutputVolume(0.25F);
    audio.status().checkAgain();
    audio.status().restartAudio();
    audio.openLink("https://example.invalid");
    EXPECT_TRUE(scheduler.run(audio.status().runDiagnostics()));
    audio.status().copyDiagnosticsReport();

    // Reads back the recorded value, although the system was never given it.
    EXPECT_EQ(audio.devices().outputVolume(), 0.25F);
    EXPECT_EQ(audio.preview().deviceWrites.size(), 2);
    // One for each of the five calls after the volume: check, restart, link, diagnostics and
    // report. The two device writes are counted separately.
    EXPECT_EQ(audio.recordedPreviewActions().size(), 5);
    // Counts cannot be negative, so a sum of 0 means that neither kind of call was made.
    EXPECT_EQ(system.callCount(AudioCall::set) + system.callCount(AudioCall::createProcessTap), 0);
    EXPECT_TRUE(openedLinks.empty() && clipboard.empty());
}

}  // namespace
}  // namespace lq
