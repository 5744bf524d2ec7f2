/*
 * Checks the words of the preview and of the hold button by calling the functions that compose
 * them, with no window and no sound. Tables pair a set of facts or conditions with the text
 * expected, and so pin down which fact wins when several are true at once. The preview's tests
 * share a fixture that fixes the locale, because lists of outputs are joined by its rules.
 */
#include "Lumaquintrel/Studio/Presets/Hold/PresetHold.h"
#include "Lumaquintrel/Studio/Presets/Preview/PresetPreviewRules.h"
#include "support/EqualizerFixtures.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace lq {
namespace {

using Ink = PresetPreview::Status::Ink;

// A preset of the list carries no profile; correctionOf() fills that last field, and the status
// then tells the profile's source and form instead of "Saved".
AuditionSubject subjectOf(const EqualizerPreset& preset) {
    return {preset.id, preset, std::nullopt};
}

// The subject's identifier is the profile's with a prefix, not the identifier of the preset made
// from the profile.
AuditionSubject correctionOf(const AutoEqCatalogProfile& profile) {
    return {"autoeq:" + profile.id, profile.parametricPreset(), profile};
}

/// Speaking English as the United States does, so that lists are joined as its readers expect.
class PreviewWords : public testing::Test {
public:
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // after this one.
    ~PreviewWords() override { QLocale::setDefault(QLocale::system()); }

protected:
    PreviewWords() { QLocale::setDefault(QLocale{QLocale::English, QLocale::UnitedStates}); }

