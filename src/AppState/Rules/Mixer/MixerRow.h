#pragma once

#include "AppState/Rules/Mixer/AppVolumeState.h"

#include <string>

namespace lq {

/// One app on the mixer page.
struct MixerRow {
    /// Whether the setting reaches the app.
    enum class State {
        applying,
        notRunning,   ///< It has a volume of its own, but holds no audio now.
        notApplying,  ///< It has a volume of its own and runs, but has no mixer bus.
    };

    std::string key;  ///< Empty for "Other apps".
    std::string displayName;
    AppVolumeSetting setting;
    State state = State::applying;
    bool isAdjusted = false;  ///< It has a volume of its own.
    bool isPlaying = false;
    bool isBlockedByCeiling = false;  ///< The mixer is over its ceiling, and this app has no bus.
    bool isRegularApp = true;

    [[nodiscard]] static MixerRow otherApps(const AppVolumeSetting& setting) {
        return {.displayName = "Other apps", .setting = setting, .isAdjusted = setting != AppVolumeSetting{}};
    }

    bool operator==(const MixerRow&) const = default;
};

}  // namespace lq
