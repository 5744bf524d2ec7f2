#pragma once

#include "Lumaquintrel/Audio/AudioController.h"
#include "Platform/Storage/FilePreferences.h"
#include "support/SimulatedAudioSystem.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualScheduler.h"

namespace lq {

/// A real audio controller on the simulated audio system, with its files in a temporary home.
///
///     ControllerRig rig;
///     rig.player.play(Tone{1000, 0.1});
///     AudioController& audio = rig.start();
///     audio.curve().setPreamp(-6);
///     EXPECT_NEAR(rig.heardDB(rig.speakers), -6, 0.1);
///
/// Time moves only with `scheduler.advance` and with listening.
class ControllerRig {
public:
    /// What `heardDB` compares with, unless it is told another.
    static constexpr Tone tone{.frequency = 1000, .amplitude = 0.1};

    ControllerRig();

    TemporaryFolder home;
    VirtualScheduler scheduler;
    SimulatedAudioSystem system{scheduler};
    SimulatedDevice& speakers = system.plugIn(sampleDevices::speakers);  ///< The default output.
    SimulatedDevice& headphones = system.plugIn(sampleDevices::headphones);
    SimulatedApp& player = system.launch("org.example.Player");  ///< Silent until it is told to play.
    FilePreferences preferences{home / "preferences.json"};
    /// Change it, the preferences and the files before the controller is first asked for.
    AudioControllerOptions options;

    std::vector<std::string> openedLinks;
    std::string clipboard;
    /// Like `options`. Links and copies land in the two above.
    DesktopServices desktop{.openLink = [this](const std::string& url) { openedLinks.push_back(url); },
                            .copyText = [this](const std::string& text) { clipboard = text; },
                            .rendererLine = nullptr,
                            .crashReportLine = nullptr,
                            .describeApp = nullptr};

    /// Made on first use, and not started.
    [[nodiscard]] AudioController& controller();
    /// Starts it and lets the path fade in.
    AudioController& start();
    /// Ends the controller. The next one finds what this one left on disk.
    void quit() { controller_.reset(); }

    /// Long enough for any save, debounce or rebuild.
    void settle() { scheduler.advance(4s); }
    /// How far `played` is heard above its own level, once any glide has ended.
    [[nodiscard]] double heardDB(SimulatedDevice& device, Tone played = tone);

    [[nodiscard]] std::filesystem::path stateFile() const { return home / "state.json"; }
    void storeState(const EqualizerState& state) const;
    [[nodiscard]] EqualizerState storedState() const;

private:
    std::optional<AudioController> controller_;
};

}  // namespace lq
