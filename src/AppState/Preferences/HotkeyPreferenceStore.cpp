/*
 * Keeps the global shortcut as a JSON object and holds to the rule that a shortcut has a modifier,
 * both when reading and when writing.
 */
#include "AppState/Preferences/HotkeyPreferenceStore.h"

#include "AppState/Preferences/StoredJson.h"

namespace lq {
namespace {

GlobalHotkeyConfiguration decode(const JsonReader& object) {
    const auto letter = fromRawValue<HotkeyKey>(object["key"].string());
    // The letter is dereferenced below, so refuse must not return.
    if (!letter)
        object["key"].refuse("a letter");
    return {
        .isEnabled = object["isEnabled"].boolean(),
        .key = *letter,
        .usesCommand = object["usesCommand"].boolean(),
        .usesOption = object["usesOption"].boolean(),
        .usesControl = object["usesControl"].boolean(),
        .usesShift = object["usesShift"].boolean(),
    };
}

Json encode(const GlobalHotkeyConfiguration& configuration) {
    return {
        {"isEnabled", configuration.isEnabled},     {"key", rawValue(configuration.key)},
        {"usesCommand", configuration.usesCommand}, {"usesOption", configuration.usesOption},
        {"usesControl", configuration.usesControl}, {"usesShift", configuration.usesShift},
    };
}

}  // namespace

GlobalHotkeyConfiguration HotkeyPreferenceStore::load() const {
    const std::optional<GlobalHotkeyConfiguration> stored = loadJson(defaults, key, decode);
    // A stored shortcut that decodes but has no modifier is replaced as a whole; its letter and
    // its enabled flag are not carried over.
    return stored && stored->hasModifier() ? *stored : GlobalHotkeyConfiguration::standard();
}

bool HotkeyPreferenceStore::save(const GlobalHotkeyConfiguration& configuration) const {
    // Checked before anything is written, so the throw leaves the stored shortcut as it was.
    if (!configuration.hasModifier())
        throw HotkeyPreferenceError{};
    return saveJson(defaults, key, encode(configuration));
}

}  // namespace lq
