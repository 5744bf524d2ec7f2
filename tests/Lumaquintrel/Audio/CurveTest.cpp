/*
 * Exercises editing, undoing, saving and auditioning equalizer curves through the controller, on
 * simulated devices and a scheduler whose time the tests advance themselves. Most tests change the
 * curve and then measure the tone at an output, so that a change counts when it is heard and not
 * just when it is stored. They start from the flat preset, where the reading is 0 dB, which makes
 * a later reading the sum of what the test itself applied. Several switch outputs, since presets,
 * drafts and undo history depend on the output in use.
 */
#include "AppState/Catalog/AutoEqCatalogProfile.h"
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Editing/SavedPresetEdit.h"
#include "AppState/Equalizer/EqualizerStateError.h"
#include "Lumaquintrel/Audio/AudioControllerError.h"
#include "support/Controller/ControllerTest.h"

namespace lq {
namespace {

using BuiltInPresets::flatPresetID;
using BuiltInPresets::recommendedPresetID;

class ControllerCurve : public ControllerTest {
protected:
    // The member below is initialised before this body runs, so the controller has already started
    // when the flat preset is selected.
    ControllerCurve() { audio.curve().selectPreset(flatPresetID); }

    AudioController& audio = start();
};

// Three changes 100 ms apart count as one drag: a single undo goes from 6 dB back to 0, not to the
// 3 dB in between.
TEST_F(ControllerCurve, ADragIsHeardAtOnceAndUndoneInOneStep) {
    // With automatic gain on, the preamp would be lowered to make room for the boost, and the
    // reading would not be the band's gain.
    audio.curve().setAutoGain(false);
    for (const float gain : {1.0F, 3.0F, 6.0F}) {
        audio.curve().setBandGain(toneBand, gain);
        scheduler.advance(100ms);
    }
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
    // A built-in preset is not changed itself; the edit goes into a draft that remembers the name
    // it came from.
    EXPECT_TRUE(audio.curve().isDraftSelected());
    EXPECT_EQ(audio.curve().draftEditedFromName(), "Flat");

    audio.curve().undoCurveEdit();
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
    audio.curve().redoCurveEdit();
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
}

TEST_F(ControllerCurve, ConvertingToParametricKeepsTheSoundWithItsAutomaticGain) {
    audio.curve().selectPreset(recommendedPresetID);
    audio.curve().setAutoGain(true);
    audio.curve().setBandGain(toneBand, 9);
    const double graphic = heardDB(speakers);
    // The 9 dB boost makes automatic gain play with less preamp than the one set, hence the strict
    // comparison below.
    const float effectivePreamp = audio.curve().effectivePreampDB();
    EXPECT_LT(effectivePreamp, audio.curve().preampDB());

    audio.curve().convertToParametric();
    EXPECT_EQ(audio.curve().currentCurve().kind, PresetCurve::Kind::response);
    // Converting writes the lowered value into the preamp itself, which is why the sound stays the
    // same.
    EXPECT_NEAR(audio.curve().preampDB(), effectivePreamp, 0.05);
    EXPECT_NEAR(heardDB(speakers), graphic, toleranceDB);

    audio.curve().returnToGraphic();
    EXPECT_EQ(audio.curve().selectedPresetID(), recommendedPresetID);
}

TEST_F(ControllerCurve, ARefusedEditChangesNothingAndSaysWhy) {
    const EqualizerState before = audio.curve().state();
    // An index beyond the last band is ignored without a notice, unlike the unknown preset below.
    audio.curve().setBandGain(10, 3);
    EXPECT_EQ(noticeKind(), std::nullopt);

    audio.curve().setPreamp(40);
    audio.curve().selectPreset("nobody");
    // The whole state is compared, so a preamp stored despite the refusal, or a selection of the
    // unknown preset, would show here.
    EXPECT_EQ(audio.curve().state(), before);
    EXPECT_EQ(noticeKind(), StudioNotice::Kind::settingsNotSaved);
    EXPECT_THAT(noticeDetail(), testing::HasSubstr("nobody"));
}

// There is room for one draft. The edit of the second preset therefore pushes out the draft made
// from Flat, and the notice names what was lost.
TEST_F(ControllerCurve, AReplacedDraftIsAnnouncedUntilTheHistoryMoves) {
    audio.curve().setBandGain(0, 3);
    audio.curve().selectPreset(recommendedPresetID);
    audio.curve().setBandGain(1, -3);
    ASSERT_TRUE(audio.curve().draftReplacedNotice());
    EXPECT_EQ(audio.curve().draftReplacedNotice()->message(), "Your Flat edits were replaced.");

    // Undoing the last edit brings back the state just before it, in which the Flat draft with its
    // 3 dB on band 0 still exists.
    audio.curve().undoCurveEdit();
    EXPECT_FALSE(audio.curve().draftReplacedNotice());
    EXPECT_EQ(audio.curve().state().draftPreset()->bands[0].gainDb, 3);
}

// Reverting goes back to the saved curve but leaves the name alone: the gain returns from −6 to 3
// dB while the preset stays "Theirs".
TEST_F(ControllerCurve, RevertSurvivesARenameAndAnImport) {
    audio.curve().setAutoGain(false);
    audio.curve().setBandGain(toneBand, 3);
    const std::string id = audio.curve().savePreset("Mine");
    audio.curve().renamePreset(id, "Ours");
    // A rename moves the saved snapshot along, so it does not count as an edit.
    EXPECT_FALSE(SavedPresetEdit::isEdited(audio.curve().savedPresetSnapshot(), id, audio.curve().presets()));

    audio.curve().setBandGain(toneBand, -6);
    audio.curve().renamePreset(id, "Theirs");
    addPreset("Another", 1);
    audio.curve().revertSelectedPreset();
    EXPECT_NEAR(heardDB(speakers), 3, toleranceDB);
    EXPECT_EQ(audio.curve().presetName(id), "Theirs");

    // The revert is itself a step in the history, so the edit it removed can be had back.
    audio.curve().undoCurveEdit();
    EXPECT_NEAR(heardDB(speakers), -6, toleranceDB);
}

TEST_F(ControllerCurve, RevertingTheDraftGoesBackToItsSource) {
    audio.curve().setPreamp(-6);
    audio.curve().revertSelectedPreset();
    EXPECT_EQ(audio.curve().selectedPresetID(), flatPresetID);
    // The draft is removed from the stored state too, not merely deselected.
    EXPECT_EQ(storedState().draftPreset(), nullptr);
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
}

TEST_F(ControllerCurve, DeletingThePlayingPresetFallsBackToFlat) {
    const std::string id = addPreset("Loud", 6);
    audio.curve().selectPreset(id);
    const std::string copy = audio.curve().duplicatePreset(id);
    EXPECT_THAT(audio.curve().exportPreset(copy), testing::HasSubstr("Loud Copy"));
    // Built-in presets cannot be exported and throw; the cast discards a result that is of no
    // interest here.
    EXPECT_THROW((void)audio.curve().exportPreset(flatPresetID), EqualizerStateError);

    // Deleting a preset that is not playing leaves the sound as it was; deleting the selected one
    // falls back to Flat.
    audio.curve().deletePreset(copy);
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
    audio.curve().deletePreset(audio.curve().selectedPresetID());
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
    // An id that no longer exists gives a placeholder name rather than an error.
    EXPECT_EQ(audio.curve().presetName(id), "Missing preset");
}

TEST_F(ControllerCurve, EachOutputPlaysItsOwnPresetFromItsFirstBuffer) {
    audio.curve().selectPreset(addPreset("Up", 6));
    const std::string down = addPreset("Down", -6);
    // Binding a preset to another output leaves the one in use alone, so the speakers still play
    // +6 dB.
    audio.curve().setPresetForOutput(down, headphones.uid());
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);

