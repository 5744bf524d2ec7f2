#include "Lumaquintrel/App/ProgramTest.h"
#include "support/EqualizerFixtures.h"
#include "support/Server/PrivateDisplay.h"

namespace lq {
namespace {

/// The fill of a fader's knob, which nothing else of its size in the Studio has.
constexpr std::uint32_t knobFill = 0xEEEEEE;
constexpr int knobTolerance = 8;
/// A fader is 162 px tall; the centre of its 26 × 17 px knob stops half a knob short of either end, at ±12 dB.
constexpr double pixelsPerDecibel = (162.0 - 17) / 24;
/// The bands are 31.5, 63, 125, 250 and 500 Hz, then 1 kHz.
constexpr std::size_t band1kHz = 5;

/// The 1 kHz band's gain before the drag, one it passes through, and where it lets go. The start is not 0, so that
/// the sound after a restart cannot be mistaken for the program's absence.
constexpr float startDB = 3;
constexpr float midDragDB = 9;
constexpr float releaseDB = -4;

/// A user past the first run with a graphic preset of their own that lifts only 1 kHz, with a 1 kHz tone playing and a
/// display to show the Studio on.
class EqualizerAtTheDisplay : public ProgramTest {
protected:
    EqualizerAtTheDisplay() {
        EqualizerPreset preset = BuiltInPresets::flat().copy(testID(1), "Mine");
        preset.autoGainComp = false;
        preset.bands.at(band1kHz).gainDb = startDB;
        EqualizerState state = stateWith({preset});
        state.activePresetId = preset.id;
        storeState(state);
        display.addTo(environment);
    }

    /// Opens the first launch's Studio as a second launch does, and gives the centre of the 1 kHz fader's knob.
    PrivateDisplay::Point openTheStudio(RunningProgram& program) {
        EXPECT_EQ(launch().waitForExit(), 0);
        program.waitForLog("studio: shown");
        studio = display.waitForWindow("Lumaquintrel");
        std::vector<PrivateDisplay::Patch> knobs;
        // The faders rise from 0 dB as the Studio greets the user; they are still once 1 kHz stands above the rest.
        program.waitFor("the faders' knobs at rest", [&] {
            knobs.clear();
            for (const PrivateDisplay::Patch& patch : display.findPatches(studio, knobFill, knobTolerance)) {
                if (std::abs(patch.width - 26) <= 3 && std::abs(patch.height - 17) <= 3 && patch.pixels >= 300)
                    knobs.push_back(patch);
            }
            std::ranges::sort(knobs, std::less<>(), [](const PrivateDisplay::Patch& knob) { return knob.origin.x; });
            return knobs.size() == 10 && std::abs(knobs[band1kHz - 1].center().y - knobs[band1kHz].center().y -
                                                  startDB * pixelsPerDecibel) <= 1.5;
        });
        return knobs[band1kHz].center();
    }

    /// Where the knob that stands at `start` would stand for a gain.
    static PrivateDisplay::Point knobAt(PrivateDisplay::Point start, float gainDB) {
        const double rise = (gainDB - startDB) * pixelsPerDecibel;
        return {start.x, start.y - static_cast<int>(std::lround(rise))};
    }

    [[nodiscard]] float storedGainAt1kHz() const { return storedState().activePreset()->bandGains().at(band1kHz); }

    PrivateDisplay display{loop};
    PrivateDisplay::Window studio;
    OutputRecorder speakers{server};
    TonePlayer player{server, {}};
};

TEST_F(EqualizerAtTheDisplay, ADragOnAFaderIsHeardWhileItMovesAndAfterARestart) {
    RunningProgram program = launch();
    ASSERT_TRUE(hears(speakers, startDB));
    const PrivateDisplay::Point knob = openTheStudio(program);

    display.press(knob);
    display.glide(knob, knobAt(knob, midDragDB));
    EXPECT_TRUE(hears(speakers, midDragDB)) << "with the button held";
    display.screenshot("equalizer-mid-drag");
    display.glide(knobAt(knob, midDragDB), knobAt(knob, releaseDB));
    display.release();
    EXPECT_TRUE(hears(speakers, releaseDB));

    // Quitting saves what the last half second changed.
    EXPECT_EQ(program.quit(), 0);
    EXPECT_EQ(storedGainAt1kHz(), releaseDB);
    RunningProgram again = launch();
    EXPECT_TRUE(hears(speakers, releaseDB));
    EXPECT_EQ(again.quit(), 0);
}

TEST_F(EqualizerAtTheDisplay, UndoTakesTheWholeDragBackForGood) {
    RunningProgram program = launch();
    ASSERT_TRUE(hears(speakers, startDB));
    const PrivateDisplay::Point knob = openTheStudio(program);

    // Up and down in one stroke: a pause of more than 0.7 s would split it into two undo steps.
    display.press(knob);
    display.glide(knob, knobAt(knob, midDragDB));
    display.glide(knobAt(knob, midDragDB), knobAt(knob, releaseDB));
    display.release();
    EXPECT_TRUE(hears(speakers, releaseDB));
    program.waitFor("the drag's save", [&] { return storedGainAt1kHz() == releaseDB; });

    display.activate(studio);
    display.key("ctrl+z");
    EXPECT_TRUE(hears(speakers, startDB));
    program.waitFor("the undo's save", [&] { return storedGainAt1kHz() == startDB; });
    EXPECT_EQ(program.quit(), 0);
    RunningProgram again = launch();
    EXPECT_TRUE(hears(speakers, startDB));
    EXPECT_EQ(again.quit(), 0);
}

}  // namespace
}  // namespace lq
