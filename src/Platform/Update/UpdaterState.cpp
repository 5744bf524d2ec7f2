/*
 * Loads and saves the updater's memory as one JSON object and lets no `FileError` reach the
 * caller. `read` starts from the defaults and takes over a key only where it has the expected
 * type, so one bad value costs that value alone. `write` saves the whole record each time.
 */
#include "Platform/Update/UpdaterState.h"

#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Files.h"

#include <nlohmann/json.hpp>

namespace lq {

namespace {

constexpr Logger logger("Updater");

std::optional<WallTime> timeAt(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer())
        return std::nullopt;
    return WallTime(std::chrono::seconds(found->get<std::int64_t>()));
}

}  // namespace

UpdaterState UpdaterState::read(const std::filesystem::path& file) {
    UpdaterState state;
    std::string bytes;
    try {
        bytes = readFile(file, 1 << 16);
    } catch (const FileError&) {
        return state;
    }
    // With exceptions off, a syntax error gives a discarded value, which is no object and so ends
    // in the defaults.
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object())
        return state;
    if (const auto found = json.find("automaticChecks"); found != json.end() && found->is_boolean())
        state.automaticChecks = found->get<bool>();
    state.lastCheck = timeAt(json, "lastCheck");
    state.lastSystemProfile = timeAt(json, "lastSystemProfile");
    if (const auto found = json.find("skippedBuild"); found != json.end() && found->is_number_integer())
        state.skippedBuild = found->get<int>();
    return state;
}

void UpdaterState::write(const std::filesystem::path& file) const {
    nlohmann::json json = {{"automaticChecks", automaticChecks}, {"skippedBuild", skippedBuild}};
    // Fractions of a second are dropped: 12.9 s after the epoch reads back as 12 s, so a reread
    // state may differ from the one held.
    const auto seconds = [](WallTime time) {
        return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    };
    // An unset time gets no key and reads back as unset.
    if (lastCheck)
        json["lastCheck"] = seconds(*lastCheck);
    if (lastSystemProfile)
        json["lastSystemProfile"] = seconds(*lastSystemProfile);
    try {
        createFolders(file.parent_path());
        writeFileAtomically(file, json.dump(2) + "\n");
    } catch (const FileError& error) {
        logger.error("The updater's state cannot be saved: {}", error.what());
    }
}

}  // namespace lq
