#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Rules/Meters/OutputPanel.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "support/Studio/StudioTest.h"
#include "support/Window/RepaintRecorder.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <numbers>

namespace lq {
namespace {

/// What the display holds of `window`: all of its pixels, not only those that it sent last.
QImage onScreen(const QWindow& window) {
    return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

class Chassis : public StudioTest {
protected:
    Chassis() {
        host.setAccessibility({.reducesMotion = true});
        player.play(tone);
    }

    QString spoken(const QString& path, QAccessible::Text text = QAccessible::Description) {
        return accessible(path).text(text);
    }

    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }

    /// The point of a slider at which its knob shows `fraction` of its travel.
    QPointF sliderAt(const QString& path, double fraction) {
        const QQuickItem& slider = item(path);
        const double knob = slider.property("knob").toDouble();
        const double x = knob / 2 + fraction * (slider.width() - knob);
        return slider.mapToScene({x, slider.height() / 2});
    }

    bool isPreviewShown() {
        return waitUntil([&] { return find("devicePreview") != nullptr; });
    }
    bool isPreviewGone() {
        return waitUntil([&] { return find("devicePreview") == nullptr; });
    }
};

TEST_F(Chassis, ThePreampFollowsTheRulerAndADoubleClickIsAnUndoStepOfItsOwn) {
    open();
    drag(at("preampRuler", 0.5, 0.5), sliderAt("preampRuler", 0));
    EXPECT_EQ(audio().curve().preampDB(), -12);
    EXPECT_NEAR(heardDB(speakers), -12, 0.05);
    EXPECT_EQ(spoken("preampRuler"), "−12.0 dB");

    doubleClick(sliderAt("preampRuler", 0));
    EXPECT_EQ(audio().curve().preampDB(), 0);
    EXPECT_NEAR(heardDB(speakers), 0, 0.05);
    EXPECT_EQ(spoken("preampRuler"), "0.0 dB");

    undo();
    EXPECT_NEAR(heardDB(speakers), -12, 0.05);
    undo();
    EXPECT_EQ(audio().curve().preampDB(), 0);
    EXPECT_FALSE(audio().curve().curveUndo().canUndo());
}

TEST_F(Chassis, ArrowKeysStepThePreampAndAPauseStartsAnotherUndoStep) {
    open();
    item("preampRuler").forceActiveFocus();
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(audio().curve().preampDB(), 1.5);
    advance(1s);
    key(Qt::Key_Left);
    EXPECT_NEAR(heardDB(speakers), 1, 0.05);

    undo();
    EXPECT_EQ(audio().curve().preampDB(), 1.5);
    undo();
    EXPECT_NEAR(heardDB(speakers), 0, 0.05);
}

TEST_F(Chassis, AParametricCurveHasTheFinerRulerAndNoAutomaticGain) {
    open();
    audio().curve().convertToParametric();
    settle();
    item("preampRuler").forceActiveFocus();
    key(Qt::Key_Left);
    EXPECT_FLOAT_EQ(audio().curve().preampDB(), -0.1F);
    drag(at("preampRuler", 0.5, 0.5), sliderAt("preampRuler", 0));
    EXPECT_EQ(audio().curve().preampDB(), -36);

    const bool wasOn = audio().curve().isAutoGainEnabled();
    click("autoGain");
    advance();
    EXPECT_EQ(audio().curve().isAutoGainEnabled(), wasOn);
    EXPECT_EQ(item("autoGainOffset").property("text"), "– offset");
    EXPECT_EQ(item("autoGain").opacity(), 0.4);
}

TEST_F(Chassis, APreampJustBelowZeroKeepsItsMinusAndTheSummaryCallsItNone) {
    open();
    if (!audio().curve().isAutoGainEnabled())
        audio().curve().setAutoGain(true);
    audio().curve().setBandGain(0, 0.5);  // 31.5 Hz: a boost so low that the automatic gain takes off almost nothing.
    advance(1s);
    ASSERT_LT(audio().curve().effectivePreampDB(), 0);
    ASSERT_GT(audio().curve().effectivePreampDB(), -0.05);
    EXPECT_EQ(item("autoGainOffset").property("text"), "−0.0 dB offset");

    audio().curve().convertToParametric();
    settle();
    EXPECT_EQ(item("preampValue").property("text"), "−0.0 dB");
}

TEST_F(Chassis, ATypedPreampIsAppliedOnReturnOrLeavingAndDroppedOnEscape) {
    open();
    EXPECT_EQ(spoken("preampField", QAccessible::Name), "Preamp in decibels");
    click("preampValue");
    type("-4.5");
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().preampDB(), -4.5F);
    EXPECT_NEAR(heardDB(speakers), -4.5, 0.05);
    EXPECT_EQ(item("preampValue").property("text"), "−4.5 dB");

