#pragma once

#include "AppState/Equalizer/EqualizerState.h"
#include "Platform/Storage/FilePreferences.h"
#include "support/Program/RunningProgram.h"

namespace lq {

/// A new user's home folder and a private sound server, for the real program to run in. It has no display, tray or
/// system bus unless `environment` is given them.
///
///     ProgramRig rig;
///     rig.completeFirstRun();
///     OutputRecorder speakers(rig.server);
///     TonePlayer player(rig.server, {});
///     RunningProgram program = rig.launch();
class ProgramRig {
public:
    explicit ProgramRig(PrivateSoundServer::Launch serverLaunch = PrivateSoundServer::Launch::now);

    EventLoop loop;
    PrivateSoundServer server;
    TemporaryFolder home;

    /// What the next launch starts, and its environment on top of this process's.
    std::filesystem::path executable;
    std::map<std::string, std::string> environment;

    [[nodiscard]] RunningProgram launch(std::vector<std::string> arguments = {});

    /// From now on the launches are of the program built for tests alone, which asks this feed for updates every second
    /// and trusts the releases that `publicKey` (its 32 bytes) signs; the product takes both from its build.
    void takeUpdatesFrom(const std::string& feedAddress, std::string_view publicKey);
    /// That program, in a bundle of its own.
    [[nodiscard]] static std::filesystem::path loopbackFeedProgram();

    /// Stores that the agreement is accepted and the welcome has been seen.
    void completeFirstRun() const;
    /// As they are on disk now.
    [[nodiscard]] FilePreferences preferences() const;

    [[nodiscard]] std::filesystem::path stateFile() const;
    void storeState(const EqualizerState& state) const;
    [[nodiscard]] EqualizerState storedState() const;

    /// The program's `TMPDIR`.
    [[nodiscard]] std::filesystem::path temporary() const { return home / "tmp"; }
};

/// One of the user's presets that changes 1 kHz by exactly `gainDB`, and 100 Hz and 10 kHz by next to nothing.
[[nodiscard]] EqualizerPreset presetAt1kHz(std::size_t number, float gainDB);
/// The default state with that preset in use.
[[nodiscard]] EqualizerState stateAt1kHz(float gainDB);

}  // namespace lq
