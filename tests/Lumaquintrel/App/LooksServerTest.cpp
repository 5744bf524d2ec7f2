#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Preferences/AppVolumePreferenceStore.h"
#include "Lumaquintrel/App/ProgramTest.h"
#include "support/EqualizerFixtures.h"
#include "support/Server/PrivateDisplay.h"

#include <fmt/core.h>

#include <algorithm>

namespace lq {

/// The real program as a user who has made a few presets of their own sees it, with four apps playing, on a private
/// display with a tray. The pictures in docs/screenshots are cut from what it saves when LUMAQUINTREL_SCREENSHOTS asks.
class ProgramLooks : public ProgramTest {
protected:
    /// The tab underline's colour, and the tray's wave.
    static constexpr std::uint32_t accent = 0x0BFDB0;
    /// The middle of a graph's curve.
    static constexpr std::uint32_t curve = 0x76FED2;

    struct App {
        const char* key;
        const char* name;
        double frequency;
    };
    static constexpr std::array apps{App{"org.example.Music", "Music", 110}, App{"org.example.Call", "Video Call", 440},
                                     App{"org.example.Podcasts", "Podcasts", 1800},
                                     App{"org.example.Browser", "Browser", 6500}};

    ProgramLooks() {
        display.addTo(environment);
        EqualizerState state = stateWith({lifting(1, "Bass Lift", {6, 5, 3, 1, 0, 0, 0, 1, 2, 2}),
                                          lifting(2, "Late Night", {-2, -1, 0, 1, 2, 2, 1, -1, -3, -4}),
                                          lifting(3, "Vocal Clarity", {-3, -2, -1, 0, 1, 3, 4, 3, 1, 0}),
                                          lifting(4, "Warm Vinyl", {4, 3, 2, 1, 0, -1, -2, -2, -3, -4}),
                                          lifting(5, "Voice Call", {-6, -4, -1, 1, 3, 4, 3, 1, -2, -5})});
        state.activePresetId = testID(1);
        storeState(state);
        for (const App& app : apps) {
            home.write(fmt::format(".local/share/applications/{}.desktop", app.key),
                       fmt::format("[Desktop Entry]\nType=Application\nName={}\nExec=true\n", app.name));
        }
        // Three of them have a volume of their own.
        AppVolumeState volumes;
        volumes.setGain(apps[0].key, 0.8F);
        volumes.setGain(apps[1].key, 1);
        volumes.setGain(apps[2].key, 0.45F);
        volumes.setMuted(apps[2].key, true);
        FilePreferences stored = preferences();
        EXPECT_TRUE(AppVolumePreferenceStore{stored}.save(volumes));
    }

    static EqualizerPreset lifting(std::size_t number, std::string_view name, std::vector<float> gains) {
        EqualizerPreset preset = BuiltInPresets::flat().copy(testID(number), name);
        preset.bands = BuiltInPresets::graphicBands(gains);
        return preset;
    }

    /// Opens the Studio of the running program through a second launch.
    PrivateDisplay::Window openStudio(RunningProgram& program) {
        program.waitForLog("launch: finished");
        EXPECT_EQ(launch().waitForExit(), 0);
        program.waitForLog("studio: shown");
        auto studio = display.waitForWindow("Lumaquintrel");
        display.activate(studio);
        return studio;
    }

    /// Clicks a tab, which sit in the middle of the header, and waits for its underline.
    void showPage(const PrivateDisplay::Window& studio, RunningProgram& program, int offset) {
        const PrivateDisplay::Point tab = studio.at(studio.width / 2 + offset, 30);
        display.click(tab);
        program.waitFor("the tab's underline", [&] {
            const auto line = display.findPatch({studio.id, {tab.x - 40, tab.y + 20}, 80, 16}, accent, 40);
            return line && std::abs(line->center().x - tab.x) <= 6;
        });
    }

    /// Until what `part` shows of about that colour is there and stays the same between two looks, as when a curve
    /// has been drawn whole. Nothing in the part may move with the music.
    void waitForStill(RunningProgram& program, const PrivateDisplay::Window& part, std::uint32_t rgb) {
        int before = -1;
        program.waitFor("the page to be drawn", [&] {
            int now = 0;
            for (const PrivateDisplay::Patch& patch : display.findPatches(part, rgb, 40))
                now += patch.pixels;
            return now > 0 && std::exchange(before, now) == now;
        });
    }

    /// Until `part` holds at least `count` patches of about that colour.
    void waitForPatches(RunningProgram& program, const PrivateDisplay::Window& part, std::uint32_t rgb, int count = 1) {
        program.waitFor("the page to be drawn",
                        [&] { return std::ssize(display.findPatches(part, rgb, 40)) >= count; });
    }

    PrivateDisplay display{loop};
    const std::unique_ptr<ChildProcess> panel =
        display.launch({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                        "--transparent", "true", "--alpha", "0", "--tint", "0x202020", "--SetDockType", "true"});
};

TEST_F(ProgramLooks, EachPageAndTheTrayMenuShowWhatPlays) {
    std::vector<std::unique_ptr<TonePlayer>> players;
    players.reserve(apps.size());
    for (const App& app : apps)
        players.push_back(std::make_unique<TonePlayer>(
            server, PlayerOptions{.frequency = app.frequency, .amplitude = 0.05, .appKey = app.key}));
    display.waitForWindow("panel");
    RunningProgram program = launch();
    const auto studio = openStudio(program);
    EXPECT_EQ(studio.width, 1194);
    EXPECT_EQ(studio.height, 834);

    // Each page once it has drawn what tells it: the curve and the faders, the apps' playing signs, the output that
    // plays, the curve of the preset that plays.
    showPage(studio, program, -44);
    waitForStill(program, {studio.id, studio.at(250, 170), 940, 560}, curve);
    waitForStill(program, {studio.id, studio.at(250, 170), 940, 560}, accent);
    display.screenshot("equalizer");
    showPage(studio, program, 39);
    waitForPatches(program, {studio.id, studio.at(18, 76), 700, 160}, accent, 3);
    display.screenshot("mixer");
    showPage(studio, program, 203);
    waitForPatches(program, {studio.id, studio.at(480, 80), 100, 190}, accent);
    display.screenshot("devices");
    showPage(studio, program, 117);
    display.click(studio.at(177, 107));
    for (const char* letter : {"v", "o"})
        display.key(letter);
    waitForStill(program, {studio.id, studio.at(360, 150), 820, 580}, curve);
    display.screenshot("presets-search");

    // The menu alone, over the desktop.
    display.click(studio.at(30, 30));
    program.waitFor("the Studio to close", [&] { return !display.findWindow("Lumaquintrel"); });
    const auto tray = display.waitForWindow("panel");
    display.click(tray.center(), PrivateDisplay::Button::right);
    display.screenshot("tray-menu");
    display.key("Escape");

    EXPECT_THAT(program.log(), testing::Not(testing::HasSubstr(".qml"))) << "the pages ran without a warning";
    EXPECT_EQ(program.quit(), 0);
}

}  // namespace lq