    click("preampValue");
    EXPECT_EQ(item("preampInput").property("text"), "-4.5");
    type("9");
    key(Qt::Key_Escape);
    EXPECT_EQ(audio().curve().preampDB(), -4.5F);

    click("preampValue");
    key(Qt::Key_Up);
    EXPECT_EQ(audio().curve().preampDB(), -4);
    EXPECT_EQ(item("preampInput").property("text"), "-4");
    key(Qt::Key_Return);
    EXPECT_EQ(audio().curve().preampDB(), -4);

    click("preampValue");
    type("+20");
    click("outputZone");
    EXPECT_EQ(audio().curve().preampDB(), 12);
    EXPECT_FALSE(find("preampInput"));
}

TEST_F(Chassis, AutomaticGainIsSwitchedByClickAndItsOffsetIsWhatIsApplied) {
    open();
    audio().curve().setBandGain(5, 6);  // 1 kHz, the tone's own band.
    advance(1s);
    const bool wasOn = audio().curve().isAutoGainEnabled();
    if (!wasOn) {
        click("autoGain");
        advance();
    }
    ASSERT_TRUE(audio().curve().isAutoGainEnabled());
    const double compensated = heardDB(speakers);
    EXPECT_LT(compensated, 5);
    EXPECT_NE(item("autoGainOffset").property("text"), "0.0 dB offset");

    click("autoGain");
    advance();
    EXPECT_FALSE(audio().curve().isAutoGainEnabled());
    EXPECT_NEAR(heardDB(speakers), 6, 0.1);
    EXPECT_EQ(item("autoGainOffset").property("text"), "0.0 dB offset");
    EXPECT_EQ(spoken("autoGain"), "Off");

    item("autoGain").forceActiveFocus();
    key(Qt::Key_Space);
    advance();
    EXPECT_NEAR(heardDB(speakers), compensated, 0.1);
}

TEST_F(Chassis, AClickOnAutoGainThatCommitsATypedPreampWhichReplacesADraftIsHeldBackOnce) {
    open();
    audio().curve().setBandGain(0, 3);
    audio().curve().selectPreset(BuiltInPresets::recommendedPresetID);
    advance(1s);
    const bool wasOn = audio().curve().isAutoGainEnabled();

    click("preampValue");
    type("-2");
    click("autoGain");
    advance();
    EXPECT_EQ(audio().curve().preampDB(), -2);
    ASSERT_TRUE(audio().curve().draftReplacedNotice());
    EXPECT_EQ(audio().curve().isAutoGainEnabled(), wasOn);

    click("autoGain");
    advance();
    EXPECT_NE(audio().curve().isAutoGainEnabled(), wasOn);
}

TEST_F(Chassis, TheOutputVolumeFollowsThePointerAndTheKeys) {
    open();
    click(sliderAt("outputVolume", 0.25));
    EXPECT_NEAR(audio().devices().outputVolume(), 0.25, 0.01);
    EXPECT_EQ(spoken("outputVolume"), "25%");
    key(Qt::Key_Right);
    EXPECT_NEAR(audio().devices().outputVolume(), 0.30, 0.01);
    EXPECT_TRUE(findText("30%"));
}

TEST_F(Chassis, AnOutputWithoutAVolumeControlShowsOnlyItsNameBesideItsGlyph) {
    DeviceDescription fixed = sampleDevices::headphones;
    fixed.uid = "fixed";
    fixed.name = "Line Out";
    fixed.outputVolume = std::nullopt;
    system.plugIn(fixed);
    open();
    const double raised = at("outputName").y();
    EXPECT_TRUE(find("outputVolume"));

    audio().devices().switchDefaultDevice(SystemDeviceRole::output, "fixed");
    advance(2s);
    ASSERT_EQ(audio().devices().deviceName(), "Line Out");
    EXPECT_FALSE(find("outputVolume"));
    EXPECT_NEAR(at("outputName").y(), at("outputGlyph").y(), 0.5);
    EXPECT_GT(at("outputName").y(), raised);
}

// The footer names the output that plays also while the equalizer plays on none.
TEST_F(Chassis, BeforeTheAgreementAndWhileTheServerIsAwayItNamesTheOutputThatPlays) {
    audio().status().setAwaitingLicense(true);
    openWithoutStarting();
    EXPECT_EQ(item("outputName").property("text").toString(), "Current output: Speakers");

    audio().status().setAwaitingLicense(false);
    start();
    headphones.makeDefaultOutput();
    advance(2s);
    ASSERT_EQ(audio().devices().deviceName(), "Headphones");
    system.stopService();
    advance(1s);
    ASSERT_TRUE(audio().devices().deviceUID().empty());
    EXPECT_EQ(item("outputName").property("text").toString(), "Current output: Headphones");
    screenshot("footer-while-the-server-is-away");
}

TEST_F(Chassis, TheDevicePreviewSwitchesTheOutputAndClosesAMomentAfterThePointerHasLeft) {
    open();
    const QPointF away = at("page", 0.5, 0.5);
    moveTo(at("outputName"));
    ASSERT_TRUE(isPreviewShown());
    EXPECT_EQ(spoken("devicePreview/speakers", QAccessible::Name), "Speakers, current output");
    EXPECT_EQ(spoken("devicePreview/headphones", QAccessible::Name), "Switch to Headphones");
    screenshot("device-preview");

    click("devicePreview/speakers");
    advance(1s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "speakers");

    moveTo(at("devicePreview/headphones"));
    advance(1s);
    click("devicePreview/headphones");
    advance(2s);
    EXPECT_EQ(audio().devices().systemDefaultOutputUID(), "headphones");
    EXPECT_NEAR(heardDB(headphones), 0, 0.05);
    EXPECT_EQ(spoken("devicePreview/headphones", QAccessible::Name), "Headphones, current output");

    moveTo(away);
    advance(150ms);
    moveTo(at("outputGlyph"));
    advance(1s);
    EXPECT_TRUE(find("devicePreview"));

    moveTo(away);
    advance(170ms);
    EXPECT_TRUE(find("devicePreview"));
    advance(10ms);
    EXPECT_TRUE(isPreviewGone());
}

TEST_F(Chassis, ThePreviewListsTheCurrentOutputEvenWhenItIsHidden) {
    HiddenOutputs hidden;
    hidden.hide("speakers");
    hidden.hide("headphones");
    open();
    audio().devices().setHiddenOutputs(hidden);
    moveTo(at("outputName"));
    ASSERT_TRUE(isPreviewShown());
    EXPECT_EQ(spoken("devicePreview/speakers", QAccessible::Name), "Speakers, current output");
    EXPECT_FALSE(find("devicePreview/headphones"));
}

TEST_F(Chassis, TheNameAndTheGlyphLeadToTheDevicesPage) {
    open();
    EXPECT_EQ(spoken("outputName", QAccessible::Name), "Current output: Speakers");
    EXPECT_EQ(item("outputName").property("help"), "Open Devices");
    for (const char* control : {"outputName", "outputGlyph"}) {
        navigation().requestPage(StudioPage::equalizer);
        click(control);
        EXPECT_EQ(navigation().currentPage(), StudioPage::devices);
    }
}

TEST_F(Chassis, WhileOnScreenItKeepsTheMetersRunningAndReadsTheHeldPeak) {
    open();
    EXPECT_TRUE(audio().meters().isMetersActive());
    advance(1s);
    EXPECT_EQ(item("outputPeak").property("text"), "−20.0 dBFS");
    // The headroom is spoken with the user's decimal separator, whatever the machine's locale is.
    EXPECT_EQ(spoken("outputZone", QAccessible::Name),
              "Output: Protected. Peak -20 decibels, headroom 19" + QLocale::system().decimalPoint() + "0 decibels.");

    audio().curve().setEnabled(false);
    advance(1s);
    EXPECT_THAT(spoken("outputZone", QAccessible::Name).toStdString(), testing::StartsWith("Output: Bypassed."));

    system.setPermission(SimulatedAudioSystem::Permission::refused);
    audio().status().markPermissionNeeded();
    settle();
    ASSERT_FALSE(find("chassis"));
    EXPECT_FALSE(audio().meters().isMetersActive());
}

TEST_F(Chassis, TheOutputPanelSwitchesItsViewAndRemembersIt) {
    open();
    EXPECT_EQ(spoken("outputPanel"), "Wave. Switches the view");
    click("outputPanel");
    EXPECT_EQ(audio().meters().outputPanelView(), OutputPanelView::bars);
    EXPECT_EQ(spoken("outputPanel"), "Last few seconds. Switches the view");
    click(at("outputPanel", 0.01, 0.01));
    EXPECT_EQ(audio().meters().outputPanelView(), OutputPanelView::bars);
    click(at("outputPanel", 0.5, 0.9));
    EXPECT_EQ(audio().meters().outputPanelView(), OutputPanelView::wave);
}

TEST_F(Chassis, TheLimiterTintsWhatShowsTheOutputUnlessTheEqualizerIsBypassed) {
    player.play(Tone{1000, 0.9});
    open();
    audio().curve().setAutoGain(false);
    audio().curve().setPreamp(9);
    advance(1s);
    ASSERT_TRUE(audio().status().isLimiterEngaged());
    const QColor caution = StudioPalette::caution;
    EXPECT_EQ(item("outputVolume").property("fill").value<QColor>(), caution);
    EXPECT_EQ(item("outputGlyph").property("isLimiting"), true);
    EXPECT_EQ(item("preampRuler").property("accent").value<QColor>(), caution);
    EXPECT_EQ(item("idleDot").property("color").value<QColor>(), caution);
    EXPECT_THAT(spoken("outputZone", QAccessible::Name).toStdString(), testing::StartsWith("Output: Limiting."));
    screenshot("limiting");

    audio().curve().beginBypassAudition();
    advance(1s);
    EXPECT_EQ(item("outputVolume").property("fill").value<QColor>(), QColor{StudioPalette::volumeFill});
    EXPECT_EQ(item("outputGlyph").property("isLimiting"), false);
    EXPECT_EQ(item("preampRuler").property("accent").value<QColor>(), QColor{StudioPalette::inactive});
    EXPECT_EQ(item("idleDot").property("color").value<QColor>(), QColor{StudioPalette::inactive});
    EXPECT_THAT(spoken("outputZone", QAccessible::Name).toStdString(), testing::StartsWith("Output: Bypassed."));
}

TEST_F(Chassis, InSilenceTheIdleDotGlidesOverTheWaveTwoSecondsAfterTheSoundStops) {
    host.setAccessibility({});
    open();
    advance(1s);
    player.playSilence();
    advance(1s);
    EXPECT_EQ(item("idleDot").property("isRunning"), false);
    advance(2500ms);
    EXPECT_EQ(item("idleDot").property("isRunning"), true);

    click("outputPanel");
    EXPECT_EQ(item("idleDot").property("isRunning"), false);
    click("outputPanel");
    advance(1900ms);
    EXPECT_EQ(item("idleDot").property("isRunning"), false);
    advance(200ms);
    EXPECT_EQ(item("idleDot").property("isRunning"), true);

    player.play(tone);
    advance(1s);
    EXPECT_EQ(item("idleDot").property("isRunning"), false);
}

TEST_F(Chassis, InSilenceNoPageDrawsAnythingButTheGlidingDotAtItsOwnPace) {
    host.setAccessibility({});
    open();
    player.pause();
    advance(10s);
    // The virtual clock has long ended the greeting, but its fades keep real time: the pills may only now begin.
    EXPECT_TRUE(waitUntil([&] {
        for (std::size_t band = 0; band < EqualizerPreset::bandCount; ++band)
            if (item(QString{"band%1/pill"}.arg(band)).opacity() != 1)
                return false;
        return item("graphCurve").property("trim").toDouble() == 1 && item("graphLight").opacity() == 1;
    })) << "the greeting has faded in";
    const QRect card = item("outputPanel").mapRectToScene(item("outputPanel").boundingRect()).toAlignedRect();
    // Each step of the virtual clock ends with a frame, which paints what changed since the last one.
    const auto record = [&](RepaintRecorder& recorder, Duration span) {
        recorder.clear();
        for (Duration passed{}; passed < span; passed += 10ms)
            advance(10ms);
    };
    const auto waitForStillness = [&](RepaintRecorder& recorder) {
        EXPECT_TRUE(waitUntil([&] {
            recorder.clear();
            advance();
            return card.contains(recorder.painted().boundingRect()) || recorder.painted().isEmpty();
        }));
    };
    for (const StudioPage page :
         {StudioPage::equalizer, StudioPage::mixer, StudioPage::presets, StudioPage::devices, StudioPage::settings}) {
        SCOPED_TRACE(rawValue(page));
        navigation().requestPage(page);
        advance(6s);
        RepaintRecorder recorder;
        waitForStillness(recorder);
        record(recorder, 2400ms);
        const std::vector<QRegion> painted = recorder.paintedFrames();
        // Fifteen steps a second, over one cycle there and back.
        EXPECT_NEAR(std::ssize(painted), 36, 2);
        // Each frame paints where the comet was and where it is: its tail and 2-point head, turned about at an end,
        // and the pixels at their edges; not the card that it crosses.
        for (const QRegion& frame : painted) {
            EXPECT_TRUE(card.contains(frame.boundingRect())) << QDebug::toString(frame).toStdString();
            EXPECT_LE(frame.boundingRect().width(), 2 * (OutputPanelDot::longestTail + 2) + 2)
                << QDebug::toString(frame).toStdString();
            EXPECT_LE(frame.boundingRect().height(), 2 + 2) << QDebug::toString(frame).toStdString();
        }
        // It went from one end to the other.
        EXPECT_GE(recorder.painted().boundingRect().width(), 100);
    }

    // It moves with the clock: half a sweep after a fresh start it is half way across.
    click("outputPanel");
    click("outputPanel");
    advance(2s + 600ms);
    EXPECT_NEAR(item("idleDot/comet").property("headX").toDouble(), (101.5 + 2.5) / 2, 2);

    RepaintRecorder recorder;
    click("outputPanel");
    waitForStillness(recorder);
    record(recorder, 2400ms);
    EXPECT_EQ(recorder.paintedFrames().size(), 0) << "in the bars view";

    click("outputPanel");
    host.setAccessibility({.reducesMotion = true});
    waitForStillness(recorder);
    record(recorder, 2400ms);
    EXPECT_EQ(recorder.paintedFrames().size(), 0) << "with Reduce Motion";
}

TEST_F(Chassis, TheWaveTheLevelAndTheCometChangeOnlyTheirPixels) {
    // A frame in which an item changed also looks again at what lies under a resting pointer, in case something moved
    // there. What moves by itself in the chassis spares its frames that look.
    host.setAccessibility({});
    open();
    // Away from the Equalizer page's spectrum, and once the room's light has risen to the tone.
    navigation().requestPage(StudioPage::mixer);
    advance(4s);
    moveTo(at("outputPanel"));
    const QRect card = item("outputPanel").mapRectToScene(item("outputPanel").boundingRect()).toAlignedRect();
    RepaintRecorder recorder;
    const auto record = [&] {
        recorder.clear();
        for (Duration passed{}; passed < 1s; passed += 10ms)
            advance(10ms);
    };
    record();
    EXPECT_GE(std::ssize(recorder.paintedFrames()), 50) << "playing";
    EXPECT_EQ(recorder.pointerLooks(), 0) << "playing";

    player.pause();
    // Until the room has gone dark and only the comet moves.
    EXPECT_TRUE(waitUntil([&] {
        record();
        return !recorder.paintedFrames().empty() && card.contains(recorder.painted().boundingRect());
    }));
    EXPECT_GE(std::ssize(recorder.paintedFrames()), 10) << "in silence";
    EXPECT_EQ(recorder.pointerLooks(), 0) << "in silence";
}

TEST_F(Chassis, TheWaveIsDrawnInItsCardWhileItSounds) {
    host.setAccessibility({});
    open();
    navigation().requestPage(StudioPage::mixer);
    const QRect card = item("outputPanel").mapRectToScene(item("outputPanel").boundingRect()).toAlignedRect();
    // The trace is bright; the card and what lies around it are dark.
    const auto brightIn = [](const QImage& picture, const QRect& area) {
        int bright = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                bright += qGray(picture.pixel(x, y)) > 120 ? 1 : 0;
        }
        return bright;
    };
    player.play(Tone{.frequency = 220, .amplitude = 0.9});
    advance(2s);
    QImage picture = window().grabWindow();
    EXPECT_GT(brightIn(picture, card), 100);
    for (const QRect& beside :
         {QRect{card.left() - 12, card.top(), 10, card.height()}, QRect{card.left(), card.top() - 12, card.width(), 10},
          QRect{card.left(), card.bottom() + 2, card.width(), 10}})
        EXPECT_EQ(brightIn(picture, beside), 0) << QDebug::toString(beside).toStdString();

