/*
 * Checks the preview in a real window: which controls it shows, what they say, their colours and
 * what is heard. A test opens the page, usually chooses a preset or a correction, and reads the
 * items by name. What is chosen and what plays are kept apart: Compare appears when they are the
 * same, Hold to Hear and Play when they differ. The last test only takes screenshots of these
 * states.
 */
#include "Lumaquintrel/Studio/Presets/Preview/PresetPreviewPresenter.h"
#include "Lumaquintrel/Studio/Presets/PreviewFixture.h"
#include "Platform/Text/Strings.h"

#include <fstream>

namespace lq {
namespace {

class PresetPreview : public PreviewFixture {
protected:
    // A control that does not apply is expected to be absent from the window, not merely disabled.
    [[nodiscard]] bool shows(const QString& path) const { return find("presetPreview/" + path) != nullptr; }

    // Called before openPage(); the tests then advance a second before they choose a correction
    // from it.
    void writeCatalog() {
        std::filesystem::create_directories(home / "Resources");
        std::ofstream{home / "Resources" / "AutoEqCatalog.json"}
            << catalogOf({{"Acme One", "Lab", "in-ear"}, {"Acme Two"}}).encode();
    }
};

TEST_F(PresetPreview, WithNothingChosenItShowsWhatPlaysWithCompare) {
    openPage();
    EXPECT_EQ(text("previewTitle"), "Flat");
    EXPECT_EQ(text("previewStatusText"), "Playing on Speakers");
    EXPECT_EQ(text("previewSummary"), " · No change · Graphic · 10 bands");
    EXPECT_EQ(item("previewStatusText").property("color").value<QColor>(), QColor{"#0BFDB0"});
    EXPECT_TRUE(shows("compare"));
    EXPECT_TRUE(shows("presetActions"));
    for (const char* absent : {"holdToHear", "play", "auditionLegend"})
        EXPECT_FALSE(shows(absent)) << absent;
    // The ghost is the curve of what plays, drawn behind a different choice. Here both are the
    // same, so there is none.
    EXPECT_FALSE(item("auditionGraph").property("ghost").isValid());
    EXPECT_TRUE(item("auditionGraph").property("isPlaying").toBool());

    click("presetPreview/presetActions");
    EXPECT_TRUE(findText("Rename…"));
    EXPECT_TRUE(findText("Delete…"));
}

TEST_F(PresetPreview, AChosenPresetIsOnlyShownUntilItIsPlayed) {
    openPage();
    choose(boost().id);
    EXPECT_EQ(text("previewTitle"), "Boost");
    EXPECT_EQ(text("previewStatusText"), "Saved");
    EXPECT_EQ(text("previewSummary"), " · +6.0 dB boost · Graphic · 10 bands");
    EXPECT_NEAR(heard(), 0, 0.1) << "choosing is not playing";
    EXPECT_FALSE(shows("compare"));
    EXPECT_EQ(text("play"), "Play on Speakers");
    EXPECT_TRUE(findText("Playing now: Flat"));
    // Flat is what plays, so the ghost is ten bands at 0 dB behind Boost's curve.
    EXPECT_EQ(item("auditionGraph").property("ghost").value<PresetCurve>(),
              PresetCurve::fromBandGains(std::vector<float>(10, 0)));
    EXPECT_FALSE(item("auditionGraph").property("isPlaying").toBool());

    click("presetPreview/play");
    advance();
    // Only Play changes the selected preset; choosing left it at Flat, which is why 0 dB was heard
    // above.
    EXPECT_EQ(audio().curve().selectedPresetID(), boost().id);
    EXPECT_NEAR(heard(), 6, 0.1);
    EXPECT_EQ(text("previewStatusText"), "Playing on Speakers");
    EXPECT_FALSE(shows("auditionLegend"));
}

TEST_F(PresetPreview, ACorrectionHasNoMenuAndNeedsAnOutput) {
    writeCatalog();
    openPage();
    advance(1s);
    choose("autoeq:p0", "One");
    EXPECT_EQ(text("previewTitle"), "Acme One");
    EXPECT_EQ(text("previewStatusText"), "Lab · in ear");
    EXPECT_FALSE(shows("presetActions"));
    EXPECT_EQ(text("play"), "Play on Speakers");

    // Both outputs go, as either one alone would still be something to play on.
    speakers.unplug();
    headphones.unplug();
    advance(10s);
    EXPECT_EQ(text("previewStatusText"), "No output to correct right now.");
    EXPECT_EQ(text("play"), "Play");
    EXPECT_FALSE(item("presetPreview/play").isEnabled());
    EXPECT_FALSE(item("presetPreview/holdToHear").isEnabled());
    EXPECT_EQ(item("presetPreview/holdToHear").property("help"), "There is no output to hear it on right now.");
}

TEST_F(PresetPreview, AHeldCorrectionIsNamedByItsModel) {
    writeCatalog();
    openPage();
    advance(1s);
    choose("autoeq:p0", "One");
    press(at("presetPreview/holdToHear"));
    // The list knows the correction as "autoeq:p0", but what is held is the preset made from it,
    // with an identifier of its own. The title must still come from the profile.
    EXPECT_EQ(audio().curve().heldPreset()->id, testID(1000));
    EXPECT_EQ(text("previewTitle"), "Acme One");
    EXPECT_EQ(text("previewStatusText"), "Hearing it now. Let go to return to Flat.");
    EXPECT_EQ(item("previewStatusText").property("color").value<QColor>(), QColor{"#0BFDB0"});
    // Measured rather than worked out, to be compared with the level after Play. It must lie below
    // −3 dB, or it could hardly be told from Flat at 0 dB.
    const double held = heard();
    ASSERT_LT(held, -3);
    release();
    EXPECT_NEAR(heard(), 0, 0.1);
    EXPECT_EQ(text("previewStatusText"), "Lab · in ear");
    // What was heard is what playing it makes heard.
    click("presetPreview/play");
    advance();
    EXPECT_NEAR(heard(), held, 0.1);
}

TEST_F(PresetPreview, TheLegendTakesTheTint) {
    openPage();
    choose(boost().id);
    EXPECT_EQ(item("auditionLegend").property("color").value<QColor>(), QColor{"#0BFDB0"});
    // The legend belongs to the choice of Boost, which stays, so only its colour may change.
    audio().curve().setEnabled(false);
    settle();
    EXPECT_EQ(item("auditionLegend").property("color").value<QColor>(), QColor{"#737373"});
}

TEST_F(PresetPreview, ThePresetMenuIsAQuietGlyphThatSaysWhatItHolds) {
    openPage();
    QQuickItem& menu = item("presetPreview/presetActions");
    EXPECT_EQ(accessible("presetPreview/presetActions").text(QAccessible::Name), "Preset actions");
    EXPECT_EQ(menu.size(), QSizeF(24, 24));
    // A point near the corner, 0.15 × 24 = 3.6 from each edge, where a background under the
    // pointer would show. Its colour is taken before the pointer moves there.
    const QPointF corner = at("presetPreview/presetActions", 0.15, 0.15);
    const QColor unhovered = colorAt(corner);
    moveTo(at("presetPreview/presetActions"));
    EXPECT_EQ(colorAt(corner), unhovered) << "no wash under the pointer";
    EXPECT_EQ(item("presetActionsGlyph").property("color").value<QColor>(), QColor{"#929292"});
}

TEST_F(PresetPreview, WithTheEqualizerOffEverythingIsGrey) {
    openPage();
    audio().curve().setEnabled(false);
    settle();
    EXPECT_EQ(item("previewStatusText").property("color").value<QColor>(), QColor{"#737373"});
    EXPECT_TRUE(item("auditionGraph").property("isBypassed").toBool());

    // Boost has to be chosen first: while Flat is both shown and playing, there is no Hold to Hear
    // to look at.
    choose(boost().id);
    EXPECT_FALSE(item("presetPreview/holdToHear").isEnabled());
    EXPECT_EQ(item("presetPreview/holdToHear").property("help"), "Turn the equalizer on to hear presets.");
    // A press on the disabled button must not start a hold, whatever the button looks like.
    press(at("presetPreview/holdToHear"));
    EXPECT_FALSE(audio().curve().heldPreset());
    release();
}

TEST_F(PresetPreview, TheGraphSaysWhatItDraws) {
    openPage();
    choose(boost().id);
    QAccessibleInterface& graph = accessible("auditionGraph");
    EXPECT_EQ(graph.text(QAccessible::Name), "Curve");
    // The decimal point of a frequency is spelled out as a word, while the gains keep their
    // figures.
    EXPECT_TRUE(graph.text(QAccessible::Description).startsWith("31 point 5 hertz 0.0 dB, 63 hertz 0.0 dB"));
    EXPECT_TRUE(graph.text(QAccessible::Description).contains("1000 hertz +6.0 dB"));
}

TEST_F(PresetPreview, ALongOutputNameIsCutInThePlayButtonAndLeavesTheTitleWhole) {
    speakers.change([](DeviceDescription& device) {
        device.name = "Studio monitors on the shelf behind the desk, left and right";
    });
    openPage();
    resizeTo({1031, 720});
    choose(boost().id);
    // The label keeps the whole name even when it does not fit; the cut shows only in the
    // truncated property of the title inside the button.
    EXPECT_EQ(text("play"), "Play on Studio monitors on the shelf behind the desk, left and right");
    EXPECT_FALSE(item("previewTitle").property("truncated").toBool());
    EXPECT_TRUE(item("presetPreview/play/buttonTitle").property("truncated").toBool());
}

TEST_F(PresetPreview, LooksFinished) {
    writeCatalog();
    // Another output is given Boost as its preset, so the pictures show a preset that is in use
    // elsewhere and not merely saved.
    storeState([&] {
        EqualizerState state = stateWith({boost()});
        state.deviceProfiles.push_back({.deviceUID = "desk", .deviceName = "Desk Speakers", .presetId = boost().id});
        return state;
    }());
    openPage();
    advance(1s);
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        // The width becomes part of each name, as in "preview-held-1031", so the second size does
        // not overwrite the pictures of the first.
        const QString suffix = QString("-%1").arg(size.width());
        choose(boost().id);
        screenshot("preview-preset" + suffix);
        press(at("presetPreview/holdToHear"));
        screenshot("preview-held" + suffix);
        release();
        choose("autoeq:p0", "One");
        screenshot("preview-correction" + suffix);
        // Flat plays, so choosing it swaps Hold to Hear for Compare, which the next press needs.
        choose(BuiltInPresets::flatPresetID);
        screenshot("preview-active" + suffix);
        press(at("presetPreview/compare"));
        screenshot("preview-comparing" + suffix);
        release();
        audio().curve().setEnabled(false);
        choose(boost().id);
        screenshot("preview-off" + suffix);
        // Turned on again for the next size, whose hold would otherwise meet a disabled button.
        audio().curve().setEnabled(true);
        settle();
    }
}

}  // namespace
}  // namespace lq
