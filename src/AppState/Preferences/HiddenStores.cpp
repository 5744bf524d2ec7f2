/*
 * Stores the lists of hidden apps and hidden outputs as JSON objects holding arrays of keys. Both
 * loads go through keysIn and fall back to empty lists when nothing usable is stored.
 */
#include "AppState/Preferences/HiddenStores.h"

#include "AppState/Preferences/StoredJson.h"

namespace lq {
namespace {

// A missing member gives an empty list instead of failing the decode, so a value that holds only
// "hidden" still loads.
KeyList keysIn(const JsonReader& object, std::string_view member) {
    const std::optional<JsonReader> list = object.find(member);
    return list ? KeyList{list->strings()} : KeyList{};
}

}  // namespace

MixerHiddenApps MixerHiddenAppsStore::load() const {
    const auto decode = [](const JsonReader& object) {
        const KeyList hidden = keysIn(object, "hidden");
        return MixerHiddenApps{.hidden = hidden, .shown = keysIn(object, "shown")};
    };
    return loadJson(defaults, key, decode).value_or(MixerHiddenApps{});
}

void MixerHiddenAppsStore::save(const MixerHiddenApps& apps) const {
    saveJson(defaults, key, Json::object({{"hidden", apps.hidden.keys()}, {"shown", apps.shown.keys()}}));
}

HiddenOutputs HiddenOutputsStore::load() const {
    const auto decode = [](const JsonReader& object) { return HiddenOutputs{keysIn(object, "hidden")}; };
    return loadJson(defaults, key, decode).value_or(HiddenOutputs{});
}

void HiddenOutputsStore::save(const HiddenOutputs& outputs) const {
    saveJson(defaults, key, Json::object({{"hidden", outputs.hidden.keys()}}));
}

}  // namespace lq