    // Recording starts before the switch so that the very first buffers are caught.
    headphones.startRecording();
    headphones.makeDefaultOutput();
    // Stops as soon as the device has changed, because the indicator is gone again once everything
    // has settled.
    ASSERT_TRUE(scheduler.advanceUntil([&] { return audio.devices().deviceUID() == headphones.uid(); }));
    EXPECT_TRUE(audio.status().isShowingProfileAppliedIndicator());
    settle();
    // The limit is 1.2 times the tone, about +1.6 dB. The speakers' curve would play it at about 2
    // times and the headphones' own at about 0.5, so even a moment of the wrong preset exceeds it.
    EXPECT_EQ(headphones.stopRecording().timeLouderThan(tone.amplitude * 1.2, tone.frequency), 0s);
    EXPECT_NEAR(heardDB(headphones), -6, toleranceDB);
    EXPECT_EQ(audio.curve().selectedPresetID(), down);
    EXPECT_FALSE(audio.status().isShowingProfileAppliedIndicator());
    EXPECT_THAT(audio.status().lastTransition(), testing::MatchesRegex("Device · [0-9]+ ms"));

    // Without its own preset, the output goes back to the +6 dB one chosen earlier.
    audio.curve().forgetOutput(headphones.uid());
    EXPECT_NEAR(heardDB(headphones), 6, toleranceDB);
}

TEST_F(ControllerCurve, AnEditAndItsUndoStayWithTheirOutput) {
    audio.curve().setPreamp(-6);
    headphones.makeDefaultOutput();
    settle();
    EXPECT_NEAR(heardDB(headphones), 0, toleranceDB);
    // The edit was made on the speakers, so the headphones have nothing to undo.
    EXPECT_FALSE(audio.curve().curveUndo().canUndo());

    speakers.makeDefaultOutput();
    settle();
    EXPECT_NEAR(heardDB(speakers), -6, toleranceDB);
}

TEST_F(ControllerCurve, ACorrectionIsBoundToTheOutputInUse) {
    // No filter is given a gain here, so the parametric preamp of −4 dB is what the reading shows.
    const AutoEqCatalogProfile profile{.id = "example",
                                       .presetId = "00000000-0000-4000-8000-00000000abcd",
                                       .model = "Example One",
                                       .source = "bench",
                                       .formFactor = "over-ear",
                                       .fixedBandGainsDb = std::vector<float>(10),
                                       .parametricPreampDb = -4,
                                       .parametricFilters = std::vector(10, EqualizerBand{.freqHz = 100, .q = 1})};
    audio.curve().playCatalogPreset(profile);
    EXPECT_NEAR(heardDB(speakers), -4, toleranceDB);
    EXPECT_EQ(storedState().presetIDForDevice(speakers.uid()), profile.presetId);

    // With both outputs gone there is nothing to bind the correction to, and the call throws
    // instead of storing it.
    speakers.unplug();
    headphones.unplug();
    scheduler.advance(10s);
    EXPECT_THROW(audio.curve().playCatalogPreset(profile), AudioControllerError);
}

TEST_F(ControllerCurve, AuditionsAreHeardAndLeaveTheStateAlone) {
    // Copied, so that it does not depend on the preset list while that changes.
    const EqualizerPreset other = *findPreset(audio.curve().presets(), addPreset("Other", -3));
    audio.curve().selectPreset(addPreset("Mine", 6));
    const EqualizerState before = audio.curve().state();
    std::vector<UsageFeature> uses;
    const auto counting = audio.onFeatureUsed.connect([&](UsageFeature feature) { uses.push_back(feature); });

    audio.curve().holdPreset(other, "Other");
    EXPECT_NEAR(heardDB(speakers), -3, toleranceDB);

    // The first call turns the bypass on and ends the held preset. The second, with `true`, does
    // not turn it off again, and a hold during the bypass has no effect, so the tone is heard flat
    // at 0 dB.
    audio.curve().toggleBypassAuditionFromKey(false);
    audio.curve().toggleBypassAuditionFromKey(true);
    audio.curve().holdPreset(other, "Other");
    EXPECT_FALSE(audio.curve().heldPreset());
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);

