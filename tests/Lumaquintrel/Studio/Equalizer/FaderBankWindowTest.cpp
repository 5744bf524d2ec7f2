/*
 * Works the ten band faders by mouse, keyboard, screen reader and typed text, and checks the
 * resulting gain, its undo steps and, for the band under the test tone, the level heard from the
 * speakers. The main fixture opens a flat curve with an empty undo history, and its helpers turn a
 * gain into a point on screen and open a band's text field. Two further suites use the plain
 * studio fixture, because they must choose the screen size or the band gain before the window
 * opens.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "Lumaquintrel/Studio/Equalizer/Bands/VerticalFaderTravel.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

/// The band at 1000 Hz, where the test tone plays: at its centre a band is heard at exactly its gain.
constexpr int toneBand = 5;

class FaderBank : public StudioTest {
protected:
    // Auto gain is switched off because it could shift the level heard, which the tests compare
    // with the band's gain. The undo history is cleared last, so that an undo in a test can only
    // take back that test's own edits.
    FaderBank() {
        host.setAccessibility({.reducesMotion = true});
        player.play(tone);
        open();
        audio().curve().selectPreset(BuiltInPresets::flatPresetID);
        audio().curve().setAutoGain(false);
        audio().curve().curveUndo().clear();
        advance(2s);  // The greeting.
    }

    /// Where the knob of a band stands at a gain.
    QPointF knobAt(int band, double gainDB) {
        const QString fader = QString{"band%1/fader"}.arg(band);
        return at(fader, 0.5, VerticalFaderTravel::centreY(gainDB, item(fader).height()) / item(fader).height());
    }
    float gain(int band) { return audio().curve().bandGains()[static_cast<std::size_t>(band)]; }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }

    /// Opens a band's pill for typing; gives what it holds.
    QString beginTyping(int band) {
        click(QString{"band%1/pill"}.arg(band));
        QQuickItem* field = find("bandValueEditor");
        if (!field)
            return "(none)";
        EXPECT_TRUE(field->hasActiveFocus());
        EXPECT_EQ(field->property("selectedText"), field->property("text")) << "all of it selected";
        return field->property("text").toString();
    }
    bool isTyping() { return find("bandValueEditor") != nullptr; }
};

TEST_F(FaderBank, ADragIsHeardWhileItMovesAndUndoneAsOneStep) {
    press(knobAt(toneBand, 0));
    moveTo(knobAt(toneBand, 6));
    EXPECT_EQ(gain(toneBand), 6);
    // The level is measured with the button still held: the sound has to follow the drag and not
    // wait for its end.
    EXPECT_NEAR(heardDB(speakers), 6, 0.1);
    moveTo(knobAt(toneBand, -4.5));
    EXPECT_NEAR(heardDB(speakers), -4.5, 0.1);
    release();
    EXPECT_EQ(navigation().selectedBand(), toneBand);
    screenshot("fader-bank");

    // One undo goes from −4.5 straight back to 0, past the 6 dB that the drag went through on its
    // way.
    undo();
    EXPECT_EQ(gain(toneBand), 0);
    EXPECT_NEAR(heardDB(speakers), 0, 0.1);
}

TEST_F(FaderBank, EachDragAndEachResetIsAnUndoStepOfItsOwn) {
    drag(knobAt(2, 0), knobAt(2, 6));
    drag(knobAt(2, 6), knobAt(2, 3));
    doubleClick(knobAt(2, 3));
    EXPECT_EQ(gain(2), 0);
    EXPECT_EQ(navigation().selectedBand(), 2);

    // The edits ran 0 to 6, 6 to 3, and 3 to 0 by double click. Undoing them one at a time
    // therefore gives 3, 6 and 0.
    for (const float before : {3.0F, 6.0F, 0.0F}) {
        undo();
        EXPECT_EQ(gain(2), before);
    }
}

TEST_F(FaderBank, ArrowKeysAndAScreenReaderStepByHalfADecibel) {
    // Half a decibel below the top, so the first press of Up reaches 12 and the second shows that
    // the gain stops there.
    audio().curve().setBandGain(7, 11.5F);
    click(knobAt(7, 11.5));
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(gain(7), 12);
    // Left does not alter the gain.
    key(Qt::Key_Left);
    EXPECT_EQ(gain(7), 12);

    QAccessibleInterface& first = accessible("band0/fader");
    EXPECT_EQ(first.text(QAccessible::Name), "31 point 5 hertz");
    // Goes through the accessibility interface, as a screen reader would, without the fader being
    // clicked first.
    first.actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(gain(0), -0.5);
    EXPECT_TRUE(first.text(QAccessible::Description).startsWith("−0.5 dB"));
    EXPECT_EQ(accessible("band5/fader").text(QAccessible::Name), "1000 hertz");
    EXPECT_EQ(accessible("band0/pill").text(QAccessible::Name), "31 point 5 hertz gain in decibels");
    EXPECT_EQ(accessible("band0/pill").text(QAccessible::Description), "−0.5 dB. Type a value in decibels");
}

TEST_F(FaderBank, BandsTurnGreyWhileTheEqualizerIsOffAndStayEditable) {
    audio().curve().setBandGain(2, -3);
    audio().curve().setBandGain(3, 4);
    navigation().setSelectedBand(3);
    settle();
    // Band 2 is a cut, band 3 a boost and band 1 flat, which covers the three pill colours while
    // the equalizer is on.
    const auto pill = [&](int band) {
        return item(QString{"band%1/pill"}.arg(band)).property("color").value<QColor>();
    };
    const auto bar = [&](int band) {
        return item(QString{"band%1/fader/bar"}.arg(band)).property("color").value<QColor>();
    };
    EXPECT_EQ(pill(2), QColor{0x7C8CFF});
    EXPECT_EQ(pill(3), QColor{0x0BFDB0});
    EXPECT_EQ(pill(1), QColor{0x666666});
    // Compared through rgb(), which leaves out the bar's opacity.
    EXPECT_EQ(bar(2).rgb(), QColor{0x7C8CFF}.rgb());

    audio().curve().setEnabled(false);
    settle();
    EXPECT_EQ(pill(2), QColor{0x737373});
    EXPECT_EQ(pill(3), QColor{0x737373});
    EXPECT_EQ(bar(2).rgb(), QColor{0x737373}.rgb());
    screenshot("fader-bank-off");
    // Switching the equalizer off changes the colours only; a drag still sets the gain.
    drag(knobAt(3, 4), knobAt(3, 8));
    EXPECT_EQ(gain(3), 8);
}

TEST_F(FaderBank, AGainIsTypedAsPeopleWriteIt) {
    struct Case {
        float before;
        QString opens;
        QString typed;
        float after;
    };
    // A true minus sign, a decimal comma and a unit are understood. "+20" is held at 12 and "1.3"
    // snaps to 1.5. Text that is no number, or none at all, leaves the gain as it was.
    for (const auto& [before, opens, typed, after] : {
             Case{3, "3", "4", 4},
             {-1.5, "-1.5", "\u22122,5 dB", -2.5},
             {0, "0", "+20", 12},
             {2, "2", "loud", 2},
             {2, "2", "", 2},
             {-0.5, "-0.5", "1.3", 1.5},
         }) {
        audio().curve().setBandGain(toneBand, before);
        EXPECT_EQ(beginTyping(toneBand), opens);
        type(typed);
        key(Qt::Key_Return);
        EXPECT_FALSE(isTyping());
        EXPECT_EQ(gain(toneBand), after) << typed.toStdString();
    }
    // The last case left 1.5 dB, so what was typed is heard and not merely stored.
    EXPECT_NEAR(heardDB(speakers), 1.5, 0.1);
    EXPECT_EQ(navigation().selectedBand(), toneBand);
}

TEST_F(FaderBank, ThePillWidensWhileTypingSoThatAllOfTheTextShows) {
    for (const QString typed : {"\u22122,5 dB", "+11.5 dB", "-12"}) {
        SCOPED_TRACE(typed.toStdString());
        audio().curve().setBandGain(toneBand, 0);
        (void)beginTyping(toneBand);
        type(typed);
        QQuickItem& field = item("bandValueEditor");
        // The text must fit the field's width, and its first character must not lie left of the
        // field's edge, which would mean that it had scrolled.
        EXPECT_LE(field.property("contentWidth").toDouble(), field.width());
        QRectF first;
        QMetaObject::invokeMethod(&field, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
        EXPECT_GE(first.x(), 0) << "the first character is in sight";
        key(Qt::Key_Escape);
    }
}

TEST_F(FaderBank, ThePillGrowsNoWiderThanTheWidestGainAndALongerTextScrollsInside) {
    // The pill's edges in scene coordinates, so that pills of different bands can be compared.
    const auto edgesOf = [&](int band) {
        const QQuickItem& pill = item(QString{"band%1/pill"}.arg(band));
        return pill.mapRectToScene(QRectF{0, 0, pill.width(), pill.height()});
    };
    // Leaves the field open with the text in it; the caller either closes it or goes on to inspect
    // it.
    const auto typedWidth = [&](const QString& typed) {
        audio().curve().setBandGain(toneBand, 0);
        (void)beginTyping(toneBand);
        type(typed);
        return edgesOf(toneBand).width();
    };
    double widest = 0;
    // The longest gain that a fader can hold, with a point and with a comma, since the two may
    // differ in width. The wider of them sets the limit for any longer text.
    for (const QString typed : {"\u221212.0 dB", "\u221212,0 dB"}) {
        widest = std::max(widest, typedWidth(typed));
        key(Qt::Key_Escape);
    }

    EXPECT_EQ(typedWidth("\u22122,500000 decibels"), widest);
    // Even at its widest, the pill must not reach the pills on either side.
    EXPECT_LT(edgesOf(toneBand).right(), edgesOf(toneBand + 1).left());
    EXPECT_GT(edgesOf(toneBand).left(), edgesOf(toneBand - 1).right());
    QQuickItem& field = item("bandValueEditor");
    QRectF first;
    QMetaObject::invokeMethod(&field, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    // A negative position puts the first character left of the field's edge, so the text is longer
    // than the field and has moved to keep its end in view.
    EXPECT_LT(first.x(), 0) << "the text has scrolled";
    const QRectF cursor = field.property("cursorRectangle").toRectF();
    EXPECT_LE(cursor.x(), field.width()) << "the end being typed is in sight";
    key(Qt::Key_Return);
    // Scrolling hides part of the text but loses none of it: the full "−2,500000 decibels" is read
    // as −2.5.
    EXPECT_EQ(gain(toneBand), -2.5) << "what was applied";
}

TEST_F(FaderBank, RetypingTheSameGainIsNoEdit) {
    audio().curve().setBandGain(4, 3);
    // Without this, the undo below would take back the 3 dB set just above and the gain would fall
    // to 0.
    audio().curve().curveUndo().clear();
    beginTyping(4);
    type("+3.0");
    key(Qt::Key_Return);
    undo();
    EXPECT_EQ(gain(4), 3);
}

TEST_F(FaderBank, EscapeDropsTheTypedGainAndTheFocusItLeavesBehindAppliesNothing) {
    beginTyping(4);
    type("6");
    key(Qt::Key_Escape);
    EXPECT_FALSE(isTyping());
    // Moving the focus normally applies a typed gain, as the next test shows, so this checks that
    // nothing of the dropped 6 is left to apply.
    click(knobAt(8, 0));  // The keyboard goes elsewhere.
    EXPECT_EQ(gain(4), 0);
}

TEST_F(FaderBank, ClickingElsewhereOrTabbingAwayAppliesTheTypedGain) {
    beginTyping(4);
    type("6");
    // A point near the card's corner, given as fractions of its size, to click away from the
    // field.
    click(at("bandsCard", 0.02, 0.05));
    EXPECT_FALSE(isTyping());
    EXPECT_EQ(gain(4), 6);

    beginTyping(6);
    type("-2");
    key(Qt::Key_Tab);
    EXPECT_FALSE(isTyping());
    EXPECT_EQ(gain(6), -2);
    screenshot("fader-bank-typed");
}

TEST_F(FaderBank, TypingGoesOnWhileTheBuiltInPresetBecomesItsDraftAndEndsWithAnotherPreset) {
    audio().curve().selectPreset(BuiltInPresets::flatPresetID);
    beginTyping(1);
    type("5");
    // The selected preset changes under the open field, from Flat to the draft made of it. The
    // field must stay open and apply its value to the draft.
    audio().curve().setBandGain(0, 2);  // The first edit makes the draft copy.
    ASSERT_TRUE(audio().curve().isDraftSelected());
    EXPECT_TRUE(isTyping());
    key(Qt::Key_Return);
    EXPECT_EQ(gain(1), 5);

    beginTyping(1);
    type("-7");
    // Here the new preset is unrelated to the one being edited, so the field closes and the typed
    // −7 must not end up in Recommended.
    audio().curve().selectPreset(BuiltInPresets::recommendedPresetID);
    settle();
    EXPECT_FALSE(isTyping());
    // Read after the field has closed, then compared once the focus has moved, to catch a late
    // application.
    const float recommended = gain(1);
    click(knobAt(8, 0));
    EXPECT_EQ(gain(1), recommended);
}

TEST_F(FaderBank, TheHeaderOffersTheOtherMode) {
    EXPECT_EQ(item("bandsCard/bandsTitle").property("text"), "Bands");
    EXPECT_FALSE(find("bandsCard/editFilters"));
    click("bandsCard/parametricMode");
    EXPECT_TRUE(find("convertConfirmation")) << "the page asks first";
    key(Qt::Key_Escape);
    EXPECT_EQ(audio().curve().presetMode(), EqualizerPresetMode::graphic);

    // Converts directly, without the page's question, to see the header of the parametric mode.
    audio().curve().convertToParametric();
    settle();
    EXPECT_EQ(item("bandsCard/bandsTitle").property("text"), "Filters");
    EXPECT_TRUE(find("bandsCard/editFilters"));
    // The filters have not been edited, so going back gives the graphic mode with Flat selected
    // again.
    click("bandsCard/graphicMode");
    EXPECT_EQ(audio().curve().presetMode(), EqualizerPresetMode::graphic);
    EXPECT_EQ(audio().curve().selectedPresetID(), BuiltInPresets::flatPresetID);
}

using FaderBankLayout = StudioTest;

TEST_F(FaderBankLayout, TenColumnsFitTheSmallestWindowWithoutTouching) {
    host.setAccessibility({.reducesMotion = true});
    start();
    for (const QSize screen : {QSize{1194, 834}, QSize{1031, 720}}) {
        // Set before the window opens, as the window takes its size from the screen; the assertion
        // below confirms that it did.
        screenArea = {{0, 0}, screen};
        openWithoutStarting();
        ASSERT_EQ(window().size(), screen);
        // Gains of both signs and different lengths, including the full cut, so that the pills
        // hold texts of different widths when their gaps are checked.
        for (const auto& [band, gain] : {std::pair{0, 4.5F}, {2, -6}, {6, 11.5}, {9, -12}})
            audio().curve().setBandGain(band, gain);
        navigation().setSelectedBand(6);
        advance(2s);
        EXPECT_FALSE(find("band0/fader/focusRing")) << "no fader takes the keyboard by itself";
        // Selecting a band from outside marks its fader with both rings, and the others stay
        // unmarked.
        EXPECT_TRUE(find("band6/fader/focusRing"));
        EXPECT_TRUE(find("band6/fader/knobRing"));
        EXPECT_FALSE(find("band0/fader/knobRing"));
        // Compares each column's right edge with the left edge of the next, in nine pairs, so the
        // last band is only a right-hand neighbour.
        for (int band = 0; band + 1 < 10; ++band) {
            const auto right = [&](const char* part) {
                const QQuickItem& shown = item(QString{"band%1/%2"}.arg(band).arg(part));
                return shown.mapToScene({shown.width(), 0}).x();
            };
            const auto left = [&](const char* part) {
                return item(QString{"band%1/%2"}.arg(band + 1).arg(part)).mapToScene({0, 0}).x();
            };
            EXPECT_LT(right("fader"), left("fader")) << band;
            EXPECT_LT(right("pill"), left("pill")) << band;
        }
        screenshot(QString{"fader-bank-%1"}.arg(screen.width()));
        // Closed after each size, so the next pass opens a new window on its own screen.
        studio().close();
    }
}

using FaderBankGreeting = StudioTest;

TEST_F(FaderBankGreeting, TheFadersRiseFromNothingWhileTheStudioSaysHelloAndCanBeDraggedMeanwhile) {
    start();
    // Set before opening, so a displayed value of 0 can only come from the greeting and not from
    // the gain.
    audio().curve().setBandGain(3, 6);
    openWithoutStarting();
    QQuickItem& fader = item("band3/fader");
    EXPECT_EQ(fader.property("displayValue"), 0);
    EXPECT_EQ(item("band3/pill").opacity(), 0);
    // The drag starts at mid-height, where a knob displaying 0 dB stands, and ends at 26.625 of
    // 162 pt for 9 dB. The gain changes at once while the fader goes on displaying 0.
    drag(at("band3/fader", 0.5, 0.5), at("band3/fader", 0.5, VerticalFaderTravel::centreY(9, 162) / 162));
    EXPECT_EQ(audio().curve().bandGains()[3], 9);
    EXPECT_EQ(fader.property("displayValue"), 0);

    advance(100ms);
    // The rise heads for the dragged 9 dB, not for the 6 dB set before opening.
    EXPECT_EQ(fader.property("displayValue"), 9);
    EXPECT_TRUE(fader.property("animates").toBool());
    advance(2s);
    // Once the greeting is over, the fader must stop animating.
    EXPECT_FALSE(fader.property("animates").toBool());
}

}  // namespace
}  // namespace lq
