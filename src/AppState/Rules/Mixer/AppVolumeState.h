#pragma once

#include <map>
#include <string>
#include <vector>

namespace lq {

/// One volume. A new one plays the app at its own level.
struct AppVolumeSetting {
    float gain = 1;  ///< Linear, 0…1. It is kept while muted.
    bool isMuted = false;

    [[nodiscard]] float effectiveGain() const { return isMuted ? 0 : gain; }
    [[nodiscard]] bool isValid() const { return gain >= 0 && gain <= 1; }

    bool operator==(const AppVolumeSetting&) const = default;
};

/// The volumes of all apps, by app key. The empty key names no app, and changes to it are ignored. The mixer's ceiling
/// on the number of apps is not enforced here.
struct AppVolumeState {
    AppVolumeSetting everythingElse;               ///< "Other apps": every app that has no entry.
    std::map<std::string, AppVolumeSetting> apps;  ///< The apps with a volume of their own.
    std::vector<std::string> recencyOrder;         ///< The app that was changed last comes first.

    [[nodiscard]] bool isDefault() const { return *this == AppVolumeState{}; }
    [[nodiscard]] bool isValid() const;
    /// Of `apps` only.
    [[nodiscard]] std::map<std::string, float> effectiveGains() const;

    // Keys come by value because a caller may pass an element of `recencyOrder`, which these rearrange.

    /// The gain is not clamped; one outside 0…1 makes the state invalid.
    void setGain(std::string key, float gain);
    void setMuted(std::string key, bool isMuted);
    void removeApp(std::string key);
    void markRecent(std::string key);

    bool operator==(const AppVolumeState&) const = default;
};

}  // namespace lq