    audio.curve().toggleBypassAuditionFromKey(false);
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
    EXPECT_EQ(audio.curve().state(), before);
    // Each kind of audition is counted once: neither the refused hold nor the end of the bypass
    // adds a use.
    EXPECT_THAT(uses, testing::ElementsAre(UsageFeature::holdToHear, UsageFeature::compare));

    audio.curve().setEnabled(false);
    // With the equalizer off there is nothing to compare, so the toggle does nothing.
    audio.curve().toggleBypassAudition();
    EXPECT_FALSE(audio.curve().isAuditioningBypass());
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
}

// At 36000 Hz the highest frequency that can be carried is 18000 Hz, below the filter's 19000.
// Importing succeeds; the refusal comes when the preset is to be played.
TEST_F(ControllerCurve, ACurveThatTheRateCannotCarryLeavesThePreviousOnePlaying) {
    speakers.setSampleRate(36000);
    settle();
    audio.curve().selectPreset(addPreset("Mine", 6));
    const std::string tooHigh =
        audio.curve().importParametricText("Filter 1: ON PK Fc 19000 Hz Gain 3 dB Q 1", "High.txt");

    audio.curve().selectPreset(tooHigh);
    EXPECT_THAT(noticeDetail(), testing::StartsWith("The equalizer could not apply the current curve. "));
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);

    // Undo takes the selection back to the playable preset, and the notice goes with its cause.
    audio.curve().undoCurveEdit();
    EXPECT_EQ(noticeKind(), std::nullopt);
}

TEST_F(ControllerCurve, ADragWakesOnlyTheObserversOfTheCurve) {
    int curveCalls = 0;
    int otherCalls = 0;
    // Holds the subscriptions for the length of the test.
    std::vector<Subscription> observers;
    observers.push_back(audio.curveChanged.connect([&] { ++curveCalls; }));
    // The braced list of pointers needs one common type, which these four topics share.
    for (auto* topic : {&audio.devicesChanged, &audio.mixerChanged, &audio.statusChanged, &audio.displayChanged})
        observers.push_back(topic->connect([&] { ++otherCalls; }));

    audio.curve().setBandGain(toneBand, 1);
    audio.curve().setBandGain(toneBand, 2);
    settle();
    // One call per edit, and none added while things settle.
    EXPECT_EQ(curveCalls, 2);
    EXPECT_EQ(otherCalls, 0);
}

}  // namespace
}  // namespace lq
