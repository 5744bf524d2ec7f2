/*
 * Loads and saves per-app volumes as one JSON value. On load, the JSON is decoded without judging
 * its ranges, then sanitize keeps the valid settings and records what it dropped, and message
 * turns that record into one line for the user. So a gain out of range costs one entry, while JSON
 * that cannot be decoded costs the whole value. Saving runs the other way and accepts only a valid
 * state.
 */
#include "AppState/Preferences/AppVolumePreferenceStore.h"

#include "AppState/Preferences/StoredJson.h"
#include "AppState/Rules/KeyList.h"
#include "AppState/Rules/ShownName.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>

namespace lq {
namespace {

AppVolumeSetting decodeSetting(const JsonReader& object) {
    // A gain too large for a float is out of range like any other: it costs its own entry, not all of them.
    constexpr double largest = std::numeric_limits<float>::max();
    // A missing flag counts as not muted.
    const std::optional<JsonReader> isMuted = object.find("isMuted");
    // The clamp must come before the cast, because converting a double beyond the range of float
    // is undefined behaviour; 1e300 becomes the largest float.
    return {.gain = static_cast<float>(std::clamp(object["gain"].float64(), -largest, largest)),
            .isMuted = isMuted && isMuted->boolean()};
}

AppVolumeState decodeState(const JsonReader& object) {
    AppVolumeState state;
    state.everythingElse = decodeSetting(object["everythingElse"]);
    for (const auto& [appKey, setting] : object["apps"].members())
        state.apps[appKey] = decodeSetting(setting);
    state.recencyOrder = object["recencyOrder"].strings();
    return state;
}

Json encode(const AppVolumeSetting& setting) {
    return {{"gain", jsonNumber(setting.gain)}, {"isMuted", setting.isMuted}};
}

Json encode(const AppVolumeState& state) {
    Json apps = Json::object();
    for (const auto& [appKey, setting] : state.apps)
        apps[appKey] = encode(setting);
    return {{"everythingElse", encode(state.everythingElse)}, {"apps", apps}, {"recencyOrder", state.recencyOrder}};
}

}  // namespace

std::optional<std::string> AppVolumeLoadOutcome::message() const {
    if (wasUnreadable)
        return "Saved per-app volumes could not be read; the mixer started unadjusted.";

    std::vector<std::string> repairs;
    if (!discardedKeys.empty()) {
        std::vector<std::string> shown;
        std::ranges::transform(discardedKeys, std::back_inserter(shown), shownName);
        repairs.push_back(fmt::format("{} app volume(s) were unreadable and reset: {}", discardedKeys.size(),
                                      fmt::join(shown, ", ")));
    }
    if (everythingElseWasReset)
        repairs.emplace_back("the Other apps level was unreadable and reset to 100%");
    if (repairs.empty())
        return std::nullopt;
    return fmt::format("{}", fmt::join(repairs, "; "));
}

AppVolumeLoadOutcome AppVolumePreferenceStore::load() const {
    if (const std::optional<AppVolumeState> decoded = loadJson(defaults, key, decodeState))
        return sanitize(*decoded);
    // Nothing stored and nothing decodable both end up here. Only the second leaves data under the
    // key, so a first start gives no message.
    return {.wasUnreadable = defaults.data(key).has_value()};
}

bool AppVolumePreferenceStore::save(const AppVolumeState& state) const {
    return state.isValid() && saveJson(defaults, key, encode(state));
}

AppVolumeLoadOutcome AppVolumePreferenceStore::sanitize(const AppVolumeState& decoded) {
    AppVolumeLoadOutcome outcome{.everythingElseWasReset = !decoded.everythingElse.isValid()};
    if (!outcome.everythingElseWasReset)
        outcome.state.everythingElse = decoded.everythingElse;

    KeyList order{decoded.recencyOrder};
    for (const auto& [appKey, setting] : decoded.apps) {
        // An entry with an empty key is dropped without being listed as discarded.
        if (appKey.empty())
            continue;
        if (setting.isValid()) {
            outcome.state.apps[appKey] = setting;
            order.add(appKey);
        } else {
            outcome.discardedKeys.push_back(appKey);
        }
    }
    // Runs after the loop because it tests against the finished map. With a stored order of b, x
    // and valid apps a and b, the loop adds a, and x is dropped here for having no setting.
    std::ranges::copy_if(order.keys(), std::back_inserter(outcome.state.recencyOrder),
                         [&](const std::string& appKey) { return outcome.state.apps.contains(appKey); });
    return outcome;
}

}  // namespace lq
