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
/// The response curve where it is brightest, and how far its edges and its bands' handles stray from that.
constexpr std::uint32_t curveColour = 0x4CFEC4;
constexpr int curveTolerance = 60;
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
        storeLift(startDB);
        display.addTo(environment);
    }

    /// Makes the user's preset, in use, lift 1 kHz by `gainDB` and leave the other bands at 0 dB.
    void storeLift(float gainDB) const {
        EqualizerPreset preset = BuiltInPresets::flat().copy(testID(1), "Mine");
        preset.autoGainComp = false;
        preset.bands.at(band1kHz).gainDb = gainDB;
        EqualizerState state = stateWith({preset});
        state.activePresetId = preset.id;
        storeState(state);
    }

    /// Opens the first launch's Studio as a second launch does, and gives the knobs of its ten faders, left to right.
    std::vector<PrivateDisplay::Patch> openTheStudio(RunningProgram& program, float liftDB = startDB) {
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
                                                  liftDB * pixelsPerDecibel) <= 1.5;
        });
        return knobs;
    }

    /// Where the knob that stands at `start` would stand for a gain.
    static PrivateDisplay::Point knobAt(PrivateDisplay::Point start, float gainDB) {
        const double rise = (gainDB - startDB) * pixelsPerDecibel;
        return {start.x, start.y - static_cast<int>(std::lround(rise))};
    }

    /// Where the response curve crosses the screen's column at `x`: the middle of the longest run of its colour.
    [[nodiscard]] std::optional<int> curveY(int x) {
        const PrivateDisplay::Window column{studio.id, {x, studio.origin.y}, 1, studio.height};
        const auto run = display.findPatch(column, curveColour, curveTolerance);
        return run ? std::optional(run->center().y) : std::nullopt;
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
    const PrivateDisplay::Point knob = openTheStudio(program).at(band1kHz).center();

    display.press(knob);
    display.glide(knob, knobAt(knob, midDragDB));
    EXPECT_TRUE(hears(speakers, midDragDB)) << "with the button held";
    display.screenshot("equalizer-mid-drag");
    display.glide(knobAt(knob, midDragDB), knobAt(knob, releaseDB));
    display.release();
    EXPECT_TRUE(hears(speakers, releaseDB));

    // As a logout ends it, whether or not its save is due yet.
    EXPECT_EQ(program.quit(), 0);
    EXPECT_EQ(storedGainAt1kHz(), releaseDB);
    RunningProgram again = launch();
    EXPECT_TRUE(hears(speakers, releaseDB));
    EXPECT_EQ(again.quit(), 0);
}

TEST_F(EqualizerAtTheDisplay, UndoTakesTheWholeDragBackForGood) {
    RunningProgram program = launch();
    ASSERT_TRUE(hears(speakers, startDB));
    const PrivateDisplay::Point knob = openTheStudio(program).at(band1kHz).center();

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

TEST_F(EqualizerAtTheDisplay, ADragOnTheResponseGraphIsHeardWhileItMoves) {
    // A lift of the whole range gives the graph's scale on the screen as precisely as its pixels allow.
    constexpr float liftDB = 12;
    constexpr float heldDB = 6;
    constexpr float lastDB = -3;
    storeLift(liftDB);
    RunningProgram program = launch();
    ASSERT_TRUE(hears(speakers, liftDB));
    const std::vector<PrivateDisplay::Patch> knobs = openTheStudio(program, liftDB);

    // The graph's columns stand above the faders'. Its curve is drawn from left to right as the Studio greets the
    // user, and it is complete once 16 kHz, as far from 1 kHz as the graph goes, lies at 0 dB.
    const int x = knobs.at(band1kHz).center().x;
    std::optional<int> liftY;
    std::optional<int> zeroY;
    display.xdotool({"mousemove", "0", "0"});  // No band's readout may cover the curve.
    program.waitFor("the whole curve", [&] {
        const auto previous = std::pair(liftY, zeroY);
        liftY = curveY(x);
        zeroY = curveY(knobs.back().center().x);
        return liftY && zeroY && *zeroY - *liftY > 60 && std::pair(liftY, zeroY) == previous;
    });
    const double perDecibel = static_cast<double>(*zeroY - *liftY) / liftDB;
    const auto at = [&](float gainDB) {
        return PrivateDisplay::Point{x, *zeroY - static_cast<int>(std::lround(gainDB * perDecibel))};
    };

    display.press(at(liftDB));
    display.glide(at(liftDB), at(heldDB));
    EXPECT_TRUE(hears(speakers, heldDB)) << "with the button held";
    display.screenshot("equalizer-graph-drag");
    display.glide(at(heldDB), at(lastDB));
    display.release();
    EXPECT_TRUE(hears(speakers, lastDB));
    program.waitFor("the drag's save", [&] { return storedGainAt1kHz() == lastDB; });
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace
}  // namespace lq
