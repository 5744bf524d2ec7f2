#include "support/Controller/ControllerTest.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace lq {
namespace {

using ControllerDevices = ControllerTest;
using testing::ElementsAre;
using enum SystemDeviceRole;

TEST_F(ControllerDevices, ASwitchShowsItsTargetUntilTheSystemHasMadeIt) {
    AudioController& audio = start();
    system.setWriteDelay(1s);
    audio.switchDefaultDevice(output, headphones.uid());
    EXPECT_EQ(audio.outputSwitchTargetUID(), headphones.uid());

    scheduler.advance(10s);
    EXPECT_EQ(audio.systemDefaultOutputUID(), headphones.uid());
    EXPECT_EQ(audio.deviceName(), "Headphones");
    EXPECT_FALSE(audio.outputSwitchTargetUID());
    EXPECT_FALSE(audio.outputSwitchFailure());
}

TEST_F(ControllerDevices, TheListsAreInNameOrderWhateverTheSystemsOrderAndFollowARename) {
    // Listed by the system as speakers, headphones, then these.
    system.plugIn({.uid = "studio", .name = "studio monitors"});
    system.plugIn({.uid = "desk-mic", .name = "Desk Mic", .outputChannels = 0, .inputChannels = 1});
    system.plugIn(sampleDevices::microphone);
    AudioController& audio = start();
    const auto names = [](const std::vector<OutputDevicePicker::Device>& devices) {
        std::vector<std::string> listed;
        std::ranges::transform(devices, std::back_inserter(listed), &OutputDevicePicker::Device::name);
        return listed;
    };
    EXPECT_THAT(names(audio.outputDevices()), ElementsAre("Headphones", "Speakers", "studio monitors"));
    EXPECT_THAT(names(audio.inputDevices()), ElementsAre("Desk Mic", "Microphone"));

    headphones.change([](DeviceDescription& device) { device.name = "Wireless Headphones"; });
    audio.refreshOutputDevices();
    EXPECT_THAT(names(audio.outputDevices()), ElementsAre("Speakers", "studio monitors", "Wireless Headphones"));
}

TEST_F(ControllerDevices, EachWayOfFailingToSwitchIsToldWithARetry) {
    AudioController& audio = controller();
    audio.switchDefaultDevice(input, "gone");
    EXPECT_EQ(audio.inputSwitchFailure(), (DeviceSwitchFailure{"Couldn’t switch the input to that device",
                                                               "That device is no longer available: gone", "gone"}));

    system.fail({.call = AudioCall::set, .times = 1});
    audio.switchDefaultDevice(output, headphones.uid());
    EXPECT_EQ(audio.outputSwitchFailure().value().title, "Couldn’t switch to Headphones");
    EXPECT_FALSE(audio.outputSwitchTargetUID());

    system.setWriteDelay(9s);
    audio.switchDefaultDevice(output, audio.outputSwitchFailure()->retryUID.value());
    scheduler.advance(8s);
    EXPECT_EQ(audio.outputSwitchFailure().value().detail, "macOS didn’t finish the switch.");

    scheduler.advance(2s);
    EXPECT_FALSE(audio.outputSwitchFailure()) << "the switch landed after all";
}

TEST_F(ControllerDevices, AFailedReadOfWhereAlertsPlayIsToldUntilAReadSucceeds) {
    system.addSoundEffectsRole();
    AudioController& audio = controller();
    audio.switchDefaultDevice(soundEffects, headphones.uid());
    settle();
    ASSERT_EQ(audio.systemDefaultSoundEffectsUID(), headphones.uid());

    system.fail({.call = AudioCall::get, .property = property::defaultSoundEffectsDevice, .times = 1});
    audio.refreshSoundEffectsDevice();
    ASSERT_TRUE(audio.soundEffectsSwitchFailure());
    EXPECT_EQ(audio.soundEffectsSwitchFailure()->title, "Couldn’t read where alerts play");
    EXPECT_FALSE(audio.soundEffectsSwitchFailure()->retryUID) << "nothing to try again";

    audio.refreshSoundEffectsDevice();
    EXPECT_FALSE(audio.soundEffectsSwitchFailure());
    EXPECT_EQ(audio.systemDefaultSoundEffectsUID(), headphones.uid());
    EXPECT_EQ(audio.systemDefaultOutputUID(), speakers.uid());
}

TEST_F(ControllerDevices, VolumesFollowTheSystemAlsoAfterItRestarted) {
    AudioController& audio = start();
    EXPECT_TRUE(audio.setOutputVolume(0.25F));
    EXPECT_FALSE(audio.setOutputVolume(NAN));
    EXPECT_TRUE(audio.setOutputVolumeForDevice(headphones.uid(), 7));
    EXPECT_EQ(speakers.description().outputVolume, 0.25F);
    EXPECT_EQ(audio.outputVolumeForDevice(headphones.uid()), 1);

    system.restartService();
    settle();
    speakers.change([](DeviceDescription& device) { device.outputVolume = 0.75F; });
    scheduler.runPending();
    EXPECT_EQ(audio.outputVolume(), 0.75F);

    system.plugIn(sampleDevices::receiver).makeDefaultOutput();
    SimulatedDevice& microphone = system.plugIn(sampleDevices::microphone);
    scheduler.runPending();
    EXPECT_FALSE(audio.hasOutputVolumeControl());
    EXPECT_FALSE(audio.setOutputVolume(0.5F));
    audio.setInputVolume(0.125F);
    EXPECT_EQ(microphone.description().inputVolume, 0.125F);
}

TEST_F(ControllerDevices, ADragOfTheAlertVolumeReachesTheSystemInSpacedSteps) {
    system.addSoundEffectsRole();
    AudioController& audio = controller();
    for (const float level : {0.1F, 0.2F, 0.3F, 0.4F}) {
        audio.setAlertVolume(level);
        scheduler.advance(10ms);
        EXPECT_EQ(audio.alertVolume(), level);
    }
    settle();
    EXPECT_EQ(system.callCount(AudioCall::set), 2);
    EXPECT_EQ(*system.get(systemAudioObject, property::alertVolume), 0.4F);

    system.fail({.call = AudioCall::set});
    audio.setAlertVolume(1);
    EXPECT_FALSE(audio.hasAlertVolumeControl());
}

TEST_F(ControllerDevices, AnOutputKeepsItsKindAndStaysHiddenWhileItIsAway) {
    HiddenOutputs hidden;
    hidden.hide(headphones.uid());
    controller().setHiddenOutputs(hidden);
    EXPECT_EQ(controller().outputList().hidden.at(0).name, "Headphones");
    quit();

    headphones.unplug();
    EXPECT_EQ(controller().outputKind(headphones.uid(), ""), OutputKind::bluetooth);
    EXPECT_EQ(controller().hiddenOutputs(), hidden);
}

TEST_F(ControllerDevices, ThePreviewRunChangesNothingOutsideItself) {
    options.recordsSystemDeviceWrites = true;
    AudioController& audio = controller();
    audio.switchDefaultDevice(output, headphones.uid());
    audio.setOutputVolume(0.25F);
    audio.checkAgain();
    audio.restartAudio();
    audio.openLink("https://example.invalid");
    EXPECT_TRUE(scheduler.run(audio.runDiagnostics()));
    audio.copyDiagnosticsReport();

    EXPECT_EQ(audio.outputVolume(), 0.25F);
    EXPECT_EQ(audio.preview().deviceWrites.size(), 2);
    EXPECT_EQ(audio.recordedPreviewActions().size(), 5);
    EXPECT_EQ(system.callCount(AudioCall::set) + system.callCount(AudioCall::createProcessTap), 0);
    EXPECT_TRUE(openedLinks.empty() && clipboard.empty());
}

}  // namespace
}  // namespace lq
