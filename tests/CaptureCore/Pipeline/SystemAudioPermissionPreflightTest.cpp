/*
 * Checks the short-lived tap that tests whether system audio may be captured. Constructing the
 * preflight creates the tap or throws a CapturePipelineError, removeTap takes it away, and
 * destruction tries again if that failed. A simulated audio system supplies refusals, failures and
 * restarts, and shows whether a tap is left behind.
 */
#include "CaptureCore/Pipeline/SystemAudioPermissionPreflight.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "support/SimulatedAudioSystem.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

class PermissionPreflight : public testing::Test {
protected:
    VirtualScheduler scheduler;
    SimulatedAudioSystem audio{scheduler};
};

TEST_F(PermissionPreflight, HoldsATapThatNobodyHears) {
    SimulatedDevice& speakers = audio.plugIn(sampleDevices::speakers);
    audio.launch("org.example.Player").play(Tone{440, 0.25});

    SystemAudioPermissionPreflight preflight(audio);
    ASSERT_EQ(audio.taps().size(), 1);
    EXPECT_EQ(audio.taps().front().description.name, "Lumaquintrel permission check");
    EXPECT_FALSE(audio.taps().front().description.hears(audio.ownProcess().id()));
    // The app is still heard at its full 0.25, so the tap must not mute what it captures.
    EXPECT_NEAR(speakers.listen().amplitudeAt(440), 0.25, 1e-4);

    preflight.removeTap();
    // A second removal does nothing, as the single destroy call below confirms.
    preflight.removeTap();
    EXPECT_FALSE(audio.hasTapsOrAggregates());
    EXPECT_EQ(audio.callCount(AudioCall::destroyProcessTap), 1);
}

// Both a refused tap and a failing process lookup count as denial, while a missing process object
// or wrong tap flags do not.
TEST_F(PermissionPreflight, TellsARefusalFromOtherFailuresAndLeavesNoTap) {
    struct Case {
        std::function<void(SimulatedAudioSystem&)> arrange;
        std::string detail;
        bool isDenial;
    };
    const Case cases[] = {
        {[](auto& system) { system.setPermission(SimulatedAudioSystem::Permission::refused); },
         "permission-check tap creation failed (OSStatus 561017453)", true},
        {[](auto& system) { system.fail({.call = AudioCall::processObject, .status = AudioStatus{-50}}); },
         "own process lookup failed (OSStatus -50)", true},
        {[](auto& system) { system.stopService(); }, "own process object is unavailable", false},
        {[](auto& system) {
             system.misreport(property::tapDescription, {.processes = {2}, .isExclusive = true, .isMuted = true});
         },
         "permission-check tap flag regression", false},
    };
    for (const auto& [arrange, detail, isDenial] : cases) {
        SCOPED_TRACE(detail);
        // Each case gets a fresh system, so one case's fault cannot reach the next.
        SimulatedAudioSystem system{scheduler};
        arrange(system);
        try {
            const SystemAudioPermissionPreflight preflight(system);
            ADD_FAILURE() << "it succeeded";
        } catch (const CapturePipelineError& error) {
            EXPECT_EQ(error.detail, detail);
            EXPECT_EQ(error.isPermissionDenial(), isDenial);
        }
        // A constructor that throws gets no destructor call, so it has to remove a tap it already
        // made, as in the misreported flags case.
        EXPECT_FALSE(system.hasTapsOrAggregates());
    }
}

TEST_F(PermissionPreflight, AFailedRemovalIsTriedAgainWhenItIsDropped) {
    // The fault covers one destroy call: removeTap uses it up and throws, and leaving the scope
    // succeeds.
    audio.fail({.call = AudioCall::destroyProcessTap, .status = AudioStatus{-50}, .times = 1});
    {
        SystemAudioPermissionPreflight preflight(audio);
        EXPECT_THAT([&] { preflight.removeTap(); },
                    testing::ThrowsMessage<CapturePipelineError>("permission-check tap removal failed (OSStatus -50)"));
        EXPECT_TRUE(audio.hasTapsOrAggregates());
    }
    EXPECT_FALSE(audio.hasTapsOrAggregates());
}

TEST_F(PermissionPreflight, ATapThatWentWithTheServiceCountsAsRemoved) {
    SystemAudioPermissionPreflight preflight(audio);
    // The restart takes the tap along, so removal finds nothing to destroy and must not report
    // that as a failure.
    audio.restartService();
    EXPECT_NO_THROW(preflight.removeTap());
}

}  // namespace
}  // namespace lq
