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
    ControllerCurve() { audio.selectPreset(flatPresetID); }

    AudioController& audio = start();
};

TEST_F(ControllerCurve, ADragIsHeardAtOnceAndUndoneInOneStep) {
    audio.setAutoGain(false);
    for (const float gain : {1.0F, 3.0F, 6.0F}) {
        audio.setBandGain(toneBand, gain);
        scheduler.advance(100ms);
    }
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
    EXPECT_TRUE(audio.isDraftSelected());
    EXPECT_EQ(audio.draftEditedFromName(), "Flat");

    audio.undoCurveEdit();
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
    audio.redoCurveEdit();
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
}

TEST_F(ControllerCurve, ConvertingToParametricKeepsTheSoundWithItsAutomaticGain) {
    audio.selectPreset(recommendedPresetID);
    audio.setAutoGain(true);
    audio.setBandGain(toneBand, 9);
    const double graphic = heardDB(speakers);
    const float effectivePreamp = audio.effectivePreampDB();
    EXPECT_LT(effectivePreamp, audio.preampDB());

    audio.convertToParametric();
    EXPECT_EQ(audio.currentCurve().kind, PresetCurve::Kind::response);
    EXPECT_NEAR(audio.preampDB(), effectivePreamp, 0.05);
    EXPECT_NEAR(heardDB(speakers), graphic, toleranceDB);

    audio.returnToGraphic();
    EXPECT_EQ(audio.selectedPresetID(), recommendedPresetID);
}

TEST_F(ControllerCurve, ARefusedEditChangesNothingAndSaysWhy) {
    const EqualizerState before = audio.state();
    audio.setBandGain(10, 3);
    EXPECT_EQ(noticeKind(), std::nullopt);

    audio.setPreamp(40);
    audio.selectPreset("nobody");
    EXPECT_EQ(audio.state(), before);
    EXPECT_EQ(noticeKind(), StudioNotice::Kind::settingsNotSaved);
    EXPECT_THAT(noticeDetail(), testing::HasSubstr("nobody"));
}

TEST_F(ControllerCurve, AReplacedDraftIsAnnouncedUntilTheHistoryMoves) {
    audio.setBandGain(0, 3);
    audio.selectPreset(recommendedPresetID);
    audio.setBandGain(1, -3);
    ASSERT_TRUE(audio.draftReplacedNotice());
    EXPECT_EQ(audio.draftReplacedNotice()->message(), "Your Flat edits were replaced.");

    audio.undoCurveEdit();
    EXPECT_FALSE(audio.draftReplacedNotice());
    EXPECT_EQ(audio.state().draftPreset()->bands[0].gainDb, 3);
}

TEST_F(ControllerCurve, RevertSurvivesARenameAndAnImport) {
    audio.setAutoGain(false);
    audio.setBandGain(toneBand, 3);
    const std::string id = audio.savePreset("Mine");
    audio.renamePreset(id, "Ours");
    EXPECT_FALSE(SavedPresetEdit::isEdited(audio.savedPresetSnapshot(), id, audio.presets()));

    audio.setBandGain(toneBand, -6);
    audio.renamePreset(id, "Theirs");
    addPreset("Another", 1);
    audio.revertSelectedPreset();
    EXPECT_NEAR(heardDB(speakers), 3, toleranceDB);
    EXPECT_EQ(audio.presetName(id), "Theirs");

    audio.undoCurveEdit();
    EXPECT_NEAR(heardDB(speakers), -6, toleranceDB);
}

TEST_F(ControllerCurve, RevertingTheDraftGoesBackToItsSource) {
    audio.setPreamp(-6);
    audio.revertSelectedPreset();
    EXPECT_EQ(audio.selectedPresetID(), flatPresetID);
    EXPECT_EQ(storedState().draftPreset(), nullptr);
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
}

TEST_F(ControllerCurve, DeletingThePlayingPresetFallsBackToFlat) {
    const std::string id = addPreset("Loud", 6);
    audio.selectPreset(id);
    const std::string copy = audio.duplicatePreset(id);
    EXPECT_THAT(audio.exportPreset(copy), testing::HasSubstr("Loud Copy"));
    EXPECT_THROW((void)audio.exportPreset(flatPresetID), EqualizerStateError);

    audio.deletePreset(copy);
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
    audio.deletePreset(audio.selectedPresetID());
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
    EXPECT_EQ(audio.presetName(id), "Missing preset");
}

