/*
 * Keeps the apps' settings and the order of their last changes in step. The setters create a
 * missing entry, change one field of it and then move its key to the front, while removal takes
 * the key out of both.
 */
#include "AppState/Rules/Mixer/AppVolumeState.h"

#include <algorithm>

namespace lq {

bool AppVolumeState::isValid() const {
    return everythingElse.isValid() && std::ranges::all_of(apps, [](const auto& app) { return app.second.isValid(); });
}

std::map<std::string, float> AppVolumeState::effectiveGains() const {
    std::map<std::string, float> gains;
    for (const auto& [key, setting] : apps)
        gains[key] = setting.effectiveGain();
    return gains;
}

void AppVolumeState::setGain(std::string key, float gain) {
    if (key.empty())
        return;
    apps[key].gain = gain;
    markRecent(std::move(key));
}

void AppVolumeState::setMuted(std::string key, bool isMuted) {
    if (key.empty())
        return;
    apps[key].isMuted = isMuted;
    markRecent(std::move(key));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the key may name an element that this erases
void AppVolumeState::removeApp(std::string key) {
    apps.erase(key);
    std::erase(recencyOrder, key);
}

void AppVolumeState::markRecent(std::string key) {
    if (key.empty())
        return;
    // Erasing first keeps a key from being listed twice: marking b in a, b, c gives b, a, c.
    std::erase(recencyOrder, key);
    recencyOrder.insert(recencyOrder.begin(), std::move(key));
}

}  // namespace lq