    // These members are built before the constructor's body sets the locale, so they must not
    // depend on it.
    const EqualizerPreset warm = graphicPreset(1, "Warm");
    const EqualizerPreset flat = BuiltInPresets::flat();
    const AutoEqCatalog catalog = catalogOf({{"Acme One", "Lab", "in-ear"}});
};

TEST_F(PreviewWords, TheStatusSaysWhetherItPlaysIsHeardOrWhatItIs) {
    const EqualizerPreset& factory = BuiltInPresets::recommended();
    // A copy of Flat under the draft's identifier: it reads "Draft", where Flat itself reads
    // "Reference".
    EqualizerPreset draft = flat.copy(BuiltInPresets::draftPresetID, "Flat (edited)");
    struct Case {
        const char* why;
        PresetPreview::Facts facts;
        PresetPreview::Status expected;
    };
    const std::optional<std::string> speakers = "Speakers";
    // Handed in as it is, to show which states keep it: the rows for hearing, and for a correction
    // without an output, expect an empty summary.
    const std::string summary = " · summary";
    // Order matters in what these rows expect. In "comparing" the subject is also the active
    // preset, yet the bypass wins over "Playing"; a correction without an output says so instead
    // of naming its source.
    const Case cases[] = {
        {"playing", {subjectOf(warm), warm, speakers}, {"Playing on Speakers", Ink::tint, summary}},
        {"playing nowhere", {subjectOf(warm), warm}, {"Playing", Ink::tint, summary}},
        {"comparing",
         {.subject = subjectOf(warm), .activePreset = warm, .outputName = speakers, .isAuditioningBypass = true},
         {"Hearing the original. Let go to return to Warm.", Ink::primary, {}}},
        {"held",
         {.subject = subjectOf(warm), .activePreset = flat, .outputName = speakers, .heldPresetID = warm.id},
         {"Hearing it now. Let go to return to Flat.", Ink::tint, {}}},
        {"held while nothing is chosen",
         {.subject = subjectOf(warm), .outputName = speakers, .heldPresetID = warm.id},
         {"Hearing it now. Let go to return to what plays.", Ink::tint, {}}},
        {"a correction", {correctionOf(catalog.profiles[0]), flat, speakers}, {"Lab · in ear", Ink::tertiary, summary}},
        {"a correction without an output",
         {correctionOf(catalog.profiles[0]), flat},
         {"No output to correct right now.", Ink::tertiary, {}}},
        {"the reference", {subjectOf(flat), warm, speakers}, {"Reference", Ink::tertiary, summary}},
        {"built in", {subjectOf(factory), warm, speakers}, {"Factory", Ink::tertiary, summary}},
        {"the draft", {subjectOf(draft), warm, speakers}, {"Draft", Ink::tertiary, summary}},
        {"the user's", {subjectOf(warm), flat, speakers}, {"Saved", Ink::tertiary, summary}},
        {"used by another output", {subjectOf(warm), flat, speakers, {"Desk"}}, {"On Desk", Ink::tertiary, summary}},
        {"used by others",
         {subjectOf(warm), flat, speakers, {"Desk", "Headphones", "TV"}},
         {"On Desk, Headphones, and TV", Ink::tertiary, summary}},
    };
    for (const auto& [why, facts, expected] : cases)
        EXPECT_EQ(PresetPreview::status(facts, summary), expected) << why;
}

TEST_F(PreviewWords, TheSummaryTellsTheCurveAndTheMode) {
    // Two gains, yet the text says 10 bands: the count comes from the preset and the gains give
    // only the highest boost and the deepest cut. The minus in the text is the typographic sign,
    // not a hyphen.
    const std::vector<float> gains{6, -3};
    EXPECT_EQ(PresetPreview::summary(subjectOf(warm), gains), " · +6.0 dB boost · −3.0 dB cut · Graphic · 10 bands");
    // With all gains at zero, "No change" replaces both figures, while the preamp of the
    // correction is still told.
    EXPECT_EQ(PresetPreview::summary(correctionOf(catalog.profiles[0]), std::vector<float>(3, 0)),
              " · No change · Parametric · 10 filters · preamp −6.3 dB");
    EXPECT_EQ(PresetPreview::playLabel("Speakers"), "Play on Speakers");
    EXPECT_EQ(PresetPreview::playLabel(std::nullopt), "Play");
}

TEST(HoldRefusal, TheReasonTheUserCanDoLeastAboutIsTold) {
    using Conditions = PresetHold::Conditions;
    const std::string waiting = "The equalizer is paused until sound reaches it, so presets cannot be heard right now.";
    const std::string paused = "The equalizer is paused for this output, so presets cannot be heard right now.";
    const std::string off = "Turn the equalizer on to hear presets.";
    const std::string nowhere = "There is no output to hear it on right now.";
    // Default conditions refuse nothing. The next four rows add one obstacle at a time, and the
    // newest takes over the answer: no output, then off, then paused, then waiting. The
    // initialisers must follow the order in which Conditions declares its members.
    const std::pair<Conditions, std::optional<std::string>> cases[] = {
        {{}, std::nullopt},
        {{.hasOutput = false}, nowhere},
        {{.isEnabled = false, .hasOutput = false}, off},
        {{.isPaused = true, .isEnabled = false, .hasOutput = false}, paused},
        {{.isWaitingForSound = true, .isPaused = true, .isEnabled = false, .hasOutput = false}, waiting},
        {{.isWaitingForSound = true}, waiting},
        {{.isPaused = true}, paused},
    };
    for (const auto& [conditions, expected] : cases)
        EXPECT_EQ(PresetHold::refusalReason(conditions), expected) << expected.value_or("none");

    // A refusal takes the place of the hint in both texts, so a disabled button explains itself.
    EXPECT_EQ(PresetHold::help(std::nullopt), "Hold to hear it; let go to go back.");
    EXPECT_EQ(PresetHold::help(off), off);
    EXPECT_EQ(PresetHold::spokenHint(false, std::nullopt), "Activate to hear it, then activate again to go back.");
    EXPECT_EQ(PresetHold::spokenHint(false, off), off);
    EXPECT_EQ(PresetHold::spokenHint(true, std::nullopt), "Hearing it. Activate to go back.");
}

}  // namespace
}  // namespace lq