TEST_F(ControllerCurve, EachOutputPlaysItsOwnPresetFromItsFirstBuffer) {
    audio.selectPreset(addPreset("Up", 6));
    const std::string down = addPreset("Down", -6);
    audio.setPresetForOutput(down, headphones.uid());
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);

    headphones.startRecording();
    headphones.makeDefaultOutput();
    ASSERT_TRUE(scheduler.advanceUntil([&] { return audio.deviceUID() == headphones.uid(); }));
    EXPECT_TRUE(audio.isShowingProfileAppliedIndicator());
    settle();
    EXPECT_EQ(headphones.stopRecording().timeLouderThan(tone.amplitude * 1.2, tone.frequency), 0s);
    EXPECT_NEAR(heardDB(headphones), -6, toleranceDB);
    EXPECT_EQ(audio.selectedPresetID(), down);
    EXPECT_FALSE(audio.isShowingProfileAppliedIndicator());
    EXPECT_THAT(audio.lastTransition(), testing::MatchesRegex("Device · [0-9]+ ms"));

    audio.forgetOutput(headphones.uid());
    EXPECT_NEAR(heardDB(headphones), 6, toleranceDB);
}

TEST_F(ControllerCurve, AnEditAndItsUndoStayWithTheirOutput) {
    audio.setPreamp(-6);
    headphones.makeDefaultOutput();
    settle();
    EXPECT_NEAR(heardDB(headphones), 0, toleranceDB);
    EXPECT_FALSE(audio.curveUndo().canUndo());

    speakers.makeDefaultOutput();
    settle();
    EXPECT_NEAR(heardDB(speakers), -6, toleranceDB);
}

TEST_F(ControllerCurve, ACorrectionIsBoundToTheOutputInUse) {
    const AutoEqCatalogProfile profile{.id = "example",
                                       .presetId = "00000000-0000-4000-8000-00000000abcd",
                                       .model = "Example One",
                                       .source = "bench",
                                       .formFactor = "over-ear",
                                       .fixedBandGainsDb = std::vector<float>(10),
                                       .parametricPreampDb = -4,
                                       .parametricFilters = std::vector(10, EqualizerBand{.freqHz = 100, .q = 1})};
    audio.playCatalogPreset(profile);
    EXPECT_NEAR(heardDB(speakers), -4, toleranceDB);
    EXPECT_EQ(storedState().presetIDForDevice(speakers.uid()), profile.presetId);

    speakers.unplug();
    headphones.unplug();
    scheduler.advance(10s);
    EXPECT_THROW(audio.playCatalogPreset(profile), AudioControllerError);
}

TEST_F(ControllerCurve, AuditionsAreHeardAndLeaveTheStateAlone) {
    const EqualizerPreset other = *findPreset(audio.presets(), addPreset("Other", -3));
    audio.selectPreset(addPreset("Mine", 6));
    const EqualizerState before = audio.state();
    std::vector<UsageFeature> uses;
    const auto counting = audio.onFeatureUsed.connect([&](UsageFeature feature) { uses.push_back(feature); });

    audio.holdPreset(other, "Other");
    EXPECT_NEAR(heardDB(speakers), -3, toleranceDB);

    audio.toggleBypassAuditionFromKey(false);
    audio.toggleBypassAuditionFromKey(true);
    audio.holdPreset(other, "Other");
    EXPECT_FALSE(audio.heldPreset());
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);

    audio.toggleBypassAuditionFromKey(false);
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);
    EXPECT_EQ(audio.state(), before);
    EXPECT_THAT(uses, testing::ElementsAre(UsageFeature::holdToHear, UsageFeature::compare));

    audio.setEnabled(false);
    audio.toggleBypassAudition();
    EXPECT_FALSE(audio.isAuditioningBypass());
    EXPECT_NEAR(heardDB(speakers), 0, toleranceDB);
}

TEST_F(ControllerCurve, ACurveThatTheRateCannotCarryLeavesThePreviousOnePlaying) {
    speakers.setSampleRate(36000);
    settle();
    audio.selectPreset(addPreset("Mine", 6));
    const std::string tooHigh = audio.importParametricText("Filter 1: ON PK Fc 19000 Hz Gain 3 dB Q 1", "High.txt");

    audio.selectPreset(tooHigh);
    EXPECT_THAT(noticeDetail(), testing::StartsWith("The equalizer could not apply the current curve. "));
    EXPECT_NEAR(heardDB(speakers), 6, toleranceDB);

    audio.undoCurveEdit();
    EXPECT_EQ(noticeKind(), std::nullopt);
}

TEST_F(ControllerCurve, ADragWakesOnlyTheObserversOfTheCurve) {
    int curveCalls = 0;
    int otherCalls = 0;
    std::vector<Subscription> observers;
    observers.push_back(audio.curveChanged.connect([&] { ++curveCalls; }));
    for (auto* topic : {&audio.devicesChanged, &audio.mixerChanged, &audio.statusChanged, &audio.displayChanged})
        observers.push_back(topic->connect([&] { ++otherCalls; }));

    audio.setBandGain(toneBand, 1);
    audio.setBandGain(toneBand, 2);
    settle();
    EXPECT_EQ(curveCalls, 2);
    EXPECT_EQ(otherCalls, 0);
}

}  // namespace
}  // namespace lq
