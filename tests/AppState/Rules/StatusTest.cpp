/*
 * Pins down how facts about the audio path and the settings become what the user reads and can
 * press: a notice, the word and press of the power control, the title of a menu item and the mark
 * in the menu bar. The tests build facts, call the rule and compare the result. Two of them begin
 * with every obstacle set and take one away at a time, so the order of their tables is the order
 * of precedence. The kind and action of a notice are also facts for the power control, which is
 * why the same enums appear in both.
 */
#include "AppState/Rules/Status/MenuBarMark.h"
#include "AppState/Rules/Status/PowerControl.h"
#include "AppState/Rules/Status/RestartAudioMenuItem.h"
#include "AppState/Rules/Status/StudioNotice.h"
#include "AppState/Rules/Status/StudioNoticeCopy.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using Action = StudioNotice::Action;
using Kind = StudioNotice::Kind;
using Sources = StudioNotice::Sources;

TEST(StudioNotice, EachSourceShowsOnceThoseAboveItAreGone) {
    struct Step {
        // A pointer to member lets one loop both read the source a step is about and clear it
        // afterwards.
        std::optional<std::string> Sources::*source;
        std::string_view title;
        std::optional<Action> action;
    };
    // All the sources start out present, with differing texts, so the detail of the chosen notice
    // tells which source won.
    Sources sources{"", "b", "c", "d", "e", "f", "g", "h", "i"};
    for (const auto& [source, title, action] : {
             Step{&Sources::audioStopped, "Audio stopped", Action::restartAudio},
             Step{&Sources::waitingForSound, "Equalizer paused", Action::openSystemAudioSettings},
             Step{&Sources::audioFailure, "Equalizer unavailable", Action::restartAudio},
             Step{&Sources::parkedOutput, "Equalizer off"},
             Step{&Sources::curveNotApplied, "Equalizer unavailable", Action::restartAudio},
             Step{&Sources::recovering, "Audio interrupted"},
             Step{&Sources::settingsNotSaved, "Settings not saved"},
             Step{&Sources::settingsUnreadable, "Saved settings not readable", Action::showSavedSettings},
             Step{&Sources::settingsChangedOutside, "Saved settings changed by another app", Action::showSavedSettings},
         }) {
        // Both capabilities are granted, so a step without an action shows that this kind of
        // notice offers none. If nothing were chosen while sources remain, value() would throw and
        // fail the test.
        const auto notice =
            StudioNotice::choose(sources, {.canShowSavedSettings = true, .canRestartAudio = true}).value();
        EXPECT_EQ(notice.detail, sources.*source);
        EXPECT_EQ(notice.title(), title);
        EXPECT_EQ(notice.action, action) << title;
        (sources.*source).reset();
    }
    // The loop has cleared every source by now, so there is nothing left to choose.
    EXPECT_FALSE(StudioNotice::choose(sources, {}));
}

// With no capability granted, audioFailure loses its restart and settingsUnreadable its way to the
// saved settings. audioStopped keeps its restart, so that offer does not depend on
// canRestartAudio.
TEST(StudioNotice, OffersNoActionThatCannotWork) {
    EXPECT_FALSE(StudioNotice::make(Kind::audioFailure, "", {}).action);
    EXPECT_FALSE(StudioNotice::make(Kind::settingsUnreadable, "", {}).action);
    EXPECT_EQ(StudioNotice::make(Kind::audioStopped, "", {}).action, Action::restartAudio);
}

TEST(StudioNotice, SaysWhyAnOutputIsUnsupported) {
    using namespace StudioNoticeCopy;
    using namespace Unsupported;
    EXPECT_EQ(
        unsupportedOutputDetail("TV", Multichannel{6}, true),
        "TV has 6 output channels, and the equalizer works on stereo outputs only, so your sound plays without it "
        "or your Mixer volumes. They come back when you switch to a stereo output.");
    // The rate is given in hertz and worded in kilohertz with no needless decimals: 22050 becomes
    // "22.05 kHz" and 10000 becomes "10 kHz".
    EXPECT_EQ(unsupportedOutputDetail("Buds", SampleRate{22050}, false),
              "Buds runs at 22.05 kHz, too low for the equalizer. "
              "You can turn it on when the device runs at 44.1 kHz or higher.");
    EXPECT_TRUE(unsupportedOutputDetail("Buds", SampleRate{10000}, true).starts_with("Buds runs at 10 kHz,"));
    EXPECT_TRUE(unsupportedOutputDetail("Buds", CallMode{}, true).ends_with("in the calling app."));
}

