/*
 * Prepares a home folder, an environment and stored files for the program, then launches it
 * against the private sound server. The launches read the public executable and environment when
 * they happen, so changes to either affect only later ones. The preferences and the state are
 * reached through files below the same home folder that the program gets as HOME.
 */
#include "support/Program/ProgramRig.h"

#include "AppState/Equalizer/Files/EqualizerStateCodec.h"
#include "AppState/Rules/Welcome/LicenseAgreement.h"
#include "Platform/Storage/Base64.h"
#include "Platform/Storage/Files.h"
#include "support/EqualizerFixtures.h"

namespace lq {

ProgramRig::ProgramRig(PrivateSoundServer::Launch serverLaunch)
    : server(loop, serverLaunch), executable(LUMAQUINTREL_PROGRAM), environment(server.clientOptions().environment) {
    // Set over the server's client environment, so these values win.
    environment["HOME"] = home.path();
    // A launch inherits this process's variables unless the map names them, so leaving these out
    // would let the tester's own folders and display through. Empty XDG folder variables count as
    // unset, which leads to the defaults below HOME.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "WAYLAND_DISPLAY"})
        environment[name] = "";
    environment["TMPDIR"] = temporary();
    environment["QT_QPA_PLATFORM"] = "offscreen";
    environment["QT_QUICK_BACKEND"] = "software";
    createFolders(temporary());
}

RunningProgram ProgramRig::launch(std::vector<std::string> arguments) {
    // The command's first entry is the program to start.
    arguments.insert(arguments.begin(), executable);
    return {server, arguments, environment};
}

std::filesystem::path ProgramRig::loopbackFeedProgram() {
    return LOOPBACK_FEED_PROGRAM;
}

void ProgramRig::takeUpdatesFrom(const std::string& feedAddress, std::string_view publicKey) {
    executable = loopbackFeedProgram();
    environment["LUMAQUINTREL_TEST_FEED_URL"] = feedAddress;
    // The raw key may hold a zero byte, which would cut an environment value short.
    environment["LUMAQUINTREL_TEST_PUBLIC_KEY"] = encodeBase64(publicKey);
}

void ProgramRig::completeFirstRun() const {
    // Taken from the agreement's own constant, so a new version needs no change here.
    preferences().setInteger("license.v1.acceptedVersion", LicenseAgreement::currentVersion);
    preferences().setBoolean("onboarding.v1.completed", true);
}

FilePreferences ProgramRig::preferences() const {
    return FilePreferences(home / ".config/com.quelvarin.Lumaquintrel/preferences.json");
}

std::filesystem::path ProgramRig::stateFile() const {
    return home / ".local/share/com.quelvarin.Lumaquintrel/state.json";
}

void ProgramRig::storeState(const EqualizerState& state) const {
    home.write(stateFile(), EqualizerStateCodec::encode(state));
}

EqualizerState ProgramRig::storedState() const {
    return EqualizerStateCodec::decode(contentsOf(stateFile()));
}

// The number gives both the identity and the name: 3 makes testID(3) and "Preset 3". Only the
// first band differs from the flat preset's.
EqualizerPreset presetAt1kHz(std::size_t number, float gainDB) {
    EqualizerPreset preset = BuiltInPresets::flat().copy(testID(number), fmt::format("Preset {}", number));
    preset.mode = EqualizerPresetMode::parametric;
    preset.autoGainComp = false;
    preset.bands[0] = {EqualizerFilterType::peak, 1000, gainDB, 4};
    return preset;
}

EqualizerState stateAt1kHz(float gainDB) {
    EqualizerState state = stateWith({presetAt1kHz(1, gainDB)});
    // Must be the identity that the preset above was made with.
    state.activePresetId = testID(1);
    return state;
}

}  // namespace lq
