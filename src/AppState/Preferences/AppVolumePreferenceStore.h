#pragma once

#include "AppState/Rules/Mixer/AppVolumeState.h"
#include "Platform/Storage/Preferences.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// The volumes to start with, and what had to be repaired to get them.
struct AppVolumeLoadOutcome {
    AppVolumeState state;
    std::vector<std::string> discardedKeys;  ///< The apps whose gain was out of range, sorted.
    bool everythingElseWasReset = false;
    bool wasUnreadable = false;

    /// One line for the user; nothing when all was well.
    [[nodiscard]] std::optional<std::string> message() const;

    bool operator==(const AppVolumeLoadOutcome&) const = default;
};

struct AppVolumePreferenceStore {
    static constexpr std::string_view key = "appVolumes.v1";
    Preferences& defaults;

    /// Writes nothing: a value that is unreadable stays until the next save.
    [[nodiscard]] AppVolumeLoadOutcome load() const;
    /// Answers whether the state was stored. One that is not valid changes nothing.
    [[nodiscard]] bool save(const AppVolumeState& state) const;
    void clear() const { defaults.remove(key); }

    /// Resets each gain that is out of range, and puts every app that remains into the recency order exactly once.
    [[nodiscard]] static AppVolumeLoadOutcome sanitize(const AppVolumeState& decoded);
};

}  // namespace lq
