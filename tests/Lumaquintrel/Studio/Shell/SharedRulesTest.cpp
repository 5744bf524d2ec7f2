/*
 * Pins down small shared rules: how gains, frequencies, volumes and hints are worded for speech
 * and display, how licence blocks are marked, and when a remembered curve may be reused. The tests
 * call free functions and static members directly and compare with literal text, so no window is
 * needed. Minus signs in the expected texts are the typographic character, not a hyphen.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioSpeech.h"
#include "Lumaquintrel/Studio/Shell/Permission/PermissionPresenter.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"
#include "Lumaquintrel/Studio/Shell/Welcome/LicensePresenter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

TEST(StudioWords, ACurveIsSpokenBandByBand) {
    // Negative zero loses its sign, but −0.04 keeps it after rounding and reads "−0.0". Of the
    // frequencies, 31.5 is spoken with its fraction while 31.6 is rounded to 32.
    const std::vector<float> gains{-0.0F, 2.5F, -0.04F};
    const std::vector<double> hertz{31.5, 31.6, 1000};
    EXPECT_EQ(curveAccessibilityDescription(gains, hertz),
              "31 point 5 hertz 0.0 dB, 32 hertz +2.5 dB, 1000 hertz −0.0 dB");
    // Three gains against two frequencies cannot be paired, and the answer is "Flat" rather than a
    // partial list.
    EXPECT_EQ(curveAccessibilityDescription(gains, std::span{hertz}.first(2)), "Flat");
}

// A full stop goes between two parts unless the first already ends in a full stop, an ellipsis or
// a question mark. Empty parts leave no trace, and the last part gets nothing added.
TEST(StudioWords, SentencesAreReadInTurnWithoutEmptyPartsOrASecondFullStop) {
    struct Case {
        std::vector<std::string_view> parts;
        std::string_view spoken;
    };
    for (const auto& [parts, spoken] : {
             Case{{"Connected", "Double-click to switch"}, "Connected. Double-click to switch"},
             {{"Audio stopped.", "Play something"}, "Audio stopped. Play something"},
             {{"Switching…", "Wait"}, "Switching… Wait"},
             {{"Really?", "Yes"}, "Really? Yes"},
             {{"", "Double-click to reset this band"}, "Double-click to reset this band"},
             {{"+3.0 dB", ""}, "+3.0 dB"},
             {{"", ""}, ""},
             {{"One", "", "Three"}, "One. Three"},
         }) {
        EXPECT_EQ(spokenSentences(parts), spoken) << spoken;
    }
    EXPECT_EQ(StudioSpeech::sentences({"Muted", "", "Right-click for more"}), "Muted. Right-click for more");
    EXPECT_EQ(StudioSpeech::onOff(true), "On");
    EXPECT_EQ(StudioSpeech::onOff(false), "Off");
    EXPECT_EQ(StudioSpeech::selection(true), "Selected");
    // The unselected state is an empty string, which a joined sentence then drops.
    EXPECT_EQ(StudioSpeech::selection(false), "");
}

TEST(StudioWords, AGainFieldIsNamedByItsBandAndDescribedByItsValue) {
    EXPECT_EQ(bandGainFieldName(31.5), "31 point 5 hertz gain in decibels");
    EXPECT_EQ(bandGainFieldName(16000), "16000 hertz gain in decibels");
    // A positive gain carries a plus sign, zero carries none, and the two descriptions differ only
    // in how editing begins.
    for (const auto& [gain, band, preamp] : {
             std::tuple{3.0, "+3.0 dB. Type a value in decibels", "+3.0 dB. Activate to type a value in decibels"},
             {-1.5, "−1.5 dB. Type a value in decibels", "−1.5 dB. Activate to type a value in decibels"},
             {0.0, "0.0 dB. Type a value in decibels", "0.0 dB. Activate to type a value in decibels"},
         }) {
        EXPECT_EQ(bandGainFieldDescription(gain), band);
        EXPECT_EQ(preampFieldDescription(gain), preamp);
    }
}

TEST(PermissionPresenter, TheAccessHintIsReadWithoutItsMarkup) {
    EXPECT_EQ(PermissionPresenter::accessHintText(true),
              "It may be lower down, in the list for audio-only recording.<br>"
              "If access is already on, play something and choose <b>Check Again</b>.");
    // The line break has to become a space, or the two sentences would run together; the bold tags
    // simply vanish.
    EXPECT_EQ(PermissionPresenter::accessHintText(false),
              "It may be lower down, in the list for audio-only recording. "
              "If access is already on, play something and choose Check Again.");
}

TEST(LicensePresenter, EveryBulletAndNoOtherBlockIsShownWithItsMark) {
    int bullets = 0;
    for (const QVariant& each : LicensePresenter::blocks()) {
        const QVariantMap block = each.toMap();
        const bool isBullet = block["kind"] == "bullet";
        bullets += isBullet ? 1 : 0;
        // Compared in both directions: a bullet without its mark fails, and so does another block
        // that has one.
        EXPECT_EQ(block["text"].toString().startsWith("•  "), isBullet) << block["text"].toString().toStdString();
    }
    // Without this, a licence with no bullets at all would pass the loop.
    EXPECT_GT(bullets, 0);
}

TEST(StudioWords, AVolumeIsAlwaysAPercentage) {
    // 0.125 is exactly 12.5 percent and rounds up to 13. Levels outside 0 to 1 are clamped, and a
    // level that is not a number reads as 0%.
    for (const auto& [level, text] : {std::pair{0.125F, "13%"}, {1.7F, "100%"}, {-0.2F, "0%"}, {NAN, "0%"}})
        EXPECT_EQ(volumePercentText(level), text);
}

TEST(StudioCurves, ARememberedCurveIsNeverGivenForOtherFiltersOrAnotherRate) {
    const std::vector<EqualizerBand> treble{{.freqHz = 12000, .gainDb = 6, .q = 1}};
    const std::vector<EqualizerBand> bass{{.freqHz = 100, .gainDb = 6, .q = 1}};
    const PresetCurve first = StudioCurves::response(treble, 48000);
    EXPECT_EQ(first.gainsDb.size(), 217U);
    // One part of the request changes at a time, first the rate and then the filters, so a memo
    // that ignored either would return the first curve and fail.
    EXPECT_NE(StudioCurves::response(treble, 44100), first);
    EXPECT_NE(StudioCurves::response(bass, 48000), first);
    // Asked again after the other two requests, which must not have replaced its answer.
    EXPECT_EQ(StudioCurves::response(treble, 48000), first);
}

}  // namespace
}  // namespace lq