    // Once it has rung out, only the flat line is left, and the window has painted again all that the loud wave
    // covered, so that none of it stays on screen: what the screen shows of the card is what a drawing of the whole
    // window shows. The screen is looked at first, since such a drawing makes the next frame draw everything again.
    RepaintRecorder recorder;
    for (Duration passed{}; passed < 50ms; passed += 10ms)
        advance(10ms);
    const QRegion loud = recorder.painted();
    EXPECT_FALSE(loud.isEmpty());
    recorder.clear();
    player.play({});
    for (Duration passed{}; passed < 2s; passed += 10ms)
        advance(10ms);
    const QImage shown = onScreen(window());
    EXPECT_EQ(brightIn(shown, card), 0);
    EXPECT_EQ(shown.copy(card), window().grabWindow().convertToFormat(QImage::Format_RGB32).copy(card));
    EXPECT_TRUE((loud - recorder.painted()).isEmpty()) << QDebug::toString(loud - recorder.painted()).toStdString();
}

TEST_F(Chassis, WhileNothingAroundItMovesTheWaveIsShownInALayerOfItsOwnAsTheSceneWouldShowIt) {
    host.setAccessibility({});
    // Steady, so that the room's light stands still, but with a wave whose picture changes from frame to frame.
    const Sound chord{[](double seconds, int) {
        return static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 220 * seconds) +
                                  0.3 * std::sin(2 * std::numbers::pi * 331 * seconds));
    }};
    player.play(chord);
    open();
    navigation().requestPage(StudioPage::mixer);
    advance(4s);
    // Frame by frame, as the window draws while the wave moves.
    const auto play = [&](Duration span) {
        for (Duration passed{}; passed < span; passed += 10ms)
            advance(10ms);
    };
    const QRect card = item("outputScope").mapRectToScene(item("outputScope").boundingRect()).toAlignedRect();
    const auto layer = [&] { return window().findChild<QWindow*>("outputScope"); };
    const auto isLayerShown = [&] { return layer() != nullptr && layer()->isVisible(); };
    const auto onLayer = [&] { return onScreen(*layer()); };
    // A drawing of the whole window takes in the wave that only the layer showed.
    const auto inScene = [&] { return window().grabWindow().convertToFormat(QImage::Format_RGB32).copy(card); };
    const auto cardOnScreen = [&] { return onScreen(window()).copy(card); };
    play(500ms);
    ASSERT_TRUE(isLayerShown());
    EXPECT_EQ(layer()->geometry(), card);

    const QImage shown = onLayer();
    EXPECT_EQ(shown, inScene());
    advance(100ms);
    EXPECT_NE(onLayer(), shown) << "the wave moved";

    // Something over the card that the layer can show as the scene would: the wave stays in the layer, under it, also
    // after many frames that each paint only the band of the wave.
    QQuickItem& veil = layOver(
        QStringLiteral(
            "StudioShape { objectName: 'veil'; x: %1; y: %2; width: 40; height: 40; radius: 6; color: '#80ff0000' }")
            .arg(card.left() + 10)
            .arg(card.top() + 2));
    play(300ms);
    ASSERT_TRUE(isLayerShown());
    EXPECT_EQ(onLayer(), inScene());

    // Something that it cannot: the scene draws the wave again, until it has gone.
    veil.setVisible(false);
    QQuickItem& text = layOver(QStringLiteral("Text { x: %1; y: %2; text: 'over'; color: 'white' }")
                                   .arg(card.left() + 20)
                                   .arg(card.top() + 10));
    advance(10ms);
    EXPECT_FALSE(isLayerShown());
    EXPECT_EQ(cardOnScreen(), inScene());
    text.setVisible(false);
    play(500ms);
    EXPECT_TRUE(isLayerShown());

    // In silence the comet glides, in the scene at first, and in a layer of its own once the room has gone dark.
    player.pause();
    EXPECT_TRUE(waitUntil([&] {
        advance(100ms);
        return item("idleDot/comet").property("headX").toDouble() != OutputPanelDot::position(0).x;
    }));
    EXPECT_FALSE(isLayerShown());
    const auto cometLayer = [&] { return window().findChild<QWindow*>("comet"); };
    ASSERT_TRUE(waitUntil([&] {
        play(100ms);
        return cometLayer() != nullptr && cometLayer()->isVisible();
    }));
    play(300ms);
    EXPECT_FALSE(isLayerShown()) << "one layer at a time";
    EXPECT_EQ(cometLayer()->geometry(), card);
    EXPECT_EQ(onScreen(*cometLayer()), inScene());

    // Sound again: the comet rests, its layer goes, and the window shows the wave where it lay.
    player.play(chord);
    EXPECT_TRUE(waitUntil([&] {
        advance(10ms);
        return !cometLayer()->isVisible();
    }));
    EXPECT_EQ(cardOnScreen(), inScene());
}

TEST_F(Chassis, LooksFinishedAtBothSizesWhileMusicPlays) {
    host.setAccessibility({});
    player.play(Sound{[](double seconds, int) {
        const double swell = 0.6 + 0.4 * std::sin(2 * std::numbers::pi * 0.7 * seconds);
        return static_cast<float>(swell * (0.3 * std::sin(2 * std::numbers::pi * 82 * seconds) +
                                           0.12 * std::sin(2 * std::numbers::pi * 330 * seconds)));
    }});
    audio().curve().setPreamp(-3.5);
    open();
    audio().curve().setBandGain(2, 4);
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        advance(3s);
        screenshot(QStringLiteral("chassis-%1").arg(size.width()));
    }
    moveTo(at("outputName"));
    ASSERT_TRUE(isPreviewShown());
    ASSERT_TRUE(waitUntil([&] { return item("devicePreview").opacity() == 1; }));
    screenshot("chassis-preview");
    click("outputPanel");
    advance(3s);
    ASSERT_TRUE(isPreviewGone());
    screenshot("chassis-bars");
}

}  // namespace
}  // namespace lq
