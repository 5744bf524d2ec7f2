/*
 * Runs the Devices page's model against a private sound server and checks both ends: what the page
 * reports, and what the server and the recorders on its outputs say. The fixture starts the
 * controller with a preset selected, then builds the page on it, so each test begins with the
 * equalizer playing. Requests go from the page through the controller to the server, and changes
 * made on the server come back the other way. Both directions take time, so the tests wait for a
 * state before they read what depends on it.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Devices/DevicesPageModel.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "Platform/Storage/MemoryPreferences.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using State = OutputList::State;

/// The Devices page's model over the real controller on the real sound server, with two outputs, two microphones and
/// a tone that a preset lifts by 6 dB, so that where it is heard doubled is where the equalizer plays.
class DevicesOnServer : public testing::Test {
protected:
    // The tone sits on the centre of the filter that the constructor imports, where a peak filter
    // gives its full gain.
    static constexpr double frequency = 1000;
    static constexpr double amplitude = 0.1;
    static constexpr double volumeTolerance = 0.01;

    DevicesOnServer() {
        // Both inputs are there before the controller and the page are built, which is why those
        // two are optionals filled in the body.
        server.addInput({.uid = "microphone", .name = "Microphone", .priority = 1000});
        server.addInput({.uid = "line-in", .name = "Line in", .priority = 900});
        audio.emplace(loop, *system, preferences,
                      AudioControllerOptions{.stateStore = EqualizerStateStore(home / "state.json")},
                      DesktopServices::none());
        // 6.0206 dB is 20·log10(2), so the tone's amplitude of 0.1 leaves the equalizer as 0.2.
        lift = audio->curve().importParametricText("Filter 1: ON PK Fc 1000 Hz Gain 6.0206 dB Q 1", "Double.txt");
        audio->curve().selectPreset(lift);
        // A constructor cannot use the fatal ASSERT macros, so a failed start is recorded here and
        // the test body still runs.
        EXPECT_EQ(audio->status().start(), AudioStartResult::started);
        page.emplace(audio->devices(), audio->curve(), *audio, [] {});
        page->appear();
    }

    /// The row of that output in the list, if it is shown.
    [[nodiscard]] std::optional<OutputList::Row> rowOf(const std::string& uid) const {
        // A missing row becomes an empty optional. A found row is copied, so a caller can keep its
        // values while the page changes.
        const OutputList::Row* row = page->shownRow(uid);
        return row ? std::optional(*row) : std::nullopt;
    }
    // False also when the row is not shown at all, so a false answer does not tell which other
    // state the output is in.
    [[nodiscard]] bool isIn(const std::string& uid, State state) const {
        const auto row = rowOf(uid);
        return row && row->state == state;
    }

    // The order matters: members are destroyed from the last to the first, so the page goes before
    // the controller it refers to, and the controller before the preferences, the audio system and
    // the server's loop.
    EventLoop loop;
    PrivateSoundServer server{loop};
    TonePlayer player{server, {.frequency = frequency, .amplitude = amplitude}};
    const std::unique_ptr<AudioSystem> system = makePipeWireAudioSystem(loop);
    TemporaryFolder home;
    MemoryPreferences preferences;
    std::optional<AudioController> audio;
    std::string lift;
    std::optional<DevicesPageModel> page;
};

// Each step changes something on one side and waits for it on the other; later steps build on the
// output and input that earlier ones left as defaults.
TEST_F(DevicesOnServer, ItSwitchesTheRealDefaultsSetsRealVolumesAndFollowsTheDesktop) {
    OutputRecorder speakers(server);
    OutputRecorder headphones(server, PrivateSoundServer::headphones);
    // The reference is the doubled amplitude, so 0 dB means equalized sound; the bare tone would
    // read about -6 dB.
    EXPECT_NEAR(speakers.settledDecibels(frequency, 2 * amplitude), 0, 0.1);
    ASSERT_TRUE(isIn(PrivateSoundServer::speakers, State::playing));
    ASSERT_TRUE(isIn(PrivateSoundServer::headphones, State::connected));

    // Chosen, then Return.
    page->selectRow(PrivateSoundServer::headphones);
    EXPECT_TRUE(page->pressReturn());
    server.waitFor("the switch", [&] { return isIn(PrivateSoundServer::headphones, State::playing); });
    EXPECT_EQ(server.defaultOutput(), PrivateSoundServer::headphones);
    EXPECT_NEAR(headphones.settledDecibels(frequency, 2 * amplitude), 0, 0.1) << "the equalizer went along";
    EXPECT_TRUE(speakers.waitUntilGone(frequency));
    // The first Return used up the choice, so a second one without a new choice reports that it
    // did nothing.
    EXPECT_FALSE(page->pressReturn()) << "only once";

    // The output that plays, and one that does not.
    page->setRowVolume(PrivateSoundServer::headphones, 0.4F);
    page->setRowVolume(PrivateSoundServer::speakers, 0.3F);
    server.waitFor("both volumes", [&] {
        return std::abs(server.volume(PrivateSoundServer::headphones) - 0.4) < volumeTolerance &&
               std::abs(server.volume(PrivateSoundServer::speakers) - 0.3) < volumeTolerance;
    });

    // Changes made with the desktop's own tools.
    server.setVolume(PrivateSoundServer::speakers, 0.7);
    server.setVolume(PrivateSoundServer::headphones, 0.6);
    // The pointer reads the idle output again; the controller learns of the change from the server on its own time.
    server.waitFor("the idle volume, read under the pointer", [&] {
        // Hovering inside the condition repeats the read at each poll. A volume that is not known
        // counts as -1, which is far from 0.7 and keeps the wait going.
        page->hover(PrivateSoundServer::speakers, true);
        return std::abs(page->volume(*rowOf(PrivateSoundServer::speakers)).value_or(-1) - 0.7) < volumeTolerance;
    });
    server.waitFor("the volume that plays", [&] {
        return std::abs(page->volume(*rowOf(PrivateSoundServer::headphones)).value_or(-1) - 0.6) < volumeTolerance;
    });
    server.run({"wpctl", "set-default", server.nodeID(PrivateSoundServer::speakers)});
    server.waitFor("the desktop's switch", [&] { return isIn(PrivateSoundServer::speakers, State::playing); });
    EXPECT_TRUE(isIn(PrivateSoundServer::headphones, State::connected));

    // The input, chosen and set.
    page->chooseInput("line-in");
    server.waitFor("the input", [&] { return server.defaultInput() == "line-in"; });
    // The server may have switched before the controller has heard of it. setInputLevel names no
    // device, so the controller must know the new default before the level is set.
    server.waitFor("the input's default", [&] { return audio->devices().systemDefaultInputUID() == "line-in"; });
    page->setInputLevel(0.25F);
    server.waitFor("the input level", [&] { return std::abs(server.volume("line-in") - 0.25) < volumeTolerance; });

    // Sound effects have an output and a volume of their own, and the default output stays.
    EXPECT_EQ(audio->devices().systemDefaultSoundEffectsUID(), PrivateSoundServer::speakers);
    EXPECT_TRUE(audio->devices().hasAlertVolumeControl());
    page->chooseSoundEffects(PrivateSoundServer::headphones);
    server.waitFor("the alerts' output",
                   [&] { return audio->devices().systemDefaultSoundEffectsUID() == PrivateSoundServer::headphones; });
    EXPECT_FALSE(page->switchFailure());
    EXPECT_EQ(server.defaultOutput(), PrivateSoundServer::speakers);
}

// Follows one output through its states: connected, away, hidden, away again, forgotten, and
// connected anew.
TEST_F(DevicesOnServer, AnUnpluggedOutputIsRememberedWithItsPresetAndCanBeHiddenShownAndForgotten) {
    // Another preset than the one that plays, so that the row cannot show it by falling back on that.
    page->choosePreset(PrivateSoundServer::headphones, BuiltInPresets::flatPresetID);
    server.removeDevice(PrivateSoundServer::headphones);
    server.waitFor("the output to go", [&] { return isIn(PrivateSoundServer::headphones, State::away); });
    const OutputList::Row remembered = *rowOf(PrivateSoundServer::headphones);
    EXPECT_EQ(remembered.name, "Headphones");
    EXPECT_EQ(remembered.presetID, BuiltInPresets::flatPresetID);
    EXPECT_TRUE(remembered.hasOwnPreset);
    EXPECT_EQ(page->volume(remembered), std::nullopt);

    page->setHidden(PrivateSoundServer::headphones, true);
    // A hidden output leaves the rows that shownRow finds and is listed in the hidden section
    // instead.
    EXPECT_FALSE(rowOf(PrivateSoundServer::headphones));
    ASSERT_EQ(page->sections().hidden.size(), 1);
    EXPECT_EQ(page->sections().hidden[0].uid, PrivateSoundServer::headphones);
    page->setHidden(PrivateSoundServer::headphones, false);
    EXPECT_TRUE(isIn(PrivateSoundServer::headphones, State::away));

    page->askToForget(PrivateSoundServer::headphones);
    EXPECT_TRUE(page->isConfirmingForget(*rowOf(PrivateSoundServer::headphones)));
    page->forgetRow(PrivateSoundServer::headphones);
    EXPECT_FALSE(rowOf(PrivateSoundServer::headphones));
    EXPECT_EQ(page->selectedUID(), std::nullopt);
    EXPECT_THAT(
        audio->curve().deviceProfiles(),
        testing::Not(testing::Contains(testing::Field(&DeviceProfile::deviceUID, PrivateSoundServer::headphones))));

    // The same identifier comes back. Without a preset of its own, the row proves that forgetting
    // removed the stored profile and did not merely hide the row.
    server.addOutput({.uid = PrivateSoundServer::headphones, .name = "Headphones"});
    server.waitFor("the output to return", [&] { return isIn(PrivateSoundServer::headphones, State::connected); });
    EXPECT_FALSE(rowOf(PrivateSoundServer::headphones)->hasOwnPreset);
}

}  // namespace
}  // namespace lq