TEST(PowerControl, SaysTheTruthAboutThePathAndPressesAccordingly) {
    using enum PowerControl::Press;
    struct Case {
        const char* name;
        // Facts a case does not name keep their defaults; the "off" case names none and still gets
        // a word and a press.
        PowerControl::Facts facts;
        std::string_view word;
        PowerControl::Press press;
    };
    // Several cases differ in one fact to show which one decides. Awaiting the license beats
    // waiting for sound: "Off" with nothing to press instead of "Paused" with checkAgain. An
    // incomplete release takes the press away from "denied" but leaves its word. While recovering,
    // isRunning makes the difference between "Off" and "On", and settingsNotSaved leaves "On" as
    // it is.
    for (const auto& [name, facts, word, press] : {
             Case{"on", {.isEnabled = true}, "On", toggle},
             Case{"off", {}, "Off", toggle},
             Case{"agreement",
                  {.permissionRequired = true, .isAwaitingLicense = true, .isWaitingForSound = true},
                  "Off",
                  nothing},
             Case{"waiting", {.permissionRequired = true, .isWaitingForSound = true}, "Paused", checkAgain},
             Case{"first ask", {.permissionRequired = true, .isAwaitingFirstAsk = true}, "Off", nothing},
             Case{"denied", {.permissionRequired = true}, "Stopped", checkAgain},
             Case{"denied, stuck", {.permissionRequired = true, .releaseIsIncomplete = true}, "Stopped", nothing},
             Case{"watchdog", {.watchdogStopped = true, .noticeAction = Action::restartAudio}, "Stopped", restartAudio},
             Case{"failure", {.noticeKind = Kind::audioFailure}, "Stopped", nothing},
             Case{"parked", {.isEnabled = true, .noticeKind = Kind::parkedOutput}, "Paused", nothing},
             Case{"parked, off", {.noticeKind = Kind::parkedOutput}, "Off", nothing},
             Case{"rebuilding", {.isEnabled = true, .noticeKind = Kind::recovering}, "Off", nothing},
             Case{"recovered", {.isEnabled = true, .isRunning = true, .noticeKind = Kind::recovering}, "On", toggle},
             Case{"not saved", {.isEnabled = true, .noticeKind = Kind::settingsNotSaved}, "On", toggle},
         }) {
        SCOPED_TRACE(name);
        const auto control = PowerControl::from(facts);
        EXPECT_EQ(control.word(), word);
        EXPECT_EQ(control.word(true, false), word);
        // Only "On" gives way to "Limiting"; a path that is off, paused or stopped keeps its word
        // even when both arguments are true.
        EXPECT_EQ(control.word(true, true), word == "On" ? "Limiting" : word);
        EXPECT_EQ(control.press(), press);
    }
}

TEST(RestartAudioMenuItem, NamesTheFirstThingInItsWay) {
    using Facts = RestartAudioMenuItem::Facts;
    // Every obstacle is set at once, so the title can name only the one that ranks first.
    Facts facts{.permissionRequired = true,
                .isAwaitingLicense = true,
                .isRebuildPending = true,
                .isRunningDiagnostics = true,
                .isOutputParked = true,
                .isWaitingForSound = true};
    // The rows must stay in order of precedence, since each pass clears its obstacle and thereby
    // exposes the next. Swapping two rows would make the title differ from the expected one.
    for (const auto& [obstacle, title] : {
             std::pair{&Facts::isAwaitingLicense, "Restart Audio (License Agreement needed)"},
             {&Facts::isWaitingForSound, "Restart Audio (waits for sound)"},
             {&Facts::permissionRequired, "Restart Audio (needs system audio access)"},
             {&Facts::isRebuildPending, "Restart Audio (audio path is rebuilding)"},
             {&Facts::isRunningDiagnostics, "Restart Audio (diagnostics are running)"},
             {&Facts::isOutputParked, "Restart Audio (this output plays without the equalizer)"},
         }) {
        EXPECT_EQ(RestartAudioMenuItem::from(facts), (RestartAudioMenuItem{title, false})) << title;
        facts.*obstacle = false;
    }
    // With no obstacle left the title is plain, yet the item stays disabled: the absence of
    // obstacles is not enough, something must also call for a restart.
    EXPECT_EQ(RestartAudioMenuItem::from({}), (RestartAudioMenuItem{"Restart Audio", false}));
    EXPECT_TRUE(RestartAudioMenuItem::from({.isRunning = true}).isEnabled);
    // A parked output alone disables the item, as the loop has shown, but powerOffersRestart
    // outweighs it.
    EXPECT_TRUE(RestartAudioMenuItem::from({.isOutputParked = true, .powerOffersRestart = true}).isEnabled);
}

TEST(MenuBarMark, APauseIsNoFailure) {
    EXPECT_EQ(menuBarMark(false, std::nullopt, true), MenuBarMark::working);
    // A notice can mean failure even though the sound itself is not affected, as with settings
    // that were not saved.
    EXPECT_EQ(menuBarMark(false, Kind::settingsNotSaved, true), MenuBarMark::failure);
    EXPECT_EQ(menuBarMark(false, Kind::parkedOutput, true), MenuBarMark::notWorking);
    // With the first argument true, even audioStopped gives notWorking and not failure.
    EXPECT_EQ(menuBarMark(true, Kind::audioStopped, true), MenuBarMark::notWorking);
}

}  // namespace

}  // namespace lq
