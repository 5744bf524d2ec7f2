/*
 * Checks the phrases shown for audio outputs and the messages shown when a device cannot be
 * selected. Status text is computed from an output's state, its last sighting and two flags about
 * the audio path, against a fixed clock and a UTC calendar, so the results depend on neither the
 * day nor the machine's time zone.
 */
#include "AppState/Rules/Outputs/DeviceSwitchFailure.h"
#include "Lumaquintrel/Studio/Devices/DevicesWords.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using namespace std::chrono_literals;
using State = OutputList::State;
using Tone = DevicesWords::Tone;

// 2 June 2025, 14:00 UTC. The expected dates are counted from here: six hours earlier is 08:00 the
// same day, and fourteen days earlier is 19 May.
const WallTime monday = WallTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 2}.time_since_epoch() + 14h};

TEST(DevicesWords, AnOutputsStatusSaysWhereItStandsAndHowTheEqualizerIsHeard) {
    const Calendar utc{"UTC"};
    struct Case {
        const char* why;
        State state;
        std::optional<WallTime> lastSeen;
        bool isOutside;
        bool isUnheard;
        DevicesWords::Status expected;
    };
    // A bypassed equalizer changes only the tone, not the words. Being outside the path replaces
    // "Playing now" for a playing output but not "Switching…", so a switch under way takes
    // precedence over that flag. An output that is away is described by its last sighting: none,
    // the same day with a time, or an older day with the date alone.
    for (const auto& [why, state, lastSeen, isOutside, isUnheard, expected] : {
             Case{"equalized", State::playing, {}, false, false, {"Playing now", Tone::playing}},
             Case{"bypassed", State::playing, {}, false, true, {"Playing now", Tone::playingUnheard}},
             Case{"the path stopped", State::playing, {}, true, false, {"Not in the audio path", Tone::quiet}},
             Case{"on its way", State::switching, {}, true, false, {"Switching…", Tone::quiet}},
             Case{"there", State::connected, {}, false, false, {"Connected", Tone::quiet}},
             Case{"never seen", State::away, {}, false, false, {"Not connected", Tone::quiet}},
             Case{"earlier today", State::away, monday - 6h, false, false, {"Last seen today, 08:00", Tone::quiet}},
             Case{"a fortnight ago", State::away, monday - 24h * 14, false, false, {"Last seen 19 May", Tone::quiet}},
         }) {
        SCOPED_TRACE(why);
        const OutputList::Row row{.uid = "a", .name = "A", .state = state, .lastSeen = lastSeen};
        EXPECT_EQ(
            DevicesWords::outputStatus(
                row,
                {.isOutsideAudioPath = isOutside, .isEqualizerUnheard = isUnheard, .now = monday, .calendar = utc}),
            expected);
    }
}

TEST(DevicesWords, TheFoldCountsOneOutputAndMany) {
    EXPECT_EQ(DevicesWords::hiddenSpoken(1), "1 hidden output");
    EXPECT_EQ(DevicesWords::hiddenSpoken(3), "3 hidden outputs");
    EXPECT_EQ(DevicesWords::hiddenHeader(3), "3 hidden");
}

TEST(DevicesWords, AnOutputRowsControlsAreNamedAfterTheOutput) {
    // Only the first entry names its pair type; the bare braces after it rely on that type being
    // deduced from the first.
    for (const auto& [text, expected] : {
             std::pair{DevicesWords::kindSuffix("Bluetooth"), " · Bluetooth"},
             {DevicesWords::rowHelp("Desk", "Connected · USB"), "Desk\nConnected · USB"},
             {DevicesWords::presetMenuName("Desk"), "Preset for Desk"},
             {DevicesWords::volumeSliderName("Desk"), "Volume of Desk"},
         }) {
        EXPECT_EQ(text, expected);
    }
}

TEST(DevicesWords, ARefusedDeviceGivesTheSystemsReasonUnderTheSlotsTitle) {
    // The slot chooses the wording of the title alone. The reason and the device's identifier must
    // come through unchanged.
    EXPECT_EQ(DeviceSwitchFailure::refused(DeviceSlot::soundEffects, "Desk", "could not select Desk", "desk"),
              (DeviceSwitchFailure{"Couldn’t move alerts to Desk", "could not select Desk", "desk"}));
    EXPECT_EQ(DeviceSwitchFailure::refused(DeviceSlot::input, "Desk", "could not select Desk", "desk"),
              (DeviceSwitchFailure{"Couldn’t switch the input to Desk", "could not select Desk", "desk"}));
}

}  // namespace
}  // namespace lq
