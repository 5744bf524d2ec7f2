#include "Lumaquintrel/App/ProgramTest.h"
#include "support/Server/PrivateDisplay.h"

#include <fmt/core.h>

#include <algorithm>

namespace lq {
namespace {

/// The real program's Mixer page, worked with a real pointer on a private display, over two real players of different
/// kinds.
class ProgramMixer : public ProgramTest {
protected:
    static constexpr double radioFrequency = 1000;
    static constexpr double musicFrequency = 10000;

    ProgramMixer() {
        storeState(stateAt1kHz(0));
        display.addTo(environment);
        for (const char* name : {"Radio", "Music"}) {
            home.write(fmt::format(".local/share/applications/org.example.{}.desktop", name),
                       fmt::format("[Desktop Entry]\nType=Application\nName={}\nExec=true\n", name));
        }
    }

    static PlayerOptions radioOptions() {
        return {.frequency = radioFrequency, .kind = PlayerKind::native, .appKey = "org.example.Radio"};
    }
    static PlayerOptions musicOptions() {
        return {.frequency = musicFrequency, .kind = PlayerKind::pulseAudio, .appKey = "org.example.Music"};
    }

    /// Opens the Studio of the running program through a second launch, and its Mixer page through the tab.
    PrivateDisplay::Window openMixer(RunningProgram& program) {
        EXPECT_EQ(launch().waitForExit(), 0);
        program.waitForLog("studio: shown");
        auto studio = display.waitForWindow("Lumaquintrel");
        display.activate(studio);
        // The tabs sit in the middle of the header; Mixer is the second of five.
        display.click(studio.at(studio.width / 2 + 39, 30));
        return studio;
    }

    /// How many points of the accent colour the first module's name line shows: its playing sign grows with the level.
    int signPoints(const PrivateDisplay::Window& studio) {
        const auto colors = display.pixels(studio.at(18, 126), 159, 26);
        return static_cast<int>(std::ranges::count_if(colors, [](std::uint32_t color) {
            const int red = static_cast<int>(color >> 16);
            const int green = static_cast<int>((color >> 8) & 0xFF);
            return green > 180 && red < 90;
        }));
    }

    PrivateDisplay display{loop};
    OutputRecorder speakers{server};
};

TEST_F(ProgramMixer, AnAppsOwnVolumeChangesThatPlayerAloneAndOutlivesBothRestarts) {
    auto radio = std::make_unique<TonePlayer>(server, radioOptions());
    TonePlayer music(server, musicOptions());
    {
        RunningProgram program = launch();
        ASSERT_TRUE(hears(speakers, 0, radioFrequency));
        const auto studio = openMixer(program);
        display.screenshot("mixer-program-pool");

        // Without desktop entries the apps go by their keys, and the pool lists them by name: the radio's row is the
        // second.
        const PrivateDisplay::Point radioRow = studio.at(studio.width - 18 - 150, 256);
        display.click(radioRow);
        const PrivateDisplay::Point module = studio.at(97, 150);
        display.drag(module, {module.x, module.y + 37});
        display.screenshot("mixer-program-module");
        EXPECT_TRUE(hears(speakers, 20 * std::log10(0.75), radioFrequency));
        EXPECT_TRUE(hears(speakers, 0, musicFrequency));

        // Away from the module, whose text gives way to its keys while the pointer is over it.
        const PrivateDisplay::Point away = studio.at(studio.width / 2, studio.height / 2);
        display.xdotool({"mousemove", std::to_string(away.x), std::to_string(away.y)});
        program.waitFor("the playing sign", [&] { return signPoints(studio) > 0; });
        const int loud = signPoints(studio);
        radio->setAmplitude(0);
        EXPECT_TRUE(speakers.waitUntilGone(radioFrequency));
        program.waitFor("the meter to fall", [&] { return signPoints(studio) < loud; });
        radio->setAmplitude(PlayerOptions{}.amplitude);
        program.waitFor("the meter to rise", [&] { return signPoints(studio) == loud; });

        display.click(studio.at(148, 105));
        EXPECT_TRUE(speakers.waitUntilGone(radioFrequency));
        EXPECT_TRUE(hears(speakers, 0, musicFrequency));
        display.click(studio.at(148, 105));
        EXPECT_TRUE(hears(speakers, 20 * std::log10(0.75), radioFrequency));

        EXPECT_THAT(program.log(), testing::Not(testing::HasSubstr(".qml"))) << "the page ran without a warning";
        EXPECT_EQ(program.quit(), 0);
    }
    radio.reset();
    radio = std::make_unique<TonePlayer>(server, radioOptions());
    RunningProgram program = launch();
    EXPECT_TRUE(hears(speakers, 20 * std::log10(0.75), radioFrequency));
    EXPECT_TRUE(hears(speakers, 0, musicFrequency));
}

}  // namespace
}  // namespace lq
